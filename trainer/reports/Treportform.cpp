#include "Treportform.h"

#include "ProgressChart.h"
#include "ReportPrinting.h"
#include "SummaryPictures.h"
#include "common/PictureButton.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/practice/print/PrintModule.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <cmath>

using namespace reports;

namespace {

// Window geometry. The chart areas are what a printout of a view shows.
constexpr QRect SummaryArea(21, 113, 754, 348);
constexpr QRect TableChartsArea(23, 125, 753, 325);
constexpr int TableChartsSplit = 378;
constexpr QRect GameChartsArea(18, 119, 757, 326);
constexpr int GameChartsSplit = 404;
constexpr QRect CardRect(10, 98, 780, 416);
constexpr QPoint GraphAt(29, 115);
constexpr QPoint GridAt(29, 308);
constexpr QRect LogRect(47, 128, 705, 250);
constexpr QSize DetailSize(329, 201);
constexpr int DetailLeft = 430;
// The widths of the log columns, date first.
constexpr int LogColumnWidths[LogColumnCount] = {135, 138, 98, 77, 59, 41, 77, 60};
constexpr int LogRowHeight = 20;

QPixmap picture(const QString& name) {
    return QPixmap(":/reports/" + name + ".png");
}

QLabel* label(QWidget* parent, const QString& objectName, QRect geometry, int pixelSize, bool bold,
              QColor colour = QColor(0x1c, 0x3f, 0x66)) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

QLabel* pictureLabel(QWidget* parent, const QString& objectName, const QPixmap& pixmap, QPoint at) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setPixmap(pixmap);
    l->setGeometry(QRect(at, pixmap.size()));
    return l;
}

mm::PictureButton* pictureButton(QWidget* parent, const QString& objectName, const QString& base, QPoint at,
                                 const QString& size = {}) {
    auto* button = new mm::PictureButton(parent);
    button->setObjectName(objectName);
    button->setPictures(picture(base + size), picture(base + "_hover" + size),
                        picture(base + "_down" + size));
    button->setGeometry(QRect(at, button->sizeHint()));
    return button;
}

QComboBox* combo(QWidget* parent, const QString& objectName, QRect geometry) {
    auto* c = new QComboBox(parent);
    c->setObjectName(objectName);
    c->setGeometry(geometry);
    c->setMaxVisibleItems(15);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    c->setFont(font);
    return c;
}

