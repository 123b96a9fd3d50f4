#include "gameshell/GameFrame.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "gameshell/SuiteInfo.h"
#include "testsupport/AllGames.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/TestFolders.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// The smallest game on the frame: it records the level it was started with and ends with a fixed score,
// staged by the frame's geluktimer unless told otherwise.
class FakeGame : public mm::GameFrame {
public:
    explicit FakeGame(const char* deliverable, mm::DisplayInfo display = {},
                      mm::Staging staging = mm::Staging::GelukTimer)
        : mm::GameFrame(framed(deliverable, staging)) {
        topTen().setLocations({{mmtest::scratchDir() + "/", false}, {mmtest::sharedDir() + "/", true}});
        setDisplayInfoSource([this, display] {
            ++displayReads;
            return display;
        });
        setWarningPresenter([this](const QString& text) { warnings << text; });
        setUrlOpener([this](const QUrl& url) {
            urls << url;
            return false;
        });
        dragPicture()->setGeometry(0, 0, 800, 40);
        QPixmap face(100, 40);
        face.fill(Qt::red);
        beginButton()->setPictures(face);
        topTenButton()->setPictures(face);
        topTenButton()->move(0, 100);
        for (int i = 0; i < 3; ++i) {
            option(i)->setPictures(face);
            option(i)->move(20, 20 + 60 * i);
        }
        marker()->setGeometry(0, 0, 20, 10);
    }
    static mm::GameParams framed(const char* deliverable, mm::Staging staging) {
        mm::GameParams p = *mmtest::findGameParams(QString::fromLatin1(deliverable));
        if (p.frame.staging != staging &&
            (staging == mm::Staging::GelukTimer || staging == mm::Staging::TableAlways))
            p.frame.stagingMs = 5000;
        p.frame.staging = staging;
        return p;
    }
    void StartGame(int code) override { started << code; }
    int currentScore() const override { return score; }
    void FormResize() override { ++resizes; }
    void gameHeld(bool held) override { holds << held; }

    int score = 0;
    int displayReads = 0;
    int resizes = 0;
    QStringList warnings;
    QList<QUrl> urls;
    QList<int> started;
    QList<bool> holds;
};

// A game whose filter reads a member its constructor sets last, as the games' filters do.
class LateMemberGame : public mm::GameFrame {
public:
    LateMemberGame() : mm::GameFrame(*mmtest::findGameParams(QStringLiteral("discstack"))) {
        dragPicture()->hide(); // events at the frame's own controls
        beginButton()->setToolTip(QStringLiteral("New game"));
        area = new QLabel(this);
        watchEvents(area);
        area->hide();
        built_ = true;
    }
    void StartGame(int) override {}
    int currentScore() const override { return 0; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!built_) ++earlyEvents;
        lastWatched = watched;
        return GameFrame::eventFilter(watched, event);
    }

    QLabel* area = nullptr;
    int earlyEvents = 0;
    QObject* lastWatched = nullptr;

private:
    bool built_ = false;
};

TEST(GameFrameFilters, TheGameSeesNoEventBeforeItsFormIsBuiltAndAllFromTheFirstShowing) {
    LateMemberGame game;
    EXPECT_EQ(game.earlyEvents, 0);
    game.show();
    for (QWidget* control : {static_cast<QWidget*>(game.area), static_cast<QWidget*>(game.beginButton()),
                             static_cast<QWidget*>(game.option(1))}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(game.lastWatched, control) << control->objectName().toStdString();
    }
    EXPECT_FALSE(game.marker()->isHidden()) << "the frame's own handling of an option";
}

TEST(GameFrameDisplay, ChecksOnceAndEndsOnABadDisplay) {
    struct Case {
        double dpi;
        QSize size;
        QString message;
    };
    const std::vector<Case> cases = {
        {120, {1024, 768}, mm::dpiMessage()},
        {96, {1024, 600}, QString()},
        {96, {800, 599}, mm::resolutionMessage()},
        {96, {799, 600}, mm::resolutionMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width() * 10000 + c.size.height());
        FakeGame game("discstack", {c.dpi, c.size});
        game.show();
        game.FormActivate();
        game.FormActivate(); // a second activation does not check again
        EXPECT_EQ(game.displayReads, 1);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(game.warnings.isEmpty());
            EXPECT_TRUE(game.isVisible());
            EXPECT_TRUE(game.beginButton()->isEnabled());
            EXPECT_TRUE(game.topTenButton()->isEnabled());
        } else {
            EXPECT_EQ(game.warnings, QStringList({c.message}));
            EXPECT_FALSE(game.isVisible());
            EXPECT_FALSE(game.beginButton()->isEnabled());
        }
    }
}

