/*
 * Drives ChartWindow offscreen and calls its timer slots by hand, so every animation step, marked
 * answer and read-out is checked tick by tick. The Chart fixture fills a FakeTrainerHost, and
 * open() builds a fresh window that owns a FakePlayer and draws from a seeded random source, so
 * drills repeat exactly. finishOpening() and startDrill() then walk through the fade, the title
 * slide and the option panel in the order the window needs. Results are read from the
 * LayeredBoard, from child widgets found by object name, from the sounds logged in host.sounds and
 * from the drill state.
 */
#include "trainer/practice/chart/ChartWindow.h"

#include "common/BoardView.h"
#include "common/LayeredBoard.h"
#include "common/RandomInt.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/practice/content/ContentContainer.h"
#include "trainer/practice/print/tests/PdfInspect.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>

using namespace chart;
using Layer = ChartWindow::Layer;
using Colour = ChartWindow::BoxColour;

namespace {

// Content folder set by the build through MM_TABLES_DIR; the trailing slash lets file paths be
// appended directly.
const QString kTablesDir = QStringLiteral(MM_TABLES_DIR) + "/";

// A player that plays whatever it is given, as far as the test says.
struct FakePlayer : ClipPlayer {
    // Any non-empty bytes count as a loaded clip; empty bytes leave the player unloaded.
    bool load(const QByteArray& wav) override {
        isLoaded = !wav.isEmpty();
        return isLoaded;
    }
    bool loaded() const override { return isLoaded; }
    // Each play restarts at position 0 and is counted, so tests can see how many clips began.
    void play() override {
        isPlaying = true;
        position = 0;
        ++plays;
    }
    void stop() override { isPlaying = false; }
    bool playing() const override { return isPlaying; }
    qint64 positionMs() const override { return position; }
    qint64 lengthMs() const override { return length; }
    // Ends the clip as a real player would: stopped, at its full length, and with onFinished
    // called so the window reacts to the end.
    void finish() {
        isPlaying = false;
        position = length;
        onFinished();
    }

    bool isLoaded = false;
    bool isPlaying = false;
    qint64 position = 0;
    // Clip length in milliseconds; tests place position relative to it, for example 50 ms before
    // the end.
    qint64 length = 12000;
    int plays = 0;
};

// Each mark becomes eight little-endian bytes, the layout of a .tme time-mark file.
QByteArray markBytes(const TimeMarks& marks) {
    QByteArray bytes;
    for (qint64 v : marks) {
        char le[8];
        qToLittleEndian(v, le);
        bytes.append(le, 8);
    }
    return bytes;
}

// A chart screen driven offscreen; its timers are called by hand.
struct Chart : testing::Test {
    // The host is filled before any window exists, because open() hands it to the window's
    // constructor; game sounds are on, and tests read the requested sounds from host.sounds.
    Chart() {
        language::setTrainerLanguage(u'E');
        host.key = 7;
        host.folder = kTablesDir;
        host.tablesSettings.gameSounds = true;
    }
    // The trainer language is global, so a test that opened with u'A' must not leave it set for
    // the next test.
    ~Chart() override { language::setTrainerLanguage(u'E'); }

    // Sets the host and global language first because the window is built with them; assigning
    // form discards any earlier window. The fake player is handed over, so player stays valid only
    // while form owns it, and seed 2024 fixes the drawn lists.
    ChartWindow& open(QChar language = u'E') {
        host.language = language;
        language::setTrainerLanguage(language);
        form = std::make_unique<ChartWindow>(host);
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        form->setClipPlayer(std::move(fake));
        form->setRandom(mm::seededRandom(2024));
        return *form;
    }
    template <class T> T* child(const QString& name) { return mmtest::control<T>(form.get(), name); }
    // isVisibleTo checks visibility relative to the form, so it works even though most tests never
    // show the form.
    bool visible(const QString& name) { return child<QWidget>(name)->isVisibleTo(form.get()); }
    const mm::LayeredBoard& board() { return form->board(); }
    QTimer* timer(const QString& name) {
        auto* found = form->findChild<QTimer*>(name);
        // A missing timer is reported as a non-fatal failure that names it, and null is returned.
        if (!found) ADD_FAILURE() << "no timer " << name.toStdString();
        return found;
    }
    bool timerActive(const QString& name) { return timer(name)->isActive(); }

