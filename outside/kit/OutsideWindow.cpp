/*
 * Base window for every outside game. The constructor builds the board with three full-size panels
 * (title, play and end) and a close button. showTitle, levelbutClick and finishRound switch
 * between the panels. A subclass builds its widgets on the play panel and then calls ready.
 * finishRound collects the round's result records and any top-ten records into a single submission
 * to writer_. writer_'s later signals update the saved message. The games menu is told once when
 * the window first shows and once when it closes.
 */
#include "OutsideWindow.h"

#include "GameArt.h"
#include "OutsideRecords.h"
#include "common/BoardView.h"
#include "common/PendingRecords.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/GameParams.h"
#include "trainer/store/ResultStore.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace outside {

OutsideWindow::OutsideWindow(const GameArgs& args, const char* program, QWidget* parent)
    : QWidget(parent), args_(args), program_(program), kind_(outside::activityKind(program)),
      results_(std::make_unique<store::ResultStore>(store::DataFolders::ofThisMachine())),
      writer_(mm::pendingRecordsFile(QString::fromLatin1(program))),
      sounds_(GameSounds::trainerSoundFolder()) {
    setObjectName(QLatin1String(program) + QStringLiteral("form"));
    setFixedSize(800, 600);
    // The shared pointer keeps the timer alive inside the lambda. Ticks count from the window's
    // construction until a test replaces the source.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    ticks_ = [clock] { return clock->elapsed(); };
    random_ = mm::systemRandom();
    // Without a user key the name stays empty, and the greeting and top ten treat the player as
    // unnamed.
    if (args_.userKey) name_ = outside::playerName(*results_, *args_.userKey);

    board = new mm::BoardView(this);
    board->setObjectName(QStringLiteral("board"));
    // A zero-margin layout makes the board fill the whole 800 by 600 window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(board);

    buildTitle();
    playpanel = new QWidget(board);
    playpanel->setObjectName(QStringLiteral("playpanel"));
    playpanel->setGeometry(0, 0, 800, 600);
    numberlabel = label(playpanel, "numberlabel", 22, "#ffffff", QRect(24, 12, 300, 36),
                        Qt::AlignLeft | Qt::AlignVCenter);
    scorelabel = label(playpanel, "scorelabel", 22, "#fff27a", QRect(420, 12, 300, 36),
                       Qt::AlignRight | Qt::AlignVCenter);
    buildEnd();
    // When writing stops waiting, the saved label is cleared as for Saved.
    connect(&writer_, &mm::RetryingAppender::waitingChanged, this, [this](bool waiting) {
        if (!waiting) showSaved(mm::RetryingAppender::Outcome::Saved);
    });
    connect(&writer_, &mm::RetryingAppender::failed, this,
            [this] { showSaved(mm::RetryingAppender::Outcome::Failed); });
    const mm::PictureFolder kit(QStringLiteral("outside"));
    // The close button is created after the panels, so as the later sibling it stays on top of
    // them.
    closebut = button(board, "closebut", QPoint(740, 12));
    closebut->setPictures(kit(QStringLiteral("closebut")), kit(QStringLiteral("closebut_hover")),
                          kit(QStringLiteral("closebut_down")));
    closebut->resize(closebut->sizeHint());
    closebut->setFocusPolicy(Qt::NoFocus); // Return and Space never close the game
    connect(closebut, &QAbstractButton::clicked, this, &OutsideWindow::closebutClick);

    connect(&menu_, &launcher::GamesMenuClient::replied, this, [this](qint64 key, QChar) {
        // Started without a user on the command line: the menu's answer names one.
        if (args_.userKey) return;
        // retranslate refreshes the greeting and the top ten with the new name.
        args_.userKey = key;
        name_ = outside::playerName(*results_, key);
        retranslate();
    });
}

OutsideWindow::~OutsideWindow() = default;

// This is not run from the base constructor, because virtual calls there would not reach the
// game's gameName and retranslateGame.
void OutsideWindow::ready() {
    retranslate();
    showTitle();
}

