// tavik-inspect screens, run as a material author runs it.
#include "tests/engine/EngineFixture.h"
#include "tests/tools/RunProgram.h"

#include <sstream>

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class ScreensTool : public EngineFixture {
protected:
    void SetUp() override
    {
        // Virtual level 1 is the verb level of 24 sets (four groups), then one expression level.
        std::vector<std::string> expressions;
        for (int i = 0; i < 12; ++i)
            expressions.push_back("b" + std::to_string(i) + " v" + std::to_string(i));
        path = writeMaterialArchive(
            log.dir(), listText({ expressions }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(24) }));
    }

    ProgramResult screens(std::vector<std::string> args)
    {
        args.insert(args.begin(), { "screens", path });
        return runProgram("tavik-inspect", args);
    }

    std::string path;
};

TEST_F(ScreensTool, PrintsWhatANewScreenMakesOfTheGenerator)
{
    ProgramResult r = screens({ "--seed", "4242", "--screens", "3" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 3u);

    // The same steps through the engine itself give the same first screen.
    engine = std::make_unique<CTavik>(path);
    engine->connect(&settings, &window);
    ASSERT_TRUE(engine->loadMaterial(nullptr));
    engine->random().seed(4242);
    ASSERT_TRUE(engine->readSettings());
    engine->startTraining();
    engine->newScreenTask();
    int32_t target = engine->random().index(4);
    const std::array<int32_t, 6>& k = engine->task.setIndex;
    EXPECT_EQ(out[0],
        "screen\t2\t4\t" + std::to_string(k[0]) + "," + std::to_string(k[1]) + "," + std::to_string(k[2]) + ","
            + std::to_string(k[3]) + "\t" + std::to_string(target) + "\t");

    EXPECT_EQ(screens({ "--seed", "4242", "--screens", "3" }).out, r.out); // a pure function of its inputs
    EXPECT_NE(screens({ "--seed", "4243", "--screens", "3" }).out, r.out);
}

TEST_F(ScreensTool, ShowsTheDecisionsAndStopsAtTheEndOfTheTraining)
{
    // Six photos of one group of six use up a group per screen: after four screens the pass is
    // over; with every answer wrong the level goes down from the first level, which ends the
    // training.
    ProgramResult r = screens({ "--seed", "1", "--screens", "50", "--answers", "w", "--set", "UDNoElements=6" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 7u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out[i].rfind("screen\t2\t6\t", 0), 0u) << out[i];
    EXPECT_EQ(out[4], "decision\tP\t1");
    EXPECT_EQ(out[5], "end");
    EXPECT_EQ(out[6].rfind("screen\t2\t6\t", 0), 0u);
}

TEST_F(ScreensTool, SetsModeChoosesTheMaterialLevel)
{
    ProgramResult r = screens({ "--seed", "9", "--screens", "1", "--set", "CkZestawy=1", "--set", "RBWyrazenia=1" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("screen\t0\t4\t", 0), 0u) << r.out;
}

TEST_F(ScreensTool, AScreenWithoutSlotsDrawsNoTarget)
{
    // An empty material level gives no task, and with no other level of the kind the training
    // ends: the window then draws no target, so the target stays as the reset left it and the
    // generator is not moved on.
    path = writeMaterialArchive(
        log.dir(), listText({ {} }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(24) }));
    ProgramResult r = screens({ "--seed", "3", "--screens", "1", "--set", "CkZestawy=1", "--set", "RBWyrazenia=1" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "end\nscreen\t0\t0\t\t-1\t\n");
}

TEST_F(ScreensTool, RefusesWhatItCannotRun)
{
    EXPECT_EQ(screens({ "--screens", "3" }).exitCode, 2); // no seed
    EXPECT_EQ(screens({ "--seed", "x" }).exitCode, 2);
    EXPECT_EQ(screens({ "--seed", "1", "--set", "nothing" }).exitCode, 2);
    EXPECT_EQ(screens({ "--seed", "1", "--set", "CkNothing=1" }).exitCode, 1);
    EXPECT_EQ(screens({ "--seed", "1", "--set", "ECzasReakcji=45" }).exitCode, 1); // disabled until checked
    EXPECT_EQ(screens({ "--seed", "1", "--set", "CkCzasReakcji=1", "--set", "ECzasReakcji=45" }).exitCode, 0);
    ProgramResult missing = runProgram("tavik-inspect", { "screens", log.dir().file("none.dat"), "--seed", "1" });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nie można otworzyć archiwum"), std::string::npos);
}

} // namespace
