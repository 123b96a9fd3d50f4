#pragma once

#include <QPixmap>
#include <QString>

namespace mm {

// The PNG pictures compiled into a program under one resource folder: picture("okbut") is
// ":/<folder>/okbut.png".
class PictureFolder {
public:
    explicit PictureFolder(QString folder) : prefix_(QStringLiteral(":/") + folder + QLatin1Char('/')) {}
    QPixmap operator()(const QString& name) const { return QPixmap(path(name)); }
    QString path(const QString& name) const { return prefix_ + name + QStringLiteral(".png"); }

private:
    QString prefix_;
};

} // namespace mm
