#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace mm {

enum class Language { English, Afrikaans };
enum class Ranking { HigherFirst, LowerFirst };

// What differs between the twelve game programs in their top-ten table and its frame.
struct GameParams {
    const char* deliverable;
    const char* displayName; // the application title
    const char* scoreFile;
    std::array<int, 3> levelCodes; // Easy, Medium, Hard
    Ranking ranking;
    Language language; // of the grid texts and the name caption
    bool nrHeading;    // first grid heading "Nr." instead of "No."
    const char* okButtonName;
    bool emptyNameAccepted;

    int emptyScore() const { return ranking == Ranking::HigherFirst ? 0 : 100000; }
    // True when a ranks before b.
    bool ranksBefore(int a, int b) const { return ranking == Ranking::HigherFirst ? a > b : a < b; }
    // 0, 1 or 2 for Easy, Medium, Hard; -1 for a code that names none of them.
    int levelIndex(int code) const;
};

std::span<const GameParams> allGameParams();
// The parameters of a deliverable; nullptr for an unknown name.
const GameParams* findGameParams(QStringView deliverable);

// Texts of the frame and the top-ten grid in one language.
struct ShellTexts {
    QStringList headings; // No., Name, Level, Score
    QStringList levelNames;
    QString typeYourName;
    QString ok, close, minimise, logo; // button texts and hints
};
const ShellTexts& shellTexts(Language language);
QStringList gridHeadings(const GameParams& params);

// The display check's messages, English in every build.
QString dpiMessage();
QString resolutionMessage();

} // namespace mm
