/*
 * Drives the program's main window, its pages and its dialogs with simulated keys and clicks on a
 * headless backend, then checks the rows, messages, stored settings and layout that result. One
 * fixture owns a temporary database, the caseload, the settings form and the window, which is
 * built on the other two and so comes after them. Message boxes go to a callback that records
 * their text and returns a preset answer, while a dialog that holds up the action opening it is
 * served by input scheduled beforehand. Two recursive helpers walk the control tree for font
 * sizes, button heights, overlaps and overflow, and the last test checks the texts of a record
 * without any window.
 */
#include "host/LexoriaWindow.h"
#include "host/Caseload.h"
#include "host/ControlParts.h"
#include "host/PatientListPage.h"
#include "host/PatientPage.h"
#include "host/PlanPreviewDialog.h"
#include "host/ResultsWindow.h"
#include "host/TextDialog.h"
#include "host/TrainingSummary.h"
#include "host/report/History.h"
#include "host/store/Store.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "tests/common/TempDir.h"
#include "tests/report/HistoryFixture.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

#include "engine/TRN_RESULTS.h"

#include <algorithm>
#include <fstream>

namespace {

// The program's window headless on a database of its own, with a settings form that knows the
// level counts of a material, driven as a therapist drives it.
class LexoriaWindowTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, not of this list: the directory,
    // its database path, the backend, the application and the screen exist before the scope and
    // the two installs here use them. The installs return what was there before, for the
    // destructor to put back.
    LexoriaWindowTest()
        : m_scope(headless)
        , m_previousApplication(installApplication(&application))
        , m_previousScreen(installScreen(&screen))
    {
        // The terminated state is reached through static calls and so outlives a fixture; cleared
        // here, an event loop ended in one test does not end the loops of the next.
        EventLoop::resetTerminated();
        // Set before the caseload is created, so that whatever looks up the user's data folder
        // through this variable finds the temporary directory; the last argument replaces a value
        // already in the environment.
        setenv("XDG_DATA_HOME", m_dir.path().c_str(), 1);
        caseload = std::make_unique<Caseload>(databasePath);
        form = std::make_unique<TTavikPanelForm>(nullptr);
        // The three materials have 5, 4 and 6 levels, 15 together, the same number as the maximum
        // set below.
        form->setLevelCount(0, 5);
        form->setLevelCount(1, 4);
        form->setLevelCount(2, 6);
        form->setLevelMaximum(15);
        // The answer is read when a box opens, not now, so a test sets it just before the action
        // that asks. The font is checked here too, which makes a box with small text fail
        // whichever test brings it up.
        headless.messageBoxResponder = [this](const MessageBoxRequest& box) {
            messages.push_back(cp1250::toUtf8(box.text));
            EXPECT_GE(box.fontPoints, 11) << "every box of the program in its readable font: " << messages.back();
            return answer;
        };
    }
    // The scope is declared last and would be destroyed first, before the window and the form.
    // Resetting these two by hand ends them while the backend, the application and the screen are
    // still installed, the window first because it was built on the form.
    ~LexoriaWindowTest() override
    {
        window.reset();
        form.reset();
        installScreen(m_previousScreen);
        installApplication(m_previousApplication);
    }

