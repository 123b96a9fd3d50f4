/*
 * Tests LoginAdmin as it drives login, logout, the settings panel, clearing stored data and
 * removing names. It runs against Host, a fake that implements LoginAdminHost on a real BoardView
 * and also inherits FakeTrainerHost. The fixture builds Host first and then a LoginAdmin bound to
 * it. Fades are given a counting pause so they finish at once, and the login panel is shown before
 * each test starts. Each test acts through admin methods or mouse and key events on child widgets
 * found by object name under the board view. It then checks the host's recorded calls, the files
 * in the test data folder and what ResultStore reads back.
 */
#include "trainer/shell/LoginAdmin.h"
#include "common/BoardView.h"
#include "common/FileLock.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/shell/AdminFlow.h"
#include "trainer/shell/HoverLink.h"
#include "trainer/shell/LoginAdminHost.h"
#include "trainer/shell/LoginPanel.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/RemoveNamePanel.h"
#include "trainer/shell/SettingsPanel.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using shell::AdminView;
using shell::LoginAdmin;

namespace {

// The main window as the panels see it: a real board view with the layers the fades change, the
// overlay and a confirmation label; sounds and calls are recorded.
class Host : public shell::LoginAdminHost, public host::FakeTrainerHost {
public:
    // Members are built in declaration order, so view_ exists before overlay_ is parented to it,
    // and exittext_ is parented to overlay_. Both children are owned through view_'s widget tree.
    Host() : overlay_(new QWidget(&view_)), exittext_(new QLabel(overlay_)) {
        name = "keeperbox";
        folder = mmtest::scratchDir() + "/";
        main = &view_;
        view_.resize(800, 600);
        QImage picture(50, 50, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        // The background matches the 800 x 600 view. Each tagged layer gets the same white 50 x 50
        // picture at x = tag, so layerOpacity() can read the fade state of each tag separately.
        view_.board().setBackground(QImage(800, 600, QImage::Format_RGB32));
        for (int tag : {shell::Cloud1Layer, shell::Cloud2Layer, shell::HeadLayer})
            view_.board().addLayer(tag, picture, QPoint(tag, 10));
        // The object names let the fixture's child() find these widgets. The overlay covers the
        // whole view and stays hidden until showOverlay().
        overlay_->setObjectName("darkpanel");
        overlay_->resize(800, 600);
        overlay_->hide();
        exittext_->setObjectName("exittext");
        exittext_->hide();
        view_.show();
    }

    // LoginAdminHost
    TrainerHost& trainer() override { return *this; }
    mm::BoardView& boardView() override { return view_; }
    void startClouds() override { cloudsRunning = true; }
    void stopClouds() override { cloudsRunning = false; }
    void clearCaption() override { ++captionsCleared; }
    // Overwrites name and key. A logout never calls this, which is why the previous user is still
    // reported until the next login.
    void setCurrentUser(const QString& user, qint64 userKey) override {
        name = user;
        key = userKey;
    }
    void markLoggedIn(bool on) override { loggedIn = on; }
    QWidget* overlay() override { return overlay_; }
    // Only a fresh showing counts as a capture. The tests check that returning from a question or
    // a sub-panel leaves captures at 1.
    void showOverlay(bool fresh) override {
        if (fresh) ++captures;
        overlay_->show();
        overlay_->raise();
    }
    void hideOverlay() override { overlay_->hide(); }
    // Keeps the mode and the question text, so tests can read which question is up and whether it
    // is visible.
    void showConfirmation(int mode, const QString& question) override {
        confirmMode = mode;
        exittext_->setText(question);
        exittext_->show();
    }
    void hideConfirmation() override { exittext_->hide(); }
    // Every call is recorded. After an OK that leaves fullscreen as it was, the vector does not
    // grow.
    void applyFullscreen(bool on) override { fullscreenCalls.push_back(on); }
    void showMessage(const QString& text, shell::MessageKind kind) override {
        messages.push_back({text, kind});
    }

    // These helpers read the real widgets and board layers rather than recorded flags.
    int layerOpacity(int tag) { return view_.board().layerOpacity(tag); }
    bool overlayShown() const { return overlay_->isVisible(); }
    bool confirmationShown() const { return exittext_->isVisible(); }
    QString question() const { return exittext_->text(); }

    // The outcomes recorded by the overrides above. Tests may clear them between steps.
    std::vector<bool> fullscreenCalls;
    std::vector<std::pair<QString, shell::MessageKind>> messages;
    bool loggedIn = false;
    bool cloudsRunning = false;
    int captionsCleared = 0;
    int captures = 0;
    int confirmMode = 0;

private:
    mm::BoardView view_;
    QWidget* overlay_;
    QLabel* exittext_;
};

// A fresh Host and LoginAdmin are made for each test, with the user lists filled and the login
// panel visible.
struct LoginAdminScreen : testing::Test {
    LoginAdminScreen() {
        // Each fade step calls this pause. Returning true every time makes the fades run to the
        // end without waiting, and fadeSteps counts the steps: 75 for a login and 50 for a logout.
        admin.setFadePause([this] {
            ++fadeSteps;
            return true;
        });
        admin.FillUserLists();
        admin.showLoginPanel();
    }
    // Puts the trainer language back to 'E', whose texts the other tests expect, even after a test
    // has switched it.
    ~LoginAdminScreen() override { language::setTrainerLanguage(u'E'); }

