#include "tests/widgets/HeadlessFixture.h"

#include "widgets/ListView.h"

namespace {

// A list of 100 rows: the text column counts 0..99 with leading zeros, the number column holds
// the values in reverse order, so the two sorts differ.
class ListViewTest : public HeadlessFixture {
protected:
    ListViewTest()
    {
        form.setBounds(0, 0, 400, 300);
        list = new TListView(&form);
        list->setParent(&form);
        list->setBounds(10, 10, 300, 200);
        list->setRowHeight(20);
        list->setColumns({ { "Nr", 80 }, { "Value", 80, TAlignment::taRightJustify } });
        std::vector<TListRow> rows;
        for (int i = 0; i < 100; ++i) {
            char nr[8];
            std::snprintf(nr, sizeof nr, "%03d", i);
            rows.push_back({ { nr, std::to_string(100 - i) }, { double(i), double(100 - i) }, i });
        }
        list->setRows(rows);
        form.show();
        Input::focus(*list);
    }
    TPoint centreOf(const TRect& r) const
    {
        return list->clientToForm({ (r.left + r.right) / 2, (r.top + r.bottom) / 2 });
    }
    TForm form { nullptr };
    TListView* list = nullptr;
};

TEST_F(ListViewTest, KeysMoveTheSelectionAndKeepItInView)
{
    // 200 px minus the border (4) and the headings (20): eight whole rows of 20 px.
    ASSERT_EQ(list->visibleRowCount(), 8);
    struct Step {
        uint16_t key;
        int selected;
        int top;
    };
    const Step steps[] = {
        { vk::Down, 0, 0 },
        { vk::Down, 1, 0 },
        { vk::Next, 8, 1 },
        { vk::Next, 15, 8 },
        { vk::Up, 14, 8 },
        { vk::Prior, 7, 7 },
        { vk::End, 99, 92 },
        { vk::Down, 99, 92 },
        { vk::Home, 0, 0 },
        { vk::Up, 0, 0 },
    };
    int changes = 0;
    list->onChange = [&](TObject*) { ++changes; };
    for (const Step& s : steps) {
        Input::pressKey(s.key);
        EXPECT_EQ(list->itemIndex(), s.selected) << "key " << s.key;
        EXPECT_EQ(list->topRow(), s.top) << "key " << s.key;
    }
    EXPECT_EQ(changes, 8); // Down at the end and Up at the top change nothing
}

TEST_F(ListViewTest, WheelScrollsThreeRowsANotchWithinTheRange)
{
    Input::wheel(*list, -2);
    EXPECT_EQ(list->topRow(), 6);
    Input::wheel(*list, 1);
    EXPECT_EQ(list->topRow(), 3);
    Input::wheel(*list, -100);
    EXPECT_EQ(list->topRow(), 92);
    Input::wheel(*list, 100);
    EXPECT_EQ(list->topRow(), 0);
    EXPECT_EQ(list->itemIndex(), -1); // scrolling selects nothing
}

TEST_F(ListViewTest, WheelOverAControlThatIgnoresItReachesItsParent)
{
    auto* panel = new TPanel(&form);
    panel->setParent(&form);
    panel->setBounds(320, 10, 60, 60);
    int notches = 0;
    form.onMouseWheel = [&](TObject*, TShiftState, int n, int, int, bool& handled) {
        notches += n;
        handled = true;
    };
    Input::wheel(*panel, -2);
    EXPECT_EQ(notches, -2);
    Input::wheel(*list, -1); // the list uses it itself
    EXPECT_EQ(notches, -2);
}

TEST_F(ListViewTest, ScrollBarArrowsTrackAndThumbScroll)
{
    TRect bar = list->scrollBarRect();
    ASSERT_FALSE(bar.isEmpty());
    TPoint down = list->clientToForm({ bar.left + 8, bar.bottom - 4 });
    Input::clickAt(form, down.x, down.y);
    EXPECT_EQ(list->topRow(), 1);
    TPoint track = list->clientToForm({ bar.left + 8, bar.bottom - 30 });
    Input::clickAt(form, track.x, track.y); // below the thumb: a page down
    EXPECT_EQ(list->topRow(), 8);
    // Dragging the thumb to the bottom of the track shows the last page.
    list->setTopRow(0);
    TPoint thumb = list->clientToForm({ bar.left + 8, bar.top + 20 });
    Input::mouseDown(form, thumb.x, thumb.y);
    Input::mouseMove(form, thumb.x, thumb.y + 1000, ssLeft);
    EXPECT_EQ(list->topRow(), 92);
    Input::mouseMove(form, thumb.x, thumb.y + 1, ssLeft);
    EXPECT_LE(list->topRow(), 1);
    Input::mouseUp(form, thumb.x, thumb.y + 1);
    Input::mouseMove(form, thumb.x, thumb.y + 1000);
    EXPECT_LE(list->topRow(), 1); // released: moving no longer drags
}

TEST_F(ListViewTest, HeadingsSortByTextOrNumberAndKeepTheSelectedRow)
{
    list->setItemIndex(5); // "005", value 95
    TPoint valueHeading = centreOf(list->headingRect(1));
    Input::clickAt(form, valueHeading.x, valueHeading.y);
    EXPECT_EQ(list->sortColumn(), 1);
    EXPECT_EQ(list->cell(0, 1), "1"); // by number, ascending: 1, 2, ... 100 (as text "10" < "2")
    EXPECT_EQ(list->cell(9, 1), "10");
    EXPECT_EQ(list->row(list->itemIndex()).tag, 5);
    EXPECT_GE(list->itemIndex(), list->topRow());
    EXPECT_LT(list->itemIndex(), list->topRow() + list->visibleRowCount());
    Input::clickAt(form, valueHeading.x, valueHeading.y); // again: descending
    EXPECT_EQ(list->sortOrder(), TSortOrder::descending);
    EXPECT_EQ(list->cell(0, 1), "100");
    EXPECT_EQ(list->row(list->itemIndex()).tag, 5);

    std::vector<TListRow> words = { { { "b" } }, { { "a" } }, { { "C" } } };
    list->sortBy(0, TSortOrder::ascending);
    list->setRows(words); // new rows follow the current sort, by bytes
    EXPECT_EQ(list->cell(0, 0), "C");
    EXPECT_EQ(list->cell(2, 0), "b");
    EXPECT_EQ(list->itemIndex(), -1);
}

TEST_F(ListViewTest, EnterAndDoubleClickActivateTheRow)
{
    std::vector<int64_t> activated;
    list->onActivate = [&](TObject*) { activated.push_back(list->row(list->itemIndex()).tag); };
    Input::pressKey(vk::Return); // nothing selected yet
    EXPECT_TRUE(activated.empty());
    TPoint third = centreOf(list->rowRect(2));
    Input::clickAt(form, third.x, third.y);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_TRUE(activated.empty());
    Input::doubleClickAt(form, third.x, third.y);
    Input::pressKey(vk::Down);
    Input::pressKey(vk::Return);
    EXPECT_EQ(activated, (std::vector<int64_t> { 2, 3 }));
    TPoint heading = centreOf(list->headingRect(0));
    Input::doubleClickAt(form, heading.x, heading.y); // one sort, no activation
    EXPECT_EQ(activated.size(), 2u);
    EXPECT_EQ(list->sortOrder(), TSortOrder::ascending);
}

TEST_F(ListViewTest, PaintsOnlyTheRowsInViewWithTheSelectionMarked)
{
    list->setItemIndex(3);
    PixelBuffer frame = Renderer::render(form);
    TRect selected = list->rowRect(3);
    TPoint inSelected = list->clientToForm({ selected.left + 2, selected.top + 3 });
    EXPECT_EQ(frame.colorAt(inSelected.x, inSelected.y), clHighlight);
    TRect other = list->rowRect(4);
    TPoint inOther = list->clientToForm({ other.left + 2, other.top + 3 });
    EXPECT_NE(frame.colorAt(inOther.x, inOther.y), clHighlight);
    EXPECT_TRUE(list->rowRect(8).isEmpty());

    list->setRows({});
    EXPECT_TRUE(list->scrollBarRect().isEmpty());
    EXPECT_TRUE(list->rowRect(0).isEmpty());
    Input::pressKey(vk::Down); // nothing to select, nothing breaks
    EXPECT_EQ(list->itemIndex(), -1);
}

TEST_F(ListViewTest, ColumnsOfNoWidthStayHiddenAndTheLastShownOneFillsTheRow)
{
    // Hidden columns in the middle and at the end; a few rows, so no scroll bar takes room.
    list->setColumns({ { "A", 80 }, { "hidden", 0 }, { "B", 60 }, { "end", 0 } });
    list->setRows({ { { "a", "x", "b", "y" } } });
    ASSERT_TRUE(list->scrollBarRect().isEmpty());
    TRect row = list->rowRect(0);
    EXPECT_TRUE(list->headingRect(1).isEmpty());
    EXPECT_TRUE(list->headingRect(3).isEmpty());
    EXPECT_EQ(list->headingRect(2).left, list->headingRect(0).right);
    EXPECT_EQ(list->headingRect(2).right, row.right);
    TPoint nearRightEdge = centreOf(Rect(row.right - 3, list->headingRect(2).top, row.right - 1, row.top));
    Input::clickAt(form, nearRightEdge.x, nearRightEdge.y);
    EXPECT_EQ(list->sortColumn(), 2); // a click at the right end sorts the shown column

    list->setColumns({ { "A", 80 }, { "B", 60 } }); // the last column stretches as before
    EXPECT_EQ(list->headingRect(1).right, list->rowRect(0).right);
}

} // namespace
