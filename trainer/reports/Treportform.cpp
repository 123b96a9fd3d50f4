/*
 * The report window reads a child's results in the background and fills two date lists from the
 * days that hold data. It shows one of four views over the picked range: the tables summary, one
 * table's progress charts, the result log, or one game's progress charts. Results pass from
 * readResults through a future into queries_, and each Show* method queries them for the range
 * pickedDays gives. view_ decides which days the lists mark and which Show* RefreshReport calls,
 * while updating_ keeps the combo handlers from refreshing while lists are refilled. The window
 * also prints the shown view, exports the range to a spreadsheet file and shows a log entry's
 * questions in a floating panel.
 */
#include "Treportform.h"

#include "ProgressChart.h"
#include "ReportLayout.h"
#include "ReportPrinting.h"
#include "ResultExport.h"
#include "SummaryPictures.h"
#include "common/DialogLooks.h"
#include "common/PictureButton.h"
#include "trainer/host/TeachersGuide.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/practice/print/PrintModule.h"
#include "trainer/store/DataFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTextEdit>
#include <cmath>

using namespace reports;
using namespace reports::layout;

namespace {

// Falls back to 96 when the widget has no screen yet.
double screenPpi(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// Copies the fixed array of lines, one per difficulty, into the vector of lines the charts take.
std::vector<std::vector<DayPoint>> asLines(const std::array<std::vector<DayPoint>, kDifficulties>& lines) {
    return {lines.begin(), lines.end()};
}

// The games that measure no reaction time.
bool measuresNoReaction(int kind) {
    // Kinds 2 and 4 are the ones kindName calls Ore-Quest and Sumfire.
    return kind == 2 || kind == 4;
}

} // namespace

// ---- opening, dates and views

void Treportform::PrepareReport() {
    // Each opening starts on the tables summary for the host's current user.
    view_ = TablesSummaryView;
    userKey_ = host_.userKey();
    language_ = host_.languageLetter().toUpper();
    setWindowTexts();
    setTablesTexts();

    // The users as the main menu lists them, with the current one picked.
    updating_ = true;
    rnamecombo_->clear();
    // The number of names shown is capped at the store's user slots.
    const int count = std::min(store_.LoadUsers(), store::ResultStore::kUserSlots);
    int current = -1;
    for (int i = 0; i < count; ++i) {
        const QString name = store_.users()[size_t(i)].displayName();
        rnamecombo_->addItem(name);
        // The first entry equal to the host's user name is picked; if none matches, current stays
        // -1 and no entry is picked.
        if (current < 0 && name == host_.userName()) current = i;
    }
    rnamecombo_->setCurrentIndex(current);
    updating_ = false;
    readResults();
}

void Treportform::readResults() {
    // Any read still running is told through its own flag that it is not wanted; each read gets a
    // fresh flag, so a later read is never stopped by an older flag.
    if (stopReading_) stopReading_->store(true); // the child read before is not wanted any more
    stopReading_ = std::make_shared<std::atomic_bool>(false);
    showReading(true);
    // The watcher takes the new future in place of the old one; resultsRead handles the finished
    // read.
    readWatcher_.setFuture(readChildResultsLater(store_.folders().DataFolder(), userKey_, stopReading_));
}

void Treportform::resultsRead() {
    QFuture<ChildResults> future = readWatcher_.future();
    // A future that gives no result leaves the window as it is.
    if (future.resultCount() < 1) return;
    stopReading_.reset();
    queries_ = ReportQueries(future.takeResult());
    // Checked before showReading(false) changes the buttons: focus still on backbut_, where
    // showReading(true) put it, means the user has not moved it, so it goes to the first date
    // list.
    const bool focusWaiting = !focusWidget() || focusWidget() == backbut_;
    showReading(false);
    updating_ = true;
    // The days are marked and the lists filled under updating_, so the combos' change signals do
    // not refresh the report before RefreshReport runs once.
    markDaysOfView();
    FillDateLists();
    updating_ = false;
    RefreshReport();
    if (focusWaiting) datecombo1_->setFocus(Qt::OtherFocusReason);
    // Warned after the report is filled, so the message box opens over the new results.
    reportDamagedFiles();
    emit resultsShown();
}

void Treportform::showReading(bool reading) {
    readingpanel_->setVisible(reading);
    // A range of 0 to 0 makes the bar show a busy indicator; 0 to 1 stops it.
    readingbar_->setRange(0, reading ? 0 : 1); // moves while reading, rests when hidden
    if (reading) {
        readinglabel_->setText(tr("Reading the results…"));
        readinglabel_->setAccessibleName(readinglabel_->text());
        readingbar_->setAccessibleName(readinglabel_->text());
        detailpanel_->hide();
        tablegraphpanel_->hide();
        gamelogpanel_->hide();
        readingpanel_->raise();
        backbut_->setFocus(Qt::OtherFocusReason);
    }
    // In the tables views the Tables button is off and the log button on, and the other way round
    // in the log views, so each button switches to the other group.
    const bool tables = view_ == TablesSummaryView || view_ == TableProgressView;
    for (QWidget* w : std::initializer_list<QWidget*>{datecombo1_, datecombo2_, printbut_, exportbut_})
        w->setEnabled(!reading);
    Tablesbut_->setEnabled(!reading && !tables);
    gamelogbut_->setEnabled(!reading && tables);
}

// Names only the files not reported before in this window, by file name without their folder, all
// in one message.
void Treportform::reportDamagedFiles() {
    QStringList fresh;
    for (const QString& path : queries_.damagedFiles())
        if (!toldDamaged_.contains(path)) {
            toldDamaged_.insert(path);
            fresh.append(QFileInfo(path).fileName());
        }
    if (fresh.isEmpty()) return;
    QMessageBox::warning(this, windowTitle(),
                         tr("Some results could not be read because a file is damaged (%1). Please tell "
                            "your teacher.")
                             .arg(fresh.join(QStringLiteral(", "))));
}

void Treportform::markWorksheetDays() {
    markedDays_ = queries_.worksheetDays();
}

void Treportform::markSessionDays() {
    markedDays_ = queries_.sessionDays();
}

void Treportform::markDaysOfView() {
    if (view_ == TablesSummaryView || view_ == TableProgressView)
        markWorksheetDays();
    else
        markSessionDays();
}

void Treportform::FillDateLists() {
    const bool wasUpdating = updating_;
    updating_ = true;
    // Lists of the same days keep their entries (ten years are thousands); only the picked days change.
    if (datecombo1_->count() == 0 || dateList_ != markedDays_) {
        datecombo1_->clear();
        datecombo2_->clear();
        dateList_ = markedDays_;
        QStringList texts;
        texts.reserve(qsizetype(dateList_.size()));
        for (int day : dateList_)
            texts.append(dateText(day));
        // Without days the lists hold one placeholder, and pickedDays then finds dateList_ empty
        // and gives no range.
        if (texts.isEmpty()) texts.append(tr("<No date>"));
        datecombo1_->addItems(texts);
        datecombo2_->addItems(texts);
    }
    // 5 days give last = 4; no days give 0, the placeholder's index.
    const int last = std::max(0, int(dateList_.size()) - 1);
    datecombo2_->setCurrentIndex(last);
    // The progress charts start with the whole history, the summary and the log with the latest day.
    const bool progress = view_ == TableProgressView || view_ == GameProgressView;
    // With 5 days a progress view picks days 0 to 4, while the summary and the log pick 4 to 4.
    datecombo1_->setCurrentIndex(progress ? 0 : last);
    // The earlier value of updating_ is restored, so a caller that set it keeps it set.
    updating_ = wasUpdating;
}

std::optional<DayRange> Treportform::pickedDays() const {
    const int i1 = datecombo1_->currentIndex(), i2 = datecombo2_->currentIndex();
    const int n = int(dateList_.size());
    // An index outside the list, including the -1 of an empty combo, gives no range, and
    // RefreshReport then shows no data.
    if (n == 0 || i1 < 0 || i1 >= n || i2 < 0 || i2 >= n) return std::nullopt;
    return orderedDays(dateList_[size_t(i1)], dateList_[size_t(i2)]);
}

void Treportform::RefreshReport() {
    const std::optional<DayRange> picked = pickedDays();
    // Export needs a range, so its button follows whether one exists.
    exportbut_->setEnabled(picked.has_value());
    if (!picked) {
        showNoData();
        return;
    }
    const DayRange range = *picked;
    switch (view_) {
    case TablesSummaryView:
        ShowTablesSummary(range);
        break;
    case TableProgressView:
        ShowTableProgress(selectedTable_, range);
        break;
    case ResultLogView:
        ShowResultLog(range);
        break;
    case GameProgressView:
        ShowGameProgress(selectedGame_, range);
        break;
    default:
        break;
    }
}

void Treportform::showTablesControls(bool show) {
    // The casts give the brace list a single element type, QWidget*, for the different widget
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(tablegraph_), static_cast<QWidget*>(tablegrid_),
                       static_cast<QWidget*>(tablegraphtext1_), static_cast<QWidget*>(tablegraphtext2_),
                       static_cast<QWidget*>(tablegraphtext3_)})
        w->setVisible(show);
    for (QPushButton* b : tableButtons_)
        b->setVisible(show);
    // nodata1_ always shows exactly when the tables controls are hidden.
    nodata1_->setVisible(!show);
}

