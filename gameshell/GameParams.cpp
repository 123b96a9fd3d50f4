#include "GameParams.h"

namespace mm {
namespace {

constexpr auto E = Language::English;
constexpr auto A = Language::Afrikaans;
constexpr auto Hi = Ranking::HigherFirst;
constexpr auto Lo = Ranking::LowerFirst;

constexpr std::array<GameParams, 12> kGames = {{
    {"numberword-en", "Numberword", "numberword.dat", {36, 34, 32}, Hi, E, false, "OKBUT", false},
    {"numberword-af", "Numberword", "numberword.dat", {36, 34, 32}, Hi, A, false, "OKBUT", false},
    {"targetsum", "Target Sum", "targetsume.dat", {1, 2, 3}, Hi, E, true, "OKBUT", true},
    {"teikensom", "Teikensom", "teikensoma.dat", {1, 2, 3}, Hi, A, false, "OKBUT", true},
    {"letterkring", "Letterkring", "letterkring.dat", {10, 8, 6}, Hi, A, false, "okbut2", true},
    {"letterring", "Letterring", "letterring.dat", {10, 8, 6}, Hi, E, false, "okbut2", true},
    {"tilematch", "Tilematch", "tilematch.dat", {1, 2, 3}, Hi, A, false, "okbut", true},
    {"leksiduel", "Leksiduel", "leksiduel.dat", {1, 2, 3}, Lo, A, false, "OKBut2", false},
    {"lexiduel", "Lexiduel", "lexiduel.dat", {1, 2, 3}, Lo, E, true, "OKBut2", false},
    {"gridhunt", "Gridhunt", "gridhunt.dat", {1, 2, 3}, Hi, A, false, "okbut", true},
    {"swaptile", "Swaptile", "swaptilea.dat", {1, 2, 3}, Hi, A, false, "okbut2", false},
    {"discstack", "Discstack", "Discstack.dat", {4, 5, 6}, Hi, E, false, "okbut", true},
}};

} // namespace

int GameParams::levelIndex(int code) const {
    for (int i = 0; i < 3; ++i)
        if (levelCodes[size_t(i)] == code) return i;
    return -1;
}

std::span<const GameParams> allGameParams() {
    return kGames;
}

const GameParams* findGameParams(QStringView deliverable) {
    for (const GameParams& g : kGames)
        if (deliverable == QLatin1StringView(g.deliverable)) return &g;
    return nullptr;
}

const ShellTexts& shellTexts(Language language) {
    static const ShellTexts english{{"No.", "Name", "Level", "Score"},
                                    {"Easy", "Medium", "Hard"},
                                    "Type in your name",
                                    "OK",
                                    "Close",
                                    "Minimise",
                                    "Multiply Meadow web site"};
    static const ShellTexts afrikaans{{"No.", "Naam", "Vlak", "Punte"},
                                      {"Maklik", "Matig", "Moeilik"},
                                      "Tik jou naam in",
                                      "OK",
                                      "Maak toe",
                                      "Minimeer",
                                      "Multiply Meadow se webwerf"};
    return language == Language::English ? english : afrikaans;
}

QStringList gridHeadings(const GameParams& params) {
    QStringList headings = shellTexts(params.language).headings;
    if (params.nrHeading) headings[0] = QStringLiteral("Nr.");
    return headings;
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
