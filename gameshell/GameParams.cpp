/*
 * Holds the fixed table of every game program's parameters, with the lookups and shared texts
 * built on it. A game with an English and an Afrikaans program defines its frame once, and both
 * entries reuse it. findGameParams picks an entry by deliverable name, and levelIndex turns one of
 * its level codes into a level position. Headings and level names are translated at each call, so
 * they follow the installed catalogue.
 */
#include "GameParams.h"

#include <QCoreApplication>

namespace mm {
namespace {

// Short names keep the table's language column narrow.
constexpr auto E = Language::English;
constexpr auto A = Language::Afrikaans;

// Designated initializers must follow FrameSettings' declaration order, and every field not named
// keeps its default. Setting maxWidth makes this frame resizable, and it alone names its three
// option pictures.
constexpr FrameSettings kNumberwordFrame{.beginButton = "NUWEBUT",
                                         .topTenButton = "PUNTEBUT",
                                         .okButton = "OKBUT",
                                         .options = {"menu_op1", "menu_op2", "menu_op3"},
                                         .marker = "menusel1",
                                         .markerAlign = MarkerAlign::LeftAndCentre,
                                         .staging = Staging::GameOwn,
                                         .emptyNameAccepted = false,
                                         .borderless = false,
                                         .maxWidth = 1160,
                                         .maxHeight = 872};
// Shared by Target Sum and Teikensom; this is the only frame in the table with DelayedName
// staging.
constexpr FrameSettings kTargetsumFrame{.beginButton = "nuwebut",
                                        .okButton = "OKBUT",
                                        .levelPanel = "Difpanel",
                                        .staging = Staging::DelayedName,
                                        .stagingMs = 2000};
constexpr FrameSettings kLetterringFrame{.okButton = "okbut2",
                                         .marker = "pyl",
                                         .markerAlign = MarkerAlign::LeftAndCentre,
                                         .staging = Staging::GameOwn};
// Shared by both Lexiduel programs, which also both rank LowerFirst.
constexpr FrameSettings kLexiduelFrame{
    .okButton = "OKBut2", .staging = Staging::GameOwn, .emptyNameAccepted = false, .width = 799};

// Twelve entries, one per deliverable, so the array's size has to change with the program count.
// Both Numberword programs share numberword.dat, while the two Target Sum programs keep separate
// score files.
constexpr std::array<GameParams, 12> kGames = {{
    {.deliverable = "numberword-en",
     .game = "numberword",
     .displayName = "Numberword",
     .language = E,
     .scoreFile = "numberword.dat",
     .levelCodes = {36, 34, 32},
     .frame = kNumberwordFrame},
    {.deliverable = "numberword-af",
     .game = "numberword",
     .displayName = "Numberword",
     .language = A,
     .scoreFile = "numberword.dat",
     .levelCodes = {36, 34, 32},
     .frame = kNumberwordFrame},
    {.deliverable = "targetsum",
     .game = "targetsum",
     .displayName = "Target Sum",
     .language = E,
     .scoreFile = "targetsume.dat",
     .levelCodes = {1, 2, 3},
     .nrHeading = true,
     .frame = kTargetsumFrame},
    {.deliverable = "teikensom",
     .game = "targetsum",
     .displayName = "Teikensom",
     .language = A,
     .scoreFile = "teikensoma.dat",
     .levelCodes = {1, 2, 3},
     .frame = kTargetsumFrame},
    {.deliverable = "letterkring",
     .game = "letterring",
     .displayName = "Letterkring",
     .language = A,
     .scoreFile = "letterkring.dat",
     .levelCodes = {10, 8, 6},
     .frame = kLetterringFrame},
    {.deliverable = "letterring",
     .game = "letterring",
     .displayName = "Letterring",
     .language = E,
     .scoreFile = "letterring.dat",
     .levelCodes = {10, 8, 6},
     .frame = kLetterringFrame},
    {.deliverable = "tilematch",
     .game = "tilematch",
     .displayName = "Tilematch",
     .language = A,
     .scoreFile = "tilematch.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.staging = Staging::GameOwn}},
    {.deliverable = "leksiduel",
     .game = "lexiduel",
     .displayName = "Leksiduel",
     .language = A,
     .scoreFile = "leksiduel.dat",
     .levelCodes = {1, 2, 3},
     .ranking = Ranking::LowerFirst,
     .frame = kLexiduelFrame},
    {.deliverable = "lexiduel",
     .game = "lexiduel",
     .displayName = "Lexiduel",
     .language = E,
     .scoreFile = "lexiduel.dat",
     .levelCodes = {1, 2, 3},
     .ranking = Ranking::LowerFirst,
     .nrHeading = true,
     .frame = kLexiduelFrame},
    {.deliverable = "gridhunt",
     .game = "gridhunt",
     .displayName = "Gridhunt",
     .language = A,
     .scoreFile = "gridhunt.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.formClass = "Twordmatrixform",
               .topTenButton = "toptenbut",
               .markerAlign = MarkerAlign::TopAtCentreLess7,
               .staging = Staging::TableAlways,
               .borderless = false,
               .height = 590}},
    {.deliverable = "swaptile",
     .game = "swaptile",
     .displayName = "Swaptile",
     .language = A,
     .scoreFile = "swaptilea.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.okButton = "okbut2",
               .levelPanel = "Difpanel",
               .logo = "logo_link",
               .closeButton = "exitbut",
               .staging = Staging::GameOwn,
               .emptyNameAccepted = false}},
    {.deliverable = "discstack",
     .game = "discstack",
     .displayName = "Discstack",
     .language = E,
     .scoreFile = "Discstack.dat",
     .levelCodes = {4, 5, 6},
     .frame = {.marker = "menuball",
               .markerAlign = MarkerAlign::SidewaysToLeft,
               .staging = Staging::TableAlways,
               .stagingMs = 3000}},
}};

} // namespace