    // Sets the combo's text directly and calls Login(), so no key filtering applies. The cleaning
    // of the name is then left to Login() itself.
    void login(const QString& typed) {
        admin.loginPanel().nameEdit()->setEditText(typed);
        admin.Login();
    }
    QStringList loginList() const {
        QStringList items;
        for (int i = 0; i < admin.loginPanel().nameEdit()->count(); ++i)
            items << admin.loginPanel().nameEdit()->itemText(i);
        return items;
    }
    QStringList removeList() const {
        // The remove-name combo is looked up under the overlay, where the remove panel lives.
        QComboBox* combo = host.overlay()->findChild<QComboBox*>("rnamecombo");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Searches the whole board view. A missing widget adds a test failure but still returns null,
    // so the caller's next use of it can crash the test.
    template <class T = QWidget> T* child(const char* name) const {
        T* w = host.boardView().findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    static QString dataFile(const QString& name) { return storetest::testFolders().DataFolder() + name; }
    // The settings file is exactly three bytes, one flag per tick box. For example, "\1\0\0" shows
    // box 1 ticked and box 2 clear.
    static void writeSettings(const char bytes[3]) {
        ASSERT_TRUE(
            mmtest::writeFile(storetest::testFolders().AllUsersDocumentsFolder() + "tables_settings.dat",
                              QByteArray(bytes, 3)));
    }

    // mutable lets const helpers such as removeList() and child() call host's non-const overrides.
    // host must be declared before admin, because admin is constructed with a reference to it.
    mutable Host host;
    mutable LoginAdmin admin{host, "keeperbox"};
    int fadeSteps = 0;
};

} // namespace

TEST_F(LoginAdminScreen, LogsInByNormalisedNameWithTheCrossFadeAndOutAgain) {
    EXPECT_TRUE(child("loginpanel")->isVisible());
    EXPECT_EQ(child<QLabel>("logintext")->text(), "Please Log-in to identify yourself...");

    // The name is cleaned before it is stored: outer spaces are trimmed, inner runs of spaces
    // collapse to one, and each word is capitalised. So "  anna   smith  " becomes "Anna Smith".
    login("  anna   smith  ");
    EXPECT_EQ(host.userName(), "Anna Smith");
    EXPECT_EQ(host.userKey(), store::ResultStore(storetest::testFolders()).FindUserKey("Anna Smith"));
    EXPECT_NE(host.userKey(), -1);
    EXPECT_EQ(host.sounds, std::vector{Sound::Ok});
    EXPECT_TRUE(host.loggedIn);
    EXPECT_TRUE(host.cloudsRunning);
    EXPECT_FALSE(child("loginpanel")->isVisible());
    EXPECT_FALSE(child("fadepanel")->isVisible());
    EXPECT_EQ(host.layerOpacity(shell::HeadLayer), 0);
    EXPECT_EQ(host.layerOpacity(shell::Cloud1Layer), 245);
    EXPECT_EQ(host.layerOpacity(shell::Cloud2Layer), 245);
    EXPECT_EQ(fadeSteps, 25 + 25 + 25); // down 255..15, up 0..240, clouds 5..245

    fadeSteps = 0;
    admin.Logout();
    EXPECT_FALSE(host.loggedIn);
    EXPECT_EQ(host.captionsCleared, 1);
    // A logout runs 50 fade steps, against 75 for a login.
    EXPECT_EQ(fadeSteps, 50);
    EXPECT_EQ(host.layerOpacity(shell::HeadLayer), 255);
    EXPECT_TRUE(child("loginpanel")->isVisible());
    EXPECT_EQ(loginList(), QStringList{"Anna Smith"});
    EXPECT_EQ(admin.loginPanel().typedName(), "");
    EXPECT_EQ(host.userName(), "Anna Smith"); // kept until the next login
}

TEST_F(LoginAdminScreen, SameUserInAnyCaseAndEnterActsAsOk) {
    login("ANNA");
    const qint64 key = host.userKey();
    admin.Logout();
    QLineEdit* edit = admin.loginPanel().nameEdit()->lineEdit();
    // The filter on the line edit drops '.' and '!' as they are typed, so "an.n!a" arrives as
    // "anna".
    QTest::keyClicks(edit, "an.n!a");
    EXPECT_EQ(edit->text(), "anna"); // punctuation cannot be typed
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(host.loggedIn);
    EXPECT_EQ(host.userName(), "Anna");
    EXPECT_EQ(host.userKey(), key);
    // Logging in with a different case finds the same user, so only one user is stored.
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).LoadUsers(), 1);
}

TEST_F(LoginAdminScreen, PastedPunctuationIsDeleted) {
    QLineEdit* edit = admin.loginPanel().nameEdit()->lineEdit();
    // Pasted text is filtered too. For "Jan;van\tder \"Merwe\"", the ';' and the quotes are
    // deleted and the tab becomes a space, which gives "Janvan der Merwe".
    edit->insert("Jan;van\tder \"Merwe\"");
    EXPECT_EQ(edit->text(), "Janvan der Merwe");
}

TEST_F(LoginAdminScreen, RefusesNamesWithNothingLeftAfterCleaningWithAHint) {
    EXPECT_FALSE(child("loginhint")->isVisible());
    // Each of these inputs cleans down to nothing. The result is a Cancel sound, the hint, no fade
    // steps and no user file written.
    for (const char* typed : {"!?;:.,", "     ", ""}) {
        host.sounds.clear();
        login(typed);
        EXPECT_EQ(host.sounds, std::vector{Sound::Cancel}) << typed;
        EXPECT_FALSE(host.loggedIn);
        EXPECT_TRUE(child("loginpanel")->isVisible());
        EXPECT_TRUE(child("loginhint")->isVisible());
        EXPECT_EQ(child<QLabel>("loginhint")->text(), "Please type your name first.");
        EXPECT_EQ(fadeSteps, 0);
    }
    EXPECT_FALSE(QFile::exists(dataFile(store::kUserFile)));
    // Typing again takes the hint away.
    QTest::keyClicks(admin.loginPanel().nameEdit()->lineEdit(), "A");
    EXPECT_FALSE(child("loginhint")->isVisible());

    // The hint text is chosen at the moment the login fails, so it follows the language that is
    // current then.
    language::setTrainerLanguage(u'A');
    login("");
    EXPECT_EQ(child<QLabel>("loginhint")->text(), "Tik asseblief eers jou naam.");
}

// The lists filled before the program's language was known follow it, and the field that holds the keys
// in the name box is named for screen readers.
TEST_F(LoginAdminScreen, TheNameBoxAndTheRemoveListSpeakTheProgramsLanguage) {
    language::setTrainerLanguage(u'A');
    admin.retranslate();
    EXPECT_EQ(removeList().front(), "<Selekteer 'n naam>");
    EXPECT_EQ(admin.loginPanel().nameEdit()->lineEdit()->accessibleName(),
              "Teken in om jouself te identifiseer...");
}

// Letters without a Windows-1252 byte would all be stored as '?', so that "Лена" and "Анна" would share
// one user: such a name is refused with a hint, and nothing is stored.
TEST_F(LoginAdminScreen, RefusesNamesWhoseLettersCannotBeStored) {
    // The last name fails only because of its emoji, since "Zoë Müller" below is accepted.
    for (const char* typed : {"Лена", "Анна", "Zoë 😀"}) {
        host.sounds.clear();
        login(QString::fromUtf8(typed));
        EXPECT_EQ(host.sounds, std::vector{Sound::Cancel}) << typed;
        EXPECT_FALSE(host.loggedIn);
        EXPECT_EQ(child<QLabel>("loginhint")->text(),
                  "Some letters of this name cannot be stored. Please use other letters.");
        EXPECT_TRUE(child("loginhint")->isVisible());
    }
    EXPECT_FALSE(QFile::exists(dataFile(store::kUserFile)));
    language::setTrainerLanguage(u'A');
    login(QString::fromUtf8("Лена"));
    EXPECT_EQ(child<QLabel>("loginhint")->text(),
              "Party letters van hierdie naam kan nie gestoor word nie. Gebruik ander letters.");

    login(QString::fromUtf8("Zoë Müller")); // letters of the code page are fine
    EXPECT_TRUE(host.loggedIn);
    EXPECT_EQ(host.userName(), QString::fromUtf8("Zoë Müller"));
}

// The user file cannot be written (here a folder stands in its place): the child still gets in, and
// the grown-ups are told that nothing will be kept.
TEST_F(LoginAdminScreen, ANameThatCannotBeSavedIsReported) {
    // A folder at the user file's path makes the write fail. The login still completes, and
    // exactly one Warning message is shown.
    ASSERT_TRUE(QDir().mkpath(dataFile(store::kUserFile)));
    login("anna");
    EXPECT_TRUE(host.loggedIn);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first,
              "Your name could not be saved, so your results will not be kept. Please tell your teacher.");
    EXPECT_EQ(host.messages[0].second, shell::MessageKind::Warning);

