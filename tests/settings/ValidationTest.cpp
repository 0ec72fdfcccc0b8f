/*
 * Types into the settings panel's number fields through simulated focus and keys, then checks the
 * text left in the field, the message boxes raised and, for keys that press a button, the modal
 * result. Expected messages are built by the validation functions, and one test pins their wording
 * literally, so the other comparisons rest on it. The form and the recorded message boxes are
 * shared by the cases of a loop, so each pass resets them before it types.
 */
#include "settings/SettingsValidation.h"
#include "tests/settings/PanelFixture.h"

namespace {

using ValidationTest = PanelFixture;

TEST_F(ValidationTest, TrainingTimeIsTrimmedAndChecked)
{
    struct Case {
        const char* typed;
        const char* shown;   // the field afterwards
        std::string message; // empty: none
    };
    // White space round the digits is dropped, tab and carriage return included, while a sign or a
    // colon makes the text no number. The fourteen nines must be reported as out of range, not
    // wrap into 5 to 60.
    const Case cases[] = {
        { " 45 ", "45", "" },
        { "\t7\r", "7", "" },
        { "4a", "30", validation::notANumberMessage("4a") },
        { "", "30", validation::notANumberMessage("") },
        { "12:30", "30", validation::notANumberMessage("12:30") },
        { "-5", "30", validation::notANumberMessage("-5") },
        { "0", "30", validation::outOfRangeMessage("0", 5, 60) },
        { "99999999999999", "30", validation::outOfRangeMessage("99999999999999", 5, 60) },
    };
    for (const Case& c : cases) {
        headless.clearMessageBoxes();
        // Sets the text a refused entry must bring back. Without it the case "4a" would find the 7
        // accepted just before.
        form->ECzasTreningu->setText("30");
        enter(*form->ECzasTreningu, c.typed);
        EXPECT_EQ(form->ECzasTreningu->text(), c.shown) << c.typed;
        if (c.message.empty()) {
            EXPECT_TRUE(messages().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(messages().size(), 1u) << c.typed;
        const MessageBoxRequest& box = headless.messageBoxes()[0].request;
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, MessageBoxRequest::Icon::error);
        EXPECT_EQ(box.buttons, uint32_t(mbCancel));
    }
}

TEST_F(ValidationTest, MessageTextsAreTheSystemsOwn)
{
    EXPECT_EQ(validation::notANumberMessage("4a"),
        pl("Nieprawidłowa wartość: 4a.\nMusi być wprowadzona wartość numeryczna dodatnia."));
    EXPECT_EQ(
        validation::outOfRangeMessage("0", 5, 60), pl("Wartość poza zakresem: 0.\nDopuszczalny zakres to: 5 - 60."));
}

TEST_F(ValidationTest, DelayFallsBackToTenAfterAMessage)
{
    // Two clicks make the entry text 12, so the 10 after the refusal shows a fixed fallback and
    // not the restored entry text.
    clickArrow(*form->UDOpoznienie, TUDBtnType::btNext, 2);
    EXPECT_EQ(form->EOpoznienie->text(), "12");
    enter(*form->EOpoznienie, "50");
    EXPECT_EQ(messages(), std::vector<std::string> { validation::outOfRangeMessage("50", 5, 30) });
    EXPECT_EQ(form->EOpoznienie->text(), "10");
}

TEST_F(ValidationTest, UpperThresholdOutOfRangeChangesNothingElse)
{
    // A refused value must not push the lower threshold, as the accepted 20 does in the test of
    // the Enter key below.
    enter(*form->EPoziomWyzszy, "120");
    EXPECT_EQ(messages(), std::vector<std::string> { validation::outOfRangeMessage("120", 15, 100) });
    EXPECT_EQ(form->EPoziomWyzszy->text(), "80");
    EXPECT_EQ(form->EPoziomNizszy->text(), "60");
    EXPECT_EQ(form->EPoziomAktualny->text(), "60-80");
}

// The field that lost the focus to a message keeps the text of when it took the focus, even
// when the user went through another field in between.
TEST_F(ValidationTest, EachFieldRestoresItsOwnEntryText)
{
    // The accepted 45 becomes this field's entry text on its next focus. The refusal in the other
    // field comes between to show that the two texts are kept apart.
    enter(*form->ECzasTreningu, "45");
    enter(*form->EPoziomNizszy, "abc");
    EXPECT_EQ(form->EPoziomNizszy->text(), "60");
    EXPECT_EQ(form->ECzasTreningu->text(), "45");
    enter(*form->ECzasTreningu, "x");
    EXPECT_EQ(form->ECzasTreningu->text(), "45");
}

// Enter, Escape and Alt with a button's letter act while the focus stays in the field: the
// field's check runs first, and a refused text keeps the button from acting.
TEST_F(ValidationTest, ButtonsPressedFromAFieldRunItsCheckFirst)
{
    struct Action {
        const char* name;
        uint16_t key;
        TShiftState shift;
        TModalResult result;
    };
    const Action actions[] = {
        { "Enter", vk::Return, 0, mrOk },
        { "Escape", vk::Escape, 0, mrCancel },
        { "Alt+Z", 'Z', ssAlt, mrOk },
        { "Alt+A", 'A', ssAlt, mrCancel },
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        for (const char* typed : { "0", "45" }) {
            headless.clearMessageBoxes();
            // An accepted pass leaves mrOk or mrCancel behind, which would hide that a refused one
            // sets nothing.
            form->setModalResult(mrNone);
            form->ECzasTreningu->setText("30");
            Input::focus(*form->ECzasTreningu);
            // The expected 45 holds only if Delete removes the whole old text, not just one
            // character.
            Input::pressKey(vk::Delete);
            Input::typeText(typed);
            Input::pressKey(a.key, a.shift);
            bool refused = std::string(typed) == "0";
            EXPECT_EQ(messages().size(), refused ? 1u : 0u);
            EXPECT_EQ(form->ECzasTreningu->text(), refused ? "30" : typed);
            EXPECT_EQ(form->modalResult(), refused ? mrNone : a.result);
            // Drops the focus so that the next pass enters the field anew with 30 as its text.
            leave();
        }
    }
}

TEST_F(ValidationTest, EnterOnAThresholdAppliesTheThresholdRuleFirst)
{
    Input::focus(*form->EPoziomWyzszy);
    Input::pressKey(vk::Delete);
    Input::typeText("20");
    Input::pressKey(vk::Return);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form->modalResult(), mrOk);
    EXPECT_EQ(form->EPoziomWyzszy->text(), "20");
    EXPECT_EQ(form->EPoziomNizszy->text(), "5");
    // After the rule has run, the field shows the numbers strictly between the thresholds: 5 + 1 =
    // 6 and 20 - 1 = 19.
    EXPECT_EQ(form->EPoziomAktualny->text(), "6-19");
}

TEST_F(ValidationTest, ReadOnlyLevelFieldIsNotChecked)
{
    // The global level offers no level before the material is loaded; leaving its read-only
    // field must not complain about that.
    Input::focus(*form->EPoziom);
    leave();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form->EPoziom->text(), "1");
}

} // namespace
