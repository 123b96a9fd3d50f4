/*
 * Reads the SVG once to collect each animateTransform and attach it to its parent element. The
 * parent is found by its place in document order. frameAt reads the SVG again and counts start
 * elements the same way, so both passes must number every start element alike, including
 * animateTransform elements and anything inside them. Each frame drops the animation elements and
 * writes every animated element's transform as interpolated for the given time.
 */
#include "SvgAnimation.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace assetrender {
namespace {

// Splits on runs of spaces or commas: "10, 20" gives {10, 20}. ok is AND-ed, so a false from the
// caller stays false. A part that is not a number, or no parts at all, makes it false.
std::vector<double> numbers(const QString& text, bool* ok) {
    std::vector<double> out;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString& part : text.trimmed().split(separators, Qt::SkipEmptyParts)) {
        bool good = false;
        out.push_back(part.toDouble(&good));
        *ok = *ok && good;
    }
    *ok = *ok && !out.empty();
    return out;
}

// "2s" gives 2000 and "250ms" gives 250. "ms" is tested first because it also ends in 's'. Any
// other text, or a result of 0 or less, gives 0, which the constructor rejects.
int durationMs(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double value = 0;
    if (t.endsWith(QLatin1String("ms")))
        value = t.chopped(2).toDouble(&ok);
    else if (t.endsWith('s'))
        value = t.chopped(1).toDouble(&ok) * 1000;
    return ok && value > 0 ? int(std::lround(value)) : 0;
}

// Fixed three decimals: rotate 45 is written as 45.000.
QString number(double v) {
    return QString::number(v, 'f', 3);
}

} // namespace

SvgAnimation::SvgAnimation(const QByteArray& svg) : svg_(svg) {
    QXmlStreamReader reader(svg);
    // The last entry is the parent of the element being read.
    QList<int> open; // the places of the open elements
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::EndElement) {
            if (!open.isEmpty()) open.removeLast();
            continue;
        }
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("animateTransform")) {
            const QXmlStreamAttributes a = reader.attributes();
            Animation anim;
            anim.type = a.value(QLatin1String("type")).toString();
            anim.durMs = durationMs(a.value(QLatin1String("dur")).toString());
            anim.sum = a.value(QLatin1String("additive")) == QLatin1String("sum");
            QStringList texts = a.value(QLatin1String("values")).toString().split(';', Qt::SkipEmptyParts);
            // Without values, from and to are used; a missing attribute gives empty text, which
            // numbers rejects.
            if (texts.isEmpty())
                texts = {a.value(QLatin1String("from")).toString(), a.value(QLatin1String("to")).toString()};
            // An animateTransform with no enclosing element has no place to attach to and is
            // rejected.
            bool ok = anim.durMs > 0 && !open.isEmpty() &&
                      (anim.type == QLatin1String("rotate") || anim.type == QLatin1String("translate") ||
                       anim.type == QLatin1String("scale"));
            for (const QString& t : texts)
                anim.values.push_back(numbers(t, &ok));
            for (const auto& v : anim.values)
                ok = ok && v.size() == anim.values.front().size();
            if (!ok) {
                error_ = QStringLiteral("unsupported animateTransform at line %1").arg(reader.lineNumber());
                // The first unsupported animation ends parsing and leaves the object invalid.
                return;
            }
            animations_[open.last()].append(anim);
        }
        // Every start element takes a place here, including animateTransform itself, as frameAt
        // expects.
        open.append(int(animations_.size()));
        animations_.append(QList<Animation>());
    }
    // Badly formed XML, such as a mismatched end tag, also makes the object invalid.
    if (reader.hasError()) error_ = reader.errorString();
}

int SvgAnimation::loopMs() const {
    int longest = 0;
    for (const auto& list : animations_)
        for (const Animation& a : list)
            longest = std::max(longest, a.durMs);
    return longest;
}

QByteArray SvgAnimation::frameAt(int ms) const {
    QByteArray out;
    QXmlStreamReader reader(svg_);
    reader.setNamespaceProcessing(false); // declarations come as plain attributes and go out as such
    QXmlStreamWriter writer(&out);
    int place = 0, skipping = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // skipping is the depth inside a dropped animateTransform. Start elements inside it still
        // advance place so the numbering keeps matching the constructor.
        if (skipping > 0) {
            if (token == QXmlStreamReader::StartElement) {
                ++skipping;
                ++place;
            }
            if (token == QXmlStreamReader::EndElement) --skipping;
            continue;
        }
        switch (token) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            const int here = place++;
            if (reader.name() == QLatin1String("animateTransform")) {
                skipping = 1;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            QString transform;
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                // The element's own transform is held back so an animation can replace or extend
                // it.
                if (a.qualifiedName() == QLatin1String("transform"))
                    transform = a.value().toString();
                else
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            for (const Animation& anim : animations_[here]) {
                // The position along the value list. With values 0;90;90, dur 1000 ms and ms 1250,
                // (250 / 1000) * 2 = 0.5 lies halfway between 0 and 90, giving rotate(45.000).
                // durMs is never 0, because the constructor rejects it.
                const double t = double(ms % anim.durMs) / anim.durMs * double(anim.values.size() - 1);
                // A single value gives t = 0 and from = to = 0; the clamps keep both indices in
                // the list.
                const size_t from = std::min(size_t(t), anim.values.size() - 1);
                const size_t to = std::min(from + 1, anim.values.size() - 1);
                const double f = t - double(from);
                QStringList parts;
                for (size_t k = 0; k < anim.values[from].size(); ++k)
                    parts << number(anim.values[from][k] * (1 - f) + anim.values[to][k] * f);
                const QString step = anim.type + '(' + parts.join(' ') + ')';
                // An additive animation is placed after the transform so far; any other replaces
                // it. So a later non-additive animation also discards earlier ones on the same
                // element.
                transform = anim.sum && !transform.isEmpty() ? transform + ' ' + step : step;
            }
            if (!transform.isEmpty()) writer.writeAttribute(QStringLiteral("transform"), transform);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // Comments, processing instructions and other tokens fall to default and are not
            // written.
            writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    writer.writeEndDocument();
    return out;
}

} // namespace assetrender