    admin.Logout();
    language::setTrainerLanguage(u'A');
    login("anna");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].first,
              "Jou naam kon nie gestoor word nie, dus sal jou resultate nie bewaar word "
              "nie. Sê asseblief vir jou onderwyser.");
}

TEST_F(LoginAdminScreen, AdminNameLogsInWithoutAUserAndKeepsThePreviousKey) {
    login("anna");
    const qint64 anna = host.userKey();
    admin.Logout();
    // The admin name in another case logs in as admin. No user is registered, and the host keeps
    // the key of the previous user.
    login("KeeperBox");
    EXPECT_EQ(host.userName(), "KeeperBox");
    EXPECT_EQ(host.userKey(), anna);
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).LoadUsers(), 1);

    // For the admin, all four option links are enabled.
    admin.ShowSettings();
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_TRUE(admin.settingsPanel().option(tag)->isEnabled());
}

TEST_F(LoginAdminScreen, SettingsShowTheFileAndOkSavesAndApplies) {
    login("anna");
    // Written after login and before ShowSettings, so the panel shows the file's flags rather than
    // any earlier state.
    writeSettings("\1\0\0");
    admin.ShowSettings();
    EXPECT_EQ(host.captures, 1);
    EXPECT_TRUE(host.overlayShown());
    EXPECT_EQ(child<QLabel>("settingsheading")->text(), "Settings/Admin");
    EXPECT_EQ(child<QLabel>("checkbox3")->text(), "Run in fullscreen mode");
    // For a user who is not the admin, the options are greyed out.
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_FALSE(admin.settingsPanel().option(tag)->isEnabled());
    EXPECT_TRUE(admin.settingsPanel().isChecked(1));
    EXPECT_FALSE(admin.settingsPanel().isChecked(2));

    click("option2"); // greyed out: nothing happens
    EXPECT_EQ(admin.flow().view(), AdminView::Settings);

    // Box 1 starts ticked from the file. Ticking boxes 2 and 3 and pressing OK saves "\1\1\1",
    // applies fullscreen once with true, and restarts the clouds.
    click("frame2");
    click("frame3");
    EXPECT_TRUE(admin.settingsPanel().isChecked(3));
    host.sounds.clear();
    click("okbut1");
    EXPECT_FALSE(host.overlayShown());
    EXPECT_TRUE(host.cloudsRunning);
    EXPECT_EQ(mmtest::readFile(storetest::testFolders().AllUsersDocumentsFolder() + "tables_settings.dat"),
              QByteArray("\1\1\1", 3));
    EXPECT_TRUE(host.settings().gameSounds);
    EXPECT_EQ(host.fullscreenCalls, std::vector<bool>{true});
    EXPECT_EQ(host.sounds, std::vector{Sound::Ok});

    admin.ShowSettings();
    click("okbut1"); // fullscreen unchanged: not applied again
    EXPECT_EQ(host.fullscreenCalls, std::vector<bool>{true});
}