// Dark text on the light table colours, white on the dark ones.
QColor textOn(QColor background) {
    const double luminance =
        0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return luminance > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

// The picture with a colour laid over its opaque parts: lighter under the mouse, darker when pressed.
QPixmap tinted(const QPixmap& pixmap, const QColor& tint) {
    QPixmap out = pixmap;
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(out.rect(), tint);
    return out;
}

double screenPpi(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

std::vector<std::vector<DayPoint>> asLines(const std::array<std::vector<DayPoint>, kDifficulties>& lines) {
    return {lines.begin(), lines.end()};
}

constexpr int OutsideGames = 5;
// The games that measure no reaction time.
bool measuresNoReaction(int kind) {
    return kind == 2 || kind == 4;
}

} // namespace

Treportform::Treportform(TrainerHost& host, QWidget* parent)
    : QDialog(parent), host_(host), queries_(store_) {
    setObjectName("reportform");
    setWindowTitle(QStringLiteral("Multiply Meadow"));
    setFixedSize(800, 600);
    background_ = QImage(":/reports/reportback.png");
    buildControls();
}

Treportform::~Treportform() = default;

// ---- building

void Treportform::buildControls() {
    // The view panels cover the window; the controls made after them lie on top.
    buildTablesPanel();
    buildLogPanel();

    titlelabel_ = label(this, "titlelabel", QRect(24, 12, 390, 38), 24, true, QColor(0x1f, 0x4e, 0x79));
    reportoflabel_ = label(this, "reportoflabel", QRect(420, 16, 120, 30), 15, true);
    reportoflabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rnamecombo_ = combo(this, "rnamecombo", QRect(548, 15, 232, 32));
    connect(rnamecombo_, &QComboBox::currentIndexChanged, this, &Treportform::rnamecomboChange);

    fromlabel_ = label(this, "fromlabel", QRect(18, 64, 196, 28), 14, true);
    fromlabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    datecombo1_ = combo(this, "datecombo1", QRect(220, 63, 210, 30));
    connect(datecombo1_, &QComboBox::currentIndexChanged, this, &Treportform::datecombo1Change);
    tolabel_ = label(this, "tolabel", QRect(436, 64, 44, 28), 14, true);
    tolabel_->setAlignment(Qt::AlignCenter);
    datecombo2_ = combo(this, "datecombo2", QRect(486, 63, 210, 30));
    connect(datecombo2_, &QComboBox::currentIndexChanged, this, &Treportform::datecombo2Change);
    for (QWidget* w : {static_cast<QWidget*>(rnamecombo_), static_cast<QWidget*>(datecombo1_),
                       static_cast<QWidget*>(datecombo2_)})
        w->installEventFilter(this);

    backbut_ = pictureButton(this, "backbut", "back", {24, 526});
    connect(backbut_, &QAbstractButton::clicked, this, &Treportform::backbutClick);
    Tablesbut_ = pictureButton(this, "Tablesbut", "tables", {560, 526});
    connect(Tablesbut_, &QAbstractButton::clicked, this, &Treportform::TablesbutClick);
    gamelogbut_ = pictureButton(this, "gamelogbut", "log", {636, 526});
    connect(gamelogbut_, &QAbstractButton::clicked, this, &Treportform::gamelogbutClick);
    printbut_ = pictureButton(this, "printbut", "print", {712, 526});
    connect(printbut_, &QAbstractButton::clicked, this, &Treportform::printbutClick);
    // On opening the tables view is shown, so its button is off.
    Tablesbut_->setEnabled(false);

    buildDetailPanel();

    // Tab goes top to bottom: the user and the days, the view, then the buttons below.
    std::vector<QWidget*> chain{rnamecombo_, datecombo1_, datecombo2_};
    chain.insert(chain.end(), tableButtons_.begin(), tableButtons_.end());
    chain.push_back(gamelog_);
    chain.insert(chain.end(), icons_.begin(), icons_.end());
    chain.insert(chain.end(), {backbut_, Tablesbut_, gamelogbut_, printbut_});
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Treportform::buildTablesPanel() {
    tablegraphpanel_ = new QWidget(this);
    tablegraphpanel_->setObjectName("tablegraphpanel");
    tablegraphpanel_->setGeometry(rect());
    QWidget* p = tablegraphpanel_;

    tablegraphtext3_ = label(p, "tablegraphtext3", QRect(21, 99, 754, 15), 11, true, QColor(Qt::red));
    tablegraph_ = new QLabel(p);
    tablegraph_->setObjectName("tablegraph");
    tablegraph_->setGeometry(QRect(GraphAt, QSize(kSummaryWidth, kGraphHeight)));
    tablegrid_ = new QLabel(p);
    tablegrid_->setObjectName("tablegrid");
    tablegrid_->setGeometry(QRect(GridAt, QSize(kSummaryWidth, kGridHeight)));
    tablegraphtext1_ = label(p, "tablegraphtext1", QRect(GraphAt + QPoint(6, 8), QSize(134, 180)), 11, false);
    tablegraphtext1_->setWordWrap(true);
    tablegraphtext1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tablegraphtext2_ = label(p, "tablegraphtext2", QRect(GridAt.x() + 2, 462, 144, 52), 10, true);
    tablegraphtext2_->setWordWrap(true);

    for (int t = 1; t <= kTableCount; ++t) {
        auto* button = new QPushButton(QString::number(t) + u'x', p);
        button->setObjectName(QString("t%1x").arg(t));
        button->setProperty("tag", t);
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(GridAt.x() + columnLeft(t) + 2, 470, 45, 30);
        const QColor colour = QColor::fromRgb(kTableColours[size_t(t - 1)]);
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: %1; color: %2; border: 2px solid #1f4e79; border-radius: 8px;"
                " font: bold 14px 'DejaVu Sans'; }"
                "QPushButton:hover { border: 3px solid #ffb000; }"
                "QPushButton:focus { border: 3px solid #ff6a00; }"
                "QPushButton:pressed { padding-top: 2px; }")
                .arg(colour.name(), textOn(colour).name()));
        connect(button, &QPushButton::clicked, this, [this, t] { t2xClick(t); });
        tableButtons_[size_t(t - 1)] = button;
    }

    nodata1_ = new QLabel(p);
    nodata1_->setObjectName("nodata1");
    nodata1_->setGeometry(QRect(SummaryArea.center() - QPoint(180, 100), QSize(360, 200)));

    Chart1_ = new ProgressChart(p, "Chart1", QStringLiteral("%"), {{QColor(0xFF00FF), QString()}}, 0, 104);
    Chart1_->setGeometry(TableChartsArea.x(), TableChartsArea.y(), TableChartsSplit,
                         TableChartsArea.height());
    Chart4_ = new ProgressChart(p, "Chart4", QStringLiteral("ms"), {{QColor(0x0000FF), QString()}});
    Chart4_->setGeometry(TableChartsArea.x() + TableChartsSplit, TableChartsArea.y(),
                         TableChartsArea.width() - TableChartsSplit, TableChartsArea.height());
    gobackbut_ = pictureButton(Chart4_, "gobackbut", "back", {Chart4_->width() - 46, 6}, "_small");
    connect(gobackbut_, &QAbstractButton::clicked, this, &Treportform::gobackbutClick);
    Chart1_->hide();
    Chart4_->hide();

    nodatapanel_ = label(p, "nodatapanel", QRect(TableChartsArea.center() - QPoint(200, 30), QSize(400, 60)),
                         26, true, QColor(0xd0, 0x20, 0x20));
    nodatapanel_->setAlignment(Qt::AlignCenter);
    nodatapanel_->setAutoFillBackground(true);
    QPalette palette = nodatapanel_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 230));
    nodatapanel_->setPalette(palette);
    nodatapanel_->hide();
}

