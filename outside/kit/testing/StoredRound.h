#pragma once

#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <optional>

namespace outside::testing {

// A round as the report's queries find it: its session record and its questions.
struct StoredRound {
    store::tprogress session;
    std::vector<store::tanswer> answers;
};

// The one round stored today under the key; a test failure and nothing when there is not exactly one.
inline std::optional<StoredRound> storedRound(qint64 key) {
    store::ResultStore results{storetest::testFolders()};
    const QDateTime now = QDateTime::currentDateTime();
    results.LoadSessions(key, now.addDays(-1), now.addDays(1));
    EXPECT_EQ(results.sessions().size(), 1u);
    if (results.sessions().size() != 1) return std::nullopt;
    StoredRound round{results.sessions()[0], {}};
    EXPECT_TRUE(results.LoadSessionAnswers(round.session.kind, key, now, round.session.sessionKey));
    round.answers = results.sessionAnswers();
    return round;
}

} // namespace outside::testing
