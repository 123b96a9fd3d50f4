/*
 * Builds the login box on the menu board: a painted picture holding the prompt, a hidden red hint
 * line, an editable drop-down of known users and a tick OK button. Enter in the name box and the
 * OK button both emit okbut2Clicked. A validator strips blocked characters from every edit. The
 * hint hides again once the text changes and each time the panel is shown.
 */
#include "LoginPanel.h"

#include "AdminTexts.h"
#include "LoginName.h"
#include "PanelButtons.h"
#include "common/PictureButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>

namespace shell {
namespace {

// Deletes the blocked characters from whatever reaches the name box, typed or pasted. A name of the
// list stays whole: a stored name may hold '?' for a letter that has no Windows-1252 byte.
class NameValidator : public QValidator {
public:
    explicit NameValidator(QComboBox* names) : QValidator(names), names_(names) {}
    // Text that exactly matches an entry of the list is accepted untouched. Any other text has the
    // part before and after the cursor stripped separately, so the cursor stays after the same
    // kept characters. Example: "ab!c" with pos 3 gives before "ab", input "abc" and pos 2. The
    // result is always Acceptable: input is changed, never rejected.
    State validate(QString& input, int& pos) const override {
        if (names_->findText(input, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) return Acceptable;
        const QString before = stripBlockedNameChars(input.left(pos));
        input = before + stripBlockedNameChars(input.mid(pos));
        pos = int(before.size());
        return Acceptable;
    }

private:
    QComboBox* names_;
};

} // namespace

LoginPanel::LoginPanel(QWidget* parent)
    : QWidget(parent), picture_(QStringLiteral(":/login/loginpanel.png")), logintext_(new QLabel(this)),
      loginhint_(new QLabel(this)), nameEdit_(new QComboBox(this)),
      okbut2_(makeTickButton(this, QStringLiteral("okbut2"), okText())) {
    setObjectName(QStringLiteral("loginpanel"));
    // Only the pixmap is painted, so the transparent parts of the picture let the board behind
    // show through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The panel takes the size of its picture, and every child geometry below is given in that
    // picture's coordinates.
    resize(picture_.size());

    logintext_->setObjectName(QStringLiteral("logintext"));
    logintext_->setGeometry(48, 18, 350, 30);
    logintext_->setStyleSheet(
        QStringLiteral("color: #1b5e20; background: transparent; font: bold 17px 'Liberation Sans';"));

    loginhint_->setObjectName(QStringLiteral("loginhint"));
    loginhint_->setGeometry(28, 108, 292, 32); // two short lines under the name box, clear of OK
    loginhint_->setWordWrap(true);
    loginhint_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    loginhint_->setStyleSheet(
        QStringLiteral("color: #c62828; background: transparent; font: bold 12px 'Liberation Sans';"));
    loginhint_->hide();

    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setEditable(true);
    // Enter does not add the typed text to the list, so the list changes only through setUsers.
    nameEdit_->setInsertPolicy(QComboBox::NoInsert);
    nameEdit_->setMaxVisibleItems(12);
    nameEdit_->setGeometry(26, 64, 290, 44);
    nameEdit_->setStyleSheet(QStringLiteral("QComboBox { font: 18px 'Liberation Sans'; color: #0d47a1;"
                                            " background: white; border: 3px solid #66bb6a;"
                                            " border-radius: 10px; padding-left: 8px; }"
                                            "QComboBox::down-arrow { image: url(:/login/droparrow.png); }"
                                            "QComboBox:focus { border-color: #ff9800; }"
                                            "QComboBox::drop-down { width: 30px; border: none; }"));
    // The validator is parented to the combo box, which owns it.
    nameEdit_->lineEdit()->setValidator(new NameValidator(nameEdit_));
    connect(nameEdit_->lineEdit(), &QLineEdit::returnPressed, this, &LoginPanel::okbut2Clicked);
    connect(nameEdit_, &QComboBox::editTextChanged, loginhint_, &QLabel::hide);

    okbut2_->move(326, 50);
    connect(okbut2_, &QAbstractButton::clicked, this, &LoginPanel::okbut2Clicked);
    setTabOrder(nameEdit_, okbut2_);
}

void LoginPanel::setPrompt(const QString& text) {
    logintext_->setText(text);
    logintext_->setAccessibleName(text);
    nameEdit_->setAccessibleName(text);
    nameEdit_->lineEdit()->setAccessibleName(text); // the field inside holds the keys
}

void LoginPanel::setUsers(const QStringList& names) {
    nameEdit_->clear();
    nameEdit_->addItems(names);
    // No known user is preselected, and the edit text is emptied as well, so the box starts blank.
    nameEdit_->setCurrentIndex(-1);
    nameEdit_->clearEditText();
}

void LoginPanel::showHint(const QString& text) {
    loginhint_->setText(text);
    loginhint_->setAccessibleName(text);
    loginhint_->show();
}

QString LoginPanel::typedName() const {
    // The raw text is returned; cleaning is left to decideLogin.
    return nameEdit_->currentText();
}

void LoginPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, picture_);
}

void LoginPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A refusal hint from an earlier attempt does not survive a new showing. Focus goes to the
    // name box so typing starts there at once.
    loginhint_->hide();
    nameEdit_->setFocus(Qt::OtherFocusReason);
}

} // namespace shell
