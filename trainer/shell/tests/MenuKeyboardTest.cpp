// The trainer by keyboard alone: the menu's hotspots, the learn panel's links and the games menu's balls
// are reached with Tab and the arrows and started with Return or Space; Escape goes back one level;
// every focusable control is named for screen readers.
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "common/BoardSpot.h"
#include "common/PictureButton.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/launcher/Tgameform.h"
#include "trainer/practice/chart/ChartWindow.h"
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/reports/Treportform.h"
#include "trainer/shell/CapturePanel.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/store/Settings.h"

#include <QAccessible>
#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QWidget* focus() {
    return mmtest::keyboardControl();
}

// A key where the keyboard sends it.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), Qt::Key(key), modifiers);
}

// The window becomes the active one, as the window manager makes it when it shows or when a window over
// it closes.
void activate(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

// Runs `inside` on the screen once the next modal screen is up, then closes the screen if it is still
// open.
void onScreen(const std::function<void(QDialog&)>& inside) {
    QTimer::singleShot(0, [inside] {
        auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        activate(frame);
        QDialog* screen = frame->screen();
        inside(*screen);
        if (frame->isVisible()) screen->done(QDialog::Rejected);
    });
}

// The object names of the focusable controls under root that a screen reader finds no name for.
QStringList unnamedControls(const QWidget* root) {
    QStringList unnamed;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty()) unnamed << w->objectName();
    }
    return unnamed;
}

class MenuKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
        menu = std::make_unique<Tmenuform>(QStringLiteral(MM_TABLES_DIR) + "/");
        menu->show();
        activate(menu.get());
        menu->setLoggedIn("Anna", 42);
    }
    void TearDown() override {
        menu->closetimerTimer(); // as after Yes to the exit question
    }

    std::unique_ptr<Tmenuform> menu;
};

} // namespace

TEST_F(MenuKeys, TabAndReturnReachTheWorksheetTheLearnPanelAndTheGamesMenu) {
    // After the login the keyboard is on the first hotspot, which shows its hover look.
    ASSERT_EQ(focus(), menu->spot(shell::GamesHotspot));
    EXPECT_EQ(menu->hover().shown(), shell::GamesHotspot);
    EXPECT_TRUE(menu->animatetimer.isActive());
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), menu->spot(shell::WorkbookHotspot));
    EXPECT_EQ(menu->hover().shown(), shell::WorkbookHotspot);
    EXPECT_TRUE(menu->fadeincloudtimer.isActive()); // its caption cloud comes

    bool worksheet = false;
    onScreen([&](QDialog& screen) {
        auto* wbform = qobject_cast<worksheet::WorksheetWindow*>(&screen);
        ASSERT_NE(wbform, nullptr);
        worksheet = true;
        ASSERT_NE(screen.focusWidget(), nullptr);
        EXPECT_EQ(screen.focusWidget()->objectName(), "frame1");
        press(Qt::Key_Space);
        EXPECT_TRUE(wbform->tableSelected(1));
        press(Qt::Key_Escape);
        wbform->closetimerTimer();
    });
    press(Qt::Key_Return);
    EXPECT_TRUE(worksheet);
    activate(menu.get());
    EXPECT_EQ(focus(), menu->spot(shell::WorkbookHotspot));

    // Arrows go round the hotspots as Tab does.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(focus(), menu->spot(shell::UserHotspot));
    press(Qt::Key_Up);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), menu->spot(shell::LearnHotspot));
    press(Qt::Key_Space);
    ASSERT_TRUE(menu->darkpanel2->isVisible());
    EXPECT_EQ(focus(), menu->lt1x);
    EXPECT_TRUE(menu->lt1x->font().underline());
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), menu->ltx[0]);
    EXPECT_TRUE(menu->ltx[0]->font().underline());
    EXPECT_FALSE(menu->lt1x->font().underline());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier); // round the end to the back button, never onto the board
    EXPECT_EQ(focus(), menu->learnbackbut);
    press(Qt::Key_Escape);
    EXPECT_FALSE(menu->darkpanel2->isVisible());
    EXPECT_EQ(focus(), menu->spot(shell::LearnHotspot));

    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), menu->spot(shell::GamesHotspot));
    bool games = false;
    onScreen([&](QDialog& screen) {
        auto* gameform = qobject_cast<Tgameform*>(&screen);
        ASSERT_NE(gameform, nullptr);
        games = true;
        EXPECT_EQ(screen.focusWidget(), gameform->spot(1));
        press(Qt::Key_Right);
        EXPECT_EQ(screen.focusWidget(), gameform->spot(2));
        gameform->moveballstimerTimer();
        EXPECT_EQ(gameform->animation().shownCaption(), 2); // the focused ball shows its caption
        press(Qt::Key_Escape);                              // back to the main menu, like ball 6
        EXPECT_EQ(gameform->animation().chosen(), 6);
        gameform->closetimerTimer();
    });
    press(Qt::Key_Return);
    EXPECT_TRUE(games);
}

