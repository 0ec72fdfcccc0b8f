/*
 * Checks how a list of name and value pairs keeps, sorts, writes and merges its entries. A test
 * builds lists from literal pairs, runs one operation and compares the result as text, so a wrong
 * order or a lost duplicate shows as a string difference. Two operations change their inputs:
 * writing to text leaves the list sorted, and merging empties the second list.
 */
#include "support/Parlist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

LPAR listOf(const std::vector<PARAM>& pairs)
{
    LPAR list;
    for (const PARAM& p : pairs)
        list.Append(p);
    return list;
}

// Shows the pairs in their present order without sorting, which ParamsToString could not do.
std::string joined(const LPAR& list)
{
    std::string out;
    for (const PARAM& p : list)
        out += p.name + ":" + p.value + " ";
    return out;
}

} // namespace

TEST(Parlist, AppendKeepsCopiesInOrderWithDuplicatesAndClearEmpties)
{
    PARAM p { "a", "1" };
    LPAR list = listOf({ { "b", "2" }, p, p, { "", "" } });
    // The list must hold its own copy: this change may not show in the two pairs appended from p.
    p.value = "changed";
    EXPECT_EQ(joined(list), "b:2 a:1 a:1 : ");
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(joined(list), "");
}

TEST(Parlist, ParamsToStringSortsByBytesAndEndsWithTheSeparator)
{
    // The literal is split after \xB3 because a hex escape takes in all hex digits that follow,
    // and "ad" would count as such.
    struct Case {
        const char* name;
        std::vector<PARAM> pairs;
        std::string text;
    } cases[] = {
        { "empty list", {}, "" },
        { "two pairs", { { "b", "2" }, { "a", "1" } }, "a=1; b=2; " },
        { "capitals first, Polish letters last, prefix first",
            { { "\xB3"
                "adny",
                  "x" },
                { "ab", "3" }, { "Zeta", "4" }, { "a", "5" },
                { "\x9C"
                  "wiat",
                    "6" } },
            "Zeta=4; a=5; ab=3; \x9C"
            "wiat=6; \xB3"
            "adny=x; " },
        { "values written unchanged", { { "Props", "a=1; b=2" }, { "E", "" } }, "E=; Props=a=1; b=2; " },
        { "empty name sorts first", { { "x", "1" }, { "", "2" } }, "=2; x=1; " },
    };
    for (Case& c : cases) {
        LPAR list = listOf(c.pairs);
        // Old content must be replaced, even by the empty text of an empty list.
        std::string text = "stale";
        ParamsToString(list, text);
        EXPECT_EQ(text, c.text) << c.name;
        // The list keeps the sorted order: writing it again gives the same text.
        std::string again;
        ParamsToString(list, again);
        EXPECT_EQ(again, c.text) << c.name;
        EXPECT_EQ(list.size(), c.pairs.size()) << c.name;
    }
}

TEST(Parlist, ParamsToStringSortsByNameAlone)
{
    // The order of two pairs with equal names is left open, so both outcomes pass.
    LPAR list = listOf({ { "b", "1" }, { "a", "z" }, { "a", "y" } });
    std::string text;
    ParamsToString(list, text);
    EXPECT_TRUE(text == "a=z; a=y; b=1; " || text == "a=y; a=z; b=1; ") << text;
}

TEST(Parlist, MergeMovesSmallerPairsInFrontAndTheRestToTheEnd)
{
    // In the unsorted case b goes before c, then d is smaller than neither c nor a, so d and the a
    // behind it go to the end. Bytes compare unsigned: \xB3 is 179 and follows z, 122.
    struct Case {
        const char* name;
        std::vector<PARAM> first, second;
        std::string merged;
    } cases[] = {
        { "two sorted lists", { { "a", "1" }, { "c", "1" }, { "e", "1" } },
            { { "b", "1" }, { "d", "1" }, { "f", "1" } }, "a:1 b:1 c:1 d:1 e:1 f:1 " },
        { "equal names by value", { { "a", "2" } }, { { "a", "1" }, { "a", "2" }, { "a", "3" } }, "a:1 a:2 a:2 a:3 " },
        { "into an empty list", {}, { { "b", "1" }, { "a", "1" } }, "b:1 a:1 " },
        { "an empty second list", { { "b", "1" } }, {}, "b:1 " },
        // Neither list is sorted first: the walk compares only the current pairs.
        { "unsorted", { { "c", "1" }, { "a", "1" } }, { { "b", "1" }, { "d", "1" }, { "a", "0" } },
            "b:1 c:1 a:1 d:1 a:0 " },
        { "bytes unsigned", { { "\xB3", "1" } }, { { "z", "1" } }, "z:1 \xB3:1 " },
    };
    for (const Case& c : cases) {
        LPAR first = listOf(c.first);
        LPAR second = listOf(c.second);
        first.Merge(second);
        EXPECT_EQ(joined(first), c.merged) << c.name;
        EXPECT_TRUE(second.empty()) << c.name;
    }
}
