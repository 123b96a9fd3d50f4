/*
 * Drives GameWindow from outside, for both deliverables, through its click, mouse and key handlers
 * and its timer slots. Each timer slot is called directly, so every test chooses when the computer
 * thinks, a letter flashes, the view pans, the word list slides and the play-out moves on. The
 * DuelForm fixture writes a word list to a scratch folder, seeds the random source and collects
 * error-presenter texts. Its helpers start a level and wait for loading, set up crafted positions,
 * drag tiles onto cells from view-relative points and read the comment panel and board pixels. The
 * tests cover start-up, refused drops, the computer's answer, scrolling, zoom, the word-list
 * panel, STOP, results, the top ten, keyboard-only play, bad or huge lists, pauses and the
 * Afrikaans texts.
 */
#include "games/lexiduel/GameWindow.h"
#include "common/Cp1252.h"
#include "common/PictureButton.h"
#include "common/WordListFile.h"
#include "games/lexiduel/CommentPanel.h"
#include "games/lexiduel/DuelTexts.h"
#include "games/lexiduel/testkit/DuelFixtures.h"
#include "games/lexiduel/tests/CraftedBoards.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/KeyPlay.h"
#include "testsupport/TestFolders.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lexiduel;
using namespace lexiduel::testing;

namespace {

// The default list for every fixture game until a test calls useList or useShippedList.
const char* const kSmallList = "cats\ncatch\ndogs\nseat\nteas\neast\nstar\nrats\narts\nrose\nsore\n";

// Letters with their counts for the player and the computer and their values.
Supply supplyWith(std::initializer_list<std::tuple<char, int, int, int>> letters) {
    // Letters that are not named stay as a default-constructed Supply has them.
    Supply s;
    for (const auto& [letter, player, computer, value] : letters)
        s.set(letterNumber(letter), player, computer, value);
    return s;
}

// The deliverable name is a template argument, so each deliverable gets its own fixture type. The
// name sets the form under test, the shipped list folder and the top-ten file name.
template <const char* Deliverable> class DuelForm : public mmtest::GameFormTest<GameWindow> {
protected:
    DuelForm() : GameFormTest(Deliverable) {
        // Errors are collected instead of shown, so tests can check them.
        form.setErrorPresenter([this](const QString& text) { errors << text; });
        // A fixed seed makes every opening and computer choice repeatable.
        form.setRandom(mm::seededRandom(5));
        useList(kSmallList);
    }

    // The word list the games read, as a file in the program folder.
    void useList(const QByteArray& text) {
        // The tests that call useList again before the next start show that the next start reads
        // the new text.
        mmtest::writeFile(mmtest::scratchDir() + "/words/WordsA.txt", text); // any letter case
        form.setWordFolder(mmtest::scratchDir() + "/words");
    }
    void useShippedList() { form.setWordFolder(QStringLiteral(LEXIDUEL_PROGRAMS_DIR "/") + Deliverable); }

    // Chooses a level (1..3) and waits until the game has started or could not start.
    void start(int level) {
        form.beginbutClick();
        form.optionClick(level - 1);
        // Loading can run away from the window's thread, so this waits for it. A failed wait
        // returns only from this helper, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.loading(); }, 30000));
    }
    // A game on a crafted position, the computer's last letter at (3, 3) as after an opening.
    void startOn(const Board& board, const Supply& supply, const char* list) {
        start(1);
        // Replaces the started game's position, but the window keeps the view and marked cell it
        // set up for the opening.
        form.game().setPosition(board, supply, listOf(list));
    }

public:
    // The window point of a cell's top-left corner in the current view.
    QPoint cellAt(int row, int column) const {
        // Offsets are counted from the view origin. With origin {1, 0}, cell (5, 7) lies 7 cells
        // right of and 4 cells below the board's top-left, and a cell outside the view gives a
        // point outside boardRect.
        return form.boardRect().topLeft() +
               QPoint(kCellPixels * (column - form.origin().column), kCellPixels * (row - form.origin().row));
    }

protected:
    // Picks up a letter's tile and drops it with its top-left corner on the window point.
    void dropAt(char letter, QPoint topLeft) {
        const int l = letterNumber(letter);
        // The tile is held at the same point inside it throughout, so the point where it is
        // released puts its top-left corner on the target.
        const QPoint grab(10, 12);
        form.LetMouseDown(l, form.tile(l)->pos() + grab);
        // The tile passes through another point before the final move and the release.
        form.LetMouseMove(topLeft + QPoint(40, 40) + grab);
        form.LetMouseMove(topLeft + grab);
        form.LetMouseUp(topLeft + grab);
    }
    void dropOn(char letter, int row, int column) { dropAt(letter, cellAt(row, column)); }

    // Returns an empty text when the panel is hidden, so tests compare with "" for "nothing
    // shown".
    QString message() const { return form.comment()->isVisible() ? form.comment()->text() : QString(); }
    // The colour in the middle of a cell's frame on the board view.
    QColor frameColour(int row, int column) const {
        // The board image is sampled relative to boardRect, so the point is moved into image
        // coordinates first.
        const QPoint p = cellAt(row, column) - form.boardRect().topLeft() + QPoint(1, 16);
        return form.boardImage().pixelColor(p);
    }
    bool tileAvailable(char letter) const {
        // A tile counts as available when this one pixel has this colour.
        // EachLevelStartsWithTheComputersLetterAndEqualSupplies checks this against the player's
        // supply.
        return form.tile(letterNumber(letter))->pixmap().toImage().pixelColor(7, 24) == QColor(255, 255, 89);
    }

    // Plays whole games through the screen, one on each level: the automatic player's letters dragged
    // onto the board (scrolled into view with the arrows), the computer's answers, STOP once the player
    // is stuck, the play-out, the blinking result and a name for the top ten.
    void playWholeGames() {
        useShippedList();
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(level);
            start(level);
            // A separate fixed seed for each level makes the automatic player's choices
            // repeatable.
            std::mt19937 rng{unsigned(level)};
            int placed = 0;
            // The step cap keeps a game that never ends from looping forever.
            for (int step = 0; form.game().inProgress() && step < 5000; ++step) {
                // An offer or error that waits for OK would otherwise block the next drop.
                if (form.comment()->waiting()) form.comment()->confirm();
                if (form.game().phase() == Phase::ComputerToMove) {
                    form.thinktimerTimer();
                } else if (form.game().phase() == Phase::PlayingOut) {
                    form.nextmovetimerTimer();
                } else if (LexiduelGame trial = form.game(); fixtures::playPlayerMove(trial, rng)) {
                    const Cell cell = trial.markedCell();
                    const char letter = trial.board().at(cell.row, cell.column);
                    scrollIntoView(cell);
                    dropOn(letter, cell.row, cell.column);
                    // Checks that the drop was accepted; if not, the refusal text is printed.
                    ASSERT_EQ(form.game().board().at(cell.row, cell.column), letter)
                        << message().toStdString();
                    ++placed;
                } else {
                    // When no move is found, the player is stuck, so it presses STOP and the
                    // computer finishes the game.
                    form.stopbutClick();
                }
            }
            ASSERT_EQ(form.game().phase(), Phase::Over);
            EXPECT_GT(placed, 10);
            EXPECT_TRUE(form.resultPicture()->isVisible());
            // The name panel checked next is open once the blinking has stopped.
            while (form.flashWinner()->isActive())
                form.flashwinnerTimer();
            ASSERT_TRUE(form.namePanel()->isVisible());
            QTest::keyClicks(form.nameEdit(), QStringLiteral("player%1").arg(level));
            QTest::keyClick(form.nameEdit(), Qt::Key_Return);
            mmtest::click(&form, "OKBut2");
        }
        // One 40-byte top-ten entry for each of the three levels.
        EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/" + Deliverable + ".dat").size(), 3 * 40);
    }
    void scrollIntoView(Cell cell) {
        // One press and release of an arrow moves the origin by one cell, as
        // ArrowsAndADraggedTileScrollTheViewWithinTheBoard shows.
        const auto step = [this](PanDirection d) {
            form.PanMouseDown(d);
            form.PanMouseUp();
        };
        while (cell.row < form.origin().row)
            step({-1, 0});
        // kViewCells rows and columns are visible from the origin, so a cell at origin +
        // kViewCells is just outside the view.
        while (cell.row >= form.origin().row + kViewCells)
            step({1, 0});
        while (cell.column < form.origin().column)
            step({0, -1});
        while (cell.column >= form.origin().column + kViewCells)
            step({0, 1});
    }

