// The engine's view of a form's settings controls, on the widget layer's real controls.
#include "settings/FormControls.h"

#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

namespace {

// A form with an edit, an up-down, a check box, a radio button and a combo box, named with the
// "Tavik" prefix that the tests leave out when they ask for a control. The capture function is a
// stub appending one pair, which shows whether capture reaches it.
class FormControlsTest : public ::testing::Test {
protected:
    FormControlsTest()
        : scope(headless)
        , form(nullptr)
        , controls(form, "Tavik", [](LPAR& l) {
            l.Append({ "TavikX", "1" });
        })
    {
        auto* edit = new TEdit(&form);
        edit->setName("TavikEPoziom");
        edit->setParent(&form);
        upDown = new TUpDown(&form);
        upDown->setName("TavikUDPoziom");
        upDown->setParent(&form);
        upDown->setMax(20);
        upDown->setAssociate(edit);
        // Set after the association, so the edit already shows "3" when a test starts.
        upDown->setPosition(3);
        check = new TCheckBox(&form);
        check->setName("TavikCkZestawy");
        check->setParent(&form);
        radio = new TRadioButton(&form);
        radio->setName("TavikRBZdania");
        radio->setParent(&form);
        list = new TComboBox(&form);
        list->setName("TavikCBSzybkosc");
        list->setParent(&form);
        list->setItems({ "wolne", "normalne", "szybkie" });
        list->setItemIndex(1);
    }

    // The order matters: scope is built on headless and controls on form, and destruction runs in
    // reverse. The raw pointers below refer to controls that form owns.
    HeadlessBackend headless;
    BackendScope scope;
    TForm form;
    FormControls controls;
    TUpDown* upDown = nullptr;
    TCheckBox* check = nullptr;
    TRadioButton* radio = nullptr;
    TComboBox* list = nullptr;
};

TEST_F(FormControlsTest, ReadsAndWritesTheControlsByTheirNames)
{
    EXPECT_EQ(controls.text("EPoziom"), "3");
    EXPECT_EQ(controls.position("UDPoziom"), 3);
    EXPECT_EQ(controls.itemIndex("CBSzybkosc"), 1);
    EXPECT_FALSE(controls.isChecked("CkZestawy"));
    check->setChecked(true);
    radio->setChecked(true);
    EXPECT_TRUE(controls.isChecked("CkZestawy"));
    EXPECT_TRUE(controls.isChecked("RBZdania"));

    controls.setText("EPoziom", "7");
    EXPECT_EQ(upDown->position(), 7); // the up-down follows its edit
    controls.setPosition("UDPoziom", 9);
    EXPECT_EQ(controls.text("EPoziom"), "9");
    controls.selectItem("CBSzybkosc", 2);
    EXPECT_EQ(list->itemIndex(), 2);

    LPAR captured;
    captured.Append({ "old", "x" });
    controls.capture(captured);
    // The "old" pair is gone, so the list is emptied before the stub appends its own.
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured.begin()->name, "TavikX");
}

TEST_F(FormControlsTest, MissingOrOtherControlsReadAsEmpty)
{
    EXPECT_EQ(controls.text("EMinLiczbaZadan"), std::nullopt);
    EXPECT_EQ(controls.text("UDPoziom"), std::nullopt); // not an edit
    EXPECT_FALSE(controls.isChecked("CkNothing"));
    EXPECT_EQ(controls.itemIndex("CBNothing"), -1);
    // EPoziom shows "3" but is an edit, so asking for its position gives 0, just as for an up-down
    // standing at 0.
    EXPECT_EQ(controls.position("EPoziom"), 0);
    controls.setText("ENothing", "1"); // nothing to write to, nothing happens
    controls.setPosition("UDNothing", 1);
    controls.selectItem("CBNothing", 1);
}

TEST_F(FormControlsTest, MessagesAreModalBoxes)
{
    // The literal is split because "d" is a hex digit and would otherwise be read as part of the
    // \xB9 escape. The box must receive the bytes unchanged.
    controls.showMessage("B\xB3\xB9"
                         "d");
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    EXPECT_EQ(headless.messageBoxes()[0].request.text,
        "B\xB3\xB9"
        "d");
}

} // namespace