TEST_F(LoginAdminScreen, UnsavedToggleIsLostAfterAnAdminQuestionAnsweredNo) {
    login("keeperbox");
    writeSettings("\0\1\0");
    admin.ShowSettings();
    // These toggles are never saved: box 1 is ticked and box 2 cleared, both against what the file
    // holds.
    click("frame1");
    click("frame2");
    EXPECT_TRUE(admin.settingsPanel().isChecked(1));
    QTest::mouseMove(child("option3"));
    click("option1");
    EXPECT_TRUE(host.confirmationShown());
    EXPECT_EQ(host.question(), "Are you sure you want to clear the highscore list?");
    // While the question is up, the tick boxes are hidden but the heading stays.
    EXPECT_FALSE(child("frame1")->isVisible());
    EXPECT_TRUE(child("settingsheading")->isVisible());

    host.sounds.clear();
    admin.nobutClick();
    EXPECT_EQ(host.sounds, std::vector{Sound::Cancel});
    EXPECT_FALSE(host.confirmationShown());
    // Answering No reloads the boxes from the file ("\0\1\0"), so both unsaved toggles are undone.
    EXPECT_FALSE(admin.settingsPanel().isChecked(1));
    EXPECT_TRUE(admin.settingsPanel().isChecked(2));
    EXPECT_EQ(host.captures, 1); // the background stays
}

