/*
 * Checks selection, scrolling, double clicks and drawing of a list box by sending keys, clicks and
 * wheel turns to a form on the headless backend, then reading back the list's indexes, two event
 * counters or a rendered frame. The fixture builds a new form and list for each test, fills the
 * list and gives it the focus. Positions are worked out in the list's own coordinates and passed
 * through clientToForm, because clicks and frame pixels are addressed in form coordinates.
 */
#include "widgets/ListBox.h"
#include "tests/widgets/HeadlessFixture.h"

#include <string>
#include <vector>

namespace {

// Twenty rows of 20 px in a box that shows five of them (100 px plus the 2 px border).
class ListBoxTest : public HeadlessFixture {
protected:
    ListBoxTest()
    {
        form.setBounds(0, 0, 400, 300);
        // The fixture never deletes the list: it passes the form in as owner and keeps a plain
        // pointer.
        list = new TListBox(&form);
        list->setParent(&form);
        list->setBounds(10, 10, 200, 104);
        list->setItemHeight(20);
        std::vector<std::string> rows;
        for (int i = 0; i < 20; ++i)
            rows.push_back("row " + std::to_string(i));
        list->setItems(rows);
        list->onChange = [this](TObject*) { ++changes; };
        list->onDblClick = [this](TObject*) { ++doubleClicks; };
        form.show();
        // pressKey names no target, so the key tests depend on the list having the focus.
        Input::focus(*list);
    }

    // Presses the left button on a row (0 = the first row shown).
    void pressRow(int shownRow)
    {
        // The 2 skips the top border and the 10 aims at the middle of a row: shown row 3 gives y =
        // 72. The row hit is therefore topIndex() + shownRow.
        TPoint at = list->clientToForm({ 40, 2 + shownRow * 20 + 10 });
        Input::clickAt(form, at.x, at.y);
    }