    QStringList errors;
};

// Character arrays with linkage, so they can serve as template arguments.
constexpr char kLexiduel[] = "lexiduel";
constexpr char kLeksiduel[] = "leksiduel";
using LexiduelForm = DuelForm<kLexiduel>;
using LeksiduelForm = DuelForm<kLeksiduel>;

} // namespace

TEST_F(LexiduelForm, StartsUpOnTheHowToPlayPageWithEveryControlNamed) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Lexiduel");
    EXPECT_EQ(form.size(), QSize(799, 600));
    for (const char* name :
         {"board",   "letleft",   "Let1",    "Let2",     "let3",       "let30",   "commentpanel",
          "okbut",   "cwords",    "wlpanel", "wlistimg", "scrollbar1", "wlokbut", "woordelysbut",
          "hoebut",  "terugbut",  "stopbut", "TopPan",   "botPan",     "leftpan", "rightpan",
          "zoomout", "navimgdis", "howimg",  "playimg",  "OKBut2"}) {
        const QWidget* w = mmtest::findControl(&form, QLatin1StringView(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    // Exactly one widget is named "board", so findControl cannot pick the wrong one.
    EXPECT_EQ(form.findChildren<QWidget*>(QStringLiteral("board")).size(), 1);
    EXPECT_TRUE(mmtest::findControl(&form, "howimg")->isVisible());
    EXPECT_FALSE(mmtest::findControl(&form, "board")->isVisible());
    EXPECT_TRUE(mmtest::findControl(&form, "navimgdis")->isVisible());
    for (const char* name : {"hoebut", "woordelysbut", "stopbut", "TopPan", "zoomout"})
        EXPECT_FALSE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.playing());
    // No game is running, so no tile is drawn as available.
    EXPECT_FALSE(tileAvailable('a'));
}

TEST_F(LexiduelForm, EachLevelStartsWithTheComputersLetterAndEqualSupplies) {
    // The largest count of any one letter the player holds at each level.
    for (const auto& [level, most] : {std::pair{1, 20}, {2, 12}, {3, 4}}) {
        start(level);
        SCOPED_TRACE(level);
        ASSERT_EQ(form.game().phase(), Phase::PlayerToMove);
        EXPECT_EQ(form.levelCode(), level);
        EXPECT_TRUE(form.game().board().isComputerPlaced(3, 3));
        int largest = 0;
        for (int l = 1; l <= kLetterCount; ++l) {
            EXPECT_EQ(tileAvailable(letterByte(l)), form.game().supply().count(Side::Player, l) > 0);
            largest = std::max(largest, form.game().supply().count(Side::Player, l));
        }
        EXPECT_EQ(largest, most);
        EXPECT_TRUE(form.playing());
        EXPECT_EQ(form.origin(), (ViewOrigin{0, 0}));
        // The opening letter's cell starts with a red frame.
        EXPECT_EQ(frameColour(3, 3), QColor(Qt::red)) << "the opening letter is marked";
        for (const char* name : {"board", "letleft", "cwords"})
            EXPECT_TRUE(mmtest::findControl(&form, QLatin1StringView(name))->isVisible()) << name;
        EXPECT_FALSE(mmtest::findControl(&form, "howimg")->isVisible());
        EXPECT_FALSE(mmtest::findControl(&form, "navimgdis")->isVisible());
        for (const char* name : {"hoebut", "woordelysbut", "stopbut", "TopPan", "zoomout"})
            EXPECT_TRUE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    }
}

TEST_F(LexiduelForm, RefusedDropsLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        char letter;
        std::function<QPoint(LexiduelForm&)> where;
        QString message;
    };
    // The point is worked out at drop time, because it depends on the view origin at that moment.
    const auto cell = [](int r, int c) { return [r, c](LexiduelForm& f) { return f.cellAt(r, c); }; };
    // The first four cases are refused with no message. The other six show an error that waits for
    // OK.
    const Case cases[] = {
        {"off the board", 't', [](LexiduelForm&) { return QPoint(700, 300); }, {}},
        {"beside the board beyond its margin",
         't',
         [](LexiduelForm& f) { return f.cellAt(5, 0) - QPoint(17, 0); },
         {}},
        {"on a letter", 't', cell(5, 5), {}},
        {"on a blocked cell", 't', cell(8, 9), {}},
        {"touching nothing", 't', cell(10, 10), "Invalid position!"},
        {"beside two letters not in a line", 't', cell(2, 11), "Invalid position!"},
        {"in front of a run", 't', cell(5, 4),
         "You may only place a letter before another letter\nat the start of a new word. (row/column)"},
        {"no word begins so", 'x', cell(5, 7),
         "There is no word in the wordlist that can be \nformed with the letter that you have placed!"},
        {"no word fits the room", 't', cell(9, 7),
         "There are not enough space available to form a\nword that is listed in the wordlist!"},
        {"the letters are lacking", 't', cell(12, 7),
         "There are not enough letters left to form a word\nin the available space!"},
    };
    Board board;
    put(board, 5, 5, "ca");
    // d at (2, 10) and e at (1, 11) make (2, 11) touch two letters that are not in one line.
    put(board, 2, 10, "d");
    put(board, 1, 11, "e");
    put(board, 9, 5, "ca..x");
    put(board, 12, 5, "ca");
    // Cell (8, 9) is the blocked cell of the "on a blocked cell" case.
    board.block(8, 9);
    // Neither side holds the s of "cats" nor the c and h of "catch".
    startOn(board, supplyWith({{'t', 3, 0, 1}, {'x', 1, 0, 5}}), "cats\ncatch\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Board before = form.game().board();
        const int score = form.game().score(Side::Player);
        const QPoint home = form.tile(letterNumber(c.letter))->pos();
        dropAt(c.letter, c.where(*this));
        // Each refused tile goes back to where it was picked up.
        EXPECT_EQ(form.tile(letterNumber(c.letter))->pos(), home) << "the tile goes back to its place";
        EXPECT_FALSE(form.dragging());
        EXPECT_EQ(form.game().board().letterCount(), before.letterCount());
        EXPECT_EQ(form.game().score(Side::Player), score);
        EXPECT_EQ(form.game().phase(), Phase::PlayerToMove);
        EXPECT_EQ(message(), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(form.comment()->kind(), CommentPanel::Kind::Error);
            EXPECT_TRUE(form.comment()->waiting());
            // Each error must be confirmed before the next case, or its panel would still be
            // showing.
            mmtest::click(&form, "okbut");
            EXPECT_FALSE(form.comment()->isVisible());
        }
    }
}

