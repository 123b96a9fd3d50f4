/*
 * Plays the game window through whole rounds. The fixture gives the window a fixed clock, a seeded
 * or steered random generator and a message collector, and points it at a temporary folder of
 * small word lists or at the shipped ones. A test then chooses a level, and spinAll reveals the
 * letters before typed words fill the grid. Timers are driven by calling their slots or firing the
 * pending step directly, so only the keys-only test waits on real time. Every round follows the
 * game's order: choose a level, spin out each letter, then type, finish and reach the table.
 */
#include "games/letterring/GameWindow.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "games/letterring/ComparisonPicture.h"
#include "games/letterring/LetterCircles.h"
#include "testsupport/Controls.h"
#include "testsupport/Fifo.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/TestFolders.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace letterring;

namespace {

// The English text of the Critical message shown when a resource file is missing or cannot be
// used.
const QString kMissing = QStringLiteral("Some resource files are missing. Please re-install this program.");

// Words of wheel 2 that T R A C E D spell (the computer keeps 13 of the 15 on Hard), and of wheel 1 that
// M I S H A P spell.
const QStringList kTraced = {"traced", "trace", "cater", "crate", "react", "dear", "read", "dare",
                             "care",   "race",  "acre",  "date",  "rate",  "tear", "cart"};
// Like kTraced, every word has at least four letters, so readWordFile keeps them all.
const QStringList kMishap = {"mishap", "ship", "hips", "mash", "sham", "maps", "spam",
                             "amps",   "hasp", "imps", "hams", "pish", "aphis"};

// The default lists of a test folder. Wheel 2's dictionary adds trade, tread and cedar, which its
// source list lacks, so only the player can score them. The flags decide which wheel pictures are
// copied.
struct Lists {
    QStringList dictionary1 = kMishap, source1 = kMishap;
    QStringList dictionary2 = kTraced + QStringList{"trade", "tread", "cedar"}, source2 = kTraced;
    bool picture1 = true, picture2 = true;
};

void writeList(const QString& path, const QStringList& words) {
    // Words joined by LF with no final line end, written as Latin-1 bytes, which readWordFile
    // reads as Windows-1252.
    ASSERT_TRUE(mmtest::writeFile(path, words.join('\n').toLatin1()));
}

// A program folder with the word lists of a language ('e' or 'a') and the wheel pictures.
QString makeFolder(const QString& folder, char language, const Lists& lists) {
    QDir().mkpath(folder);
    const QString l{QLatin1Char(language)};
    // Going by these names, words_<l>_<n>.txt is wheel n's dictionary and words_<l>_<n>b.txt its
    // source list.
    writeList(folder + "/words_" + l + "_1.txt", lists.dictionary1);
    writeList(folder + "/words_" + l + "_1b.txt", lists.source1);
    writeList(folder + "/words_" + l + "_2.txt", lists.dictionary2);
    writeList(folder + "/words_" + l + "_2b.txt", lists.source2);
    for (int w : {1, 2})
        if (w == 1 ? lists.picture1 : lists.picture2)
            QFile::copy(QStringLiteral(MM_PROGRAMS_DIR "/letterring/wiel_let_%1b.jpg").arg(w),
                        folder + QStringLiteral("/wiel_let_%1b.jpg").arg(w));
    return folder;
}

// The suite's generator after a first draw of `first` (the wheel).
mm::RandomInt wheelFirst(int first, quint32 seed) {
    auto rest = mm::seededRandom(seed);
    auto calls = std::make_shared<int>(0);
    // The call count sits in a shared_ptr, so every copy of the generator shares it. The first
    // call returns first clamped to the asked range, for example 2 for (1, 2) or 1 for (1, 1).
    // Every later call goes to the seeded generator.
    return [=](int lo, int hi) { return (*calls)++ == 0 ? std::clamp(first, lo, hi) : rest(lo, hi); };
}

class LetterringForm : public mmtest::GameFormTest<GameWindow> {
protected:
    // LetterkringForm passes letterkring, the Afrikaans deliverable.
    explicit LetterringForm(const char* deliverable = "letterring") : GameFormTest(deliverable) {
        prepare(form);
    }
    // Used for the fixture's window and for any extra window. Time comes from clockMs, messages
    // are collected instead of shown, and a comparison wait of 0 lets the result follow at once.
    void prepare(GameWindow& f) {
        f.setClock([this] { return clockMs; });
        f.setMessagePresenter([this](QMessageBox::Icon icon, const QString& text) {
            messages << std::pair{icon, text};
        });
        f.setComparisonWait(0);
    }
    void choose(GameWindow& f, int option) {
        ASSERT_TRUE(mmtest::click(&f, "beginbut"));
        ASSERT_TRUE(mmtest::click(&f, QStringLiteral("option%1").arg(option)));
        // Runs draw slices until the draw ends, at most 1000, so a draw that never finishes cannot
        // hang the test.
        for (int slice = 0; f.drawing() && slice < 1000; ++slice)
            f.drawtimerTimer();
    }
    // Spins out every letter as a child does, one click each, the wheel turning tick by tick.
    void spinAll() {
        // The tag is the number of letters to reveal. Starting from those already shown lets a
        // test call this after spinning some letters itself.
        const int n = form.level()->tag;
        for (int i = int(form.revealedLetters().size()); i < n; ++i) {
            ASSERT_TRUE(mmtest::click(&form, "spinbut")) << "letter " << i;
            EXPECT_FALSE(form.findChild<QWidget*>("spinbut")->isEnabled());
            // Ticks the spin until one more letter shows, at most 1000 ticks. The letters must
            // come out in puzzle order.
            for (int tick = 0; form.revealedLetters().size() == i && tick < 1000; ++tick)
                form.animatetimerTimer();
            ASSERT_EQ(form.revealedLetters(), form.puzzleLetters().left(i + 1));
        }
    }
    QTableWidget* grid() { return mmtest::control<QTableWidget>(&form, "wordsEdit"); }
    // Return commits the row and moves to the next.
    void type(const QString& text) {
        QTest::keyClicks(grid(), text);
        QTest::keyClick(grid(), Qt::Key_Return);
    }
    QString cell(int row, int column) {
        const QTableWidgetItem* item = grid()->item(row, column);
        // A cell never filled has no item and reads as empty.
        return item ? item->text() : QString();
    }
    QString label(const char* name) { return mmtest::control<QLabel>(&form, name)->text(); }
    QLabel* hint() { return mmtest::control<QLabel>(&form, "hintbox"); }

