/*
 * Links outside games to the trainer's result store. It looks up a game's activity kind and the
 * player's name, and turns a finished round into store records. It also makes a game's top ten
 * whose parameters stay valid for the rest of the program.
 */
#include "OutsideRecords.h"

#include "common/Folders.h"
#include "trainer/store/OutsideGames.h"
#include "trainer/store/ResultStore.h"

#include <QByteArray>
#include <algorithm>
#include <deque>

namespace outside {

int activityKind(const char* program) {
    // A linear search of the store's game list by program name.
    for (const store::OutsideGame& game : store::kOutsideGames)
        if (qstrcmp(game.name, program) == 0) return game.kind;
    return 0;
}

QString playerName(store::ResultStore& store, qint64 userKey) {
    // The users are reloaded on every call, so the name reflects the files as they are now.
    store.LoadUsers();
    // The first user with the key and a non-empty first name wins. A matching user without a first
    // name is skipped.
    for (const store::tstudent& user : store.users())
        if (user.key == userKey && !user.firstName.isEmpty()) return user.displayName();
    return {};
}

std::vector<mm::RecordWrite> roundRecords(store::ResultStore& store, qint64 userKey, int kind,
                                          const RoundResult& round) {
    // One new session key is shared by the answers and the summary, which ties them together.
    const qint64 session = store.NewSessionKey();
    std::vector<mm::RecordWrite> records;
    for (const AnswerRow& a : round.answers)
        records.push_back(
            store.answerRecord(kind, a.first, a.second, userKey, session, a.correct, a.further));
    records.push_back(store.sessionRecord(kind, round.correct, round.wrong, userKey, session,
                                          round.difficulty, round.reactionMs, round.score));
    return records;
}

mm::TopTen makeTopTen(const char* program, const QString& sharedFolder) {
    // A top ten keeps a reference to its parameters: they last as long as the program.
    struct Entry {
        QByteArray name, scoreFile;
        mm::GameParams params{};
    };
    // New deque elements never move existing ones, so the constData pointers in earlier params
    // stay valid. Each program name is added only once and then reused.
    static std::deque<Entry> made;
    auto it = std::find_if(made.begin(), made.end(), [&](const Entry& e) { return e.name == program; });
    if (it == made.end()) {
        Entry& e = made.emplace_back(Entry{program, QByteArray(program) + "_highscores.dat"});
        // params are filled only after emplacement, so they point into the stored element and not
        // into a temporary.
        e.params = mm::GameParams{.deliverable = e.name.constData(),
                                  .game = e.name.constData(),
                                  .displayName = e.name.constData(),
                                  .language = mm::Language::English,
                                  .scoreFile = e.scoreFile.constData(),
                                  .levelCodes = {1, 2, 3}};
        it = made.end() - 1;
    }
    // The shared folder is listed before the temporary folder.
    return mm::TopTen(it->params, {{sharedFolder, true}, {mm::tempFolder(), true}});
}

} // namespace outside