TEST_F(LexiduelForm, ThePlayersLetterIsAnsweredByTheComputersFlashingLetter) {
    Board board;
    put(board, 5, 5, "ca", Direction::Row, true);
    startOn(board, supplyWith({{'t', 1, 0, 3}, {'x', 1, 0, 2}, {'s', 0, 1, 1}}), "cats\n");
    // Scrolling down one row first shows that the computer's answer moves the view back.
    form.PanMouseDown({1, 0});
    form.PanMouseUp();
    ASSERT_EQ(form.origin(), (ViewOrigin{1, 0}));
    dropOn('t', 5, 7);
    EXPECT_EQ(form.game().board().at(5, 7), 't');
    EXPECT_EQ(frameColour(5, 7), QColor(Qt::red));
    // After a player move, the window shows this notice and waits for the think timer.
    EXPECT_EQ(message(), "Please wait, I'm thinking...");
    EXPECT_EQ(form.comment()->kind(), CommentPanel::Kind::Information);
    // The player held one t, so its tile is no longer available.
    EXPECT_FALSE(tileAvailable('t'));
    ASSERT_TRUE(form.thinkTimer()->isActive());

    // Clicks while the computer is to move start no drag and place nothing.
    form.LetMouseDown(letterNumber('x'), form.tile(letterNumber('x'))->pos() + QPoint(5, 5));
    // While the computer is to move, pressing on a tile and pressing STOP both do nothing.
    EXPECT_FALSE(form.dragging());
    form.stopbutClick();
    EXPECT_FALSE(form.game().stopped());

    form.thinktimerTimer();
    EXPECT_EQ(form.game().board().at(5, 8), 's');
    // The view recentres on the computer's letter and returns to origin {0, 0}.
    EXPECT_EQ(form.origin(), (ViewOrigin{0, 0})) << "centred on the computer's letter";
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form.game().created().computerWords(), std::vector<std::string>{"cats"});
    // The player is left with the x, which is worth 2.
    EXPECT_EQ(form.game().score(Side::Player), 2);
    ASSERT_TRUE(form.flickerTimer()->isActive());
    EXPECT_EQ(frameColour(5, 8), QColor(Qt::red));
    // Each flicker tick switches the frame between red and black.
    form.flickertimerTimer();
    EXPECT_EQ(frameColour(5, 8), QColor(Qt::black));
    for (int i = 1; i < 20; ++i)
        form.flickertimerTimer();
    // After twenty ticks the flash stops with its phase on and the frame red.
    EXPECT_FALSE(form.flickerTimer()->isActive()) << "20 flashes";
    EXPECT_TRUE(form.flashPhase());
    EXPECT_EQ(frameColour(5, 8), QColor(Qt::red));

    // Picking up a tile stops a flash with its phase on.
    Board next;
    put(next, 5, 5, "do", Direction::Row, true);
    form.game().setPosition(next, supplyWith({{'g', 1, 0, 1}, {'x', 1, 0, 1}, {'s', 0, 1, 1}}),
                            listOf("dogs\n"));
    dropOn('g', 5, 7);
    form.thinktimerTimer();
    ASSERT_TRUE(form.flickerTimer()->isActive());
    form.flickertimerTimer();
    ASSERT_FALSE(form.flashPhase());
    // Picking up a tile mid-flash, while the frame is black, stops the timer and sets the phase
    // back on.
    form.LetMouseDown(letterNumber('x'), form.tile(letterNumber('x'))->pos() + QPoint(5, 5));
    EXPECT_TRUE(form.dragging());
    EXPECT_FALSE(form.flickerTimer()->isActive());
    EXPECT_TRUE(form.flashPhase());
    EXPECT_EQ(frameColour(5, 8), QColor(Qt::red));
    // Releasing off the board ends the drag.
    form.LetMouseUp(QPoint(700, 300));
}

