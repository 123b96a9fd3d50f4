#pragma once

#include "games/lexiduel/WordList.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace lexiduel {

// Reads a word list and builds its index on a thread of its own, so the window stays live even with a
// huge list; the result arrives on the owner's thread.
class WordListLoader : public QObject {
    Q_OBJECT
public:
    explicit WordListLoader(QObject* parent = nullptr);
    // Waits for a load still running; its result is dropped.
    ~WordListLoader() override;

    // Starts reading the file and the computer's words (see WordList::LoadWordList); does nothing while a
    // load is running.
    void load(const QString& path, const QString& computerPath = {});
    bool busy() const { return thread_ != nullptr; }

signals:
    // The list read, or nullptr when the file is missing or cannot be read.
    void loaded(std::shared_ptr<const lexiduel::WordList> words);

private:
    QThread* thread_ = nullptr;
};

} // namespace lexiduel