TEST_F(MenuKeys, LeavingAlwaysAsks) {
    for (const bool byEscape : {true, false}) {
        if (byEscape)
            press(Qt::Key_Escape);
        else
            EXPECT_FALSE(menu->close()); // Alt+F4 or the window's close button
        ASSERT_TRUE(menu->exitpanel->isVisible());
        EXPECT_EQ(menu->exittext->text(), "Are you sure you want to exit?");
        EXPECT_EQ(focus(), menu->nobut);
        press(Qt::Key_Escape);
        EXPECT_FALSE(menu->darkpanel->isVisible());
        EXPECT_EQ(focus(), menu->spot(shell::ExitHotspot));
    }
    // Asked from an open panel: the panel closes under the question.
    press(Qt::Key_Up);
    EXPECT_EQ(focus(), menu->spot(shell::LearnHotspot));
    press(Qt::Key_Return);
    EXPECT_FALSE(menu->close());
    EXPECT_FALSE(menu->darkpanel2->isVisible());
    EXPECT_TRUE(menu->exitpanel->isVisible());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), menu->yesbut);
    press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return menu->closetimer.isActive(); }));
    menu->closetimerTimer();
    EXPECT_FALSE(menu->isVisible());
}

// Tab goes round the chart's controls; a print dialog over the drill, cancelled or used, hands the
// keyboard back to the drill.
TEST_F(MenuKeys, TabGoesRoundTheChartAndTheDrillKeepsTheKeyboardAfterAPrintDialog) {
    menu->spotClick(shell::LearnHotspot);
    bool typed = false;
    onScreen([&](QDialog& screen) {
        auto* chart = qobject_cast<chart::ChartWindow*>(&screen);
        ASSERT_NE(chart, nullptr);
        while (!chart->findChild<QWidget*>("botbuttonpanel")->isVisible())
            chart->fadetimerTimer(); // the buttons come after the fade-in
        chart->beginbutClick();
        // Tab goes round the option panel and the buttons, never sticking on one control.
        QStringList visited{screen.focusWidget()->objectName()};
        for (press(Qt::Key_Tab); screen.focusWidget()->objectName() != visited.front() && visited.size() < 30;
             press(Qt::Key_Tab))
            visited << screen.focusWidget()->objectName();
        EXPECT_EQ(visited, (QStringList{"startlabel", "printbut", "backbut", "tabsel1", "typeq1"}));
        chart->startlabelClick();
        ASSERT_NE(screen.focusWidget(), nullptr);
        EXPECT_EQ(screen.focusWidget()->objectName(), "cursor");
        for (const bool printed : {false, true}) {
            chart->setPrinterChooser([printed](QPrinter& printer, QWidget* parent) {
                QDialog dialog(parent);
                QTimer::singleShot(0, &dialog, &QDialog::reject);
                dialog.exec();
                activate(QApplication::activeModalWidget()); // the frame, as the window manager does
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(mmtest::tempDir() + "/chart.pdf");
                return printed;
            });
            chart->printbutClick();
            QApplication::processEvents();
            // The first digit of the answer: it shows, whether or not it completes the answer.
            const int digit = QString::number(chart->drill().current().product()).front().digitValue();
            press(Qt::Key_0 + digit);
            EXPECT_EQ(chart->drill().text(), QString::number(digit)) << printed;
            chart->nexttimerTimer(); // on to the next question
        }
        typed = true;
        chart->closetimerTimer();
    });
    menu->lt1xClick();
    EXPECT_TRUE(typed);
}

