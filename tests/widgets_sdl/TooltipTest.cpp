// The hint box of the screen backend, on the headless backend: when it shows, what it says,
// where it is drawn.

#include "Tooltip.h"
#include "HeadlessBackend.h"
#include "Widgets.h"

#include <gtest/gtest.h>

namespace {

class TooltipTest : public ::testing::Test {
protected:
    TooltipTest()
        : m_scope(m_headless)
    {
        m_form.setBounds(0, 0, 400, 300);
        m_group = add<TPanel>(&m_form, 0, 0, 200, 300);
        m_check = add<TCheckBox>(m_group, 10, 10, 150, 20);
        m_check->setHint("Czas treningu.|Ilość czasu przeznaczonego na trening.");
        m_plain = add<TLabel>(m_group, 10, 50, 0, 0);
        m_plain->setCaption("bez podpowiedzi");
        m_other = add<TEdit>(&m_form, 250, 10, 150, 21);
        m_other->setHint("Pierwsza linia\nDruga linia");
        m_other->setShowHint(true);
        m_form.show();
    }

    template <class T> T* add(TWinControl* parent, int left, int top, int width, int height)
    {
        auto* c = new T(&m_form);
        c->setParent(parent);
        c->setBounds(left, top, width, height);
        return c;
    }

    // Rests the pointer on a point long enough for a hint to come due.
    bool restAt(int x, int y)
    {
        m_tip.pointerAt(m_form, x, y, m_now);
        m_now += Tooltip::kDelayMs;
        return m_tip.update(m_now);
    }

    HeadlessBackend m_headless;
    BackendScope m_scope;
    TForm m_form { nullptr };
    TPanel* m_group = nullptr;
    TCheckBox* m_check = nullptr;
    TLabel* m_plain = nullptr;
    TEdit* m_other = nullptr;
    Tooltip m_tip;
    int64_t m_now = 1000;
};

TEST_F(TooltipTest, AppearsOnlyAfterTheRestAndOnlyWhereHintsAreOn)
{
    m_tip.pointerAt(m_form, 50, 20, m_now);
    EXPECT_EQ(m_tip.dueAt(), -1) << "showHint is off on the check box and its parents";

    m_group->setShowHint(true);
    m_tip.pointerAt(m_form, 300, 200, m_now); // the form itself: no hint
    m_tip.pointerAt(m_form, 50, 20, m_now);
    EXPECT_EQ(m_tip.dueAt(), m_now + Tooltip::kDelayMs);
    EXPECT_FALSE(m_tip.update(m_now + Tooltip::kDelayMs - 1));
    EXPECT_TRUE(m_tip.update(m_now + Tooltip::kDelayMs));
    EXPECT_EQ(m_tip.text(), "Czas treningu.") << "only the part before |";

    // A control without a hint of its own offers its parent's.
    m_group->setHint("Ustawienia podstawowe.");
    EXPECT_TRUE(restAt(20, 60));
    EXPECT_EQ(m_tip.text(), "Ustawienia podstawowe.");
}

TEST_F(TooltipTest, StaysOnItsControlGoesWithAClickAndReturnsAfterLeaving)
{
    ASSERT_TRUE(restAt(260, 15));
    m_tip.pointerAt(m_form, 300, 20, m_now); // still on the edit
    EXPECT_TRUE(m_tip.isShowing());

    EXPECT_TRUE(m_tip.dismiss()); // a click or a key
    m_tip.pointerAt(m_form, 310, 20, m_now);
    EXPECT_FALSE(restAt(320, 20)) << "back after a click without leaving the control";

    EXPECT_FALSE(m_tip.forget(m_form)); // the pointer left the window
    EXPECT_TRUE(restAt(320, 20));
    m_tip.pointerAt(m_form, 380, 250, m_now); // onto the form
    EXPECT_FALSE(m_tip.isShowing());
}

TEST_F(TooltipTest, BoxLiesBelowThePointerInsideTheFormOneRowPerLine)
{
    PixelBuffer frame(400, 300, 0xFF000000);
    ASSERT_TRUE(restAt(260, 15));
    m_tip.paint(frame);
    auto boxAt = [&](int x, int y) { return frame.colorAt(x, y) == clInfoBk; };
    EXPECT_TRUE(boxAt(262, 37)) << "20 pixels below the pointer, right of its left edge";
    EXPECT_FALSE(boxAt(258, 37));
    EXPECT_FALSE(boxAt(262, 34));
    int bottom = 37;
    while (bottom < 300 && boxAt(262, bottom))
        ++bottom;
    int rows = bottom - 36;
    EXPECT_GT(rows, 2 * 12) << "two lines of text";
    EXPECT_LT(rows, 3 * 16);

    PixelBuffer edge(400, 300, 0xFF000000);
    m_tip.forget(m_form);
    ASSERT_TRUE(restAt(395, 15));
    m_tip.paint(edge);
    EXPECT_EQ(edge.colorAt(360, 37), clInfoBk) << "pushed left to stay inside the form";
}

} // namespace
