#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

// The start-up splash: switches the texts to the trainer's language (shell::chooseTrainerLanguage) when it
// first shows, shows the logo and the loading text in that language and closes itself after 4 s.
class Tsplashform : public QDialog {
    Q_OBJECT
public:
    static constexpr int ShowTime = 4000; // ms

    explicit Tsplashform(QChar language, QWidget* parent = nullptr);

    // The language letter switched to on the first activation: English when the trainer has no
    // catalogue for the one asked for ('E' before it).
    QChar languageLetter() const { return language_; }

    // First activation: switches the texts, starts closetimer.
    void FormActivate();
    void closetimerTimer();

    QLabel* logo = nullptr;
    QLabel* loadlabel = nullptr;
    QTimer closetimer;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QChar asked_;
    QChar language_ = 'E';
    bool activated_ = false;
};
