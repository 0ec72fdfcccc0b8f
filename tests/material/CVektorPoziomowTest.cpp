/*
 * Exercises the in-memory store of levels and sets without an archive, together with the
 * arithmetic that turns a level number into a kind. materialOf builds levels whose set texts spell
 * out their own position, so a wrong lookup shows in the failure message. mappedMaterial adds the
 * map on top: entries first, then the kind order, then the sort that uses it. Many cases use
 * indices out of range, which the store answers with a substitute, a zero or a refusal instead of
 * an exception.
 */
#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"
#include "material/MaterialKind.h"
#include "support/EConvertError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

// elementCount starts at 0 and filling an element's strings leaves it there, so it is set by hand.
CZestaw setWith(const std::string& text, const std::string& tag)
{
    CZestaw s;
    s.elements[0].text = text;
    s.elements[0].tag = tag;
    s.elementCount = 1;
    return s;
}

// Levels with the given set counts; set k of level r has text "r:k" and tag "t" + k.
CVektorPoziomow materialOf(std::vector<int> setCounts)
{
    CVektorPoziomow m;
    for (size_t r = 0; r < setCounts.size(); ++r) {
        m.addLevel(CPoziom());
        for (int k = 0; k < setCounts[r]; ++k)
            EXPECT_TRUE(
                m.addSet(int32_t(r), setWith(std::to_string(r) + ":" + std::to_string(k), "t" + std::to_string(k))));
    }
    return m;
}

// 3 expression, 2 sentence and 4 verb levels, mapped and ordered as the loader does it.
CVektorPoziomow mappedMaterial(LevelCounts& counts)
{
    // Real levels 0 to 2 are kind 0, 3 and 4 kind 1, 5 to 8 kind 2. The nine single-set levels
    // below must match this total.
    counts = { 3, 2, 4 };
    CVektorPoziomow m = materialOf({ 1, 1, 1, 1, 1, 1, 1, 1, 1 });
    for (int32_t r = 0; r < counts.total(); ++r)
        m.addMapEntry(r, counts.kindOfLevel(r));
    m.setKindOrder("2; 0; 1;");
    // Needs the kind order set just before: the map then runs 5 6 7 8, 0 1 2, 3 4.
    m.orderMap();
    return m;
}

} // namespace

TEST(CVektorPoziomow, NewRecordsStartEmpty)
{
    CZestaw s;
    EXPECT_EQ(s.elementCount, 0);
    EXPECT_EQ(s.reserved, -1);
    EXPECT_EQ(s.kindCode, 0);
    EXPECT_TRUE(s.name.empty());
    for (const CElement& e : s.elements) {
        for (int f = 0; f < CElement::FieldCount; ++f)
            EXPECT_TRUE(e.field(CElement::Field(f)).empty());
    }
    EXPECT_EQ(CVektorPoziomow().kindOrder, (std::vector<int32_t> { 2, 0, 1 }));
}

TEST(CVektorPoziomow, ElementFieldsWalkInTheirFixedOrder)
{
    // Positional initialisation follows the declaration order of the members, so this also fails
    // when that order and the Field numbers drift apart.
    CElement e { "text", "verb", "before", "after", "bracket", "picture", "sound", "answer", "tag" };
    const char* expected[] = { "text", "verb", "before", "after", "bracket", "picture", "sound", "answer", "tag" };
    for (int f = 0; f < CElement::FieldCount; ++f)
        EXPECT_EQ(e.field(CElement::Field(f)), expected[f]);
    e.field(CElement::Answer) = "x";
    EXPECT_EQ(e.answer, "x");
}

