/*
 * Checks that fontSizeFor gives n / 96 at 96 ppi (1536 gives 16), smaller sizes at higher
 * densities (12 at 120, 10 at 144), and the 96 ppi size for a density of 0.
 */
#include "common/FontSize.h"

#include <gtest/gtest.h>

TEST(FontSize, KeepsThePixelSizeAtAnyDensity) {
    struct Case {
        int n;
        double ppi;
        int size;
    };
    for (const Case c : {Case{1536, 96, 16}, Case{1344, 96, 14}, Case{1152, 96, 12}, Case{1536, 120, 12},
                         Case{1536, 144, 10}, Case{1536, 0, 16}})
        EXPECT_EQ(mm::fontSizeFor(c.n, c.ppi), c.size) << c.n << " at " << c.ppi;
}