// Screen readers see check boxes whose checked state follows the pictures, Space included.
TEST_F(LoginAdminScreen, TickBoxesAreCheckBoxesToScreenReaders) {
    login("anna");
    writeSettings("\0\1\0");
    admin.ShowSettings();
    // Reads each tick box through the accessibility interface. It expects the CheckBox role and a
    // non-empty name, and returns the checked state that screen readers are told.
    const auto checked = [this](const char* name) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(child(name));
        EXPECT_EQ(box->role(), QAccessible::CheckBox) << name;
        EXPECT_FALSE(box->text(QAccessible::Name).isEmpty()) << name;
        return bool(box->state().checked);
    };
    EXPECT_EQ(child("frame1")->window()->focusWidget(),
              child("frame1")); // the first tick box has the keyboard
    EXPECT_FALSE(checked("frame1"));
    EXPECT_TRUE(checked("frame2"));
    EXPECT_FALSE(checked("frame3"));
    // Space on the focused box changes both the accessible state and the panel's own flag.
    QTest::keyClick(child("frame1"), Qt::Key_Space);
    EXPECT_TRUE(checked("frame1"));
    EXPECT_TRUE(admin.settingsPanel().isChecked(1));
}

TEST_F(LoginAdminScreen, HoveringAnOptionUnderlinesOnlyIt) {
    login("keeperbox");
    admin.ShowSettings();
    auto* first = child<shell::HoverLink>("option1");
    auto* third = child<shell::HoverLink>("option3");
    // Sends the enter event straight to the link, so the test needs no real pointer position.
    auto enter = [](QWidget* link) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(link, &event);
    };
    enter(first);
    // Entering the third option moves the underline off the first one.
    enter(third);
    EXPECT_FALSE(first->underlined());
    EXPECT_TRUE(third->underlined());

    // Greyed out for anyone else: the mouse over an option changes nothing.
    admin.okbut1Click();
    login("anna");
    admin.ShowSettings();
    enter(first);
    EXPECT_FALSE(first->underlined());
}

