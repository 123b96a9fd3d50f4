// Runs GoogleTest inside a QApplication on the offscreen platform with silent audio. Every test gets
// fresh folders for MM_SHARED_DIR, TMPDIR, XDG_RUNTIME_DIR, MM_TEST_SCRATCH and XDG_DATA_HOME, removed
// again when it ends.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FreshFolders : public ::testing::EmptyTestEventListener {
public:
    explicit FreshFolders(QString base) : base_(std::move(base)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>(base_ + "/mmtest-XXXXXX");
        const QString root = dir_->path();
        for (const char* sub : {"shared", "tmp", "run", "scratch", "home"})
            QDir(root).mkpath(sub);
        QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("MM_SHARED_DIR", QFile::encodeName(root + "/shared"));
        qputenv("TMPDIR", QFile::encodeName(root + "/tmp"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + "/run"));
        qputenv("MM_TEST_SCRATCH", QFile::encodeName(root + "/scratch"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home")); // pending records stay in the test
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        // Read-only folders made by a test must not stop the clean-up.
        restoreWritable(dir_->path());
        dir_.reset();
    }

private:
    static void restoreWritable(const QString& path) {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner |
                                        QFile::ExeOwner);
        const auto entries = QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QFileInfo& e : entries)
            if (!e.isSymLink()) restoreWritable(e.filePath());
    }

    QString base_;
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    const QString base = QDir::tempPath();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders(base));
    return RUN_ALL_TESTS();
}