    // The caseload and the form are handed over by reference, so a test that replaces the caseload
    // does it before this call. On a second call the new window is built before the old one is
    // destroyed, unless the test resets it first.
    void openWindow()
    {
        window = std::make_unique<LexoriaWindow>(nullptr, *caseload, *form);
        window->show();
    }
    PatientListPage& list() { return *window->listPage(); }
    // Gives the first column of the rows, the text up to the first tab, as UTF-8 to compare with
    // the literals here. A row without a tab comes back whole, since substr then gets npos as its
    // length.
    std::vector<std::string> shownRows()
    {
        std::vector<std::string> rows;
        for (const std::string& row : list().list()->items())
            rows.push_back(cp1250::toUtf8(row.substr(0, row.find('\t'))));
        return rows;
    }
    // Goes straight to the caseload and leaves the window untouched, so patients meant to be in
    // the list from the start are added before openWindow. An empty string is the caseload's sign
    // of success.
    int64_t add(const std::string& name)
    {
        int64_t id = 0;
        EXPECT_EQ(caseload->add(name, &id), "");
        return id;
    }
    // Schedules typing into the dialog that the next action opens, then a key.
    void thenType(const std::string& utf8, uint16_t key = vk::Return)
    {
        // The action that opens the dialog returns once the dialog has closed, so the typing must
        // be queued before it. The text and the key are captured by value because the callback
        // runs after this function has returned.
        headless.after(0.1, [utf8, key] {
            Input::typeText(cp1250::fromUtf8(utf8));
            Input::pressKey(key);
        });
    }
    // What a training that delivered its record into the database hands back.
    static TrainingOutcome deliveredTraining()
    {
        TrainingOutcome outcome;
        outcome.result = 0;
        outcome.isDelivered = true;
        outcome.record.startedAt = "2026-12-31T09:15:03.250";
        outcome.saved.place = SaveOutcome::Place::Database;
        return outcome;
    }
    // A setting that was not stored gives an empty string, which differs from a stored "0";
    // comparing with "0" therefore also proves that something was saved.
    std::string settingOf(int64_t patientId, const std::string& name)
    {
        for (const auto& [n, v] : caseload->settingsOf(patientId))
            if (n == name)
                return v;
        return "";
    }

    // Declared first because the database path is made from it, and so destroyed last, after the
    // caseload that works on a file inside it.
    TempDir m_dir;
    const std::string databasePath = m_dir.file("lexoria.db");
    HeadlessBackend headless;
    TApplication application { "/opt/lexoria/lexoria" };
    TScreen screen;
    TModalResult answer = mrOk;
    // Gathers the boxes of the whole test and is not emptied in between, so counts and indexes
    // refer to the test from its start.
    std::vector<std::string> messages;
    std::unique_ptr<Caseload> caseload;
    std::unique_ptr<TTavikPanelForm> form;
    std::unique_ptr<LexoriaWindow> window;

private:
    BackendScope m_scope;
    TApplication* m_previousApplication;
    TScreen* m_previousScreen;
};

TEST_F(LexoriaWindowTest, ANewPatientIsTypedInPolishAndAWrongNameIsExplainedWhileTheDialogStays)
{
    add("Anna K.");
    openWindow();
    thenType("Zofia Żółć");
    Input::pressKey('N', ssCtrl);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(shownRows(), (std::vector<std::string> { "Zofia Żółć", "Anna K." })) << "newest first";
    EXPECT_EQ(list().list()->itemIndex(), 0) << "the new patient is selected";

    thenType("   "); // only spaces
    // The refused name leaves the dialog open after the message, and the click below would not
    // return. Escape at 0.2 s, after the Return at 0.1 s, closes it without adding a patient.
    headless.after(0.2, [] { Input::pressKey(vk::Escape); });
    Input::click(*list().addButton());
    thenType("Anna K."); // a name taken: still in the dialog after the message
    headless.after(0.2, [] { Input::pressKey(vk::Escape); });
    Input::pressKey('N', ssCtrl);
    // One message for the blank name and one for the name taken; the first, successful addition
    // brought none, and neither refusal added a row.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Podaj nazwę pacjenta.");
    EXPECT_NE(messages[1].find("„Anna K.” już istnieje"), std::string::npos) << messages[1];
    EXPECT_EQ(shownRows().size(), 2u);
}

TEST_F(LexoriaWindowTest, TheSearchFiltersAsOneTypesIgnoringCaseAndPolishMarks)
{
    for (const char* name : { "Łucja Nowak", "Anna Łukasik", "Jan Kowalski" })
        add(name);
    openWindow();
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    // A match may begin inside the name, and both sides are compared without case and Polish
    // marks: "łukąs" comes down to "lukas" and finds "Łukasik", and "łu" finds two patients. The
    // rows that remain keep the newest-first order.
    const Case cases[] = {
        { "łu", { "Anna Łukasik", "Łucja Nowak" } },
        { "ŁUC", { "Łucja Nowak" } },
        { "kow", { "Jan Kowalski" } },
        { "lucja", { "Łucja Nowak" } }, // typed without the Polish keyboard
        { "łukąs", { "Anna Łukasik" } },
        { "xyz", {} },
        { "", { "Jan Kowalski", "Anna Łukasik", "Łucja Nowak" } },
    };
    for (const Case& c : cases) {
        // Clears what the previous case typed, so that the cases do not add up. For the last case,
        // which types nothing, this alone has to bring the three rows back.
        list().searchField()->setText("");
        Input::pressKey('F', ssCtrl);
        ASSERT_TRUE(list().searchField()->focused());
        Input::typeText(cp1250::fromUtf8(c.typed));
        EXPECT_EQ(shownRows(), c.shown) << c.typed;
        EXPECT_EQ(list().openButton()->isEnabled(), !c.shown.empty()) << c.typed;
    }
}