TEST_F(LexiduelForm, ArrowsAndADraggedTileScrollTheViewWithinTheBoard) {
    start(1);
    form.PanMouseDown({1, 0});
    EXPECT_EQ(form.origin(), (ViewOrigin{1, 0}));
    ASSERT_TRUE(form.panTimer()->isActive());
    // While the arrow is held, the pan timer keeps stepping until origin row 30, the lowest the
    // view can go on this board.
    while (form.panTimer()->isActive())
        form.pantimerTimer();
    EXPECT_EQ(form.origin(), (ViewOrigin{30, 0}));
    form.PanMouseUp();
    form.PanMouseDown({1, 0});
    EXPECT_FALSE(form.panTimer()->isActive()) << "already at the bottom";
    // The keyboard cursor was taken along; the view follows it past its edge.
    EXPECT_EQ(form.boardCursor()->cell(), QPoint(0, 30));
    for (int i = 0; i < kViewCells; ++i)
        mmtest::pressKey(&form, Qt::Key_Right, 0);
    EXPECT_EQ(form.origin(), (ViewOrigin{30, 1}));
    EXPECT_EQ(form.boardCursor()->cell(), QPoint(kViewCells, 30));

    // A tile scrolls the view only once it has been over the board.
    const int a = letterNumber('e');
    ASSERT_GT(form.game().supply().count(Side::Player, a), 0);
    const QPoint home = form.tile(a)->pos();
    form.LetMouseDown(a, home + QPoint(5, 5));
    // The tile has not yet been over the board, so being near the left edge does not pan.
    form.LetMouseMove(QPoint(40, 300));
    EXPECT_FALSE(form.panTimer()->isActive());
    form.LetMouseMove(QPoint(200, 300));
    // Once the tile has been over the board, going past the left edge moves the view one step back
    // to column 0. The view is then at the edge, so the timer does not start.
    form.LetMouseMove(QPoint(60, 300));
    EXPECT_EQ(form.origin(), (ViewOrigin{30, 0})) << "past the left edge: one step, to the edge";
    EXPECT_FALSE(form.panTimer()->isActive());
    // Past the right edge, the view steps at once and keeps stepping on the timer.
    form.LetMouseMove(QPoint(540, 300));
    EXPECT_EQ(form.origin(), (ViewOrigin{30, 1}));
    EXPECT_TRUE(form.panTimer()->isActive());
    form.pantimerTimer();
    EXPECT_EQ(form.origin(), (ViewOrigin{30, 2}));
    // Back inside the board, panning stops.
    form.LetMouseMove(QPoint(200, 300));
    EXPECT_FALSE(form.panTimer()->isActive());
    // Above the board, the view steps up one row and the timer starts again.
    form.LetMouseMove(QPoint(200, 0));
    EXPECT_EQ(form.origin(), (ViewOrigin{29, 2}));
    EXPECT_TRUE(form.panTimer()->isActive());
    // Releasing off the board stops panning and sends the tile home.
    form.LetMouseUp(QPoint(700, 300));
    EXPECT_FALSE(form.panTimer()->isActive());
    EXPECT_EQ(form.tile(a)->pos(), home);
}

