/*
 * Checks how the panel's fields become the engine's properties and what state a training or task
 * starts from. Most tests change texts and checks of a settings fake, call readSettings and
 * compare the properties, the log entry and the messages. A refused or failed reading leaves one
 * message and no log entry. The last tests plant stale values first and then check what
 * startTraining, nextTaskNumber and resetTask do with them.
 */
#include "tests/engine/EngineFixture.h"

namespace {

// Five expression levels, the first with two sets and the others with one each; the sentences
// therefore begin at real index 5.
const std::string kThreeLevels = listText({ { "a b", "c d" }, { "e f" }, { "g h" }, { "i j" }, { "k l" } });

class Settings : public EngineFixture {
protected:
    void SetUp() override
    {
        makeEngine(
            kThreeLevels, listText({ { sentenceLine(1, "1") }, { sentenceLine(2, "1") } }), listText({ verbLines(2) }));
    }

    std::string propertiesEntry()
    {
        std::vector<std::string> entries = logEntries("Właściwości: ");
        return entries.empty() ? std::string() : entries.back();
    }
};

TEST_F(Settings, InitialPanelGivesTheDocumentedRecordAndLogEntry)
{
    ASSERT_TRUE(engine->readSettings());
    // The log counts levels from 1, the properties from 0, so Poziom=1 here is index 0 below. 1380
    // is what a time limit reads as while its checkbox is off.
    EXPECT_EQ(propertiesEntry(),
        "Właściwości: Poziom=1;CzasTreningu=30;CzasReakcji=1380;Obrazkow=4;Podpisy=1;"
        "PrezSluchowa=0;PonownaPrez=1;Opoznienie=10;Zestawy=0;RodzajMat=2;PoziomMat=1;Analiza=0;");
    const CProperties& p = engine->props;
    EXPECT_EQ(p.Poziom, 0);
    EXPECT_EQ(p.PoziomWirt, 0);
    EXPECT_EQ(p.LiczbaPoprawek, 0);
    EXPECT_EQ(p.MinLiczbaZadan, 3); // the panel has no such row
    EXPECT_EQ(p.LiczbaPowtPrez, 2);
    EXPECT_EQ(p.PoziomWyzszy, 80);
    EXPECT_EQ(p.PoziomNizszy, 60);
    EXPECT_TRUE(p.Wykluczenia);
    EXPECT_FALSE(p.Uzupelnianie);
    EXPECT_TRUE(p.Detekcja);
    EXPECT_TRUE(p.Klawiatura && p.Mysz && p.InformacjaWzrokowa);
    EXPECT_EQ(p.InfoPanelMode, 1);
    EXPECT_EQ(p.Szybkosc, 2);
}

TEST_F(Settings, SwitchesTakeTheirValuesOff)
{
    settings.checks["CkCzasTreningu"] = false;
    settings.checks["CkLiczbaPoprawek"] = false;
    settings.checks["CkLiczbaPowtPrez"] = false;
    // Both fields hold a number, yet both properties come out as 0, because a field counts only
    // while its checkbox is on.
    settings.texts["ELiczbaPoprawek"] = "2";
    settings.texts["ELiczbaPowtPrez"] = "4";
    settings.checks["CkEkran"] = true;
    settings.checks["CkMysz"] = false;
    settings.checks["RBAnaliza"] = true;
    settings.checks["CkTextPrezentacji"] = true; // without a recording the text is the cue
    ASSERT_TRUE(engine->readSettings());
    EXPECT_NE(propertiesEntry().find("CzasTreningu=1380;CzasReakcji=1380;"), std::string::npos);
    EXPECT_EQ(engine->props.LiczbaPoprawek, 0);
    EXPECT_EQ(engine->props.LiczbaPowtPrez, 0);
    // CkEkran brings Mysz with it, so the property is true although CkMysz is off.
    EXPECT_TRUE(engine->props.Mysz);
    EXPECT_TRUE(engine->props.Analiza);
    EXPECT_FALSE(engine->props.Detekcja);
}

TEST_F(Settings, ATrainingWithoutAnyCueIsRefused)
{
    struct Case {
        bool replaysOn;
        const char* replays;
        bool text;
        bool accepted;
    };
    // A cue is the text or at least one replay with its checkbox on. The second row has 2 replays
    // but the checkbox off, which counts as none and is refused.
    const Case cases[] = {
        { true, "0", false, false },
        { false, "2", false, false },
        { true, "0", true, true },
        { true, "1", false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replays) + (c.replaysOn ? " on" : " off") + (c.text ? ", text" : ""));
        // The fake collects messages across the cases, so it is emptied before each one; otherwise
        // the count of 1 below would fail at the second refusal.
        settings.messages.clear();
        settings.checks["CkLiczbaPowtPrez"] = c.replaysOn;
        settings.texts["ELiczbaPowtPrez"] = c.replays;
        settings.checks["CkTextPrezentacji"] = c.text;
        size_t logged = logEntries("Właściwości: ").size();
        EXPECT_EQ(engine->readSettings(), c.accepted);
        EXPECT_EQ(logEntries("Właściwości: ").size(), logged + (c.accepted ? 1 : 0));
        if (c.accepted) {
            EXPECT_TRUE(settings.messages.empty());
            continue;
        }
        ASSERT_EQ(settings.messages.size(), 1u);
        EXPECT_EQ(cp1250::toUtf8(settings.messages[0]),
            "Trening nie może się rozpocząć: pacjent nie usłyszy nagrania ani nie zobaczy tekstu zadania.\n"
            "Ustaw „Dod. prez. słuch.” powyżej 0 albo zaznacz „Tekst prezentacji słuch.”.");
    }
}

