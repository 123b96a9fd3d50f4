/*
 * Draws the settings and admin panel over its picture and tracks the three check boxes. Each box
 * has a label, a picture and a CheckFrame over both; a click on the frame only emits frameClicked
 * with the box's tag, and the owner answers with setChecked, which keeps checked_, the picture and
 * the frame's checked state in step. The four HoverLink options are underlined one at a time by
 * underlineOnly and report clicks through optionClicked. The help button and F1 both emit
 * helpClicked.
 */
#include "SettingsPanel.h"

#include "HoverLink.h"
#include "PanelButtons.h"
#include "common/PictureButton.h"
#include "trainer/host/TeachersGuide.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace shell {
namespace {

// The click area over a check box's picture and label, a check box to screen readers; Space toggles it
// from the keyboard. The panel sets its checked state.
class CheckFrame : public QAbstractButton {
public:
    // The tag is the box number 1..3 that frameClicked reports; the panel pointer is the sender of
    // that signal.
    CheckFrame(int tag, SettingsPanel* panel, QWidget* parent)
        : QAbstractButton(parent), tag_(tag), panel_(panel) {
        setObjectName(QStringLiteral("frame%1").arg(tag));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setCheckable(true);
        // Space and mouse both arrive as clicked, so both reach the owner through the panel's
        // signal.
        connect(this, &QAbstractButton::clicked, this, [this] { emit panel_->frameClicked(tag_); });
    }

protected:
    // Left empty, so a click does not flip the check; the box changes only when setChecked is
    // called.
    void nextCheckState() override {} // the panel's flag decides
    void paintEvent(QPaintEvent*) override {
        // The frame is invisible except for the dotted orange ring drawn while it has the focus.
        if (!hasFocus()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xff, 0x98, 0x00), 3, Qt::DotLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    }

private:
    int tag_;
    SettingsPanel* panel_;
};

// Box i (0..2) has its top at 86 + 44·i, so at 86, 130 and 174. Option tag t has its top at 240 +
// 28·(t−1), so at 240, 268, 296 and 324, below the line at 226.
constexpr int CheckTop = 86;
constexpr int CheckStep = 44;
constexpr int OptionTop = 240;
constexpr int OptionStep = 28;

} // namespace

SettingsPanel::SettingsPanel(QWidget* parent)
    : QWidget(parent), picture_(QStringLiteral(":/login/settingspanel.png")),
      checkon_(QStringLiteral(":/login/checkon.png")), checkoff_(QStringLiteral(":/login/checkoff.png")),
      heading_(new QLabel(this)), line_(new QWidget(this)),
      okbut1_(makeTickButton(this, QStringLiteral("okbut1"), okText())) {
    setObjectName(QStringLiteral("settingspanel"));
    // The panel picture's transparent parts stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The panel takes the size of its picture, and the OK and help buttons are placed from that
    // width.
    resize(picture_.size());

    heading_->setObjectName(QStringLiteral("settingsheading"));
    heading_->setGeometry(20, 16, 512, 48);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setStyleSheet(
        QStringLiteral("color: white; background: transparent; font: bold 28px 'Liberation Sans';"));

    for (int i = 0; i < 3; ++i) {
        const int top = CheckTop + i * CheckStep;
        images_[i] = new QLabel(this);
        images_[i]->setObjectName(QStringLiteral("checkimg%1").arg(i + 1));
        images_[i]->setGeometry(56, top, 40, 40);
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("checkbox%1").arg(i + 1));
        labels_[i]->setGeometry(108, top, 400, 40);
        labels_[i]->setStyleSheet(
            QStringLiteral("color: #1b5e20; background: transparent; font: bold 20px 'Liberation Sans';"));
        // The frame spans x 46..508 and runs 4 pixels above the row to 4 below its 40-pixel
        // height, covering picture and label alike.
        frames_[i] = new CheckFrame(i + 1, this, this);
        frames_[i]->setGeometry(46, top - 4, 462, 48);
        // Each box starts unchecked, with the checkoff picture.
        setChecked(i + 1, false);
    }

    line_->setGeometry(40, 226, 472, 3);
    line_->setStyleSheet(QStringLiteral("background: #a5d6a7; border-radius: 1px;"));

    for (int tag = 1; tag <= 4; ++tag) {
        auto* link = new HoverLink(QStringLiteral("option%1").arg(tag), tag, this);
        link->setGeometry(64, OptionTop + (tag - 1) * OptionStep, 440, 28);
        link->setStyleSheet(QStringLiteral(
            "QLabel { color: #0d47a1; background: transparent; font: bold 19px 'Liberation Sans'; }"
            "QLabel:disabled { color: #9e9e9e; }"
            "QLabel:focus { color: #e65100; }"));
        // Hovering one option clears the underline on the other three.
        connect(link, &HoverLink::hovered, this, &SettingsPanel::underlineOnly);
        connect(link, &HoverLink::clicked, this, &SettingsPanel::optionClicked);
        options_[tag - 1] = link;
    }

    // The OK button is centred, then moved 4 pixels left.
    okbut1_->move((width() - okbut1_->width()) / 2 - 4, 352);
    okbut1_->setToolTip(okText());
    connect(okbut1_, &QAbstractButton::clicked, this, &SettingsPanel::okbut1Clicked);

    helpbut_ = new mm::PictureButton(this);
    helpbut_->setObjectName(QStringLiteral("helpbut"));
    helpbut_->setPictures(QPixmap(QStringLiteral(":/host/help_small.png")),
                          QPixmap(QStringLiteral(":/host/help_hover_small.png")),
                          QPixmap(QStringLiteral(":/host/help_down_small.png")));
    // The help button sits 62 pixels from the right edge, 18 from the top.
    helpbut_->setGeometry(QRect(QPoint(width() - 62, 18), helpbut_->sizeHint()));
    connect(helpbut_, &QAbstractButton::clicked, this, &SettingsPanel::helpClicked);
    // F1 while the panel is up, wherever the keyboard is.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &SettingsPanel::helpClicked);
}

