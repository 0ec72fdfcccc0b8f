/*
 * Works the standard controls with simulated mouse and keyboard input and checks their state,
 * text, focus and the events they fire. The fixture shows a fresh form for each test, and make
 * puts controls on it; a few tests build a dialog or message box of their own. Many tests set a
 * value from code and then do the same as a user would, since the two may differ in which events
 * they run. Event counts and logs are compared exactly, so an extra event fails a test just as a
 * missing one does.
 */
#include "support/Cp1250.h"
#include "tests/widgets/HeadlessFixture.h"

namespace {

// The form is a member, so it is built before the constructor's body runs and destroyed with the
// fixture after each test.
class ControlsTest : public HeadlessFixture {
protected:
    ControlsTest()
    {
        form.setBounds(0, 0, 400, 300);
        form.show();
    }
    // Puts a new control on the form and returns a plain pointer to it. The position is in the
    // form's own coordinates, the same ones that Input::clickAt takes.
    template <class T> T* make(int left, int top, int width, int height)
    {
        return form.add<T>(Bounds(left, top, width, height));
    }
    TForm form { nullptr };
};

TEST_F(ControlsTest, CheckBoxProgrammaticChangeRunsClickOncePerRealChange)
{
    auto* box = make<TCheckBox>(10, 10, 100, 17);
    int clicks = 0;
    box->onClick = [&](TObject*) { ++clicks; };
    // A change made by code runs onClick just as a user's click does, so handlers can't tell the
    // two apart.
    box->setChecked(true);
    box->setChecked(true); // no change, no click
    EXPECT_EQ(clicks, 1);
    Input::click(*box); // a user click toggles and clicks once
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(clicks, 2);
    Input::focus(*box);
    // Space toggles the focused box: the click above left it unchecked, so it is checked again and
    // the count reaches 3.
    Input::pressKey(vk::Space);
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, RadioButtonsAreExclusiveAmongSiblingsOfOneParent)
{
    auto* group = make<TGroupBox>(0, 0, 200, 100);
    auto* other = make<TRadioButton>(210, 10, 100, 17);
    std::vector<TRadioButton*> radios;
    std::vector<int> clicks(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* r = new TRadioButton(&form);
        r->setParent(group);
        r->setBounds(10, 20 + 20 * i, 100, 17);
        // The index is captured by value, because the loop variable is gone by the time the
        // handler runs.
        r->onClick = [&clicks, i](TObject*) { ++clicks[size_t(i)]; };
        radios.push_back(r);
    }
    // Checked before the others, so that a check inside the group box would show up if it cleared
    // buttons outside it.
    other->setChecked(true);
    radios[0]->setChecked(true);
    Input::click(*radios[2]);
    EXPECT_FALSE(radios[0]->checked());
    EXPECT_TRUE(radios[2]->checked());
    EXPECT_TRUE(other->checked()); // another parent, another group
    Input::click(*radios[2]);      // already checked: nothing happens
    // The first button counts once for setChecked and the third once for its first click. Losing
    // the check to a sibling is not a click, so the first stays at 1.
    EXPECT_EQ(clicks, (std::vector<int> { 1, 0, 1 }));
}

TEST_F(ControlsTest, ArrowKeysMoveTheCheckAmongTheRadioButtonsOfOneParentInTabOrder)
{
    auto* group = make<TGroupBox>(0, 0, 200, 120);
    auto* other = make<TRadioButton>(210, 10, 100, 17);
    std::vector<TRadioButton*> radios;
    std::vector<int> clicks(4, 0);
    for (int i = 0; i < 4; ++i) {
        auto* r = new TRadioButton(&form);
        r->setParent(group);
        r->setBounds(10, 20 + 20 * i, 100, 17);
        r->onClick = [&clicks, i](TObject*) { ++clicks[size_t(i)]; };
        radios.push_back(r);
    }
    radios[3]->setTabOrder(0);    // tab order 3, 0, 1, 2
    radios[1]->setEnabled(false); // skipped
    other->setChecked(true);
    // The focus alone neither checks the button nor clicks it; the click counts below would be
    // higher otherwise.
    Input::focus(*radios[0]);

    struct Case {
        uint16_t key;
        int checked;
    };
    // With button 1 disabled the ring is 3, 0, 2. From 0, Down skips 1 and checks 2, Right wraps
    // round to 3 and Down returns to 0; Up, Left and Up then run the same ring backwards. The rows
    // depend on each other, each starting where the last one stopped.
    for (const Case& c : std::vector<Case> {
             { vk::Down, 2 }, { vk::Right, 3 }, { vk::Down, 0 }, { vk::Up, 3 }, { vk::Left, 2 }, { vk::Up, 0 } }) {
        Input::pressKey(c.key);
        // Looks at all four buttons after each key, so a second checked button or none at all
        // fails as well.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(radios[size_t(i)]->checked(), i == c.checked) << "key " << c.key << ", button " << i;
        EXPECT_EQ(form.activeControl(), radios[size_t(c.checked)]) << "key " << c.key;
    }
    // The six keys landed twice each on buttons 0, 2 and 3, and each landing ran one click.
    EXPECT_EQ(clicks, (std::vector<int> { 2, 0, 2, 2 }));
    EXPECT_TRUE(other->checked()); // another parent, another group

    // The form sees the key first when it previews keys, and may keep it.
    form.setKeyPreview(true);
    form.onKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == vk::Down)
            key = 0;
    };
    // The form's handler sets the key to 0, so the group never sees it and the check stays on
    // button 0. Right is let through and skips the disabled button on its way to 2.
    Input::pressKey(vk::Down);
    EXPECT_TRUE(radios[0]->checked());
    Input::pressKey(vk::Right);
    EXPECT_TRUE(radios[2]->checked());

    // Tab enters the group at its checked button.
    Input::focus(*other);
    // The checked button wins over the tab order here: button 3 comes first in that order, yet the
    // focus goes to 2.
    Input::pressKey(vk::Tab);
    EXPECT_EQ(form.activeControl(), radios[2]);
}

