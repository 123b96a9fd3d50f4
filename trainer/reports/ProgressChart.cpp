#include "ProgressChart.h"

#include "ChartAxes.h"
#include "PointReduction.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace reports {
namespace {

// Room beside the plot for the value axis and the margins, and the gap between two date labels (a
// part of a label's width).
constexpr int kValueAxisRoom = 70;
constexpr double kLabelSeparation = 0.4;

} // namespace

ProgressChart::ProgressChart(QWidget* parent, const QString& objectName, const QString& valueTitle,
                             const std::vector<Line>& lines, double minimum, double maximum, bool legend)
    : QChartView(parent), chart_(new QChart), dates_(new QCategoryAxis), values_(new QValueAxis),
      fitted_(!(minimum < maximum)) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundBrush(Qt::white);

    chart_->setAnimationOptions(QChart::NoAnimation);
    QLinearGradient white(0, 0, 0, 1);
    white.setCoordinateMode(QGradient::ObjectBoundingMode);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(0xEE, 0xF3, 0xF8));
    chart_->setBackgroundBrush(white);
    chart_->setBackgroundRoundness(6);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(11);
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    chart_->legend()->setVisible(legend);
    chart_->legend()->setAlignment(Qt::AlignBottom);

    QFont axisFont(QStringLiteral("Arial"));
    axisFont.setPixelSize(10);
    dates_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates_->setLabelsFont(axisFont);
    values_->setLabelsFont(axisFont);
    values_->setTitleText(valueTitle);
    values_->setTitleFont(axisFont);
    values_->setLabelFormat(QStringLiteral("%g"));
    // Ticks at whole steps from 0, whatever the range's ends.
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0);
    if (!fitted_) {
        values_->setRange(minimum, maximum);
        values_->setTickInterval(maximum - minimum > 60 ? 20 : 10);
    }
    chart_->addAxis(dates_, Qt::AlignBottom);
    chart_->addAxis(values_, Qt::AlignLeft);

    for (const Line& line : lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        QPen pen(line.colour);
        pen.setWidth(2);
        series->setPen(pen);
        series->setPointsVisible(true);
        series->setPointLabelsVisible(false);
        series->setMarkerSize(6);
        chart_->addSeries(series);
        series->attachAxis(dates_);
        series->attachAxis(values_);
        lines_.push_back(series);
    }
    // The view is made with an empty chart of its own, which it lets go of when given ours.
    QChart* empty = chart();
    setChart(chart_);
    delete empty;
}

void ProgressChart::setTitle(const QString& title) {
    title_ = title;
    // A title that would run under the corners goes on two lines, its bracket on the second.
    const int room = width() - 2 * kCornerRoom;
    QString shown = title.toHtmlEscaped();
    if (QFontMetrics(chart_->titleFont()).horizontalAdvance(title) > room)
        shown.replace(QStringLiteral(" ("), QStringLiteral("<br>("));
    chart_->setTitle(shown);
}

QString ProgressChart::lineName(int line) const {
    return lines_[size_t(line)]->name();
}

void ProgressChart::relayout() {
    // Lay the chart and its legend out at once, so that a picture taken now shows the new texts.
    for (QGraphicsLayout* layout : {chart_->legend()->layout(), chart_->layout()}) {
        if (!layout) continue;
        layout->invalidate();
        layout->activate();
    }
}

void ProgressChart::setDates(const DayRange& range) {
    const QFontMetrics metrics(dates_->labelsFont());
    const auto fitting = [&](const DayAxis& axis) {
        const int label = metrics.horizontalAdvance(axis.label(axis.end()));
        return std::max(1, int((width() - kValueAxisRoom) / (label * (1 + kLabelSeparation))));
    };
    // The label's width depends on the axis's length, which depends on how many labels fit.
    const DayAxis axis = dayAxis(range, fitting(dayAxis(range, fitting(dayAxis(range, 1)))));
    for (const QString& label : dates_->categoriesLabels())
        dates_->remove(label);
    // A category ends at every tick, so each tick carries its day's label; the first one is a sliver
    // just before the axis starts.
    dates_->setStartValue(axis.first - 0.001);
    for (int day : axis.tickDays())
        dates_->append(axis.label(day), day);
    dates_->setRange(axis.first, axis.end());
}

void ProgressChart::show(const QString& title, const DayRange& range,
                         const std::vector<std::vector<DayPoint>>& lines, const QStringList& names) {
    setTitle(title);
    for (qsizetype i = 0; i < names.size() && i < qsizetype(lines_.size()); ++i)
        lines_[size_t(i)]->setName(names[i]);
    // The axes first, so that the lines are placed once.
    std::vector<QList<QPointF>> points(lines_.size());
    double highest = 0;
    for (size_t i = 0; i < lines_.size() && i < lines.size(); ++i) {
        points[i].reserve(qsizetype(lines[i].size()));
        for (const DayPoint& p : lines[i])
            if (std::isfinite(p.value)) {
                points[i].append(QPointF(p.day + 0.5, p.value));
                highest = std::max(highest, p.value);
            }
    }
    setDates(range);
    if (fitted_) {
        const ValueAxis fitted = fittedValueAxis(highest);
        values_->setRange(0, fitted.maximum);
        values_->setTickInterval(fitted.step);
    }
    // A long history has more days than the plot has pixel columns: only what shows is drawn.
    const int columns = std::max(1, width() - kValueAxisRoom);
    for (size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->replace(reducedPoints(points[i], dates_->min(), dates_->max(), columns));
    relayout();
}

QList<QPointF> ProgressChart::points(int line) const {
    return lines_[size_t(line)]->points();
}

int ProgressChart::firstShownDay() const {
    return int(std::lround(dates_->min()));
}

int ProgressChart::endShownDay() const {
    return int(std::lround(dates_->max()));
}

QList<ProgressChart::Tick> ProgressChart::dateTicks() const {
    QList<Tick> ticks;
    for (const QString& label : dates_->categoriesLabels())
        ticks.append({int(std::lround(dates_->endValue(label))), label});
    return ticks;
}

double ProgressChart::valueMinimum() const {
    return values_->min();
}

double ProgressChart::valueMaximum() const {
    return values_->max();
}

double ProgressChart::valueStep() const {
    return values_->tickInterval();
}

} // namespace reports