void Treportform::buildLogPanel() {
    gamelogpanel_ = new QWidget(this);
    gamelogpanel_->setObjectName("gamelogpanel");
    gamelogpanel_->setGeometry(rect());
    QWidget* p = gamelogpanel_;

    logheaderE_ = pictureLabel(p, "logheader_e", picture("logheader_e"), {LogRect.x(), LogRect.y() - 24});
    logheaderA_ = pictureLabel(p, "logheader_a", picture("logheader_a"), {LogRect.x(), LogRect.y() - 24});

    gamelog_ = new QTableView(p);
    gamelog_->setObjectName("gamelog");
    gamelog_->setGeometry(LogRect);
    gamelog_->setModel(&logModel_);
    gamelog_->horizontalHeader()->hide();
    gamelog_->verticalHeader()->hide();
    gamelog_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gamelog_->verticalHeader()->setDefaultSectionSize(LogRowHeight);
    gamelog_->setShowGrid(false);
    gamelog_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gamelog_->setSelectionMode(QAbstractItemView::SingleSelection);
    gamelog_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gamelog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gamelog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gamelog_->setWordWrap(false);
    gamelog_->setStyleSheet(QStringLiteral(
        "QTableView { font: bold 12px 'Liberation Sans'; background: white; border: 1px solid #2f9ad6; }"
        "QTableView::item { border-bottom: 1px solid #c9d6e3; padding-left: 3px; padding-right: 3px; }"
        "QTableView::item:selected { background: #ffe45c; color: black; }"));
    for (int c = 0; c < LogColumnCount; ++c)
        gamelog_->setColumnWidth(c, LogColumnWidths[c]);
    gamelog_->viewport()->installEventFilter(this);
    gamelog_->installEventFilter(this);

    lognote1_ = label(p, "lognote1", QRect(LogRect.x(), 382, LogRect.width(), 32), 11, false);
    lognote1_->setWordWrap(true);
    lognote2_ = label(p, "lognote2", QRect(LogRect.x(), 414, LogRect.width(), 18), 11, true);

    logline_ = new QFrame(p);
    logline_->setObjectName("logline");
    logline_->setFrameShape(QFrame::HLine);
    logline_->setStyleSheet(QStringLiteral("color: #2f9ad6;"));
    logline_->setGeometry(20, 446, 760, 3);

    for (int kind = 1; kind <= OutsideGames; ++kind) {
        auto* icon = new mm::PictureButton(p);
        icon->setObjectName(QString("icon%1").arg(kind));
        icon->setProperty("tag", kind);
        const QPixmap look = picture(QString("icon%1").arg(kind));
        icon->setPictures(look, tinted(look, QColor(255, 255, 255, 80)), tinted(look, QColor(0, 0, 0, 50)));
        icon->setGeometry(QRect(QPoint(30 + (kind - 1) * 64, 453), icon->sizeHint()));
        connect(icon, &QAbstractButton::clicked, this, [this, kind] { icon1Click(kind); });
        icons_[size_t(kind - 1)] = icon;
    }
    iconcaption_ = label(p, "iconcaption", QRect(30 + OutsideGames * 64 + 8, 456, 430, 50), 13, true);
    iconcaption_->setWordWrap(true);

    nodata2_ = new QLabel(p);
    nodata2_->setObjectName("nodata2");
    nodata2_->setGeometry(QRect(LogRect.center() - QPoint(180, 100), QSize(360, 200)));

    const std::vector<ProgressChart::Line> levels{
        {QColor(0x0000FF), QString()}, {QColor(0xFF0000), QString()}, {QColor(0x008000), QString()}};
    Chart2_ = new ProgressChart(p, "Chart2", QStringLiteral("%"), levels, -3, 104, true);
    Chart2_->setGeometry(GameChartsArea.x(), GameChartsArea.y(), GameChartsSplit, GameChartsArea.height());
    Chart3_ = new ProgressChart(p, "Chart3", QStringLiteral("ms"), levels);
    Chart3_->setGeometry(GameChartsArea.x() + GameChartsSplit, GameChartsArea.y(),
                         GameChartsArea.width() - GameChartsSplit, GameChartsArea.height());
    gobackbut2_ = pictureButton(Chart3_, "gobackbut2", "back", {Chart3_->width() - 46, 6}, "_small");
    connect(gobackbut2_, &QAbstractButton::clicked, this, &Treportform::gobackbut2Click);
    NApanel_ =
        label(Chart3_, "NApanel", QRect(40, 130, Chart3_->width() - 80, 44), 16, true, QColor(Qt::white));
    NApanel_->setAlignment(Qt::AlignCenter);
    NApanel_->setStyleSheet(QStringLiteral("background: #d02020; border-radius: 8px;"));
    NApanel_->hide();
    Chart2_->hide();
    Chart3_->hide();
    gamelogpanel_->hide();
}