TEST_F(ControlsTest, UpDownPositionIsTheNumberInItsEdit)
{
    auto* edit = make<TEdit>(10, 10, 25, 21);
    auto* upDown = make<TUpDown>(35, 10, 17, 24);
    upDown->setMin(15);
    upDown->setMax(100);
    upDown->setPosition(80);
    // Linking the two writes the current position into the edit, which is why it reads 80 without
    // having been typed in.
    upDown->setAssociate(edit);
    EXPECT_EQ(edit->text(), "80");
    std::vector<TUDBtnType> clicks;
    upDown->onClick = [&](TObject*, TUDBtnType b) { clicks.push_back(b); };

    struct Case {
        std::string typed;
        TUDBtnType arrow;
        std::string shown;
    };
    // The order of the rows matters. "abc" is not a number, so the position stays at the 15 of the
    // row before and the up arrow makes it 16. The two middle rows press against the limits 100
    // and 15 and stay there.
    for (const Case& c : std::vector<Case> { { "74", TUDBtnType::btPrev, "73" }, { "100", TUDBtnType::btNext, "100" },
             { "15", TUDBtnType::btPrev, "15" }, { "abc", TUDBtnType::btNext, "16" } }) {
        edit->setText(c.typed); // code writing the edit changes the position
        upDown->arrowClick(c.arrow);
        EXPECT_EQ(edit->text(), c.shown) << c.typed;
    }
    EXPECT_EQ(clicks.size(), 4u); // a click at a limit still reports
    edit->setText("42");
    EXPECT_EQ(upDown->position(), 42);
    edit->setText("999"); // out of range: the last position stays
    EXPECT_EQ(upDown->position(), 42);
}

TEST_F(ControlsTest, UpDownArrowsByMouseAndKeyboard)
{
    auto* edit = make<TEdit>(10, 10, 25, 21);
    auto* upDown = make<TUpDown>(35, 10, 17, 24);
    upDown->setMax(5);
    upDown->setAssociate(edit);
    // The control covers 10 to 34 from top to bottom, so 12 falls in its upper half and 31 in its
    // lower half. Two steps up and one down from 0 leave 1.
    Input::clickAt(form, 40, 12); // upper arrow
    Input::clickAt(form, 40, 12);
    Input::clickAt(form, 40, 31); // lower arrow
    EXPECT_EQ(edit->text(), "1");
    Input::focus(*edit);
    // The key goes to the edit, which has the focus, but it steps the up-down linked to it from 1
    // to 2.
    Input::pressKey(vk::Up);
    EXPECT_EQ(upDown->position(), 2);
}