    TForm form { nullptr };
    TListBox* list = nullptr;
    int changes = 0;
    int doubleClicks = 0;
};

TEST_F(ListBoxTest, KeysMoveTheSelectionAndScrollItIntoView)
{
    struct Case {
        int from;
        int fromTop;
        uint16_t key;
        int index;
        int top;
    };
    // A page key moves four rows, one fewer than the box shows, and stops at either end. Scrolling
    // goes no further than needed: Down from row 4 with top row 0 reaches row 5 and moves the top
    // only to 1.
    const Case cases[] = {
        { -1, 0, vk::Down, 0, 0 },
        { -1, 0, vk::Up, 0, 0 },
        { 4, 0, vk::Down, 5, 1 },
        { 19, 15, vk::Down, 19, 15 },
        { 0, 0, vk::End, 19, 15 },
        { 19, 15, vk::Home, 0, 0 },
        { 0, 0, vk::Next, 4, 0 },
        { 18, 15, vk::Next, 19, 15 },
        { 10, 10, vk::Prior, 6, 6 },
        { 2, 0, vk::Prior, 0, 0 },
    };
    for (const Case& c : cases) {
        list->setItemIndex(c.from);
        // Set after the selection, so the case starts from this top row even if selecting has
        // scrolled the list.
        list->setTopIndex(c.fromTop);
        Input::pressKey(c.key);
        EXPECT_EQ(list->itemIndex(), c.index) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(list->topIndex(), c.top) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(ListBoxTest, ChangeFiresOnlyWhenTheUserSelectsAnotherRow)
{
    list->setItemIndex(3); // code: no event
    EXPECT_EQ(changes, 0);
    Input::pressKey(vk::Down);
    EXPECT_EQ(changes, 1);
    // Another change from code, so it adds nothing to the count, and the two keys then find row 0
    // already selected.
    list->setItemIndex(0);
    Input::pressKey(vk::Up); // already at the top
    Input::pressKey(vk::Home);
    EXPECT_EQ(changes, 1);
    pressRow(2);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(ListBoxTest, AClickSelectsTheRowUnderTheMouseOfTheScrolledList)
{
    list->setTopIndex(7);
    pressRow(3);
    EXPECT_EQ(list->itemIndex(), 10);
    EXPECT_EQ(list->itemAt(40, 2 + 5 * 20 + 1), -1); // the border below the last whole row
    // Two rows fit in the box, so the top row has to fall back from 7 to 0. The click at y = 62
    // lands where a fourth row would start.
    list->setItems({ "a", "b" });
    TPoint below = list->clientToForm({ 40, 2 + 3 * 20 });
    Input::clickAt(form, below.x, below.y);
    EXPECT_EQ(list->itemIndex(), -1) << "row 10 is gone, and the empty space selects nothing";
    EXPECT_EQ(list->topIndex(), 0);
}

TEST_F(ListBoxTest, ASecondPressOnTheSameRowSoonAfterIsADoubleClick)
{
    pressRow(1);
    headless.advance(300);
    pressRow(1);
    EXPECT_EQ(doubleClicks, 1);
    headless.advance(100);
    pressRow(1); // a third press starts a new pair
    EXPECT_EQ(doubleClicks, 1);

    headless.advance(1000);
    pressRow(2);
    headless.advance(600);
    pressRow(2); // too slow
    headless.advance(100);
    // This press comes soon enough to pair with the one before, so only the different row keeps it
    // from counting.
    pressRow(3); // another row
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(list->itemIndex(), 3);
}

TEST_F(ListBoxTest, ADoubleClickFromTheBackendCountsOnceAndTheWheelScrolls)
{
    TPoint at = list->clientToForm({ 40, 2 + 20 + 10 });
    Input::doubleClickAt(form, at.x, at.y);
    EXPECT_EQ(doubleClicks, 1);
    // A notch is three rows: two down give top row 6, and five up would give -9, which is held at
    // 0.
    Input::wheel(*list, -2);
    EXPECT_EQ(list->topIndex(), 6);
    Input::wheel(*list, 5);
    EXPECT_EQ(list->topIndex(), 0);
}

TEST_F(ListBoxTest, TheScrollBarPagesAndShowsOnlyWhenRowsDoNotFit)
{
    ASSERT_TRUE(list->hasScrollBar());
    TRect bar = list->scrollBarRect();
    TPoint low = list->clientToForm({ bar.left + 8, bar.bottom - 4 });
    Input::clickAt(form, low.x, low.y);
    EXPECT_EQ(list->topIndex(), 5);
    TPoint high = list->clientToForm({ bar.left + 8, bar.top + 2 });
    Input::clickAt(form, high.x, high.y);
    EXPECT_EQ(list->topIndex(), 0);
    EXPECT_EQ(list->itemIndex(), -1) << "paging does not select";

    // Five rows of 20 px fill the 100 px exactly, so this is the largest list without a bar.
    list->setItems({ "a", "b", "c", "d", "e" });
    EXPECT_FALSE(list->hasScrollBar());
    EXPECT_TRUE(list->scrollBarRect().isEmpty());
}

TEST_F(ListBoxTest, ColumnsAndTheSelectedRowAreDrawn)
{
    list->setColumnWidths({ 100 });
    list->setItems({ "Anna\t12", "Jan\t7" });
    list->setItemIndex(1);
    PixelBuffer frame = Renderer::render(form);
    // x = 90 is inside the first column but to the right of its short text, so the pixel shows the
    // row's background.
    TPoint selected = list->clientToForm({ 90, 2 + 20 + 3 });
    TPoint other = list->clientToForm({ 90, 2 + 3 });
    EXPECT_EQ(frame.colorAt(selected.x, selected.y), clHighlight);
    EXPECT_EQ(frame.colorAt(other.x, other.y), clWindow);

    // The second column starts at 100 px: nothing of it is drawn to the left of that.
    auto inkBetween = [&](int row, int from, int to) {
        // Ink is a pixel that differs from clWindow, so this works for an unselected row only; the
        // highlight of row 1 would count as ink.
        int ink = 0;
        for (int x = from; x < to; ++x)
            for (int y = 2 + row * 20 + 2; y < 2 + row * 20 + 18; ++y) {
                TPoint p = list->clientToForm({ x, y });
                ink += frame.colorAt(p.x, p.y) != clWindow;
            }
        return ink;
    };
    EXPECT_GT(inkBetween(0, 104, 130), 0);
    EXPECT_EQ(inkBetween(0, 50, 103), 0) << "\"Anna\" is short, and the 12 sits in its own column";
}

} // namespace