void Treportform::buildDetailPanel() {
    detailpanel_ = new QFrame(this);
    detailpanel_->setObjectName("detailpanel");
    detailpanel_->setGeometry(QRect(QPoint(DetailLeft, 150), DetailSize));
    detailpanel_->setStyleSheet(QStringLiteral(
        "QFrame#detailpanel { background: #fff8dc; border: 3px solid #e2a93b; border-radius: 10px; }"));
    dtitlelabel_ = label(detailpanel_, "dtitlelabel", QRect(10, 6, DetailSize.width() - 48, 26), 12, true);
    closebut_ = new mm::PictureButton(detailpanel_);
    closebut_->setObjectName("closebut");
    closebut_->setPictures(picture("close"), picture("close_hover"));
    closebut_->setGeometry(QRect(QPoint(DetailSize.width() - 36, 5), closebut_->sizeHint()));
    connect(closebut_, &QAbstractButton::clicked, this, &Treportform::closebutClick);
    dmemo_ = new QTextEdit(detailpanel_);
    dmemo_->setObjectName("dmemo");
    dmemo_->setReadOnly(true);
    dmemo_->setGeometry(8, 36, DetailSize.width() - 16, DetailSize.height() - 44);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setBold(true);
    courier.setPixelSize(13);
    dmemo_->setFont(courier);
    dmemo_->setStyleSheet(QStringLiteral("QTextEdit { background: white; border: 1px solid #e2a93b; }"));
    detailpanel_->setProperty("tag", -1);
    detailpanel_->hide();
}

