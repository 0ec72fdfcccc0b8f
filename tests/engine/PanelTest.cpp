// The engine on the real settings form: what a training reads from a fresh panel and what the
// level decisions write back into it.
#include "settings/CaptureSettings.h"
#include "settings/FormControls.h"
#include "settings/TTavikPanelForm.h"
#include "tests/engine/EngineFixture.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

namespace {

// Joins the engine to a real form on a headless backend. The order of the members matters: the
// backend scope exists before the form is built, the controls work on that form, and the engine,
// declared last, is destroyed first, while the controls it was given still exist.
class Panel : public ::testing::Test {
protected:
    Panel()
    {
        // Virtual levels 1-2 verbs, 3-4 expressions, 5 sentences.
        std::string path = writeMaterialArchive(log.dir(), listText({ { "a b" }, { "c d" } }),
            listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6), verbLines(6) }));
        engine = std::make_unique<CTavik>(path);
        // No window is connected, so these tests exercise reading the settings and moving the
        // level without any display.
        engine->connect(&controls, nullptr);
        form.show();
        EXPECT_TRUE(engine->loadMaterial(&form));
    }

    // Returns the latest settings entry of the log, or empty text if there is none; the tests
    // below use the empty text to show that a refused reading logged nothing.
    std::string propertiesEntry()
    {
        std::string last;
        for (const std::string& e : log.entries()) {
            if (e.rfind("Właściwości: ", 0) == 0)
                last = e;
        }
        return last;
    }

    LogCapture log;
    HeadlessBackend headless;
    BackendScope scope { headless };
    TTavikPanelForm form { nullptr };
    FormControls controls { form, "Tavik", [this](LPAR& list) { CaptureSettings(*form.Panel_Tavik, list); } };
    std::unique_ptr<CTavik> engine;
};

TEST_F(Panel, AFreshPanelGivesTheInitialSettings)
{
    ASSERT_TRUE(engine->readSettings());
    EXPECT_EQ(propertiesEntry(),
        "Właściwości: Poziom=1;CzasTreningu=30;CzasReakcji=1380;Obrazkow=4;Podpisy=1;"
        "PrezSluchowa=0;PonownaPrez=1;Opoznienie=10;Zestawy=0;RodzajMat=2;PoziomMat=1;Analiza=0;");
    const CProperties& p = engine->props;
    EXPECT_EQ(p.LiczbaPoprawek, 0);
    EXPECT_EQ(p.LiczbaPowtPrez, 2);
    EXPECT_EQ(p.MinLiczbaZadan, 3);
    EXPECT_EQ(p.PoziomWyzszy, 80);
    EXPECT_EQ(p.PoziomNizszy, 60);
    EXPECT_EQ(p.InfoPanelMode, 1);
    EXPECT_EQ(p.Szybkosc, 2);
    EXPECT_TRUE(p.Klawiatura && p.Mysz && !p.Panel && !p.Ekran);
    EXPECT_TRUE(p.Wykluczenia);
    EXPECT_FALSE(p.Uzupelnianie);
}

TEST_F(Panel, LevelDecisionsMoveTheLevelOnThePanel)
{
    ASSERT_TRUE(engine->readSettings());
    engine->startTraining();
    engine->newScreenTask();
    // The verb level has 6 sets and a screen takes 4 of them, so the four answers to a single
    // screen already make up the whole pass.
    for (int i = 0; i < 4; ++i) {
        engine->task.correct = true;
        engine->recordAnswer(2 / 86400.0);
    }
    engine->newScreenTask(); // 2 sets left: the pass is over, all answers right
    EXPECT_EQ(engine->levelDecision, LevelDecision::Raised);
    EXPECT_EQ(form.EPoziom->text(), "2");
    EXPECT_EQ(form.UDPoziom->position(), 2);

    engine->newScreenTask();
    for (int i = 0; i < 4; ++i) {
        engine->task.correct = false;
        engine->recordAnswer(2 / 86400.0);
    }
    engine->newScreenTask(); // all answers wrong: down again
    EXPECT_EQ(engine->levelDecision, LevelDecision::Lowered);
    EXPECT_EQ(form.EPoziom->text(), "1");

    // Sets mode, the expressions: the material level moves, the global level stays.
    Input::click(*form.CkZestawy);
    Input::click(*form.RBWyrazenia);
    // The clicks change the form; this reading carries them into props, which the training and
    // levelChange work on.
    ASSERT_TRUE(engine->readSettings());
    engine->startTraining();
    // Five right answers of five are 100 %, above the upper threshold of 80, so the material level
    // goes from 1 to 2 without a screen being played.
    engine->answers.assign(5, CWyniki {});
    for (CWyniki& a : engine->answers)
        a.correct = true;
    engine->levelChange(engine->props.Poziom, false);
    EXPECT_EQ(form.EPoziomMaterial->text(), "2");
    EXPECT_EQ(form.UDPoziomMaterial->position(), 2);
    EXPECT_EQ(form.EPoziom->text(), "1");
}

TEST_F(Panel, ATrainingReadsNoSettingsPastAFocusedFieldItsCheckRefuses)
{
    // The panel on a window of the host, the training time typed but not yet left.
    TForm host { nullptr };
    host.setBounds(0, 0, 800, 600);
    form.Panel_Tavik->setParent(&host);
    host.show();
    // Focus, Delete and typing leave an edited value whose exit check has not run yet, so the
    // reading itself has to bring the check about.
    Input::focus(*form.ECzasTreningu);
    Input::pressKey(vk::Delete);
    Input::typeText("0");
    EXPECT_FALSE(engine->readSettings());
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    // The check refuses 0, shows one box and puts the former 30 back; the reading then ends before
    // its log entry.
    EXPECT_EQ(form.ECzasTreningu->text(), "30");
    EXPECT_EQ(propertiesEntry(), "");

    form.ECzasTreningu->setText("45");
    ASSERT_TRUE(engine->readSettings());
    EXPECT_EQ(engine->props.CzasTreningu, 45);
    // Still the one box from before: the accepted value caused no further message.
    EXPECT_EQ(headless.messageBoxes().size(), 1u);
    // host is a local and is destroyed before the fixture's form, so the panel returns to its form
    // first.
    form.Panel_Tavik->setParent(&form);
}

TEST_F(Panel, TheResultsKeepThePanelsSettingsText)
{
    ASSERT_TRUE(engine->readSettings());
    engine->startTraining();
    std::string text = engine->closeTraining(false, nullptr);
    std::string settings = form.settingsText();
    EXPECT_NE(settings.find("TavikCkZestawy=0; "), std::string::npos);
    // The settings text stands whole in the results. It already ends with its own separator, so
    // Script follows directly.
    EXPECT_NE(text.find(";Props=" + settings + "Script=;"), std::string::npos);
}

TEST_F(Panel, ANumberFieldWithoutANumberStopsTheReadingWithAMessageBox)
{
    form.ELiczbaPowtPrez->setText("x");
    EXPECT_FALSE(engine->readSettings());
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    // Message texts are in code page 1250 while this source is UTF-8, so cp() converts the
    // expected text before the comparison.
    EXPECT_EQ(headless.messageBoxes()[0].request.text, cp("Błąd w funkcji Tavik::SetPropertiesFormForm()."));
    EXPECT_EQ(propertiesEntry(), "");
}

} // namespace
