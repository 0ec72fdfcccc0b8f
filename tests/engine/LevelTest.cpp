/*
 * Checks how a finished pass moves the level and how its answers become segment figures. The
 * Levels tests give the engine answers, thresholds and a level, call decideLevel or levelChange,
 * and then read the decision, the new level and what was written to the settings fake. The
 * SegmentScore tests call the scoring function directly on answers made by hand. A decision
 * empties the answers, so every further one needs its own.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/SegmentScore.h"

namespace {

// The six levels have two numberings. Real indices 0-1 are expressions, 2-3 sentences and 4-5
// verbs, while the virtual order begins with the verbs; virtual index 2 is therefore real index 0.
class Levels : public EngineFixture {
protected:
    void SetUp() override
    {
        // Virtual levels 1-2 verbs, 3-4 expressions, 5-6 sentences.
        makeEngine(listText({ { "a b" }, { "c d" } }), listText({ { sentenceLine(1, "1") }, { sentenceLine(2, "1") } }),
            listText({ verbLines(6), verbLines(6) }));
    }
};

TEST_F(Levels, ThresholdsDecideUpKeepOrDown)
{
    struct Case {
        int32_t correct, total, lower, upper;
        LevelDecision decision;
        int32_t levelAfter; // virtual, 0-based, from 2
    };
    // With an upper threshold of 80 the result must exceed 79: exactly 79 keeps the level, 79.5
    // raises it. The lower threshold itself still keeps the level, so 60 stays and 59.9 goes down.
    const Case cases[] = {
        { 159, 200, 60, 80, LevelDecision::Raised, 3 }, // 79.5 > 79
        { 79, 100, 60, 80, LevelDecision::Kept, 2 }, { 60, 100, 60, 80, LevelDecision::Kept, 2 },
        { 599, 1000, 60, 80, LevelDecision::Lowered, 1 }, // 59.9 < 60
        { 7, 10, 90, 50, LevelDecision::Raised, 3 },      // overlapping thresholds: the upward test wins
        { 0, 0, 60, 80, LevelDecision::Lowered, 1 },      // no answers count as 0 %
        { 0, 0, 0, 80, LevelDecision::Kept, 2 },          // ... which keeps the level when the lower threshold is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << "/" << c.total);
        engine->answers.clear();
        answers(c.correct, c.total - c.correct);
        engine->props.PoziomNizszy = c.lower;
        engine->props.PoziomWyzszy = c.upper;
        // Set again for each case, because the decision before may have moved it. Index 2 has
        // neighbours on both sides, so either move succeeds and decideLevel returns true.
        engine->props.Poziom = 2;
        EXPECT_TRUE(engine->decideLevel(6));
        EXPECT_EQ(engine->levelDecision, c.decision);
        EXPECT_EQ(engine->props.Poziom, c.levelAfter);
        EXPECT_TRUE(engine->answers.empty());
    }
}

TEST_F(Levels, MovingBeyondTheFirstOrLastLevelEndsTheTraining)
{
    engine->props.Poziom = engine->props.PoziomWirt = 0;
    size_t segmentsLogged = logEntries("Ustawienia: ").size();
    EXPECT_FALSE(engine->decideLevel(6)); // no answers: down from the first level
    EXPECT_EQ(engine->levelDecision, LevelDecision::Lowered);
    EXPECT_EQ(logEntries("Ustawienia: ").size(), segmentsLogged); // no segment without answers
    EXPECT_TRUE(engine->segmentResults.empty());

    // Index 5 is the last of the 6 levels passed in. Ten right answers ask for a level above it,
    // so the call returns false and Poziom stays where it was.
    engine->props.Poziom = 5;
    answers(10, 0);
    EXPECT_FALSE(engine->decideLevel(6));
    EXPECT_EQ(engine->props.Poziom, 5);
}

TEST_F(Levels, LevelModeWritesTheVirtualLevelBackIntoThePanel)
{
    // A pass over virtual level 3 (an expression level) with every answer right.
    engine->props.PoziomWirt = 2;
    // In level mode Poziom holds the real index and PoziomWirt the virtual one, so both have to
    // name the same level before levelChange is called.
    engine->props.Poziom = engine->material.realLevel(2);
    engine->props.Szybkosc = 3;
    answers(4, 0);
    int32_t next = engine->levelChange(engine->props.Poziom, true);
    EXPECT_EQ(engine->levelDecision, LevelDecision::Raised);
    EXPECT_EQ(engine->props.PoziomWirt, 3);
    EXPECT_EQ(next, engine->material.realLevel(3));
    EXPECT_EQ(engine->props.Poziom, next);
    // The panel counts levels from 1: virtual index 3 appears as 4, both as text and as position.
    EXPECT_EQ(settings.texts["EPoziom"], "4");
    EXPECT_EQ(settings.positions["UDPoziom"], 4);
    // Szybkosc counts from 1 and the combo box items from 0, so 3 is written back as item 2.
    EXPECT_EQ(settings.items["CBSzybkosc"], 2);
}

TEST_F(Levels, SetsModeMovesWithinTheKindOnly)
{
    engine->props.Zestawy = true;
    engine->props.RodzajMat = 1; // sentences: real levels 2 and 3
    // PoziomMat is the index within the kind: real level 2 is sentence level 0, real level 3 is
    // sentence level 1.
    engine->props.PoziomMat = 0;
    engine->props.Poziom = 2;
    answers(10, 0);
    EXPECT_EQ(engine->levelChange(2, false), 3);
    EXPECT_EQ(engine->props.PoziomMat, 1);
    EXPECT_EQ(settings.texts["EPoziomMaterial"], "2");
    EXPECT_EQ(settings.positions["UDPoziomMaterial"], 2);
    EXPECT_NE(engine->task.state, TrainingState::Ending);

    // The last sentence level passed above the upper threshold: the training ends, although
    // verb levels lie beyond it.
    answers(10, 0);
    EXPECT_EQ(engine->levelChange(3, false), 3);
    EXPECT_EQ(engine->props.PoziomMat, 1);
    EXPECT_EQ(engine->task.state, TrainingState::Ending);
    EXPECT_EQ(engine->task.phase, CCwiczenie::kEndingPhase);
    // The message has to be the first call in the window's record; anything recorded ahead of it
    // fails this check.
    EXPECT_EQ(window.calls.front(), "messages KONIEC TRENINGU|");
}

TEST(SegmentScore, ScoreFollowsTheTempoFreeFormula)
{
    struct Case {
        int32_t correct, total, corrections, timeouts;
        float score;
    };
    // Without penalties the score is (correct / total - 0.5) * 200, which gives 100, 0 and -100
    // for 8, 4 and 0 of 8. Timeouts and corrections enlarge a divisor: eight timeouts in eight
    // answers make it 1.8, so 0.25 / 1.8 * 200 is about 27.8, and four corrections make it 1.1,
    // about 90.9.
    const Case cases[] = {
        { 8, 8, 0, 0, 100.0f },
        { 4, 8, 0, 0, 0.0f },
        { 0, 8, 0, 0, -100.0f },
        { 6, 8, 0, 8, static_cast<float>((6.0 / 8 - 0.5) / 1.8 * 200) }, // every answer timed out
        { 8, 8, 4, 0, static_cast<float>(0.5 / 1.1 * 200) },
    };
    for (const Case& c : cases) {
        std::vector<CWyniki> answers(c.total);
        for (int i = 0; i < c.total; ++i) {
            // Right answers, corrections and timeouts are all dealt from the front, so they can
            // fall on the same answer.
            answers[i].correct = i < c.correct;
            answers[i].corrections = i < c.corrections ? 1 : 0;
            answers[i].timeExceeded = i < c.timeouts ? 1 : 0;
        }
        EXPECT_FLOAT_EQ(segmentscore::score(answers, 0).score, c.score);
    }
}

TEST(SegmentScore, ReactionStatisticsInWholeSeconds)
{
    auto answer = [](bool correct, double seconds, int32_t timeExceeded) {
        CWyniki a;
        a.correct = correct;
        // Reaction times are fractions of a day, hence the division by 86400.
        a.reactionTime = seconds / 86400.0;
        a.timeExceeded = timeExceeded;
        return a;
    };
    // A reaction of 75 s raises the maximum, but the minimum never exceeds 60.
    TRN_RESULTS slow = segmentscore::score({ answer(true, 75.4, 0) }, 0);
    EXPECT_EQ(slow.maxReaction, 75);
    EXPECT_EQ(slow.minReaction, 60);
    EXPECT_EQ(slow.avgReaction, 75);

    TRN_RESULTS timedOut = segmentscore::score({ answer(true, 5, 1), answer(false, 9, 1) }, 0);
    // An answer past its time contributes no reaction, so the minimum stays at its start value of
    // 60 and the maximum and average at 0.
    EXPECT_EQ(timedOut.minReaction, 60);
    EXPECT_EQ(timedOut.maxReaction, 0);
    EXPECT_EQ(timedOut.avgReaction, 0);

    // Wrong answers count for the minimum and maximum, the average is that of the right ones.
    TRN_RESULTS mixed
        = segmentscore::score({ answer(true, 4, 0), answer(false, 2, 0), answer(true, 8, 0), answer(true, 30, 1) }, 0);
    // The 30 s answer is left out as timed out. The wrong answer supplies the minimum of 2, and
    // the average is (4 + 8) / 2 = 6.
    EXPECT_EQ(mixed.minReaction, 2);
    EXPECT_EQ(mixed.maxReaction, 8);
    EXPECT_EQ(mixed.avgReaction, 6);
}

TEST_F(Levels, ClosingASegmentLogsAndKeepsItsCounters)
{
    engine->props.LiczbaPoprawek = 1;
    engine->props.Poziom = engine->material.realLevel(2);
    for (int i = 0; i < 3; ++i) {
        engine->task.correct = i != 1;
        engine->task.corrections = 3; // held to LiczbaPoprawek
        engine->task.pauses = 1;
        engine->task.repetitions = 2;
        engine->task.timeExceeded = i == 2;
        engine->recordAnswer(4 / 86400.0);
    }
    TRN_RESULTS summary = engine->segmentSummary();
    EXPECT_EQ(summary.Total, 3);
    // Each of the three answers reports 3 corrections but counts for 1, so the sum is 3 and not 9.
    EXPECT_EQ(summary.CorrectionUsed, 3);
    EXPECT_EQ(engine->answerCounts().correct, 2);
    EXPECT_EQ(engine->answerCounts().incorrect, 1);
    EXPECT_EQ(engine->answers.size(), 3u); // the summary closes nothing

    engine->closeSegment();
    EXPECT_TRUE(engine->answers.empty());
    ASSERT_EQ(engine->segmentResults.size(), 1u);
    // The segment stores the virtual level counted from 1: the real level set above maps back to
    // virtual index 2, hence 3.
    EXPECT_EQ(engine->segmentResults[0].LevelStart, 3);
    // The counters are sums over the three answers: one pause and two repetitions each give 3 and
    // 6, while only the last answer exceeded its time.
    EXPECT_EQ(logEntries("Ustawienia: ").back(),
        "Ustawienia: LevelStart=3;LevelStop=3;Correct=2;Incorrect=1;Total=3;"
        "TimeExp=1;Pauses=3;RepetUsed=6;CorrectionUsed=3;");
    engine->closeSegment(); // nothing left: nothing appended
    EXPECT_EQ(engine->segmentResults.size(), 1u);
}

} // namespace