TEST_F(LoginAdminScreen, ClearingSaysWhenThereIsNothingToClearOrItFailed) {
    login("keeperbox");
    host.stopClouds(); // as every hotspot does
    // With an empty data folder, confirming each of the three clear options reports an Information
    // message and returns to Settings with OK visible.
    for (const char* option : {"option1", "option2", "option3"}) {
        admin.ShowSettings();
        click(option);
        admin.yesbutClick();
        ASSERT_EQ(host.messages.size(), 1u) << option;
        EXPECT_EQ(host.messages[0].first, "There is nothing to clear.");
        EXPECT_EQ(host.messages[0].second, shell::MessageKind::Information);
        // The question closes and the settings show again.
        EXPECT_FALSE(host.confirmationShown());
        EXPECT_TRUE(host.overlayShown());
        EXPECT_EQ(admin.flow().view(), AdminView::Settings);
        EXPECT_TRUE(child("okbut1")->isVisible());
        host.messages.clear();
    }

    // A session file that cannot be deleted (a folder in its place): told, and the question stays.
    ASSERT_TRUE(QDir().mkpath(dataFile(store::kSessionFile) + "/inside"));
    click("option2");
    admin.yesbutClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first,
              "This could not be cleared. Please check that the data folder can be written to.");
    EXPECT_EQ(host.messages[0].second, shell::MessageKind::Warning);
    // On failure the question stays up, and No closes it.
    EXPECT_TRUE(host.confirmationShown());
    admin.nobutClick();
    ASSERT_TRUE(QDir(dataFile(store::kSessionFile)).removeRecursively());
    host.messages.clear();

    // Option 2 deletes the session file and the .tda file but leaves the .tdw file. On success no
    // message is shown and the overlay closes.
    ASSERT_TRUE(mmtest::writeFile(dataFile(store::kSessionFile), QByteArray(56, '\0')));
    ASSERT_TRUE(mmtest::writeFile(dataFile("tables_00000001.tda"), "x"));
    ASSERT_TRUE(mmtest::writeFile(dataFile("tables_00000001.tdw"), "x"));
    click("option2");
    admin.yesbutClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.overlayShown());
    EXPECT_FALSE(QFile::exists(dataFile(store::kSessionFile)));
    EXPECT_FALSE(QFile::exists(dataFile("tables_00000001.tda")));
    EXPECT_TRUE(QFile::exists(dataFile("tables_00000001.tdw")));
    EXPECT_FALSE(host.cloudsRunning); // Yes does not restart them

    // Switching the language while the flow is running changes the next question, the message and
    // the labels of the panel.
    language::setTrainerLanguage(u'A');
    admin.ShowSettings();
    click("option3");
    EXPECT_EQ(host.question(), "Is jy seker jy wil al die name uit die databasis verwyder?");
    admin.yesbutClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first, "Daar is niks om te wis nie.");
    EXPECT_EQ(admin.flow().view(), AdminView::Settings);
    EXPECT_EQ(child<QLabel>("checkbox2")->text(), "Aktiveer byklanke in speletjies");
}

TEST_F(LoginAdminScreen, RemovingNamesOneAfterAnother) {
    // Registers two users by logging each in and out.
    for (const char* name : {"zoe", "bob"}) {
        login(name);
        admin.Logout();
    }
    login("keeperbox");
    admin.ShowSettings();
    click("option4");
    EXPECT_EQ(child<QLabel>("settingsheading")->text(), "Remove a name");
    EXPECT_EQ(child<QLabel>("rtext1")->text(), "Select a name from the list to remove");
    EXPECT_TRUE(child("removenamepanel")->isVisible());
    EXPECT_FALSE(child("okbut1")->isVisible());
    // The prompt line comes first, then the names as Bob and Zoe, even though zoe was registered
    // first.
    EXPECT_EQ(removeList(), (QStringList{"<Select a name from the list>", "Bob", "Zoe"}));

    click("okbut"); // the prompt line removes nobody
    EXPECT_EQ(admin.flow().view(), AdminView::RemoveName);

    // The user file cannot be rewritten (a folder in the place of its temporary file): told, nothing
    // removed, the panel stays.
    ASSERT_TRUE(QDir().mkpath(dataFile(store::kUserTemporary) + "/inside"));
    // Index 0 is the prompt line, so index 1 selects Bob.
    child<QComboBox>("rnamecombo")->setCurrentIndex(1);
    click("okbut");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first,
              "Bob could not be removed. Please check that the data folder can be written to.");
    EXPECT_EQ(host.messages[0].second, shell::MessageKind::Warning);
    EXPECT_EQ(admin.flow().view(), AdminView::RemoveName);
    EXPECT_TRUE(child("removenamepanel")->isVisible());
    EXPECT_NE(store::ResultStore(storetest::testFolders()).FindUserKey("Bob"), -1);
    ASSERT_TRUE(QDir(dataFile(store::kUserTemporary)).removeRecursively());

    child<QComboBox>("rnamecombo")->setCurrentIndex(1);
    click("okbut");
    EXPECT_EQ(host.question(), "Bob has been removed from the database. Do you want to remove another?");
    EXPECT_EQ(host.confirmMode, 4);
    EXPECT_FALSE(child("removenamepanel")->isVisible());
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("Bob"), -1);

    admin.yesbutClick(); // yes: another
    EXPECT_TRUE(child("removenamepanel")->isVisible());
    EXPECT_EQ(removeList(), (QStringList{"<Select a name from the list>", "Zoe"}));
    // After Yes the panel is shown again with the removed name gone and the prompt line selected.
    EXPECT_EQ(child<QComboBox>("rnamecombo")->currentIndex(), 0);

    host.sounds.clear();
    // Back plays the Back sound and returns to Settings. captures stays 1, so the background is
    // not captured again.
    click("backbut");
    EXPECT_EQ(host.sounds, std::vector{Sound::Back});
    EXPECT_EQ(admin.flow().view(), AdminView::Settings);
    EXPECT_EQ(child<QLabel>("settingsheading")->text(), "Settings/Admin");
    EXPECT_TRUE(child("okbut1")->isVisible());
    EXPECT_EQ(host.captures, 1);
}