// ---- texts

void Treportform::setWindowTexts() {
    Tablesbut_->setToolTip(tr("Tables Chart"));
    gamelogbut_->setToolTip(tr("Game Result Log"));
    printbut_->setToolTip(tr("Print Chart/Log"));
    backbut_->setToolTip(tr("Back to menu"));
    gobackbut_->setToolTip(tr("Back"));
    gobackbut2_->setToolTip(tr("Back"));
    closebut_->setToolTip(tr("Close"));
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(Tablesbut_), static_cast<QAbstractButton*>(gamelogbut_),
          static_cast<QAbstractButton*>(printbut_), static_cast<QAbstractButton*>(backbut_),
          static_cast<QAbstractButton*>(gobackbut_), static_cast<QAbstractButton*>(gobackbut2_),
          static_cast<QAbstractButton*>(closebut_)})
        b->setAccessibleName(b->toolTip());
    reportoflabel_->setText(tr("Report of"));
    rnamecombo_->setAccessibleName(reportoflabel_->text());
    iconcaption_->setText(tr("< Click on a game icon to view the progress chart for that game"));
    for (int kind = 1; kind <= OutsideGames; ++kind)
        icons_[size_t(kind - 1)]->setAccessibleName(kindName(kind));
    for (QPushButton* b : tableButtons_)
        b->setAccessibleName(b->text());
    gamelog_->setAccessibleName(tr("Result Log"));
    dmemo_->setAccessibleName(tr("Questions"));
    const QString noData = tr("No results yet");
    nodata1_->setAccessibleName(noData);
    nodata2_->setAccessibleName(noData);
    tablegraph_->setAccessibleName(tr("Tables Graph"));
    tablegrid_->setAccessibleName(tr("Tables Graph"));
    const bool english = language_ != u'A';
    nodata1_->setPixmap(picture(english ? "nodata_e" : "nodata_a"));
    nodata2_->setPixmap(picture(english ? "nodata_e" : "nodata_a"));
    logheaderE_->setAccessibleName(tr("Result Log"));
    logheaderA_->setAccessibleName(tr("Result Log"));
}

void Treportform::setTablesTexts() {
    tablegraphtext1_->setText(
        tr("The graph to the right shows the average percentage of times a question was "
           "correctly answered per Times Table. The average is taken over the selected "
           "dates."));
    tablegraphtext2_->setText(tr("Click on the buttons to view progress history per table >"));
    tablegraphtext3_->setText(
        tr("          * PLEASE NOTE: The graph below only reflects the results achieved in "
           "the worksheets section."));
    titlelabel_->setText(tr("Tables Graph"));
    fromlabel_->setText(tr("Graph date from: "));
    tolabel_->setText(tr("to"));
    for (QLabel* l : {tablegraphtext1_, tablegraphtext2_, tablegraphtext3_, titlelabel_})
        l->setAccessibleName(l->text());
    datecombo1_->setAccessibleName(fromlabel_->text().trimmed());
    datecombo2_->setAccessibleName(tolabel_->text());
}