    // Tests move time forward by adding to this value.
    qint64 clockMs = 1000;
    QList<std::pair<QMessageBox::Icon, QString>> messages;
};

class LetterkringForm : public LetterringForm {
protected:
    LetterkringForm() : LetterringForm("letterkring") {}
};

int value(const DrawnLetters& d, const QString& word, const Level& level) {
    // The expected score of a word, upper-cased as the scorer takes it.
    return wordValue(word.toUpper(), d.values, level);
}

} // namespace

TEST_F(LetterringForm, PlaysAHardRoundToTheComparisonAndTheTable) {
    mmtest::expectFrameTexts(form);
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    // The first random draw picks wheel 2, whose lists hold only words of TRACED.
    form.setRandom(wheelFirst(2, 5));
    choose(form, 3);
    ASSERT_TRUE(messages.isEmpty()) << messages.value(0).second.toStdString();
    ASSERT_EQ(form.wheel()->number, 2);
    ASSERT_EQ(form.level()->tag, 6);
    QString sorted = form.puzzleLetters();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "ACDERT");
    auto* letters = mmtest::control<QLabel>(&form, "letterpanel");
    // The letter panel is small beside the wheel while spinning, and grows across the top once
    // every letter is out.
    EXPECT_EQ(letters->geometry(), QRect(68, 121, 182, 77));
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "Dst")->isVisible());

    spinAll();
    EXPECT_EQ(letters->geometry(), QRect(0, 25, 320, 135));
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(grid()->hasFocus());
    EXPECT_FALSE(mmtest::control<QWidget>(&form, "spinbut")->isVisible());
    EXPECT_EQ(label("LetPunte1"), "A=10, C=20, D=30, E=40, R=50");
    EXPECT_EQ(label("LetPunte2"), "T=60");
    EXPECT_EQ(label("Bonus1"), "5-Letters = 1000, 6-Letters = 2000");
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "Bonus1")->isVisible());
    EXPECT_FALSE(mmtest::control<QLabel>(&form, "Bonus2")->isVisible());
    EXPECT_EQ(label("wordstotal"), "13");
    EXPECT_EQ(label("headingpanel"), "Create words with these letters");
    EXPECT_EQ(label("hline1"), "ENTER WORDS HERE:");
    EXPECT_EQ(label("hline2"), "(MIN. 4-LETTER WORDS)");
    EXPECT_EQ(label("puntelabel"), "SCORE");
    EXPECT_EQ(label("timelabel"), "05:00");
    // Every control must give a screen reader something: an accessible name, or a label's own
    // text.
    for (const char* name : {"spinbut",
                             "okbut",
                             "beginbut",
                             "puntebut",
                             "eplogo",
                             "instructImg",
                             "klikspin",
                             "wielinaksie",
                             "Src",
                             "Dst",
                             "letterpanel",
                             "headingpanel",
                             "punteinfopanel",
                             "LetPunte1",
                             "LetPunte2",
                             "Bonus1",
                             "Bonus2",
                             "Bonus3",
                             "wordsEdit",
                             "numwordspanel",
                             "wordsdone",
                             "wordstotal",
                             "wordsheadingpanel",
                             "hline1",
                             "hline2",
                             "puntelabel",
                             "vertline",
                             "totalpanel",
                             "totalscorelabel",
                             "timepanel",
                             "timelabel",
                             "comparepanel",
                             "option1",
                             "option2",
                             "option3"}) {
        const QWidget* w = mmtest::findControl(&form, name);
        const auto* l = qobject_cast<const QLabel*>(w);
        EXPECT_TRUE(w && (!w->accessibleName().isEmpty() || (l && !l->text().isEmpty()))) << name;
    }

    const DrawnLetters& d = form.round()->drawn();
    const Level& hard = *form.level();
    // The computer's first word, so it stands in both lists.
    const QString shared = d.computerWords.first();
    // trade is in the dictionary but not the source list, so it is the player's alone.
    type("trade");
    EXPECT_EQ(cell(0, 1), "1190"); // 60 + 50 + 10 + 30 + 40 + 1000
    EXPECT_EQ(grid()->currentRow(), 1);
    type(shared);
    EXPECT_EQ(cell(1, 1), QString::number(value(d, shared, hard)));
    // Typed again in another case and without Return: the word is already used, so it scores 0 and
    // the hint appears.
    QTest::keyClicks(grid(), "Trade");
    EXPECT_EQ(cell(2, 1), "0");
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_EQ(hint()->accessibleName(), "You already used this word!");
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_FALSE(hint()->isVisible()) << "the next key closes the hint";
    // TRACED has one T, so the second T is refused and only the hint answers it.
    QTest::keyClicks(grid(), "tt");
    EXPECT_EQ(cell(3, 0), "T");
    EXPECT_EQ(hint()->accessibleName(), "You have used all the T's!");
    QTest::keyClicks(grid(), "zq 9");
    EXPECT_EQ(cell(3, 0), "T");
    EXPECT_FALSE(hint()->isVisible()) << "a letter not drawn does nothing and shows nothing";
    // With the T kept, the row reads TARD.
    QTest::keyClicks(grid(), "ard");
    EXPECT_EQ(cell(3, 1), "0") << "TARD is no word";
    // Four Backspaces empty the row.
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QTest::keyClick(grid(), Qt::Key_Backspace);
    EXPECT_EQ(cell(3, 1), "") << "an empty row shows no score";
    // Only the two scored rows count; the repeat and the emptied row add nothing.
    const int total = 1190 + value(d, shared, hard);
    EXPECT_EQ(label("totalscorelabel"), QString::number(total));
    EXPECT_EQ(label("wordsdone"), "2");

    form.timeouttimerTimer(); // time left: nothing ends
    EXPECT_TRUE(form.entryRunning());
    ASSERT_TRUE(mmtest::click(&form, "okbut"));
    EXPECT_FALSE(form.entryRunning());
    // The result is in sight above the comparison, whose picture has it at the bottom as well.
    const QString result =
        form.comparison().outcome == Outcome::Won ? "You have won!" : "Sorry! You have lost!";
    EXPECT_EQ(label("hline1"), result);
    EXPECT_EQ(label("hline2"), "SEE COMPARISON BELOW:");
    EXPECT_TRUE(mmtest::uncovered(mmtest::control<QLabel>(&form, "hline1")));
    EXPECT_EQ(label("puntelabel"), "");
    EXPECT_FALSE(mmtest::control<QWidget>(&form, "vertline")->isVisible());
    EXPECT_TRUE(mmtest::control<QScrollArea>(&form, "comparepanel")->isVisible());
    // Sized for 2 player words and 13 computer words; the longer list sets the height.
    EXPECT_EQ(form.comparisonPicture().size(), comparisonSize(2, 13));
    // The shared word counts twice in the comparison: 1190 plus two times its value.
    EXPECT_EQ(form.comparison().playerTotal, total + value(d, shared, hard));
    EXPECT_EQ(label("totalscorelabel"), QString::number(form.comparison().playerTotal));
    EXPECT_TRUE(mmtest::uncovered(mmtest::control<QLabel>(&form, "totalscorelabel")));

    // The empty table takes the score: name entry.
    ASSERT_TRUE(form.namePending());
    EXPECT_TRUE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(mmtest::uncovered(mmtest::control<QLabel>(&form, "totalscorelabel")));
    // Name entry ends with Return. load() rereads the table to prove the entry was stored.
    QTest::keyClicks(form.nameEdit(), "ann");
    QTest::keyClick(form.nameEdit(), Qt::Key_Return);
    EXPECT_FALSE(form.namePending());
    form.topTen().load();
    ASSERT_EQ(form.topTen().count(), 1);
    EXPECT_EQ(form.topTen().entry(1).score, form.comparison().playerTotal);
    // The level code is the level's tag, shown as Hard in the table.
    EXPECT_EQ(form.topTen().entry(1).levelCode, 6);
    EXPECT_EQ(form.topTen().rows()[0][2], "Hard");
    // Closing the table leaves the window open with New game ready.
    ASSERT_TRUE(mmtest::click(&form, "okbut2"));
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.isVisible());
}

