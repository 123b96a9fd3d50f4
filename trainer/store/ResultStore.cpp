#include "ResultStore.h"

#include "DataFolders.h"
#include "StoreFiles.h"
#include "common/DelphiDateTime.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <unordered_set>

namespace store {
namespace {

// Redraws of a new user key before giving up; only a broken generator gets near it.
constexpr int kMaxKeyDraws = 10000;

std::vector<tstudent> readUsers() {
    std::vector<tstudent> users;
    ForEachRecord(DataFolder() + kUserFile, tstudent::kSize, kUserBlock,
                  [&](const char* r) { users.push_back(tstudent::decode(r)); });
    return users;
}

bool sameName(const tstudent& user, const NormalisedName& name) {
    return user.firstName == name.firstName && user.restOfName == name.restOfName;
}

// Rest of name followed by first name, cut to 80 bytes; QByteArray compares bytes as unsigned.
QByteArray sortKey(const tstudent& user) {
    return (user.restOfName + user.firstName).left(80);
}

} // namespace

ResultStore::Random ResultStore::systemRandom() {
    return [](int maxInclusive) { return int(QRandomGenerator::global()->bounded(maxInclusive + 1)); };
}

ResultStore::Clock ResultStore::systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

ResultStore::ResultStore(Random random, Clock clock)
    : random_(std::move(random)), clock_(std::move(clock)), dayFlags_(kDayFlags, 0) {}

double ResultStore::now() const {
    return mm::toDelphiDateTime(clock_());
}

qint64 ResultStore::RegisterUser(QString& name, bool* saved) {
    const NormalisedName normal = NormaliseName(name);
    qint64 candidate = NewUserKey();
    const std::vector<tstudent> users = readUsers();
    qint64 key = kNoUser;
    const auto found =
        std::find_if(users.begin(), users.end(), [&](const tstudent& u) { return sameName(u, normal); });
    if (found != users.end()) {
        key = found->key;
        if (saved) *saved = true;
    } else {
        std::unordered_set<qint64> taken;
        for (const tstudent& u : users)
            taken.insert(u.key);
        // -1 means "no user" and is never handed out.
        for (int draw = 0; draw < kMaxKeyDraws && (taken.count(candidate) || candidate == kNoUser); ++draw)
            candidate = NewUserKey();
        const bool fresh = !taken.count(candidate) && candidate != kNoUser;
        const tstudent user{candidate, normal.firstName, normal.restOfName};
        const bool written = fresh && AppendRecord(WritableDataFolder() + kUserFile, user.encode());
        if (saved) *saved = written;
        key = fresh ? candidate : kNoUser;
    }
    name = normal.display;
    return key;
}

qint64 ResultStore::FindUserKey(const QString& name) const {
    const NormalisedName normal = NormaliseName(name);
    qint64 key = kNoUser;
    bool found = false;
    ForEachRecord(DataFolder() + kUserFile, tstudent::kSize, kUserBlock, [&](const char* r) {
        if (found) return;
        const tstudent user = tstudent::decode(r);
        if (sameName(user, normal)) {
            key = user.key;
            found = true;
        }
    });
    return key;
}

int ResultStore::LoadUsers() {
    users_.fill(tstudent{});
    int count = 0;
    ForEachRecord(DataFolder() + kUserFile, tstudent::kSize, kUserBlock, [&](const char* r) {
        if (count < kUserSlots) users_[size_t(count)] = tstudent::decode(r);
        ++count;
    });
    // Exchange sort: each slot against every later filled slot, from the last one back.
    const int filled = std::min(count, kUserSlots);
    std::vector<QByteArray> keys(static_cast<size_t>(filled));
    for (int i = 0; i < filled; ++i)
        keys[size_t(i)] = sortKey(users_[size_t(i)]);
    for (int s = 0; s < filled; ++s)
        for (int t = filled - 1; t > s; --t)
            if (keys[size_t(t)] < keys[size_t(s)]) {
                std::swap(keys[size_t(t)], keys[size_t(s)]);
                std::swap(users_[size_t(t)], users_[size_t(s)]);
            }
    return count;
}

bool ResultStore::RemoveUser(const QString& displayName) {
    const QString data = DataFolder();
    QFile::remove(data + kUserTemporary);
    const qint64 key = FindUserKey(displayName);
    if (!QFile::exists(data + kUserFile)) return false;
    const bool usersRewritten =
        ReplaceFile(data + kUserFile, data + kUserTemporary, tstudent::kSize, kUserBlock,
                    [key](const char* r) { return tstudent::decode(r).key != key; });
    if (!usersRewritten) return false;
    const bool sessionsRewritten = RemoveUserSessions(key);
    QFile::remove(data + UserFileName(key, QStringLiteral(".tda")));
    return sessionsRewritten;
}

bool ResultStore::RemoveUserSessions(qint64 userKey) {
    const QString data = DataFolder();
    QFile::remove(data + kSessionTemporary);
    if (!QFile::exists(data + kSessionFile)) return true;
    return ReplaceFile(data + kSessionFile, data + kSessionTemporary, tprogress::kSize, kResultBlock,
                       [userKey](const char* r) { return tprogress::decode(r).userKey != userKey; });
}

qint64 ResultStore::NewSessionKey() {
    const qint64 r1 = random_(999999);
    const qint64 r2 = random_(122);
    const qint64 r3 = random_(199999);
    const qint64 r4 = random_(99);
    return r1 * r2 + r3 + r4;
}

qint64 ResultStore::NewUserKey() {
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key |= quint64(random_(255) & 0xFF) << (8 * i);
    return qint64(key);
}

bool ResultStore::AppendSession(int kind, int correct, int wrong, qint64 userKey, qint64 sessionKey,
                                int difficulty, int reactionMs, int score) {
    tprogress r;
    r.userKey = userKey;
    r.timestamp = now();
    r.kind = quint8(kind);
    r.sessionKey = sessionKey;
    r.correct = correct;
    r.wrong = wrong;
    r.difficulty = quint8(difficulty);
    r.reactionMs = reactionMs;
    r.score = score;
    return AppendRecord(WritableDataFolder() + kSessionFile, r.encode());
}

bool ResultStore::AppendTimedAnswer(int kind, int table, int multiplier, qint64 userKey, qint64 sessionKey,
                                    bool correct, int reactionMs) {
    ttableanswer r;
    r.userKey = userKey;
    r.timestamp = now();
    r.kind = quint8(kind);
    r.sessionKey = sessionKey;
    r.table = quint8(table);
    r.multiplier = quint8(multiplier);
    r.correct = correct;
    r.reactionMs = reactionMs;
    return AppendRecord(WritableDataFolder() + UserFileName(userKey, QStringLiteral(".tdw")), r.encode());
}

bool ResultStore::AppendAnswer(int kind, int first, int second, qint64 userKey, qint64 sessionKey,
                               bool correct, const std::array<quint8, 5>& further) {
    tanswer r;
    r.userKey = userKey;
    r.timestamp = now();
    r.kind = quint8(kind);
    r.sessionKey = sessionKey;
    r.first = quint8(first);
    r.second = quint8(second);
    r.correct = correct;
    r.further = further;
    return AppendRecord(WritableDataFolder() + UserFileName(userKey, QStringLiteral(".tda")), r.encode());
}

} // namespace store
