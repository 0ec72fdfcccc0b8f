/*
 * Checks how many sets of a level fit on one screen, how many designators are still free, and
 * which material is too small for a screen of six photos. The levels are built in memory by
 * levelOf(), so no archive takes part. Only the tag and picture of a set's first element are
 * filled in: the tag stands for the group or the sentence designator, depending on the kind of
 * level.
 */
#include "material/ScreenCapacity.h"
#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"
#include "material/MaterialKind.h"
#include "support/Cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A level of sets given as (tag, picture) pairs.
CPoziom levelOf(const std::vector<std::pair<std::string, std::string>>& sets)
{
    CPoziom level;
    for (const auto& [tag, picture] : sets) {
        CZestaw set;
        set.elements[0].tag = tag;
        set.elements[0].picture = picture;
        level.sets.push_back(set);
    }
    return level;
}

TEST(ScreenCapacity, CountsWhatOneScreenCanShow)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sets;
        int32_t kind;
        // With the exclusion, two sets of one sentence designator cannot share a screen:
        // designators 1, 1 and 2 give 2 with it and 3 without.
        bool exclusion;
        int32_t expected;
    };
    const Case cases[] = {
        { "empty level", {}, MaterialKind::Verbs, true, 0 },
        { "the largest group", { { "1", "a" }, { "1", "b" }, { "2", "c" }, { "2", "d" }, { "2", "e" } },
            MaterialKind::Verbs, true, 3 },
        { "a group's shared picture counts once", { { "1", "a" }, { "1", "a" }, { "1", "b" } },
            MaterialKind::Expressions, false, 2 },
        { "designators with the exclusion", { { "1", "a" }, { "1", "b" }, { "2", "c" } }, MaterialKind::Sentences, true,
            2 },
        { "designators without the exclusion", { { "1", "a" }, { "1", "b" }, { "2", "c" } }, MaterialKind::Sentences,
            false, 3 },
        { "every empty designator on its own", { { "", "a" }, { "", "b" }, { "", "c" } }, MaterialKind::Sentences, true,
            3 },
        // Designator 1 has pictures a and b, designator 2 only a: both fit when 1 takes b.
        { "designators matched to pictures", { { "1", "a" }, { "1", "b" }, { "2", "a" } }, MaterialKind::Sentences,
            true, 2 },
        { "one picture for two designators", { { "1", "a" }, { "2", "a" } }, MaterialKind::Sentences, true, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenCapacity(levelOf(c.sets), c.kind, c.exclusion), c.expected) << c.name;
}

TEST(ScreenCapacity, FreeDesignatorsSkipTheUsedSetsAndCountEveryEmptyOne)
{
    // Designators 1 and 2 count once each and the two empty ones singly, which makes 4.
    CPoziom level = levelOf({ { "1", "a" }, { "1", "b" }, { "2", "c" }, { "", "d" }, { "", "e" } });
    EXPECT_EQ(countFreeDesignators(level), 4);
    // Set indexes from 0: this takes away designator 2 and one empty one, leaving designator 1 and
    // the other empty one.
    level.used = { 2, 3 };
    EXPECT_EQ(countFreeDesignators(level), 2);
}

TEST(ScreenCapacity, FindsTheMaterialGenerationCannotUseInFull)
{
    // Real levels: one expression level of a group of six and one of two, one sentence level of
    // six sets over three designators, one empty verb level.
    CVektorPoziomow material;
    std::vector<std::pair<std::string, std::string>> expressions;
    // Sets 0 to 5 form group 1, which fills a screen of six; 6 and 7 form group 2, the one
    // reported.
    for (int i = 0; i < 8; ++i)
        expressions.push_back({ i < 6 ? "1" : "2", "p" + std::to_string(i) });
    std::vector<std::pair<std::string, std::string>> sentences;
    // Six different photos but only the tags 0, 1 and 2, so it is the designators that run short.
    for (int i = 0; i < 6; ++i)
        sentences.push_back({ std::to_string(i % 3), "s" + std::to_string(i) });
    material.addLevel(levelOf(expressions));
    material.addLevel(levelOf(sentences));
    material.addLevel(CPoziom {});
    LevelCounts counts { 1, 1, 1 };
    std::vector<std::string> found = findUnusableMaterial(material, counts);
    // The messages come in Windows-1250.
    for (std::string& f : found)
        f = cp1250::toUtf8(f);
    EXPECT_EQ(found,
        (std::vector<std::string> { "Poziom 1, grupa 2: za mało zestawów na ekran 6 zdjęć (różnych zdjęć: 2)",
            "Poziom 2: za mało różnych oznaczeń zdań na ekran 6 zdjęć (oznaczeń: 3)",
            "Poziom 3: pusty poziom, trening go pomija" }));
}

} // namespace