// More words than the computer kept: the count says so in words; the comparison's waits then run on
// their timer while the window stays live.
TEST_F(LetterringForm, MoreWordsThanTheComputerKeptThenTheWaitsBeforeTheTable) {
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    form.setRandom(wheelFirst(2, 5));
    choose(form, 3);
    ASSERT_TRUE(messages.isEmpty()) << messages.value(0).second.toStdString();
    spinAll();
    // Thirteen words, as many as the computer kept, still show the plain count beside wordstotal.
    for (const QString& word : kTraced.mid(0, 13))
        type(word);
    EXPECT_EQ(label("wordsdone"), "13");
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "wordstotal")->isVisible());
    // A 14th word, trade, which the computer cannot have, turns the count into a sentence. The
    // sentence hides wordstotal and wordsof, and numwordspanel reads it out.
    type("trade");
    auto* done = mmtest::control<QLabel>(&form, "wordsdone");
    EXPECT_EQ(done->text(), "14 words — the computer found 13");
    EXPECT_EQ(mmtest::control<QWidget>(&form, "numwordspanel")->accessibleName(), done->text());
    EXPECT_FALSE(mmtest::control<QLabel>(&form, "wordstotal")->isVisible());
    EXPECT_FALSE(mmtest::control<QLabel>(&form, "wordsof")->isVisible());
    // Word-wrapped, the sentence's bounding box must stay inside the label.
    EXPECT_TRUE(done->contentsRect().contains(
        QFontMetrics(done->font()).boundingRect(done->contentsRect(), Qt::TextWordWrap, done->text())))
        << "the text fits its panel";

    // With a 3000 ms wait the comparison shows at once and New game stays enabled, but the table
    // waits on the pending step. The first fire opens name entry with the congratulations panel.
    // The second hides that panel and puts focus in the name box.
    form.setComparisonWait(3000);
    ASSERT_TRUE(mmtest::click(&form, "okbut"));
    EXPECT_TRUE(mmtest::control<QScrollArea>(&form, "comparepanel")->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    ASSERT_TRUE(form.pendingStep()->timer().isActive());
    EXPECT_EQ(form.pendingStep()->timer().interval(), 3000);
    form.pendingStep()->fire();
    EXPECT_TRUE(form.namePending());
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    form.pendingStep()->fire();
    EXPECT_FALSE(form.gelukPanel()->isVisible());
    EXPECT_EQ(form.focusWidget(), form.nameEdit());
    EXPECT_FALSE(form.pendingStep()->isPending());
}

