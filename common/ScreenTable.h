#pragma once

#include "PictureFolder.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QWidget;

namespace mm {

class PictureButton;

// What a row of a control table makes.
enum class ControlKind {
    Area,    // a frame that holds others (a QFrame, plain unless styled)
    Panel,   // a picture that may hold controls
    Picture, // a picture the pointer passes through
    Label,   // a text
    Button,  // a picture button
};

// One control of a screen. A control the screen already has under that object name (one of the frame's)
// is dressed instead of made.
struct Control {
    QString name{};
    ControlKind kind = ControlKind::Label;
    QRect geometry{}; // in its parent; an empty size takes the picture's size
    QPixmap picture{};
    QPixmap hoverPicture{}; // a button's pictures under the pointer, pressed and disabled
    QPixmap downPicture{};
    QPixmap offPicture{};
    QString text{};
    QString tooltip{};
    QString accessibleName{}; // the text when empty (a control the screen had keeps its own)
    QString parent{};         // a control earlier in the table or of the screen; the screen when empty
    int fontPixels = 0;       // a label's suite font; 0 keeps the default
    QColor colour{};          // a label's text colour
    bool bold = true;         // the suite font's weight
};

// The row of a picture button named `name` at `at`: its pictures are "<base>", "<base>_hover",
// "<base>_down" and, when it has one, "<base>_off" in `folder`.
Control pictureButtonRow(const PictureFolder& folder, const QString& name, const QString& base, QPoint at,
                         bool hasDisabled, const QString& parent = {});

// The controls a table made, by object name.
class Controls {
public:
    template <class T = QWidget> T* get(const QString& name) const {
        return qobject_cast<T*>(byName_.value(name));
    }
    void add(QWidget* widget);

private:
    QHash<QString, QWidget*> byName_;
};

// Dresses a button of a table that has a picture; without it the button shows the row's pictures.
using ButtonLooks = std::function<void(PictureButton*, const Control&)>;

// Makes (or dresses) the controls of `table` on `screen`, in order; those that take the keyboard focus
// follow one another in the table's order.
Controls buildControls(QWidget* screen, const QList<Control>& table, const ButtonLooks& looks = {});

// One row of a phase table: the controls shown and the controls enabled in that phase.
struct PhaseRow {
    int phase = 0;
    QStringList shown;
    QStringList enabled;
};

// Applies a phase: every control named as shown in any row is shown exactly when this phase's row names
// it, and likewise for enabled; controls no row names are left alone. The keyboard focus of a control
// hidden or disabled goes to `focusHome`.
void applyPhase(QWidget* screen, const QList<PhaseRow>& rows, int phase, QWidget* focusHome = nullptr);

// A screen's phases, an enum, with the table of what each shows and enables.
template <class Phase> class PhaseTable {
public:
    struct Row {
        Phase phase;
        QStringList shown;
        QStringList enabled;
    };
    PhaseTable(QWidget* screen, std::initializer_list<Row> rows) : screen_(screen) {
        for (const Row& r : rows)
            rows_.append({int(r.phase), r.shown, r.enabled});
    }
    // Where the keyboard focus goes from a control the phase hides or disables.
    void setFocusHome(QWidget* home) { focusHome_ = home; }
    void apply(Phase phase) {
        phase_ = phase;
        applyPhase(screen_, rows_, int(phase), focusHome_);
    }
    Phase phase() const { return phase_; }

private:
    QWidget* screen_;
    QPointer<QWidget> focusHome_;
    QList<PhaseRow> rows_;
    Phase phase_{};
};

} // namespace mm