TEST_F(LoginAdminScreen, RemovingTheLoggedInUserLogsOut) {
    // A user whose name is the admin name with other letters, from before the name was reserved.
    QString stored = "keeperbox";
    // RegisterUser cleans the name in place, so the ASSERT on the next line checks the stored
    // form. FillUserLists then reloads the lists so the login list knows this user.
    store::ResultStore(storetest::testFolders()).RegisterUser(stored);
    ASSERT_EQ(stored, "Keeperbox");
    admin.FillUserLists();

    login("Keeperbox");
    admin.ShowSettings();
    click("option4");
    child<QComboBox>("rnamecombo")->setCurrentText("Keeperbox");
    host.sounds.clear();
    click("okbut");
    // Removing the user who is logged in plays Ok, closes the overlay, logs out and shows the
    // login panel without that name.
    EXPECT_EQ(host.sounds, std::vector{Sound::Ok});
    EXPECT_FALSE(host.overlayShown());
    EXPECT_FALSE(host.loggedIn);
    EXPECT_TRUE(child("loginpanel")->isVisible());
    EXPECT_FALSE(loginList().contains("Keeperbox"));
}

TEST_F(LoginAdminScreen, LongAndNonLatinNamesShowWhatWasStored) {
    // Builds a name of 150 words, "w0 w1 ... w149". Typing it again later must find the same key.
    QStringList words;
    for (int i = 0; i < 150; ++i)
        words << QString("w%1").arg(i);
    login(words.join(' '));
    EXPECT_TRUE(host.loggedIn);
    const qint64 longKey = host.userKey();

    admin.Logout();
    // A user stored before such names were refused: no Windows-1252 bytes for these letters.
    QString greek = QString::fromUtf8("Ζωή 小明");
    const qint64 greekKey = store::ResultStore(storetest::testFolders()).RegisterUser(greek);
    EXPECT_EQ(greek, "??? ??");
    admin.FillUserLists();
    // One entry for the long name and one for the '?' name.
    EXPECT_EQ(loginList().size(), 2);
    login(words.join(' '));
    EXPECT_EQ(host.userKey(), longKey);

    // Picked from the list, the stored name with its '?' finds its user again.
    admin.Logout();
    QComboBox* names = admin.loginPanel().nameEdit();
    // Picking the stored text finds the same user, and the list does not grow.
    names->setCurrentIndex(names->findText("??? ??"));
    admin.Login();
    EXPECT_EQ(host.userName(), "??? ??");
    EXPECT_EQ(host.userKey(), greekKey);
    EXPECT_EQ(loginList().size(), 2);
}