// The frames and pictures take the box's text as their accessible name, so screen readers read the
// same words as the label.
void SettingsPanel::setTexts(const SettingsTexts& texts) {
    setHeading(texts.heading);
    for (int i = 0; i < 3; ++i) {
        labels_[i]->setText(texts.checkboxes[i]);
        frames_[i]->setAccessibleName(texts.checkboxes[i]);
        images_[i]->setAccessibleName(texts.checkboxes[i]);
    }
    for (int i = 0; i < 4; ++i)
        options_[i]->setLinkText(texts.options[i]);
    okbut1_->setToolTip(okText());
    helpbut_->setToolTip(teachersGuideTitle());
    helpbut_->setAccessibleName(teachersGuideTitle());
}

void SettingsPanel::setHeading(const QString& text) {
    heading_->setText(text);
    heading_->setAccessibleName(text);
}

// box is 1..3; .at throws for any other value instead of writing past the arrays.
void SettingsPanel::setChecked(int box, bool on) {
    checked_.at(box - 1) = on;
    images_.at(box - 1)->setPixmap(on ? checkon_ : checkoff_);
    frames_.at(box - 1)->setChecked(on);
}

bool SettingsPanel::isChecked(int box) const {
    return checked_.at(box - 1);
}

// The underline is cleared as well, so a disabled option does not stay underlined from an earlier
// hover.
void SettingsPanel::setOptionsEnabled(bool enabled) {
    for (HoverLink* link : options_) {
        link->setEnabled(enabled);
        link->setUnderlined(false);
    }
}

// The heading, the picture and the help button stay; only the boxes, options, line and OK are
// hidden or shown.
void SettingsPanel::setItemsVisible(bool visible) {
    for (int i = 0; i < 3; ++i) {
        labels_[i]->setVisible(visible);
        images_[i]->setVisible(visible);
        frames_[i]->setVisible(visible);
    }
    for (HoverLink* link : options_)
        link->setVisible(visible);
    line_->setVisible(visible);
    okbut1_->setVisible(visible);
}

void SettingsPanel::paintEvent(QPaintEvent*) {
    // The picture is drawn at full size at the top-left; the child widgets paint over it.
    QPainter(this).drawPixmap(0, 0, picture_);
}

// tag 0 or any unused tag clears every underline.
void SettingsPanel::underlineOnly(int tag) {
    for (HoverLink* link : options_)
        link->setUnderlined(link->tag() == tag);
}

} // namespace shell