void Treportform::showLogControls(bool show) {
    logline_->setVisible(show);
    iconcaption_->setVisible(show);
    for (mm::PictureButton* icon : icons_)
        icon->setVisible(show);
}

void Treportform::setCharts(bool tables, bool games) {
    Chart1_->setVisible(tables);
    Chart4_->setVisible(tables);
    Chart2_->setVisible(games);
    Chart3_->setVisible(games);
    // The no data panel belongs to the table charts, so it goes with them.
    if (!tables) nodatapanel_->hide();
}

void Treportform::showNoData() {
    printbut_->setEnabled(false);
    detailpanel_->hide();
    if (view_ == TablesSummaryView || view_ == TableProgressView) {
        showTablesControls(false);
        nodatapanel_->hide();
        setCharts(false, false);
        gamelogpanel_->hide();
        tablegraphpanel_->show();
        setTablesTexts();
    } else {
        // The model is emptied so rows of an earlier range cannot be opened in the detail panel.
        logModel_.setSessions({});
        gamelog_->hide();
        setCharts(false, false);
        showLogControls(false);
        nodata2_->show();
        tablegraphpanel_->hide();
        gamelogpanel_->show();
        setLogTexts(false);
    }
}

void Treportform::ShowTablesSummary(const DayRange& range) {
    view_ = TablesSummaryView;
    tableTally_ = queries_.tablesSummary(range);
    // Both pictures are drawn for this screen's density, so their texts keep their pixel size.
    const double ppi = screenPpi(this);
    tablegrid_->setPixmap(QPixmap::fromImage(drawTablesGrid(tableTally_, ppi)));
    tablegraph_->setPixmap(QPixmap::fromImage(drawTablesGraph(tableTally_, ppi)));
    setTablesTexts();
    showTablesControls(true);
    setCharts(false, false);
    gamelogpanel_->hide();
    detailpanel_->hide();
    tablegraphpanel_->show();
    // printChart uses a fixed title for the summary, so no table or game title is kept.
    printTitle_.clear();
    printbut_->setEnabled(true);
}