TEST(CVektorPoziomow, SetsHoldSixElementsAndCopyThemAll)
{
    CZestaw s;
    s.elements[0].text = "first";
    EXPECT_TRUE(s.elements[5].text.empty());
    s.elements[3].picture = "p3";
    CZestaw copy = s;
    copy.elements[3].picture = "changed";
    copy.elements[0].text = "changed";
    EXPECT_EQ(s.elements[3].picture, "p3");
    EXPECT_EQ(s.elements[0].text, "first");
    s = copy;
    EXPECT_EQ(s.elements[3].picture, "changed");
    std::vector<std::string> pictures;
    for (const CElement& e : std::as_const(s).elements)
        pictures.push_back(e.picture);
    EXPECT_EQ(pictures, (std::vector<std::string> { "", "", "", "changed", "", "" }));
    EXPECT_THROW(s.elements[6], std::out_of_range);
    EXPECT_THROW(std::as_const(s).elements[6], std::out_of_range);
}

TEST(CVektorPoziomow, CountsAndUsedListsWithEveryLevelIndex)
{
    CVektorPoziomow m = materialOf({ 3, 0, 2 });
    // Marking twice is kept twice, so level 0 ends with four used entries for three sets and a
    // remaining count of 3 - 4 = -1. Callers can't take the count as non-negative.
    m.markUsed(0, 2);
    m.markUsed(0, 2);
    m.markUsed(0, 0);
    m.markUsed(0, 0);
    m.markUsed(2, 1);
    struct Case {
        int32_t r;
        int32_t sets, remaining;
    } cases[] = { { 0, 3, -1 }, { 1, 0, 0 }, { 2, 2, 1 }, { -1, 0, 0 }, { 3, 0, 0 }, { 1000, 0, 0 } };
    for (const Case& c : cases) {
        EXPECT_EQ(m.setCount(c.r), c.sets) << c.r;
        EXPECT_EQ(m.remainingCount(c.r), c.remaining) << c.r;
    }
    // isUsed takes the set first and the level second, the reverse of markUsed: (2, 0) is set 2 of
    // level 0, (1, 2) is set 1 of level 2. A level outside the range reads as not used.
    EXPECT_TRUE(m.isUsed(2, 0));
    EXPECT_TRUE(m.isUsed(0, 0));
    EXPECT_FALSE(m.isUsed(1, 0));
    EXPECT_TRUE(m.isUsed(1, 2));
    EXPECT_FALSE(m.isUsed(1, -1));
    EXPECT_FALSE(m.isUsed(1, 3));

    // Outside the levels nothing changes and nothing breaks.
    m.markUsed(-1, 0);
    m.markUsed(3, 0);
    m.clearUsed(-1);
    m.clearUsed(3);
    m.clearUsed(0);
    EXPECT_TRUE(m.levels[0].used.empty());
    EXPECT_EQ(m.levels[2].used, std::vector<int32_t> { 1 });
    EXPECT_EQ(m.levels.size(), 3u);
}

TEST(CVektorPoziomow, GetSetAndGetLevelReplaceBadIndicesAndReturnCopies)
{
    // A bad set index falls back to set 0 of the level, while a bad level or a level without sets
    // yields a fresh empty set. getLevel differs: there a bad index gives level 0, hence the 3
    // sets for 3 and -5, and an empty level when no levels exist.
    CVektorPoziomow m = materialOf({ 3, 0, 2 });
    struct Case {
        int32_t r, k;
        const char* text; // "" for an empty new set
    } setCases[] = {
        { 0, 1, "0:1" },
        { 0, 2, "0:2" },
        { 0, 3, "0:0" },
        { 0, -1, "0:0" },
        { 2, 1, "2:1" },
        { 2, 9, "2:0" },
        { 1, 0, "" },
        { -1, 0, "" },
        { 3, 0, "" },
    };
    for (const Case& c : setCases) {
        CZestaw s = m.getSet(c.r, c.k);
        EXPECT_EQ(s.elements[0].text, c.text) << c.r << "," << c.k;
        EXPECT_EQ(s.elementCount, *c.text ? 1 : 0) << c.r << "," << c.k;
    }
    struct LevelCase {
        int32_t r;
        size_t sets;
    } levelCases[] = { { 0, 3 }, { 1, 0 }, { 2, 2 }, { 3, 3 }, { -5, 3 } };
    for (const LevelCase& c : levelCases)
        EXPECT_EQ(m.getLevel(c.r).sets.size(), c.sets) << c.r;
    EXPECT_TRUE(CVektorPoziomow().getLevel(0).sets.empty());

    CZestaw copy = m.getSet(0, 0);
    copy.elements[0].text = "changed";
    CPoziom level = m.getLevel(0);
    level.sets.clear();
    level.used.push_back(1);
    EXPECT_EQ(m.getSet(0, 0).elements[0].text, "0:0");
    EXPECT_EQ(m.setCount(0), 3);
    EXPECT_TRUE(m.levels[0].used.empty());
}

