#pragma once

#include "ProgressSeries.h"
#include "ReportDays.h"
#include "ReportPrinting.h"
#include "ReportQueries.h"
#include "ResultLog.h"
#include "TablesSummary.h"
#include "trainer/practice/print/PrinterChoice.h"
#include "trainer/store/ResultStore.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QSet>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTextEdit;
class TrainerHost;

namespace mm {
class PictureButton;
}
namespace print {
class PrintModule;
}

namespace reports {
class ProgressChart;
}

// The report window: one user's results over a range of days in four views. 1 the tables summary
// (grid and bar chart of the worksheet answers per table), 2 one table's accuracy and reaction time
// day by day, 3 the result log of every finished worksheet and outside game with the questions of an
// entry, 4 one outside game's accuracy and reaction time day by day. Reads the result files only, once
// per child on the reader's thread (ChildResults.h), while the window shows that it is reading and can
// be left.
class Treportform : public QDialog {
    Q_OBJECT
public:
    enum View { TablesSummaryView = 1, TableProgressView = 2, ResultLogView = 3, GameProgressView = 4 };

    explicit Treportform(TrainerHost& host, QWidget* parent = nullptr);
    ~Treportform() override;

    // Where printouts go; the print dialog unless a test sets another chooser.
    void setPrinterChooser(print::PrinterChooser chooser) { chooser_ = std::move(chooser); }
    // The file an export is saved in, from the suggested path; empty when the teacher cancels.
    using ExportFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setExportFileChooser(ExportFileChooser chooser) { exportChooser_ = std::move(chooser); }
    // The file dialog of the export (Qt's own, so that it speaks the program's language).
    static QString chooseExportFile(QWidget* parent, const QString& suggested);

    // The entry step, run by the main menu before it shows the window: starts reading the current user's
    // results, which then show in the tables summary on the latest day of worksheet answers.
    void PrepareReport();
    // True while the chosen child's results are being read.
    bool reading() const { return bool(stopReading_); }
    // Rebuilds both date lists from the marked days of the current view's source.
    void FillDateLists();
    // Shows the current view for the picked days, or its no-data view.
    void RefreshReport();
    void ShowTablesSummary(const reports::DayRange& range);
    void ShowTableProgress(int table, const reports::DayRange& range);
    void ShowResultLog(const reports::DayRange& range);
    void ShowGameProgress(int kind, const reports::DayRange& range);

    // Handlers.
    void backbutClick();
    void TablesbutClick();
    void gamelogbutClick();
    void datecombo1Change();
    void datecombo2Change();
    void rnamecomboChange();
    void t2xClick(int table);
    void gobackbutClick();
    void icon1Click(int kind);
    void gobackbut2Click();
    // Pointer positions in the log list's viewport.
    void gamelogMouseDown(QPoint pos);
    void gamelogMouseMove(QPoint pos);
    void gamelogMouseUp();
    void closebutClick();
    void printbutClick();
    // Saves the chosen child's results for the picked days as a spreadsheet file (ResultExport.h).
    void exportbutClick();
    // The guide for teachers (also F1).
    void helpbutClick();

    // Report state.
    int view() const { return view_; }
    qint64 reportUserKey() const { return userKey_; }
    int selectedTable() const { return selectedTable_; }
    const std::vector<int>& DateList() const { return dateList_; }
    const reports::TablesSummary& TableTally() const { return tableTally_; }
    const reports::ResultLogModel& logModel() const { return logModel_; }
    QString printTitle() const { return printTitle_; }
    // The window area that a printout of the current view shows, and where its left part ends (0 when
    // it is printed whole).
    QRect chartArea() const;
    int chartSplit() const;

signals:
    // The results read are shown.
    void resultsShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window's close button and the frame's leave like the back button.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts reading the results of userKey_; the window shows that it reads until resultsRead.
    void readResults();
    void resultsRead();
    // Hides the views behind the reading panel while reading, and shows the controls again after.
    void showReading(bool reading);
    // Tells once of each result file that the reading left unread for its size.
    void reportDamagedFiles();
    void buildControls();
    void buildTablesPanel();
    void buildLogPanel();
    void buildDetailPanel();
    void buildReadingPanel();
    void setWindowTexts();
    void setTablesTexts();
    void setLogTexts(bool withEntries);
    void showNoData();
    void showTablesControls(bool show);
    void showLogControls(bool show);
    void setCharts(bool tables, bool games);
    void markWorksheetDays();
    void markSessionDays();
    void markDaysOfView();
    void ShowAnswerDetails(int row, int y, bool clicked);
    void selectLogRow(QPoint pos);
    bool printChart(print::PrintModule& module);
    // The days picked in the date lists; none when they show no date.
    std::optional<reports::DayRange> pickedDays() const;
    reports::PrintHeading printHeading() const;

