/*
 * Drives the main menu window and its splash screen by calling the board mouse handlers and the
 * timer slots directly instead of waiting for timers to fire. Each test first saves the three
 * settings through the test data folders and may write a valid wave file under every sound effect
 * name. Only then does it build the menu, which reads both while it is constructed. Checks go
 * through the layered board, where each picture is a layer found by a numeric tag, and through the
 * menu's timers and panels. Modal screens are inspected from a zero-delay single shot that runs
 * inside their own event loop.
 */
#include "trainer/shell/Tmenuform.h"
#include "common/AudioDevice.h"
#include "common/BoardView.h"
#include "common/Language.h"
#include "common/PictureButton.h"
#include "common/WaveWriter.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/shell/CapturePanel.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/SoundFiles.h"
#include "trainer/shell/Tsplashform.h"
#include "trainer/store/Settings.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Board points over hotspots. nowhere lies over none of them, so moving there clears any hover.
const QPoint games{380, 450}, settingsBox{300, 470}, report{500, 530}, exitBall{120, 370}, nowhere{10, 10};

// A short, valid 16-bit mono PCM wave file.
QByteArray waveFile() {
    // Makes 800 samples of a sawtooth that climbs by 500 from -10000 to 9500 every 40 samples. At
    // 8000 Hz that lasts a tenth of a second.
    std::vector<qint16> samples;
    for (int i = 0; i < 800; ++i)
        samples.push_back(qint16((i % 40 - 20) * 500));
    return mm::waveBytes(mm::pcm16Wave(samples, 8000));
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { folder = mmtest::scratchDir() + "/tables/"; }
    void TearDown() override { mm::setLanguage('E', "tables"); }

    void saveSettings(bool music, bool sounds, bool fullscreen) {
        ASSERT_TRUE(
            store::SaveSettings(storetest::testFolders(), store::TablesSettings{music, sounds, fullscreen}));
    }
    // Writes the same wave under every sound effect name except those in leaveOut, so a test can
    // leave one file missing.
    void writeSounds(const QStringList& leaveOut = {}) {
        for (const QString& name : shell::soundEffectNames()) {
            if (!leaveOut.contains(name)) {
                ASSERT_TRUE(mmtest::writeFile(folder + "soundfx/" + name, waveFile()));
            }
        }
    }
    std::unique_ptr<Tmenuform> makeMenu() { return std::make_unique<Tmenuform>(folder); }

    static QImage picture(const QString& name) {
        return QImage(":/shell/" + name + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static QImage layer(Tmenuform& menu, int tag) { return menu.board()->board().layerImage(tag); }

    QString folder;
};

} // namespace

TEST_F(MenuTest, BoardStartsWithAllLayersAndMovingClouds) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    const mm::LayeredBoard& board = menu->board()->board();
    // There are eleven layers with the tags in this order. Tag 200 holds the caption cloud and
    // starts at opacity zero.
    EXPECT_EQ(board.tags(), (QVector<int>{200, 100, 101, 7, 3, 1, 2, 5, 4, 6, 300}));
    EXPECT_EQ(board.layerRect(300), QRect(164, 11, 473, 589));
    EXPECT_EQ(board.layerOpacity(200), 0);
    EXPECT_TRUE(menu->movecloudstimer.isActive());
    // The clouds move every 150 ms from the start, logged in or not.
    EXPECT_EQ(menu->movecloudstimer.interval(), 150);
    for (const char* name : {"animatetimer", "movecloudstimer", "fadeincloudtimer", "fadeoutcloudtimer",
                             "delayfadeouttimer", "closetimer"})
        EXPECT_NE(menu->findChild<QTimer*>(name), nullptr) << name;
    // Before anyone logs in, the menu reports the name keeperbox with key 0.
    EXPECT_EQ(menu->userName(), "keeperbox");
    EXPECT_EQ(menu->userKey(), 0);
}