TEST_F(LoginAdminScreen, TheWindowStaysLiveWhileANameIsRemoved) {
    for (const char* name : {"zoe", "bob"}) {
        login(name);
        admin.Logout();
    }
    login("keeperbox");
    admin.ShowSettings();
    click("option4");
    child<QComboBox>("rnamecombo")->setCurrentText("Bob");
    // An outside game's append in flight holds the removal back until a timer of the window ends it.
    auto held = std::make_unique<mm::FileLock>();
    ASSERT_TRUE(held->lock(storetest::testFolders().DataFolder() + store::kLockFile, mm::FileLock::Shared));
    bool panelDisabledMeanwhile = false;
    // This 100 ms timer can fire only if the removal keeps the event loop running while it waits.
    // It records whether the panel was disabled at that moment and then releases the lock, which
    // lets the removal finish.
    QTimer::singleShot(100, [&] {
        panelDisabledMeanwhile = !child("removenamepanel")->isEnabled();
        held.reset();
    });
    click("okbut");
    // A null pointer shows that the timer ran and released the lock before click() returned.
    EXPECT_EQ(held, nullptr); // the timer ran during the removal
    EXPECT_TRUE(panelDisabledMeanwhile);
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("Bob"), -1);
    EXPECT_EQ(host.question(), "Bob has been removed from the database. Do you want to remove another?");
    EXPECT_TRUE(child("removenamepanel")->isEnabled());
}

TEST_F(LoginAdminScreen, AHeldLockNeitherFreezesRegisteringNorLosesTheNewName) {
    // A classmate holds the data folder's lock: the new child is logged in at once and the name is
    // written when the lock comes free; a removal meanwhile says why it could not be done.
    login("zoe");
    admin.Logout();
    // An exclusive lock in the writable data folder blocks writing until the lock is reset below.
    auto held = std::make_unique<mm::FileLock>();
    ASSERT_TRUE(held->lock(storetest::testFolders().WritableDataFolder() + store::kLockFile,
                           mm::FileLock::Exclusive));
    // The login gets a key at once and shows no message. The name is only queued in the result
    // writer, so the file does not hold Bob yet.
    login("bob");
    EXPECT_EQ(host.userName(), "Bob");
    const qint64 bob = host.userKey();
    EXPECT_NE(bob, store::kNoUser);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.resultWriter().waiting());
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("bob"), store::kNoUser);

    login("keeperbox");
    admin.ShowSettings();
    click("option4");
    child<QComboBox>("rnamecombo")->setCurrentText("Zoe");
    // A removal tried while the lock is held is refused with a message, and Zoe stays in the file.
    click("okbut");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first,
              "Someone else is saving, so Zoe could not be removed yet. Please try again in a moment.");
    EXPECT_NE(store::ResultStore(storetest::testFolders()).FindUserKey("zoe"), store::kNoUser);

    held.reset();
    // Once the lock is free, one retry writes the queued name under the same key that Bob was
    // given at login.
    host.resultWriter().retryTimer();
    EXPECT_FALSE(host.resultWriter().waiting());
    EXPECT_EQ(store::ResultStore(storetest::testFolders()).FindUserKey("bob"), bob);
}

TEST_F(LoginAdminScreen, TheAdminIsOfferedTheRepairOfADamagedListOfNames) {
    login("zoe");
    admin.Logout();
    const QByteArray zoe = mmtest::readFile(dataFile(store::kUserFile));
    // Appends 100001 records' worth of 0xff bytes after Zoe's record.
    ASSERT_TRUE(mmtest::writeFile(dataFile(store::kUserFile),
                                  zoe + QByteArray(int(store::tstudent::kSize) * 100001, '\xff')));
    // A child who comes now is told once that nothing will be kept, and nothing is.
    login("bob");
    EXPECT_EQ(host.userKey(), store::kNoUser);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first,
              "Your name could not be saved, so your results will not be kept. Please tell your teacher.");

    login("keeperbox");
    admin.ShowSettings();
    // The admin is offered the repair at once, as confirmation mode 5.
    EXPECT_EQ(admin.flow().confirmMode(), 5);
    EXPECT_EQ(host.question(),
              "The list of names is damaged. Do you want to repair it now? Every name that can "
              "be read is kept, and a copy of the old list is saved.");
    // Yes repairs the list and closes the flow with no further message. Only Zoe is left, and a
    // backup of the old file exists.
    admin.yesbutClick();
    EXPECT_EQ(admin.flow().view(), AdminView::Closed);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(loginList(), QStringList{"Zoe"});
    EXPECT_TRUE(QFileInfo::exists(dataFile(store::kUserBackup)));
}