TEST(CVektorPoziomow, AddSetOnlyToExistingLevels)
{
    CVektorPoziomow m = materialOf({ 0, 0 });
    EXPECT_FALSE(m.addSet(-1, setWith("a", "1")));
    EXPECT_FALSE(m.addSet(2, setWith("a", "1")));
    EXPECT_TRUE(m.addSet(1, setWith("b", "1")));
    EXPECT_EQ(m.appendNewSet(-1), nullptr);
    EXPECT_EQ(m.appendNewSet(2), nullptr);
    // The pointer leads into the stored level, so the name written through it shows up in getSet.
    // The new set has index 1, behind the one addSet put there.
    CZestaw* fresh = m.appendNewSet(1);
    ASSERT_NE(fresh, nullptr);
    fresh->name = "in place";
    EXPECT_EQ(m.setCount(0), 0);
    EXPECT_EQ(m.setCount(1), 2);
    EXPECT_EQ(m.getSet(1, 1).name, "in place");
    EXPECT_EQ(m.getSet(1, 1).elementCount, 0);
}

TEST(CVektorPoziomow, TagCounting)
{
    // Both counters fill level.tags with the distinct tags in order of first appearance and return
    // how many there are. With set 0 used, tags 2 1 2 3 still give 2, since set 2 holds it as
    // well, but now after 1.
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        std::vector<int32_t> used;
        std::vector<std::string> free, all;
    } cases[] = {
        { "distinct in set order", { "2", "1", "2", "3" }, {}, { "2", "1", "3" }, { "2", "1", "3" } },
        { "used sets skipped", { "2", "1", "2", "3" }, { 1, 1 }, { "2", "3" }, { "2", "1", "3" } },
        { "first holder used", { "2", "1", "2", "3" }, { 0 }, { "1", "2", "3" }, { "2", "1", "3" } },
        { "six share one tag", { "1", "1", "1", "1", "1", "1" }, {}, { "1" }, { "1" } },
        { "all used", { "1", "2" }, { 0, 1 }, {}, { "1", "2" } },
        { "case and empty tags count apart", { "a", "A", "", "a" }, {}, { "a", "A", "" }, { "a", "A", "" } },
        { "no sets", {}, {}, {}, {} },
    };
    for (const Case& c : cases) {
        CPoziom level;
        for (const std::string& tag : c.tags)
            level.sets.push_back(setWith("x", tag));
        level.used = c.used;
        // Leftovers must be cleared before counting, or "stale" would join the result.
        level.tags = { "stale" };
        EXPECT_EQ(CVektorPoziomow::countFreeTags(level), int32_t(c.free.size())) << c.name;
        EXPECT_EQ(level.tags, c.free) << c.name;
        EXPECT_EQ(CVektorPoziomow::countAllTags(level), int32_t(c.all.size())) << c.name;
        EXPECT_EQ(level.tags, c.all) << c.name;
        EXPECT_EQ(level.used, c.used) << c.name;
    }
}

