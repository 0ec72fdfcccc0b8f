/*
 * Checks how a memo wraps text, moves its caret, scrolls and selects, by typing, pressing keys and
 * using the mouse on a form with the headless backend. The memo's text is one string with '\n'
 * between paragraphs, and the caret and the shown lines are offsets into it, so the expected
 * numbers are counted from the start of the whole text. A default button beside the memo counts
 * its clicks, which tells whether Enter went to the field or to the button.
 */
#include "tests/widgets/HeadlessFixture.h"

#include "support/Cp1250.h"
#include "widgets/FontEngine.h"

#include <string_view>

namespace {

class MemoTest : public HeadlessFixture {
protected:
    MemoTest()
    {
        form.setBounds(0, 0, 400, 300);
        form.font().setName("Arial");
        form.font().setSize(11);
        memo = form.add<TMemo>(Bounds(10, 10, 300, 100));
        ok = form.add<TButton>(Bounds(10, 200, 100, 32));
        ok->setDefault(true);
        ok->onClick = [this](TObject*) { ++okClicks; };
        form.show();
        Input::focus(*memo);
    }
    // The shown lines as their texts.
    std::vector<std::string> shownLines() const
    {
        std::vector<std::string> texts;
        // A line's range leaves out the '\n' that ends it but keeps a blank at which the text
        // wrapped.
        for (const TMemo::Line& l : memo->lines())
            texts.push_back(memo->text().substr(size_t(l.start), size_t(l.length)));
        return texts;
    }
    int caret() const { return memo->caret(); }

    TForm form { nullptr };
    TMemo* memo = nullptr;
    TButton* ok = nullptr;
    int okClicks = 0;
};

TEST_F(MemoTest, LinesBreakAtLineBreaksAndWrapAtBlanksWithinTheWidth)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A closing line break opens one more empty line, so "Ala\n\n" shows three. An empty list of
    // lines means that the exact breaks are not compared, only that there are at least two lines.
    const Case cases[] = {
        { "", { "" } }, { "Ala\nma kota", { "Ala", "ma kota" } }, { "Ala\n\n", { "Ala", "", "" } },
        { cp1250::fromUtf8("Afazja po udarze lewej półkuli, rozumienie czasowników słabsze niż rzeczowników."),
            { cp1250::fromUtf8("Afazja po udarze lewej półkuli, rozumienie "),
                cp1250::fromUtf8("czasowników słabsze niż rzeczowników.") } },
        { std::string(120, 'x'), {} }, // a word longer than the line goes on as far as it fits
    };
    FontEngine& fe = FontEngine::instance();
    // The text is inset 4 px on each side, which leaves 292 of the 300 px.
    const int room = memo->width() - 2 * 4;
    for (const Case& c : cases) {
        memo->setText(c.text);
        std::vector<std::string> shown = shownLines();
        std::string joined;
        for (const std::string& line : shown) {
            EXPECT_LE(fe.measure(memo->font(), line).width, room) << line;
            joined += line;
        }
        std::string unbroken = c.text;
        // Wrapping must neither drop nor repeat a character, so the joined lines equal the text
        // once its own line breaks are taken out.
        std::erase(unbroken, '\n');
        EXPECT_EQ(joined, unbroken) << "every character on one line";
        if (!c.lines.empty())
            EXPECT_EQ(shown, c.lines) << c.text;
        else
            EXPECT_GE(shown.size(), 2u);
    }
}

