// Generation on material that cannot fill every screen: levels too small or empty, shared
// pictures, sentences without designators, and decisions that would rest on no answers.
#include "material/MaterialKind.h"
#include "tests/engine/EngineFixture.h"

#include <set>

namespace {

class ThinMaterial : public EngineFixture {
protected:
    // Verb levels of the sizes given (one group of up to six sets each, or several), then one
    // expression and one sentence level of a single set: in level mode the verb levels are
    // virtual levels 0, 1, ... and the two single sets can never fill a screen.
    void makeVerbLevels(const std::vector<int>& sizes)
    {
        std::vector<std::vector<std::string>> levels;
        int first = 0;
        for (int size : sizes) {
            levels.push_back(verbLines(size, first));
            first += 100;
        }
        makeEngine(listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), listText(levels));
    }

    void levelMode(int32_t n, int32_t virtualLevel)
    {
        engine->props.Obrazkow = n;
        engine->props.Zestawy = false;
        engine->props.PoziomWirt = virtualLevel;
        engine->startTraining();
        decisions = 0;
        engine->onLevelDecision = [this] { ++decisions; };
    }

    void setsMode(int32_t kind, int32_t n)
    {
        levelMode(n, 0);
        engine->props.Zestawy = true;
        engine->props.RodzajMat = kind;
        engine->props.PoziomMat = 0;
        engine->props.Poziom = engine->levelCounts.realIndex(kind, 0);
    }

    bool ended() const { return engine->task.state == TrainingState::Ending; }

    // The screen shows count distinct sets, distinct pictures, and for verbs one group.
    void expectSoundScreen(int32_t count) const
    {
        const CCwiczenie& t = engine->task;
        ASSERT_EQ(t.count, count);
        std::set<int32_t> sets(t.setIndex.begin(), t.setIndex.begin() + count);
        std::set<std::string> pictures(t.items[CElement::Picture].begin(), t.items[CElement::Picture].begin() + count);
        EXPECT_EQ(sets.size(), static_cast<size_t>(count)) << "a set shows twice";
        EXPECT_EQ(pictures.size(), static_cast<size_t>(count)) << "a picture shows twice";
    }

    int decisions = 0;
};

// What follows the first screen of a pass over a level of six sets, decided by the answers given.
struct LevelSkipCase {
    const char* name;
    std::vector<int> verbLevels;
    int32_t start;     // virtual level
    int answerCorrect; // -1 no answers (the first screen is the start), 0 all wrong, 1 all right
    int32_t expected;  // virtual level of the screen shown; -1: the training ended
};

TEST_F(ThinMaterial, ALevelThatCannotFillAScreenIsSkippedInTheDirectionOfTheDecision)
{
    const LevelSkipCase cases[] = {
        { "lowered past a level of four sets", { 6, 4, 6 }, 2, 0, 0 },
        { "raised past a level of four sets", { 6, 4, 6 }, 0, 1, 2 },
        { "raised past an empty level", { 6, 0, 6 }, 0, 1, 2 },
        { "raised with no usable level above", { 6, 4 }, 0, 1, -1 },
        { "lowered with no usable level below", { 4, 6 }, 1, 0, -1 },
        { "started on a level of four sets", { 4, 6 }, 0, -1, 1 },
        { "started on a trailing empty level", { 6, 0 }, 1, -1, 0 },
    };
    for (const LevelSkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeVerbLevels(c.verbLevels);
        levelMode(6, c.start);
        size_t skipsBefore = logEntries("Poziom ").size();
        size_t endsBefore = logEntries("Koniec treningu: poziom").size();
        engine->newScreenTask();
        if (c.answerCorrect >= 0) {
            ASSERT_EQ(engine->props.PoziomWirt, c.start);
            answers(c.answerCorrect ? 6 : 0, c.answerCorrect ? 0 : 6);
            engine->newScreenTask();
        }
        EXPECT_EQ(decisions, c.answerCorrect >= 0 ? 1 : 0);
        if (c.expected < 0) {
            EXPECT_TRUE(ended());
            EXPECT_EQ(logEntries("Koniec treningu: poziom").size(), endsBefore + 1);
            continue;
        }
        ASSERT_FALSE(ended());
        EXPECT_EQ(engine->props.PoziomWirt, c.expected);
        EXPECT_EQ(settings.texts["EPoziom"], std::to_string(c.expected + 1));
        expectSoundScreen(6);
        EXPECT_EQ(logEntries("Poziom ").size(), skipsBefore + 1);
        // The next pass of the level reached shows the level again, never the skipped one.
        engine->answers.clear();
        answers(4, 2); // 67 %: kept
        engine->newScreenTask();
        EXPECT_EQ(engine->props.PoziomWirt, c.expected);
        expectSoundScreen(6);
    }
}

