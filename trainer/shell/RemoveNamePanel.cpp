/*
 * Builds the remove-name panel and fills its user list. The constructor lays out the prompt, the
 * combo box and the tick and Back buttons at fixed positions and forwards their clicks as signals.
 * setUsers puts a prompt line at index 0 ahead of the names, setPromptLine renames that line
 * later, and selectedText hands back whatever line is current, the prompt included. Each time the
 * panel is shown the combo box takes the keyboard focus.
 */
#include "RemoveNamePanel.h"

#include "AdminTexts.h"
#include "PanelButtons.h"
#include "common/PictureButton.h"

#include <QComboBox>
#include <QLabel>

namespace shell {

// The two buttons are made in the initializer list, so setTexts can set their tooltips again after
// a language change.
RemoveNamePanel::RemoveNamePanel(QWidget* parent)
    : QWidget(parent), rtext1_(new QLabel(this)), rnamecombo_(new QComboBox(this)),
      okbut_(makeTickButton(this, QStringLiteral("okbut"), okText())),
      backbut_(makeBackButton(this, QStringLiteral("backbut"), backText())) {
    setObjectName(QStringLiteral("removenamepanel"));
    resize(470, 224);

    rtext1_->setObjectName(QStringLiteral("rtext1"));
    rtext1_->setGeometry(0, 40, 470, 56);
    rtext1_->setAlignment(Qt::AlignCenter);
    rtext1_->setWordWrap(true);
    rtext1_->setStyleSheet(
        QStringLiteral("color: #1b5e20; background: transparent; font: bold 20px 'Liberation Sans';"));

    rnamecombo_->setObjectName(QStringLiteral("rnamecombo"));
    rnamecombo_->setGeometry(55, 100, 360, 40);
    // With 12 visible items the drop-down list scrolls for longer user lists.
    rnamecombo_->setMaxVisibleItems(12);
    rnamecombo_->setStyleSheet(QStringLiteral("QComboBox { font: 18px 'Liberation Sans'; color: #0d47a1;"
                                              " background: white; border: 3px solid #66bb6a;"
                                              " border-radius: 10px; padding-left: 8px; }"
                                              "QComboBox::down-arrow { image: url(:/login/droparrow.png); }"
                                              "QComboBox:focus { border-color: #ff9800; }"
                                              "QComboBox::drop-down { width: 30px; border: none; }"));

    backbut_->move(150, 150);
    okbut_->move(248, 150);
    connect(okbut_, &QAbstractButton::clicked, this, &RemoveNamePanel::okbutClicked);
    connect(backbut_, &QAbstractButton::clicked, this, &RemoveNamePanel::backbutClicked);
    // Tab goes from the list to OK to Back.
    setTabOrder(rnamecombo_, okbut_);
    setTabOrder(okbut_, backbut_);
}

void RemoveNamePanel::setTexts(const QString& prompt) {
    rtext1_->setText(prompt);
    rtext1_->setAccessibleName(prompt);
    rnamecombo_->setAccessibleName(prompt);
    okbut_->setToolTip(okText());
    backbut_->setToolTip(backText());
}

// Clearing first keeps the prompt at index 0 however often the list is refilled.
void RemoveNamePanel::setUsers(const QString& promptLine, const QStringList& names) {
    rnamecombo_->clear();
    rnamecombo_->addItem(promptLine);
    rnamecombo_->addItems(names);
    rnamecombo_->setCurrentIndex(0);
}

void RemoveNamePanel::setPromptLine(const QString& promptLine) {
    if (rnamecombo_->count() > 0) rnamecombo_->setItemText(0, promptLine);
}

// When nobody has been picked this returns the prompt line itself.
QString RemoveNamePanel::selectedText() const {
    return rnamecombo_->currentText();
}

// The focus moves on every show, so the list can be used from the keyboard at once.
void RemoveNamePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    rnamecombo_->setFocus(Qt::OtherFocusReason);
}

} // namespace shell