TEST_F(MenuTest, LoggedOutOnlyExitReacts) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    // When logged out, hovering the games hotspot keeps the arrow cursor, the first frame and no
    // animation, and a press opens nothing.
    menu->boardMouseMove(games);
    EXPECT_EQ(menu->board()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(layer(*menu, 1), picture("b1"));
    EXPECT_FALSE(menu->animatetimer.isActive());
    menu->boardMouseDown(games); // nothing opens
    EXPECT_FALSE(menu->darkpanel->isVisibleTo(menu.get()));

    // The exit ball still reacts with a hand cursor and the e2 picture, but no caption fades in.
    menu->boardMouseMove(exitBall);
    EXPECT_EQ(menu->board()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(layer(*menu, 6), picture("e2"));
    EXPECT_FALSE(menu->fadeincloudtimer.isActive());
    EXPECT_EQ(menu->board()->board().layerOpacity(200), 0);
}

TEST_F(MenuTest, CaptionFollowsTheMouseFromHotspotToHotspot) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    menu->setLoggedIn("Anna", 42);
    EXPECT_EQ(menu->board()->board().layerOpacity(shell::HeadLayer), 0);
    menu->boardMouseMove(settingsBox);
    EXPECT_TRUE(menu->fadeincloudtimer.isActive());
    const QImage settingsCaption = layer(*menu, 200);
    EXPECT_NE(settingsCaption, picture("cl3")); // text drawn on the cloud
    // 25 manual ticks bring the caption to full opacity, after which delayfadeouttimer is running.
    for (int i = 0; i < 25; ++i)
        menu->fadeincloudtimerTimer();
    EXPECT_EQ(menu->board()->board().layerOpacity(200), 255);
    EXPECT_TRUE(menu->delayfadeouttimer.isActive());

    // Moving straight to another hotspot swaps the caption without fading and cancels the pending
    // delay.
    menu->boardMouseMove(report);
    EXPECT_NE(layer(*menu, 200), settingsCaption); // replaced at once
    EXPECT_FALSE(menu->delayfadeouttimer.isActive());
    EXPECT_EQ(layer(*menu, 3), picture("t1"));
    EXPECT_EQ(layer(*menu, 4), picture("c2"));

    menu->boardMouseMove(games); // animated: frames 1, 2, 3, 1
    EXPECT_TRUE(menu->animatetimer.isActive());
    // The first frame change comes after 50 ms, then each later one after 200 ms.
    EXPECT_EQ(menu->animatetimer.interval(), 50);
    menu->animatetimerTimer();
    EXPECT_EQ(layer(*menu, 1), picture("b2"));
    EXPECT_EQ(menu->animatetimer.interval(), 200);
    menu->animatetimerTimer();
    EXPECT_EQ(layer(*menu, 1), picture("b3"));

    // Leaving every hotspot puts the first frame back, stops the animation and starts fading the
    // caption out.
    menu->boardMouseMove(nowhere);
    EXPECT_EQ(layer(*menu, 1), picture("b1"));
    EXPECT_FALSE(menu->animatetimer.isActive());
    EXPECT_TRUE(menu->fadeoutcloudtimer.isActive());
}

TEST_F(MenuTest, CloudReappearsAtTheRightEdge) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    // Cloud2 is expected at 600 minus the tick count, so it moves one pixel per tick. Cloud1 is
    // still at x -222 after 342 ticks, and the 343rd tick puts it back at 800, the right edge of
    // the 800-wide board.
    for (int i = 0; i < 342; ++i)
        menu->movecloudstimerTimer();
    EXPECT_EQ(menu->board()->board().layerPos(shell::Cloud1Layer), QPoint(-222, 1));
    menu->movecloudstimerTimer();
    EXPECT_EQ(menu->board()->board().layerPos(shell::Cloud1Layer), QPoint(800, 1));
    EXPECT_EQ(menu->board()->board().layerPos(shell::Cloud2Layer), QPoint(600 - 343, 1));
}

TEST_F(MenuTest, ExitConfirmationInBothLanguages) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    menu->show();
    struct Case {
        QChar letter;
        const char* text;
    };
    for (const Case& c : {Case{'E', "Are you sure you want to exit?"},
                          Case{'A', "Is jy seker jy wil heeltemal uit die program gaan?"}}) {
        menu->setLanguageLetter(c.letter);
        menu->boardMouseMove(exitBall);
        menu->boardMouseDown(exitBall);
        EXPECT_TRUE(menu->darkpanel->isVisible());
        // The dark panel holds a captured picture of the board behind it, and the clouds stop
        // while it is up.
        EXPECT_FALSE(menu->darkpanel->capture().isNull());
        EXPECT_FALSE(menu->movecloudstimer.isActive());
        EXPECT_EQ(menu->exittext->text(), c.text);
        EXPECT_EQ(menu->confirmMode, 0);
        // No hides the panel and starts the clouds again.
        menu->nobutClick();
        EXPECT_FALSE(menu->darkpanel->isVisible());
        EXPECT_TRUE(menu->movecloudstimer.isActive());
    }
    menu->boardMouseDown(exitBall);
    // Yes does not close at once. The window stays visible until the 500 ms close timer ticks, and
    // that tick also stops the clouds.
    menu->yesbutClick();
    EXPECT_TRUE(menu->closetimer.isActive());
    EXPECT_EQ(menu->closetimer.interval(), 500);
    EXPECT_TRUE(menu->isVisible());
    menu->closetimerTimer();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->movecloudstimer.isActive());
}

