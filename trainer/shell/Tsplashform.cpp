/*
 * Builds a frameless, modal 800 x 600 splash with a background picture, the logo and a loading
 * label, placed in the middle of the primary screen. The first time it shows, it switches the
 * trainer's texts to the language it was given, falling back to English, and starts a single-shot
 * timer. The chain runs showEvent, then FormActivate, then closetimer's timeout, then
 * closetimerTimer, which accepts and so closes the dialog.
 */
#include "Tsplashform.h"

#include "trainer/language/TrainerLanguage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

Tsplashform::Tsplashform(QChar language, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), asked_(language) {
    setObjectName(QStringLiteral("splashform"));
    setFixedSize(800, 600);
    setModal(true);

    auto* background = new QLabel(this);
    background->setPixmap(QPixmap(QStringLiteral(":/shell/background.png")));
    background->setGeometry(0, 0, 800, 600);
    logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")));
    logo->setGeometry(140, 150, 520, 240);
    logo->setAccessibleName(QStringLiteral("Multiply Meadow"));
    loadlabel = new QLabel(this);
    loadlabel->setObjectName(QStringLiteral("loadlabel"));
    loadlabel->setGeometry(200, 470, 400, 50);
    loadlabel->setAlignment(Qt::AlignCenter);
    loadlabel->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,210); border-radius: 22px;"
                                            " color: #1b5299; font: bold 24px 'Arial'; }"));

    // The timer is a member rather than a heap child, so parenting it only ties its thread
    // affinity and lifetime to the dialog.
    closetimer.setParent(this);
    closetimer.setObjectName(QStringLiteral("closetimer"));
    closetimer.setSingleShot(true);
    closetimer.setInterval(ShowTime);
    connect(&closetimer, &QTimer::timeout, this, &Tsplashform::closetimerTimer);

    // Example: a 1366 x 768 screen at the origin puts the splash at (283, 84). Without a primary
    // screen the dialog keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2);
    }
}

void Tsplashform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void Tsplashform::FormActivate() {
    // showEvent runs on every show, but the language switch and the timer start happen only on the
    // first.
    if (activated_) return;
    activated_ = true;
    language_ = asked_;
    if (!language::setTrainerLanguage(language_)) language_ = 'E'; // no catalogue for it: English
    // tr is called after the switch, so the text comes from the newly chosen catalogue.
    loadlabel->setText(tr("Loading..."));
    loadlabel->setAccessibleName(loadlabel->text());
    closetimer.start();
}

void Tsplashform::closetimerTimer() {
    // Stopping a single-shot timer that has already fired does no harm; accept closes the dialog
    // with the Accepted result.
    closetimer.stop();
    accept();
}
