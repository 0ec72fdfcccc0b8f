// Whole trainings driven as a user would: answers by mouse and keys on virtual time, the ends
// of a training and the results the host receives.
#include "WindowFixture.h"

#include <chrono>

namespace {

using namespace TrainingState;

class Training : public WindowFixture {
};

TEST_F(Training, CorrectAnswersClimbThroughTheLevelsUntilTheMaterialEnds)
{
    makeWindow();
    ASSERT_FALSE(window->materialFailed);
    answerEvery(0.5, [this] { clickPhoto(true); });
    auto started = std::chrono::steady_clock::now();
    runTraining();
    auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_LT(elapsed, std::chrono::seconds(1));

    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results.hostValue1, 7);
    EXPECT_EQ(results.UsrBreak, 0);
    EXPECT_GT(results.Correct, 0);
    EXPECT_EQ(results.Incorrect, 0);
    EXPECT_EQ(results.LevelStop, 2);
    EXPECT_NE(props.find("TavikCkPoziom=1"), std::string::npos);
    EXPECT_EQ(window->LInfo->caption(), "KONIEC TRENINGU");
    std::vector<std::string> entries = log.entries();
    auto closing = std::count_if(entries.begin(), entries.end(),
        [](const std::string& e) { return e.rfind("Zamknięcie: Ekranow=", 0) == 0; });
    EXPECT_EQ(closing, 1);
}

TEST_F(Training, EscShowsTheEndAndClosesAfterTheEndingTicks)
{
    makeWindow();
    double escAt = 0;
    headless.after(9.2, [&] {
        EXPECT_EQ(state(), Answering);
        Input::pressKey(vk::Escape);
        escAt = virtualSeconds();
        EXPECT_EQ(state(), Ending);
        EXPECT_EQ(window->LInfo->caption(), "KONIEC TRENINGU");
        EXPECT_FALSE(window->CenterPanel->isVisible());
    });
    runTraining();
    // Tempo 2 of a fresh panel: 7 / 2 = 3, so four ticks.
    EXPECT_NEAR(virtualSeconds() - escAt, 3.8, 0.01);
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results.UsrBreak, 1);
}

TEST_F(Training, MissingMaterialClosesAtOnceAndStillDeliversResults)
{
    ArchiveContents c = twoVerbLevels();
    makeWindow(c);
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Wyrazenia.txt", "");
    std::string path = log.dir().file("broken.dat");
    ASSERT_TRUE(w.writeFile(path));
    window = std::make_unique<TTavikMainForm>(nullptr, settings, path);
    window->resultsCallback = [](TRN_RESULTS& r) {
        results = r;
        ++callbacks;
    };
    EXPECT_TRUE(window->materialFailed);
    runTraining();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(results.Total, 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
