// The login, settings and admin panels on the real main window.
#include "common/BoardSpot.h"
#include "common/BoardView.h"
#include "common/FileLock.h"
#include "common/Language.h"
#include "common/PictureButton.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/shell/CapturePanel.h"
#include "trainer/shell/LoginAdmin.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/Settings.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Board points: settingsBox opens the settings when logged in, userBox logs the user out, and
// exitBall asks to leave the program.
const QPoint settingsBox{300, 470}, userBox{700, 330}, exitBall{120, 370};

// Each test gets a fresh main window on a scratch folder, shown and made active so that typed keys
// reach it.
class MenuLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All three settings are saved as off before the window is built, because the window reads
        // them when it starts.
        ASSERT_TRUE(
            store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
        menu = std::make_unique<Tmenuform>(mmtest::scratchDir() + "/tables/");
        menu->show();
        QApplication::setActiveWindow(menu.get());
    }
    // Language is set through a free function shared by every window, so English is put back after
    // each test.
    void TearDown() override { mm::setLanguage('E', "tables"); }

    // Looks up a named child of the menu. A missing one records a failure naming it, and the
    // caller gets null.
    template <class T = QWidget> T* child(const char* name) {
        T* w = menu->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Checks visibility relative to the menu, so a panel counts as shown whenever the menu would
    // show it.
    bool shows(const char* name) { return child(name)->isVisibleTo(menu.get()); }
    // Moves before pressing, as a real pointer would, so the press lands on the hotspot that the
    // move highlighted.
    void clickBoard(QPoint p) {
        menu->boardMouseMove(p);
        menu->boardMouseDown(p);
    }
    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    // Types into the editable combo box of names and commits the name with Return.
    void typeAndEnter(const QString& name) {
        QLineEdit* edit = child<QComboBox>("nameEdit")->lineEdit();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::unique_ptr<Tmenuform> menu;
};

} // namespace

TEST_F(MenuLoginTest, LogInByTypingThenOutThroughHotspotSeven) {
    EXPECT_TRUE(shows("loginpanel"));
    // The login panel is held in a scaled scene: the keyboard is with the name box inside it.
    EXPECT_TRUE(mmtest::hasKeyboard(child<QComboBox>("nameEdit")));
    clickBoard(settingsBox); // logged out: nothing opens
    EXPECT_FALSE(shows("darkpanel"));

    // The surrounding spaces are dropped and the first letter is raised. The name shows as Zoe,
    // while the key is looked up under zoe.
    typeAndEnter("  zoe  ");
    EXPECT_TRUE(menu->loggedIn());
    EXPECT_EQ(menu->userName(), "Zoe");
    EXPECT_EQ(menu->userKey(), store::ResultStore(storetest::testFolders()).FindUserKey("zoe"));
    EXPECT_FALSE(shows("loginpanel"));
    EXPECT_FALSE(shows("fadepanel"));
    // While someone is logged in, the head layer is hidden and the first cloud is shown at 245.
    EXPECT_EQ(menu->board()->board().layerOpacity(shell::HeadLayer), 0);
    EXPECT_EQ(menu->board()->board().layerOpacity(shell::Cloud1Layer), 245);

    clickBoard(userBox);
    EXPECT_FALSE(menu->loggedIn());
    EXPECT_EQ(menu->board()->board().layerOpacity(shell::HeadLayer), 255);
    EXPECT_TRUE(shows("loginpanel"));
    EXPECT_TRUE(mmtest::hasKeyboard(child<QComboBox>("nameEdit")));
    // After logging out, the name just used is first in the list.
    EXPECT_EQ(child<QComboBox>("nameEdit")->itemText(0), "Zoe");
    EXPECT_TRUE(menu->movecloudstimer.isActive());
}

