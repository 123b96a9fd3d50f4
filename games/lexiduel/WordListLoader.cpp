/*
 * Runs WordList::LoadWordList on a QThread and reports the result through loaded on the loader's
 * own thread; thread_ marks a load in progress and allows one at a time.
 */
#include "WordListLoader.h"

#include <QThread>

namespace lexiduel {

WordListLoader::WordListLoader(QObject* parent) : QObject(parent) {}

WordListLoader::~WordListLoader() {
    if (!thread_) return;
    // Disconnecting first keeps the finished handler from running on a destroyed loader.
    disconnect(thread_, nullptr, this, nullptr);
    thread_->wait();
    delete thread_;
}

void WordListLoader::load(const QString& path, const QString& computerPath) {
    if (thread_) return;
    auto result = std::make_shared<std::shared_ptr<const WordList>>();
    thread_ = QThread::create([path, computerPath, result] {
        if (auto list = WordList::LoadWordList(path, computerPath))
            *result = std::make_shared<const WordList>(std::move(*list));
    });
    connect(thread_, &QThread::finished, this, [this, result] {
        // thread_ is cleared before the emit, so a slot can start a new load.
        thread_->deleteLater();
        thread_ = nullptr;
        emit loaded(*result);
    });
    thread_->start();
}

} // namespace lexiduel