    // Runs the opening animation to its end.
    void finishOpening() {
        // Timers never fire on their own in these tests, so each slot is called while its timer
        // stays active; the fade must end before the title slide runs.
        while (timerActive("fadetimer"))
            form->fadetimerTimer();
        while (timerActive("slidetitletimer"))
            form->slidetitletimerTimer();
    }
    // Opens the option panel and starts with the given tables ({} for all) and kind.
    void startDrill(std::initializer_list<int> tables, bool multiples) {
        finishOpening();
        form->beginbutClick();
        // An empty list picks All Tables; otherwise Own selection, which clears every tick, is
        // picked and each chosen box is then clicked.
        if (tables.size() == 0) {
            child<QRadioButton>("tabsel1")->click();
        } else {
            child<QRadioButton>("tabsel2")->click();
            for (int t : tables)
                child<QCheckBox>(QString("t%1").arg(t))->click();
        }
        child<QRadioButton>(multiples ? "typeq2" : "typeq1")->click();
        form->startlabelClick();
    }
    void type(const QString& keys) {
        // Sends each character as the matching digit key; only digits are expected.
        for (QChar c : keys)
            QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + c.digitValue()));
    }
    // Answers rightly and moves on until the question on screen has the product.
    void answerUntil(int product) {
        // Answers each question with its product and fires the next-question timer; the 200-step
        // cap turns a product that never comes up into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 200 && form->drill().current().product() != product; ++i) {
            type(QString::number(form->drill().current().product()));
            form->nexttimerTimer();
        }
        ASSERT_EQ(form->drill().current().product(), product);
    }
    QLabel* box() { return child<QLabel>("cursor"); }
    // The cell's place on the board: x starts at 150 + 41, with 37 pixels per column plus one
    // extra pixel every two columns; y starts at 11 + 41, with rows 37 apart. For {2, 5}: x = 150
    // + 41 + 148 + 2 = 341, y = 11 + 41 + 37 = 89.
    QPoint expectedBoxAt(const Cell& cell) {
        return {150 + 41 + 37 * (cell.multiplier - 1) + (cell.multiplier - 1) / 2,
                11 + 41 + 37 * (cell.table - 1)};
    }
    // The text of the error box that the next blocking step shows (answered at once).
    std::shared_ptr<QString> catchMessageBox() {
        // The zero-delay shot runs inside the modal loop that the following blocking call enters;
        // it reads the active message box and accepts it. With no modal box the text stays empty,
        // and the shared pointer lets the test read the text after the lambda has run.
        auto text = std::make_shared<QString>();
        QTimer::singleShot(0, [text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->text();
                box->accept();
            }
        });
        return text;
    }

    host::FakeTrainerHost host;
    std::unique_ptr<ChartWindow> form;
    FakePlayer* player = nullptr;
};

} // namespace

