#include "tests/engine/EngineFixture.h"

#include <algorithm>
#include <set>

namespace {

// 14 expression lines in one level: groups "1" x6, "2" x6, "3" x2.
std::vector<std::string> fourteenExpressions()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 14; ++i)
        lines.push_back("b" + std::to_string(i) + " v" + std::to_string(i));
    return lines;
}

class Generation : public EngineFixture {
protected:
    // Level mode at global level 1 with n photos.
    void levelMode(int32_t n)
    {
        engine->props.Obrazkow = n;
        engine->props.Zestawy = false;
        engine->props.Poziom = engine->props.PoziomWirt = 0;
        engine->startTraining();
        decisions = 0;
        engine->onLevelDecision = [this] { ++decisions; };
    }

    // Sets mode on material level 1 of a kind.
    void setsMode(int32_t kind, int32_t n, int32_t materialLevel = 0)
    {
        levelMode(n);
        engine->props.Zestawy = true;
        engine->props.RodzajMat = kind;
        engine->props.PoziomMat = materialLevel;
        engine->props.Poziom = engine->props.PoziomWirt = engine->levelCounts.realIndex(kind, materialLevel);
    }

    std::vector<std::string> slotField(CElement::Field f) const
    {
        const CCwiczenie& t = engine->task;
        return std::vector<std::string>(t.items[f].begin(), t.items[f].begin() + t.count);
    }

    static bool allDistinct(const std::vector<std::string>& v)
    {
        return std::set<std::string>(v.begin(), v.end()).size() == v.size();
    }

    // Field f of the slot differs from that of every other slot of the screen.
    bool standsAlone(CElement::Field f, int32_t slot) const
    {
        std::vector<std::string> v = slotField(f);
        return std::count(v.begin(), v.end(), v[slot]) == 1;
    }

    // How many draws took the generator from before to its present state (up to limit).
    int drawsSince(Lcg before, int limit)
    {
        for (int n = 0; n <= limit; ++n) {
            if (before.state() == engine->random().state())
                return n;
            before.draw();
        }
        return limit + 1;
    }

    int decisions = 0;
};

TEST_F(Generation, EveryScreenComesFromOneGroupAndAPassNeverRepeatsASet)
{
    // With N = 4 the two-set group can never complete a screen: when slot 0 falls into it the
    // draw limit fails the screen, a level decision starts a new pass, and its first screen is
    // filled again until it fits.
    for (uint32_t s : { 1u, 2u, 3u, 17u, 99u }) {
        SCOPED_TRACE(s);
        seed = s;
        makeEngine(
            listText({ fourteenExpressions() }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6) }));
        levelMode(4);
        engine->props.PoziomWirt = 1; // virtual 1 is the expression level (verbs come first)
        std::set<int32_t> pass;
        for (int screen = 0; screen < 40; ++screen) {
            int before = decisions;
            engine->answers.clear();
            answers(7, 3); // 70 %: every decision keeps the level
            engine->newScreenTask();
            ASSERT_NE(engine->task.state, TrainingState::Ending);
            if (decisions != before)
                pass.clear();
            ASSERT_EQ(engine->task.count, 4);
            std::vector<std::string> tags = slotField(CElement::Tag);
            EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()).size(), 1u);
            EXPECT_NE(tags[0], "3");
            for (int32_t k : std::vector<int32_t>(engine->task.setIndex.begin(), engine->task.setIndex.begin() + 4))
                EXPECT_TRUE(pass.insert(k).second) << "set " << k << " twice in one pass";
            EXPECT_EQ(engine->task.target, 3);
            EXPECT_EQ(engine->task.sentenceSet, -1);
        }
        EXPECT_GE(decisions, 10);
    }
}