TEST_F(LexoriaWindowTest, AnEmptyListSaysWhyInsideItAndTheHintGoesWithTheFirstRow)
{
    openWindow();
    TListBox& patients = *list().list();
    EXPECT_EQ(patients.top() + patients.height(), list().height() - parts::kMargin) << "the list reaches the bottom";
    // Gives an empty string when no hint shows, so one comparison covers both the presence and the
    // wording. While the hint shows, each call also checks that it sits in the list, within its
    // width, and that its text is no wider than two label widths.
    auto hint = [this]() -> std::string {
        TLabel& shown = *list().emptyHint();
        if (!shown.isShowing())
            return "";
        EXPECT_EQ(shown.parent(), list().list());
        EXPECT_LE(shown.left() + shown.width(), list().list()->clientWidth());
        EXPECT_LE(shown.canvas().textWidth(shown.caption()), 2 * shown.width()) << "two lines at most";
        return cp1250::toUtf8(shown.caption());
    };
    const std::string noPatients = "Nie ma jeszcze pacjentów. Dodaj pierwszego przyciskiem „Dodaj pacjenta” (Ctrl+N).";
    EXPECT_EQ(hint(), noPatients);

    thenType("Zofia Żółć");
    Input::pressKey('N', ssCtrl);
    EXPECT_EQ(hint(), "");
    struct Case {
        std::string typed;
        std::string hint;
    };
    // Search text quoted in the hint is cut after 40 characters: 50 letters q come back as 40 and
    // an ellipsis. "zofia" finds the one patient, so the hint goes although the field is not
    // empty.
    const Case cases[] = {
        { "żółw", "Nikt nie pasuje do „żółw”." },
        { "zofia", "" },
        { std::string(50, 'q'), "Nikt nie pasuje do „" + std::string(40, 'q') + "…”." },
        { "", "" },
    };
    for (const Case& c : cases) {
        list().searchField()->setText(cp1250::fromUtf8(c.typed));
        EXPECT_EQ(hint(), c.hint) << c.typed;
    }

    answer = mrYes;
    // The Delete key has to reach the list, so the list takes the focus first. Archiving the last
    // patient shown must bring a hint of its own, not the one for a program without patients.
    Input::focus(patients);
    Input::pressKey(vk::Delete);
    EXPECT_EQ(hint(), "Wszyscy pacjenci są w archiwum. Zaznacz „Pokaż zarchiwizowanych”, aby ich zobaczyć.");
    Input::click(*list().archivedToggle());
    EXPECT_EQ(hint(), "");
}

TEST_F(LexoriaWindowTest, DelArchivesAfterTheQuestionAndTheToggleShowsArchivedPatientsAgain)
{
    add("Anna K.");
    add("Jan");
    openWindow();
    Input::focus(*list().list());
    // The newest patient comes first, so Jan, added second, is row 0 and Anna K. is row 1.
    list().list()->setItemIndex(1); // Anna K.
    answer = mrNo;
    Input::pressKey(vk::Delete);
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix that leaves the rest of the question free.
    EXPECT_EQ(messages[0].rfind("Zarchiwizować pacjenta Anna K.? Historia zostanie zachowana", 0), 0u) << messages[0];
    EXPECT_EQ(shownRows().size(), 2u);
    answer = mrYes;
    // No row is selected again here: after the refusal the selection must still be on Anna K., or
    // this second Delete would archive someone else.
    Input::pressKey(vk::Delete);
    EXPECT_EQ(shownRows(), (std::vector<std::string> { "Jan" }));

    Input::click(*list().archivedToggle());
    EXPECT_EQ(shownRows(), (std::vector<std::string> { "Jan", "Anna K. (archiwum)" }));
}