void OutsideWindow::buildTitle() {
    titlepanel = new QWidget(board);
    titlepanel->setObjectName(QStringLiteral("titlepanel"));
    titlepanel->setGeometry(0, 0, 800, 600);
    titlepicture = new QLabel(titlepanel);
    titlepicture->setObjectName(QStringLiteral("titlepicture"));
    titlepicture->setGeometry(170, 28, 460, 110);
    hellolabel = label(titlepanel, "hellolabel", 28, "#fff6b0", QRect(40, 150, 720, 44));
    // The names are in difficulty order, so button i starts difficulty i + 1. The buttons are 96
    // pixels apart.
    const char* names[] = {"easybut", "mediumbut", "hardbut"};
    for (int i = 0; i < 3; ++i) {
        levelbuts[size_t(i)] = button(titlepanel, names[i], QPoint(48, 228 + i * 96));
        connect(levelbuts[size_t(i)], &QAbstractButton::clicked, this, [this, i] { levelbutClick(i + 1); });
    }
    auto* panel = new QLabel(titlepanel);
    panel->setObjectName(QStringLiteral("toptenpanel"));
    panel->setPixmap(mm::PictureFolder(QStringLiteral("outside"))(QStringLiteral("panel")));
    panel->setGeometry(300, 212, 460, 340);
    toptenlabel =
        label(panel, "toptenlabel", 18, "#5a2a10", QRect(24, 18, 412, 304), Qt::AlignTop | Qt::AlignHCenter);
    // Rich text lets fillTopTen lay the scores out as an HTML table.
    toptenlabel->setTextFormat(Qt::RichText);
}

void OutsideWindow::buildEnd() {
    endpanel = new QWidget(board);
    endpanel->setObjectName(QStringLiteral("endpanel"));
    endpanel->setGeometry(0, 0, 800, 600);
    auto* panel = new QLabel(endpanel);
    panel->setObjectName(QStringLiteral("resultpanel"));
    panel->setPixmap(mm::PictureFolder(QStringLiteral("outside"))(QStringLiteral("panel_wide")));
    panel->setGeometry(120, 90, 560, 330);
    resultlabel = label(panel, "resultlabel", 34, "#c0401c", QRect(20, 40, 520, 60));
    endscorelabel = label(panel, "endscorelabel", 30, "#1b5299", QRect(20, 110, 520, 50));
    newbestlabel = label(panel, "newbestlabel", 26, "#2a7a33", QRect(20, 180, 520, 44));
    savedlabel = label(panel, "savedlabel", 20, "#c0201c", QRect(20, 240, 520, 60));
    // Word wrap lets the longer failure message fit the panel's width.
    savedlabel->setWordWrap(true);
    againbut = button(endpanel, "againbut", QPoint(290, 450));
    connect(againbut, &QAbstractButton::clicked, this, &OutsideWindow::againbutClick);
}

void OutsideWindow::setBackground(const QImage& picture) {
    board->board().setBackground(picture);
}

void OutsideWindow::setTitlePicture(const QPixmap& picture) {
    // Once a picture is kept here, retranslate stops drawing the name in its place.
    title_ = picture;
    titlepicture->setPixmap(picture);
}

QString OutsideWindow::levelName(int difficulty) {
    // Out-of-range difficulties are clamped, so at receives an index from 0 to 2.
    return mm::levelNames().at(std::clamp(difficulty, 1, 3) - 1);
}

QString OutsideWindow::questionNumber(int number, int of) {
    return tr("Question %1 of %2").arg(number).arg(of);
}

QString OutsideWindow::scoreText(int score) {
    return tr("Score: %1").arg(score);
}

QString OutsideWindow::rightText() {
    return mm::FrameTexts::wellDone();
}

QString OutsideWindow::wrongText(const QString& sum) {
    return tr("Oops! %1").arg(sum);
}

QString OutsideWindow::timeUpText(const QString& sum) {
    return tr("Time's up! %1").arg(sum);
}

void OutsideWindow::speak(std::initializer_list<QLabel*> labels) {
    for (QLabel* l : labels)
        l->setAccessibleName(l->text());
}

void OutsideWindow::retranslate() {
    const QString name = gameName();
    QGuiApplication::setApplicationDisplayName(name); // the window's title is the name alone
    setWindowTitle(name);
    // The name is drawn as the title only while the game has set no picture of its own.
    if (title_.isNull())
        titlepicture->setPixmap(
            titlePicture(name, titlepicture->size(), QColor(255, 196, 40), QColor(120, 50, 10)));
    titlepicture->setAccessibleName(name);
    hellolabel->setText(name_.isEmpty() ? tr("Choose a level:") : tr("Hi, %1! Choose a level:").arg(name_));
    for (int i = 0; i < 3; ++i)
        setButtonText(levelbuts[size_t(i)], levelName(i + 1));
    setButtonText(againbut, tr("Play again"));
    closebut->setToolTip(mm::FrameTexts::close());
    // The labels' current texts are copied into their accessible names.
    speak({hellolabel, resultlabel, endscorelabel, newbestlabel, savedlabel});
    fillTopTen();
    retranslateGame();
}

void OutsideWindow::changeEvent(QEvent* event) {
    // A language change that arrives before the title picture is built is ignored.
    if (event->type() == QEvent::LanguageChange && titlepicture) retranslate();
    QWidget::changeEvent(event);
}