TEST_F(Settings, SetsModeTurnsTheMaterialLevelIntoARealIndex)
{
    // Five expression levels, then the sentences: material level 2 of the sentences is real index 6.
    settings.checks["CkZestawy"] = true;
    settings.checks["RBCzasownik"] = false;
    settings.checks["RBZdania"] = true;
    settings.texts["EPoziomMaterial"] = "2";
    ASSERT_TRUE(engine->readSettings());
    // Material level 2 is index 1 within the sentences, and five expression levels come before
    // them: 5 + 1 = 6, logged as 7.
    EXPECT_EQ(engine->props.Poziom, 6);
    // In sets mode PoziomWirt holds the same real index and no virtual one.
    EXPECT_EQ(engine->props.PoziomWirt, 6);
    EXPECT_EQ(engine->props.RodzajMat, 1);
    std::string entry = propertiesEntry();
    EXPECT_NE(entry.find("Poziom=7;"), std::string::npos);
    EXPECT_NE(entry.find("PoziomMat=2;"), std::string::npos);
}

TEST_F(Settings, NoKindButtonKeepsTheKindAndTheGlobalLevel)
{
    engine->props.RodzajMat = 1;
    settings.checks["CkZestawy"] = true;
    settings.checks["RBCzasownik"] = false;
    settings.texts["EPoziom"] = "3";
    ASSERT_TRUE(engine->readSettings());
    // With no kind button checked, RodzajMat keeps its earlier value and the level comes from
    // EPoziom, where 3 gives index 2, although CkZestawy is on.
    EXPECT_EQ(engine->props.RodzajMat, 1);
    EXPECT_EQ(engine->props.Poziom, 2);
}

TEST_F(Settings, MinimumTaskCountIsReadOnlyWhereThePanelHasIt)
{
    // Without this field the property stays at 3, as the initial reading shows; once the panel has
    // it, its number is taken.
    settings.texts["EMinLiczbaZadan"] = "7";
    ASSERT_TRUE(engine->readSettings());
    EXPECT_EQ(engine->props.MinLiczbaZadan, 7);
}

