// When the screen backend shows hints, on the headless backend: the pointer moves through
// Input::mouseMove as the backend moves it, and the timer decides when the form shows the hint.

#include "widgets/sdl/HintTimer.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

namespace {

class HintTimerTest : public ::testing::Test {
protected:
    HintTimerTest()
        : m_scope(m_headless)
    {
        m_form.setBounds(0, 0, 400, 300);
        m_check = add<TCheckBox>(10, 10, 150, 20);
        m_check->setHint("Ilość czasu przeznaczonego na trening.");
        m_edit = add<TEdit>(250, 10, 100, 21);
        m_edit->setHint("Pierwsza linia\nDruga linia");
        m_form.show();
    }

    template <class T> T* add(int left, int top, int width, int height)
    {
        auto* c = new T(&m_form);
        c->setParent(&m_form);
        c->setBounds(left, top, width, height);
        return c;
    }

    void moveTo(int x, int y)
    {
        Input::mouseMove(m_form, x, y);
        m_timer.pointerMoved(m_form, m_now);
    }

    // Lets the pointer rest long enough for a hint to come due.
    void rest()
    {
        m_now += HintTimer::kDelayMs;
        m_timer.update(m_now);
    }

    HeadlessBackend m_headless;
    BackendScope m_scope;
    TForm m_form { nullptr };
    TCheckBox* m_check = nullptr;
    TEdit* m_edit = nullptr;
    HintTimer m_timer;
    int64_t m_now = 1000;
};

TEST_F(HintTimerTest, AHintShowsOnlyAfterThePointerRestedWhereHintsAreOn)
{
    moveTo(50, 20);
    EXPECT_EQ(m_timer.dueAt(), -1) << "the form does not show hints";

    m_form.setShowHint(true);
    moveTo(200, 200); // the form itself has no hint
    EXPECT_EQ(m_timer.dueAt(), -1);
    moveTo(50, 20);
    EXPECT_EQ(m_timer.dueAt(), m_now + HintTimer::kDelayMs);
    m_timer.update(m_now + HintTimer::kDelayMs - 1);
    EXPECT_EQ(m_form.hintControl(), nullptr);
    rest();
    EXPECT_EQ(m_form.hintControl(), m_check);
}

TEST_F(HintTimerTest, AHintStaysOnItsControlGoesWithAClickAndComesBackAfterLeaving)
{
    m_form.setShowHint(true);
    moveTo(260, 15);
    rest();
    ASSERT_EQ(m_form.hintControl(), m_edit);
    moveTo(300, 20); // still on the edit
    EXPECT_EQ(m_form.hintControl(), m_edit);

    m_timer.pressed();
    EXPECT_EQ(m_form.hintControl(), nullptr);
    moveTo(310, 20);
    rest();
    EXPECT_EQ(m_form.hintControl(), nullptr) << "back after a click without leaving the control";

    m_timer.left(m_form);
    moveTo(320, 20);
    rest();
    EXPECT_EQ(m_form.hintControl(), m_edit) << "the pointer came back into the window";
    moveTo(380, 250);
    EXPECT_EQ(m_form.hintControl(), nullptr);
}

TEST_F(HintTimerTest, AHintDueOnAFormThatWentAwayNeverShows)
{
    m_form.setShowHint(true);
    moveTo(50, 20);
    m_timer.forget(m_form);
    rest();
    EXPECT_EQ(m_form.hintControl(), nullptr);
    EXPECT_EQ(m_timer.dueAt(), -1);
}

} // namespace
