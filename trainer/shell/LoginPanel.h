#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

namespace mm {
class PictureButton;
}

namespace shell {

// The login box on the main menu: the prompt `logintext`, the editable drop-down `nameEdit` of known
// users and the OK button `okbut2`. The name box takes the keyboard focus whenever the panel shows;
// Enter in it acts as the OK button. Punctuation cannot be typed or pasted into the name.
class LoginPanel : public QWidget {
    Q_OBJECT
public:
    explicit LoginPanel(QWidget* parent);

    void setPrompt(const QString& text);
    // A short line under the name box telling why a name was refused; it goes once the name changes.
    void showHint(const QString& text);
    QLabel* loginhint() const { return loginhint_; }
    // Replaces the list of known users; the typed text is cleared.
    void setUsers(const QStringList& names);
    QString typedName() const;

    QLabel* logintext() const { return logintext_; }
    QComboBox* nameEdit() const { return nameEdit_; }
    mm::PictureButton* okbut2() const { return okbut2_; }

signals:
    void okbut2Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;

private:
    QPixmap picture_;
    QLabel* logintext_ = nullptr;
    QLabel* loginhint_ = nullptr;
    QComboBox* nameEdit_ = nullptr;
    mm::PictureButton* okbut2_ = nullptr;
};

} // namespace shell