TEST_F(MenuLoginTest, AdminQuestionsShareTheExitPanelAndExitStillWorks) {
    menu->setLanguageLetter('A');
    EXPECT_EQ(child<QLabel>("logintext")->text(), "Teken in om jouself te identifiseer...");
    typeAndEnter("keeperbox");
    clickBoard(settingsBox);
    // Opening the settings stops the clouds.
    EXPECT_FALSE(menu->movecloudstimer.isActive());
    EXPECT_TRUE(shows("darkpanel"));
    EXPECT_TRUE(shows("settingspanel"));
    EXPECT_FALSE(shows("exitpanel"));
    EXPECT_EQ(child<QLabel>("option1")->text(), "Wis top-10 puntelys");
    // Escape goes back one step: from the question to the settings, from the settings to the board.
    click("option1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(shows("settingspanel"));
    EXPECT_FALSE(shows("exitpanel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(shows("darkpanel"));
    EXPECT_EQ(QApplication::focusWidget(), menu->spot(shell::SettingsHotspot));
    clickBoard(settingsBox);

    click("option1");
    EXPECT_TRUE(shows("exitpanel"));
    EXPECT_EQ(child<QLabel>("exittext")->text(), "Is jy seker jy wil die top-10 lys wis?");
    // confirmMode tells the shared exit panel which question it is asking: 1 here for clearing the
    // top-10 list, 0 for leaving the program.
    EXPECT_EQ(menu->confirmMode, 1);
    ASSERT_TRUE(
        mmtest::writeFile(storetest::testFolders().SharedDocumentsFolder() + "skyfloat_highscores.dat", "x"));
    click("yesbut");
    EXPECT_FALSE(shows("darkpanel"));
    EXPECT_FALSE(QFile::exists(storetest::testFolders().SharedDocumentsFolder() + "skyfloat_highscores.dat"));
    EXPECT_FALSE(menu->closetimer.isActive());

    clickBoard(exitBall);
    EXPECT_EQ(menu->confirmMode, 0);
    EXPECT_FALSE(shows("settingspanel"));
    EXPECT_EQ(child<QLabel>("exittext")->text(), "Is jy seker jy wil heeltemal uit die program gaan?");
    click("yesbut");
    EXPECT_TRUE(menu->closetimer.isActive());
}

TEST_F(MenuLoginTest, FullscreenFromTheSettingsAndBack) {
    typeAndEnter("anna");
    clickBoard(settingsBox);
    // frame3 toggles the fullscreen option and okbut1 applies it. The second pass turns it back
    // off.
    click("frame3");
    click("okbut1");
    EXPECT_TRUE(menu->settings().fullscreen);
    EXPECT_TRUE(menu->board()->isScaledToFit());
    EXPECT_TRUE(menu->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(shows("respanel")); // the board shows again, scaled

    clickBoard(settingsBox);
    click("frame3");
    click("okbut1");
    EXPECT_FALSE(menu->board()->isScaledToFit());
    EXPECT_FALSE(menu->windowState() & Qt::WindowFullScreen);
    // Back in a window, the menu returns to 800 x 600 and the saved settings file holds three zero
    // bytes, with all three options off again.
    EXPECT_EQ(menu->size(), QSize(800, 600));
    EXPECT_EQ(mmtest::readFile(storetest::testFolders().AllUsersDocumentsFolder() + "tables_settings.dat"),
              QByteArray(3, '\0'));
}

TEST_F(MenuLoginTest, ANameWaitingForAHeldLockIsShownKeptOverARestartAndWrittenAfterIt) {
    // Another holder takes the exclusive lock in the writable data folder, so the new name cannot
    // be written yet.
    auto held = std::make_unique<mm::FileLock>();
    ASSERT_TRUE(held->lock(storetest::testFolders().WritableDataFolder() + store::kLockFile,
                           mm::FileLock::Exclusive));
    typeAndEnter("Nomsa");
    EXPECT_EQ(menu->userName(), "Nomsa");
    EXPECT_TRUE(shows("savinglabel"));
    EXPECT_EQ(child<QLabel>("savinglabel")->text(), "Someone else is saving — trying again…");
    // The key is handed out at once, even though nothing could be saved.
    const qint64 key = menu->userKey();
    // Out and in again while the lock is still held: the same child, the same key.
    clickBoard(userBox);
    typeAndEnter("nomsa");
    EXPECT_EQ(menu->userKey(), key);

    // The trainer is closed while the lock is still held: the name waits in the pending file.
    menu.reset();
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("nomsa"), store::kNoUser);
    held.reset();
    // A new window built after the lock is released writes the waiting name under the same key and
    // removes the pending file.
    menu = std::make_unique<Tmenuform>(mmtest::scratchDir() + "/tables/");
    EXPECT_FALSE(shows("savinglabel"));
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("nomsa"), key);
    EXPECT_FALSE(QFile::exists(mm::pendingRecordsFile("tables")));
}
