#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace mm {
class PictureButton;
}

namespace shell {

// The remove-name panel `removenamepanel`: the text `rtext1`, the list `rnamecombo` of users (its first
// line a prompt that selects nobody) and the buttons `okbut` and `backbut`.
class RemoveNamePanel : public QWidget {
    Q_OBJECT
public:
    explicit RemoveNamePanel(QWidget* parent);

    void setTexts(const QString& prompt);
    // The prompt line followed by the users; the prompt is selected.
    void setUsers(const QString& promptLine, const QStringList& names);
    // The first line of the list in the program's language, once it is known.
    void setPromptLine(const QString& promptLine);
    QString selectedText() const;

    QComboBox* rnamecombo() const { return rnamecombo_; }

signals:
    void okbutClicked();
    void backbutClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* rtext1_ = nullptr;
    QComboBox* rnamecombo_ = nullptr;
    mm::PictureButton* okbut_ = nullptr;
    mm::PictureButton* backbut_ = nullptr;
};

} // namespace shell
