/*
 * Pins the generator to fixed sequences for two seeds, holds its draws between 0 and Lcg::kMax,
 * and ties index(n) to one draw modulo n.
 */
#include "engine/Lcg.h"

#include <gtest/gtest.h>

TEST(Lcg, FirstDrawsOfASeedAreThoseOfTheClassicGenerator)
{
    Lcg g;
    g.seed(1);
    for (int32_t expected : { 346, 130, 10982, 1090, 11656 })
        EXPECT_EQ(g.draw(), expected);
    g.seed(12345);
    for (int32_t expected : { 15301, 24996, 10921, 23577, 19316 })
        EXPECT_EQ(g.draw(), expected);
}

TEST(Lcg, DrawsStayWithinFifteenBitsAndIndexIsTheRemainder)
{
    Lcg a;
    Lcg b;
    a.seed(0xFFFFFFFFu);
    b.seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int32_t d = a.draw();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, Lcg::kMax);
        ASSERT_EQ(b.index(7), d % 7);
    }
}

TEST(Lcg, IndexOfNothingDrawsNothing)
{
    Lcg g;
    g.seed(5);
    // Zero or a negative count returns 0 without a draw, so the state still equals the seed.
    EXPECT_EQ(g.index(0), 0);
    EXPECT_EQ(g.index(-3), 0);
    EXPECT_EQ(g.state(), 5u);
}