TEST_F(LetterringForm, LettersFillTheLastCircles) {
    // Two letters on a Hard board: only the last two of six circles, slots 4 and 5, should turn
    // red.
    const QImage circles = drawLetterCircles(6, "AB");
    ASSERT_EQ(circles.size(), QSize(kCirclesWidth, kCirclesHeight));
    // Hard: one row of six circles of 84 pixels, 6 apart, from y 70.
    for (int slot = 0; slot < 6; ++slot) {
        int red = 0;
        for (int y = 70; y < 154; ++y)
            for (int x = 6 + slot * 90; x < 6 + slot * 90 + 84; ++x)
                red += qRed(circles.pixel(x, y)) > 200 && qGreen(circles.pixel(x, y)) < 80;
        EXPECT_EQ(red > 50, slot >= 4) << "slot " << slot;
    }
}

TEST_F(LetterringForm, ComparisonPictureSizeFollowsTheLongerList) {
    Comparison c;
    c.player = {{"STARE", 320, true}, {"POLE", 70, false}};
    c.computer = {{"STARE", 320, true}, {"PLATE", 295, false}, {"ROSE", 95, false}};
    const int lh = comparisonLineHeight();
    EXPECT_GT(lh, 30);
    // Width is always 602 and height (lines + 4) × line height + 100, where lines is the longer
    // list. For example, 2 and 3 words give 7 × lh + 100, and 0 and 0 give 4 × lh + 100.
    for (auto [player, computer, lines] : {std::tuple{2, 3, 3}, {0, 0, 0}, {40, 50, 50}, {50, 12, 50}})
        EXPECT_EQ(comparisonSize(player, computer), QSize(602, (lines + 4) * lh + 100));
    const QImage image =
        drawComparison(c, {"Your words", "Computer's words", "TOTAL: ", "Sorry! You have lost!"});
    ASSERT_EQ(image.size(), comparisonSize(2, 3));
    EXPECT_EQ(image.pixel(300, 20), qRgb(255, 255, 255)) << "the line down the middle";
    EXPECT_EQ(image.pixel(5, 45), qRgb(0, 0, 0));
    // Counts pixels of one colour over the first three word lines, from y 55, within a column
    // range.
    const auto count = [&](QRgb colour, int from, int to) {
        int n = 0;
        for (int y = 55; y < 55 + 3 * lh; ++y)
            for (int x = from; x < to; ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    const QRgb green = qRgb(0, 128, 0), aqua = qRgb(0, 255, 255), white = qRgb(255, 255, 255);
    // By these checks, green appears in both columns, white only among the player's words and aqua
    // only among the computer's.
    EXPECT_GT(count(green, 0, 299), 0);
    EXPECT_GT(count(white, 0, 299), 0);
    EXPECT_EQ(count(aqua, 0, 299), 0);
    EXPECT_GT(count(green, 304, 602), 0);
    EXPECT_GT(count(aqua, 304, 602), 0);
}

// Easy letters spell words of ten letters and more: their lines shrink to their columns.
TEST_F(LetterringForm, ComparisonLinesStayInTheirColumns) {
    Comparison c;
    c.player = {{"TROGLODIETE", 5214, true}, {"WOLKEKRABBER", 5480, false}, {"POLE", 70, false}};
    c.computer = {{"TROGLODIETE", 5214, true}, {"OORGETROETELDE", 9999, false}};
    const QImage image =
        drawComparison(c, {"Your words", "Computer's words", "TOTAL: ", "Sorry! You have lost!"});
    const int lh = comparisonLineHeight();
    // Counts non-black pixels over the first three word lines within a column range.
    const auto lit = [&](int from, int to) {
        int n = 0;
        for (int y = 55; y < 55 + 3 * lh; ++y)
            for (int x = from; x < to; ++x)
                n += image.pixel(x, y) != qRgb(0, 0, 0);
        return n;
    };
    // Long words and their scores must leave the margins black: before and after the middle line
    // and at the right edge.
    EXPECT_EQ(lit(296, 300), 0) << "before the middle line";
    EXPECT_EQ(lit(303, 311), 0) << "between the middle line and the computer's words";
    EXPECT_EQ(lit(598, 602), 0) << "at the right edge";
    EXPECT_GT(lit(200, 296), 0) << "the player's scores are drawn";
    EXPECT_GT(lit(500, 598), 0) << "the computer's scores are drawn";
}

TEST_F(LetterkringForm, PlaysAMediumRoundWithTheShippedListsUntilTheTimeRunsOut) {
    mmtest::expectFrameTexts(form);
    // The shipped Afrikaans lists, with seed 11 choosing the wheel and letters.
    form.setDataFolder(QStringLiteral(MM_PROGRAMS_DIR "/letterkring"));
    form.setRandom(mm::seededRandom(11));
    choose(form, 2);
    ASSERT_TRUE(messages.isEmpty()) << messages.value(0).second.toStdString();
    ASSERT_NE(form.wheel(), nullptr);
    spinAll();
    EXPECT_EQ(label("headingpanel"), "Bou woorde met hierdie letters");
    EXPECT_EQ(label("hline1"), "TIK WOORDE HIER IN:");
    EXPECT_EQ(label("hline2"), "(MIN. 4-LETTER WOORDE)");
    EXPECT_EQ(label("puntelabel"), "PUNTE");
    // Medium gives ten minutes, against five on Hard.
    EXPECT_EQ(label("timelabel"), "10:00");
    // Medium shows a second bonus line but not the third.
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "Bonus2")->isVisible());
    EXPECT_FALSE(mmtest::control<QLabel>(&form, "Bonus3")->isVisible());

    // A computer's word counts, twice when compared; a letter typed once too often gets the hint.
    const DrawnLetters& d = form.round()->drawn();
    // The computer's first word, folded and passed through lettersOnly before it is typed into the
    // grid.
    const QString word = lettersOnly(foldWord(d.computerWords.first()));
    type(word);
    EXPECT_EQ(cell(0, 1), QString::number(value(d, word, *form.level())));
    // Finds a letter drawn only once; typing it twice trips the hint.
    QChar once;
    for (QChar c : d.letters)
        if (d.letters.count(c) == 1) once = c;
    ASSERT_FALSE(once.isNull());
    QTest::keyClicks(grid(), QString(2, once.toLower()));
    // The expected Afrikaans plural: 'e after L, M, N, R, S, X or Z, otherwise 's.
    const QString suffix = QStringLiteral("LMNRSXZ").contains(once) ? "'e" : "'s";
    EXPECT_EQ(hint()->accessibleName(), "Jy het al die " + QString(once) + suffix + " al gebruik!");
    // The hint timer's slot closes the hint.
    form.hidemsgboxtimerTimer();
    EXPECT_FALSE(hint()->isVisible());

    // With 1 ms of the ten minutes left, the label still shows 00:01, so the time left is shown
    // rounded up to the second. The last millisecond ends the round.
    clockMs += 599'999;
    form.timeouttimerTimer();
    EXPECT_EQ(label("timelabel"), "00:01");
    clockMs += 1;
    form.timeouttimerTimer();
    EXPECT_EQ(label("timelabel"), "00:00");
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "timelabel")->styleSheet().contains("red"));
    EXPECT_FALSE(mmtest::control<QWidget>(&form, "okbut")->isEnabled());
    EXPECT_FALSE(form.entryRunning());
    // One typed word loses to the computer's list.
    EXPECT_EQ(label("hline1"), "Jammer! Rekenaar het jou gewen!");
    EXPECT_EQ(label("hline2"), "SIEN VERGELYKING HIER ONDER:");
    // The player's only word is the computer's first, so it is marked shared.
    EXPECT_EQ(form.comparison().player.size(), 1);
    EXPECT_TRUE(form.comparison().player[0].shared);
    auto* time = mmtest::control<QWidget>(&form, "timepanel");
    auto* flash = form.findChild<QTimer*>("flashtimetimer");
    ASSERT_TRUE(flash->isActive());
    int hidden = 0;
    // Each flash tick toggles the time panel. Over 14 ticks it is hidden 7 times, then the timer
    // stops with the panel shown.
    for (int i = 0; i < 14; ++i) {
        form.flashtimetimerTimer();
        hidden += !time->isVisible();
    }
    EXPECT_EQ(hidden, 7);
    EXPECT_TRUE(time->isVisible());
    EXPECT_FALSE(flash->isActive());
    EXPECT_TRUE(form.namePending()) << "the first score of an empty table";
}