TEST_F(LexoriaWindowTest, EachPatientKeepsTheirOwnSettingsAndANewOneStartsFromTheDefaults)
{
    const int64_t anna = add("Anna K.");
    const int64_t jan = add("Jan");
    openWindow();
    window->showPatient(anna);
    Input::click(*form->CkPodpis);
    Input::click(*form->CkZestawy);
    Input::click(*form->RBZdania);
    // The box starts checked, so the click cleared it. The assertion stops the test if that
    // default changes, since the stored "0" and the comparison with Jan below depend on it.
    ASSERT_FALSE(form->CkPodpis->checked());
    Input::pressKey(vk::Escape); // "Wróć" keeps them
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(settingOf(anna, "TavikCkPodpis"), "0");
    EXPECT_EQ(settingOf(anna, "TavikRBZdania"), "1");

    // Both patients are shown through the same form, so opening Jan's page must reset what Anna's
    // left in the controls, and coming back to her must load her stored values again.
    window->showPatient(jan);
    EXPECT_TRUE(form->CkPodpis->checked()) << "Jan has no settings of his own: the panel's defaults";
    EXPECT_TRUE(form->RBCzasownik->checked());
    window->showList();
    window->showPatient(anna);
    EXPECT_FALSE(form->CkPodpis->checked());
    EXPECT_TRUE(form->RBZdania->checked());
    EXPECT_TRUE(messages.empty());
}