TEST_F(Generation, TooFewUnusedSetsTakeTheLevelDecision)
{
    makeEngine(listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }),
        listText({ verbLines(6, 0), verbLines(6, 10) }));
    // Sets mode on the first verb level, 6 sets of one group... plus a second level to rise to.
    setsMode(2, 6);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(engine->task.count, 6);
    EXPECT_EQ(engine->material.remainingCount(engine->props.Poziom), 0);
    answers(6, 0);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 1);
    EXPECT_EQ(engine->levelDecision, LevelDecision::Raised);
    EXPECT_EQ(engine->props.PoziomMat, 1);
    EXPECT_EQ(engine->task.item(CElement::Verb, 0).substr(0, 5), "verb1"); // verbs 10..15
}

TEST_F(Generation, EightSetsGiveOneScreenOfSixThenADecision)
{
    std::vector<std::string> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(sentenceLine(i, std::to_string(i)));
    makeEngine(listText({ { "a b" } }), listText({ eight, eight }), listText({ verbLines(6) }));
    setsMode(1, 6);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(engine->task.target, 0);
    EXPECT_EQ(engine->task.sentenceSet, engine->task.setIndex[0]);
    EXPECT_EQ(engine->task.sentence, "Ktos robi" + std::to_string(engine->task.setIndex[0]) + " cos");
    EXPECT_TRUE(allDistinct(slotField(CElement::Tag)));
    answers(6, 0);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 1);
}

TEST_F(Generation, TooFewDesignatorsTakeTheDecisionWithoutDrawing)
{
    std::vector<std::string> threeDesignators;
    for (int i = 0; i < 9; ++i)
        threeDesignators.push_back(sentenceLine(i, std::to_string(i % 3)));
    std::vector<std::string> many;
    for (int i = 0; i < 9; ++i)
        many.push_back(sentenceLine(i, std::to_string(i)));
    makeEngine(listText({ { "a b" } }), listText({ threeDesignators, many }), listText({ verbLines(6) }));
    setsMode(1, 4);
    engine->props.Wykluczenia = true;
    answers(10, 0);
    Lcg before = engine->random();
    engine->newScreenTask();
    EXPECT_EQ(decisions, 1);
    EXPECT_EQ(engine->props.PoziomMat, 1);
    EXPECT_TRUE(allDistinct(slotField(CElement::Tag)));
    // Only the next level's screen was drawn: a first attempt on the old level would have run
    // into the draw limit.
    EXPECT_LT(drawsSince(before, 1000), 1000);

    // Without the exclusion the same level gives a screen.
    engine->props.Wykluczenia = false;
    engine->props.PoziomMat = 0;
    engine->props.Poziom = engine->levelCounts.realIndex(1, 0);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 1);
}

TEST_F(Generation, AfterALevelChangeEveryPassStartsEmpty)
{
    makeEngine(
        listText({ { "a b", "c d" }, { "e f" } }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6) }));
    levelMode(4);
    for (CPoziom& level : engine->material.levels)
        level.used = { 0, 0 };
    answers(5, 5);
    engine->levelChange(0, true);
    for (const CPoziom& level : engine->material.levels)
        EXPECT_TRUE(level.used.empty());
}

TEST_F(Generation, EmptyOrMissingLevelIsDecidedAtOnceWithoutADraw)
{
    // The second verb level has no lines; the first has enough for a screen.
    makeEngine(
        listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), "POZIOM\n" + listText({ verbLines(6) }));
    setsMode(2, 4);
    answers(0, 4); // would go down: the first level of the kind ends the training
    Lcg before = engine->random();
    engine->newScreenTask();
    EXPECT_EQ(decisions, 1);
    EXPECT_EQ(engine->task.state, TrainingState::Ending);
    EXPECT_EQ(engine->task.phase, CCwiczenie::kEndingPhase);
    EXPECT_EQ(engine->task.count, 0);
    EXPECT_EQ(drawsSince(before, 10), 0);
    EXPECT_EQ(
        window.calls, (std::vector<std::string> { "messages KONIEC TRENINGU|", "hideCenterPanel", "blankControlBar" }));

    // An index beyond all levels gives no task either.
    engine->props.Zestawy = false;
    engine->newTask(57, false);
    EXPECT_EQ(engine->task.count, 0);
}

