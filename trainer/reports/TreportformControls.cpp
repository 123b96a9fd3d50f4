// The controls of the report window and their texts.
#include "Treportform.h"

#include "ProgressChart.h"
#include "ReportLayout.h"
#include "SummaryPictures.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/SuiteFont.h"
#include "trainer/host/TeachersGuide.h"
#include "trainer/host/TrainerHost.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace reports;
using namespace reports::layout;

namespace {

// Every picture this file loads by name comes from the "reports" picture folder through this
// object: called with a name it gives that picture, and inLanguage gives the one for the window's
// language.
const mm::PictureFolder picture(QStringLiteral("reports"));

// All text labels here go through this helper, so they share the dark blue text colour unless the
// caller passes its own, as the red note and the white NApanel do.
QLabel* label(QWidget* parent, const QString& objectName, QRect geometry, int pixelSize, bool bold,
              QColor colour = QColor(0x1c, 0x3f, 0x66)) {
    return mm::textLabel(parent, objectName, geometry, pixelSize, bold, colour);
}

// Builds a three-state button from one base name. For base "back" and size "_small" it loads
// "back_small", "back_hover_small" and "back_down_small". Its size is its size hint, so the button
// takes its picture's size at the given point.
mm::PictureButton* pictureButton(QWidget* parent, const QString& objectName, const QString& base, QPoint at,
                                 const QString& size = {}) {
    auto* button = new mm::PictureButton(parent);
    button->setObjectName(objectName);
    button->setPictures(picture(base + size), picture(base + "_hover" + size),
                        picture(base + "_down" + size));
    button->setGeometry(QRect(at, button->sizeHint()));
    return button;
}

// Every date and user list shares this look: DejaVu Sans at 14 px, with at most 15 rows open
// before the list scrolls.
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
    // The weights 0.299, 0.587 and 0.114 give the perceived brightness on a 0 to 255 scale. Yellow
    // (255,255,0) gives about 226, above 140, so it gets black text. Pure blue (0,0,255) gives
    // about 29, so it gets white.
    const double luminance =
        0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return luminance > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

// The picture with a colour laid over its opaque parts: lighter under the mouse, darker when pressed.
QPixmap tinted(const QPixmap& pixmap, const QColor& tint) {
    // Painting on the copy leaves the caller's pixmap as it is. SourceAtop fills only where the
    // picture is already opaque and keeps its alpha, so transparent corners stay transparent.
    QPixmap out = pixmap;
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(out.rect(), tint);
    return out;
}

} // namespace

// The window has a fixed 800 by 600 size because every control below is placed at absolute
// coordinates. buildControls comes after setFixedSize because the panels take rect() as their
// size.
Treportform::Treportform(TrainerHost& host, QWidget* parent)
    : QDialog(parent), host_(host), store_(host.dataFolders()) {
    setObjectName("reportform");
    setWindowTitle(QStringLiteral("Multiply Meadow"));
    setFixedSize(800, 600);
    background_ = QImage(":/reports/reportback.png");
    buildControls();
    // Connected once here, so each read that readResults starts reports its end through
    // resultsRead. The watcher emits finished on the window's thread, so resultsRead may touch the
    // widgets.
    connect(&readWatcher_, &QFutureWatcherBase::finished, this, &Treportform::resultsRead);
}

Treportform::~Treportform() {
    // A read still running ends at its next block; its results go nowhere.
    if (stopReading_) stopReading_->store(true);
}

// ---- building