void Treportform::setLogTexts(bool withEntries) {
    const bool english = language_ != u'A';
    logheaderE_->setVisible(english);
    logheaderA_->setVisible(!english);
    titlelabel_->setText(withEntries ? tr("Result Log") : tr("Game Result Log"));
    fromlabel_->setText(tr("Date from: "));
    tolabel_->setText(tr("to"));
    lognote1_->setText(
        tr("Please note: For an entry to appear here, the exercise or game must have been completed "
           "(result page shown)."));
    lognote2_->setText(
        tr("Click on an entry to view the specific questions that appeared in that exercise."));
    for (QLabel* l : {lognote1_, lognote2_, titlelabel_})
        l->setAccessibleName(l->text());
    datecombo1_->setAccessibleName(fromlabel_->text().trimmed());
    datecombo2_->setAccessibleName(tolabel_->text());
}

// ---- opening, dates and views

void Treportform::PrepareReport() {
    updating_ = true;
    view_ = TablesSummaryView;
    userKey_ = host_.userKey();
    language_ = host_.languageLetter() == u'A' ? u'A' : u'E';
    setWindowTexts();
    markWorksheetDays();
    FillDateLists();
    updating_ = false;
    RefreshReport();

    // The users as the main menu lists them, with the current one picked.
    updating_ = true;
    rnamecombo_->clear();
    const int count = std::min(store_.LoadUsers(), store::ResultStore::kUserSlots);
    int current = -1;
    for (int i = 0; i < count; ++i) {
        const QString name = store_.users()[size_t(i)].displayName();
        rnamecombo_->addItem(name);
        if (current < 0 && name == host_.userName()) current = i;
    }
    rnamecombo_->setCurrentIndex(current);
    updating_ = false;
    datecombo1_->setFocus(Qt::OtherFocusReason);
}

void Treportform::markWorksheetDays() {
    markedDays_ = queries_.worksheetDays(userKey_);
}

void Treportform::markSessionDays() {
    markedDays_ = queries_.sessionDays(userKey_);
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
    datecombo1_->clear();
    datecombo2_->clear();
    dateList_ = markedDays_;
    QStringList texts;
    texts.reserve(qsizetype(dateList_.size()));
    for (int day : dateList_)
        texts.append(dateText(day));
    if (texts.isEmpty()) {
        const QString none = tr("<No date>");
        datecombo1_->addItem(none);
        datecombo2_->addItem(none);
        datecombo1_->setCurrentIndex(0);
        datecombo2_->setCurrentIndex(0);
    } else {
        datecombo1_->addItems(texts);
        datecombo2_->addItems(texts);
        const int last = int(texts.size()) - 1;
        datecombo2_->setCurrentIndex(last);
        // The progress charts start with the whole history, the summary and the log with the latest day.
        const bool progress = view_ == TableProgressView || view_ == GameProgressView;
        datecombo1_->setCurrentIndex(progress ? 0 : last);
    }
    updating_ = wasUpdating;
}

void Treportform::RefreshReport() {
    const int i1 = datecombo1_->currentIndex(), i2 = datecombo2_->currentIndex();
    const int n = int(dateList_.size());
    if (n == 0 || i1 < 0 || i1 >= n || i2 < 0 || i2 >= n) {
        showNoData();
        return;
    }
    const DayRange range = orderedDays(dateList_[size_t(i1)], dateList_[size_t(i2)]);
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
    for (QWidget* w : {static_cast<QWidget*>(tablegraph_), static_cast<QWidget*>(tablegrid_),
                       static_cast<QWidget*>(tablegraphtext1_), static_cast<QWidget*>(tablegraphtext2_),
                       static_cast<QWidget*>(tablegraphtext3_)})
        w->setVisible(show);
    for (QPushButton* b : tableButtons_)
        b->setVisible(show);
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
    shownRange_ = range;
    tableTally_ = queries_.tablesSummary(userKey_, range);
    const double ppi = screenPpi(this);
    tablegrid_->setPixmap(QPixmap::fromImage(drawTablesGrid(tableTally_, ppi)));
    tablegraph_->setPixmap(QPixmap::fromImage(drawTablesGraph(tableTally_, ppi)));
    setTablesTexts();
    showTablesControls(true);
    setCharts(false, false);
    gamelogpanel_->hide();
    detailpanel_->hide();
    tablegraphpanel_->show();
    printTitle_.clear();
    printbut_->setEnabled(true);
}