// A change of range holds the position within it and fires nothing: the edit keeps its text.
TEST_F(ControlsTest, ANewRangeHoldsThePositionWithoutWritingToTheEdit)
{
    auto* edit = make<TEdit>(10, 10, 25, 21);
    auto* upDown = make<TUpDown>(35, 10, 17, 24);
    upDown->setPosition(80);
    upDown->setAssociate(edit);
    int changes = 0;
    edit->onChange = [&](TObject*) { ++changes; };
    // The position drops from 80 to the new maximum while the text still says 80, so the two
    // disagree until the range allows 80 again.
    upDown->setMax(20);
    EXPECT_EQ(upDown->position(), 20);
    EXPECT_EQ(edit->text(), "80");
    EXPECT_EQ(changes, 0);
    // Back in range, the edit's number is the position again.
    upDown->setMax(100);
    EXPECT_EQ(upDown->position(), 80);

    // With no edit to keep the old number, the position is simply raised from 10 to the new
    // minimum.
    auto* alone = make<TUpDown>(60, 10, 17, 24);
    alone->setPosition(10);
    alone->setMin(40);
    EXPECT_EQ(alone->position(), 40);
}

TEST_F(ControlsTest, LabelAutoSizeFollowsCaptionAndFont)
{
    // A size of zero will do, because the label sizes itself from its caption and font until
    // setAutoSize(false) below.
    auto* label = make<TLabel>(10, 10, 0, 0);
    label->font().setName("Arial");
    label->font().setSize(10);
    label->setCaption("Poziom");
    int narrow = label->width();
    label->setCaption("Poziom trudnosci");
    EXPECT_GT(label->width(), narrow);
    int small = label->height();
    label->font().setSize(20);
    EXPECT_GT(label->height(), small);
    // A separate canvas with the same font measures the caption, which shows that the label adds
    // no margin to the width of its text.
    TCanvas probe;
    probe.font() = label->font();
    EXPECT_EQ(label->width(), probe.textWidth("Poziom trudnosci"));
    label->setAutoSize(false);
    label->setBounds(10, 10, 50, 50);
    label->setCaption("x");
    EXPECT_EQ(label->width(), 50);
}

TEST_F(ControlsTest, EditTypingCaretAndReadOnly)
{
    auto* edit = make<TEdit>(10, 10, 100, 21);
    std::vector<std::string> changes;
    edit->onChange = [&](TObject*) { changes.push_back(edit->text()); };
    // Text set by code also runs onChange, which makes "30" the first entry in the list.
    edit->setText("30");
    Input::focus(*edit); // the focus selects all
    Input::typeText("45");
    EXPECT_EQ(edit->text(), "45");
    // Home and "1" turn 45 into 145; End and Back then take the last digit away and leave 14.
    Input::pressKey(vk::Home);
    Input::typeText("1");
    Input::pressKey(vk::End);
    Input::pressKey(vk::Back);
    EXPECT_EQ(edit->text(), "14");
    edit->setReadOnly(true);
    // A read-only edit ignores the key and reports no change, so "14" also stays the last entry in
    // the list.
    Input::typeText("9");
    EXPECT_EQ(edit->text(), "14");
    EXPECT_EQ(changes.front(), "30");
    EXPECT_EQ(changes.back(), "14");
}