TEST_F(LexiduelForm, TheZoomShowsTheWholeBoardOnlyWhenItIsLargerThanTheView) {
    start(1);
    form.zoomoutMouseDown();
    EXPECT_FALSE(form.zoomed());
    EXPECT_EQ(
        message(),
        "There is no need to reduce the size of the board!\nUse the arrows to scroll the letters in view.");
    ASSERT_TRUE(form.hideTimer()->isActive());
    // The notice hides itself after two seconds.
    EXPECT_EQ(form.hideTimer()->interval(), 2000);
    form.hidetimerTimer();
    EXPECT_EQ(message(), "");

    Board board;
    put(board, 3, 3, "cats");
    // A column word from (40, 40) makes the board larger than the view, so zooming now works.
    put(board, 40, 40, "dogs", Direction::Column);
    form.game().setPosition(board, form.game().supply(), listOf(kSmallList));
    const auto shown = [this] {
        return form.findChild<QLabel*>("board")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage normal = shown();
    form.zoomoutMouseDown();
    EXPECT_TRUE(form.zoomed());
    // While zoomed by mouse, the hint has no timer and stays until the button is released.
    EXPECT_EQ(message(), "Release the left mouse button to return to normal board size.");
    EXPECT_FALSE(form.hideTimer()->isActive());
    EXPECT_NE(shown(), normal);
    form.zoomoutMouseUp();
    EXPECT_FALSE(form.zoomed());
    EXPECT_EQ(message(), "");
    // After the zoom, the label shows the normal board image again.
    EXPECT_EQ(shown(), form.boardImage().convertToFormat(QImage::Format_RGB32));

    // By keys: - and + from the play area, Space on the magnifier reached by Tab switches.
    form.boardCursor()->setFocus();
    mmtest::pressKey(&form, Qt::Key_Minus, 0);
    EXPECT_TRUE(form.zoomed());
    EXPECT_EQ(message(), "Press + to return to normal board size.");
    mmtest::pressKey(&form, Qt::Key_Plus, 0);
    EXPECT_FALSE(form.zoomed());
    EXPECT_EQ(message(), "");
    ASSERT_TRUE(mmtest::tabTo(&form, mmtest::findControl(&form, "zoomout")));
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    EXPECT_TRUE(form.zoomed());
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    EXPECT_FALSE(form.zoomed());
    EXPECT_EQ(shown(), form.boardImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(LexiduelForm, TheWordListSlidesInAndScrolls) {
    // The list has its words several times over.
    useList("cats\n" + QByteArray(kSmallList).repeated(3));
    start(1);
    form.woordelysbutClick();
    QLabel* panel = form.wordListPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(323, 7, 228, 480));
    QWidget* sliding = panel->findChild<QLabel*>("wlback");
    // The sliding label starts one panel width to the right, off the panel.
    EXPECT_EQ(sliding->x(), 228);
    for (int step = 1; step <= 12; ++step) {
        form.slidetimerTimer();
        // Twelve ticks of 19 pixels bring it from 228 to 0, and then the timer stops.
        EXPECT_EQ(sliding->x(), 228 - 19 * step);
    }
    EXPECT_FALSE(form.slideTimer()->isActive());
    QScrollBar* bar = panel->findChild<QScrollBar*>("scrollbar1");
    // The scroll range depends on the list's place count.
    EXPECT_EQ(bar->maximum(), form.game().wordList()->placeCount() + 340);
    EXPECT_EQ(bar->singleStep(), 10);
    const QImage top = panel->findChild<QLabel*>("wlistimg")->pixmap().toImage();
    bar->setValue(20);
    EXPECT_NE(panel->findChild<QLabel*>("wlistimg")->pixmap().toImage(), top);
    // Scrolling redraws the list at once and starts a timer that stops after ten ticks.
    EXPECT_TRUE(form.scrollbarTimer()->isActive());
    for (int i = 0; i < 10; ++i)
        form.scrollbartimerTimer();
    EXPECT_FALSE(form.scrollbarTimer()->isActive());
    mmtest::click(panel, "wlokbut");
    EXPECT_FALSE(panel->isVisible());

    form.woordelysbutClick();
    start(2);
    // Starting a game closes the word-list panel.
    EXPECT_FALSE(panel->isVisible()) << "a new game closes it";
}

TEST_F(LexiduelForm, StopLetsTheComputerPlayOutThenTheResultBlinksWithoutATopTenEntry) {
    useShippedList();
    start(1);
    form.stopbutClick();
    // During the play-out, every one of these controls is disabled.
    for (const char* name : {"stopbut", "hoebut", "woordelysbut", "puntebut"})
        EXPECT_FALSE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    // moves starts at one. After the loop it equals the number of play-out letters on the board,
    // one more than the number of timer ticks fired here.
    int moves = 1;
    while (form.nextMoveTimer()->isActive()) {
        EXPECT_EQ(form.nextMoveTimer()->interval(), 2000);
        EXPECT_EQ(message(), DuelTexts::computerMovesLeft(5 - moves + 1));
        // The player's clicks do nothing meanwhile.
        const int e = letterNumber('e');
        // Pressing on a tile during the play-out starts no drag.
        form.LetMouseDown(e, form.tile(e)->pos());
        EXPECT_FALSE(form.dragging());
        // The flash of the last letter is advanced before the next play-out move.
        form.flickertimerTimer();
        form.nextmovetimerTimer();
        ASSERT_LE(++moves, 5);
    }
    ASSERT_EQ(form.game().phase(), Phase::Over);
    EXPECT_EQ(form.game().board().letterCount(), 1 + moves);
    EXPECT_EQ(message(), "Computer is unable to place more letters! \nThe Game is over!");
    EXPECT_FALSE(form.comment()->waiting());
    EXPECT_EQ(form.game().result(), GameResult::ComputerWins);
    const Cell last = form.game().markedCell();
    // The end of the game stops the flash with its phase on, so the last letter's frame is red.
    EXPECT_EQ(frameColour(last.row, last.column), QColor(Qt::red))
        << "the end stops the flash with its phase on";

    EXPECT_TRUE(mmtest::findControl(&form, "gameoverimg")->isVisible());
    EXPECT_TRUE(mmtest::findControl(&form, "flashimg")->isVisible());
    EXPECT_EQ(form.resultPicture()->accessibleName(), "The computer wins!");
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
    EXPECT_TRUE(mmtest::findControl(&form, "hoebut")->isEnabled());
    EXPECT_FALSE(mmtest::findControl(&form, "woordelysbut")->isEnabled());
    EXPECT_FALSE(form.playing());
    EXPECT_FALSE(tileAvailable('e'));
    ASSERT_TRUE(form.flashWinner()->isActive());
    EXPECT_EQ(form.flashWinner()->interval(), 300);
    // The first blink hides the flashing picture; twelve blinks in all run before the timer stops.
    form.flashwinnerTimer();
    EXPECT_FALSE(mmtest::findControl(&form, "flashimg")->isVisible());
    int blinks = 0;
    while (form.flashWinner()->isActive() && blinks < 20) {
        form.flashwinnerTimer();
        ++blinks;
    }
    EXPECT_EQ(blinks, 11);
    EXPECT_TRUE(form.resultPicture()->isVisible());
    // A winner's score alone does not open the top ten; the player must also have placed a letter.
    EXPECT_FALSE(form.topTenPanel()->isVisible()) << "no letter placed: no entry, though the score qualifies";
}

TEST_F(LexiduelForm, AWinnerWhoPlacedALetterEntersTheTopTenWithTheLevel) {
    Board board;
    put(board, 5, 5, "ca", Direction::Row, true);
    // After t and the computer's s, the player holds an s worth 4 and the computer a q worth 9.
    // The lower score, 4, wins.
    startOn(board, supplyWith({{'t', 1, 0, 3}, {'s', 1, 1, 4}, {'q', 0, 1, 9}}), "cats\n");
    dropOn('t', 5, 7);
    form.thinktimerTimer();
    ASSERT_EQ(form.game().board().at(5, 8), 's');
    // The computer cannot move, so STOP ends the game at once with no play-out.
    form.stopbutClick();
    ASSERT_EQ(form.game().phase(), Phase::Over);
    EXPECT_EQ(message(), "Computer is unable to place more letters. \nThe Game is over!");
    EXPECT_EQ(form.resultPicture()->accessibleName(), "You win!");
    while (form.flashWinner()->isActive())
        form.flashwinnerTimer();
    ASSERT_TRUE(form.topTenPanel()->isVisible());
    ASSERT_TRUE(form.namePanel()->isVisible());
    // The top-ten panel leaves the created-words list visible.
    EXPECT_TRUE(mmtest::uncovered(mmtest::findControl(&form, "cwords"))) << "the scores stay in sight";
    for (const char* name : {"beginbut", "puntebut", "hoebut", "woordelysbut", "stopbut"})
        EXPECT_FALSE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    mmtest::click(&form, "OKBut2");
    // OK with an empty name leaves the name panel open.
    EXPECT_TRUE(form.namePanel()->isVisible()) << "an empty name is not taken";
    QTest::keyClicks(form.nameEdit(), "thandi");
    QTest::keyClick(form.nameEdit(), Qt::Key_Return);
    // The name is stored in capitals, with the level's name and the player's score of 4.
    EXPECT_EQ(form.nameGrid()->item(0, 1)->text(), "THANDI");
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Easy");
    EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), "4");
    mmtest::click(&form, "OKBut2");
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(mmtest::findControl(&form, "hoebut")->isEnabled());
    EXPECT_FALSE(mmtest::findControl(&form, "stopbut")->isEnabled());
    EXPECT_FALSE(form.playing());
    // A single 40-byte entry.
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/lexiduel.dat").size(), 40);
}