void Treportform::ShowTableProgress(int table, const DayRange& range) {
    view_ = TableProgressView;
    const TableProgress progress = queries_.tableProgress(table, range);
    const QString days = shortRangeText(range);
    // The braces pass the single line as the list of lines the chart takes.
    Chart1_->show(tr("%1x Table: Results (%2)").arg(table).arg(days), range, {progress.accuracy});
    Chart4_->show(tr("%1x Table: Reaction Time (%2)").arg(table).arg(days), range, {progress.reaction});
    printTitle_ = tr("%1X TABLE").arg(table);
    nodatapanel_->setText(tr("NO DATA AVAILABLE"));
    nodatapanel_->setAccessibleName(nodatapanel_->text());
    // The panel shows over the charts when the table has no data in the range; nodatapanel_->raise
    // below keeps it above them.
    nodatapanel_->setVisible(!progress.hasData());

    setTablesTexts();
    showTablesControls(true);
    // The charts cover the summary; only the table buttons below them show.
    for (QWidget* w : {static_cast<QWidget*>(tablegraph_), static_cast<QWidget*>(tablegrid_),
                       static_cast<QWidget*>(tablegraphtext1_)})
        w->hide();
    gamelogpanel_->hide();
    detailpanel_->hide();
    tablegraphpanel_->show();
    setCharts(true, false);
    nodatapanel_->raise();
    printbut_->setEnabled(true);
}

