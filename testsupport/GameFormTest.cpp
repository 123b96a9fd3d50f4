/*
 * Helpers behind the GameFormTest fixture. GameLanguage finds a deliverable's parameters and sets
 * the application up with them, and it must exist before the form is built, which the fixture's
 * member order ensures. prepareFrame then routes scores, warnings and opened addresses into the
 * test's hands. The other helpers play the frame by keys and compare its texts with the
 * per-language tables here.
 */
#include "GameFormTest.h"

#include "Controls.h"
#include "TestFolders.h"
#include "common/Language.h"
#include "common/PictureButton.h"
#include "gameshell/GameMain.h"
#include "gameshell/TopTen.h"
#include "testsupport/AllGames.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>

namespace mmtest {
namespace {

// Throws rather than failing the test, since the result binds a reference member and there is
// nothing to bind to.
const mm::GameParams& paramsOf(const char* deliverable) {
    const mm::GameParams* p = mmtest::findGameParams(QString::fromLatin1(deliverable));
    if (!p) throw std::invalid_argument(std::string("no game parameters for ") + deliverable);
    return *p;
}

// The frame's texts in each language, as the players see them.
struct FrameTexts {
    QStringList headings;
    QStringList levels;
    QString nameCaption, ok, close, minimise;
};
const FrameTexts kEnglish{{"No.", "Name", "Level", "Score"},
                          {"Easy", "Medium", "Hard"},
                          "Type in your name",
                          "OK",
                          "Close",
                          "Minimise"};
const FrameTexts kAfrikaans{{"No.", "Naam", "Vlak", "Punte"},
                            {"Maklik", "Matig", "Moeilik"},
                            "Tik jou naam in",
                            "OK",
                            "Maak toe",
                            "Minimeer"};

} // namespace

// The application is set up with the deliverable's parameters before any form is built from them.
GameLanguage::GameLanguage(const char* deliverable) : params_(paramsOf(deliverable)) {
    mm::setUpGameApplication(params_);
}

GameLanguage::~GameLanguage() {
    // Back to English with no texts loaded, for the next test.
    mm::setLanguage(u'E', QString());
}

void prepareFrame(mm::GameFrame& frame, FrameRecords& records) {
    std::vector<mm::ScoreLocation> locations = mm::scoreLocations();
    // Only the first score location is moved to the scratch folder; the rest stay as they are.
    if (!locations.empty()) locations.front() = {scratchDir() + "/", false};
    frame.topTen().setLocations(locations);
    frame.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
    frame.setWarningPresenter([&records](const QString& text) { records.warnings << text; });
    frame.setUrlOpener([&records](const QUrl& url) {
        records.urls << url;
        return true;
    });
    frame.show();
    frame.activateWindow();
    // FormActivate runs only after the window really is active, or the test fails first.
    if (!QTest::qWaitForWindowActive(&frame)) ADD_FAILURE() << "the game window did not become active";
    frame.FormActivate();
}

void chooseLevelByKeys(mm::GameFrame& frame, int index) {
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(frame.levelPanel()->isVisible());
    // The level options are reached by pressing Down index times from the first one.
    for (int i = 0; i < index; ++i)
        pressKey(&frame, Qt::Key_Down, 0);
    ASSERT_EQ(frame.focusWidget(), frame.option(index));
    pressKey(&frame, Qt::Key_Return, 0); // an animated click
    EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.levelPanel()->isVisible(); }, 5000));
    EXPECT_EQ(frame.levelCode(), frame.params().levelCodes[size_t(index)]);
    // A game that first reads its word list takes the keys to the play area when the list is in.
    EXPECT_TRUE(QTest::qWaitFor([&frame] { return frame.focusWidget() == frame.playFocus(); }, 30000));
}

void enterNameByKeys(mm::GameFrame& frame, const QString& name, int score) {
    ASSERT_TRUE(frame.namePending());
    ASSERT_EQ(frame.focusWidget(), static_cast<QWidget*>(frame.nameEdit()));
    QTest::keyClicks(frame.focusWidget(), name);
    pressKey(&frame, Qt::Key_Return, 0);
    EXPECT_FALSE(frame.namePending());
    const QTableWidget* grid = frame.nameGrid();
    bool found = false;
    // The table shows names in upper case in column 1 and the score in column 3: "ann" is looked
    // for as "ANN".
    for (int r = 0; r < grid->rowCount() && !found; ++r)
        found = grid->item(r, 1) && grid->item(r, 1)->text() == name.toUpper() &&
                grid->item(r, 3)->text() == QString::number(score);
    EXPECT_TRUE(found) << name.toStdString() << " with " << score << " not in the table";
}

void walkCursor(QWidget* window, mm::KeyCursor* cursor, QPoint place,
                const std::function<bool(QPoint)>& upright) {
    // At most 50 presses, so a cursor that cannot get there stops and fails.
    for (int guard = 0; cursor->cell() != place && guard < 50; ++guard) {
        const QPoint at = cursor->cell(), d = place - at;
        // Moves vertically when the column leads on or nothing is left sideways. From (2,0) to
        // (0,3) with upright false, that is Left, Left, then Down three times.
        const bool vertical = d.y() != 0 && (upright(at) || d.x() == 0);
        pressKey(window,
                 vertical ? (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                          : (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left),
                 0);
    }
    EXPECT_EQ(cursor->cell(), place);
}

void expectFrameTexts(mm::GameFrame& frame) {
    const mm::GameParams& p = frame.params();
    SCOPED_TRACE(p.deliverable);
    const bool english = p.language == mm::Language::English;
    const FrameTexts& want = english ? kEnglish : kAfrikaans;
    QStringList headings = want.headings;
    // These two English deliverables title the number column "Nr.".
    if (english && (qstrcmp(p.deliverable, "targetsum") == 0 || qstrcmp(p.deliverable, "lexiduel") == 0))
        headings[0] = "Nr.";

    // The grid is filled first so its header items exist to be read.
    frame.FillTopTenGrid();
    QStringList shownHeadings;
    for (int c = 0; c < frame.nameGrid()->columnCount(); ++c)
        shownHeadings << frame.nameGrid()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(shownHeadings, headings);
    QStringList levels;
    // Level names are read from the three options' accessible names.
    for (int i = 0; i < 3; ++i)
        levels << frame.option(i)->accessibleName();
    EXPECT_EQ(levels, want.levels);
    EXPECT_EQ(frame.namePanel()->findChild<QLabel*>("nameCaption")->text(), want.nameCaption);
    EXPECT_EQ(frame.okButton()->text(), want.ok);
    EXPECT_EQ(frame.closeButton()->accessibleName(), want.close);
    EXPECT_EQ(frame.minButton()->accessibleName(), want.minimise);
}

} // namespace mmtest