// A child without a mouse: the level by Tab and Space, a letter picked in the tray and put on the board
// with the keyboard cursors (a refused cell first), the computer's answer named where the keys now are,
// STOP by Tab and Space, and the name typed into the table.
TEST_F(LexiduelForm, PlayedByKeysAloneIntoTheTopTen) {
    mmtest::chooseLevelByKeys(form, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.loading(); }, 30000));
    Board board;
    put(board, 5, 5, "ca", Direction::Row, true);
    form.game().setPosition(board, supplyWith({{'t', 1, 0, 3}, {'s', 1, 1, 4}, {'q', 0, 1, 9}}),
                            listOf("cats\n"));
    mm::KeyCursor* onBoard = form.boardCursor();
    mm::KeyCursor* tray = form.trayCursor();
    ASSERT_EQ(form.focusWidget(), onBoard);
    const auto spoken = [this] {
        return QAccessible::queryAccessibleInterface(form.focusWidget())->text(QAccessible::Name);
    };
    const auto trayCell = [](char letter) {
        const int l = letterNumber(letter) - 1;
        // The tray has 15 columns; letter number 1 is at column 0, row 0.
        return QPoint(l % 15, l / 15);
    };

    // Return on the board with no letter in hand goes to the tray.
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    ASSERT_EQ(form.focusWidget(), tray);
    ASSERT_TRUE(mmtest::moveCursorTo(tray, trayCell('t')));
    EXPECT_EQ(spoken(), form.tileDescription(letterNumber('t')));
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    ASSERT_EQ(form.pickedLetter(), letterNumber('t'));
    ASSERT_EQ(form.focusWidget(), onBoard);

    // A cell beside nothing is refused; OK by Return, and the letter stays in hand.
    ASSERT_TRUE(mmtest::moveCursorTo(onBoard, {9, 9}));
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    EXPECT_EQ(message(), "Invalid position!");
    // Without the extra argument, the keypress waits for the OK button's animated click.
    mmtest::pressKey(&form, Qt::Key_Return); // the OK button's click is animated
    EXPECT_EQ(message(), "");
    ASSERT_EQ(form.focusWidget(), onBoard);
    ASSERT_TRUE(mmtest::moveCursorTo(onBoard, {7, 5}));
    // The cursor point is column 7, row 5, which is spoken as row 6, column 8.
    EXPECT_EQ(spoken(), "row 6, column 8: empty; placing T");
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    ASSERT_EQ(form.game().board().at(5, 7), 't');
    EXPECT_EQ(form.pickedLetter(), 0);
    EXPECT_EQ(spoken(), "row 6, column 8: T, yours");

    // Focus stays on the board cursor, and the cell under it now names the computer's letter.
    form.thinktimerTimer();
    ASSERT_EQ(form.game().board().at(5, 8), 's');
    EXPECT_EQ(form.focusWidget(), onBoard);
    EXPECT_EQ(spoken(), "row 6, column 9: S, the computer's");

    // Pressing STOP by keyboard ends the game here, because the computer cannot move.
    ASSERT_TRUE(mmtest::tabTo(&form, mmtest::findControl(&form, "stopbut")));
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    ASSERT_EQ(form.game().phase(), Phase::Over);
    while (form.flashWinner()->isActive())
        form.flashwinnerTimer();
    mmtest::enterNameByKeys(form, "naledi", 4);
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Easy");
}

TEST_F(LexiduelForm, WhenTheComputerIsStuckThePlayerGetsItsLastMoves) {
    struct Case {
        int computerValue;
        QString offer;
    };
    // The player keeps s and z worth 1 each. A computer q worth 1 puts the computer ahead and
    // gives the first offer; a q worth 9 puts the player ahead and gives the second.
    const Case cases[] = {
        {1, "Computer is unable to place more letters!\nYou have a maximum of 2 moves left."},
        {9, "Computer is unable to place more letters. You win!\nYou have 2 moves left to better your score\n"
            "or click on 'STOP game' to end the game."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.computerValue);
        Board board;
        put(board, 5, 5, "ca");
        startOn(board,
                supplyWith({{'t', 1, 0, 1}, {'s', 1, 0, 1}, {'z', 1, 0, 1}, {'q', 0, 1, c.computerValue}}),
                "cats\ncatch\n");
        dropOn('t', 5, 7);
        form.thinktimerTimer();
        EXPECT_EQ(message(), c.offer);
        EXPECT_TRUE(form.comment()->waiting());
        EXPECT_TRUE(form.game().endPhase());
        mmtest::pressKey(&form, Qt::Key_Return, 0);
        // The OK button's click is animated: on a busy machine it may take longer than its 100 ms.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.comment()->isVisible(); }, 2000))
            << "Return presses OK";

        dropOn('s', 5, 8);
        // The player's s completes "cats", which counts as the player's word, and one of its two
        // moves is used.
        EXPECT_EQ(message(), "You have only 1 move left! Use it wisely.");
        EXPECT_EQ(form.game().created().playerWords(), std::vector<std::string>{"cats"});
        // This short notice hides itself on the timer.
        ASSERT_TRUE(form.hideTimer()->isActive());
        form.hidetimerTimer();
        EXPECT_EQ(message(), "");
        form.stopbutClick();
        EXPECT_EQ(form.game().phase(), Phase::Over);
        EXPECT_TRUE(form.flashWinner()->isActive());
    }
}