TEST_F(MenuTest, LearnPanelTextsUnderlinesAndBack) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    menu->show();
    menu->setLoggedIn("Anna", 42);
    struct Case {
        QChar letter;
        const char *title, *chart, *cards, *two, *twelve;
    };
    for (const Case& c : {Case{'E', "Learn your Tables", "Interactive & Printable Times Tables Chart",
                               "Printable Flash Cards", "2x Table", "12x Table"},
                          Case{'A', "Leer jou Tafels", "Interaktiewe en Uitdrukbare Maaltafel-Tabel",
                               "Uitdrukbare Flitskaarte", "2x Tafel", "12x Tafel"}}) {
        menu->setLanguageLetter(c.letter);
        menu->boardMouseMove({590, 420});
        menu->boardMouseDown({590, 420});
        ASSERT_TRUE(menu->darkpanel2->isVisible());
        EXPECT_EQ(menu->findChild<QLabel*>("titleheading")->text(), c.title);
        EXPECT_EQ(menu->findChild<QLabel*>("lt1x")->text(), c.chart);
        EXPECT_EQ(menu->findChild<QLabel*>("flashcardslabel")->text(), c.cards);
        EXPECT_EQ(menu->findChild<QLabel*>("lt2x")->text(), c.two);
        EXPECT_EQ(menu->findChild<QLabel*>("lt12x")->text(), c.twelve);
        // Going back hides the panel and restarts the clouds, ready for the next language.
        menu->learnbackbutClick();
        EXPECT_FALSE(menu->darkpanel2->isVisible());
        EXPECT_TRUE(menu->movecloudstimer.isActive());
    }
    QLabel* seven = menu->findChild<QLabel*>("lt7x");
    // Only one link is underlined at a time. Underlining another clears the last one, and null
    // clears it without setting a new one.
    menu->underlineLink(seven);
    EXPECT_TRUE(seven->font().underline());
    EXPECT_FALSE(menu->lt1x->font().underline());
    menu->underlineLink(menu->lt1x);
    EXPECT_FALSE(seven->font().underline());
    EXPECT_TRUE(menu->lt1x->font().underline());
    menu->underlineLink(nullptr);
    EXPECT_FALSE(menu->lt1x->font().underline());
}

TEST_F(MenuTest, SoundTableAndPlaySound) {
    saveSettings(false, true, false);
    writeSounds();
    auto menu = makeMenu();
    // With sound effects on, all 28 effects are loaded, and Applause is expected to play as entry
    // 19.
    EXPECT_EQ(menu->sounds().count(), 28);
    menu->PlaySound(Sound::Applause);
    EXPECT_TRUE(menu->sounds().effects().isPlaying(19)) << "the dummy driver gives a device";
    menu->PlaySound(Sound(40)); // beyond the table: nothing, no crash
    menu->PlaySound(Sound(-1));
    // Turning effects off in the live settings silences later calls, so Exit, entry 5, does not
    // play.
    menu->settings().gameSounds = false;
    menu->PlaySound(Sound::Exit);
    EXPECT_FALSE(menu->sounds().effects().isPlaying(5));
}

TEST_F(MenuTest, SoundsOffAtStartStaySilent) {
    saveSettings(false, false, false);
    writeSounds();
    auto menu = makeMenu();
    // Effects that are off at start are never loaded, so switching them on later still plays
    // nothing.
    EXPECT_EQ(menu->sounds().count(), 0);
    menu->settings().gameSounds = true;
    menu->PlaySound(Sound::Cancel);
    EXPECT_FALSE(menu->sounds().effects().isPlaying(3));
}

