#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace mm {

enum class Language { English, Afrikaans };
enum class Ranking { HigherFirst, LowerFirst };

// How the level marker follows the option under the mouse.
enum class MarkerAlign {
    CentreLevel,      // vertical centre on the option's vertical centre
    LeftAndCentre,    // also its left edge on the option's left edge
    SidewaysToLeft,   // only sideways, its left edge to the option's left edge
    TopAtCentreLess7, // its top at the option's vertical centre less 7 pixels
};

// How a game that ends with a table-worthy score shows the congratulations and the name entry.
enum class Staging {
    GelukTimer,  // all at once; geluktimer hides the congratulations after stagingMs
    DelayedName, // the congratulations first; highscoretimer shows table and name entry after stagingMs
    TableAlways, // every result: the congratulations over the top-ten table, with name entry when the
                 // score enters; geluktimer hides the congratulations after stagingMs
    GameOwn,     // the game stages it itself with rankScore() and showTopTen()
};

// The frame pieces that differ between the game programs. Control names are those of each game's
// form. An entry sets only what differs from these defaults; a new variant is a new member here with
// the common behaviour as its default.
struct FrameSettings {
    const char* formClass = "TForm1";
    const char* beginButton = "beginbut";
    const char* topTenButton = "puntebut";
    const char* okButton = "okbut";
    const char* levelPanel = "difpanel";
    std::array<const char*, 3> options{"option1", "option2", "option3"};
    const char* marker = "arrcursor";
    const char* logo = "eplogo";
    const char* closeButton = "closebut";
    const char* minButton = "minbut";
    MarkerAlign markerAlign = MarkerAlign::CentreLevel;
    Staging staging = Staging::GelukTimer;
    int stagingMs = 5000;
    bool emptyNameAccepted = true;
    bool borderless = true; // with a drag picture instead of the system's border
    int width = 800;
    int height = 600;
    // Larger than width x height: the window may be resized up to this size (width x height is the
    // least), opens at the screen's size within those limits, and its background picture is stretched
    // over it; the game lays its pieces out in FormResize. 0 keeps the window at width x height.
    int maxWidth = 0;
    int maxHeight = 0;

    bool resizable() const { return maxWidth > width || maxHeight > height; }
};

// What differs between the game programs: one entry per deliverable, kept in the game's folder
// (games/<game>/GameIdentity.cpp) and handed to the kit by the game's main(). The program's entry
// reaches its form through the form's constructor, so both builds of a pair share one form.
struct GameParams {
    const char* deliverable;
    const char* game;        // the game's folder, and the base name of its catalogue and icon
    const char* displayName; // the application title
    Language language;       // of every text: the catalogues the program loads
    const char* scoreFile;
    std::array<int, 3> levelCodes; // Easy, Medium, Hard
    Ranking ranking = Ranking::HigherFirst;
    bool nrHeading = false; // first grid heading "Nr." instead of "No."
    FrameSettings frame{};

    int emptyScore() const { return ranking == Ranking::HigherFirst ? 0 : 100000; }
    // True when a ranks before b.
    bool ranksBefore(int a, int b) const { return ranking == Ranking::HigherFirst ? a > b : a < b; }
    // 0, 1 or 2 for Easy, Medium, Hard; -1 for a code that names none of them.
    int levelIndex(int code) const;
};

// The entry of a deliverable among a game's programs; nullptr for a name none of them has.
const GameParams* findGameParams(std::span<const GameParams> programs, QStringView deliverable);

// The top-ten grid's headings (No., Name, Level, Score) and level names in the language of the
// installed catalogue.
QStringList gridHeadings(const GameParams& params);
QStringList levelNames();

// The display check's messages, English in every build.
QString dpiMessage();
QString resolutionMessage();

} // namespace mm