TEST_F(LexoriaWindowTest, WithoutSoundTheTherapistIsAskedAndATrainingKeepsTheSettingsFirst)
{
    const int64_t anna = add("Anna K.");
    openWindow();
    window->showPatient(anna);
    int trainings = 0;
    window->isSoundAvailable = [] { return false; };
    // The real training is replaced by a count and a ready outcome. The stored setting is checked
    // inside the callback because a check after the click could not tell whether it was saved
    // before or after the training.
    window->runTraining = [&](const Patient& p) {
        ++trainings;
        EXPECT_EQ(settingOf(p.id, "TavikCkPodpis"), "0") << "kept before the training";
        return deliveredTraining();
    };
    Input::click(*form->CkPodpis);
    // Refusing the question must stop the start, so the count stays 0; the same question answered
    // with yes below lets one training through.
    answer = mrCancel;
    Input::pressKey(vk::Return); // "Rozpocznij trening"
    EXPECT_EQ(trainings, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Pacjent nie usłyszy nagrań"), std::string::npos) << messages[0];

    answer = mrYes;
    // A delivered training is followed by the results window, which holds up the click until it is
    // closed, so its Return is queued first.
    headless.after(0.1, [] { Input::pressKey(vk::Return); }); // OK on the results window
    Input::click(*window->patientPage()->startButton());
    EXPECT_EQ(trainings, 1);
}

// A value refused as the focus leaves its field for "Rozpocznij trening" starts nothing: the
// press that brought up the message clicks nothing, as Enter's check stops the button.
TEST_F(LexoriaWindowTest, AValueRefusedAsTheMouseGoesToStartStartsNoTraining)
{
    const int64_t anna = add("Anna K.");
    openWindow();
    window->showPatient(anna);
    std::vector<std::string> minutes;
    window->isSoundAvailable = [] { return true; };
    window->runTraining = [&](const Patient&) {
        minutes.push_back(form->ECzasTreningu->text());
        return deliveredTraining();
    };
    headless.messageBoxResponder = [this](const MessageBoxRequest& box) {
        messages.push_back(cp1250::toUtf8(box.text)); // the settings panel's own box, in its own font
        return mrOk;
    };
    Input::focus(*form->ECzasTreningu);
    // Selects the whole field, so the typed 2 replaces the 30 instead of being added to it.
    Input::pressKey('A', ssCtrl);
    Input::typeText("2"); // below the five minutes the field takes
    Input::click(*window->patientPage()->startButton());
    EXPECT_TRUE(minutes.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Wartość poza zakresem: 2.", 0), 0u) << messages[0];
    EXPECT_EQ(form->ECzasTreningu->text(), "30") << "the field has its value back";

    headless.after(0.1, [] { Input::pressKey(vk::Return); }); // OK on the results window
    // The same button pressed with the restored value must work: the list then holds one entry,
    // "30", which shows that the refused press neither started a training nor left the button
    // blocked.
    Input::click(*window->patientPage()->startButton());
    EXPECT_EQ(minutes, (std::vector<std::string> { "30" }));
}

TEST_F(LexoriaWindowTest, TheResultsWindowShowsATooShortTrainingAsSuchAndUnfoldsItsSettings)
{
    TrainingRecord record;
    record.startedAt = "2026-12-31T09:15:03.250";
    record.Props = "TavikCkPodpis=1; TavikRBZdania=1; TavikUDNoElements=6; ";
    record.Percent = 0;
    EXPECT_NE(summarytext::score(record).find("nie liczy się"), std::string::npos);
    // The columns are separated by tabs. The start time is turned to day first and loses its
    // seconds, the exercise name comes from the setting TavikRBZdania=1, and levels and reaction
    // time that the record does not have appear as dashes, not as zeros.
    EXPECT_EQ(summarytext::historyRow(record), "31.12.2026 09:15\tZdania\t–→–\t0/0\tnie liczy się\t–");

    ResultsWindow results(nullptr, "Anna K.", record);
    results.show();
    const int folded = results.height();
    EXPECT_FALSE(results.settingsList()->isVisible());
    Input::click(*results.settingsToggle());
    EXPECT_TRUE(results.settingsList()->isShowing());
    EXPECT_GT(results.height(), folded);
    // The settings text ends with a separator, which must not yield an empty fourth row.
    EXPECT_EQ(results.settingsList()->items(),
        (std::vector<std::string> { "TavikCkPodpis=1", "TavikRBZdania=1", "TavikUDNoElements=6" }));
    EXPECT_GE(results.okButton()->height(), 32);
    EXPECT_GE(results.font().size(), 11);
}

TEST_F(LexoriaWindowTest, WithoutADatabasePatientsAreKeptForTheRunAndTheirRecordsGoToTheFallbackFile)
{
    // The open database is let go before its file is overwritten. The temporary stream below is
    // closed at the end of its statement, so the text is on disk when the new caseload opens the
    // file.
    caseload.reset();
    std::ofstream(databasePath) << "no database here\n";
    caseload = std::make_unique<Caseload>(databasePath);
    EXPECT_FALSE(caseload->hasDatabase());
    EXPECT_NE(caseload->takeStartMessage().find("nie jest bazą danych"), std::string::npos);
    openWindow();
    thenType("Zofia Żółć");
    Input::pressKey('N', ssCtrl);
    ASSERT_EQ(shownRows(), (std::vector<std::string> { "Zofia Żółć" }));

    const int64_t id = list().selectedId();
    window->showPatient(id);
    Input::click(*form->CkPodpis);
    window->showList();
    window->showPatient(id);
    EXPECT_FALSE(form->CkPodpis->checked()) << "the settings are kept for the run";
    EXPECT_TRUE(messages.empty());

    TRN_RESULTS results;
    results.Total = 3;
    TrainingRecord stored;
    // The patient exists in memory alone, yet the results must end up somewhere: the outcome names
    // the fallback file, the message tells the therapist its path, and the first line of the file
    // carries the patient's name in UTF-8.
    SaveOutcome saved = caseload->storeResults(*caseload->patient(id), results, &stored);
    EXPECT_EQ(saved.place, SaveOutcome::Place::FallbackFile);
    EXPECT_NE(saved.message.find(saved.fallbackFile), std::string::npos) << saved.message;
    std::ifstream file(saved.fallbackFile);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_NE(line.find("Zofia Żółć"), std::string::npos) << line;
}

TEST_F(LexoriaWindowTest, TheNoteIsWrittenOnSeveralLinesEnterBreakingThemAndCtrlEnterKeepingIt)
{
    const int64_t anna = add("Anna K.");
    ASSERT_EQ(caseload->setNote(anna, "Afazja Broki."), "");
    openWindow();
    headless.after(0.1, [] {
        Input::pressKey(vk::Return); // the caret starts at the end of the note
        Input::typeText(cp1250::fromUtf8("Ćwiczy w domu."));
        Input::pressKey(vk::Return, ssCtrl);
    });
    Input::click(*list().noteButton());
    EXPECT_TRUE(messages.empty());
    std::optional<Patient> kept = caseload->patient(anna);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->note, "Afazja Broki.\nĆwiczy w domu.");

    // A line break is typed before Escape, so the note in the dialog really differs from the
    // stored one and the check below proves that the change was dropped.
    headless.after(0.1, [] {
        Input::pressKey(vk::Return);
        Input::pressKey(vk::Escape);
    });
    Input::click(*list().noteButton());
    EXPECT_EQ(caseload->patient(anna)->note, "Afazja Broki.\nĆwiczy w domu.") << "Esc keeps the note as it was";
}

TEST_F(LexoriaWindowTest, ANoteWithALineBreakStaysOnOneLineAboveThePanel)
{
    const int64_t anna = add("Anna K.");
    struct Case {
        std::string note;
        std::string shownStart;
        bool isCut;
    };
    // Line breaks are shown as " / ", and "\r\n" counts as one break, not two. The second note is
    // too long for the label and has to be cut; the expected start stops after two x because the
    // place of the cut depends on the width of the text.
    const Case cases[] = {
        { "Afazja Broki.\nPo udarze.", "Notatka: Afazja Broki. / Po udarze.", false },
        { "Pierwsza.\r\nDruga: " + std::string(60, 'x') + " " + std::string(60, 'y'), "Notatka: Pierwsza. / Druga: xx",
            true },
    };
    openWindow();
    for (const Case& c : cases) {
        ASSERT_EQ(caseload->setNote(anna, c.note), "");
        window->showPatient(anna);
        PatientPage& page = *window->patientPage();
        TLabel* note = page.noteLabel();
        std::string shown = cp1250::toUtf8(note->caption());
        EXPECT_EQ(shown.rfind(c.shownStart, 0), 0u) << shown;
        EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
        // The ellipsis takes three bytes in UTF-8, so the last three bytes are compared. The size
        // is checked first because on a shorter text the subtraction would wrap around and substr
        // would throw.
        EXPECT_EQ(shown.size() >= 3 && shown.substr(shown.size() - 3) == "…", c.isCut) << shown;
        EXPECT_LE(note->top() + note->height(), page.startButton()->top()) << "clear of the panel's row";
        EXPECT_LE(note->left() + note->width(), page.width());
        EXPECT_LE(note->canvas().textWidth(note->caption()), note->width()) << shown;
        window->showList();
    }
}

TEST_F(LexoriaWindowTest, WhenTheSystemEndsTheProgramItClosesWithoutAQuestionAndKeepsTheSettings)
{
    const int64_t anna = add("Anna K.");
    // Built without openWindow because showModal below shows the window itself.
    window = std::make_unique<LexoriaWindow>(nullptr, *caseload, *form);
    window->showPatient(anna);
    answer = mrNo; // were a question asked, it would keep the program open
    // Both actions run inside the loop of showModal. The click comes first, so there is an unsaved
    // change on the patient's page when the program is ended.
    headless.after(0.1, [this] { Input::click(*form->CkPodpis); });
    headless.after(0.2, [] { EventLoop::terminate(); }); // as a signal or the session's end does
    window->showModal();
    // Cleared as soon as showModal has returned, so the terminated state does not reach any loop
    // run later.
    EventLoop::resetTerminated();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(settingOf(anna, "TavikCkPodpis"), "0");
}

// Every control of a window (but the module's settings panel, which keeps its own look) at
// 11 points or more, and every button 32 pixels high or more.
void expectReadable(const TControl& control, const TControl* skipped, const std::string& where)
{
    // A hidden or skipped control ends the walk for everything inside it, so a page must be
    // showing to be checked. A null pointer skips nothing, as no control has that address.
    if (&control == skipped || !control.isVisible())
        return;
    const std::string what = where + ": " + typeid(control).name() + " '" + cp1250::toUtf8(control.caption()) + "'";
    EXPECT_GE(control.font().size(), 11) << what;
    if (dynamic_cast<const TButton*>(&control)) {
        EXPECT_GE(control.height(), 32) << what;
    }
    if (auto* parent = dynamic_cast<const TWinControl*>(&control))
        for (int i = 0; i < parent->controlCount(); ++i)
            expectReadable(*parent->controls(i), skipped, where);
}

TEST_F(LexoriaWindowTest, EveryWindowOfTheProgramShowsItsTextAtElevenPointsOrMore)
{
    const int64_t anna = add("Anna K.");
    ASSERT_EQ(caseload->setNote(anna, "Afazja Broki."), "");
    openWindow();
    expectReadable(*window, form->Panel_Tavik, "patients");
    window->showPatient(anna);
    expectReadable(*window, form->Panel_Tavik, "patient");
    window->showList();

    TrainingRecord record;
    record.startedAt = "2026-12-31T09:15:03.250";
    record.Props = "TavikCkPodpis=1; ";
    ResultsWindow results(nullptr, "Anna K.", record, "Zapisano.");
    results.show();
    // Unfolds the settings list, which would otherwise be hidden and so passed over by the walk.
    Input::click(*results.settingsToggle());
    expectReadable(results, nullptr, "results");
    TextDialog note(nullptr, "Notatka", "Notatka o pacjencie:", "Afazja", TextDialog::Lines::several);
    note.show();
    expectReadable(note, nullptr, "note");
    PlanPreviewDialog plan(nullptr, m_dir.file("none.dat"), {}, {}, "");
    plan.show();
    expectReadable(plan, nullptr, "plan preview");
}

// Every visible control inside its parent's client area and clear of its visible siblings;
// the module's settings panel is checked as one control (its inside keeps its own layout).
// The chart's hint is drawn over the chart on purpose.
void expectLaidOut(const TWinControl& parent, const TControl* panel, const std::string& where)
{
    std::vector<const TControl*> shown;
    for (int i = 0; i < parent.controlCount(); ++i)
        if (parent.controls(i)->isVisible())
            shown.push_back(parent.controls(i));
    // Child positions are relative to the parent, so they are compared with 0 and with the width
    // and height of the client area, not with its edges.
    const TRect room = parent.clientRect();
    auto name = [](const TControl* c) {
        return std::string(typeid(*c).name()) + " '" + c->name() + "' '" + cp1250::toUtf8(c->caption()) + "'";
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const TRect r = shown[i]->boundsRect();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= room.width() && r.bottom <= room.height())
            << where << ": " << name(shown[i]) << " outside its parent " << name(&parent);
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const TRect o = shown[j]->boundsRect();
            // The comparisons are strict, so controls that merely touch do not overlap: with one
            // ending at 100 and the next starting at 100, 100 < 100 is false.
            const bool overlap = r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom;
            const bool onPurpose = shown[i]->name() == "HistoryChartHint" || shown[j]->name() == "HistoryChartHint";
            EXPECT_FALSE(overlap && !onPurpose) << where << ": " << name(shown[i]) << " over " << name(shown[j]);
        }
        // The panel has already been checked against its parent and siblings above; it is only not
        // entered. Controls that are not a TWinControl have no children to visit.
        if (auto* inner = dynamic_cast<const TWinControl*>(shown[i]); inner && shown[i] != panel)
            expectLaidOut(*inner, panel, where);
    }
}

