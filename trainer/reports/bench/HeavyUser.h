#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace reportbench {

// A data folder of a user who practised every day for some years: per day 5 worksheets (20 timed
// answers each) and one outside game with 20 answers, and as many sessions of three other users in the
// shared session file. Ten years give 365,000 worksheet answers, 438,000 answers and 21,900 of the
// user's sessions: as much as a child's files may hold (Records.h).
class HeavyUser {
public:
    static constexpr qint64 kUser = 0x0123456789ABCDEF;
    static constexpr int kWorksheetsPerDay = 5;
    static constexpr int kQuestions = 20;
    static constexpr int kGameAnswers = 20;

    explicit HeavyUser(int years);

    // Points MM_SHARED_DIR at this user's folder.
    void use() const;
    int firstDay() const { return firstDay_; }
    int lastDay() const { return lastDay_; }
    QString name() const { return QStringLiteral("Bench User"); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int firstDay_ = 0;
    int lastDay_ = 0;
};

// One fixture per number of years, made on first use.
const HeavyUser& heavyUser(int years);

} // namespace reportbench
