#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <vector>

// Reads back the pages of a PDF file written by QPrinter: one media box (in points) per page.
namespace pdftest {

inline std::vector<QSizeF> pageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    std::vector<QSizeF> pages;
    static const QRegularExpression page(
        QStringLiteral(
            R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        pages.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return pages;
}

// A4 portrait in points, as QPrinter writes it.
inline bool isA4Portrait(const QSizeF& points) {
    return qAbs(points.width() - 595.3) < 1.0 && qAbs(points.height() - 841.9) < 1.0;
}

} // namespace pdftest
