/*
 * Shows a modal pocket calculator whose state lives in an mm::CalculatorModel. A fixed table of
 * key specifications sets out each button's face, code, grid place and look, and the constructor
 * builds one push button per entry. Clicks and typed keys both end in press(), which hands the
 * code to the model and copies the model's display text to the LED label. Typed keys are mapped to
 * codes, and the matching button is shown pressed for a moment.
 */
#include "CalculatorDialog.h"

#include "common/LedLabel.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace numberword {
namespace {

using Key = mm::CalculatorModel::Key;

// The look picks one of four colour sets in keyStyle.
enum class Look { Digit, Operator, Cancel, Equals };

struct KeySpec {
    const char* name;
    const char* face;
    int code;
    int row;
    int column;
    int rowSpan;
    Look look;
};

// Five rows by four columns. "=" spans rows 3 and 4 of the last column, so row 4 holds only 0 and
// the point. Digit keys use their own value as the code.
constexpr KeySpec kKeys[] = {
    {"keycancel", "C", Key::Cancel, 0, 0, 1, Look::Cancel},
    {"keypercent", "%", Key::Percent, 0, 1, 1, Look::Operator},
    {"keydivide", "\u00f7", Key::Divide, 0, 2, 1, Look::Operator},
    {"keytimes", "\u00d7", Key::Multiply, 0, 3, 1, Look::Operator},
    {"key7", "7", 7, 1, 0, 1, Look::Digit},
    {"key8", "8", 8, 1, 1, 1, Look::Digit},
    {"key9", "9", 9, 1, 2, 1, Look::Digit},
    {"keyminus", "\u2212", Key::Minus, 1, 3, 1, Look::Operator},
    {"key4", "4", 4, 2, 0, 1, Look::Digit},
    {"key5", "5", 5, 2, 1, 1, Look::Digit},
    {"key6", "6", 6, 2, 2, 1, Look::Digit},
    {"keyplus", "+", Key::Plus, 2, 3, 1, Look::Operator},
    {"key1", "1", 1, 3, 0, 1, Look::Digit},
    {"key2", "2", 2, 3, 1, 1, Look::Digit},
    {"key3", "3", 3, 3, 2, 1, Look::Digit},
    {"keyequals", "=", Key::Equals, 3, 3, 2, Look::Equals},
    {"key0", "0", 0, 4, 0, 1, Look::Digit},
    {"keypoint", ".", Key::Point, 4, 1, 1, Look::Digit},
};

QString keyStyle(Look look) {
    struct Colours {
        const char* face;
        const char* pressed;
        const char* ink;
    };
    // Digit keys are cream with dark ink; operators are orange, Cancel red and Equals green, all
    // with white ink.
    const Colours c = look == Look::Digit      ? Colours{"#fffdf4", "#f1e7c4", "#203040"}
                      : look == Look::Operator ? Colours{"#ff9f1c", "#e07f00", "#ffffff"}
                      : look == Look::Cancel   ? Colours{"#ff5a5f", "#d93a40", "#ffffff"}
                                               : Colours{"#4cc96b", "#2f9e4c", "#ffffff"};
    // %1 is the face colour, %2 the pressed colour and %3 the ink. A pressed key also takes a
    // 3-pixel top padding, which shifts its face down.
    return QStringLiteral(
               "QPushButton { background: %1; color: %3; border: 2px solid #1c3f6e; border-radius: "
               "10px; }"
               "QPushButton:hover { border: 3px solid #122f7a; }"
               "QPushButton:pressed { background: %2; padding-top: 3px; }")
        .arg(QLatin1StringView(c.face), QLatin1StringView(c.pressed), QLatin1StringView(c.ink));
}

// The key code a typed character stands for; -1 for none.
int codeFor(QChar c) {
    // Digits are checked before lower-casing and give the same code as their keys.
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    // Lower-casing lets "X" and "C" work as well as "x" and "c".
    switch (c.toLower().unicode()) {
    case u'.':
    case u',':
        return Key::Point;
    case u'+':
        return Key::Plus;
    case u'-':
    case u'\u2212':
        return Key::Minus;
    case u'*':
    case u'x':
    case u'\u00d7':
        return Key::Multiply;
    case u'/':
    case u'\u00f7':
        return Key::Divide;
    case u'%':
        return Key::Percent;
    case u'=':
        return Key::Equals;
    case u'c':
        return Key::Cancel;
    default:
        return -1;
    }
}

} // namespace