TEST_F(LetterringForm, ANewLevelStopsTheOldRoundsSpinAndTime) {
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    form.setRandom(wheelFirst(2, 9));
    choose(form, 3);
    // A spin is under way when a level is chosen again: the new choice stops the animation and
    // clears the letters.
    ASSERT_TRUE(mmtest::click(&form, "spinbut"));
    form.animatetimerTimer();
    ASSERT_TRUE(form.findChild<QTimer*>("animatetimer")->isActive());
    choose(form, 3);
    EXPECT_FALSE(form.findChild<QTimer*>("animatetimer")->isActive());
    EXPECT_EQ(form.revealedLetters(), "");
    spinAll();
    ASSERT_TRUE(form.entryRunning());
    type("trade");

    // 200 s into the round another level starts. Its timeout timer stays stopped until the new
    // letters are out.
    clockMs += 200'000;
    choose(form, 3);
    EXPECT_FALSE(form.findChild<QTimer*>("timeouttimer")->isActive());
    spinAll();
    ASSERT_TRUE(form.entryRunning());
    EXPECT_EQ(cell(0, 0), "") << "a new round starts with an empty grid";
    // The first round's time would be up now; the new round has 200 seconds left.
    clockMs += 100'000;
    form.timeouttimerTimer();
    EXPECT_TRUE(form.entryRunning());
    EXPECT_EQ(label("timelabel"), "03:20");
}