void Treportform::ShowResultLog(const DayRange& range) {
    view_ = ResultLogView;
    detailpanel_->hide();
    // The tag -1 matches no row, so ShowAnswerDetails does not take the first row it is asked for
    // as already shown.
    detailpanel_->setProperty("tag", -1);
    logModel_.setSessions(queries_.resultLog(range));
    const bool any = logModel_.rowCount() > 0;
    gamelog_->setVisible(any);
    nodata2_->setVisible(!any);
    setLogTexts(true);
    showLogControls(true);
    setCharts(false, false);
    tablegraphpanel_->hide();
    gamelogpanel_->show();
    // An empty log has nothing to print.
    printbut_->setEnabled(any);
}

void Treportform::ShowGameProgress(int kind, const DayRange& range) {
    view_ = GameProgressView;
    // The log of the range stays under the charts.
    logModel_.setSessions(queries_.resultLog(range));
    const GameProgress progress = reports::gameProgress(logModel_.sessions(), kind, range);
    const QString name = kindName(kind);
    QString days;
    // The language letter 'A' uses shortRangeText; any other language uses the system locale's
    // short dates joined by " - ".
    if (language_ == u'A') {
        days = shortRangeText(range);
    } else {
        const QLocale locale = QLocale::system();
        days = locale.toString(dateOfDay(range.first), QLocale::ShortFormat) + QStringLiteral(" - ") +
               locale.toString(dateOfDay(range.last), QLocale::ShortFormat);
    }
    QStringList levels;
    // One legend name per difficulty, 1 to kDifficulties, in the order of the lines in progress.
    for (int level = 1; level <= kDifficulties; ++level)
        levels.append(difficultyName(level));
    Chart2_->show(tr("Results: %1 (%2)").arg(name, days), range, asLines(progress.accuracy), levels);
    // A game that times no answers has no reaction line, whatever its results carry.
    const bool timed = !measuresNoReaction(kind);
    Chart3_->show(tr("Reaction Time: %1 (%2)").arg(name, days), range,
                  timed ? asLines(progress.reaction) : std::vector<std::vector<DayPoint>>(kDifficulties),
                  levels);
    iconcaption_->setText(tr("< Click on a game icon to view the progress chart for that game."));
    titlelabel_->setText(tr("Progress Chart: %1").arg(name));
    titlelabel_->setAccessibleName(titlelabel_->text());
    NApanel_->setText(tr("Reaction Time N/A"));
    NApanel_->setAccessibleName(NApanel_->text());
    NApanel_->setVisible(!timed);

    detailpanel_->hide();
    gamelog_->setVisible(logModel_.rowCount() > 0);
    nodata2_->hide();
    showLogControls(true);
    tablegraphpanel_->hide();
    gamelogpanel_->show();
    setCharts(false, true);
    // The charts cover the log; its header would show above them.
    logheaderE_->hide();
    logheaderA_->hide();
    // Upper-cased to fill printChart's game title.
    printTitle_ = name.toUpper();
    printbut_->setEnabled(true);
}

// ---- handlers

void Treportform::backbutClick() {
    host_.PlaySound(Sound::Close);
    done(QDialog::Accepted);
}

void Treportform::TablesbutClick() {
    // view_ and the days are set under updating_, so FillDateLists does not set off refreshes
    // through the combos; RefreshReport then runs once.
    updating_ = true;
    view_ = TablesSummaryView;
    setCharts(false, false);
    host_.PlaySound(Sound::Tables);
    markWorksheetDays();
    FillDateLists();
    updating_ = false;
    // The button states are set here directly; showReading sets them the same way after a read.
    gamelogbut_->setEnabled(true);
    Tablesbut_->setEnabled(false);
    gamelogpanel_->hide();
    RefreshReport();
    gamelogbut_->setFocus(Qt::OtherFocusReason);
}

void Treportform::gamelogbutClick() {
    updating_ = true;
    view_ = ResultLogView;
    host_.PlaySound(Sound::Game);
    markSessionDays();
    FillDateLists();
    setCharts(false, false);
    gamelogpanel_->show();
    gamelogbut_->setEnabled(false);
    Tablesbut_->setEnabled(true);
    updating_ = false;
    RefreshReport();
    // Only the 'A' language resets the caption here; ShowGameProgress sets it for every language.
    if (language_ == u'A')
        iconcaption_->setText(tr("< Click on a game icon to view the progress chart for that game."));
    Tablesbut_->setFocus(Qt::OtherFocusReason);
}

void Treportform::datecombo1Change() {
    if (!updating_) RefreshReport();
}