TEST_F(ControlsTest, EditSelectsTheWordOnADoubleClickAndAllWithCtrlA)
{
    auto* edit = make<TEdit>(10, 10, 100, 21);
    struct Case {
        const char* text;
        int x; // in the edit
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        { "59", 50, "70", "70" },      // the whole number, not a caret inside it
        { "ab cd", 95, "x", "ab x" },  // the word before the caret at the end
        { "ab cd", 4, "x", "x cd" },   // the word after the caret at the start
        { "zażółć 1", 4, "y", "y 1" }, // Polish letters belong to the word
    };
    for (const Case& c : cases) {
        // The edit holds one byte for each character in code page 1250, so the UTF-8 literals are
        // converted before they are set or compared.
        edit->setText(cp1250::fromUtf8(c.text));
        // The case gives x inside the edit, but the double click takes form coordinates. An x of
        // 95 lies beyond the short text, where the caret goes to the end.
        TPoint at = edit->clientToForm({ c.x, 10 });
        Input::doubleClickAt(form, at.x, at.y);
        // Typing replaces whatever the double click selected, so the text left over shows exactly
        // which characters were in the selection; the space beside the word is not.
        Input::typeText(c.typed);
        EXPECT_EQ(edit->text(), cp1250::fromUtf8(c.after)) << c.text;
    }
    // Home drops any selection first, so the one measured next can only come from Ctrl+A.
    Input::pressKey(vk::Home);
    Input::pressKey('A', ssCtrl);
    EXPECT_EQ(edit->selLength(), int(edit->text().size()));
    Input::typeText("7");
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(ControlsTest, FocusMovesWithTabAndRunsEnterAndExit)
{
    auto* first = make<TEdit>(10, 10, 50, 21);
    auto* hidden = make<TEdit>(10, 40, 50, 21);
    auto* last = make<TButton>(10, 70, 75, 25);
    // The hidden edit keeps its place between the other two in the tab order, and Tab must step
    // over it in both directions.
    hidden->hide();
    std::vector<std::string> log;
    first->onExit = [&](TObject*) { log.push_back("exit first"); };
    last->onEnter = [&](TObject*) { log.push_back("enter last"); };
    Input::focus(*first);
    Input::pressKey(vk::Tab);
    EXPECT_TRUE(last->focused());
    Input::pressKey(vk::Tab, ssShift);
    EXPECT_TRUE(first->focused());
    // The old control's exit runs before the new one's enter. The way back adds nothing, since
    // first has no onEnter here and last has no onExit.
    EXPECT_EQ(log, (std::vector<std::string> { "exit first", "enter last" }));
}

TEST_F(ControlsTest, ComboBoxPicksFromItsOpenList)
{
    auto* combo = make<TComboBox>(10, 10, 80, 24);
    combo->setItems({ "wolne", "normalne", "szybkie" });
    combo->setItemIndex(1);
    int changes = 0;
    combo->onChange = [&](TObject*) { ++changes; };
    Input::click(*combo);
    ASSERT_TRUE(combo->droppedDown());
    TRect list = combo->listRect();
    // Goes past one pixel of border and two whole rows, then two pixels into the next, which hits
    // the item with index 2.
    Input::clickAt(form, list.left + 5, list.top + 1 + 2 * combo->itemHeight() + 2);
    EXPECT_FALSE(combo->droppedDown());
    EXPECT_EQ(combo->itemIndex(), 2);
    EXPECT_EQ(combo->text(), "szybkie");
    // The list is closed by now, yet Up still moves the choice, from 2 to 1, and counts as a
    // change by the user.
    Input::pressKey(vk::Up);
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(changes, 2);
    combo->setItemIndex(0); // code: no change event
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, ClicksReachTheTopmostControlAndSkipHiddenOnes)
{
    auto* panel = make<TPanel>(0, 0, 200, 200);
    auto* label = new TLabel(&form);
    label->setParent(panel);
    label->setAutoSize(false);
    // The label covers the panel completely, so the panel can't be hit while the label is visible.
    label->setBounds(0, 0, 200, 200);
    std::string hit;
    panel->onClick = [&](TObject*) { hit += "panel "; };
    label->onMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        hit += "label " + std::to_string(x) + "," + std::to_string(y) + (b == TMouseButton::mbRight ? " right " : " ");
    };
    Input::clickAt(form, 30, 40, TMouseButton::mbRight);
    label->hide();
    Input::clickAt(form, 30, 40);
    // Each click reached one control only: the label took the first, and once it was hidden the
    // second fell through to the panel.
    EXPECT_EQ(hit, "label 30,40 right panel ");
}