// Screen readers find a name for every control the keyboard reaches, in every screen.
TEST_F(MenuKeys, EveryFocusableControlIsNamed) {
    struct Screen {
        const char* name;
        int hotspot;                         // opens it
        std::function<void(QDialog&)> ready; // brings a modal screen to its busiest look
    };
    const Screen screens[] = {
        {"worksheet", shell::WorkbookHotspot,
         [](QDialog& s) {
             auto& wbform = static_cast<worksheet::WorksheetWindow&>(s);
             wbform.frameClick(3);
             wbform.beginbutClick();
         }},
        {"games menu", shell::GamesHotspot, [](QDialog&) {}},
        {"report", shell::ReportHotspot, [](QDialog&) {}},
    };
    EXPECT_EQ(unnamedControls(menu.get()), QStringList()) << "main menu";
    for (const Screen& screen : screens) {
        bool seen = false;
        onScreen([&](QDialog& shown) {
            screen.ready(shown);
            EXPECT_EQ(unnamedControls(&shown), QStringList()) << screen.name;
            seen = true;
        });
        menu->spotClick(screen.hotspot);
        EXPECT_TRUE(seen) << screen.name;
    }
}

// The panels on the menu and the chart opened from the learn panel.
TEST_F(MenuKeys, EveryFocusableControlOfThePanelsAndTheChartIsNamed) {
    activate(menu.get());
    menu->spotClick(shell::SettingsHotspot);
    EXPECT_EQ(unnamedControls(menu->darkpanel), QStringList()) << "settings";
    press(Qt::Key_Escape);
    menu->spotClick(shell::LearnHotspot);
    EXPECT_EQ(unnamedControls(menu->darkpanel2), QStringList()) << "learn panel";
    onScreen([](QDialog& shown) {
        auto& chart = static_cast<chart::ChartWindow&>(shown);
        chart.beginbutClick();
        EXPECT_EQ(unnamedControls(&shown), QStringList()) << "chart options";
        chart.startlabelClick();
        EXPECT_EQ(unnamedControls(&shown), QStringList()) << "chart drill";
    });
    menu->lt1xClick();
}

// What screen readers say follows the program's language.
TEST_F(MenuKeys, NamesSpeakTheProgramsLanguage) {
    struct Case {
        QChar letter;
        const char *workbook, *user, *firstBall, *backBall;
    };
    for (const Case& c : {Case{'A', "Werkboek/Toets", "Jy is ingeteken as: Anna", "Lugsweef", "Terug"},
                          Case{'E', "Workbook/Test", "You are logged in as: Anna", "Sky Float", "Back"}}) {
        menu->setLanguageLetter(c.letter);
        EXPECT_EQ(menu->spot(shell::WorkbookHotspot)->text(), c.workbook);
        EXPECT_EQ(menu->spot(shell::UserHotspot)->text(), c.user);
        onScreen([&](QDialog& shown) {
            auto& games = static_cast<Tgameform&>(shown);
            EXPECT_EQ(games.spot(1)->text(), c.firstBall);
            EXPECT_EQ(games.spot(6)->text(), c.backBall);
        });
        menu->spotClick(shell::GamesHotspot);
    }
}