void Treportform::ShowTableProgress(int table, const DayRange& range) {
    view_ = TableProgressView;
    shownRange_ = range;
    const TableProgress progress = queries_.tableProgress(table, userKey_, range);
    const QString days = shortRangeText(range);
    Chart1_->show(tr("%1x Table: Results (%2)").arg(table).arg(days), range, {progress.accuracy});
    Chart4_->show(tr("%1x Table: Reaction Time (%2)").arg(table).arg(days), range, {progress.reaction});
    printTitle_ = tr("%1X TABLE").arg(table);
    nodatapanel_->setText(tr("NO DATA AVAILABLE"));
    nodatapanel_->setAccessibleName(nodatapanel_->text());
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
    shownRange_ = range;
    detailpanel_->hide();
    detailpanel_->setProperty("tag", -1);
    logModel_.setSessions(queries_.resultLog(userKey_, range));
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
    shownRange_ = range;
    // The log of the range stays under the charts.
    logModel_.setSessions(queries_.resultLog(userKey_, range));
    const GameProgress progress = reports::gameProgress(logModel_.sessions(), kind, range);
    const QString name = kindName(kind);
    QString days;
    if (language_ == u'A') {
        days = shortRangeText(range);
    } else {
        const QLocale locale = QLocale::system();
        days = locale.toString(dateOfDay(range.first), QLocale::ShortFormat) + QStringLiteral(" - ") +
               locale.toString(dateOfDay(range.last), QLocale::ShortFormat);
    }
    QStringList levels;
    for (int level = 1; level <= kDifficulties; ++level)
        levels.append(difficultyName(level));
    Chart2_->show(tr("Results: %1 (%2)").arg(name, days), range, asLines(progress.accuracy), levels);
    Chart3_->show(tr("Reaction Time: %1 (%2)").arg(name, days), range, asLines(progress.reaction), levels);
    iconcaption_->setText(tr("< Click on a game icon to view the progress chart for that game."));
    titlelabel_->setText(tr("Progress Chart: %1").arg(name));
    titlelabel_->setAccessibleName(titlelabel_->text());
    NApanel_->setText(tr("Reaction Time N/A"));
    NApanel_->setAccessibleName(NApanel_->text());
    NApanel_->setVisible(measuresNoReaction(kind));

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
    printTitle_ = name.toUpper();
    printbut_->setEnabled(true);
}

// ---- handlers

void Treportform::backbutClick() {
    host_.PlaySound(Sound::Close);
    done(QDialog::Accepted);
}

void Treportform::TablesbutClick() {
    updating_ = true;
    view_ = TablesSummaryView;
    setCharts(false, false);
    host_.PlaySound(Sound::Tables);
    markWorksheetDays();
    FillDateLists();
    updating_ = false;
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
    if (updating_) return;
    const qint64 key = store_.FindUserKey(rnamecombo_->currentText());
    if (key == userKey_) return;
    userKey_ = key;
    markDaysOfView();
    FillDateLists();
    RefreshReport();
}

void Treportform::t2xClick(int table) {
    if (table < 1 || table > kTableCount) return;
    selectedTable_ = table;
    view_ = TableProgressView;
    host_.PlaySound(Sound::Click);
    FillDateLists();
    RefreshReport();
}

void Treportform::gobackbutClick() {
    setCharts(false, false);
    host_.PlaySound(Sound::Back);
    nodatapanel_->hide();
    view_ = TablesSummaryView;
    FillDateLists();
    RefreshReport();
    tableButtons_[size_t(selectedTable_ - 1)]->setFocus(Qt::OtherFocusReason);
}

