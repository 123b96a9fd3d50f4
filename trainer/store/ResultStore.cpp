#include "ResultStore.h"

#include "DataFolders.h"
#include "StoreFiles.h"
#include "common/DelphiDateTime.h"
#include "common/FileLock.h"
#include "common/RetryingAppender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <unistd.h>
#include <unordered_set>

namespace store {
namespace {

// Redraws of a new user key before giving up; only a broken generator gets near it.
constexpr int kMaxKeyDraws = 10000;

enum class UserScan { Missing, Read, Full, Damaged };

// Calls each(const char* record) for every real record of the user file in the data folder, read as a
// stream. A file of more than kMaxUserRecords records is damaged and is not read at all; so is one whose
// read fails. A file of exactly kMaxUserRecords records is read and is full.
template <class Each> UserScan scanUsers(const QString& data, Each&& each) {
    RecordReader reader(tstudent::kSize, kUserBlock, tstudent::kMaxRecords);
    if (!reader.open(data + kUserFile)) return reader.tooLarge() ? UserScan::Damaged : UserScan::Missing;
    const qint64 records = reader.size() / tstudent::kSize;
    while (const int n = reader.readBlock())
        for (int i = 0; i < n; ++i)
            if (tstudent::isReal(reader.record(i))) each(reader.record(i));
    if (reader.failed()) return UserScan::Damaged;
    return records == ResultStore::kMaxUserRecords ? UserScan::Full : UserScan::Read;
}

bool sameName(const tstudent& user, const NormalisedName& name) {
    return user.firstName == name.firstName && user.restOfName == name.restOfName;
}

// The key of the first user with that name, or -1; *scan (when given) tells how the file was read.
qint64 firstKeyOf(const QString& data, const NormalisedName& name, UserScan* scan = nullptr) {
    qint64 key = kNoUser;
    bool found = false;
    const UserScan result = scanUsers(data, [&](const char* r) {
        if (found) return;
        const tstudent user = tstudent::decode(r);
        if (sameName(user, name)) {
            key = user.key;
            found = true;
        }
    });
    if (scan) *scan = result;
    return key;
}

// Rest of name followed by first name, cut to 80 bytes; QByteArray compares bytes as unsigned.
QByteArray sortKey(const tstudent& user) {
    return (user.restOfName + user.firstName).left(80);
}

// Rewrites the session file without the records for which drop(user key) is true (and without records
// that cannot be real). The caller holds the folder's lock exclusive. True when there is no file.
template <class Drop> bool rewriteSessions(const QString& data, Drop&& drop) {
    if (!QFileInfo::exists(data + kSessionFile)) return true;
    return ReplaceFile(data + kSessionFile, data + kSessionTemporary, tprogress::kSize, kResultBlock,
                       tprogress::kMaxRecords,
                       [&](const char* r) { return tprogress::isReal(r) && !drop(recordUserKey(r)); });
}

// The key of a ".tda" file name as userFileName writes it; nullopt for any other name.
std::optional<qint64> answerFileKey(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^tables_([0-9A-F]{8,16})\\.tda$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const qint64 key = qint64(match.captured(1).toULongLong(nullptr, 16));
    if (userFileName(key, QStringLiteral(".tda")) != name) return std::nullopt;
    return key;
}

ResultStore::Removal removeUserFiles(const QString& data, const QString& displayName) {
    using Removal = ResultStore::Removal;
    mm::FileLock lock;
    if (!QFileInfo::exists(data + kUserFile)) return Removal::Failed;
    if (!lock.lock(data + kLockFile, mm::FileLock::Exclusive))
        return lock.busy() ? Removal::Busy : Removal::Failed;
    QFile::remove(data + kUserTemporary);
    QFile::remove(data + kSessionTemporary);
    UserScan scan = UserScan::Missing;
    const qint64 key = firstKeyOf(data, NormaliseName(displayName), &scan);
    if (scan != UserScan::Read && scan != UserScan::Full) return Removal::Failed;

    // Under the lock nobody appends, so the users kept are every user there is.
    std::unordered_set<qint64> users;
    const bool usersRewritten = ReplaceFile(data + kUserFile, data + kUserTemporary, tstudent::kSize,
                                            kUserBlock, tstudent::kMaxRecords, [&](const char* r) {
                                                if (!tstudent::isReal(r)) return false;
                                                const qint64 k = tstudent::decode(r).key;
                                                if (k == key) return false;
                                                users.insert(k);
                                                return true;
                                            });
    if (!usersRewritten) return Removal::Failed;
    // The user is gone now. Session records and answer files that stay behind (a full disk) have no
    // user and are cleared by the next removal.
    const auto unknown = [&users](qint64 k) { return !users.count(k); };
    rewriteSessions(data, unknown);
    // The user's own ".tda" file and those of keys without a user.
    const QStringList answerFiles = QDir(data).entryList({QStringLiteral("tables_*.tda")}, QDir::Files);
    for (const QString& file : answerFiles)
        if (const std::optional<qint64> k = answerFileKey(file); k && unknown(*k)) QFile::remove(data + file);
    return Removal::Removed;
}

// The rule of a repair: a record that can be real, the first of its name and of its key.
class RepairRule {
public:
    bool keep(const char* r) {
        if (!tstudent::isReal(r)) return false;
        const tstudent user = tstudent::decode(r);
        return keys_.insert(user.key).second && names_.insert(user.firstName + '\n' + user.restOfName).second;
    }

private:
    std::unordered_set<qint64> keys_;
    std::unordered_set<QByteArray> names_;
};

} // namespace

ResultStore::Repair ResultStore::repairUserFile() {
    const QString data = folders_.DataFolder();
    mm::FileLock lock;
    if (!lock.lock(data + kLockFile, mm::FileLock::Exclusive))
        return lock.busy() ? Repair::Busy : Repair::Failed;
    if (scanUsers(data, [](const char*) {}) != UserScan::Damaged) return Repair::NotDamaged;
    // First count what would stay: a file that keeps too many names is not touched.
    RepairRule counting;
    qint64 kept = 0;
    const FileRead read = forEachRecord(data + kUserFile, tstudent::kSize, kUserBlock, kMaxRepairRecords,
                                        [&](const char* r) { kept += counting.keep(r) ? 1 : 0; });
    if (read != FileRead::Read || kept > kMaxUserRecords) return Repair::Failed;
    QFile::remove(data + kUserBackup);
    const QByteArray from = QFile::encodeName(data + kUserFile), to = QFile::encodeName(data + kUserBackup);
    if (::link(from.constData(), to.constData()) != 0 && !QFile::copy(data + kUserFile, data + kUserBackup))
        return Repair::Failed;
    QFile::remove(data + kUserTemporary);
    RepairRule rule;
    return ReplaceFile(data + kUserFile, data + kUserTemporary, tstudent::kSize, kUserBlock,
                       kMaxRepairRecords, [&](const char* r) { return rule.keep(r); })
               ? Repair::Repaired
               : Repair::Failed;
}

ResultStore::Clock ResultStore::systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

ResultStore::ResultStore(DataFolders folders, mm::RandomInt random, Clock clock)
    : folders_(std::move(folders)), random_(std::move(random)), clock_(std::move(clock)),
      dayFlags_(kDayFlags, 0) {}

double ResultStore::now() const {
    return mm::toDelphiDateTime(clock_());
}

qint64 ResultStore::RegisterUser(QString& name, bool* saved, mm::RetryingAppender* later) {
    const NormalisedName normal = NormaliseName(name);
    name = normal.display;
    qint64 key = kNoUser;
    bool found = false;
    std::unordered_set<qint64> taken;
    const UserScan scan = scanUsers(folders_.DataFolder(), [&](const char* r) {
        const tstudent user = tstudent::decode(r);
        if (!found && sameName(user, normal)) {
            key = user.key;
            found = true;
        }
        taken.insert(user.key);
    });
    // A user whose record still waits for the lock (logged out and in again meanwhile) is that user.
    if (!found && later && scan != UserScan::Damaged)
        for (const mm::RecordWrite& w : later->pending())
            if (w.path == folders_.WritableDataFolder() + kUserFile && w.record.size() == tstudent::kSize &&
                tstudent::isReal(w.record.constData()) &&
                sameName(tstudent::decode(w.record.constData()), normal)) {
                key = tstudent::decode(w.record.constData()).key;
                found = true;
                break;
            }
    // A full file takes no new user: one more would make it damaged.
    if (scan == UserScan::Damaged || scan == UserScan::Full || found) {
        if (saved) *saved = found;
        return key;
    }
    // -1 means "no user" and is never handed out.
    qint64 candidate = NewUserKey();
    for (int draw = 0; draw < kMaxKeyDraws && (taken.count(candidate) || candidate == kNoUser); ++draw)
        candidate = NewUserKey();
    const bool fresh = !taken.count(candidate) && candidate != kNoUser;
    const tstudent user{candidate, normal.firstName, normal.restOfName};
    const mm::RecordWrite record = recordFor(folders_.WritableDataFolder() + kUserFile, user.encode());
    // With somewhere to wait, the window's thread waits only briefly for the lock.
    const mm::Appended::Outcome outcome = !fresh ? mm::Appended::Failed
                                          : later
                                              ? mm::appendRecord(record.path, record.record, record.lockPath,
                                                                 record.links, mm::RetryingAppender::kTryWait)
                                                    .outcome
                                              : appendRecord(record).outcome;
    if ((outcome == mm::Appended::Busy || outcome == mm::Appended::Unreachable) && later) {
        later->submit({record});
        if (saved) *saved = true;
        return candidate;
    }
    const bool written = outcome == mm::Appended::Written;
    if (saved) *saved = written;
    if (!written) return fresh ? candidate : kNoUser;
    // Another program registering the same name at the same moment, or a torn record of it completed
    // by the append, may come first: every login takes the first, so this one does too.
    const qint64 first = firstKeyOf(folders_.DataFolder(), normal);
    return first != kNoUser ? first : candidate;
}

qint64 ResultStore::FindUserKey(const QString& name) const {
    return firstKeyOf(folders_.DataFolder(), NormaliseName(name));
}

int ResultStore::LoadUsers() {
    users_.fill(tstudent{});
    int count = 0;
    const UserScan scan = scanUsers(folders_.DataFolder(), [&](const char* r) {
        if (count < kUserSlots) users_[size_t(count)] = tstudent::decode(r);
        ++count;
    });
    userFileDamaged_ = scan == UserScan::Damaged;
    if (userFileDamaged_) {
        users_.fill(tstudent{});
        return 0;
    }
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

ResultStore::Removal ResultStore::RemoveUser(const QString& displayName) {
    return removeUserFiles(folders_.DataFolder(), displayName);
}

std::future<ResultStore::Removal> ResultStore::startRemoveUser(const QString& displayName) const {
    return std::async(std::launch::async, removeUserFiles, folders_.DataFolder(), displayName);
}

bool ResultStore::RemoveUserSessions(qint64 userKey) {
    const QString data = folders_.DataFolder();
    mm::FileLock lock;
    if (!QFileInfo::exists(data + kSessionFile)) return true;
    if (!lock.lock(data + kLockFile, mm::FileLock::Exclusive)) return false;
    QFile::remove(data + kSessionTemporary);
    return rewriteSessions(data, [userKey](qint64 k) { return k == userKey; });
}

qint64 ResultStore::NewSessionKey() {
    const qint64 r1 = random_(0, 999999);
    const qint64 r2 = random_(0, 122);
    const qint64 r3 = random_(0, 199999);
    const qint64 r4 = random_(0, 99);
    return r1 * r2 + r3 + r4;
}

qint64 ResultStore::NewUserKey() {
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key |= quint64(random_(0, 255) & 0xFF) << (8 * i);
    return qint64(key);
}

mm::RecordWrite ResultStore::sessionRecord(int kind, int correct, int wrong, qint64 userKey,
                                           qint64 sessionKey, int difficulty, int reactionMs,
                                           int score) const {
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
    return recordFor(folders_.WritableDataFolder() + kSessionFile, r.encode());
}

mm::RecordWrite ResultStore::timedAnswerRecord(int kind, int table, int multiplier, qint64 userKey,
                                               qint64 sessionKey, bool correct, int reactionMs) const {
    ttableanswer r;
    r.userKey = userKey;
    r.timestamp = now();
    r.kind = quint8(kind);
    r.sessionKey = sessionKey;
    r.table = quint8(table);
    r.multiplier = quint8(multiplier);
    r.correct = correct;
    r.reactionMs = reactionMs;
    return recordFor(folders_.WritableDataFolder() + userFileName(userKey, QStringLiteral(".tdw")),
                     r.encode());
}

mm::RecordWrite ResultStore::answerRecord(int kind, int first, int second, qint64 userKey, qint64 sessionKey,
                                          bool correct, const std::array<quint8, 5>& further) const {
    tanswer r;
    r.userKey = userKey;
    r.timestamp = now();
    r.kind = quint8(kind);
    r.sessionKey = sessionKey;
    r.first = quint8(first);
    r.second = quint8(second);
    r.correct = correct;
    r.further = further;
    return recordFor(folders_.WritableDataFolder() + userFileName(userKey, QStringLiteral(".tda")),
                     r.encode());
}

bool ResultStore::AppendSession(int kind, int correct, int wrong, qint64 userKey, qint64 sessionKey,
                                int difficulty, int reactionMs, int score) {
    return bool(appendRecord(
        sessionRecord(kind, correct, wrong, userKey, sessionKey, difficulty, reactionMs, score)));
}

bool ResultStore::AppendTimedAnswer(int kind, int table, int multiplier, qint64 userKey, qint64 sessionKey,
                                    bool correct, int reactionMs) {
    return bool(
        appendRecord(timedAnswerRecord(kind, table, multiplier, userKey, sessionKey, correct, reactionMs)));
}

bool ResultStore::AppendAnswer(int kind, int first, int second, qint64 userKey, qint64 sessionKey,
                               bool correct, const std::array<quint8, 5>& further) {
    return bool(appendRecord(answerRecord(kind, first, second, userKey, sessionKey, correct, further)));
}

} // namespace store