// F1: the kit's how-to-play page with the game's own keys; the round's time stands still under it.
TEST_F(LetterringForm, HowToPlayByF1ListsTheKeysAndHoldsTheRoundsTime) {
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    form.setRandom(wheelFirst(2, 9));
    choose(form, 3);
    spinAll();
    ASSERT_TRUE(form.entryRunning());
    grid()->setFocus();
    // F1 works with focus in the grid during entry.
    mmtest::pressKey(&form, Qt::Key_F1, 0);
    ASSERT_TRUE(form.howToPlayBox());
    const QString page = form.howToPlayBox()->text();
    for (const char* line : {"Return or Space: spin the wheel", "F1: how to play", "Ctrl+Q: stop playing"})
        EXPECT_TRUE(page.contains(line)) << line;
    EXPECT_FALSE(page.contains("pause")) << "the game has no pause";
    // 500 s pass while the page is open. After it closes, the label still shows the level's full
    // time, so the clock did not run.
    clockMs += 500'000;
    QTest::keyClick(form.howToPlayBox(), Qt::Key_Escape);
    // Lets the closing box go, after which howToPlayBox() must be null.
    QApplication::processEvents();
    EXPECT_FALSE(form.howToPlayBox());
    form.timeouttimerTimer();
    EXPECT_TRUE(form.entryRunning());
    EXPECT_EQ(label("timelabel"), Countdown::text(form.level()->seconds));
    EXPECT_EQ(form.focusWidget(), grid());
}

