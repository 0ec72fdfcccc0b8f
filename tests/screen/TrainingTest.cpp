// Whole trainings driven as a user would: answers by mouse and keys on virtual time, the ends
// of a training and the results the host receives.
#include "tests/screen/WindowFixture.h"

#include <csignal>

namespace {

using enum TrainingState;

class Training : public WindowFixture { };

TEST_F(Training, CorrectAnswersClimbThroughTheLevelsUntilTheMaterialEnds)
{
    makeWindow();
    ASSERT_FALSE(window->materialFailed);
    answerEvery(0.5, [this] { clickPhoto(true); });
    runTraining();

    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results.hostValue1, 7);
    EXPECT_EQ(results.UsrBreak, 0);
    EXPECT_GT(results.Correct, 0);
    EXPECT_EQ(results.Incorrect, 0);
    EXPECT_EQ(results.LevelStop, 2);
    EXPECT_NE(props.find("TavikCkPoziom=1"), std::string::npos);
    EXPECT_EQ(window->infoLabel()->caption(), "KONIEC TRENINGU");
    std::vector<std::string> entries = log.entries();
    auto closing = std::count_if(
        entries.begin(), entries.end(), [](const std::string& e) { return e.rfind("Zamknięcie: Ekranow=", 0) == 0; });
    EXPECT_EQ(closing, 1);
}

// A level without lines (a trailing level marker) is never shown as an empty screen: the
// training starts, and stays, on the level that can fill its screens.
TEST_F(Training, AnEmptyLevelIsSkippedInsteadOfShownEmpty)
{
    ArchiveContents c;
    c.verbs = listOf({ verbLinesFrom(1, 6) }) + "POZIOM\n";
    makeWindow(c);
    settings.UDPoziom->setPosition(2);
    showFirstTarget();
    EXPECT_EQ(window->engine.props.PoziomWirt, 0);
    std::vector<std::string> entries = log.entries();
    EXPECT_EQ(
        std::count(entries.begin(), entries.end(), "Poziom 2 pominięty (nie wypełni ekranu 4 zdjęć), dalej poziom 1"),
        1);
    EXPECT_EQ(task().count, 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(window->slot(s).photoPanel()->isVisible());
    window->close();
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
        EXPECT_EQ(window->infoLabel()->caption(), "KONIEC TRENINGU");
        EXPECT_FALSE(window->centerPanel()->isVisible());
    });
    runTraining();
    // Tempo 2 of a fresh panel: 7 / 2 = 3, so four ticks.
    EXPECT_NEAR(virtualSeconds() - escAt, 3.8, 0.01);
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results.UsrBreak, 1);
}

// A signal to end the program ends the running training at once as a break: the results are
// delivered.
TEST_F(Training, AnEndingSignalEndsTheTrainingAtOnceAsABreak)
{
    makeWindow();
    double signalledAt = 0;
    headless.after(9.2, [&] {
        EXPECT_EQ(state(), Answering);
        signalledAt = virtualSeconds();
        std::raise(SIGTERM);
    });
    runTraining();
    EventLoop::resetTerminated();
    EXPECT_NEAR(virtualSeconds(), signalledAt, 0.5);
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

namespace {

class LongTraining : public WindowFixture { };

TEST_F(LongTraining, ThirtyMinutesOfMixedAnswersInReplacingModeEndByTheTrainingTime)
{
    ArchiveContents c;
    c.sentences = listOf({ sentenceLinesFrom(1, 40), sentenceLinesFrom(41, 40) });
    makeWindow(c);
    settings.CkCzasReakcji->setChecked(true);
    setEdit(settings.ECzasReakcji, 5);
    settings.CkInformacjaSluchowa->setChecked(true);
    settings.RBUzupelnianie->setChecked(true);
    int answers = 0;
    // Seven of ten right keeps the level (found photos are replaced, so a wrong one is always
    // there to be chosen).
    answerEvery(3.5, [&] {
        ++answers;
        clickPhoto(answers % 10 != 3 && answers % 10 != 6 && answers % 10 != 9);
    });
    runTraining();
    EXPECT_GT(virtualSeconds(), 30 * 60);
    EXPECT_TRUE(window->flow().isTrainingOver());
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results.Total, results.Correct + results.Incorrect);
    EXPECT_GT(results.Total, 100);
    EXPECT_EQ(results.Percent, 99);
    EXPECT_NEAR(results.workTime * 1440, 30, 1.5);
}

TEST_F(LongTraining, ASecondTrainingLaysTheScreenOutAgainAndReportsAgain)
{
    makeWindow();
    headless.after(9, [] { Input::pressKey(vk::Escape); });
    runTraining();
    EXPECT_EQ(window->slot(0).photoPanel()->width(), 921 / 4);
    settings.UDNoElements->setPosition(6);
    settings.CkTextPrezentacji->setChecked(true);
    headless.after(9, [] { Input::pressKey(vk::Escape); });
    runTraining();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(window->slot(0).photoPanel()->width(), 921 / 5);
    EXPECT_EQ(window->slot(5).photoPanel()->left(), 5 * 1024 / 6 - 921 / 5 / 2);
    EXPECT_EQ(window->slot(0).captionLabel(), nullptr) << "the labels of a show are freed at its close";
}

TEST_F(LongTraining, OnATouchScreenThePointerIsHiddenAndATapAnswers)
{
    makeWindow();
    settings.CkEkran->setChecked(true);
    settings.CkMysz->setChecked(false);
    showFirstTarget();
    EXPECT_EQ(headless.screenCursor(), crNone);
    TPoint at = window->slot(task().target).photo()->clientToForm({ 5, 5 });
    Input::tap(*window, at.x, at.y);
    EXPECT_EQ(state(), TrainingState::AnswerChosen);
    window->close();
    EXPECT_EQ(headless.screenCursor(), crDefault);
}

} // namespace