void Treportform::icon1Click(int kind) {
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
    icons_[size_t(selectedGame_ - 1)]->setFocus(Qt::OtherFocusReason);
}

void Treportform::selectLogRow(QPoint pos) {
    const int row = gamelog_->rowAt(pos.y());
    if (row >= 0) gamelog_->selectRow(row);
}

void Treportform::gamelogMouseDown(QPoint pos) {
    dragging_ = true;
    selectLogRow(pos);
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
    if (row < 0 || row >= logModel_.rowCount() || view_ != ResultLogView) return;
    if (detailpanel_->isVisible() && detailpanel_->property("tag").toInt() == row) return;
    // Below the pointer in the upper part of the list, above it lower down.
    const int listTop = gamelog_->mapTo(this, QPoint(0, 0)).y() + gamelog_->viewport()->y();
    int top = y < 226 ? y + listTop + 10 : y + listTop - DetailSize.height() - 10;
    top = std::clamp(top, 0, height() - DetailSize.height());
    detailpanel_->move(DetailLeft, top);

    const store::tprogress& entry = logModel_.session(row);
    dtitlelabel_->setText(logField(entry, GameColumn) + QStringLiteral(" - ") + logField(entry, DateColumn));
    dtitlelabel_->setAccessibleName(dtitlelabel_->text());
    if (clicked) host_.PlaySound(Sound::Details);
    const AnswerDetails details =
        answerDetails(entry.kind, entry.difficulty, queries_.sessionAnswers(entry, userKey_));

    dmemo_->clear();
    QTextCursor cursor(dmemo_->document());
    QTextCharFormat format;
    format.setForeground(Qt::black);
    if (details.lines.empty()) {
        cursor.insertText(tr("NO DATA AVAILABLE! ") + u'\n', format);
    } else {
        if (!details.heading.isEmpty()) cursor.insertText(details.heading + QStringLiteral("\n\n"), format);
        for (size_t i = 0; i < details.lines.size(); ++i) {
            format.setForeground(details.lines[i].correct ? QColor(0x008000) : QColor(0xFF0000));
            cursor.insertText(
                i + 1 < details.lines.size() ? details.lines[i].text + u'\n' : details.lines[i].text, format);
        }
    }
    dmemo_->moveCursor(QTextCursor::Start);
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
    return PrintChartPage(module, title, printHeading(), language_ == u'A', crop, chartSplit() * 2);
}

void Treportform::printbutClick() {
    if (!printbut_->isEnabled()) return;
    host_.PlaySound(Sound::Print);
    const std::unique_ptr<QPrinter> printer = print::choosePrinter(tr("Progress report"), this, chooser_);
    if (!printer) return;
    printbut_->setEnabled(false);
    printbut_->repaint();
    bool printed = false;
    {
        print::PrintModule module(*printer);
        const bool laidOut = view_ == ResultLogView
                                 ? PrintResultLog(module, printHeading(), logModel_.sessions())
                                 : printChart(module);
        printed = module.finish() && laidOut;
    }
    printbut_->setEnabled(true);
    if (!printed)
        QMessageBox::warning(this, windowTitle(),
                             tr("The report could not be printed. Please check the printer."));
}

// ---- window

void Treportform::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void Treportform::reject() {
    backbutClick();
}

void Treportform::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Escape closes what is on top: the questions, then a progress chart, then the window.
    if (detailpanel_->isVisible())
        closebutClick();
    else if (view_ == TableProgressView)
        gobackbutClick();
    else if (view_ == GameProgressView)
        gobackbut2Click();
    else
        backbutClick();
}

bool Treportform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gamelog_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                gamelogMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
                gamelogMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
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
                ShowAnswerDetails(row, gamelog_->rowViewportPosition(row) + LogRowHeight / 2, true);
            }
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        // A wheel turned over a list that is not being used does not change it.
        if (auto* c = qobject_cast<QComboBox*>(watched); c && !c->hasFocus()) return true;
    }
    return QDialog::eventFilter(watched, event);
}
