/*
 * Builds the calculator from the kKeys table: each spec gives a picture key at its column and row,
 * with a hidden, darker overlay that has the same tag lying over it. A left press on a key finds
 * its spec by object name, shows its overlay and passes its code to the model, and the display is
 * then rewritten from the model's text. Releasing the key hides the overlay again. The model holds
 * all the arithmetic state, and reset clears it together with every overlay.
 */
#include "CalculatorPanel.h"

#include "common/LedLabel.h"
#include "gameshell/HoverLooks.h"

#include <QMouseEvent>
#include <QPainter>

namespace targetsum {
namespace {

using Key = mm::CalculatorModel::Key;

enum class Face { Digit, Operator, Cancel, Equals };

// name doubles as the key's object name, which specOf matches on; tag links a key to its overlay
// through the "Tag" property.
struct KeySpec {
    const char* name;
    const char* face;
    int code;
    int tag;
    const char* overlay; // the pressed picture
    int column;          // 0..3
    int row;             // 0..4
    Face look;
};

// Pixel positions of the four columns and five rows, indexed by a spec's column and row, so column
// 3, row 4 is (107, 178).
constexpr int kColumnX[4] = {14, 45, 76, 107};
constexpr int kRowY[5] = {60, 91, 120, 149, 178};
// The keys as they lie on the calculator, with their codes and the tags that pair them with their
// pressed pictures.
constexpr KeySpec kKeys[] = {
    {"cancel", "C", Key::Cancel, 1, "Image8", 0, 0, Face::Cancel},
    {"percent", "%", Key::Percent, 2, "Image9", 2, 0, Face::Operator},
    {"deel", "\u00f7", Key::Divide, 3, "Image10", 3, 0, Face::Operator},
    {"sewe", "7", 7, 4, "Image7", 0, 1, Face::Digit},
    {"agt", "8", 8, 5, "Image4", 1, 1, Face::Digit},
    {"nege", "9", 9, 6, "Image5", 2, 1, Face::Digit},
    {"maal", "x", Key::Multiply, 7, "Image6", 3, 1, Face::Operator},
    {"vier", "4", 4, 8, "Image11", 0, 2, Face::Digit},
    {"vyf", "5", 5, 9, "Image12", 1, 2, Face::Digit},
    {"ses", "6", 6, 10, "Image13", 2, 2, Face::Digit},
    {"minus", "-", Key::Minus, 11, "Image14", 3, 2, Face::Operator},
    {"een", "1", 1, 12, "Image15", 0, 3, Face::Digit},
    {"twee", "2", 2, 13, "Image16", 1, 3, Face::Digit},
    {"drie", "3", 3, 14, "Image17", 2, 3, Face::Digit},
    {"plus", "+", Key::Plus, 15, "Image18", 3, 3, Face::Operator},
    {"nul", "0", 0, 16, "Image19", 0, 4, Face::Digit},
    {"punt", ".", Key::Point, 17, "Image20", 1, 4, Face::Digit},
    {"equal", "=", Key::Equals, 18, "Image21", 2, 4, Face::Equals},
};

QPixmap keyBlank(const KeySpec& k) {
    // The plus key is checked before its look, so it gets its own blank even though its look is
    // Operator.
    if (k.code == Key::Plus) return QPixmap(QStringLiteral(":/targetsum/pluskey.png"));
    switch (k.look) {
    case Face::Digit:
        return QPixmap(QStringLiteral(":/targetsum/key.png"));
    case Face::Operator:
        return QPixmap(QStringLiteral(":/targetsum/opkey.png"));
    case Face::Cancel:
        return QPixmap(QStringLiteral(":/targetsum/cancelkey.png"));
    case Face::Equals:
        return QPixmap(QStringLiteral(":/targetsum/equalkey.png"));
    }
    return {};
}

// The pressed look: darker, one pixel lower.
QPixmap pressedLook(const QPixmap& face) {
    // The image starts fully transparent, so the parts of the key outside its face stay
    // see-through.
    QImage out(face.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The face is shifted one pixel down into an image of the same size, so its bottom pixel row
    // is cut off.
    p.drawPixmap(0, 1, face);
    // SourceAtop darkens only where the face has already drawn, which keeps transparent corners
    // clear; the black is at alpha 70 of 255.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(out.rect(), QColor(0, 0, 0, 70));
    p.end();
    return QPixmap::fromImage(out);
}

// A key picture: tells the panel when the mouse goes down on it and up again.
class KeyPicture : public QLabel {
public:
    KeyPicture(CalculatorPanel* panel, QWidget* parent) : QLabel(parent), panel_(panel) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Only the left button works a key; other buttons do nothing.
        if (event->button() == Qt::LeftButton) panel_->eenMouseDown(this);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) panel_->eenMouseUp(this);
    }

private:
    CalculatorPanel* panel_;
};

const KeySpec* specOf(const QWidget* key) {
    for (const KeySpec& k : kKeys)
        if (key && key->objectName() == QLatin1StringView(k.name)) return &k;
    return nullptr;
}

} // namespace

