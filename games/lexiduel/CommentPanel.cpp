/*
 * Draws and runs the message panel. showMessage stores the text, the kind and whether OK is
 * needed, then shows and repaints the panel. paintEvent draws the frame and the lines from that
 * state. A waiting message survives hideUnlessWaiting; only confirm, reached through the OK
 * button, clears it and emits confirmed.
 */
#include "CommentPanel.h"

#include "common/PictureButton.h"
#include "games/lexiduel/DuelPictures.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>

namespace lexiduel {
namespace {

constexpr QSize kPanelSize(480, 64);
constexpr int kTextLeft = 12;
// The tops of one, two and three lines.
constexpr std::array<std::array<int, 3>, 3> kLineTops{{{22, 0, 0}, {7, 22, 0}, {7, 22, 37}}};

// Seven rings run from the edge inwards, dark to bright and back again, one colour per pixel ring.
const std::array<QColor, 7> kErrorFrame{QColor(157, 0, 0),   QColor(206, 0, 0), QColor(251, 0, 0),
                                        QColor(255, 47, 47), QColor(251, 0, 0), QColor(206, 0, 0),
                                        QColor(157, 0, 0)};
const std::array<QColor, 7> kInformationFrame{QColor(0, 0, 132), QColor(0, 0, 174), QColor(0, 0, 202),
                                              QColor(0, 0, 251), QColor(0, 0, 202), QColor(0, 0, 174),
                                              QColor(0, 0, 132)};

} // namespace

CommentPanel::CommentPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("commentpanel"));
    resize(kPanelSize);
    setAccessibleName(tr("Message"));
    okbut_ = new mm::PictureButton(this);
    okbut_->setObjectName(QStringLiteral("okbut"));
    okbut_->setText(mm::FrameTexts::ok());
    okbut_->setAccessibleName(okbut_->text());
    mm::setButtonLooks(okbut_,
                       captioned(QPixmap(QStringLiteral(":/lexiduel/okbut.png")), okbut_->text(), 16));
    // The OK button is right-aligned 10 pixels in from the edge and centred vertically.
    okbut_->move(kPanelSize.width() - okbut_->width() - 10, (kPanelSize.height() - okbut_->height()) / 2);
    okbut_->hide();
    connect(okbut_, &QAbstractButton::clicked, this, &CommentPanel::confirm);
    // The panel stays hidden until the first showMessage.
    hide();
}

void CommentPanel::showMessage(const QString& text, Kind kind, bool withOk) {
    text_ = text;
    kind_ = kind;
    waiting_ = withOk;
    // Line breaks become spaces in the accessible name.
    setAccessibleName(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    okbut_->setVisible(withOk);
    show();
    raise();
    update();
    // Giving the OK button focus lets the keyboard confirm.
    if (withOk) okbut_->setFocus();
}

void CommentPanel::hideUnlessWaiting() {
    if (!waiting_) hide();
}

void CommentPanel::confirm() {
    // waiting_ is cleared before confirmed is emitted, so a handler that calls hideUnlessWaiting
    // or shows a new message sees no message waiting.
    waiting_ = false;
    okbut_->hide();
    hide();
    emit confirmed();
}

void CommentPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, QColor(216, 216, 216));
    const auto& frame = kind_ == Kind::Error ? kErrorFrame : kInformationFrame;
    for (int k = 0; k < int(frame.size()); ++k) {
        p.setPen(frame[size_t(k)]);
        // Ring k is inset k pixels on each side; the -1 keeps drawRect's outline inside the
        // widget.
        p.drawRect(all.adjusted(k, k, -k - 1, -k - 1));
    }
    p.setFont(duelFont(12));
    p.setPen(kind_ == Kind::Error ? QColor(Qt::red) : QColor(Qt::blue));
    const QStringList lines = text_.split(QLatin1Char('\n'));
    // Lines past the third are not drawn.
    const int n = std::min<int>(int(lines.size()), 3);
    const int ascent = QFontMetrics(p.font()).ascent();
    // The line count picks the row of kLineTops, and the ascent is added to each top to reach
    // drawText's baseline.
    for (int i = 0; i < n; ++i)
        p.drawText(kTextLeft, kLineTops[size_t(n - 1)][size_t(i)] + ascent, lines[i]);
}

} // namespace lexiduel
