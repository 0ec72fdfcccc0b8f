/*
 * Tests the tempo dialog by answering it from within. ask() queues an action on the headless
 * backend and then calls AskTempo, which returns only once the dialog has closed. Meanwhile the
 * action finds the dialog as the active form and clicks, types or closes it, and the test compares
 * the number AskTempo gives back.
 */
#include "controlbar/AskTempo.h"
#include "tests/controlbar/BarFixture.h"

#include <functional>

namespace {

class TempoDialog : public BarFixture {
protected:
    // Opens the dialog with a tempo and acts on it once it shows.
    int32_t ask(int32_t tempo, std::function<void(TForm&)> act)
    {
        // Each call gets a new bar, so a dialog left over from an earlier case cannot be mistaken
        // for this one's.
        ControlPanel& b = makeBar(1024, 96);
        // Queued before AskTempo, which does not return until the dialog closes. Capturing by
        // reference works because this frame stays alive until then.
        headless.after(0.1, [&] {
            TForm* dialog = EventLoop::activeForm();
            ASSERT_NE(dialog, nullptr);
            shownCaption = dialog->caption();
            act(*dialog);
        });
        return AskTempo(&b, tempo);
    }

    static TRadioButton& choice(TForm& dialog, const char* caption)
    {
        for (TComponent* c : dialog.ownedComponents())
            if (auto* radio = dynamic_cast<TRadioButton*>(c); radio && radio->caption() == caption)
                return *radio;
        // The function returns a reference, so a missing caption has to throw; there is no null to
        // return.
        throw std::logic_error("no such choice");
    }

    std::string shownCaption;
};

TEST_F(TempoDialog, ReturnsTheMarkedChoiceHoweverItCloses)
{
    struct Case {
        int32_t tempo;
        std::function<void(TForm&)> act;
        int32_t result;
    };
    auto closeBox = [](TForm& d) { d.close(); };
    auto enter = [](TForm&) { Input::pressKey(vk::Return); };
    // Results 1, 2 and 3 are the slow, normal and fast choices. Tempo 7 matches none of them, so
    // nothing is marked and the result is 0, just as for tempo 0.
    const Case cases[] = {
        { 2, closeBox, 2 },
        { 1, enter, 1 },
        { 0, closeBox, 0 },
        { 7, enter, 0 },
        { 1,
            [](TForm& d) {
                Input::click(choice(d, "szybkie"));
                d.close();
            },
            3 },
        { 3,
            [](TForm& d) {
                Input::click(choice(d, "normalne"));
                Input::pressKey(vk::Return);
            },
            2 },
        { 0,
            [](TForm& d) {
                Input::click(choice(d, "wolne (domy\x9Clne)"));
                d.close();
            },
            1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.tempo, c.act), c.result) << "tempo " << c.tempo;
        EXPECT_EQ(shownCaption, "Przyspieszenie");
        for (TComponent* owned : bar->ownedComponents())
            EXPECT_EQ(dynamic_cast<TForm*>(owned), nullptr); // the dialog is gone
    }
}

TEST_F(TempoDialog, ArrowKeysMoveTheChoiceFromTheFocusedOne)
{
    struct Case {
        int32_t tempo;
        std::vector<uint16_t> keys;
        int32_t result;
    };
    // The dialog opens with the focus on the marked choice (on the first when none is marked);
    // Down from the last wraps round to the first.
    const Case cases[] = {
        { 1, { vk::Down }, 2 },
        { 1, { vk::Down, vk::Down }, 3 },
        { 3, { vk::Down }, 1 },
        { 2, { vk::Up }, 1 },
        { 1, { vk::Right, vk::Right, vk::Left }, 2 },
        { 0, { vk::Down }, 2 },
    };
    for (const Case& c : cases) {
        int32_t result = ask(c.tempo, [&c](TForm&) {
            for (uint16_t key : c.keys)
                Input::pressKey(key);
            // Return closes the dialog with whatever choice the arrows left. For tempo 0 the focus
            // starts on the first choice, so one Down gives 2.
            Input::pressKey(vk::Return);
        });
        EXPECT_EQ(result, c.result) << "tempo " << c.tempo;
    }
}

TEST_F(TempoDialog, LaidOutInFullAndOkClosesIt)
{
    // No choice is touched here, so the 3 passed in must come back through the OK button.
    int32_t result = ask(3, [](TForm& d) {
        EXPECT_EQ(d.boundsRect().width(), 200);
        EXPECT_EQ(d.boundsRect().height(), 185);
        for (TComponent* c : d.ownedComponents()) {
            if (auto* prompt = dynamic_cast<TLabel*>(c)) {
                EXPECT_EQ(prompt->boundsRect(), Bounds(8, 8, 177, 20));
                EXPECT_EQ(prompt->caption(), "Okre\x9Cl tempo zadania:");
            }
            if (auto* group = dynamic_cast<TGroupBox*>(c)) {
                EXPECT_EQ(group->boundsRect(), Bounds(8, 28, 176, 85));
            }
        }
        EXPECT_EQ(choice(d, "normalne").boundsRect().top, 38);
        // A separate pass, because the click ends the dialog and every position has to be checked
        // before that.
        for (TComponent* c : d.ownedComponents())
            if (auto* ok = dynamic_cast<TButton*>(c)) {
                EXPECT_EQ(ok->boundsRect(), Bounds(100, 120, 82, 30));
                Input::click(*ok);
            }
    });
    EXPECT_EQ(result, 3);
}

} // namespace
