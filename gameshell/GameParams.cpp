#include "GameParams.h"

#include "FrameTexts.h"

#include <QCoreApplication>

namespace mm {

int GameParams::levelIndex(int code) const {
    for (int i = 0; i < 3; ++i)
        if (levelCodes[size_t(i)] == code) return i;
    return -1;
}

const GameParams* findGameParams(std::span<const GameParams> programs, QStringView deliverable) {
    for (const GameParams& g : programs)
        if (deliverable == QLatin1StringView(g.deliverable)) return &g;
    return nullptr;
}

QStringList gridHeadings(const GameParams& params) {
    return {params.nrHeading ? QStringLiteral("Nr.") : QCoreApplication::translate("mm::TopTen", "No."),
            QCoreApplication::translate("mm::TopTen", "Name"),
            QCoreApplication::translate("mm::TopTen", "Level"), FrameTexts::score()};
}

QStringList levelNames() {
    return {QCoreApplication::translate("mm::TopTen", "Easy"),
            QCoreApplication::translate("mm::TopTen", "Medium"),
            QCoreApplication::translate("mm::TopTen", "Hard")};
}

QString dpiMessage() {
    return QStringLiteral(
        "This application runs on a dpi setting of 96 (normal font size), your display's dpi is "
        "currently higher than that. Please set the correct dpi setting or contact a computer "
        "technician.");
}

QString resolutionMessage() {
    return QStringLiteral(
        "This application runs on a minimum display resolution of 800x600 pixels, 16bit colour. "
        "Your display resolution is currently lower than that. Please set the correct resolution "
        "or contact a computer technician.");
}

} // namespace mm
