#include "SumfireWindow.h"

#include "FuseBar.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "trainer/store/ResultStore.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

namespace sumfire {

namespace {

QPixmap picture(const QString& name) {
    return QPixmap(QStringLiteral(":/sumfire/%1.png").arg(name));
}

QFont roundFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLabel* label(QWidget* parent, const char* objectName, int pixelSize, const char* colour, QRect geometry,
              Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setFont(roundFont(pixelSize));
    l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    l->setAlignment(align);
    l->setGeometry(geometry);
    return l;
}

// A picture with a text written across it.
QPixmap withText(QPixmap base, const QString& text, int pixelSize, QColor colour, QRect area = {}) {
    QPainter p(&base);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(roundFont(pixelSize));
    p.setPen(colour);
    p.drawText(area.isNull() ? base.rect() : area, Qt::AlignCenter, text);
    return base;
}

mm::PictureButton* button(QWidget* parent, const char* objectName, QPoint pos) {
    auto* b = new mm::PictureButton(parent);
    b->setObjectName(QLatin1String(objectName));
    b->move(pos);
    return b;
}

// The button pictures with the text written across each look.
void setButtonText(mm::PictureButton* b, const QString& text) {
    b->setText(text);
    const QString base = QStringLiteral("button");
    b->setPictures(withText(picture(base), text, 26, Qt::white),
                   withText(picture(base + "_hover"), text, 26, Qt::white),
                   withText(picture(base + "_down"), text, 26, QColor(255, 240, 220)));
    b->resize(b->sizeHint());
}

} // namespace

SumfireWindow::SumfireWindow(const GameArgs& args, QWidget* parent)
    : QWidget(parent), args_(args), results_(std::make_unique<store::ResultStore>()) {
    setObjectName(QStringLiteral("sumfireform"));
    setWindowTitle(QStringLiteral("Sumfire"));
    setFixedSize(800, 600);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    ticks_ = [clock] { return clock->elapsed(); };
    random_ = [](int max) { return int(QRandomGenerator::global()->bounded(max + 1)); };
    if (args_.userKey) name_ = sumfire::playerName(*results_, *args_.userKey);

    board = new mm::BoardView(this);
    board->setObjectName(QStringLiteral("board"));
    board->board().setBackground(picture(QStringLiteral("sky")).toImage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(board);

    buildTitle();
    buildPlay();
    buildEnd();
    connect(&writer_, &mm::RetryingAppender::waitingChanged, this, [this](bool waiting) {
        if (!waiting) showSaved(mm::RetryingAppender::Outcome::Saved);
    });
    connect(&writer_, &mm::RetryingAppender::failed, this,
            [this] { showSaved(mm::RetryingAppender::Outcome::Failed); });
    closebut = button(board, "closebut", QPoint(740, 12));
    closebut->setPictures(picture("closebut"), picture("closebut_hover"), picture("closebut_down"));
    closebut->resize(closebut->sizeHint());
    closebut->setFocusPolicy(Qt::NoFocus); // Return and Space never close the game
    connect(closebut, &QAbstractButton::clicked, this, &SumfireWindow::closebutClick);

    fusetimer.setParent(this);
    fusetimer.setObjectName(QStringLiteral("fusetimer"));
    fusetimer.setInterval(FuseInterval);
    flighttimer.setParent(this);
    flighttimer.setObjectName(QStringLiteral("flighttimer"));
    flighttimer.setInterval(FlightInterval);
    connect(&fusetimer, &QTimer::timeout, this, &SumfireWindow::fusetimerTimer);
    connect(&flighttimer, &QTimer::timeout, this, &SumfireWindow::flighttimerTimer);
    connect(&menu_, &launcher::GamesMenuClient::replied, this, [this](qint64 key, QChar) {
        // Started without a user on the command line: the menu's answer names one.
        if (args_.userKey) return;
        args_.userKey = key;
        name_ = sumfire::playerName(*results_, key);
        retranslate();
    });

    retranslate();
    showTitle();
}

SumfireWindow::~SumfireWindow() = default;

void SumfireWindow::buildTitle() {
    titlepanel = new QWidget(board);
    titlepanel->setObjectName(QStringLiteral("titlepanel"));
    titlepanel->setGeometry(0, 0, 800, 600);
    auto* title = new QLabel(titlepanel);
    title->setObjectName(QStringLiteral("titlepicture"));
    title->setPixmap(picture("title"));
    title->setGeometry(170, 28, 460, 110);
    title->setAccessibleName(QStringLiteral("Sumfire"));
    hellolabel = label(titlepanel, "hellolabel", 28, "#fff6b0", QRect(40, 150, 720, 44));
    const char* names[] = {"easybut", "mediumbut", "hardbut"};
    for (int i = 0; i < 3; ++i) {
        levelbuts[size_t(i)] = button(titlepanel, names[i], QPoint(48, 228 + i * 96));
        connect(levelbuts[size_t(i)], &QAbstractButton::clicked, this, [this, i] { levelbutClick(i + 1); });
    }
    auto* panel = new QLabel(titlepanel);
    panel->setObjectName(QStringLiteral("toptenpanel"));
    panel->setPixmap(picture("panel"));
    panel->setGeometry(300, 212, 460, 340);
    toptenlabel =
        label(panel, "toptenlabel", 18, "#5a2a10", QRect(24, 18, 412, 304), Qt::AlignTop | Qt::AlignHCenter);
    toptenlabel->setTextFormat(Qt::RichText);
}

void SumfireWindow::buildPlay() {
    playpanel = new QWidget(board);
    playpanel->setObjectName(QStringLiteral("playpanel"));
    playpanel->setGeometry(0, 0, 800, 600);
    numberlabel = label(playpanel, "numberlabel", 22, "#ffffff", QRect(24, 16, 300, 36),
                        Qt::AlignLeft | Qt::AlignVCenter);
    scorelabel = label(playpanel, "scorelabel", 22, "#fff27a", QRect(420, 16, 300, 36),
                       Qt::AlignRight | Qt::AlignVCenter);
    questionlabel = label(playpanel, "questionlabel", 84, "#ffffff", QRect(0, 70, 800, 120));
    fuse = new FuseBar(playpanel);
    fuse->setObjectName(QStringLiteral("fuse"));
    fuse->setGeometry(150, 196, 500, 34);
    pointslabel = label(playpanel, "pointslabel", 24, "#fff27a", QRect(656, 194, 110, 38),
                        Qt::AlignLeft | Qt::AlignVCenter);
    feedbacklabel = label(playpanel, "feedbacklabel", 34, "#ffffff", QRect(0, 238, 800, 60));
    feedbacklabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    burst = new QLabel(playpanel);
    burst->setObjectName(QStringLiteral("burst"));
    burst->setPixmap(picture("burst"));
    burst->resize(240, 240);
    burst->hide();
    smoke = new QLabel(playpanel);
    smoke->setObjectName(QStringLiteral("smoke"));
    smoke->setPixmap(picture("smoke"));
    smoke->resize(120, 90);
    smoke->hide();
    for (int i = 0; i < kChoices; ++i) {
        const QByteArray name = "rocket" + QByteArray::number(i + 1);
        rockets[size_t(i)] = button(playpanel, name.constData(), QPoint(88 + i * 170, 318));
        connect(rockets[size_t(i)], &QAbstractButton::clicked, this, [this, i] { rocketClick(i); });
        auto* key = label(playpanel, "", 20, "#c9d3ff", QRect(88 + i * 170, 530, 120, 30));
        key->setObjectName(QStringLiteral("key%1").arg(i + 1));
        key->setText(QString::number(i + 1));
    }
    feedbacklabel->raise(); // over a rocket flying past
    burst->lower();         // the fireworks go off behind the texts
    smoke->lower();
}

void SumfireWindow::buildEnd() {
    endpanel = new QWidget(board);
    endpanel->setObjectName(QStringLiteral("endpanel"));
    endpanel->setGeometry(0, 0, 800, 600);
    auto* panel = new QLabel(endpanel);
    panel->setObjectName(QStringLiteral("resultpanel"));
    panel->setPixmap(picture("panel_wide"));
    panel->setGeometry(120, 90, 560, 330);
    resultlabel = label(panel, "resultlabel", 34, "#c0401c", QRect(20, 40, 520, 60));
    endscorelabel = label(panel, "endscorelabel", 30, "#1b5299", QRect(20, 110, 520, 50));
    newbestlabel = label(panel, "newbestlabel", 26, "#2a7a33", QRect(20, 180, 520, 44));
    savedlabel = label(panel, "savedlabel", 20, "#c0201c", QRect(20, 240, 520, 60));
    savedlabel->setWordWrap(true);
    againbut = button(endpanel, "againbut", QPoint(290, 450));
    connect(againbut, &QAbstractButton::clicked, this, &SumfireWindow::againbutClick);
}

QString SumfireWindow::levelName(int difficulty) const {
    switch (difficulty) {
    case 1:
        return tr("Easy");
    case 2:
        return tr("Medium");
    default:
        return tr("Hard");
    }
}

void SumfireWindow::retranslate() {
    hellolabel->setText(name_.isEmpty() ? tr("Choose a level:") : tr("Hi, %1! Choose a level:").arg(name_));
    for (int i = 0; i < 3; ++i)
        setButtonText(levelbuts[size_t(i)], levelName(i + 1));
    setButtonText(againbut, tr("Play again"));
    closebut->setToolTip(tr("Close"));
    for (QLabel* l : {hellolabel, toptenlabel, numberlabel, scorelabel, questionlabel, feedbacklabel,
                      resultlabel, endscorelabel, newbestlabel, savedlabel})
        l->setAccessibleName(l->text());
    fillTopTen();
}

void SumfireWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void SumfireWindow::fillTopTen() {
    mm::TopTen topTen = makeTopTen();
    topTen.load();
    QString html = QStringLiteral("<p style='font-size:26px'>%1</p>").arg(tr("Top ten").toHtmlEscaped());
    if (topTen.count() == 0) {
        html += QStringLiteral("<p>%1</p>").arg(tr("No scores yet - be the first!").toHtmlEscaped());
    } else {
        html += QStringLiteral("<table cellspacing='0' cellpadding='2' width='100%'>");
        for (int rank = 1; rank <= mm::TopTen::kRanks && topTen.occupied(rank); ++rank) {
            const mm::ScoreRecord& e = topTen.entry(rank);
            html += QStringLiteral(
                        "<tr><td align='right'>%1.</td><td>%2</td><td>%3</td><td align='right'>%4</td></tr>")
                        .arg(rank)
                        .arg(e.nameText().toHtmlEscaped(), levelName(e.levelCode).toHtmlEscaped())
                        .arg(e.score);
        }
        html += QStringLiteral("</table>");
    }
    toptenlabel->setText(html);
    toptenlabel->setAccessibleName(tr("Top ten"));
}

void SumfireWindow::showTitle() {
    fusetimer.stop();
    flighttimer.stop();
    playpanel->hide();
    endpanel->hide();
    fillTopTen();
    titlepanel->show();
    levelbuts[0]->setFocus();
}

// ---- a round

void SumfireWindow::levelbutClick(int difficulty) {
    round_ = std::make_unique<SumfireRound>(difficulty, random_);
    titlepanel->hide();
    endpanel->hide();
    playpanel->show();
    askQuestion();
}

void SumfireWindow::setRocketLook(int i, const Question& q, const char* look) {
    const QString number = QString::number(q.choices[size_t(i)]);
    const QRect window(30, 62, 60, 60); // the round window of the rocket picture
    auto drawn = [&](const QString& name) {
        return withText(picture(name), number, 30, QColor(40, 50, 90), window);
    };
    mm::PictureButton* r = rockets[size_t(i)];
    if (look)
        r->setPictures(drawn(QLatin1String(look)));
    else
        r->setPictures(drawn("rocket"), drawn("rocket_hover"), drawn("rocket_down"));
    r->setText(number);
    r->resize(r->sizeHint());
}

void SumfireWindow::askQuestion() {
    const Question& q = round_->current();
    numberlabel->setText(tr("Question %1 of %2").arg(round_->number() + 1).arg(SumfireRound::kQuestions));
    scorelabel->setText(tr("Score: %1").arg(round_->score()));
    questionlabel->setText(QStringLiteral("%1 × %2 = ?").arg(q.first).arg(q.second));
    feedbacklabel->setText(tr("Fire the rocket with the answer!"));
    for (int i = 0; i < kChoices; ++i) {
        setRocketLook(i, q, nullptr);
        rockets[size_t(i)]->move(88 + i * 170, 318);
    }
    burst->hide();
    smoke->hide();
    fuse->setLeft(1.0);
    pointslabel->setText(QStringLiteral("+%1").arg(round_->pointsAt(0)));
    for (QLabel* l : {numberlabel, scorelabel, questionlabel, feedbacklabel})
        l->setAccessibleName(l->text());
    questionStart_ = now();
    answering_ = true;
    rockets[0]->setFocus();
    fusetimer.start();
}

void SumfireWindow::fusetimerTimer() {
    if (!answering_) return;
    const qint64 elapsed = now() - questionStart_;
    fuse->setLeft(1.0 - double(elapsed) / double(round_->limitMs()));
    pointslabel->setText(QStringLiteral("+%1").arg(round_->pointsAt(elapsed)));
    if (elapsed >= round_->limitMs()) answered(round_->timeOut(), -1);
}

void SumfireWindow::rocketClick(int choice) {
    if (!answering_ || choice < 0 || choice >= kChoices) return;
    answered(round_->choose(choice, now() - questionStart_), choice);
}

void SumfireWindow::answered(const SumfireRound::Answer& answer, int choice) {
    answering_ = false;
    fusetimer.stop();
    chosen_ = answer.chosen == 0 ? -1 : choice;
    const Question& q = answer.question;
    const int right = q.rightChoice();
    const QString sum = QStringLiteral("%1 × %2 = %3").arg(q.first).arg(q.second).arg(q.product());
    if (answer.correct) {
        feedbacklabel->setText(tr("Well done!"));
    } else {
        feedbacklabel->setText(chosen_ == -1 ? tr("Time's up! %1").arg(sum) : tr("Oops! %1").arg(sum));
        if (chosen_ != -1) {
            setRocketLook(chosen_, q, "rocket_wrong");
            smoke->move(rockets[size_t(chosen_)]->x(), 240);
            smoke->show();
        }
    }
    setRocketLook(right, q, "rocket_right");
    scorelabel->setText(tr("Score: %1").arg(round_->score()));
    pointslabel->setText(QStringLiteral("+%1").arg(answer.points));
    for (QLabel* l : {scorelabel, feedbacklabel})
        l->setAccessibleName(l->text());
    frame_ = 0;
    flighttimer.start();
}

void SumfireWindow::flighttimerTimer() {
    ++frame_;
    if (chosen_ != -1 && round_->answers().back().correct) {
        mm::PictureButton* r = rockets[size_t(chosen_)];
        if (frame_ < BurstFrame) r->move(r->x(), r->y() - 26);
        if (frame_ == BurstFrame) {
            r->hide();
            burst->move(r->x() + r->width() / 2 - burst->width() / 2, 10);
            burst->show();
        }
    }
    if (frame_ < FlightFrames) return;
    flighttimer.stop();
    for (mm::PictureButton* r : rockets)
        r->show();
    if (round_->finished())
        finishRound();
    else
        askQuestion();
}

void SumfireWindow::finishRound() {
    // Without a user key (or with the trainer's "no user") the round is not kept: results under no key
    // would mix with every other such child's.
    std::vector<mm::RecordWrite> records;
    if (args_.userKey && *args_.userKey != store::kNoUser)
        records = roundRecords(*results_, *args_.userKey, *round_);
    rank_ = 0;
    if (round_->score() > 0) {
        mm::TopTen topTen = makeTopTen();
        topTen.load();
        rank_ = topTen.rankOfScore(round_->score());
        if (rank_ > 0)
            for (mm::RecordWrite& w :
                 topTen.scoreRecords(name_.isEmpty() ? tr("Guest") : name_, round_->score(),
                                     round_->difficulty(), QDateTime::currentDateTime()))
                records.push_back(std::move(w));
    }
    const mm::RetryingAppender::Outcome outcome = writer_.submit(records);
    playpanel->hide();
    resultlabel->setText(
        tr("You got %1 out of %2 right!").arg(round_->correctCount()).arg(SumfireRound::kQuestions));
    endscorelabel->setText(tr("Score: %1").arg(round_->score()));
    newbestlabel->setText(rank_ > 0 ? tr("A new top-ten score!") : QString());
    for (QLabel* l : {resultlabel, endscorelabel, newbestlabel})
        l->setAccessibleName(l->text());
    showSaved(outcome);
    endpanel->show();
    againbut->setFocus();
}

void SumfireWindow::showSaved(mm::RetryingAppender::Outcome outcome) {
    using Outcome = mm::RetryingAppender::Outcome;
    savedlabel->setText(outcome == Outcome::Saved     ? QString()
                        : outcome == Outcome::Waiting ? tr("Someone else is saving — trying again…")
                                                      : tr("Your result could not be saved."));
    savedlabel->setAccessibleName(savedlabel->text());
}

void SumfireWindow::againbutClick() {
    showTitle();
}

// ---- the window and the games menu

void SumfireWindow::closebutClick() {
    close();
}

void SumfireWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focussedSent_) return;
    focussedSent_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    raise();
    activateWindow(); // the keys go to the game, not to the trainer it was started from
    menu_.sendFocussed();
}

void SumfireWindow::closeEvent(QCloseEvent* event) {
    fusetimer.stop();
    flighttimer.stop();
    answering_ = false;
    if (!closedSent_) {
        closedSent_ = true;
        menu_.sendClosed();
    }
    event->accept();
}

void SumfireWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (answering_ && key >= Qt::Key_1 && key < Qt::Key_1 + kChoices) {
        rocketClick(key - Qt::Key_1);
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
        return;
    }
    if (key == Qt::Key_Escape) return; // no key ends the game by accident
    QWidget::keyPressEvent(event);
}

} // namespace sumfire
