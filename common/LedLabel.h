#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

namespace mm {

// A seven-segment LED display for stopwatches, score clocks and calculators. It shows digits, ':',
// '.', '-', 'E' (also for 'e') and blanks; other characters show as blanks. Unlit segments stay
// faintly visible. ':' and '.' take a narrow place of their own. The digits keep their size when the
// widget is larger (aligned as set, right and centred by default) and shrink evenly when it is
// smaller. The accessible name is the text.
class LedLabel : public QWidget {
    Q_OBJECT
public:
    explicit LedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

    // Colours of lit segments, unlit segments and the background.
    void setColours(const QColor& lit, const QColor& unlit, const QColor& background);

    // The size of one digit's place, the gaps included.
    void setDigitSize(QSize size);

    void setAlignment(Qt::Alignment alignment);

    // The segments a..g (bits 0..6) lit for a character; 0 for blanks and characters it cannot show.
    static int segmentsFor(QChar c);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize naturalSize() const;

    QString text_;
    QColor lit_{40, 255, 80};
    QColor unlit_{40, 255, 80, 28};
    QColor background_{Qt::black};
    QSize digitSize_{20, 36};
    Qt::Alignment alignment_ = Qt::AlignRight | Qt::AlignVCenter;
};

} // namespace mm