TEST_F(MemoTest, EnterBreaksTheLineArrowsMoveByLinesAndCtrlEnterIsTheWindowsDefaultButton)
{
    Input::typeText("Ala ma kota");
    Input::pressKey(vk::Return);
    Input::typeText("Kot");
    Input::pressKey(vk::Return);
    Input::pressKey(vk::Return);
    Input::typeText("Ola ma psa i rybki");
    EXPECT_EQ(memo->text(), "Ala ma kota\nKot\n\nOla ma psa i rybki");
    EXPECT_EQ(okClicks, 0) << "Enter stays in the field";

    struct Step {
        uint16_t key;
        TShiftState shift;
        int caret;
        std::string_view selected;
    };
    // The lines start at 0, 12, 16 and 17, so Home goes to 17 and six steps right give 23.
    Input::pressKey(vk::Home);
    for (int i = 0; i < 6; ++i)
        Input::pressKey(vk::Right);
    ASSERT_EQ(caret(), 23); // "Ola ma|"
    // Each step starts from the caret and selection the previous one left, so their order matters.
    // Up and Down aim for the column where the vertical movement began, even after passing shorter
    // lines.
    const Step steps[] = {
        { vk::Up, 0, 16, "" }, // the empty line
        { vk::Up, 0, 15, "" }, // "Kot" is shorter: its end
        { vk::Up, 0, 6, "" },  // back under where the caret started: "Ala ma|"
        { vk::End, 0, 11, "" },
        { vk::Down, 0, 15, "" },
        { vk::Home, ssShift, 12, "Kot" }, // the caret where it went, the selection behind it
        { vk::Home, 0, 12, "" },
        { vk::End, ssCtrl, 35, "" },
        { vk::Home, ssCtrl, 0, "" },
        { vk::Down, ssShift, 12, "Ala ma kota\n" },
    };
    for (const Step& s : steps) {
        Input::pressKey(s.key, s.shift);
        EXPECT_EQ(caret(), s.caret) << s.key;
        EXPECT_EQ(memo->selText(), s.selected) << s.key;
    }
    // "Ala ma kota\n" is still selected here, so the unchanged text also shows that Ctrl+Enter
    // does not replace the selection.
    Input::pressKey(vk::Return, ssCtrl);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(memo->text(), "Ala ma kota\nKot\n\nOla ma psa i rybki");
}

TEST_F(MemoTest, TheCaretStaysInViewAndAClickOrADragTakesTheLineUnderThePointer)
{
    for (int i = 0; i < 12; ++i) {
        Input::typeText("wiersz " + std::to_string(i));
        Input::pressKey(vk::Return);
    }
    // Twelve entries, each followed by Enter, make 13 lines with an empty one at index 12. Unless
    // some are out of view, the scrolling checks would prove nothing.
    ASSERT_LT(memo->visibleLines(), 13);
    Renderer::render(form);
    EXPECT_EQ(memo->lineOf(caret()), 12);
    // The caret's line is the last one shown: with five visible lines, for example, the top line
    // would be 8.
    EXPECT_EQ(memo->topLine(), 12 - memo->visibleLines() + 1);
    Input::pressKey(vk::Home, ssCtrl);
    EXPECT_EQ(memo->topLine(), 0);

    const int lineHeight = FontEngine::instance().measure(memo->font(), "Ag").height;
    // One and a half line heights below the inset is the middle of the second line, and 2 px into
    // the text is nearest to its start, offset 9.
    const TPoint second = memo->clientToForm({ 4 + 2, 4 + lineHeight + lineHeight / 2 });
    Input::clickAt(form, second.x, second.y);
    EXPECT_EQ(caret(), int(std::string("wiersz 0\n").size()));
    memo->setReadOnly(true);
    Input::pressKey(vk::Return);
    Input::typeText("x");
    EXPECT_EQ(memo->lineOf(caret()), 1);
    EXPECT_EQ(memo->lines().size(), 13u) << "a read-only memo only moves";
    // A drag from the second line up out of the field selects back to the start of the line above.
    Input::mouseDown(form, second.x, second.y);
    // The pointer is now above the memo, yet the move still reaches it because the button went
    // down there. ssLeft marks the button as held.
    Input::mouseMove(form, second.x, memo->top() - 5, ssLeft);
    Input::mouseUp(form, second.x, memo->top() - 5);
    // The press fixed one end of the selection at offset 9 and the caret moved to 0, so the nine
    // characters between include the line break.
    EXPECT_EQ(memo->selText(), "wiersz 0\n");
    EXPECT_EQ(caret(), 0);
}

} // namespace