void Treportform::datecombo2Change() {
    if (!updating_) RefreshReport();
}

void Treportform::rnamecomboChange() {
    // A change made while the list is filled starts no read.
    if (updating_) return;
    const qint64 key = store_.FindUserKey(rnamecombo_->currentText());
    // Choosing the same child again does not read the results again.
    if (key == userKey_) return;
    userKey_ = key;
    readResults();
}

void Treportform::t2xClick(int table) {
    // Numbers outside 1..12 are ignored, so selectedTable_ always names a real table button.
    if (table < 1 || table > kTableCount) return;
    selectedTable_ = table;
    view_ = TableProgressView;
    host_.PlaySound(Sound::Click);
    // The marked days stay the worksheet's; refilling only moves the first pick to the oldest day
    // for the progress charts.
    FillDateLists();
    RefreshReport();
}

void Treportform::gobackbutClick() {
    setCharts(false, false);
    host_.PlaySound(Sound::Back);
    nodatapanel_->hide();
    view_ = TablesSummaryView;
    // The summary goes back to the latest day alone, as FillDateLists picks for it.
    FillDateLists();
    RefreshReport();
    // Focus goes back to the button of the table whose chart was shown.
    tableButtons_[size_t(selectedTable_ - 1)]->setFocus(Qt::OtherFocusReason);
}

void Treportform::icon1Click(int kind) {
    // Only the outside games 1..OutsideGames have icons; other kinds are ignored.
    if (kind < 1 || kind > OutsideGames) return;
    mm::PictureButton* icon = icons_[size_t(kind - 1)];
    icon->setEnabled(false);
    selectedGame_ = kind;
    view_ = GameProgressView;
    host_.PlaySound(Sound::Click);
    FillDateLists();
    RefreshReport();
    icon->setEnabled(true);
    icon->setFocus(Qt::OtherFocusReason);
}

void Treportform::gobackbut2Click() {
    setCharts(false, false);
    host_.PlaySound(Sound::Back);
    view_ = ResultLogView;
    titlelabel_->setText(tr("Result Log"));
    FillDateLists();
    RefreshReport();
    // Focus goes back to the icon of the game whose chart was shown.
    icons_[size_t(selectedGame_ - 1)]->setFocus(Qt::OtherFocusReason);
}

void Treportform::selectLogRow(QPoint pos) {
    const int row = gamelog_->rowAt(pos.y());
    // A point below the last row gives -1 and selects nothing.
    if (row >= 0) gamelog_->selectRow(row);
}

void Treportform::gamelogMouseDown(QPoint pos) {
    // dragging_ is set while the button is held, so moves update the panel only during a drag.
    dragging_ = true;
    selectLogRow(pos);
    // clicked = true plays the details sound; moves pass false and stay silent.
    ShowAnswerDetails(gamelog_->rowAt(pos.y()), pos.y(), true);
}

void Treportform::gamelogMouseMove(QPoint pos) {
    if (!dragging_) return;
    selectLogRow(pos);
    ShowAnswerDetails(gamelog_->rowAt(pos.y()), pos.y(), false);
}

void Treportform::gamelogMouseUp() {
    dragging_ = false;
}