    TrainerHost& host_;
    store::ResultStore store_;
    QSet<QString> toldDamaged_;
    reports::ReportQueries queries_;
    QFutureWatcher<reports::ChildResults> readWatcher_;
    // Set while a read runs; setting the flag it points at stops that read.
    std::shared_ptr<std::atomic_bool> stopReading_;
    print::PrinterChooser chooser_;
    ExportFileChooser exportChooser_ = chooseExportFile;
    QImage background_;

    QChar language_ = u'E';
    qint64 userKey_ = store::kNoUser;
    int view_ = TablesSummaryView;
    int selectedTable_ = 1;
    int selectedGame_ = 1;
    std::vector<int> markedDays_; // days of the current view's source
    std::vector<int> dateList_;
    bool updating_ = false;
    bool dragging_ = false;
    reports::TablesSummary tableTally_{};
    QString printTitle_;
    reports::ResultLogModel logModel_;

    // Top: title, user, date range.
    QLabel* titlelabel_ = nullptr;
    QLabel* reportoflabel_ = nullptr;
    QComboBox* rnamecombo_ = nullptr;
    QLabel* fromlabel_ = nullptr;
    QComboBox* datecombo1_ = nullptr;
    QLabel* tolabel_ = nullptr;
    QComboBox* datecombo2_ = nullptr;

    // Tables views.
    QWidget* tablegraphpanel_ = nullptr;
    QLabel* tablegraph_ = nullptr;
    QLabel* tablegrid_ = nullptr;
    QLabel* tablegraphtext1_ = nullptr;
    QLabel* tablegraphtext2_ = nullptr;
    QLabel* tablegraphtext3_ = nullptr;
    std::array<QPushButton*, reports::kTableCount> tableButtons_{}; // t1x .. t12x
    QLabel* nodata1_ = nullptr;
    reports::ProgressChart* Chart1_ = nullptr;
    reports::ProgressChart* Chart4_ = nullptr;
    mm::PictureButton* gobackbut_ = nullptr;
    QLabel* nodatapanel_ = nullptr;

    // Log views.
    QWidget* gamelogpanel_ = nullptr;
    QLabel* logheaderE_ = nullptr;
    QLabel* logheaderA_ = nullptr;
    QTableView* gamelog_ = nullptr;
    QLabel* lognote1_ = nullptr;
    QLabel* lognote2_ = nullptr;
    QFrame* logline_ = nullptr;
    std::array<mm::PictureButton*, 5> icons_{}; // icon1 .. icon5
    QLabel* iconcaption_ = nullptr;
    QLabel* nodata2_ = nullptr;
    reports::ProgressChart* Chart2_ = nullptr;
    reports::ProgressChart* Chart3_ = nullptr;
    mm::PictureButton* gobackbut2_ = nullptr;
    QLabel* NApanel_ = nullptr;

    // Questions of a log entry.
    QFrame* detailpanel_ = nullptr;
    QLabel* dtitlelabel_ = nullptr;
    mm::PictureButton* closebut_ = nullptr;
    QTextEdit* dmemo_ = nullptr;

    // Shown while reading.
    QFrame* readingpanel_ = nullptr;
    QLabel* readinglabel_ = nullptr;
    QProgressBar* readingbar_ = nullptr;

    // Bottom buttons.
    mm::PictureButton* backbut_ = nullptr;
    mm::PictureButton* Tablesbut_ = nullptr;
    mm::PictureButton* gamelogbut_ = nullptr;
    mm::PictureButton* printbut_ = nullptr;
    mm::PictureButton* exportbut_ = nullptr;
    mm::PictureButton* helpbut_ = nullptr;
};