TEST_F(Chart, OpensWithFadeSlidingTitleAndExplanationInBothLanguages) {
    struct Case {
        QChar language;
        int titleWidth;
        QString infoStart, start, multiples;
    };
    const Case cases[] = {
        {u'E', 748, "The Times Tables Chart is used as an aid", "<Click here to start>", "Multiples"},
        {u'A', 667, "Die Maaltafel-Tabel word gebruik as 'n hulpmiddel", "<Klik hier om te begin>",
         "Veelvoude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toLatin1());
        open(c.language);
        EXPECT_TRUE(board().hasLayer(Layer::NumbersLayer));
        EXPECT_EQ(board().layerOpacity(Layer::FadeLayer), 255);
        EXPECT_FALSE(visible("botbuttonpanel"));
        // One fade tick lowers the fade layer from 255 to 245; the count below includes this tick.
        form->fadetimerTimer();
        EXPECT_EQ(board().layerOpacity(Layer::FadeLayer), 245);
        int ticks = 1;
        while (timerActive("fadetimer")) {
            form->fadetimerTimer();
            ++ticks;
        }
        // The fade ends after 26 ticks in all, which removes its layer and shows the bottom
        // buttons.
        EXPECT_EQ(ticks, 26);
        EXPECT_FALSE(board().hasLayer(Layer::FadeLayer));
        EXPECT_TRUE(visible("botbuttonpanel"));

        // The title slides in from the right, 60 pixels a tick, and stops at the centre.
        const int target = 400 - c.titleWidth / 2;
        // The title is centred on x 400. For English, width 748 gives target 26 and a start at 26
        // + 748 + 100 = 874; one tick later it is at 814, which is target + width + 40.
        EXPECT_EQ(board().layerRect(Layer::TitleLayer), QRect(target + c.titleWidth + 100, 60, c.titleWidth,
                                                              board().layerRect(Layer::TitleLayer).height()));
        EXPECT_TRUE(timerActive("slidetitletimer"));
        form->slidetitletimerTimer();
        EXPECT_EQ(board().layerPos(Layer::TitleLayer).x(), target + c.titleWidth + 40);
        while (timerActive("slidetitletimer"))
            form->slidetitletimerTimer();
        EXPECT_EQ(board().layerPos(Layer::TitleLayer), QPoint(target, 60));
        EXPECT_EQ(board().layerRect(Layer::FrameLayer), QRect(213, 176, 370, 324));
        EXPECT_TRUE(visible("infopanel"));
        EXPECT_TRUE(child<QLabel>("infotext")->text().startsWith(c.infoStart));
        EXPECT_EQ(child<QPushButton>("startlabel")->text(), c.start);
        EXPECT_EQ(child<QRadioButton>("typeq2")->text(), c.multiples);
        // Replay is disabled before any drill starts.
        EXPECT_FALSE(child<QWidget>("replaybut")->isEnabled());
    }
}

TEST_F(Chart, ChartNumbersSitOnTheirCells) {
    open();
    // Layer 3 at (150, 12): 12 x 12 numbers; the cell 12 x 12 holds ink, the gap between cells none.
    EXPECT_EQ(board().layerRect(Layer::NumbersLayer), QRect(150, 12, 492, 486));
    const QImage numbers = board().layerImage(Layer::NumbersLayer);
    // True if any pixel in r, its bottom and right edges included, has non-zero alpha.
    auto inkIn = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(numbers.pixel(x, y)) > 0) return true;
        return false;
    };
    // Top-left of cell 12 x 12 in layer coordinates, (453, 448); the + 5 is the extra pixel for
    // every two columns, (12 - 1) / 2, as in expectedBoxAt.
    const int x12 = 41 + 37 * 11 + 5, y12 = 41 + 37 * 11;
    EXPECT_TRUE(inkIn(QRect(x12 + 4, y12 + 8, 30, 20)));
    // The 40-pixel strips along the left and top edges must hold no ink.
    EXPECT_FALSE(inkIn(QRect(0, 0, 40, 486)));
    EXPECT_FALSE(inkIn(QRect(0, 0, 492, 40)));
}