void OutsideWindow::fillTopTen() {
    // The top ten is rebuilt and reloaded from its files every time, so it reflects the scores
    // saved most recently.
    mm::TopTen topTen = makeTopTen(program_, results_->folders().SharedDocumentsFolder());
    topTen.load();
    QString html =
        QStringLiteral("<p style='font-size:26px'>%1</p>").arg(mm::FrameTexts::topTen().toHtmlEscaped());
    if (topTen.count() == 0) {
        html += QStringLiteral("<p>%1</p>").arg(tr("No scores yet - be the first!").toHtmlEscaped());
    } else {
        html += QStringLiteral("<table cellspacing='0' cellpadding='2' width='100%'>");
        // Rows stop at the first empty rank or after the last rank, whichever comes first.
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
    toptenlabel->setAccessibleName(mm::FrameTexts::topTen());
}

void OutsideWindow::showTitle() {
    // Any running round is stopped before the title screen returns.
    stopRound();
    playpanel->hide();
    endpanel->hide();
    fillTopTen();
    titlepanel->show();
    // Focus starts on the Easy button.
    levelbuts[0]->setFocus();
}

void OutsideWindow::levelbutClick(int difficulty) {
    titlepanel->hide();
    endpanel->hide();
    playpanel->show();
    playSound(Effect::Start);
    startRound(difficulty);
}

void OutsideWindow::finishRound(const RoundResult& round) {
    stopRound();
    // Without a user key (or with the trainer's "no user") the round is not kept: results under no key
    // would mix with every other such child's.
    std::vector<mm::RecordWrite> records;
    // The records start empty, and only a real user key adds answer and session records.
    if (args_.userKey && *args_.userKey != store::kNoUser)
        records = roundRecords(*results_, *args_.userKey, kind_, round);
    int rank = 0;
    // A score of 0 is never offered to the top ten. A rank of 0 means the score did not get in.
    if (round.score > 0) {
        mm::TopTen topTen = makeTopTen(program_, results_->folders().SharedDocumentsFolder());
        topTen.load();
        rank = topTen.rankOfScore(round.score);
        if (rank > 0)
            for (mm::RecordWrite& w : topTen.scoreRecords(name_.isEmpty() ? tr("Guest") : name_, round.score,
                                                          round.difficulty, QDateTime::currentDateTime()))
                records.push_back(std::move(w));
    }
    // The round's records and the top-ten records go out together in one submission. The outcome
    // returned sets the saved message below.
    const mm::RetryingAppender::Outcome outcome = writer_.submit(records);
    playSound(Effect::Finish);
    playpanel->hide();
    resultlabel->setText(
        tr("You got %1 out of %2 right!").arg(round.correct).arg(round.correct + round.wrong));
    endscorelabel->setText(scoreText(round.score));
    newbestlabel->setText(rank > 0 ? tr("A new top-ten score!") : QString());
    speak({resultlabel, endscorelabel, newbestlabel});
    showSaved(outcome);
    endpanel->show();
    againbut->setFocus();
}

void OutsideWindow::showSaved(mm::RetryingAppender::Outcome outcome) {
    using Outcome = mm::RetryingAppender::Outcome;
    // Saved clears the label, Waiting shows the wait text and any other outcome shows the failure
    // text.
    savedlabel->setText(outcome == Outcome::Saved     ? QString()
                        : outcome == Outcome::Waiting ? mm::FrameTexts::savingWait()
                                                      : tr("Your result could not be saved."));
    savedlabel->setAccessibleName(savedlabel->text());
}

void OutsideWindow::againbutClick() {
    showTitle();
}

void OutsideWindow::closebutClick() {
    close();
}

void OutsideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres the window and tells the menu it has focus.
    if (focussedSent_) return;
    focussedSent_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The window is centred in the screen's free area. For example, in a 1920 by 1040 area at
        // the origin, it moves to (560, 220).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    raise();
    activateWindow(); // the keys go to the game, not to the trainer it was started from
    menu_.sendFocussed();
}

void OutsideWindow::closeEvent(QCloseEvent* event) {
    stopRound();
    // The flag makes sure the menu is told of the close only once, however many close events
    // arrive.
    if (!closedSent_) {
        closedSent_ = true;
        menu_.sendClosed();
    }
    event->accept();
}

void OutsideWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // Right and Down move focus to the next child widget; Left and Up move it to the previous
        // one.
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
        return;
    }
    if (key == Qt::Key_Escape) return; // no key ends the game by accident
    QWidget::keyPressEvent(event);
}

} // namespace outside