void expectOnScreen(const TForm& form, const std::string& where)
{
    // A form exactly as large as the screen passes: at left 0 and width 800 the right edge is 800,
    // which is still within an 800 pixel screen.
    EXPECT_TRUE(form.left() >= 0 && form.top() >= 0 && form.left() + form.width() <= Screen().width()
        && form.top() + form.height() <= Screen().height())
        << where << ": " << form.left() << "," << form.top() << " " << form.width() << "x" << form.height();
}

TEST_F(LexoriaWindowTest, EveryPageAndDialogFitsTheScreenWithNothingCutOffOrOverlapping)
{
    // The fixture writes to the same database file, so the caseload is closed first and opened
    // again on the filled one.
    caseload.reset();
    HistoryFixture::fill(databasePath, 12);
    caseload = std::make_unique<Caseload>(databasePath);
    // Relies on the fixture having put in at least two patients, and at least one training for
    // this one, which the results window below takes as its record.
    const int64_t zofia = caseload->patients(false)[1].id;
    const struct {
        int width, height;
    } screens[] = { { 800, 600 }, { 1024, 600 }, { 1024, 768 }, { 1920, 1080 } };
    for (const auto& s : screens) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        // Comes before the window is built, so that the window and the dialogs of this round are
        // laid out for this size.
        headless.setScreen(s.width, s.height);
        openWindow();
        expectOnScreen(*window, size);
        expectLaidOut(*window, form->Panel_Tavik, size + " patients");
        // The pictures are written to the build folder under the page and the screen size, and
        // nothing here compares them; the checks are those on the bounds.
        Renderer::renderToPng(*window, std::string(TAVIK_BUILD_FOLDER) + "/lexoria-patients-" + size + ".png");
        window->showPatient(zofia);
        expectLaidOut(*window, form->Panel_Tavik, size + " patient");
        Renderer::renderToPng(*window, std::string(TAVIK_BUILD_FOLDER) + "/lexoria-patient-" + size + ".png");

        ResultsWindow results(nullptr, "Anna K.", caseload->lastTrainings(zofia, 1).at(0), "Zapisano.");
        results.show();
        // Measured unfolded, when the window is at its tallest and most likely to run off a 600
        // pixel screen.
        Input::click(*results.settingsToggle());
        expectOnScreen(results, size + " results");
        expectLaidOut(results, nullptr, size + " results");
        Renderer::renderToPng(results, std::string(TAVIK_BUILD_FOLDER) + "/lexoria-results-" + size + ".png");
        PlanPreviewDialog plan(nullptr, m_dir.file("none.dat"), {}, {}, "");
        plan.show();
        EXPECT_FALSE(plan.start()) << "no simulator: the reason in the status line";
        expectOnScreen(plan, size + " plan preview");
        expectLaidOut(plan, nullptr, size + " plan preview");
        Renderer::renderToPng(plan, std::string(TAVIK_BUILD_FOLDER) + "/lexoria-plan-" + size + ".png");
        TextDialog note(nullptr, "Notatka", "Notatka o pacjencie:", "Afazja", TextDialog::Lines::several);
        note.show();
        expectOnScreen(note, size + " note");
        expectLaidOut(note, nullptr, size + " note");
        // Ends this window before the next size is set. Otherwise openWindow would build the next
        // one while the old one still existed.
        window.reset();
    }
}

