/*
 * Checks that a table with fixed inclusive bounds starts zeroed, copies by value, erases to zero
 * and raises error 9 outside its bounds.
 */
#include <gtest/gtest.h>

#include "platform/rt/table.h"

TEST(Table, BoundsAreInclusiveAndCheckedWithError9) {
    rt::Table<int, 1, 3> t;
    t[1] = 10;
    t[3] = 30;
    EXPECT_EQ(t[1], 10);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t[3], 30);
    // Tries both neighbours of the range 1 to 3 and a negative index.
    for (long bad : {0L, 4L, -1L}) {
        try {
            t[bad] = 1;
            FAIL() << "index " << bad << " accepted";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, 9);
        }
    }
}

TEST(Table, EraseResetsAndCopiesAreIndependent) {
    rt::Table<double, 0, 2> a;
    a[0] = 1.5;
    auto b = a;
    b[0] = 2.5;
    EXPECT_EQ(a[0], 1.5);
    a.Erase();
    EXPECT_EQ(a[0], 0.0);
    EXPECT_EQ(b[0], 2.5);
}