TEST(GameFrameLevels, OptionsStartTheGameWithTheirLevelCode) {
    FakeGame game("letterring");
    game.show();
    game.FormActivate();
    QTest::mouseClick(game.beginButton(), Qt::LeftButton);
    ASSERT_TRUE(game.levelPanel()->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(game.option(2), &enter);
    EXPECT_TRUE(game.marker()->isVisible());
    EXPECT_EQ(game.marker()->geometry().center().y(), game.option(2)->geometry().center().y());
    QTest::mouseClick(game.option(1), Qt::LeftButton);
    EXPECT_FALSE(game.levelPanel()->isVisible());
    EXPECT_EQ(game.started, QList<int>({8}));
    EXPECT_EQ(game.levelCode(), 8);
}

TEST(GameFrameTopTen, NameEntryStoresOnceInCapitals) {
    FakeGame game("discstack");
    game.show();
    game.FormActivate();
    QTest::mouseClick(game.option(2), Qt::LeftButton); // level 6
    game.score = 4321;
    ASSERT_EQ(game.EndOfGame(4321), 1);
    EXPECT_TRUE(game.gelukPanel()->isVisible());
    ASSERT_TRUE(game.namePanel()->isVisible());
    EXPECT_TRUE(game.namePending());
    EXPECT_EQ(game.namePanel()->findChild<QLabel*>("nameCaption")->text(), "Type in your name");
    QTest::keyClicks(game.nameEdit(), "zo");
    game.nameEdit()->insert(QString::fromUtf8("ë"));
    QTest::keyClicks(game.nameEdit(), " van wyk");
    EXPECT_EQ(game.nameEdit()->text(), QString::fromUtf8("ZOË VAN WYK"));
    QTest::keyClick(game.nameEdit(), Qt::Key_Return);
    EXPECT_FALSE(game.namePending());
    EXPECT_FALSE(game.namePanel()->isVisible());
    EXPECT_TRUE(game.topTenPanel()->isVisible());
    const QTableWidget* grid = game.nameGrid();
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Level");
    EXPECT_EQ(grid->item(0, 1)->text(), QString::fromUtf8("ZOË VAN WYK"));
    EXPECT_EQ(grid->item(0, 2)->text(), "Hard");
    EXPECT_EQ(grid->item(0, 3)->text(), "4321");
    EXPECT_TRUE(grid->item(1, 1)->text().isEmpty());

    game.okbutClick(); // only closes the table
    EXPECT_FALSE(game.topTenPanel()->isVisible());
    EXPECT_TRUE(game.beginButton()->isEnabled());
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/Discstack.dat").size(), 40);

    // The gelukpanel goes after its time.
    EXPECT_TRUE(game.gelukTimer()->isActive());
    EXPECT_EQ(game.gelukTimer()->interval(), 5000);
}

TEST(GameFrameTopTen, DelayedStagingOpensTheNameEntryWhenTheCongratulationsGo) {
    FakeGame game("targetsum", {}, mm::Staging::DelayedName);
    game.show();
    game.FormActivate();
    EXPECT_EQ(game.EndOfGame(0), 0);
    EXPECT_FALSE(game.gelukPanel()->isVisible());
    EXPECT_FALSE(game.highscoreTimer()->isActive());

    game.score = 300;
    ASSERT_EQ(game.EndOfGame(300), 1);
    EXPECT_TRUE(game.gelukPanel()->isVisible());
    EXPECT_FALSE(game.topTenPanel()->isVisible());
    EXPECT_TRUE(game.highscoreTimer()->isActive());
    EXPECT_EQ(game.highscoreTimer()->interval(), 2000);
    game.highscoretimerTimer();
    EXPECT_FALSE(game.highscoreTimer()->isActive());
    EXPECT_FALSE(game.gelukPanel()->isVisible());
    EXPECT_TRUE(game.topTenPanel()->isVisible());
    EXPECT_TRUE(game.namePending());
    EXPECT_EQ(game.focusWidget(), game.nameEdit());
}

// Games that show the table at every result: the congratulations over it, name entry only for a score
// that enters; when the picture goes, a pending name gets the keys.
TEST(GameFrameTopTen, TableAlwaysWithTheCongratulations) {
    for (const auto& [score, enters] : {std::pair{70, true}, {0, false}}) {
        SCOPED_TRACE(score);
        FakeGame game("gridhunt", {}, mm::Staging::TableAlways);
        game.show();
        game.FormActivate();
        game.score = score;
        EXPECT_EQ(game.EndOfGame(score) > 0, enters);
        EXPECT_TRUE(game.topTenPanel()->isVisible());
        EXPECT_TRUE(game.gelukPanel()->isVisible());
        EXPECT_EQ(game.namePanel()->isVisible(), enters);
        EXPECT_EQ(game.namePending(), enters);
        EXPECT_FALSE(game.beginButton()->isEnabled());
        EXPECT_TRUE(game.gelukTimer()->isActive());
        game.okButton()->setFocus();
        game.geluktimerTimer();
        EXPECT_FALSE(game.gelukPanel()->isVisible());
        EXPECT_TRUE(game.topTenPanel()->isVisible());
        EXPECT_EQ(game.focusWidget(), enters ? static_cast<QWidget*>(game.nameEdit()) : game.okButton());
    }
}

TEST(GameFrameTopTen, EmptyNamesPerGame) {
    for (const char* deliverable : {"discstack", "lexiduel"}) {
        SCOPED_TRACE(deliverable);
        const bool accepted =
            mmtest::findGameParams(QString::fromLatin1(deliverable))->frame.emptyNameAccepted;
        FakeGame game(deliverable);
        game.show();
        game.FormActivate();
        game.score = 50;
        ASSERT_GT(game.EndOfGame(50), 0);
        QTest::keyClick(game.nameEdit(), Qt::Key_Enter);
        EXPECT_EQ(game.namePending(), !accepted);
        const mm::GameParams& p = game.params();
        EXPECT_EQ(QFile::exists(mmtest::sharedDir() + "/" + p.scoreFile), accepted);
        EXPECT_EQ(game.okButton()->objectName(), QString::fromLatin1(p.frame.okButton));
    }
}

// A screen reader walking the table hears every place: an empty one by its rank and "empty", in the
// game's language.
TEST(GameFrameTopTen, EmptyPlacesAreHeardInTheGamesLanguage) {
    const struct {
        const char* deliverable;
        const char* empty;
    } cases[] = {{"discstack", "empty"}, {"teikensom", "leeg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deliverable);
        mmtest::GameLanguage language(c.deliverable);
        FakeGame game(c.deliverable);
        game.topTen().appendScore("ann", 99, game.params().levelCodes[0], QDateTime::currentDateTime());
        game.show();
        game.FormActivate();
        QTest::mouseClick(game.topTenButton(), Qt::LeftButton);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(game.nameGrid());
        ASSERT_NE(grid, nullptr);
        QAccessibleTableInterface* table = grid->tableInterface();
        ASSERT_NE(table, nullptr);
        const auto heard = [table](int row, int column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
        };
        EXPECT_EQ(heard(0, 0), "1");
        EXPECT_EQ(heard(0, 1), "ANN");
        for (int row : {1, mm::TopTen::kRanks - 1}) {
            EXPECT_EQ(heard(row, 0), QString::number(row + 1));
            for (int column : {1, 2, 3})
                EXPECT_EQ(heard(row, column), QString::fromLatin1(c.empty)) << row << "," << column;
            EXPECT_TRUE(game.nameGrid()->item(row, 1)->text().isEmpty()) << "shown empty";
        }
    }
}

TEST(GameFrameTopTen, TopTenButtonShowsTheFileWithoutNameEntry) {
    FakeGame game("discstack");
    game.topTen().appendScore("ann", 99, 5, QDateTime::currentDateTime());
    game.show();
    game.FormActivate();
    QTest::mouseClick(game.topTenButton(), Qt::LeftButton);
    EXPECT_TRUE(game.topTenPanel()->isVisible());
    EXPECT_FALSE(game.namePanel()->isVisible());
    EXPECT_FALSE(game.beginButton()->isEnabled());
    EXPECT_EQ(game.nameGrid()->item(0, 1)->text(), "ANN");
    EXPECT_EQ(game.nameGrid()->item(0, 2)->text(), "Medium");
    QTest::mouseClick(game.okButton(), Qt::LeftButton);
    EXPECT_FALSE(game.topTenPanel()->isVisible());
    EXPECT_TRUE(game.beginButton()->isEnabled());
}

TEST(GameFrameWindow, LogoDragAndClose) {
    FakeGame game("targetsum");
    game.show();
    EXPECT_EQ(game.windowTitle(), "Target Sum");
    EXPECT_TRUE(game.windowFlags() & Qt::FramelessWindowHint);
    const QPoint start = game.pos();
    QTest::mousePress(game.dragPicture(), Qt::LeftButton, {}, QPoint(100, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 5), game.dragPicture()->mapToGlobal(QPointF(130, 5)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(game.dragPicture(), &move);
    QTest::mouseRelease(game.dragPicture(), Qt::LeftButton, {}, QPoint(130, 5));
    EXPECT_EQ(game.pos(), start + QPoint(30, -5));

    // How-to-play pages go to a desktop that takes them: found in any letter case, a missing one does
    // nothing.
    game.setUrlOpener([&game](const QUrl& url) {
        game.urls << url;
        return true;
    });
    game.setPageFolder(mmtest::scratchDir());
    ASSERT_TRUE(mmtest::writeFile(mmtest::scratchDir() + "/Numberword_ENG.htm", "<html></html>"));
    game.openHowToPlayPage("numberword_afr.htm");
    EXPECT_TRUE(game.urls.isEmpty());
    game.openHowToPlayPage("numberword_eng.htm");
    ASSERT_EQ(game.urls.size(), 1);
    EXPECT_EQ(game.urls[0], QUrl::fromLocalFile(mmtest::scratchDir() + "/Numberword_ENG.htm"));
    // A page with the shared keys' mark opens as a filled copy that still finds its style sheet.
    ASSERT_TRUE(mmtest::writeFile(mmtest::scratchDir() + "/keys.htm",
                                  "<html><head><link rel=\"stylesheet\" href=\"keys.css\"></head>"
                                  "<body><!-- shared keys --></body></html>"));
    game.openHowToPlayPage("keys.htm");
    ASSERT_EQ(game.urls.size(), 2);
    EXPECT_NE(game.urls[1], QUrl::fromLocalFile(mmtest::scratchDir() + "/keys.htm"));
    const QString copy = QString::fromUtf8(mmtest::readFile(game.urls[1].toLocalFile()));
    EXPECT_EQ(copy,
              game.howToPlayHtml(mmtest::scratchDir() + "/keys.htm")
                  .replace("<head>", "<head>\n<base href=\"" +
                                         QUrl::fromLocalFile(mmtest::scratchDir() + "/").toString() + "\">"));
    EXPECT_TRUE(copy.contains("<p>Ctrl+N: new game &middot; Ctrl+Q: stop playing</p>")) << copy.toStdString();

    QTest::mouseClick(game.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(game.isVisible());
    EXPECT_EQ(game.nameGrid()->horizontalHeaderItem(0)->text(), "Nr.");
}

// No game stays above the other programs' windows; the word search keeps its bordered 800 x 590 window.
TEST(GameFrameWindow, NoGameStaysOnTop) {
    for (const mm::GameParams& p : mmtest::allGameParams()) {
        SCOPED_TRACE(p.deliverable);
        FakeGame game(p.deliverable);
        const bool wordSearch = qstrcmp(p.deliverable, "gridhunt") == 0;
        EXPECT_FALSE(game.windowFlags() & Qt::WindowStaysOnTopHint);
        if (wordSearch) {
            EXPECT_FALSE(game.windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(game.size(), QSize(800, 590));
        }
    }
}

// The crossword's window: resizable between its limits, opened at the screen's size within them, its
// background stretched over it; every other game keeps its fixed size.
TEST(GameFrameWindow, ResizableWindowFitsTheScreenWithinItsLimits) {
    {
        FakeGame fixed("discstack");
        fixed.show();
        fixed.FormActivate();
        EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
        EXPECT_EQ(fixed.size(), QSize(800, 600));
        EXPECT_EQ(fixed.resizes, 0);
    }
    FakeGame large("numberword-en", {96, {1920, 1080}});
    EXPECT_EQ(large.minimumSize(), QSize(800, 600));
    EXPECT_EQ(large.maximumSize(), QSize(1160, 872));
    large.show();
    large.FormActivate();
    EXPECT_EQ(large.size(), QSize(1160, 872));
    EXPECT_FALSE(large.windowState() & Qt::WindowMaximized);
    EXPECT_GT(large.resizes, 0);
    EXPECT_EQ(large.board()->size(), QSize(1160, 872));
    EXPECT_EQ(large.board()->sceneRect(), QRect(0, 0, 1160, 872)) << "stretched, without bars";
    const int resizes = large.resizes;
    large.resize(900, 2000);
    EXPECT_EQ(large.size(), QSize(900, 872));
    EXPECT_EQ(large.board()->size(), QSize(900, 872));
    EXPECT_GT(large.resizes, resizes);

    FakeGame small("numberword-af", {96, {1024, 768}});
    small.show();
    small.FormActivate();
    EXPECT_TRUE(small.windowState() & Qt::WindowMaximized)
        << "the screen is no larger than the window may be";
}

// Every game but the word search and the crossword draws its own frame (close and minimise pictures,
// a drag picture) and asks the window manager for no border on every screen, so that no window shows two
// sets of buttons, with a window manager or without one.
TEST(GameFrameWindow, OwnFrameWithoutTheSystemsBorder) {
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        for (const mm::GameParams& p : mmtest::allGameParams()) {
            SCOPED_TRACE(std::string(p.deliverable) + " " + std::to_string(screen.width()));
            FakeGame game(p.deliverable, {96, screen});
            game.show();
            game.FormActivate();
            const QString name = QString::fromLatin1(p.deliverable);
            const bool bordered = name == "gridhunt" || name.startsWith("numberword");
            EXPECT_NE(bool(game.windowFlags() & Qt::FramelessWindowHint), bordered);
        }
    }
}

// Without a web address set at build time the logo opens the About box.
TEST(GameFrameWindow, LogoOpensTheAboutBox) {
    if (!mm::makerSite().isEmpty()) GTEST_SKIP() << "this build opens a web address";
    FakeGame game("discstack");
    game.show();
    EXPECT_EQ(game.logo()->accessibleName(), "About Discstack");
    QTest::mouseClick(game.logo(), Qt::LeftButton);
    EXPECT_TRUE(game.urls.isEmpty());
    ASSERT_TRUE(game.aboutBox());
    EXPECT_TRUE(game.aboutBox()->isVisible());
    const QString text = game.aboutBox()->text();
    // The credits are those of what the program ships (gameshell_tests: wbritish and DejaVu).
    for (const QString& part : {QString("Discstack"), "Version " + mm::suiteVersion(),
                                QString("Licence: GNU General Public License, version 3 or later"),
                                QString("(wbritish, SCOWL licence"), QString("DejaVu")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " missing from:\n" << text.toStdString();
    for (const QString& other : {QString("wbritish-small"), QString("hunspell-af"), QString("espeak-ng"),
                                 QString("TimGM6mb"), QString("Liberation")})
        EXPECT_FALSE(text.contains(other)) << other.toStdString() << " in:\n" << text.toStdString();
    QTest::mouseClick(game.logo(), Qt::LeftButton); // one box at a time
    EXPECT_EQ(game.findChildren<mm::AboutBox*>().size(), 1);
    QTest::keyClick(game.aboutBox(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(game.aboutBox());
    EXPECT_TRUE(game.isVisible());
}

TEST(GameFrameWindow, OnlyWebAddressesAreOpened) {
    for (auto [text, opened] : {std::pair{"", false},
                                {"https://multiply-meadow.example/", true},
                                {"http://example.org/games", true},
                                {"  https://example.org  ", true},
                                {"file:///etc/passwd", false},
                                {"javascript:alert(1)", false},
                                {"https://", false},
                                {"example.org", false}})
        EXPECT_EQ(!mm::webAddress(text).isEmpty(), opened) << text;
}

// The keys a child presses after each panel closes never end the game: the focus goes to the play
// area, and the close and minimise pictures never take it.
TEST(GameFrameFocus, ReturnAndSpaceAfterEveryPanelKeepTheWindow) {
    FakeGame game("discstack");
    game.show();
    game.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
    game.FormActivate();
    const auto keysKeepTheWindow = [&game](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(game.focusWidget(), game.playFocus());
        for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
            mmtest::pressKey(&game, key);
            EXPECT_TRUE(game.isVisible());
            EXPECT_FALSE(game.isMinimized());
        }
    };

    mmtest::click(&game, "beginbut");
    mmtest::click(&game, "option2");
    keysKeepTheWindow("a level chosen");

    mmtest::click(&game, "puntebut");
    EXPECT_EQ(game.focusWidget(), game.okButton());
    mmtest::pressKey(&game, Qt::Key_Return, 0); // closes the table (an animated click)
    EXPECT_TRUE(QTest::qWaitFor([&game] { return !game.topTenPanel()->isVisible(); }, 5000));
    keysKeepTheWindow("the table closed");

    game.score = 70;
    ASSERT_GT(game.EndOfGame(70), 0);
    EXPECT_EQ(game.focusWidget(), game.nameEdit());
    game.showMinimized(); // the panels stay open in a minimised window, the name field keeps the keys
    game.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(game.focusWidget(), game.nameEdit());
    mmtest::pressKey(&game, Qt::Key_Return); // stores the empty name
    EXPECT_EQ(game.focusWidget(), game.okButton());
    mmtest::pressKey(&game, Qt::Key_Space); // closes the table
    keysKeepTheWindow("a name stored");

    mmtest::click(&game, "beginbut");
    mmtest::pressKey(&game, Qt::Key_Escape);
    EXPECT_FALSE(game.levelPanel()->isVisible());
    mmtest::click(&game, "puntebut");
    mmtest::pressKey(&game, Qt::Key_Escape);
    EXPECT_FALSE(game.topTenPanel()->isVisible());

    // Tabbing through every control never reaches the close or minimise picture.
    for (int i = 0; i < 12; ++i) {
        mmtest::pressKey(&game, Qt::Key_Tab, 0);
        EXPECT_NE(game.focusWidget(), game.closeButton());
        EXPECT_NE(game.focusWidget(), game.minButton());
    }

    // A control that disables itself while it has the focus hands it to the play area, not to the
    // next control in the chain, whatever the game's own buttons are.
    game.topTenButton()->setFocus();
    game.topTenButton()->setEnabled(false);
    keysKeepTheWindow("the focused button disabled");
    mmtest::pressKey(&game, Qt::Key_Tab, 0);
    EXPECT_NE(game.focusWidget(), game.playFocus()); // Tab still moves along the chain

    // A pause that hides the play area: the keys wait on the window, where Return opens nothing (not the
    // logo's About box or web page), and go back to the play when the pause ends.
    game.playFocus()->setFocus();
    game.setGameKeys({{}, [&game] { game.board()->setVisible(!game.board()->isVisible()); }});
    mmtest::pressKey(&game, Qt::Key_F12, 0);
    ASSERT_FALSE(game.board()->isVisible());
    mmtest::pressKey(&game, Qt::Key_Return);
    EXPECT_EQ(game.aboutBox(), nullptr);
    EXPECT_TRUE(game.urls.isEmpty());
    mmtest::pressKey(&game, Qt::Key_F12, 0);
    ASSERT_TRUE(game.board()->isVisible());
    keysKeepTheWindow("a pause ended");
}

// A shown and active game whose pieces have the keys.
class ActiveGame : public FakeGame {
public:
    explicit ActiveGame(const char* deliverable) : FakeGame(deliverable) {
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        FormActivate();
    }
};

TEST(GameFrameKeys, TheSharedKeysDoWhatTheGameGivesAndAreListed) {
    ActiveGame game("letterring");
    EXPECT_EQ(game.keysHelp(), QStringList({"Ctrl+N: new game", "Ctrl+Q: stop playing"}));
    for (int key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_P, Qt::Key_F11})
        mmtest::pressKey(&game, key, 0); // nothing given, nothing done
    EXPECT_FALSE(game.isFullScreen());

    QStringList done;
    game.setGameKeys({[&done] { done << "how to play"; }, [&done] { done << "pause"; }});
    for (int key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_P})
        mmtest::pressKey(&game, key, 0);
    EXPECT_EQ(done, QStringList({"how to play", "pause", "pause"}));
    EXPECT_EQ(game.keysHelp(), QStringList({"F1: how to play", "Ctrl+N: new game", "P or F12: pause",
                                            "Ctrl+Q: stop playing"}));
    QTest::keyClicks(game.nameEdit(), "p"); // a letter typed is no pause
    EXPECT_EQ(done.size(), 3);
    game.setGameKeys({{}, [&done] { done << "pause"; }, true}); // a game where P is a letter
    mmtest::pressKey(&game, Qt::Key_P, 0);
    EXPECT_EQ(done.size(), 3);
    EXPECT_TRUE(game.keysHelp().contains("F12: pause"));

    // Ctrl+N: the level panel with the keys on Easy; arrows choose, Return starts.
    QTest::keyClick(&game, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(game.levelPanel()->isVisible());
    EXPECT_EQ(game.focusWidget(), game.option(0));
    mmtest::pressKey(&game, Qt::Key_Up, 0);
    EXPECT_EQ(game.focusWidget(), game.option(2));
    EXPECT_EQ(game.marker()->geometry().center().y(), game.option(2)->geometry().center().y());
    mmtest::pressKey(&game, Qt::Key_Down, 0);
    mmtest::pressKey(&game, Qt::Key_Return, 0); // an animated click
    EXPECT_TRUE(QTest::qWaitFor([&game] { return !game.started.isEmpty(); }, 5000));
    EXPECT_EQ(game.started, QList<int>({game.params().levelCodes[0]}));
    EXPECT_EQ(game.focusWidget(), game.playFocus());
    // Return on New game: the keys go on to the levels too.
    game.beginButton()->setFocus();
    mmtest::pressKey(&game, Qt::Key_Return, 0);
    ASSERT_TRUE(QTest::qWaitFor([&game] { return game.levelPanel()->isVisible(); }, 5000));
    EXPECT_EQ(game.focusWidget(), game.option(0));
}

TEST(GameFrameKeys, FullScreenOnlyWhereTheWindowScales) {
    ActiveGame game("numberword-en");
    EXPECT_TRUE(game.keysHelp().contains("F11: full screen"));
    mmtest::pressKey(&game, Qt::Key_F11, 0);
    EXPECT_TRUE(game.isFullScreen());
    mmtest::pressKey(&game, Qt::Key_F11, 0);
    EXPECT_FALSE(game.isFullScreen());
}

// Ctrl+Q asks; No keeps the game, Yes ends it.
TEST(GameFrameKeys, NoKeyClosesTheWindowWithoutAQuestion) {
    ActiveGame game("targetsum");
    QTest::keyClick(&game, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(game.questionBox());
    EXPECT_EQ(game.questionBox()->text(), "Do you want to stop playing?");
    QTest::keyClick(game.questionBox(), Qt::Key_Return); // No is the default
    QApplication::processEvents();
    EXPECT_TRUE(game.isVisible());
    EXPECT_EQ(game.focusWidget(), game.playFocus());
    game.activateWindow(); // as the desktop does when the box goes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
    QTest::keyClick(&game, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(game.questionBox());
    game.questionBox()->button(QMessageBox::Yes)->click();
    QApplication::processEvents();
    EXPECT_FALSE(game.isVisible());
}

// The desktop's close (its border or Alt+F4) asks the same question, and No keeps the game.
TEST(GameFrameKeys, TheDesktopsCloseAsksFirst) {
    ActiveGame game("letterring");
    const auto desktopCloses = [&game] {
        QCloseEvent close; // from the window system, as the window manager sends it
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&game, &close);
        QApplication::processEvents();
    };
    desktopCloses();
    ASSERT_TRUE(game.questionBox());
    EXPECT_EQ(game.questionBox()->text(), "Do you want to stop playing?");
    EXPECT_TRUE(game.isVisible());
    game.questionBox()->button(QMessageBox::No)->click();
    QApplication::processEvents();
    EXPECT_FALSE(game.questionBox());
    EXPECT_TRUE(game.isVisible());
    EXPECT_EQ(game.focusWidget(), game.playFocus());
    desktopCloses();
    ASSERT_TRUE(game.questionBox());
    game.questionBox()->button(QMessageBox::Yes)->click();
    QApplication::processEvents();
    EXPECT_FALSE(game.isVisible());
}

// The kit's how-to-play page: the game's words, its keys and the shared keys; F1 opens and closes it,
// and the game stands still meanwhile.
TEST(GameFrameKeys, TheHowToPlayPageListsEveryKeyAndHoldsTheGame) {
    ActiveGame game("gridhunt");
    game.setGameKeys(
        {[&game] { game.showHowToPlay("<p>Find the <b>words</b>.</p>", {"Arrows: choose a letter"}); }, {}});
    auto* countdown = new QTimer(&game);
    countdown->start(1000);
    mmtest::pressKey(&game, Qt::Key_F1, 0);
    ASSERT_TRUE(game.howToPlayBox());
    EXPECT_TRUE(game.howToPlayBox()->isVisible());
    const QString text = game.howToPlayBox()->text();
    EXPECT_TRUE(text.startsWith("Find the words.\n")) << text.toStdString();
    const QStringList keys = QStringList{"Arrows: choose a letter"} + game.keysHelp();
    EXPECT_TRUE(text.endsWith(keys.join(u'\n'))) << text.toStdString();
    EXPECT_TRUE(game.keysHelp().contains("F1: how to play"));
    EXPECT_FALSE(countdown->isActive());
    EXPECT_EQ(game.holds, QList<bool>({true}));
    EXPECT_EQ(game.howToPlayBox()->accessibleName(), "How to play");
    // Tab reaches the page's words and keys, for screen readers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "howtoplaytext");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "howtoplaykeys");
    // One page at a time.
    game.showHowToPlay("<p>Again</p>", {});
    EXPECT_EQ(game.findChildren<mm::HowToPlayBox*>().size(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_FALSE(game.howToPlayBox());
    EXPECT_TRUE(countdown->isActive());
    EXPECT_EQ(game.holds, QList<bool>({true, false}));
    EXPECT_EQ(game.focusWidget(), game.playFocus());
}

// A how-to-play page that no browser takes shows inside the game: its own words once, the shared keys
// once; a page with nothing to show says so, and a missing page still does nothing.
TEST(GameFrameKeys, AHowToPlayPageNoBrowserTakesShowsInsideTheGame) {
    ActiveGame game("gridhunt");
    const QString folder = mmtest::scratchDir();
    game.setPageFolder(folder);
    ASSERT_TRUE(mmtest::writeFile(folder + "/Numberword_ENG.htm",
                                  "<html><head><title>Title</title></head><body><header><h1>Heading</h1>"
                                  "</header><main><p>Fill the <b>squares</b>.</p><!-- shared keys --></main>"
                                  "</body></html>"));
    ASSERT_TRUE(mmtest::writeFile(folder + "/plain.htm", "<html><body><p>Only a body</p></body></html>"));
    ASSERT_TRUE(mmtest::writeFile(folder + "/empty.htm", "<html><body> </body></html>"));
    const struct {
        const char* page;
        QString words;
    } cases[] = {{"numberword_eng.htm", "Fill the squares."},
                 {"plain.htm", "Only a body"},
                 {"empty.htm", "The page on how to play this game could not be found."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(game.openHowToPlayPage(c.page));
        ASSERT_TRUE(game.howToPlayBox());
        const QString text = game.howToPlayBox()->text();
        EXPECT_TRUE(text.startsWith(c.words + u'\n')) << text.toStdString();
        EXPECT_FALSE(text.contains("Heading") || text.contains("Title")) << text.toStdString();
        EXPECT_EQ(text.count(game.keysHelp().first()), 1) << text.toStdString();
        game.howToPlayBox()->accept();
        QApplication::processEvents();
        EXPECT_EQ(game.holds, QList<bool>({true, false}));
        game.holds.clear();
    }
    EXPECT_EQ(game.urls.size(), 3) << "each page went to the desktop first";
    EXPECT_FALSE(game.openHowToPlayPage("numberword_afr.htm"));
    EXPECT_EQ(game.urls.size(), 3);
    EXPECT_TRUE(game.holds.isEmpty());

    // A long page scrolls in a box that fits the screen; the keys on the focused page scroll it.
    QString longPage = "<html><body><main>";
    for (int i = 0; i < 200; ++i)
        longPage += QString("<p>Line %1</p>").arg(i);
    ASSERT_TRUE(mmtest::writeFile(folder + "/long.htm", longPage.toUtf8() + "</main></body></html>"));
    game.openHowToPlayPage("long.htm");
    mm::HowToPlayBox* box = game.howToPlayBox();
    ASSERT_TRUE(box);
    EXPECT_LE(box->sizeHint().height(), box->screen()->availableGeometry().height());
    auto* page = box->findChild<QWidget*>("howtoplaytext");
    page->setFocus();
    const QScrollBar* bar = box->findChild<QScrollArea*>("howtoplayscroll")->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(page, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    box->accept();
}

// The game stands still under the About box and gets the keys back when it closes.
TEST(GameFrameKeys, TheAboutBoxHoldsTheTimersAndGivesTheKeysBack) {
    if (!mm::makerSite().isEmpty()) GTEST_SKIP() << "this build opens a web address";
    ActiveGame game("gridhunt");
    auto* countdown = new QTimer(&game);
    countdown->start(1000);
    auto* once = new QTimer(&game);
    once->setSingleShot(true);
    once->start(3000);
    auto* idle = new QTimer(&game);
    idle->setInterval(500);
    game.logo()->setFocus();
    mmtest::pressKey(&game, Qt::Key_Return, 0); // an animated click
    ASSERT_TRUE(QTest::qWaitFor([&game] { return game.aboutBox() != nullptr; }, 5000));
    EXPECT_FALSE(countdown->isActive());
    EXPECT_FALSE(once->isActive());
    QTest::keyClick(game.aboutBox(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(game.aboutBox());
    EXPECT_TRUE(countdown->isActive());
    EXPECT_EQ(countdown->interval(), 1000);
    EXPECT_TRUE(once->isActive());
    EXPECT_GT(once->remainingTime(), 2000);
    EXPECT_FALSE(idle->isActive());
    EXPECT_EQ(game.focusWidget(), game.playFocus()) << "not the logo, which Return would open again";
}

// An Afrikaans build's About box says its licence lines in Afrikaans.
TEST(GameFrameTexts, AfrikaansAboutBox) {
    mmtest::GameLanguage language("teikensom");
    FakeGame game("teikensom");
    const QString text = mm::AboutBox(game.params(), &game).text();
    for (const QString& part : {QString("Lisensie: GNU General Public License, weergawe 3 of later"),
                                QString("Woordeboeke: "), QString("(wbritish, SCOWL-lisensie")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " missing from:\n" << text.toStdString();
    EXPECT_FALSE(text.contains("icence")) << text.toStdString();
}

// Every build, both builds of each pair among them, shows the frame's texts in its own language.
TEST(GameFrameTexts, EveryBuildInItsLanguage) {
    for (const mm::GameParams& p : mmtest::allGameParams()) {
        mmtest::GameLanguage language(p.deliverable);
        FakeGame game(p.deliverable);
        mmtest::expectFrameTexts(game);
    }
}

} // namespace