TEST_F(LexiduelForm, EqualScoresAreADraw) {
    Board board;
    put(board, 5, 5, "ca", Direction::Row, true);
    // After t and s, neither side has a letter left, so both scores are 0.
    startOn(board, supplyWith({{'t', 1, 0, 1}, {'s', 0, 1, 1}}), "cats\n");
    dropOn('t', 5, 7);
    form.thinktimerTimer();
    EXPECT_EQ(message(), "You have no letters left.\nClick on 'STOP game' to end the game.");
    form.stopbutClick();
    ASSERT_EQ(form.game().phase(), Phase::Over);
    EXPECT_EQ(form.game().result(), GameResult::Draw);
    EXPECT_EQ(form.resultPicture()->accessibleName(), "It's a draw!");
}

TEST_F(LexiduelForm, ALevelChosenMidGameOrClosingTheWindowStopsEverything) {
    Board board;
    put(board, 5, 5, "ca", Direction::Row, true);
    startOn(board, supplyWith({{'t', 1, 0, 1}, {'s', 0, 2, 1}}), "cats\ncatsup\n");
    dropOn('t', 5, 7);
    // A pan and the word-list slide are running, together with the think timer, when the level is
    // chosen.
    form.PanMouseDown({0, 1});
    form.woordelysbutClick();
    ASSERT_TRUE(form.thinkTimer()->isActive());
    ASSERT_TRUE(form.panTimer()->isActive());
    // A new level stops every one of these timers and resets the board, view, message and panel.
    start(3);
    for (QTimer* t : {form.thinkTimer(), form.panTimer(), form.flickerTimer(), form.slideTimer()})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    EXPECT_EQ(form.game().board().letterCount(), 1);
    EXPECT_EQ(form.origin(), (ViewOrigin{0, 0}));
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(form.wordListPanel()->isVisible());

    // During the computer's flash and the play-out after STOP.
    form.stopbutClick();
    // STOP at the new game's start begins a play-out, which is either flashing or already over.
    ASSERT_TRUE(form.flickerTimer()->isActive() || form.game().phase() == Phase::Over);
    // Closing the window stops the play-out, flash, blink and scroll-bar timers.
    form.close();
    for (QTimer* t : {form.flickerTimer(), form.nextMoveTimer(), form.flashWinner(), form.scrollbarTimer()})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

TEST_F(LexiduelForm, WithoutAWordListNoGameStartsAndTheWindowStaysUsable) {
    form.setWordFolder(mmtest::scratchDir() + "/nowhere");
    start(1);
    // Only the missing list reaches the error presenter; the game shows its own message as well.
    EXPECT_EQ(errors, QStringList{"Some resource files are missing. Please re-install this program."});
    EXPECT_EQ(form.game().phase(), Phase::NoGame);
    EXPECT_EQ(message(), "No game can start without the word list.\n"
                         "Please ask a grown-up to install this game again.");
    EXPECT_TRUE(mmtest::findControl(&form, "howimg")->isVisible());
    EXPECT_FALSE(mmtest::findControl(&form, "board")->isVisible());
    EXPECT_FALSE(mmtest::findControl(&form, "stopbut")->isEnabled());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    mmtest::click(&form, "okbut");

    // A list without a usable word says so too.
    useList("it's\n12345\nab\n");
    start(1);
    EXPECT_EQ(form.game().phase(), Phase::NoGame);
    EXPECT_EQ(message(), "The word list has no words to play with.\n"
                         "Please ask a grown-up to install this game again.");
    mmtest::click(&form, "okbut");

    // Once the file is there, a game starts.
    useList(kSmallList);
    start(1);
    EXPECT_EQ(form.game().phase(), Phase::PlayerToMove);
    // The list without words added nothing to the error presenter.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(LexiduelForm, AHugeWordListLoadsWhileTheWindowStaysLive) {
    constexpr int kLines = 650'000; // as large as a word list may be
    QByteArray text;
    text.reserve(mm::kWordListMaxBytes);
    for (int i = 0; i < kLines; ++i) {
        QByteArray w = "word";
        for (int n = i; n > 0; n /= 26)
            w += char('a' + n % 26);
        // Every third line carries extra text after a space, and every line ends with CR LF.
        text += w + (i % 3 == 0 ? " x\r\n" : "\r\n");
    }
    ASSERT_LE(text.size(), mm::kWordListMaxBytes);
    useList(text);
    form.beginbutClick();
    form.optionClick(0);
    // Right after the level is chosen, the form reports that it is loading.
    EXPECT_TRUE(form.loading()) << "the list is read away from the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.loading(); }, 60000));
    EXPECT_EQ(form.game().phase(), Phase::PlayerToMove);
    ASSERT_NE(form.game().wordList(), nullptr);
    // Each line counts as one place, including the lines with extra text.
    EXPECT_EQ(form.game().wordList()->placeCount(), kLines);
}

TEST_F(LexiduelForm, HowToPlayAndTheTopTenPauseTheGame) {
    start(1);
    // A letter picked up by keys stays in hand under the page and the table.
    form.trayCursor()->setFocus();
    // Tries tray cells in order until one picks up a letter the player holds.
    for (int l = 1; l <= kLetterCount && form.pickedLetter() == 0; ++l) {
        ASSERT_TRUE(mmtest::moveCursorTo(form.trayCursor(), {(l - 1) % 15, (l - 1) / 15}));
        mmtest::pressKey(&form, Qt::Key_Return, 0);
    }
    const int inHand = form.pickedLetter();
    ASSERT_NE(inHand, 0);
    mmtest::click(&form, "hoebut");
    EXPECT_TRUE(mmtest::findControl(&form, "howimg")->isVisible());
    // While the page is open, the game's panels are hidden and its controls disabled.
    EXPECT_FALSE(mmtest::findControl(&form, "cwords")->isVisible());
    EXPECT_FALSE(form.playing());
    for (const char* name : {"stopbut", "woordelysbut", "puntebut", "TopPan"})
        EXPECT_FALSE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    EXPECT_FALSE(mmtest::findControl(&form, "howimg")->isVisible()) << "Space presses Back";
    mmtest::click(&form, "hoebut");
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    EXPECT_FALSE(mmtest::findControl(&form, "howimg")->isVisible()) << "Escape leaves the page";
    EXPECT_TRUE(form.playing());
    EXPECT_TRUE(mmtest::findControl(&form, "stopbut")->isEnabled());
    // The letter picked up by keyboard is still in hand after the page closes.
    EXPECT_EQ(form.pickedLetter(), inHand);

    mmtest::click(&form, "puntebut");
    EXPECT_FALSE(form.playing());
    for (int l = 1; l <= kLetterCount; ++l)
        EXPECT_FALSE(tileAvailable(letterByte(l)));
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.playing());
    EXPECT_TRUE(mmtest::findControl(&form, "woordelysbut")->isEnabled());
    EXPECT_EQ(form.pickedLetter(), inHand);
    // Escape returns focus to the board cursor.
    EXPECT_EQ(form.focusWidget(), form.boardCursor());
}

