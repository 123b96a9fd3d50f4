#pragma once

#include <QString>
#include <QWidget>

namespace mm {
class PictureButton;
}

namespace lexiduel {

// The message panel over the letter tiles: a grey field in a graded frame, red for errors and blue for
// information, with up to three lines of text. A message that needs confirming shows the OK button
// (`okbut`) and waits for it; no other code hides a waiting message.
class CommentPanel : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Error, Information };

    explicit CommentPanel(QWidget* parent = nullptr);

    // Shows the lines of `text` (separated by line breaks).
    void showMessage(const QString& text, Kind kind, bool withOk);
    // Hides the panel unless its message waits for OK.
    void hideUnlessWaiting();
    // The OK button: the message goes.
    void confirm();

    bool waiting() const { return waiting_; }
    QString text() const { return text_; }
    Kind kind() const { return kind_; }
    mm::PictureButton* okButton() const { return okbut_; }

signals:
    void confirmed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mm::PictureButton* okbut_ = nullptr;
    QString text_;
    Kind kind_ = Kind::Information;
    bool waiting_ = false;
};

} // namespace lexiduel