void Treportform::ShowAnswerDetails(int row, int y, bool clicked) {
    // Details exist only in the log view, and a panel already showing the same row is left as it
    // is, so moving within one row does not redraw it.
    if (row < 0 || row >= logModel_.rowCount() || view_ != ResultLogView) return;
    if (detailpanel_->isVisible() && detailpanel_->property("tag").toInt() == row) return;
    // Below the pointer in the upper part of the list, above it lower down.
    const int listTop = gamelog_->mapTo(this, QPoint(0, 0)).y() + gamelog_->viewport()->y();
    // In the list's upper part the panel opens 10 below the pointer, lower down 10 above it; y =
    // 100 gives top = listTop + 110.
    int top = y < 226 ? y + listTop + 10 : y + listTop - DetailSize.height() - 10;
    // Keeps the panel inside the window; std::clamp needs the window at least as tall as the
    // panel.
    top = std::clamp(top, 0, height() - DetailSize.height());
    detailpanel_->move(DetailLeft, top);

    const store::tprogress& entry = logModel_.session(row);
    dtitlelabel_->setText(logField(entry, GameColumn) + QStringLiteral(" - ") + logField(entry, DateColumn));
    dtitlelabel_->setAccessibleName(dtitlelabel_->text());
    if (clicked) host_.PlaySound(Sound::Details);
    // The entry's kind chooses worksheet or game lines for the answers queries_ holds for that
    // session.
    const std::vector<DetailLine> lines = answerDetails(entry.kind, queries_.sessionAnswers(entry));

    dmemo_->clear();
    QTextCursor cursor(dmemo_->document());
    QTextCharFormat format;
    format.setForeground(Qt::black);
    if (lines.empty()) {
        cursor.insertText(tr("NO DATA AVAILABLE! ") + u'\n', format);
    } else {
        for (size_t i = 0; i < lines.size(); ++i) {
            format.setForeground(lines[i].correct ? QColor(0x008000) : QColor(0xFF0000));
            // Each line gets green or red by its result, and no newline follows the last line, so
            // the memo ends without an empty line.
            cursor.insertText(i + 1 < lines.size() ? lines[i].text + u'\n' : lines[i].text, format);
        }
    }
    // Scrolls the memo back to its first line.
    dmemo_->moveCursor(QTextCursor::Start);
    // The tag records the row shown, for the check at the top of this method.
    detailpanel_->setProperty("tag", row);
    detailpanel_->show();
    detailpanel_->raise();
}

void Treportform::closebutClick() {
    detailpanel_->hide();
    gamelog_->clearSelection();
    host_.PlaySound(Sound::Back);
    gamelog_->setFocus(Qt::OtherFocusReason);
}

// ---- printing

QRect Treportform::chartArea() const {
    switch (view_) {
    case TablesSummaryView:
        return SummaryArea;
    case TableProgressView:
        return TableChartsArea;
    case GameProgressView:
        return GameChartsArea;
    default:
        return {};
    }
}

int Treportform::chartSplit() const {
    return view_ == TableProgressView ? TableChartsSplit : view_ == GameProgressView ? GameChartsSplit : 0;
}

PrintHeading Treportform::printHeading() const {
    return {rnamecombo_->currentText().isEmpty() ? host_.userName() : rnamecombo_->currentText(),
            datecombo1_->currentText(), datecombo2_->currentText()};
}