// The computer's answer ends the game while the how-to-play page is open: the page stays, and Back
// shows the result; the end is shown once.
TEST_F(LexiduelForm, AGameEndingUnderTheHowToPlayPageShowsItsResultAfterBack) {
    Board board;
    put(board, 5, 5, "cat");
    // After the player's s completes "cats", neither side can place a letter, so the computer's
    // turn ends the game.
    startOn(board, supplyWith({{'s', 1, 0, 1}, {'q', 0, 1, 1}}), "cats\n");
    dropOn('s', 5, 8);
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    form.thinktimerTimer();
    ASSERT_EQ(form.game().phase(), Phase::Over);
    EXPECT_TRUE(mmtest::findControl(&form, "howimg")->isVisible()) << "the page stays";
    // The result blinks even though the page covers it.
    form.flashwinnerTimer();
    form.flashwinnerTimer();
    form.flashwinnerTimer();
    const int blinks = form.winnerBlinks();
    // A second EndGame call does not restart or add to the blinking.
    form.EndGame();
    EXPECT_EQ(form.winnerBlinks(), blinks) << "the end is not shown again";

    ASSERT_TRUE(mmtest::click(&form, "terugbut"));
    EXPECT_FALSE(mmtest::findControl(&form, "howimg")->isVisible());
    for (const char* name : {"board", "letleft", "cwords", "gameoverimg"})
        EXPECT_TRUE(mmtest::findControl(&form, QLatin1StringView(name))->isVisible()) << name;
    EXPECT_FALSE(form.playing());
    EXPECT_TRUE(mmtest::findControl(&form, "hoebut")->isEnabled());
    // After Back, only How to Play and Begin remain usable, as the game is over.
    for (const char* name : {"stopbut", "woordelysbut", "TopPan"})
        EXPECT_FALSE(mmtest::findControl(&form, QLatin1StringView(name))->isEnabled()) << name;
    form.EndGame();
    EXPECT_EQ(form.winnerBlinks(), blinks) << "nor after Back";
}

TEST_F(LexiduelForm, WholeGamesOnEachLevelEndWithTheResultAndATopTenEntry) {
    playWholeGames();
}

TEST_F(LeksiduelForm, WholeGamesOnEachLevelEndWithTheResultAndATopTenEntry) {
    playWholeGames();
}

TEST_F(LeksiduelForm, ShowsItsTextsInAfrikaans) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Leksiduel");
    const std::pair<QString, const char*> texts[] = {
        {DuelTexts::loading(), "Wag asseblief, nuwe speletjie word gelaai..."},
        {DuelTexts::beforeRun(),
         "Jy mag net met die begin van 'n nuwe woord 'n\nletter aan die begin plaas!"},
        {DuelTexts::wordRoom(250),
         "Daar is nie genoeg letters oor om in die beskikbare\nspasie 'n woord te vorm nie!"},
        {DuelTexts::wordRoom(100),
         "Daar is nie genoeg ruimte om 'n woord te vorm \nwat in die woordelys is nie!"},
        {DuelTexts::wordRoom(0),
         "Die woordelys het geen woorde wat gevorm kan\nword met die letter wat jy geplaas het nie!"},
        {DuelTexts::movesLeft(3), "Aantal skuiwe oor: 3"},
        {DuelTexts::computerMovesUsedUp(), "Rekenaar kan nie verder 'n letter plaas nie! Spel is verby!"},
        {DuelTexts::playerAheadOrLevel(4),
         "Rekenaar kan nie verder letters plaas nie. Jy Wen!\nOm jou punte te "
         "verbeter, kan jy nog 4 skuiwe\nmaak of klik op 'STOP speletjie' om "
         "die spel te staak."},
        {DuelTexts::zoomNotNeeded(), "Dis nie nodig om die beeld te verklein nie!"},
        {DuelTexts::wordsCreated(), "Woorde reeds gebou: "},
        {DuelTexts::quantityHeading(), "Hoev."},
        {DuelTexts::missingFiles(), "Some resource files are missing. Please re-install this program."},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, QString::fromUtf8(expected));
    EXPECT_EQ(mmtest::findControl(&form, "stopbut")->accessibleName(), "STOP speletjie");

    useShippedList();
    start(2);
    ASSERT_EQ(form.game().phase(), Phase::PlayerToMove);
    // The Afrikaans level-2 supply includes ë, given here as its byte.
    EXPECT_GT(form.game().supply().count(Side::Player, letterNumber(char(0xEB))), 0) << "ë is in play";
    // Cell (12, 12) touches no letter on the fresh board, so the drop is refused with the
    // Afrikaans message.
    dropOn('e', 12, 12);
    EXPECT_EQ(message(), "Ongeldige posisie!");
}
