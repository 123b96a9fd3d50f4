/*
 * Connects a sumfire round to the trainer's store and to the launcher. It reads the command line,
 * finds the player's name, turns a finished round into answer and session records, and makes the
 * high-score table. Every record of one round shares a single new session key.
 */
#include "SumfirePlayer.h"

#include "common/Folders.h"
#include "trainer/store/OutsideGames.h"
#include "trainer/store/ResultStore.h"

#include <algorithm>

namespace sumfire {

// Finds the sumfire entry by name in the store's list of outside games and returns its kind.
int activityKind() {
    const auto& games = store::kOutsideGames;
    return std::find_if(games.begin(), games.end(),
                        [](const auto& g) { return qstrcmp(g.name, "sumfire") == 0; })
        ->kind;
}

GameArgs parseArgs(const QStringList& arguments) {
    GameArgs args;
    if (arguments.size() > 0) {
        bool ok = false;
        const qint64 key = arguments[0].toLongLong(&ok);
        // A first argument that is not an integer leaves userKey empty.
        if (ok) args.userKey = key;
    }
    // Only "A" selects Afrikaans, ignoring spaces and case. Anything else, including an empty
    // argument, gives English.
    if (arguments.size() > 1) args.languageLetter = arguments[1].trimmed().toUpper() == "A" ? 'A' : 'E';
    // The flags are on only for exactly "1". For example, "true" or "01" leave them off.
    if (arguments.size() > 2) args.music = arguments[2] == "1";
    if (arguments.size() > 3) args.sounds = arguments[3] == "1";
    return args;
}

QString playerName(store::ResultStore& store, qint64 userKey) {
    store.LoadUsers();
    for (const store::tstudent& user : store.users())
        if (user.key == userKey && !user.firstName.isEmpty()) return user.displayName();
    return {};
}

std::vector<mm::RecordWrite> roundRecords(store::ResultStore& store, qint64 userKey,
                                          const SumfireRound& round) {
    const int kind = activityKind();
    const qint64 session = store.NewSessionKey();
    std::vector<mm::RecordWrite> records;
    for (const SumfireRound::Answer& a : round.answers()) {
        const Question& q = a.question;
        const std::array<quint8, 5> further{quint8(q.first), quint8(q.second), quint8(a.chosen), 0, 0};
        // Each chosen number and both factors are narrowed to quint8. Unanswered slots 3 and 4 of
        // the further numbers are 0.
        records.push_back(store.answerRecord(kind, q.first, q.second, userKey, session, a.correct, further));
    }
    // The session record goes after all answer records and passes -1 for the reaction time.
    records.push_back(store.sessionRecord(kind, round.correctCount(), round.wrongCount(), userKey, session,
                                          round.difficulty(), -1, round.score()));
    return records;
}

} // namespace sumfire

namespace sumfire {

mm::TopTen makeTopTen() {
    static const mm::GameParams params{.deliverable = "sumfire",
                                       .game = "sumfire",
                                       .displayName = "Sumfire",
                                       .language = mm::Language::English,
                                       .scoreFile = "sumfire_highscores.dat",
                                       .levelCodes = {1, 2, 3}};
    // Two score folders are searched in this order, the shared folder first and then the temporary
    // folder.
    return mm::TopTen(params, {{mm::sharedFolder(), true}, {mm::tempFolder(), true}});
}

} // namespace sumfire
