/*
 * Holds the three levels' fixed settings, in Level's field order, and finds one by its tag, the
 * number of letters drawn.
 */
#include "Levels.h"

namespace letterring {

const Level* findLevel(int tag) {
    static const Level levels[] = {
        {10, 900, 40, 7, 2, 1, 2, {100, 200, 400, 800, 1000, 2000, 5000}},
        {8, 600, 20, 6, 5, 6, 10, {200, 400, 800, 1000, 2000, 2500, 5000}},
        {6, 300, 8, 5, 10, 9, 10, {1000, 2000, 5000, 6000, 7000, 8000, 9000}},
    };
    for (const Level& l : levels)
        if (l.tag == tag) return &l;
    return nullptr;
}

} // namespace letterring