TEST_F(ControlsTest, HintsShowWhereTheWindowShowsHints)
{
    auto* panel = make<TPanel>(0, 0, 200, 100);
    auto* edit = new TEdit(&form);
    edit->setParent(panel);
    edit->setBounds(10, 10, 50, 21);
    edit->setHint("Ilosc czasu\nna trening.");
    Input::hover(*edit);
    EXPECT_EQ(form.hintControl(), nullptr); // the form does not show hints
    form.setShowHint(true);
    // The pointer moves over the edit again, after the form has been told to show hints.
    Input::hover(*edit);
    EXPECT_EQ(form.hintControl(), edit);
    TRect tip = form.hintRect();
    // The tip opens two pixels below the edit, whose top is 10 and height 21. The panel starts at
    // the form's corner, so it adds no offset.
    EXPECT_EQ(tip.top, 10 + 21 + 2);
    PixelBuffer p = Renderer::render(form);
    EXPECT_EQ(p.colorAt(tip.left + 2, tip.bottom - 2), clInfoBk);
    Input::hover(*panel); // elsewhere: the tip goes
    EXPECT_EQ(form.hintControl(), nullptr);
    // The edit stops taking the setting from its parents, and its own was never switched on, so
    // the form's setting no longer helps it.
    edit->setParentShowHint(false);
    Input::hover(*edit);
    EXPECT_EQ(form.hintControl(), nullptr);
}

TEST_F(ControlsTest, AHandlerMayFreeTheControlItRunsFor)
{
    auto* bar = make<TPanel>(0, 0, 300, 100);
    auto* button = new TSpeedButton(&form);
    button->setParent(bar);
    button->setBounds(10, 10, 80, 40);
    bool clicked = false;
    // The mouse-up handler runs before the click would, so the button is already gone when onClick
    // is due and the click has to be dropped.
    button->onMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { delete button; };
    button->onClick = [&](TObject*) { clicked = true; };
    Input::clickAt(form, 20, 20);
    EXPECT_FALSE(clicked);
    EXPECT_EQ(bar->controlCount(), 0);
    auto* edit = make<TEdit>(10, 60, 50, 21);
    form.setKeyPreview(true);
    // With key preview the form's handler runs first and frees the edit before the key gets to it.
    // The form must then forget its active control rather than keep a pointer to a freed one.
    form.onKeyDown = [&](TObject*, uint16_t&, TShiftState) { delete edit; };
    Input::focus(*edit);
    Input::pressKey(vk::Return);
    EXPECT_EQ(form.activeControl(), nullptr);
}

TEST_F(ControlsTest, AlignedChildrenFollowTheirParentsInnerArea)
{
    auto* panel = make<TPanel>(10, 10, 200, 100);
    panel->setBevelOuter(TBevelCut::bvLowered);
    panel->setBevelInner(TBevelCut::bvRaised);
    panel->setBevelWidth(2);
    auto* shape = new TShape(&form);
    shape->setParent(panel);
    shape->setAlign(TAlign::alClient);
    // Two bevels of 2 pixels each take 4 from every side, so a 200 by 100 panel leaves the area
    // from 4,4 to 196,96.
    EXPECT_EQ(shape->boundsRect(), Rect(4, 4, 196, 96));
    panel->setBevelOuter(TBevelCut::bvNone);
    panel->setBevelInner(TBevelCut::bvNone);
    panel->setBounds(10, 10, 300, 50);
    // Without bevels the child fills the whole panel. Its bounds are relative to the panel, so the
    // panel's own 10,10 doesn't appear in them.
    EXPECT_EQ(shape->boundsRect(), Rect(0, 0, 300, 50));
}

TEST_F(ControlsTest, TabOrderCanBeChanged)
{
    auto* a = make<TEdit>(10, 10, 50, 21);
    auto* b = make<TEdit>(10, 40, 50, 21);
    auto* c = make<TEdit>(10, 70, 50, 21);
    // The order becomes c, a, b, and Tab on the last one wraps round to c.
    c->setTabOrder(0);
    EXPECT_EQ(c->tabOrder(), 0);
    Input::focus(*c);
    Input::pressKey(vk::Tab);
    EXPECT_TRUE(a->focused());
    Input::pressKey(vk::Tab);
    EXPECT_TRUE(b->focused());
    Input::pressKey(vk::Tab);
    EXPECT_TRUE(c->focused());
}

