#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

// The start-up splash: reads the language from "tt_progparam.ini" in the program folder when it first
// shows, shows the logo and the loading text in that language and closes itself after 4 s.
class Tsplashform : public QDialog {
    Q_OBJECT
public:
    static constexpr int ShowTime = 4000; // ms

    explicit Tsplashform(const QString& programFolder, QWidget* parent = nullptr);

    // The language letter read on the first activation ('E' before it).
    QChar languageLetter() const { return language_; }

    // First activation: reads the start-up file, switches the texts, starts closetimer.
    void FormActivate();
    void closetimerTimer();

    QLabel* logo = nullptr;
    QLabel* loadlabel = nullptr;
    QTimer closetimer;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString programFolder_;
    QChar language_ = 'E';
    bool activated_ = false;
};