void Treportform::buildControls() {
    // The view panels cover the window; the controls made after them lie on top.
    buildTablesPanel();
    // Both view panels cover the whole window. The log panel hides itself at the end of its build,
    // so the tables panel is what shows first.
    buildLogPanel();

    titlelabel_ = label(this, "titlelabel", QRect(24, 12, 390, 38), 24, true, QColor(0x1f, 0x4e, 0x79));
    reportoflabel_ = label(this, "reportoflabel", QRect(420, 16, 120, 30), 15, true);
    reportoflabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A change of child in this list goes to rnamecomboChange, which leads to reading that child's
    // results.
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
    // The window's eventFilter sees the events of all three lists, the user list and both date
    // lists.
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
    exportbut_ = pictureButton(this, "exportbut", "export", {484, 526});
    connect(exportbut_, &QAbstractButton::clicked, this, &Treportform::exportbutClick);
    // The help button is built by hand rather than with pictureButton because its pictures come
    // from the host's resources, not from the reports folder.
    helpbut_ = new mm::PictureButton(this);
    helpbut_->setObjectName("helpbut");
    helpbut_->setPictures(QPixmap(":/host/help.png"), QPixmap(":/host/help_hover.png"),
                          QPixmap(":/host/help_down.png"));
    helpbut_->setGeometry(QRect(QPoint(100, 526), helpbut_->sizeHint()));
    connect(helpbut_, &QAbstractButton::clicked, this, &Treportform::helpbutClick);
    // On opening the tables view is shown, so its button is off.
    Tablesbut_->setEnabled(false);

    // Qt draws later siblings above earlier ones. The detail and reading panels are made after
    // everything else so they lie over the views and the bottom buttons.
    buildDetailPanel();
    buildReadingPanel();

    // Tab goes top to bottom: the user and the days, the view, then the buttons below.
    std::vector<QWidget*> chain{rnamecombo_, datecombo1_, datecombo2_};
    // The chain runs: the three lists, the table buttons 1x to 12x, the log list, the game icons,
    // and then the bottom buttons. The bottom buttons are in order of their x positions: back 24,
    // help 100, export 484, tables 560, log 636, print 712.
    chain.insert(chain.end(), tableButtons_.begin(), tableButtons_.end());
    chain.push_back(gamelog_);
    chain.insert(chain.end(), icons_.begin(), icons_.end());
    chain.insert(chain.end(), {backbut_, helpbut_, exportbut_, Tablesbut_, gamelogbut_, printbut_});
    // Each widget is linked to the one after it, so the loop starts at the second entry.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Treportform::buildTablesPanel() {
    tablegraphpanel_ = new QWidget(this);
    tablegraphpanel_->setObjectName("tablegraphpanel");
    // Covers the whole 800 by 600 window, because the constructor fixed the size before this runs.
    tablegraphpanel_->setGeometry(rect());
    QWidget* p = tablegraphpanel_;

    tablegraphtext3_ = label(p, "tablegraphtext3", QRect(21, 99, 754, 15), 11, true, QColor(Qt::red));
    tablegraph_ = new QLabel(p);
    tablegraph_->setObjectName("tablegraph");
    tablegraph_->setGeometry(QRect(GraphAt, QSize(kSummaryWidth, kGraphHeight)));
    tablegrid_ = new QLabel(p);
    tablegrid_->setObjectName("tablegrid");
    tablegrid_->setGeometry(QRect(GridAt, QSize(kSummaryWidth, kGridHeight)));
    // Sits 6 px right of and 8 px below the graph's top-left corner, inside the graph's left part,
    // with word wrap for the long explanation.
    tablegraphtext1_ = label(p, "tablegraphtext1", QRect(GraphAt + QPoint(6, 8), QSize(134, 180)), 11, false);
    tablegraphtext1_->setWordWrap(true);
    tablegraphtext1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Left of the table buttons, clear of the white panel's rounded corner.
    const int textLeft = WhitePanel.left() + WhitePanelCorner / 2;
    // The label runs from the white panel's rounded corner to the left edge of table 1's grid
    // column. It runs down from y 462 to half a corner above the panel's bottom, so its text never
    // reaches the buttons or the corner.
    tablegraphtext2_ = label(p, "tablegraphtext2",
                             QRect(textLeft, 462, GridAt.x() + columnLeft(1) - textLeft,
                                   WhitePanel.bottom() - WhitePanelCorner / 2 - 462),
                             10, true);
    tablegraphtext2_->setWordWrap(true);

    // Tables are numbered from 1, and array slots from 0, hence t - 1. Each button's text ("3x"),
    // object name ("t3x") and "tag" property come from t. Its x is its grid column's left edge
    // plus 2, so it sits under its column.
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
        // t is captured by value, so each button passes its own table number to t2xClick.
        connect(button, &QPushButton::clicked, this, [this, t] { t2xClick(t); });
        tableButtons_[size_t(t - 1)] = button;
    }

    nodata1_ = new QLabel(p);
    nodata1_->setObjectName("nodata1");
    // The picture is 360 by 200. Its top-left corner is (180, 100) up and left of the summary
    // area's centre, which centres it there.
    nodata1_->setGeometry(QRect(SummaryArea.center() - QPoint(180, 100), QSize(360, 200)));

    Chart1_ = new ProgressChart(p, "Chart1", QStringLiteral("%"), {{QColor(0xFF00FF), QString()}}, 0, 104);
    // Chart1_ and Chart4_ split TableChartsArea at TableChartsSplit: the percent chart takes the
    // left part and the ms chart the rest.
    Chart1_->setGeometry(TableChartsArea.x(), TableChartsArea.y(), TableChartsSplit,
                         TableChartsArea.height());
    Chart4_ = new ProgressChart(p, "Chart4", QStringLiteral("ms"), {{QColor(0x0000FF), QString()}});
    Chart4_->setGeometry(TableChartsArea.x() + TableChartsSplit, TableChartsArea.y(),
                         TableChartsArea.width() - TableChartsSplit, TableChartsArea.height());
    // A child of Chart4_, 46 px in from its right edge, so it shows and hides with that chart. It
    // uses the "_small" pictures.
    gobackbut_ = pictureButton(Chart4_, "gobackbut", "back", {Chart4_->width() - 46, 6}, "_small");
    connect(gobackbut_, &QAbstractButton::clicked, this, &Treportform::gobackbutClick);
    Chart1_->hide();
    Chart4_->hide();

    // A 400 by 60 red message centred on the table charts. The palette gives it an almost opaque
    // white backing (alpha 230), and autoFillBackground makes it paint that backing over the
    // charts behind it.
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

    // Both headers sit at the same spot, 24 px above the log list. setLogTexts shows exactly one
    // of them, chosen by language.
    logheaderE_ = mm::pictureLabel(p, "logheader_e", picture("logheader_e"), {LogRect.x(), LogRect.y() - 24});
    logheaderA_ = mm::pictureLabel(p, "logheader_a", picture("logheader_a"), {LogRect.x(), LogRect.y() - 24});

    gamelog_ = new QTableView(p);
    gamelog_->setObjectName("gamelog");
    gamelog_->setGeometry(LogRect);
    // The model is a member of the window, so it lives as long as the view that shows it.
    gamelog_->setModel(&logModel_);
    gamelog_->horizontalHeader()->hide();
    gamelog_->verticalHeader()->hide();
    // Fixed rows of LogRowHeight keep every log row the same height.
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
    // The horizontal scroll bar is off, so the LogColumnWidths of all LogColumnCount columns must
    // fit in LogRect together with the vertical bar.
    for (int c = 0; c < LogColumnCount; ++c)
        gamelog_->setColumnWidth(c, LogColumnWidths[c]);
    // A Qt item view receives mouse events on its viewport, in viewport coordinates, which the
    // gamelogMouse handlers expect. The view itself gets the key and focus events, so both are
    // filtered.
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

    // icons_ has five slots and kind - 1 indexes it, so OutsideGames must not exceed five. The
    // icons step 64 px to the right: kind 3 sits at x 158.
    for (int kind = 1; kind <= OutsideGames; ++kind) {
        auto* icon = new mm::PictureButton(p);
        icon->setObjectName(QString("icon%1").arg(kind));
        icon->setProperty("tag", kind);
        const QPixmap look = picture(QString("icon%1").arg(kind));
        // Each icon's hover picture has white at alpha 80 laid over it, and its pressed picture
        // black at alpha 50, so no separate hover or pressed files are needed.
        icon->setPictures(look, tinted(look, QColor(255, 255, 255, 80)), tinted(look, QColor(0, 0, 0, 50)));
        icon->setGeometry(QRect(QPoint(30 + (kind - 1) * 64, 453), icon->sizeHint()));
        connect(icon, &QAbstractButton::clicked, this, [this, kind] { icon1Click(kind); });
        icons_[size_t(kind - 1)] = icon;
    }
    // The caption starts 8 px right of where the last icon's 64 px slot ends.
    iconcaption_ = label(p, "iconcaption", QRect(30 + OutsideGames * 64 + 8, 456, 430, 50), 13, true);
    iconcaption_->setWordWrap(true);

    nodata2_ = new QLabel(p);
    nodata2_->setObjectName("nodata2");
    nodata2_->setGeometry(QRect(LogRect.center() - QPoint(180, 100), QSize(360, 200)));

    // Chart2_ and Chart3_ use the same three line colours, so a line means the same thing in the
    // percent and the ms chart.
    const std::vector<ProgressChart::Line> levels{
        {QColor(0x0000FF), QString()}, {QColor(0xFF0000), QString()}, {QColor(0x008000), QString()}};
    Chart2_ = new ProgressChart(p, "Chart2", QStringLiteral("%"), levels, -3, 104, true);
    Chart2_->setGeometry(GameChartsArea.x(), GameChartsArea.y(), GameChartsSplit, GameChartsArea.height());
    Chart3_ = new ProgressChart(p, "Chart3", QStringLiteral("ms"), levels);
    Chart3_->setGeometry(GameChartsArea.x() + GameChartsSplit, GameChartsArea.y(),
                         GameChartsArea.width() - GameChartsSplit, GameChartsArea.height());
    // The back button and the NApanel_ message are children of Chart3_, so they show and hide with
    // that chart.
    gobackbut2_ = pictureButton(Chart3_, "gobackbut2", "back", {Chart3_->width() - 46, 6}, "_small");
    connect(gobackbut2_, &QAbstractButton::clicked, this, &Treportform::gobackbut2Click);
    NApanel_ =
        label(Chart3_, "NApanel", QRect(40, 130, Chart3_->width() - 80, 44), 16, true, QColor(Qt::white));
    NApanel_->setAlignment(Qt::AlignCenter);
    NApanel_->setStyleSheet(QStringLiteral("background: #d02020; border-radius: 8px;"));
    NApanel_->hide();
    Chart2_->hide();
    Chart3_->hide();
    // The log view starts hidden, because the window opens on the tables summary.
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
    // The close button sits 36 px in from the panel's right edge. The title is 48 px narrower than
    // the panel, so the two do not overlap.
    closebut_->setGeometry(QRect(QPoint(DetailSize.width() - 36, 5), closebut_->sizeHint()));
    connect(closebut_, &QAbstractButton::clicked, this, &Treportform::closebutClick);
    dmemo_ = new QTextEdit(detailpanel_);
    dmemo_->setObjectName("dmemo");
    dmemo_->setReadOnly(true);
    // The question text fills the panel below the 36 px title strip with 8 px margins.
    dmemo_->setGeometry(8, 36, DetailSize.width() - 16, DetailSize.height() - 44);
    QFont courier(QStringLiteral("Courier New"));
    // The monospace style hint makes Qt choose a fixed-width font when Courier New is not
    // installed, so the question columns still line up.
    courier.setStyleHint(QFont::Monospace);
    courier.setBold(true);
    courier.setPixelSize(13);
    dmemo_->setFont(courier);
    dmemo_->setStyleSheet(QStringLiteral("QTextEdit { background: white; border: 1px solid #e2a93b; }"));
    detailpanel_->setProperty("tag", -1);
    detailpanel_->hide();
}