CalculatorPanel::CalculatorPanel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("calculator_panel"));
    setAccessibleName(tr("Calculator"));
    setPixmap(QPixmap(QStringLiteral(":/targetsum/calculator_panel.png")));
    setFixedSize(kSize);

    display_ = new mm::LedLabel(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setGeometry(17, 20, 113, 24);
    display_->setDigitSize(QSize(14, 22));
    display_->setColours(QColor(30, 30, 30), QColor(30, 30, 30, 22), QColor(0xc8, 0xe6, 0xb4));

    for (const KeySpec& k : kKeys) {
        // Digit-look keys, the point among them, get dark ink and all others get white.
        const QColor ink = k.look == Face::Digit ? QColor(0x20, 0x30, 0x40) : Qt::white;
        const QPixmap face = mm::withCaption(keyBlank(k), QString::fromUtf8(k.face), 17, ink);
        auto* key = new KeyPicture(this, this);
        key->setObjectName(QString::fromLatin1(k.name));
        key->setAccessibleName(QString::fromUtf8(k.face));
        key->setPixmap(face);
        key->setGeometry(QRect(QPoint(kColumnX[k.column], kRowY[k.row]), face.size()));
        key->setCursor(Qt::PointingHandCursor);
        key->setProperty("Tag", k.tag);
        // keys_ is filled in kKeys order, so keys_[i] belongs to kKeys[i], and keyFor depends on
        // that pairing.
        keys_.push_back(key);

        auto* overlay = new QLabel(this);
        overlay->setObjectName(QString::fromLatin1(k.overlay));
        overlay->setPixmap(pressedLook(face));
        overlay->setGeometry(key->geometry());
        overlay->setProperty("Tag", k.tag);
        // The overlay lets the mouse pass through, so presses made while it shows still land on
        // the key beneath it.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        overlay->hide();
        overlays_.push_back(overlay);
    }
    // The display shows the model's starting text before any key is pressed.
    showDisplay();
}

QWidget* CalculatorPanel::keyFor(int code) const {
    for (size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].code == code) return keys_[i];
    return nullptr;
}

QLabel* CalculatorPanel::overlayFor(int tag) const {
    for (QLabel* o : overlays_)
        if (o->property("Tag").toInt() == tag) return o;
    return nullptr;
}

void CalculatorPanel::showDisplay() {
    display_->setText(model_.display());
}

void CalculatorPanel::CalculatorKey(int code) {
    model_.press(code);
    showDisplay();
}

double CalculatorPanel::ReadDisplay() const {
    return model_.readDisplay();
}

void CalculatorPanel::ShowKeyOverlay(int tag, bool visible) {
    if (QLabel* o = overlayFor(tag)) o->setVisible(visible);
}

void CalculatorPanel::eenMouseDown(QWidget* key) {
    const KeySpec* k = specOf(key);
    if (!k) return;
    // The pressed picture shows before the key's work is done.
    ShowKeyOverlay(k->tag, true);
    CalculatorKey(k->code);
}

void CalculatorPanel::eenMouseUp(QWidget* key) {
    if (const KeySpec* k = specOf(key)) ShowKeyOverlay(k->tag, false);
}

void CalculatorPanel::reset() {
    // Besides clearing the model, every overlay is hidden and the display is rewritten.
    model_.reset();
    for (QLabel* o : overlays_)
        o->hide();
    showDisplay();
}

} // namespace targetsum
