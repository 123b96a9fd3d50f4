#pragma once

#include "ProgressSeries.h"
#include "ReportDays.h"

#include <QChartView>
#include <QColor>
#include <QStringList>
#include <vector>

class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace reports {

// One chart of a progress view: lines of day values over a date axis that starts at the first day of
// the range and has its ticks at midnights, each labelled with its day ("MM/dd"), and a value axis
// that is either fixed or fitted to the values.
class ProgressChart : public QChartView {
    Q_OBJECT
public:
    struct Line {
        QColor colour;
        QString name;
    };

    // A fixed value axis when minimum < maximum, else one fitted to the values.
    ProgressChart(QWidget* parent, const QString& objectName, const QString& valueTitle,
                  const std::vector<Line>& lines, double minimum = 0, double maximum = 0,
                  bool legend = false);

    // Room kept free at either end of the title line, for a button in a corner.
    static constexpr int kCornerRoom = 50;

    // Shows the title and the lines' points over the range's days (a day without a value has no
    // point), naming the lines when names are given. The chart is laid out once, at the end. A line
    // with more points than the plot has pixel columns keeps what shows (reducedPoints).
    void show(const QString& title, const DayRange& range, const std::vector<std::vector<DayPoint>>& lines,
              const QStringList& names = {});
    QString title() const { return title_; }
    QString lineName(int line) const;

    int lineCount() const { return int(lines_.size()); }
    // The points of a line as drawn: x the day number plus a half (the middle of the day), y the value.
    QList<QPointF> points(int line) const;
    // The date axis as shown: its ends in day numbers (the midnights that begin them) and its ticks,
    // each at the midnight of its day with the day's label.
    int firstShownDay() const;
    int endShownDay() const;
    struct Tick {
        int day;
        QString label;
        bool operator==(const Tick&) const = default;
    };
    QList<Tick> dateTicks() const;
    double valueMinimum() const;
    double valueMaximum() const;
    double valueStep() const;

private:
    void setTitle(const QString& title);
    void setDates(const DayRange& range);
    void relayout();

    QString title_;
    QChart* chart_ = nullptr;
    QCategoryAxis* dates_ = nullptr;
    QValueAxis* values_ = nullptr;
    std::vector<QLineSeries*> lines_;
    bool fitted_ = false;
};

} // namespace reports