TEST_F(Generation, RefillNeverRepeatsAVerbOrAPictureOnTheScreen)
{
    // Verbs with deliberately shared verbs and pictures.
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i)
        lines.push_back("verb" + std::to_string(i % 7) + " / pic" + std::to_string(i % 5));
    for (uint32_t s : { 1u, 5u, 8u }) {
        SCOPED_TRACE(s);
        seed = s;
        makeEngine(listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), listText({ lines }));
        setsMode(2, 4);
        engine->newScreenTask();
        ASSERT_EQ(decisions, 0);
        for (int round = 0; round < 12 && decisions == 0; ++round) {
            int32_t slot = round % 4;
            engine->refillSlot(engine->props.Poziom, false, slot);
            if (decisions != 0)
                break;
            EXPECT_EQ(engine->task.target, slot);
            EXPECT_TRUE(standsAlone(CElement::Verb, slot));
            EXPECT_TRUE(standsAlone(CElement::Picture, slot));
        }
    }
}

TEST_F(Generation, SentenceRefillKeepsDesignatorsAndPicturesApart)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("Ktos <robi" + std::to_string(i) + "> cos [b] pic" + std::to_string(i % 9) + " {x} #"
            + std::to_string(i % 6));
    for (uint32_t s : { 2u, 3u, 4u, 6u }) {
        SCOPED_TRACE(s);
        seed = s;
        makeEngine(listText({ { "a b" } }), listText({ lines }), listText({ verbLines(6) }));
        setsMode(1, 4);
        engine->props.Wykluczenia = true;
        engine->newScreenTask();
        ASSERT_EQ(decisions, 0);
        for (int round = 0; round < 8 && decisions == 0; ++round) {
            int32_t slot = round % 4; // slot 0 too: no slot may repeat a designator of another
            engine->refillSlot(engine->props.Poziom, false, slot);
            if (decisions != 0)
                break;
            EXPECT_TRUE(allDistinct(slotField(CElement::Tag)));
            EXPECT_TRUE(standsAlone(CElement::Picture, slot));
            EXPECT_EQ(engine->task.sentenceSet, engine->task.setIndex[slot]);
            EXPECT_EQ(engine->task.target, slot);
        }
    }
}

TEST_F(Generation, RefillWithoutUnusedSetsTakesTheDecision)
{
    makeEngine(
        listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(4), verbLines(6, 10) }));
    setsMode(2, 4);
    engine->newScreenTask();
    ASSERT_EQ(decisions, 0);
    answers(4, 0);
    engine->refillSlot(engine->props.Poziom, false, 1);
    EXPECT_EQ(decisions, 1);
    EXPECT_EQ(engine->props.Poziom, engine->levelCounts.realIndex(2, 1));
}

TEST_F(Generation, ChooseTargetDrawsAmongTheSlots)
{
    makeEngine(listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6) }));
    engine->task.target = 3;
    EXPECT_EQ(engine->chooseTarget(0), 0);
    EXPECT_EQ(engine->task.target, 3);
    Lcg copy = engine->random();
    int32_t expected = copy.draw() % 6;
    EXPECT_EQ(engine->chooseTarget(6), expected);
    EXPECT_EQ(engine->task.target, expected);
}

TEST_F(Generation, LevelModeGeneratesFromTheRealLevelBehindTheVirtualOne)
{
    // Virtual levels: the verb level first (0), then the expression levels (1, 2), then the sentences (3).
    makeEngine(
        listText({ { "a b" }, verbLines(0) }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6) }));
    levelMode(4);
    engine->newScreenTask();
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(engine->props.Poziom, 3); // real index of the verb level
    EXPECT_EQ(engine->task.item(CElement::Verb, 0).substr(0, 4), "verb");
}

} // namespace