// Returns the position of the first matching level code, or -1 when none matches. With
// Letterring's codes {10, 8, 6}, code 8 gives 1 and code 7 gives -1.
int GameParams::levelIndex(int code) const {
    for (int i = 0; i < 3; ++i)
        if (levelCodes[size_t(i)] == code) return i;
    return -1;
}

// A view of the static table, valid for the whole run.
std::span<const GameParams> allGameParams() {
    return kGames;
}

// Matches each deliverable exactly, case included, in table order. For example, "teikensom" finds
// the Afrikaans Target Sum entry, while "Teikensom" finds nothing and gives nullptr.
const GameParams* findGameParams(QStringView deliverable) {
    for (const GameParams& g : kGames)
        if (deliverable == QLatin1StringView(g.deliverable)) return &g;
    return nullptr;
}

// With nrHeading, the first heading is the literal Nr., left untranslated. Otherwise it and the
// rest are looked up in the mm::TopTen context.
QStringList gridHeadings(const GameParams& params) {
    return {params.nrHeading ? QStringLiteral("Nr.") : QCoreApplication::translate("mm::TopTen", "No."),
            QCoreApplication::translate("mm::TopTen", "Name"),
            QCoreApplication::translate("mm::TopTen", "Level"),
            QCoreApplication::translate("mm::TopTen", "Score")};
}

// Indexed like levelIndex: position 0 is Easy, 2 is Hard.
QStringList levelNames() {
    return {QCoreApplication::translate("mm::TopTen", "Easy"),
            QCoreApplication::translate("mm::TopTen", "Medium"),
            QCoreApplication::translate("mm::TopTen", "Hard")};
}

// A plain literal rather than a translated text, so this message stays English in every language.
QString dpiMessage() {
    return QStringLiteral(
        "This application runs on a dpi setting of 96 (normal font size), your display's dpi is "
        "currently higher than that. Please set the correct dpi setting or contact a computer "
        "technician.");
}

// Likewise English, whatever catalogue is installed.
QString resolutionMessage() {
    return QStringLiteral(
        "This application runs on a minimum display resolution of 800x600 pixels, 16bit colour. "
        "Your display resolution is currently lower than that. Please set the correct resolution "
        "or contact a computer technician.");
}

} // namespace mm