TEST(TrainingFigures, WithoutACorrectAnswerTheAverageReactionIsShownAsNone)
{
    // The module reports an average of 0 when no answer was correct, beside a real minimum
    // and maximum; 0 s would read as the patient's time.
    struct Case {
        int correct;
        float avgReaction;
        const char* figure;
        const char* rowEnd;
    };
    // Minimum and maximum are the same in both cases, so the average alone makes the difference: 0
    // correct answers give a dash in its place, 2 give "4,5 s" with a decimal comma.
    const Case cases[] = {
        { 0, 0.0f, "10,0 s; –; 36,0 s", "\t–" },
        { 2, 4.5f, "10,0 s; 4,5 s; 36,0 s", "\t4,5 s" },
    };
    for (const Case& c : cases) {
        TrainingRecord r;
        r.startedAt = "2026-12-31T09:15:03.250";
        r.LevelStart = r.LevelStop = 1;
        r.Total = 5;
        r.Correct = c.correct;
        // Keeps correct and incorrect answers adding up to the total of 5: 0 and 5 in the first
        // case, 2 and 3 in the second.
        r.Incorrect = 5 - c.correct;
        r.minReaction = 10;
        r.maxReaction = 36;
        r.avgReaction = c.avgReaction;
        r.Percent = 99;
        std::string figure;
        // The figure is found by its label; if no label matches, the string stays empty and the
        // comparison below fails.
        for (const auto& [label, value] : summarytext::figures(r))
            if (label == "Czas reakcji: najkrótszy, średni, najdłuższy")
                figure = value;
        EXPECT_EQ(figure, c.figure) << c.correct;
        std::string row = summarytext::historyRow(r);
        // Takes the last column together with the tab before it, so "\t–" proves that the dash is
        // the whole column and not the end of a longer text.
        EXPECT_EQ(row.substr(row.rfind('\t')), c.rowEnd) << c.correct;
        EXPECT_EQ(summarize(r).avgReaction.has_value(), c.correct > 0) << c.correct;
    }
}

} // namespace