// The dialog builds the display, then the key grid in table order, then the close button.
CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("calculator"));
    setWindowTitle(tr("Calculate"));
    setAccessibleName(windowTitle());
    setModal(true);
    setStyleSheet(QStringLiteral("#calculator { background: #2f7fd0; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(12);
    display_ = new mm::LedLabel(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setDigitSize(QSize(26, 44));
    // The three colours are passed to setColours in this order: the dark colour, the same colour
    // at alpha 24, and a pale green.
    display_->setColours(QColor(0x1a, 0x24, 0x1a), QColor(0x1a, 0x24, 0x1a, 24), QColor(0xc8, 0xe6, 0xb4));
    display_->setMinimumHeight(58);
    layout->addWidget(display_);

    auto* keys = new QGridLayout;
    keys->setSpacing(8);
    const QFont font = mm::suiteFont(24, true);
    for (const KeySpec& k : kKeys) {
        auto* key = new QPushButton(QString::fromUtf8(k.face), this);
        key->setObjectName(QString::fromLatin1(k.name));
        key->setAccessibleName(key->text());
        key->setFont(font);
        key->setStyleSheet(keyStyle(k.look));
        key->setFocusPolicy(Qt::NoFocus); // the dialog takes every typed key
        key->setAutoDefault(false);
        key->setCursor(Qt::PointingHandCursor);
        // The 108-pixel height of a two-row key equals two 50-pixel keys plus the grid's 8-pixel
        // spacing, so "=" lines up with its neighbours.
        key->setMinimumSize(58, k.rowSpan == 1 ? 50 : 108);
        keys->addWidget(key, k.row, k.column, k.rowSpan, 1);
        const int code = k.code;
        // Each lambda captures its key's code by value. Every button therefore presses its own
        // code through the same path as the keyboard.
        connect(key, &QPushButton::clicked, this, [this, code] { press(code); });
        keys_.emplace_back(code, key);
    }
    layout->addLayout(keys);

    auto* close = new QPushButton(mm::FrameTexts::close(), this);
    close->setObjectName(QStringLiteral("calculatorclose"));
    close->setAccessibleName(close->text());
    close->setFont(mm::suiteFont(18, true));
    close->setStyleSheet(keyStyle(Look::Digit));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoDefault(false);
    close->setMinimumHeight(40);
    // Close rejects the dialog. This emits QDialog::finished, which the game window listens for.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
    // The fixed size constraint gives the dialog the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Shows the model's current text straight away instead of an empty display.
    display_->setText(model_.display());
}

void CalculatorDialog::press(int code) {
    model_.press(code);
    display_->setText(model_.display());
}

// The search is linear over the buttons in table order and returns the first one with this code.
QAbstractButton* CalculatorDialog::keyFor(int code) const {
    for (const auto& [c, key] : keys_)
        if (c == code) return key;
    return nullptr;
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    int code = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Mapping Return and Enter here keeps them from reaching QDialog, which would otherwise
        // press its default button.
        code = Key::Equals; // never the dialog's default button
        break;
    case Qt::Key_Delete:
        code = Key::Cancel;
        break;
    default:
        // Other keys go by the first character of their text, so a key with no text gives no code.
        if (!event->text().isEmpty()) code = codeFor(event->text().front());
        break;
    }
    if (code < 0) {
        QDialog::keyPressEvent(event); // Escape closes
        return;
    }
    press(code);
    // The key looks pressed for a moment, as under the mouse.
    if (QAbstractButton* key = keyFor(code)) {
        key->setDown(true);
        // The timer's context is the button itself, so the release is dropped if the button is
        // gone before 120 ms have passed.
        QTimer::singleShot(120, key, [key] { key->setDown(false); });
    }
}

} // namespace numberword