TEST_F(LetterringForm, AWheelWhoseListsCannotServeTheLevelGivesWayToTheOther) {
    QTemporaryDir dir;
    Lists lists;
    // Wheel 1 gets an empty source list and is what the generator picks first, so the game must
    // fall back to wheel 2.
    lists.source1.clear();
    form.setDataFolder(makeFolder(dir.path(), 'e', lists));
    form.setRandom(wheelFirst(1, 3));
    choose(form, 3);
    ASSERT_TRUE(messages.isEmpty()) << messages.value(0).second.toStdString();
    EXPECT_EQ(form.wheel()->number, 2);
    EXPECT_TRUE(mmtest::control<QWidget>(&form, "spinbut")->isEnabled());
    // The fallback wheel's picture is shown at 300 by 300.
    EXPECT_EQ(form.wheelPicture().size(), QSize(300, 300));

    // Neither wheel serves Easy: the player is told, and the window stays for another level.
    choose(form, 1);
    // Easy needs ten letters and the test lists' longest words have six. So no level is set, the
    // spin stays off and only an Information message is shown.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].first, QMessageBox::Information);
    EXPECT_EQ(messages[0].second, "The word lists cannot give letters for this level. Please choose another "
                                  "level, or re-install this program.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.level(), nullptr);
    EXPECT_FALSE(mmtest::control<QWidget>(&form, "spinbut")->isEnabled());
    EXPECT_TRUE(form.beginButton()->isEnabled());

    // An empty dictionary could never score a word: that wheel does not serve either.
    Lists noDictionary;
    noDictionary.dictionary1.clear();
    QTemporaryDir dir2;
    form.setDataFolder(makeFolder(dir2.path(), 'e', noDictionary));
    form.setRandom(wheelFirst(1, 3));
    choose(form, 3);
    ASSERT_NE(form.wheel(), nullptr);
    EXPECT_EQ(form.wheel()->number, 2);
}

TEST_F(LetterringForm, MissingFilesShowTheErrorAndCloseTheProgram) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* remove; // from the folder, for both wheels ("%1" the wheel)
    } cases[] = {
        {"dictionary", "words_e_%1.txt"},
        {"source list", "words_e_%1b.txt"},
        {"wheel picture", "wiel_let_%1b.jpg"},
        {"unreadable wheel picture", "wiel_let_%1b.jpg"},
        {"FIFO in place of the dictionary", "words_e_%1.txt"},
    };
    // Each case gets its own numbered folder, so one case's change does not carry into the next.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = makeFolder(dir.filePath(QString::number(n++)), 'e', {});
        for (int w : {1, 2}) {
            // The file goes for both wheels, so neither can serve as a fallback.
            const QString file = folder + "/" + QString::fromLatin1(c.remove).arg(w);
            QFile::remove(file);
            // Beyond the removal, the unreadable case writes text where the picture was, and the
            // FIFO case puts a named pipe in the dictionary's place.
            if (QByteArray(c.what).startsWith("unreadable")) mmtest::writeFile(file, "not a picture");
            if (QByteArray(c.what).startsWith("FIFO")) mmtest::makeFifo(file);
        }
        // A fresh window for each case, since the error hides the window it was shown on.
        GameWindow f(form.params());
        mmtest::FrameRecords records;
        mmtest::prepareFrame(f, records);
        prepare(f);
        f.setDataFolder(folder);
        messages.clear();
        choose(f, 2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].first, QMessageBox::Critical);
        EXPECT_EQ(messages[0].second, kMissing);
        EXPECT_FALSE(f.isVisible());
        // The wheel animation must not run on after the error.
        EXPECT_FALSE(f.findChild<QTimer*>("animatetimer")->isActive());
    }
}

TEST_F(LetterkringForm, TheMissingFilesMessageIsAfrikaans) {
    QTemporaryDir dir;
    // An empty folder, so every file is missing.
    form.setDataFolder(dir.path());
    choose(form, 1);
    ASSERT_EQ(messages.size(), 1);
    // Built from UTF-8 because of the ê.
    EXPECT_EQ(messages[0].second,
              QString::fromUtf8("Sommige hulpbronlêers ontbreek. Installeer asseblief hierdie "
                                "program weer."));
    EXPECT_FALSE(form.isVisible());
}

