#pragma once

#include "trainer/store/ResultStore.h"

#include <deque>

namespace storetest {

// A generator that hands out the scripted numbers in order, then zeros.
inline mm::RandomInt scripted(std::deque<int> numbers) {
    return [numbers = std::move(numbers)](int, int) mutable {
        if (numbers.empty()) return 0;
        const int n = numbers.front();
        numbers.pop_front();
        return n;
    };
}

// Eight random bytes all equal to b give the user key with every byte b.
inline std::deque<int> keyBytes(int b) {
    return std::deque<int>(8, b);
}

inline QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

} // namespace storetest
