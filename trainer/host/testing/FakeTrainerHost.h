#pragma once

#include "common/RetryingAppender.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/Settings.h"

#include <memory>
#include <vector>

namespace host {

// The main window as a screen under test or in a benchmark sees it: what it reads is set in the public
// fields, the sounds it plays and its calls to the music are recorded.
class FakeTrainerHost : public TrainerHost {
public:
    // How openScreen shows a screen: a plain modal exec, or the main menu's ScreenFrame over `main`.
    enum class Screens { Exec, Framed };

    QChar languageLetter() const override { return language; }
    QString userName() const override { return name; }
    qint64 userKey() const override { return key; }
    store::TablesSettings& settings() override { return tablesSettings; }
    const store::DataFolders& dataFolders() const override { return storeFolders; }
    QString programFolder() const override { return folder; }
    QWidget* mainWindow() override { return main; }
    int openScreen(QDialog& screen) override;
    mm::RetryingAppender& resultWriter() override { return *writer; }
    void PlaySound(Sound sound) override { sounds.push_back(sound); }
    void pauseMusic() override { ++musicPauses; }
    void stopMusic() override { ++musicStops; }
    void rewindAndPlayMusic() override { ++musicRewinds; }
    void resumeMusic() override { ++musicResumes; }

    QChar language = u'E';
    QString name = QStringLiteral("Anna");
    qint64 key = 0;
    store::TablesSettings tablesSettings;
    // The running test's shared folder (MM_SHARED_DIR) unless a test names another.
    store::DataFolders storeFolders = store::DataFolders::ofThisMachine();
    // Ends in '/'; empty until a test names the folder the screen reads its files from.
    QString folder;
    // Not owned; null for a screen without a main window.
    QWidget* main = nullptr;
    Screens screens = Screens::Exec;
    // Without a pending file: what still waits when a test ends is gone with it.
    std::unique_ptr<mm::RetryingAppender> writer = std::make_unique<mm::RetryingAppender>(QString());

    std::vector<Sound> sounds;
    int musicPauses = 0, musicStops = 0, musicRewinds = 0, musicResumes = 0;
};

} // namespace host