TEST(CVektorPoziomow, SetKindOrderParsesTheText)
{
    // A blank part after the last semicolon is dropped, but one elsewhere, or a text with no
    // number, throws. Values aren't checked against the known kinds: 7 and -1 pass.
    struct Case {
        const char* text;
        std::vector<int32_t> order;
    } cases[] = {
        { "2; 0; 1;", { 2, 0, 1 } },
        { "2; 0; 1", { 2, 0, 1 } },
        { "  1 ;2 ;  ", { 1, 2 } },
        { "7", { 7 } },
        { "\t0;\t1;\r\n", { 0, 1 } },
        { "-1; 2", { -1, 2 } },
    };
    for (const Case& c : cases) {
        CVektorPoziomow m;
        m.setKindOrder(c.text);
        EXPECT_EQ(m.kindOrder, c.order) << c.text;
    }
    for (const char* bad : { "", "1;;2", "1; x;", ";" }) {
        CVektorPoziomow m;
        EXPECT_THROW(m.setKindOrder(bad), EConvertError) << bad;
    }
}

TEST(CVektorPoziomow, OrderMapGroupsByKindKeepingOrderAndDropsOtherKinds)
{
    CVektorPoziomow m;
    // Level 4 has kind 5, which the order doesn't list, so seven entries shrink to six.
    for (auto [level, kind] : { std::pair { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 0 }, { 4, 5 }, { 5, 2 }, { 6, 1 } })
        m.addMapEntry(level, kind);
    m.setKindOrder("2; 0; 1");
    m.orderMap();
    std::vector<int32_t> levels;
    for (const CMapowania& e : m.map)
        levels.push_back(e.level);
    EXPECT_EQ(levels, (std::vector<int32_t> { 2, 5, 0, 3, 1, 6 }));
    EXPECT_EQ(m.map[0].kind, 2);
    EXPECT_EQ(m.map[5].kind, 1);
}

TEST(CVektorPoziomow, RealAndVirtualLevels)
{
    LevelCounts counts;
    CVektorPoziomow m = mappedMaterial(counts);
    std::vector<int32_t> real;
    for (int32_t v = 0; v < 9; ++v)
        real.push_back(m.realLevel(v));
    EXPECT_EQ(real, (std::vector<int32_t> { 5, 6, 7, 8, 0, 1, 2, 3, 4 }));
    for (int32_t v = 0; v < 9; ++v)
        EXPECT_EQ(m.virtualLevel(m.realLevel(v)), v);
    // An unknown real level gives 0, which is also a valid virtual level, so the result alone
    // can't tell the two apart; realLevel reports failure as -1.
    EXPECT_EQ(m.virtualLevel(0), 4);
    EXPECT_EQ(m.virtualLevel(9), 0);
    EXPECT_EQ(m.virtualLevel(-1), 0);
    EXPECT_EQ(m.realLevel(-1), -1);
    EXPECT_EQ(m.realLevel(9), -1);
}

TEST(LevelCounts, KindsAndRealIndices)
{
    LevelCounts counts { 3, 2, 4 };
    struct KindCase {
        int32_t r, kind;
    } kinds[] = { { -1, -1 }, { 0, 0 }, { 2, 0 }, { 3, 1 }, { 4, 1 }, { 5, 2 }, { 8, 2 }, { 9, -1 }, { 100, -1 } };
    for (const KindCase& c : kinds)
        EXPECT_EQ(counts.kindOfLevel(c.r), c.kind) << c.r;
    EXPECT_EQ(LevelCounts {}.kindOfLevel(0), MaterialKind::None);
    EXPECT_EQ((LevelCounts { 0, 2, 0 }).kindOfLevel(0), MaterialKind::Sentences);

    // The index is the sum of the earlier kinds plus the level within its kind: kind 2, level 3
    // gives 3 + 2 + 3 = 8. An unknown kind gives -1.
    struct IndexCase {
        int32_t kind, levelInKind, real;
    } indices[]
        = { { 0, 0, 0 }, { 0, 2, 2 }, { 1, 0, 3 }, { 1, 1, 4 }, { 2, 0, 5 }, { 2, 3, 8 }, { 3, 0, -1 }, { -1, 0, -1 } };
    for (const IndexCase& c : indices)
        EXPECT_EQ(counts.realIndex(c.kind, c.levelInKind), c.real) << c.kind << "," << c.levelInKind;
    EXPECT_EQ(counts.total(), 9);
}