TEST_F(ThinMaterial, AFailedFillWithoutAnswersStartsThePassAgain)
{
    // Eight verb sets in groups of six and two with four photos: a first slot drawn from the
    // group of two fails the fill about once in four.
    for (uint32_t s = 1; s <= 20; ++s) {
        SCOPED_TRACE(s);
        seed = s;
        makeVerbLevels({ 8 });
        levelMode(4, 0);
        engine->newScreenTask();
        EXPECT_EQ(decisions, 0);
        ASSERT_FALSE(ended());
        expectSoundScreen(4);
        std::set<std::string> groups(
            engine->task.items[CElement::Tag].begin(), engine->task.items[CElement::Tag].begin() + 4);
        EXPECT_EQ(groups.size(), 1u);
    }
}

TEST_F(ThinMaterial, ARefillSaysWhenTheScreenCannotGoOn)
{
    makeVerbLevels({ 5, 6 });
    setsMode(2, 4);
    engine->newScreenTask();
    ASSERT_EQ(decisions, 0);
    EXPECT_TRUE(engine->refillSlot(engine->props.Poziom, false, 2)); // the fifth set

    // Nothing left and no answers: no decision, the pass starts again on a new screen.
    EXPECT_FALSE(engine->refillSlot(engine->props.Poziom, false, 1));
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(engine->material.remainingCount(engine->props.Poziom), 5);

    // Nothing left with answers that keep the level: the decision is taken and reported.
    engine->newScreenTask();
    EXPECT_TRUE(engine->refillSlot(engine->props.Poziom, false, 0));
    answers(7, 3);
    EXPECT_FALSE(engine->refillSlot(engine->props.Poziom, false, 3));
    EXPECT_EQ(decisions, 1);
    EXPECT_EQ(engine->levelDecision, LevelDecision::Kept);
}

TEST_F(ThinMaterial, SentencesWithoutADesignatorExcludeNothing)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i)
        lines.push_back("Ktos <robi" + std::to_string(i) + "> cos [b] pic" + std::to_string(i) + " {x}");
    makeEngine(listText({ { "a b" } }), listText({ lines }), listText({ verbLines(6) }));
    setsMode(1, 4);
    engine->props.Wykluczenia = true;
    engine->newScreenTask();
    EXPECT_EQ(decisions, 0);
    ASSERT_FALSE(ended());
    expectSoundScreen(4);
    EXPECT_TRUE(engine->refillSlot(engine->props.Poziom, false, 1));
    expectSoundScreen(4);
}

TEST_F(ThinMaterial, ANewScreenNeverShowsAPictureTwice)
{
    // Groups of six verbs over four pictures; sentences over four pictures without the exclusion.
    std::vector<std::string> verbs;
    std::vector<std::string> sentences;
    for (int i = 0; i < 18; ++i) {
        verbs.push_back("verb" + std::to_string(i) + " / pic" + std::to_string(i % 4));
        sentences.push_back(
            "Ktos <robi" + std::to_string(i) + "> cos [b] pic" + std::to_string(i % 4) + " {x} #" + std::to_string(i));
    }
    for (int32_t kind : { MaterialKind::Verbs, MaterialKind::Sentences }) {
        for (uint32_t s = 1; s <= 5; ++s) {
            SCOPED_TRACE(std::to_string(kind) + " seed " + std::to_string(s));
            seed = s;
            makeEngine(listText({ { "a b" } }), listText({ sentences }), listText({ verbs }));
            setsMode(kind, 4);
            engine->props.Wykluczenia = false;
            for (int screen = 0; screen < 6 && !ended(); ++screen) {
                answers(3, 1);
                engine->newScreenTask();
                expectSoundScreen(4);
            }
        }
    }
}

TEST_F(ThinMaterial, MaterialThatCannotFillScreensIsLoggedWhenItLoads)
{
    makeVerbLevels({ 6, 4, 0 });
    std::vector<std::string> entries = logEntries("Materiał, którego trening nie wykorzysta w pełni:");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("\nPoziom 4: za mało zestawów na ekran 6 zdjęć (zestawów: 4)"), std::string::npos)
        << entries[0];
    EXPECT_NE(entries[0].find("\nPoziom 5: pusty poziom, trening go pomija"), std::string::npos) << entries[0];
}

} // namespace