void Treportform::buildReadingPanel() {
    readingpanel_ = new QFrame(this);
    readingpanel_->setObjectName("readingpanel");
    // A 360 by 100 panel centred on the summary area: its top-left corner is (180, 50) up and left
    // of the area's centre.
    readingpanel_->setGeometry(QRect(SummaryArea.center() - QPoint(180, 50), QSize(360, 100)));
    readingpanel_->setStyleSheet(QStringLiteral(
        "QFrame#readingpanel { background: #fff8dc; border: 3px solid #e2a93b; border-radius: 10px; }"));
    readinglabel_ = label(readingpanel_, "readinglabel", QRect(12, 14, 336, 34), 18, true);
    readinglabel_->setAlignment(Qt::AlignCenter);
    readingbar_ = new QProgressBar(readingpanel_);
    readingbar_->setObjectName("readingbar");
    readingbar_->setGeometry(40, 58, 280, 20);
    readingbar_->setTextVisible(false);
    readingpanel_->hide();
}

// ---- texts

void Treportform::setWindowTexts() {
    // The texts go through tr, so they follow the program's language. This runs before the
    // accessible names below are copied from the tooltips.
    Tablesbut_->setToolTip(tr("Tables Chart"));
    gamelogbut_->setToolTip(tr("Game Result Log"));
    printbut_->setToolTip(tr("Print Chart/Log"));
    exportbut_->setToolTip(tr("Export…"));
    helpbut_->setToolTip(teachersGuideTitle());
    backbut_->setToolTip(tr("Back to menu"));
    gobackbut_->setToolTip(tr("Back"));
    gobackbut2_->setToolTip(tr("Back"));
    closebut_->setToolTip(tr("Close"));
    // Screen readers get the same words as the tooltips. That holds only while this copy comes
    // after the setToolTip calls above.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(Tablesbut_), static_cast<QAbstractButton*>(gamelogbut_),
          static_cast<QAbstractButton*>(printbut_), static_cast<QAbstractButton*>(exportbut_),
          static_cast<QAbstractButton*>(helpbut_), static_cast<QAbstractButton*>(backbut_),
          static_cast<QAbstractButton*>(gobackbut_), static_cast<QAbstractButton*>(gobackbut2_),
          static_cast<QAbstractButton*>(closebut_)})
        b->setAccessibleName(b->toolTip());
    reportoflabel_->setText(tr("Report of"));
    // The user list has no label of its own, so the text beside it names it.
    rnamecombo_->setAccessibleName(reportoflabel_->text());
    iconcaption_->setText(tr("< Click on a game icon to view the progress chart for that game"));
    for (int kind = 1; kind <= OutsideGames; ++kind)
        icons_[size_t(kind - 1)]->setAccessibleName(kindName(kind));
    for (QPushButton* b : tableButtons_)
        b->setAccessibleName(b->text());
    gamelog_->setAccessibleName(tr("Result Log"));
    dmemo_->setAccessibleName(tr("Questions"));
    // The tables views show only the worksheets: a child with only game results has none there.
    nodata1_->setAccessibleName(tr("No worksheet results yet"));
    nodata2_->setAccessibleName(tr("No results yet"));
    tablegraph_->setAccessibleName(tr("Tables Graph"));
    tablegrid_->setAccessibleName(tr("Tables Graph"));
    // Both no-data pictures carry words, so they are loaded in language_.
    nodata1_->setPixmap(picture.inLanguage("nodatatables", language_));
    nodata2_->setPixmap(picture.inLanguage("nodata", language_));
    // logheader_a is Afrikaans; logheader_e shows every other language, in its own picture when the
    // program has one.
    if (language_ != u'A') logheaderE_->setPixmap(picture.inLanguage("logheader", language_));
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
    // trimmed drops the trailing space of "Graph date from: " for the list's accessible name.
    datecombo1_->setAccessibleName(fromlabel_->text().trimmed());
    datecombo2_->setAccessibleName(tolabel_->text());
}

void Treportform::setLogTexts(bool withEntries) {
    // Exactly one of the two log headers is visible: the Afrikaans picture for 'A', the other one
    // for every other language.
    const bool afrikaans = language_ == u'A';
    logheaderE_->setVisible(!afrikaans);
    logheaderA_->setVisible(afrikaans);
    // The title reads "Result Log" when withEntries is true and "Game Result Log" otherwise.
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
    // Done again here because setTablesTexts set these names from the tables view's label texts.
    datecombo1_->setAccessibleName(fromlabel_->text().trimmed());
    datecombo2_->setAccessibleName(tolabel_->text());
}
