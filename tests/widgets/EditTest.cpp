#include "tests/widgets/HeadlessFixture.h"

#include "support/Cp1250.h"
#include "widgets/FontEngine.h"

#include <string_view>

namespace {

// A one-line field too narrow for the patient's name typed into it.
class EditTest : public HeadlessFixture {
protected:
    EditTest()
    {
        form.setBounds(0, 0, 400, 120);
        form.font().setName("Arial");
        form.font().setSize(11);
        edit = form.add<TEdit>(Bounds(10, 10, 160, 23));
        other = form.add<TEdit>(Bounds(10, 50, 160, 23));
        form.show();
        Input::focus(*edit);
    }
    int widthOf(int length) const
    {
        return FontEngine::instance()
            .measure(edit->font(), std::string_view(edit->text()).substr(0, size_t(length)))
            .width;
    }
    // Where a caret at that position shows in the field, and the form point over it.
    int screenX(int position) const { return 1 + widthOf(position) - edit->scrollX(); }
    TPoint pointAt(int position) const { return edit->clientToForm({ screenX(position), edit->height() / 2 }); }
    // The columns the caret may take: one pixel clear of the two-pixel border on the right.
    int rightmost() const { return edit->width() - 4; }
    int length() const { return int(edit->text().size()); }

    const std::string name = cp1250::fromUtf8("Anna Maria Kowalska-Wiśniewska z domu Żółtowska");
    TForm form { nullptr };
    TEdit* edit = nullptr;
    TEdit* other = nullptr;
};

TEST_F(EditTest, TheVisiblePartFollowsTheCaretScrollingJustAsFarAsItMust)
{
    Input::typeText(name);
    ASSERT_GT(widthOf(length()), 2 * edit->width()) << "the name is longer than the field";
    enum Where { atStart, atRightEdge, asBefore };
    struct Step {
        uint16_t key;
        int repeat;
        int caret;
        Where where;
    };
    const int n = int(name.size());
    const Step steps[] = {
        { 0, 0, n, atRightEdge },           // typing at the end shows the end
        { vk::Left, 5, n - 5, asBefore },   // within the view nothing moves
        { vk::Home, 1, 0, atStart },        // the start again
        { vk::Right, 3, 3, asBefore },      //
        { vk::End, 1, n, atRightEdge },     //
        { vk::Home, 1, 0, atStart },        //
        { vk::Right, 30, 30, atRightEdge }, // past the right edge: just far enough to see it
        { vk::Left, 2, 28, asBefore },      //
    };
    int scrolled = -1;
    for (const Step& s : steps) {
        for (int i = 0; i < s.repeat; ++i)
            Input::pressKey(s.key);
        ASSERT_EQ(edit->caret(), s.caret) << s.key;
        const int x = screenX(s.caret);
        EXPECT_GE(x, 1) << s.caret;
        EXPECT_LE(x, rightmost()) << s.caret;
        switch (s.where) {
        case atStart:
            EXPECT_EQ(edit->scrollX(), 0) << s.caret;
            break;
        case atRightEdge:
            EXPECT_EQ(x, rightmost()) << s.caret;
            break;
        case asBefore:
            EXPECT_EQ(edit->scrollX(), scrolled) << s.caret;
            break;
        }
        scrolled = edit->scrollX();
    }

    // Going left past the left edge brings the caret just onto it.
    Input::pressKey(vk::End);
    int firstShown = 0;
    while (screenX(firstShown) < 1)
        ++firstShown;
    ASSERT_GT(firstShown, 5);
    while (edit->caret() > firstShown - 3) {
        Input::pressKey(vk::Left);
        EXPECT_GE(screenX(edit->caret()), 1) << edit->caret();
    }
    EXPECT_EQ(screenX(edit->caret()), 1) << "the caret on the left edge";

    // Deleting from the end never leaves room empty after the text.
    Input::pressKey(vk::End);
    for (int i = 0; i < 10; ++i)
        Input::typeText("\b");
    EXPECT_EQ(screenX(length()), rightmost());
    edit->setText("Anna");
    EXPECT_EQ(edit->scrollX(), 0);
}

TEST_F(EditTest, ClicksDoubleClicksAndDragsHitTheCharactersOfTheScrolledText)
{
    Input::typeText(name);
    ASSERT_GT(edit->scrollX(), 0);
    const int z = int(name.find('z')); // of "z domu"
    const int domu = z + 2;
    // A click a pixel beside a boundary still takes it.
    for (int position : { domu, domu + 2, length() - 1 }) {
        TPoint at = pointAt(position);
        Input::clickAt(form, at.x + 1, at.y);
        EXPECT_EQ(edit->caret(), position);
        EXPECT_EQ(edit->selLength(), 0);
    }
    const int scrolled = edit->scrollX();
    TPoint word = pointAt(domu + 1);
    Input::doubleClickAt(form, word.x, word.y);
    EXPECT_EQ(edit->selText(), "domu");
    EXPECT_EQ(edit->scrollX(), scrolled) << "the view stays where it was clicked";

    // A drag from the end of "domu" back to its start selects it, the caret where the pointer
    // stopped; moving the pointer after the release selects nothing more.
    TPoint from = pointAt(domu + 4), to = pointAt(domu);
    Input::mouseDown(form, from.x, from.y);
    Input::mouseMove(form, (from.x + to.x) / 2, from.y, ssLeft);
    Input::mouseMove(form, to.x, to.y, ssLeft);
    Input::mouseUp(form, to.x, to.y);
    Input::mouseMove(form, to.x - 30, to.y);
    EXPECT_EQ(edit->selText(), "domu");
    EXPECT_EQ(edit->caret(), domu);

    Renderer::renderToPng(form, std::string(TAVIK_BUILD_FOLDER) + "/edit-scrolled.png");
}

// Shift with a moving key moves the caret and keeps the other end of the selection where the
// selection started; selStart and selLength stay the selection's first character and size.
TEST_F(EditTest, ExtendingTheSelectionMovesTheCaretAndKeepsTheAnchor)
{
    edit->setText("Ala ma kota");
    Input::focus(*other);
    Input::focus(*edit);
    Input::pressKey(vk::End);
    struct Step {
        uint16_t key;
        TShiftState shift;
        int caret, selStart, selLength;
    };
    const Step steps[] = {
        { vk::Left, ssShift, 10, 10, 1 }, { vk::Left, ssShift, 9, 9, 2 }, { vk::Home, ssShift, 0, 0, 11 },
        { vk::Right, ssShift, 1, 1, 10 }, { vk::End, ssShift, 11, 11, 0 }, // back at the anchor
        { vk::Left, ssShift, 10, 10, 1 }, { vk::Left, ssShift, 9, 9, 2 },
        { vk::Left, 0, 9, 9, 0 },                                         // Left collapses to the selection's start
        { vk::Right, ssShift, 10, 9, 1 }, { vk::Home, ssShift, 0, 0, 9 }, // over the anchor: the selection turns round
        { vk::Right, 0, 9, 9, 0 },                                        // Right collapses to its end
    };
    for (const Step& s : steps) {
        Input::pressKey(s.key, s.shift);
        EXPECT_EQ(edit->caret(), s.caret) << s.key;
        EXPECT_EQ(edit->selStart(), s.selStart) << s.key;
        EXPECT_EQ(edit->selLength(), s.selLength) << s.key;
    }
    // Typing replaces the selection whichever way it was made.
    Input::pressKey(vk::End);
    for (int i = 0; i < 4; ++i)
        Input::pressKey(vk::Left, ssShift);
    Input::typeText("psa");
    EXPECT_EQ(edit->text(), "Ala ma psa");

    // A long text selected to its start shows its start.
    edit->setText(name);
    Input::pressKey(vk::End);
    ASSERT_GT(edit->scrollX(), 0);
    Input::pressKey(vk::Home, ssShift);
    EXPECT_EQ(edit->scrollX(), 0);
    EXPECT_EQ(edit->selLength(), int(name.size()));
}

} // namespace
