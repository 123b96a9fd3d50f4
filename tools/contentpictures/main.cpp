// mm_contentpictures <resources folder> <flash-card folder> <list file>
// Draws the printable times-table charts ("Times Table Chart.jpg", "Maaltafel tabel.jpg") into the
// resources folder, and for every table n = 2..12 the flash-card pages "FC_" + n + "x_a.jpg" (question
// cards), "_b.jpg" (answer cards, mirrored to back the questions when printed double-sided) and "_c.jpg"
// (the whole table, headed in English; "_c_A.jpg" the same in Afrikaans) into the flash-card folder, with
// a packing list (entry<TAB>file) for ecfpack.
#include "PrintPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>

namespace {

bool saveJpeg(const QImage& image, const QString& path) {
    if (image.save(path, "JPG", 90)) return true;
    std::fprintf(stderr, "mm_contentpictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr,
                     "usage: mm_contentpictures <resources folder> <flash-card folder> <list file>\n");
        return 2;
    }
    const QDir resources(args[1]), cards(args[2]);
    if (!QDir().mkpath(resources.path()) || !QDir().mkpath(cards.path())) return 1;
    if (!saveJpeg(pictures::chart(pictures::English), resources.filePath("Times Table Chart.jpg")) ||
        !saveJpeg(pictures::chart(pictures::Afrikaans), resources.filePath("Maaltafel tabel.jpg")))
        return 1;
    QString list;
    for (int n = 2; n <= 12; ++n) {
        const std::pair<QString, QImage> pages[] = {
            {QStringLiteral("a"), pictures::questionCards(n)},
            {QStringLiteral("b"), pictures::answerCards(n)},
            {QStringLiteral("c"), pictures::tablePage(n, pictures::English)},
            {QStringLiteral("c_A"), pictures::tablePage(n, pictures::Afrikaans)}};
        for (const auto& [page, image] : pages) {
            const QString entry = QStringLiteral("FC_%1x_%2.jpg").arg(n).arg(page);
            if (!saveJpeg(image, cards.filePath(entry))) return 1;
            list += entry + '\t' + cards.filePath(entry) + '\n';
        }
    }
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly) || out.write(list.toUtf8()) < 0) return 1;
    return 0;
}