TEST_F(ControlsTest, DialogFormsCentreAndAutoSize)
{
    TForm dialog(nullptr);
    dialog.setBorderStyle(TFormBorderStyle::bsDialog);
    dialog.setPosition(TPosition::poScreenCenter);
    dialog.setBorderWidth(8);
    dialog.setAutoSize(true);
    auto* panel = new TPanel(&dialog);
    panel->setParent(&dialog);
    panel->setBounds(0, 0, 608, 372);
    dialog.show();
    EXPECT_EQ(dialog.clientWidth(), 608);
    // The border of 8 pixels on both sides is added outside the client area: 608 + 2 * 8 = 624.
    EXPECT_EQ(dialog.width(), 624);
    // Centring has to use the size after the automatic sizing; 624 on a screen 1024 wide leaves
    // 200 on the left.
    EXPECT_EQ(dialog.left(), (1024 - 624) / 2);
    EXPECT_EQ(panel->clientToForm({ 0, 0 }), (TPoint { 8, 8 }));
}

TEST_F(ControlsTest, AMessageBoxKeepsItsClassicLookUnlessGivenAFontThatGrowsItsButtonsAndWrapsLongText)
{
    // The text is in code page 1250. The "e" after \xbf is itself written as an escape, because a
    // plain e would be read as one more hex digit.
    const std::string longText = "Zarchiwizowa\xe6 pacjenta Anna K.? Historia zostanie zachowana, a pacjent "
                                 "zniknie z listy (poka\xbf\x65 go Poka\xbf zarchiwizowanych).";
    struct Case {
        std::string text;
        int points;
        int minButtonHeight;
        int maxButtonHeight;
        int maxWidth;
    };
    // Zero points means that no font was asked for. The width limit of 660 makes the long text
    // wrap, while 2000 leaves room for it on a single line.
    const Case cases[] = {
        { longText, 0, 25, 25, 2000 }, // the layer's own look: one line, 75 x 25 buttons
        { "Kr\xf3tko.", 0, 25, 25, 2000 },
        { longText, 11, 32, 40, 660 },
        { "Kr\xf3tko.", 11, 32, 40, 660 },
        { longText, 16, 40, 52, 660 },
    };
    for (const Case& c : cases) {
        MessageBoxRequest request = messageRequest(c.text, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
        EXPECT_EQ(request.caption, application.title());
        EXPECT_EQ(request.icon, MessageBoxRequest::Icon::question);
        request.fontPoints = c.points;
        // The box is built but never shown, so its layout has to be complete as soon as
        // makeMessageForm returns.
        std::unique_ptr<TForm> box = makeMessageForm(request);
        const std::string where = std::to_string(c.points) + " pt: " + c.text;
        EXPECT_LE(box->width(), c.maxWidth) << where;
        int buttons = 0;
        // Set when the loop meets the label and compared with each button after it, so the label
        // has to come before the buttons among the controls.
        int textBottom = 0;
        for (int i = 0; i < box->controlCount(); ++i) {
            TControl& control = *box->controls(i);
            if (c.points > 0)
                EXPECT_EQ(control.font().size(), c.points) << where;
            if (auto* label = dynamic_cast<TLabel*>(&control)) {
                EXPECT_EQ(label->caption(), c.text);
                EXPECT_LE(label->left() + label->width(), box->clientWidth()) << where;
                textBottom = label->top() + label->height();
            }
            if (auto* button = dynamic_cast<TButton*>(&control)) {
                ++buttons;
                EXPECT_GE(button->height(), c.minButtonHeight) << where;
                EXPECT_LE(button->height(), c.maxButtonHeight) << where;
                // With a font the button must hold its caption plus 16 pixels; without one the
                // fixed width of 75 is the least allowed.
                EXPECT_GE(button->width(), c.points ? button->canvas().textWidth(button->caption()) + 16 : 75);
                EXPECT_GT(button->top(), textBottom) << where;
                EXPECT_LE(button->top() + button->height(), box->clientHeight()) << where;
            }
        }
        EXPECT_EQ(buttons, 3) << where;
    }
}

TEST_F(ControlsTest, RadioGroupItemIndex)
{
    auto* group = make<TRadioGroup>(10, 10, 150, 100);
    group->setItems({ "detekcja", "analiza" });
    int clicks = 0;
    group->onClick = [&](TObject*) { ++clicks; };
    group->setItemIndex(0);
    Input::click(*group->button(1));
    EXPECT_EQ(group->itemIndex(), 1);
    EXPECT_FALSE(group->button(0)->checked());
    // One click came from setItemIndex and one from the mouse. The button that lost its check adds
    // none.
    EXPECT_EQ(clicks, 2);
}

} // namespace