bool Treportform::printChart(print::PrintModule& module) {
    // The charts as they are shown, without their back buttons.
    const bool back = gobackbut_->isVisible(), back2 = gobackbut2_->isVisible();
    gobackbut_->hide();
    gobackbut2_->hide();
    // Drawn at twice the screen's density, so that lines and texts print sharp.
    const QRect area = chartArea();
    // A 700 x 400 area renders into 1400 x 800 pixels: ratio 2 makes the widgets paint at double
    // density, and ratio 1 afterwards lets the printing code use the full pixel size.
    QImage crop(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
    crop.setDevicePixelRatio(2);
    crop.fill(Qt::white);
    render(&crop, QPoint(), QRegion(area));
    crop.setDevicePixelRatio(1);
    gobackbut_->setVisible(back);
    gobackbut2_->setVisible(back2);
    QString title;
    switch (view_) {
    case TablesSummaryView:
        title = tr("ALL TABLES - SUMMARIZED STATISTICS & CHART");
        break;
    case TableProgressView:
        title = printTitle_ + tr(": PROGRESS IN WORKSHEET EXERCISES (ACCURACY AND REACTION TIME)");
        break;
    default:
        title = tr("PROGRESS GRAPH OF RESULTS & REACTION TIMES FOR GAME: ") + printTitle_;
        break;
    }
    // The split is doubled to match the doubled image.
    return PrintChartPage(module, title, printHeading(), language_ == u'A', crop, chartSplit() * 2);
}

void Treportform::printbutClick() {
    if (!printbut_->isEnabled()) return;
    host_.PlaySound(Sound::Print);
    // No printer means the choice was cancelled.
    const std::unique_ptr<QPrinter> printer = print::choosePrinter(tr("Progress report"), this, chooser_);
    if (!printer) return;
    printbut_->setEnabled(false);
    // Repainted at once so the disabled button shows before printing takes over.
    printbut_->repaint();
    bool printed = false;
    {
        // The module is made and finished inside this block, so its lifetime ends before the
        // button comes back and the warning shows.
        print::PrintModule module(*printer);
        const bool laidOut = view_ == ResultLogView
                                 ? PrintResultLog(module, printHeading(), logModel_.sessions())
                                 : printChart(module);
        // finish runs even when laying out failed; the report counts as printed only when both
        // succeed.
        printed = module.finish() && laidOut;
    }
    printbut_->setEnabled(true);
    if (!printed)
        QMessageBox::warning(this, windowTitle(),
                             tr("The report could not be printed. Please check the printer."));
}

void Treportform::exportbutClick() {
    const std::optional<DayRange> range = pickedDays();
    if (!range) return;
    const QString child = rnamecombo_->currentText();
    // The suggestion is the child's name and the first day in ISO form, followed by " - " and the
    // last day when the range covers more than one day.
    QString suggested = child + u' ' + dateOfDay(range->first).toString(Qt::ISODate);
    if (range->last != range->first)
        suggested += QStringLiteral(" - ") + dateOfDay(range->last).toString(Qt::ISODate);
    // A slash in the name would make the suggested path point into folders.
    suggested.replace(u'/', u'-');
    // The documents folder, else the home folder (not the folder the program was started in).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // An empty path from the chooser means cancelled, and nothing is written.
    const QString path = exportChooser_(this, QDir(folder).filePath(suggested + QStringLiteral(".csv")));
    if (path.isEmpty()) return;
    // Only this child and the picked range are exported; saveExport leaves any existing file as it
    // was when writing fails.
    if (!saveExport(path, exportResults(store_.folders().DataFolder(), {{userKey_, child}}, range).csv))
        QMessageBox::warning(this, windowTitle(),
                             tr("The results could not be saved in %1. Please choose another folder.")
                                 .arg(QDir::toNativeSeparators(path)));
}

QString Treportform::chooseExportFile(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(mm::ownerWindow(parent), tr("Export…"), suggested, tr("Spreadsheet (*.csv)"));
    dialog.setObjectName(QStringLiteral("exportdialog"));
    // The dialog is always Qt's own rather than the platform's, and in save mode with "csv" added
    // to a name without a suffix.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // value(0) gives an empty string when nothing is selected, which exportbutClick treats as
    // cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void Treportform::helpbutClick() {
    showTeachersGuide(host_.programFolder(), language_, this);
}

// ---- window

void Treportform::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's whole look is one prepared image drawn at its top left.
    painter.drawImage(0, 0, background_);
}

void Treportform::reject() {
    // Closing or Escape through QDialog goes through backbutClick, which plays the close sound and
    // accepts the dialog instead of rejecting it.
    backbutClick();
}

void Treportform::keyPressEvent(QKeyEvent* event) {
    // F1 opens the teacher's guide from anywhere in the window.
    if (event->key() == Qt::Key_F1) {
        helpbutClick();
        return;
    }
    // Keys other than F1 and Escape go to QDialog; Escape is handled here, so QDialog's own Escape
    // handling never runs.
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Escape closes what is on top: the questions, then a progress chart, then the window.
    if (reading())
        backbutClick();
    else if (detailpanel_->isVisible())
        closebutClick();
    else if (view_ == TableProgressView)
        gobackbutClick();
    else if (view_ == GameProgressView)
        gobackbut2Click();
    else
        backbutClick();
}

bool Treportform::eventFilter(QObject* watched, QEvent* event) {
    // Mouse events come from the table's viewport and keys from the table itself, so both are
    // watched.
    if (watched == gamelog_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                gamelogMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            // buttons() gives the buttons held during the move; button() names only the button
            // that changed.
            if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
                gamelogMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            // A release of any button ends the drag.
            gamelogMouseUp();
            break;
        default:
            break;
        }
    } else if (watched == gamelog_ && event->type() == QEvent::KeyPress) {
        // Return or Space opens the questions of the entry under the cursor.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            const int row = gamelog_->currentIndex().row();
            if (row >= 0) {
                gamelog_->selectRow(row);
                // The row's viewport y plus half a row height is the y of the row's middle, so the
                // panel is placed as if that point had been clicked.
                ShowAnswerDetails(row, gamelog_->rowViewportPosition(row) + LogRowHeight / 2, true);
            }
            // Returning true consumes the key, so the table does not also act on Return or Space.
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        // A wheel turned over a list that is not being used does not change it.
        if (auto* c = qobject_cast<QComboBox*>(watched); c && !c->hasFocus()) return true;
    }
    // Every other event goes on to QDialog's own filter.
    return QDialog::eventFilter(watched, event);
}