// Return, Space and Escape on every screen: nothing ends the program or leaves the child stranded.
// Keys only, from the level to the table: Space on the wheel spins every letter, the words are typed,
// Tab reaches "Finished" and Return ends the round; New game stays ready during the comparison wait.
TEST_F(LetterringForm, PlayedToTheTableByKeysAlone) {
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    form.setRandom(wheelFirst(2, 5));
    form.setComparisonWait(3000);
    // Level option 2 is chosen by keys, then the draw is run out slice by slice.
    mmtest::chooseLevelByKeys(form, 2);
    for (int slice = 0; form.drawing() && slice < 1000; ++slice)
        form.drawtimerTimer();
    for (int i = 0; i < form.level()->tag; ++i) {
        // Focus must return to the wheel after each letter, so Space can spin the next.
        ASSERT_EQ(form.focusWidget(), mmtest::findControl(&form, "Dst")) << "letter " << i;
        mmtest::pressKey(&form, Qt::Key_Space, 0);
        for (int tick = 0; form.revealedLetters().size() == i && tick < 1000; ++tick)
            form.animatetimerTimer();
    }
    ASSERT_EQ(form.focusWidget(), grid());
    // What a screen reader hears for the current row's letter cell: empty before typing, then the
    // letters.
    const auto heardCell = [this] {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
        return table->tableInterface()->cellAt(grid()->currentRow(), 0)->text(QAccessible::Name);
    };
    EXPECT_EQ(heardCell(), "empty");
    QTest::keyClicks(form.focusWidget(), "tr");
    EXPECT_EQ(heardCell(), "TR");
    // Two Backspaces clear TR before the real words.
    mmtest::pressKey(&form, Qt::Key_Backspace, 0);
    mmtest::pressKey(&form, Qt::Key_Backspace, 0);
    for (const QString& word : {QStringLiteral("traced"), QStringLiteral("trade")}) {
        QTest::keyClicks(form.focusWidget(), word);
        mmtest::pressKey(&form, Qt::Key_Return, 0);
    }
    mmtest::pressKey(&form, Qt::Key_Tab, 0);
    ASSERT_EQ(form.focusWidget(), mmtest::findControl(&form, "okbut"));
    mmtest::pressKey(&form, Qt::Key_Return, 0); // an animated click
    // The animated click finishes on real time, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form.entryRunning(); }, 5000));
    EXPECT_TRUE(form.beginButton()->isEnabled()) << "New game stays ready while the result waits";
    ASSERT_TRUE(form.pendingStep()->isPending());
    // A level chosen during the wait ranks the result first: its name comes before a new round.
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.namePending(); }, 5000));
    EXPECT_FALSE(form.entryRunning());
    ASSERT_TRUE(form.pendingStep()->isPending());
    form.pendingStep()->fire(); // the congratulations go
    // Enters the name by keys, with the comparison's player total as the expected score.
    mmtest::enterNameByKeys(form, "ayanda", form.round()->compare().playerTotal);
}

TEST_F(LetterringForm, KeysOnEveryScreenKeepTheGameGoing) {
    QTemporaryDir dir;
    form.setDataFolder(makeFolder(dir.path(), 'e', {}));
    form.setRandom(wheelFirst(2, 4));
    // Before any level, Return, Space and Escape leave the window open.
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        mmtest::pressKey(&form, key, 0);
    EXPECT_TRUE(form.isVisible());
    choose(form, 3);
    // Space on the wheel spins it, as the Spin button does.
    EXPECT_TRUE(mmtest::control<QWidget>(&form, "Dst")->hasFocus());
    // Space on the wheel starts the spin animation.
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    EXPECT_TRUE(form.findChild<QTimer*>("animatetimer")->isActive());
    // Keys during a spin neither close the window nor bring back the level panel.
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        mmtest::pressKey(&form, key, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.levelPanel()->isVisible());
    for (int tick = 0; form.revealedLetters().isEmpty() && tick < 1000; ++tick)
        form.animatetimerTimer();
    spinAll();
    // Space and Escape in the grid must not end entry or take focus from it.
    for (int key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return})
        mmtest::pressKey(&form, key, 0);
    EXPECT_TRUE(form.entryRunning());
    EXPECT_TRUE(grid()->hasFocus());
    EXPECT_EQ(grid()->currentRow(), 1) << "Return moved to the next row";
    ASSERT_TRUE(mmtest::click(&form, "okbut"));
    EXPECT_FALSE(form.namePending()) << "no points, no place in the table";
    EXPECT_TRUE(form.beginButton()->isEnabled());
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        mmtest::pressKey(&form, key, 0);
    EXPECT_TRUE(form.isVisible());
    // The score button opens the table and Escape closes it, the window staying open.
    ASSERT_TRUE(mmtest::click(&form, "puntebut"));
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.isVisible());
}
