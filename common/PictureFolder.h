#pragma once

#include <QChar>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

namespace mm {

// The PNG pictures compiled into a program under one resource folder: picture("okbut") is
// ":/<folder>/okbut.png".
class PictureFolder {
public:
    explicit PictureFolder(QString folder) : prefix_(QStringLiteral(":/") + folder + QLatin1Char('/')) {}
    QPixmap operator()(const QString& name) const { return QPixmap(path(name)); }
    QString path(const QString& name) const { return prefix_ + name + QStringLiteral(".png"); }
    // The picture "<base>_<language letter>" ("title_a"), or the English one ("title_e") when the language
    // has none.
    QPixmap inLanguage(const QString& base, QChar language) const;

private:
    QString prefix_;
};

// A label named `objectName` showing the picture at its own size with its top left at `at`; clicks go
// through it to what lies below.
QLabel* pictureLabel(QWidget* parent, const QString& objectName, const QPixmap& pixmap, QPoint at);

} // namespace mm