// With sound effects and music off the idle menu never opens the audio device, so no audio thread
// wakes the program. In a fresh process, where nothing has opened the device before.
TEST_F(MenuTest, SoundAndMusicOffLeaveTheAudioDeviceClosed) {
    // The threadsafe style runs the child by re-executing the test binary instead of forking, so
    // the child starts with its own threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 1 if anything opened the audio device while idling, playing Ok and
    // rewinding the tune, and with 0 otherwise.
    EXPECT_EXIT(
        {
            saveSettings(false, false, false);
            writeSounds();
            ASSERT_TRUE(mmtest::writeFile(folder + "intro.mid", "MThd"));
            auto menu = makeMenu();
            menu->show();
            menu->FormActivate([] { return QChar('E'); });
            menu->setLoggedIn("Anna", 42);
            for (int i = 0; i < 10; ++i)
                menu->movecloudstimerTimer();
            menu->PlaySound(Sound::Ok);
            menu->rewindAndPlayMusic();
            std::exit(mm::AudioDevice::instance().isOpen() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(MenuTest, MissingSoundFileShiftsTheTable) {
    saveSettings(false, true, false);
    // Leaving pop.wav out gives 27 entries instead of 28, and the later effects each move up one
    // place.
    writeSounds({"pop.wav"});
    auto menu = makeMenu();
    EXPECT_EQ(menu->sounds().count(), 27);
}

TEST_F(MenuTest, DamagedWaveFileStopsTheStartWithItsText) {
    saveSettings(false, true, false);
    writeSounds();
    const QString broken = folder + "soundfx/ok.wav";
    // ok.wav is overwritten with a 12-byte file that is not a valid wave.
    ASSERT_TRUE(mmtest::writeFile(broken, QByteArray("RIFF\x04\0\0\0JUNK", 12)));
    // Building the menu must throw SoundLoadError carrying the reason text and the file's path. If
    // it returns instead, the test fails.
    try {
        makeMenu();
        FAIL() << "no error";
    } catch (const SoundLoadError& e) {
        EXPECT_EQ(e.text, "Not a wave file!");
        EXPECT_EQ(e.file, broken);
        EXPECT_TRUE(e.message().contains(broken));
    }
}

TEST_F(MenuTest, StartUpWithoutIntroTuneIsSilentAndTakesTheSplashLanguage) {
    saveSettings(true, false, false);
    auto menu = makeMenu();
    menu->show();
    // FormActivate takes the language from the callable it is given, here 'A'.
    menu->FormActivate([] { return QChar('A'); });
    EXPECT_EQ(menu->languageLetter(), QChar('A'));
    // Music is on, but there is no intro.mid, so no music is opened.
    EXPECT_FALSE(menu->sounds().music().isOpen());
    EXPECT_FALSE(menu->respanel->isVisible());
    EXPECT_EQ(menu->size(), QSize(800, 600));
}

TEST_F(MenuTest, FullscreenScalesTheSceneWithoutChangingTheDisplay) {
    saveSettings(false, false, true);
    auto menu = makeMenu();
    menu->show();
    menu->FormActivate([] { return QChar('E'); });
    // The board is scaled to fit, the window goes full screen, and the program does not start
    // closing.
    EXPECT_TRUE(menu->board()->isScaledToFit());
    EXPECT_TRUE(menu->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(menu->closetimer.isActive());
    // A screen counts as too small when either side is below 800 x 600. 1024 x 599 fails on its
    // height alone.
    EXPECT_TRUE(Tmenuform::screenTooSmall({640, 480}));
    EXPECT_TRUE(Tmenuform::screenTooSmall({1024, 599}));
    EXPECT_FALSE(Tmenuform::screenTooSmall({800, 600}));
}

// Any screen opens the same way; one without a window frame (a splash) gets none around it.
TEST_F(MenuTest, ScreensOpenCentredOnTheMenuKeepingTheirFramelessLook) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    menu->show();
    for (const bool frameless : {false, true}) {
        QDialog screen(menu.get(), frameless ? Qt::FramelessWindowHint : Qt::WindowFlags());
        screen.setFixedSize(800, 600);
        // The zero-delay shot runs inside openScreen's modal loop, where the active modal widget
        // is the ScreenFrame holding the dialog.
        QTimer::singleShot(0, [&] {
            auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->geometry(), menu->geometry());
            EXPECT_EQ(bool(frame->windowFlags() & Qt::FramelessWindowHint), frameless);
            // done(7) ends the loop, and 7 comes back as the result of openScreen.
            screen.done(7);
        });
        EXPECT_EQ(menu->openScreen(screen), 7);
        EXPECT_EQ(screen.parentWidget(), menu.get()) << "given back to its owner";
    }
}

TEST_F(MenuTest, SplashSwitchesTheLanguageAndClosesAfterFourSeconds) {
    struct Case {
        QChar asked;
        QChar letter;
        const char* loading;
    };
    for (const Case& c : {Case{'A', 'A', "Program word gelaai..."}, Case{'E', 'E', "Loading..."},
                          Case{'Z', 'E', "Loading..."}}) { // no catalogue for 'Z': English
        Tsplashform splash(c.asked);
        splash.show();
        EXPECT_EQ(splash.languageLetter(), c.letter);
        EXPECT_EQ(splash.loadlabel->text(), c.loading);
        EXPECT_TRUE(splash.closetimer.isActive());
        EXPECT_EQ(splash.closetimer.interval(), 4000);
        // Calling the close timer's slot accepts the splash and hides it.
        splash.closetimerTimer();
        EXPECT_EQ(splash.result(), QDialog::Accepted);
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST_F(MenuTest, ComesForwardWhenAsked) {
    saveSettings(false, false, false);
    auto menu = makeMenu();
    menu->show();
    // bringForward restores a minimized menu and keeps it shown.
    menu->showMinimized();
    menu->bringForward();
    EXPECT_FALSE(menu->isMinimized());
    EXPECT_TRUE(menu->isVisible());

    // While a modal screen (the splash, the worksheet) is up, that screen comes forward on top.
    QDialog modal(menu.get());
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        menu->activateWindow();
        // Even with the menu made active, bringing it forward leaves the modal dialog as the
        // active window.
        menu->bringForward();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &modal);
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(ran);
}

TEST_F(MenuTest, WorkbookOpensTheWorksheetModallyWithTheTuneStopped) {
    // A one-note tune of a few seconds.
    QByteArray track = QByteArray::fromHex("00903c40") + QByteArray::fromHex("8f0080") +
                       QByteArray::fromHex("3c40") + QByteArray::fromHex("00ff2f00");
    QByteArray tune = QByteArray::fromHex("4d546864000000060000000100604d54726b");
    // The track length is stored as four big-endian bytes between the header and the track data.
    const quint32 length = qToBigEndian<quint32>(quint32(track.size()));
    tune += QByteArray(reinterpret_cast<const char*>(&length), 4) + track;
    ASSERT_TRUE(mmtest::writeFile(folder + "intro.mid", tune));
    saveSettings(true, false, false);
    auto menu = makeMenu();
    menu->show();
    menu->FormActivate([] { return QChar('A'); });
    menu->setLoggedIn("Anna", 42);
    // The tune is read in the background and then plays.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->sounds().music().isPlaying(); }));

    // musicDuring starts as true, so the later check fails unless the worksheet really saw the
    // tune stopped.
    bool opened = false, musicDuring = true;
    QTimer::singleShot(0, [&] {
        auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        auto* wbform = qobject_cast<worksheet::WorksheetWindow*>(frame->screen());
        ASSERT_NE(wbform, nullptr);
        // In a window the worksheet lies exactly over the 800 x 600 menu.
        EXPECT_EQ(frame->geometry(), menu->geometry());
        EXPECT_EQ(frame->screenRect(), QRect(0, 0, 800, 600));
        opened = true;
        musicDuring = menu->sounds().music().isPlaying();
        EXPECT_EQ(wbform->findChild<QWidget*>("title_a")->isVisibleTo(wbform), true);
        EXPECT_FALSE(menu->movecloudstimer.isActive());
        // Calling the worksheet's close timer slot ends its modal loop and hands control back to
        // the menu.
        wbform->closetimerTimer();
    });
    // This point opens the worksheet, and boardMouseDown returns only after the worksheet has
    // closed.
    menu->boardMouseMove({150, 480});
    menu->boardMouseDown({150, 480});
    EXPECT_TRUE(opened);
    EXPECT_FALSE(musicDuring);
    // Afterwards the tune plays again and the clouds move again.
    EXPECT_TRUE(menu->sounds().music().isPlaying());
    EXPECT_TRUE(menu->movecloudstimer.isActive());
}