TEST_F(Settings, TextThatIsNoNumberStopsWithTheMessageAndNoLogEntry)
{
    struct Case {
        const char* edit;
        const char* text;
    };
    for (Case c : { Case { "ECzasReakcji", "abc" }, Case { "ELiczbaPowtPrez", "" }, Case { "EOpoznienie", "1 0" },
             Case { "EPoziomMaterial", "x" } }) {
        SCOPED_TRACE(c.edit);
        // Each case gets its own panel and engine, so that values read in an earlier case cannot
        // hide where this reading stopped.
        FakeSettings panel;
        panel.texts["ECzasTreningu"] = "45";
        panel.texts[c.edit] = c.text;
        CTavik fresh(engine->dataFile.fileName);
        fresh.connect(&panel, &window);
        size_t logged = logEntries("Właściwości").size();
        EXPECT_FALSE(fresh.readSettings());
        EXPECT_EQ(panel.messages, std::vector<std::string> { cp("Błąd w funkcji Tavik::SetPropertiesFormForm().") });
        EXPECT_EQ(logEntries("Właściwości").size(), logged);
        // A failed reading takes nothing back: properties read before the faulty field keep their
        // new values.
        EXPECT_EQ(fresh.props.CzasTreningu, 45); // read before the faulty field
        // The fields are read in a fixed order. Obrazkow comes after ECzasReakcji and
        // ELiczbaPowtPrez but before EOpoznienie and EPoziomMaterial, so it is already 4 only when
        // one of the latter two is faulty.
        EXPECT_EQ(fresh.props.Obrazkow == 4,
            std::string(c.edit) == "EOpoznienie" || std::string(c.edit) == "EPoziomMaterial");
        // These two are read after all four faulty fields and so still have their initial values,
        // false and 1.
        EXPECT_FALSE(fresh.props.Analiza || fresh.props.Szybkosc != 1); // never reached
    }
}

TEST_F(Settings, StartTrainingBeginsAFreshPass)
{
    // Marks sets on two different levels, because a fresh pass has to clear the used sets of every
    // level and not just of the current one.
    engine->material.markUsed(0, 1);
    engine->material.markUsed(3, 0);
    engine->levelDecision = LevelDecision::Raised;
    engine->taskCounter = 4;
    engine->pauseTotal = 0.5;
    engine->task.state = TrainingState::NextTarget;
    engine->startTraining();
    for (const CPoziom& level : engine->material.levels)
        EXPECT_TRUE(level.used.empty());
    EXPECT_EQ(engine->levelDecision, LevelDecision::None);
    EXPECT_EQ(engine->taskCounter, 0);
    EXPECT_EQ(engine->pauseTotal, 0);
    EXPECT_EQ(engine->task.state, TrainingState::Answering);
    // -1 means that no target has been drawn yet.
    EXPECT_EQ(engine->task.target, -1);
}

TEST_F(Settings, TaskNumberWrapsPastTheSetsOfTheLevel)
{
    engine->props.Poziom = 0; // two sets
    engine->nextTaskNumber();
    engine->nextTaskNumber();
    // The counter runs 0, 1, 2 and only then returns to 0, so it may equal the number of sets;
    // code using it as an index has to allow for that.
    EXPECT_EQ(engine->taskCounter, 2);
    engine->nextTaskNumber();
    EXPECT_EQ(engine->taskCounter, 0);
}

TEST(Engine, ResetTaskClearsTheRecordButKeepsTheSetIndices)
{
    ManualClock clock(encodeDate(2026, 12, 31) + encodeTime(12, 0, 0));
    Clock* previous = installClock(&clock);
    // The archive does not exist. The constructor reports this through dataFile.error, and
    // resetTask works without any material.
    CTavik engine("/nonexistent/lxr_Tavik.dat");
    EXPECT_NE(engine.dataFile.error, 0);
    engine.task.item(CElement::Verb, 3) = "x";
    engine.task.sentence = "y";
    engine.task.setIndex[2] = 7;
    engine.task.sentenceSet = 2;
    engine.task.fadeSteps = 9;
    engine.task.timeoutSound = true;
    engine.resetTask();
    EXPECT_EQ(engine.task.item(CElement::Verb, 3), "");
    EXPECT_EQ(engine.task.sentence, "");
    // The set indices outlive the reset, while sentenceSet goes back to -1.
    EXPECT_EQ(engine.task.setIndex[2], 7);
    EXPECT_EQ(engine.task.sentenceSet, -1);
    EXPECT_EQ(engine.task.fadeSteps, 0);
    EXPECT_FALSE(engine.task.timeoutSound);
    // The clock stands at noon, and 0.5 is half a day: startTime holds the time of day without the
    // date.
    EXPECT_DOUBLE_EQ(engine.task.startTime, 0.5);
    EXPECT_EQ(engine.results.LevelStart, 100);
    installClock(previous);
}

} // namespace
