#pragma once

#include "DataFolders.h"
#include "Records.h"
#include "StoreFiles.h"
#include "UserNames.h"
#include "common/PendingRecords.h"
#include "common/RandomInt.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>
#include <future>
#include <vector>

namespace mm {
class RetryingAppender;
}

namespace store {

// The users and results of the trainer, over the files of the data folder. Holds no state between
// calls except the lists of the last query of each kind. Called from the GUI thread; outside games may
// append to the same files at the same time. Readers skip records that cannot be real (isReal); appends
// hold the data folder's lock shared and rewrites hold it exclusive (StoreFiles.h).
class ResultStore {
public:
    // Returns the current local date-time.
    using Clock = std::function<QDateTime()>;

    static constexpr int kUserSlots = 1000;
    // A user file with more records than this is damaged: it is reported, never loaded.
    static constexpr int kMaxUserRecords = int(tstudent::kMaxRecords);
    static constexpr int kDayFlags = 100000;

    struct TableCount {
        int correct = 0;
        int wrong = 0;
    };

    static Clock systemClock();

    explicit ResultStore(DataFolders folders, mm::RandomInt random = mm::systemRandom(),
                         Clock clock = systemClock());

    const DataFolders& folders() const { return folders_; }

    // Users ("times_tables.stu").

    // Registers the name unless a user of that name exists; returns the user's key and replaces the
    // name by its display form. *saved (when given) tells whether a new user could be written. With a
    // damaged user file, or one holding kMaxUserRecords records, nobody new is registered: the result
    // is -1 and *saved false. While another holder keeps the data folder's lock, or its share is full
    // or out of reach, the new user's record goes to `later` (when given), which appends it, and the
    // results submitted after it, once it can; *saved is then true.
    qint64 RegisterUser(QString& name, bool* saved = nullptr, mm::RetryingAppender* later = nullptr);
    // The key of the first user with that (normalised) name, or -1 (also for a damaged user file).
    qint64 FindUserKey(const QString& name) const;
    // Fills the user table with the first 1000 users, sorted by rest of name + first name; returns the
    // number of users in the file. A damaged user file is not read: no users, and userFileDamaged().
    int LoadUsers();
    const std::array<tstudent, kUserSlots>& users() const { return users_; }
    // True when the last LoadUsers found the user file damaged (more than kMaxUserRecords records, or
    // a read error).
    bool userFileDamaged() const { return userFileDamaged_; }
    // Removes the user, their session records and their ".tda" file (the ".tdw" file stays). The same
    // rewrite clears what an interrupted removal or a late outside game left behind: session records
    // and ".tda" files of keys that have no user, records that cannot be real and left-over temporary
    // files. Removed once the user file no longer holds the user, even when the rest could not be
    // cleared (the next removal clears it); Busy when another holder kept the data folder's lock for
    // the whole wait; Failed when there is no user file, it is damaged or it cannot be rewritten.
    enum class Removal { Removed, Busy, Failed };
    Removal RemoveUser(const QString& displayName);
    // RemoveUser on a thread of its own, so that a rewrite of large files leaves the window responsive;
    // the result comes through the future. Touches no state of this store.
    std::future<Removal> startRemoveUser(const QString& displayName) const;
    // Repairs a damaged user file: every record that can be real is kept, once per name and key (a
    // login only ever finds the first), the rest is dropped; the old file stays as kUserBackup. Repaired
    // when the new file is in place; NotDamaged when the file is not damaged; Busy when someone else
    // kept the lock for the whole wait; Failed when it cannot be read or written, is larger than
    // kMaxRepairRecords records or keeps more names than a user file may hold.
    enum class Repair { Repaired, NotDamaged, Busy, Failed };
    static constexpr qint64 kMaxRepairRecords = 10 * tstudent::kMaxRecords;
    Repair repairUserFile();
    // Removes every session record of the user; false when the session file cannot be rewritten.
    bool RemoveUserSessions(qint64 userKey);

    qint64 NewSessionKey();
    qint64 NewUserKey();

    // Records stamped with the clock, to append (appendRecord) or to hand to an mm::RetryingAppender.

    mm::RecordWrite sessionRecord(int kind, int correct, int wrong, qint64 userKey, qint64 sessionKey,
                                  int difficulty, int reactionMs, int score) const;
    mm::RecordWrite timedAnswerRecord(int kind, int table, int multiplier, qint64 userKey, qint64 sessionKey,
                                      bool correct, int reactionMs) const;
    mm::RecordWrite answerRecord(int kind, int first, int second, qint64 userKey, qint64 sessionKey,
                                 bool correct, const std::array<quint8, 5>& further = {}) const;

    // The same records appended at once. False when the record could not be written.

    bool AppendSession(int kind, int correct, int wrong, qint64 userKey, qint64 sessionKey, int difficulty,
                       int reactionMs, int score);
    bool AppendTimedAnswer(int kind, int table, int multiplier, qint64 userKey, qint64 sessionKey,
                           bool correct, int reactionMs);
    bool AppendAnswer(int kind, int first, int second, qint64 userKey, qint64 sessionKey, bool correct,
                      const std::array<quint8, 5>& further = {});

    // Queries for the reports; each replaces its own list. Ranges include both ends.

    // The user's session records with from <= timestamp <= to, in file order.
    void LoadSessions(qint64 userKey, const QDateTime& from, const QDateTime& to);
    const std::vector<tprogress>& sessions() const { return sessions_; }

    // Day flags: flag d - 1 is set when a record falls on day d (0 < d < 100000).
    void MarkSessionDays(qint64 userKey);
    void MarkWorksheetDays(qint64 userKey);
    const std::vector<quint8>& dayFlags() const { return dayFlags_; }

    // LoadSessions, then the correct and wrong worksheet answers per table 1..12 (index 0..11) within
    // the range. False when the user has no ".tdw" file.
    bool CountTableAnswers(qint64 userKey, const QDateTime& from, const QDateTime& to);
    const std::array<TableCount, 12>& tableTally() const { return tableTally_; }

    // The user's worksheet answers of one table within the range, in file order. False without ".tdw".
    bool LoadTableHistory(int table, qint64 userKey, const QDateTime& from, const QDateTime& to);
    const std::vector<ttableanswer>& tableHistory() const { return tableHistory_; }

    // The answers of the user's ".tda" file with that kind and session key stamped on the calendar day
    // of day. False without ".tda".
    bool LoadSessionAnswers(int kind, qint64 userKey, const QDateTime& day, qint64 sessionKey);
    const std::vector<tanswer>& sessionAnswers() const { return sessionAnswers_; }

    // The files the queries since the last call left unread because they are too large to be real
    // (Records.h); the rest of the report goes on without them.
    QStringList takeDamagedFiles();

private:
    double now() const;
    // The path of the user's ".tda" or ".tdw" file.
    QString userFile(qint64 userKey, const char* extension) const;
    // Notes a file too large to read; true when the file was read.
    bool noteRead(FileRead read, const QString& path);

    DataFolders folders_;
    mm::RandomInt random_;
    Clock clock_;
    std::array<tstudent, kUserSlots> users_;
    bool userFileDamaged_ = false;
    std::vector<tprogress> sessions_;
    std::vector<quint8> dayFlags_;
    std::array<TableCount, 12> tableTally_{};
    std::vector<ttableanswer> tableHistory_;
    std::vector<tanswer> sessionAnswers_;
    QStringList damagedFiles_;
};

} // namespace store
