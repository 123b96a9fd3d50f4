/*
 * Loads pictures in a chosen language with an English fallback, and makes labels that show a
 * picture without catching clicks.
 */
#include "PictureFolder.h"

#include <QFile>
#include <QLabel>

namespace mm {

QPixmap PictureFolder::inLanguage(const QString& base, QChar language) const {
    // Base "title" with language 'A' looks for "title_a"; when that is missing, "title_e" is
    // loaded.
    const QString own = base + u'_' + language.toLower();
    return (*this)(QFile::exists(path(own)) ? own : base + QStringLiteral("_e"));
}

QLabel* pictureLabel(QWidget* parent, const QString& objectName, const QPixmap& pixmap, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setPixmap(pixmap);
    label->setGeometry(QRect(at, pixmap.size()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace mm