TEST_F(Chart, StartIsRefusedWithoutTablesOrWithOnlyTableOneForMultiples) {
    open();
    finishOpening();
    form->beginbutClick();
    EXPECT_TRUE(visible("optionpanel"));
    EXPECT_FALSE(visible("infopanel"));
    EXPECT_FALSE(child<QWidget>("beginbut")->isEnabled());
    EXPECT_EQ(host.sounds.back(), Sound::Bleep);
    // "All Tables" ticks and locks every table; "Own selection" clears and unlocks them.
    EXPECT_TRUE(child<QRadioButton>("tabsel1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("t5")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("t5")->isEnabled());
    child<QRadioButton>("tabsel2")->click();
    EXPECT_EQ(host.sounds.back(), Sound::Click);
    EXPECT_FALSE(child<QCheckBox>("t5")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("t5")->isEnabled());

    // The refusal appears in room kept for it: the start link stays where the child clicked.
    form->show();
    // Showing the form and processing events lays the panel out, so the geometry taken next is the
    // real one to compare after the refusals.
    QApplication::processEvents();
    const QRect start = child<QWidget>("startlabel")->geometry();
    form->startlabelClick();
    EXPECT_EQ(child<QLabel>("hintlabel")->text(), "Tick at least one table first.");
    EXPECT_EQ(host.sounds.back(), Sound::Cancel);
    EXPECT_FALSE(form->drill().started());
    EXPECT_TRUE(visible("optionpanel"));

    // Changing the selection clears the previous hint.
    child<QCheckBox>("t1")->click();
    EXPECT_TRUE(child<QLabel>("hintlabel")->text().isEmpty());
    child<QRadioButton>("typeq2")->click();
    form->startlabelClick();
    EXPECT_EQ(child<QLabel>("hintlabel")->text(),
              "The 1x table has no multiples to find. Tick another table too.");
    EXPECT_FALSE(form->drill().started());
    QApplication::processEvents();
    EXPECT_EQ(child<QWidget>("startlabel")->geometry(), start);

    // Table 1 alone is fine for "Multiplication".
    child<QRadioButton>("typeq1")->click();
    form->startlabelClick();
    EXPECT_TRUE(form->drill().started());
    EXPECT_EQ(form->drill().current().table, 1);
}

TEST_F(Chart, TypedAnswersAreMarkedAndTheRightOneShown) {
    open();
    startDrill({7}, false);
    // Starting plays the start sound and replaces the title and frame with the score layer.
    EXPECT_EQ(host.sounds.back(), Sound::Start);
    EXPECT_FALSE(board().hasLayer(Layer::TitleLayer));
    EXPECT_FALSE(board().hasLayer(Layer::FrameLayer));
    EXPECT_TRUE(board().hasLayer(Layer::ScoreLayer));
    EXPECT_EQ(board().layerPos(Layer::ScoreLayer), QPoint(663, 320));
    EXPECT_TRUE(child<QWidget>("beginbut")->isEnabled());
    EXPECT_TRUE(child<QWidget>("replaybut")->isEnabled());
    // With table 7 alone, 56 can only be 7 x 8.
    answerUntil(56);

    // The box, black, on the cell of 8 x 7; the arrows point at its row and column.
    const Cell cell = form->drill().current();
    EXPECT_EQ(box()->pos(), expectedBoxAt(cell));
    // The row arrow sits at x 50 on the box's row; the column arrow sits at y 12 above the box's
    // column.
    EXPECT_EQ(board().layerPos(Layer::RowArrowLayer), QPoint(50, expectedBoxAt(cell).y()));
    EXPECT_EQ(board().layerPos(Layer::ColumnArrowLayer), QPoint(expectedBoxAt(cell).x(), 12));
    EXPECT_EQ(board().layerOpacity(Layer::RowArrowLayer), 255);
    // The clip name is the multiplier, then x and the table, for example 8x7.wav.
    EXPECT_EQ(form->currentClip(), QString("%1x7.wav").arg(cell.multiplier));
    EXPECT_EQ(form->boxColour(), Colour::Black);
    const int correct = form->drill().correct();
    // Screen readers hear the question; right and wrong also show as a tick or a cross on the box.
    const QString question = QString("%1 x %2 = ").arg(cell.table).arg(cell.multiplier);
    // The box takes focus, and its accessible name is the question, extended later with the typed
    // digits and the verdict.
    EXPECT_EQ(form->focusWidget(), box());
    EXPECT_EQ(box()->accessibleName(), question);
    const auto mark = [this] {
        return visible("answermark") ? child<QLabel>("answermark")->text() : QString();
    };
    EXPECT_EQ(mark(), "");

    // 5 waits, Enter on it and letters do nothing, 55 is wrong.
    type("5");
    QTest::keyClick(form.get(), Qt::Key_Return);
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_EQ(box()->text(), "5");
    EXPECT_EQ(box()->accessibleName(), question + "5");
    EXPECT_EQ(form->boxColour(), Colour::Black);
    // Typing the second digit marks 55 as wrong: the box turns red, a cross appears over it, the
    // wrong count rises and one of the WrongSoundCount wrong sounds plays.
    type("5");
    EXPECT_EQ(box()->text(), "55");
    EXPECT_EQ(form->boxColour(), Colour::Red);
    EXPECT_EQ(mark(), "✗");
    EXPECT_EQ(box()->accessibleName(), question + "55 wrong");
    EXPECT_TRUE(child<QLabel>("answermark")->geometry().intersects(box()->geometry()));
    EXPECT_EQ(form->boxBackground(), QColor(255, 0, 0));
    EXPECT_EQ(form->drill().wrong(), 1);
    EXPECT_GE(int(host.sounds.back()), int(Sound::Wrong1));
    EXPECT_LT(int(host.sounds.back()), int(Sound::Wrong1) + WrongSoundCount);
    // The right answer waits for showcorrecttimer, while the glow timer runs every 150 ms.
    EXPECT_TRUE(timerActive("showcorrecttimer"));
    EXPECT_EQ(timer("glowtimer")->interval(), 150);
    // Keys typed after an answer has been marked are ignored.
    type("6");
    EXPECT_EQ(box()->text(), "55");

    // Firing showcorrecttimer writes the product in green; the wait before the next question is
    // then 1500 ms, against 600 ms after a right answer.
    form->showcorrecttimerTimer();
    EXPECT_EQ(box()->text(), "56");
    EXPECT_EQ(form->boxColour(), Colour::Green);
    EXPECT_EQ(mark(), "✓");
    // Heard as the answer to a wrong try, never as "right".
    EXPECT_EQ(box()->accessibleName(), "Your answer was wrong. " + question + "56");
    EXPECT_EQ(timer("nexttimer")->interval(), 1500);
    // The next question starts with an empty black box and no mark.
    form->nexttimerTimer();
    EXPECT_EQ(form->boxColour(), Colour::Black);
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(mark(), "");

    type(QString::number(form->drill().current().product()));
    EXPECT_EQ(form->boxColour(), Colour::Green);
    EXPECT_EQ(mark(), "✓");
    EXPECT_TRUE(box()->accessibleName().endsWith(" right"));
    EXPECT_EQ(form->drill().correct(), correct + 1);
    EXPECT_GE(int(host.sounds.back()), int(Sound::Correct1));
    EXPECT_EQ(timer("nexttimer")->interval(), 600);
}

TEST_F(Chart, GlowBlinksTheBoxAndTheArrows) {
    open();
    startDrill({3}, false);
    QFrame* frame = child<QFrame>("cursorframe");
    // Six glow ticks fade each arrow by 30, down to 75, and hide the frame around the box; six
    // more bring the arrows back to 255 and show the frame again.
    for (int step = 1; step <= 6; ++step)
        form->glowtimerTimer();
    EXPECT_EQ(board().layerOpacity(Layer::RowArrowLayer), 255 - 30 * 6);
    EXPECT_FALSE(frame->isVisibleTo(form.get()));
    for (int step = 5; step >= 0; --step)
        form->glowtimerTimer();
    EXPECT_EQ(board().layerOpacity(Layer::ColumnArrowLayer), 255);
    EXPECT_TRUE(frame->isVisibleTo(form.get()));

    // A marked answer alternates bright and dark.
    type(QString::number(form->drill().current().product()));
    // Once an answer is marked, each glow tick switches the box between green 255 and green 128,
    // and the frame stays hidden.
    form->glowtimerTimer();
    EXPECT_EQ(form->boxBackground(), QColor(0, 255, 0));
    form->glowtimerTimer();
    EXPECT_EQ(form->boxBackground(), QColor(0, 128, 0));
    EXPECT_FALSE(frame->isVisibleTo(form.get()));
}

TEST_F(Chart, MultiplesFillTheRowThenFollowTheReadOut) {
    // Own selection with tables 1 and 2: every entry is table 2.
    open();
    startDrill({1, 2}, true);
    for (const MultiplesEntry& e : form->drill().multiples())
        ASSERT_EQ(e.table, 2);
    // Starting a multiples entry plays Mult_<table>.wav once.
    EXPECT_EQ(form->currentClip(), "Mult_2.wav");
    EXPECT_EQ(player->plays, 1);
    const MultiplesEntry entry = form->drill().multiples()[0];
    // Eight answered steps make one entry; the entry's last multiplier stays hidden until the
    // eighth step is done.
    for (int step = 1; step <= 8; ++step) {
        EXPECT_FALSE(form->drill().shown(2, entry.multipliers[7]));
        type(QString::number(form->drill().current().product()));
        form->nexttimerTimer();
    }
    // The row is read out: all cells shown, the box follows the time marks of table 2.
    EXPECT_EQ(form->currentClip(), "M_2.wav");
    EXPECT_TRUE(form->drill().shown(2, entry.multipliers[7]));
    EXPECT_TRUE(box()->isHidden());
    EXPECT_FALSE(child<QWidget>("replaybut")->isEnabled());
    EXPECT_TRUE(timerActive("playertimer"));
    // Table 2's time marks come from the content folder, and they must rise from the first to the
    // twelfth.
    const TimeMarks marks = form->timeMarks();
    EXPECT_GT(marks[11], marks[0]);

    // A position 10 ms past mark 5 is nearest to mark 5, so the box moves to 2 x 5 and shows 10.
    player->position = marks[4] + 10;
    form->playertimerTimer();
    EXPECT_TRUE(box()->isVisibleTo(form.get()));
    EXPECT_EQ(box()->pos(), expectedBoxAt({2, 5}));
    EXPECT_EQ(box()->text(), "10");
    EXPECT_EQ(form->boxColour(), Colour::Green);

    // Near the end a pause, then the next entry.
    player->position = player->length - 50;
    // 50 ms before the end, the pause before the next entry begins.
    form->playertimerTimer();
    EXPECT_TRUE(timerActive("nextquestiontimer"));
    // After the clip ends, the step stays at 8 until nextquestiontimer fires; that stops the
    // read-out and starts entry 2 at step 1 with replay enabled.
    player->finish();
    form->playertimerTimer();
    EXPECT_EQ(form->drill().step(), 8);
    form->nextquestiontimerTimer();
    EXPECT_FALSE(timerActive("playertimer"));
    EXPECT_EQ(form->drill().entry(), 2);
    EXPECT_EQ(form->drill().step(), 1);
    EXPECT_EQ(form->boxColour(), Colour::Black);
    EXPECT_TRUE(child<QWidget>("replaybut")->isEnabled());
}

TEST_F(Chart, ReadOutWithoutSoundOrTimeMarksGoesOn) {
    // A program folder whose container has the clips but only table 2 has time marks.
    const QString folder = mmtest::scratchDir() + "/";
    host.folder = folder;
    // The container holds the Mult_ and M_ clips of tables 2 and 3 only, each with the bytes of
    // the string wave as its data.
    std::vector<content::ContainerItem> clips;
    for (int t = 2; t <= 3; ++t) {
        clips.push_back({QString("Mult_%1.wav").arg(t), "wave"});
        clips.push_back({QString("M_%1.wav").arg(t), "wave"});
    }
    ASSERT_TRUE(
        mmtest::writeFile(folder + "resources/audio_container_E.ecf", *content::buildContainer(clips)));
    const TimeMarks two{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    // Only table 2 gets a time-mark file, in the layout markBytes writes.
    ASSERT_TRUE(mmtest::writeFile(folder + "resources/mulsoundtimes_E_2.tme", markBytes(two)));

    open();
    startDrill({2, 3}, true);
    std::set<int> tables;
    // Six entries under seed 2024; each pass answers the steps left in the current entry, from its
    // current step up to 8.
    for (int round = 0; round < 6; ++round) {
        const int table = form->drill().current().table;
        tables.insert(table);
        // The starting step is read once, when this loop begins.
        for (int step = form->drill().step(); step <= 8; ++step) {
            type(QString::number(form->drill().current().product()));
            form->nexttimerTimer();
        }
        // Table 3 has no marks: those read last stay (none before table 2 was read out).
        EXPECT_EQ(form->timeMarks(), tables.count(2) ? two : TimeMarks{}) << "table " << table;
        // Silence: the clip stops at once and the next question follows on the next tick.
        player->finish();
        form->playertimerTimer();
        EXPECT_FALSE(timerActive("playertimer"));
        EXPECT_EQ(form->drill().step(), 1);
        EXPECT_TRUE(form->drill().waiting());
    }
    // Over the six entries both tables were drawn, so both cases were met.
    EXPECT_EQ(tables, (std::set<int>{2, 3}));
}

TEST_F(Chart, ClipErrorsAreShownOnceWithTheirCode) {
    struct Case {
        const char* name;
        std::function<void(const QString& container)> make;
        QString message; // empty: silent
    };
    const QString prefix =
        "Error reading content! Re-installing the application might fix the problem. Error "
        "code = ";
    // Each case leaves the container in a different state for table 5's opening clip. A missing
    // entry plays nothing and shows no box; each other case expects exactly one box with its own
    // error code.
    const Case cases[] = {
        {"no container", [](const QString&) {}, prefix + "-1"},
        {"no header length", [](const QString& c) { mmtest::writeFile(c, "ab"); }, prefix + "1"},
        {"header too long",
         [](const QString& c) { mmtest::writeFile(c, QByteArray::fromHex("40420f00") + QByteArray(8, 'x')); },
         prefix + "2"},
        {"no such entry",
         [](const QString& c) {
             mmtest::writeFile(c, *content::buildContainer({{"other.wav", "x"}}));
         },
         ""},
        {"empty entry",
         [](const QString& c) {
             mmtest::writeFile(c, *content::buildContainer({{"Mult_5.wav", ""}}));
         },
         prefix + "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a separate folder and a fresh window, so no earlier box or loaded clip
        // carries over.
        const QString folder = mmtest::scratchDir() + "/" + c.name + "/";
        QDir().mkpath(folder + "resources");
        c.make(folder + "resources/audio_container_E.ecf");
        host.folder = folder;
        open();
        startDrill({5}, true);
        const auto boxes = [&] { return form->findChildren<QMessageBox*>(); };
        ASSERT_EQ(boxes().size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes()[0]->text(), c.message);
            boxes()[0]->close();
            // Delivers posted deferred deletions before the boxes are counted again.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The drill goes on, and the next failing clip shows no second box.
        EXPECT_TRUE(form->drill().waiting());
        form->PlayClip("Mult_5.wav");
        EXPECT_TRUE(boxes().isEmpty());
    }
}

TEST_F(Chart, ClipsPlayFromMemoryAndReplay) {
    host.language = 'A';
    language::setTrainerLanguage(u'A');
    form = std::make_unique<ChartWindow>(host); // the real player
    // Status text of the real player: not ready before any clip, playing after PlayClip and after
    // replay, and stopped once beginbut is clicked.
    EXPECT_EQ(form->playerStatus(), "Not ready");
    form->PlayClip("7x3.wav");
    EXPECT_EQ(form->currentClip(), "7x3.wav");
    EXPECT_EQ(form->playerStatus(), "Playing");
    form->PlayClip("Gee veelv_4.wav");
    EXPECT_EQ(form->currentClip(), "Gee veelv_4.wav");
    form->replaybutClick();
    EXPECT_EQ(form->playerStatus(), "Playing");
    // Nothing was written to a temporary file.
    EXPECT_TRUE(QDir(mmtest::tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    form->beginbutClick();
    EXPECT_EQ(form->playerStatus(), "Stopped");
}

TEST_F(Chart, PrintsTheChartOfTheLanguage) {
    const QString pdf = mmtest::tempDir() + "/chart.pdf";
    int asked = 0;
    // Instead of a print dialog, the chooser sends output to a PDF file, counts each request and
    // accepts it.
    const print::PrinterChooser toPdf = [&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    open(u'A');
    form->setPrinterChooser(toPdf);
    finishOpening();
    form->printbutClick();
    EXPECT_EQ(host.sounds.back(), Sound::Print);
    EXPECT_EQ(asked, 1);
    // Exactly one PDF page comes out, and the print button is enabled again afterwards.
    EXPECT_EQ(pdftest::pageSizes(pdf).size(), 1u);
    EXPECT_TRUE(child<QWidget>("printbut")->isEnabled());

    // Without the chart picture: the error box, and nothing printed.
    QFile::remove(pdf);
    host.folder = mmtest::scratchDir() + "/";
    open(u'E');
    form->setPrinterChooser(toPdf);
    // The catcher is armed before printbutClick, because the error box blocks inside that call.
    const auto message = catchMessageBox();
    form->printbutClick();
    EXPECT_EQ(*message, "Some content is missing! Re-installing the application might fix the problem. ");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(child<QWidget>("printbut")->isEnabled());
}

TEST_F(Chart, BackAndEscapeCloseAfterTheSound) {
    for (bool escape : {false, true}) {
        // Each pass opens a new window, so the second run starts clean.
        open();
        startDrill({}, false);
        form->show();
        if (escape) {
            // Escape leaves even while an answer is awaited.
            type("1");
            QTest::keyClick(form.get(), Qt::Key_Escape);
        } else {
            form->backbutClick();
        }
        // Closing plays the close sound and arms closetimer; the window stays visible until that
        // timer fires, after the sound.
        EXPECT_EQ(host.sounds.back(), Sound::Close);
        EXPECT_TRUE(timerActive("closetimer"));
        EXPECT_TRUE(form->isVisible());
        form->closetimerTimer();
        EXPECT_FALSE(form->isVisible());
        // The dialog ends rejected, and none of the window's timers is left running.
        EXPECT_EQ(form->result(), QDialog::Rejected);
        for (QTimer* timer : form->findChildren<QTimer*>())
            EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    }
}

TEST_F(Chart, EveryControlHasAnAccessibleName) {
    open();
    QStringList names{"board",      "botbuttonpanel", "beginbut",    "replaybut",   "printbut",
                      "backbut",    "infopanel",      "infotext",    "optionpanel", "tables_group",
                      "tabsel1",    "tabsel2",        "typeq_group", "typeq1",      "typeq2",
                      "startlabel", "cursor",         "cursorframe", "hintlabel"};
    // The twelve table check boxes, t1 to t12, are added to the names.
    for (int t = 1; t <= 12; ++t)
        names << QString("t%1").arg(t);
    for (const QString& name : names)
        EXPECT_FALSE(child<QWidget>(name)->accessibleName().isEmpty()) << name.toStdString();
    EXPECT_EQ(child<QWidget>("printbut")->accessibleName(), "Print Chart");
}
