#pragma once

#include "gameshell/GameFrame.h"
#include "gameshell/KeyCursor.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace mmtest {

// The texts of a deliverable's language (English: none loaded) for the life of the object.
class GameLanguage {
public:
    explicit GameLanguage(const char* deliverable);
    ~GameLanguage();
    const mm::GameParams& params() const { return params_; }

private:
    const mm::GameParams& params_;
};

// What a prepared frame would have shown the player outside its window.
struct FrameRecords {
    QStringList warnings; // display-check warnings
    QList<QUrl> urls;     // web pages and files handed to the desktop
};

// Readies a game frame for a test: its scores in the test's folders (the scratch folder stands for the
// program folder), a good display, warnings and opened addresses recorded in `records`; then shows
// and activates the window, which runs the display check and the game's start-up.
void prepareFrame(mm::GameFrame& frame, FrameRecords& records);

// A ready-made game form: `form` is the deliverable's form, shown and started on a good display with
// the deliverable's texts.
//   class DiscstackForm : public mmtest::GameFormTest<TForm1> {
//   protected:
//       DiscstackForm() : GameFormTest("discstack") {}
//   };
template <class Form> class GameFormTest : public ::testing::Test {
protected:
    explicit GameFormTest(const char* deliverable) : language_(deliverable), form(language_.params()) {
        prepareFrame(form, records);
    }

private:
    GameLanguage language_;

protected:
    Form form;
    FrameRecords records;
};

// Keys only, where the keyboard sends them: Ctrl+N opens the level panel, the arrows go to level
// `index` (0 Easy .. 2 Hard), Return starts it; the test fails unless the game then has the level.
void chooseLevelByKeys(mm::GameFrame& frame, int index);
// Keys only: types `name` where the keys are (the name field) and confirms it with Return; the test
// fails unless the table then shows the name with `score`.
void enterNameByKeys(mm::GameFrame& frame, const QString& name, int score);

// Walks a keyboard cursor of `window` to `place` with the arrow keys: up or down while `upright(at)`
// says the cursor's column leads there, else sideways; the test fails unless it arrives.
void walkCursor(QWidget* window, mm::KeyCursor* cursor, QPoint place,
                const std::function<bool(QPoint)>& upright);

// Expects the frame's texts (grid headings, level names, name caption, OK, button hints) in the
// frame's language, as the players of each build must see them.
void expectFrameTexts(mm::GameFrame& frame);

} // namespace mmtest
