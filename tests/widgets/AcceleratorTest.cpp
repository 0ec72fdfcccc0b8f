#include "tests/widgets/HeadlessFixture.h"

#include <string>
#include <vector>

namespace {

// A form of captioned controls that log their clicks by name; an edit holds the focus.
class AcceleratorTest : public HeadlessFixture {
protected:
    AcceleratorTest()
    {
        form.setBounds(0, 0, 400, 300);
        edit->setParent(&form);
        edit->setBounds(10, 250, 100, 21);
        edit->onKeyDown
            = [this](TObject*, uint16_t& key, TShiftState) { log.push_back("edit " + std::string(1, char(key))); };
        form.show();
        Input::focus(*edit);
    }
    template <class T> T* make(const std::string& name, const std::string& caption, TWinControl* parent = nullptr)
    {
        auto* c = new T(&form);
        c->setParent(parent ? parent : &form);
        c->setBounds(10, 10 + 25 * int(form.componentCount()), 120, 21);
        c->setName(name);
        c->setCaption(caption);
        c->onClick = [this, name](TObject*) { log.push_back(name); };
        return c;
    }
    TForm form { nullptr };
    TEdit* edit = new TEdit(&form);
    std::vector<std::string> log;
};

TEST_F(AcceleratorTest, AltWithTheMarkedLetterActivatesTheVisibleEnabledControl)
{
    auto* group = new TGroupBox(&form);
    group->setParent(&form);
    group->setBounds(200, 10, 190, 200);
    auto* apply = make<TButton>("apply", "&Zastosuj");
    make<TButton>("ampersand", "&&Anuluj");
    auto* box = make<TCheckBox>("box", "Po&ka\xBF", group); // Pokaz with z-dot
    auto* radio = make<TRadioButton>("radio", "Z&dania", group);
    make<TCheckBox>("meadow", "&\xA3\xB9ka"); // capital L-stroke, a-ogonek
    make<TButton>("hidden", "&Ukryty")->hide();
    make<TCheckBox>("disabled", "&Wy\xB3\xB9\x63zony")->setEnabled(false);
    make<TButton>("inner", "&Grupa", group);
    group->setCaption("&Nowa");
    struct Case {
        uint16_t key;
        TShiftState shift;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        { 'Z', ssAlt, { "apply" } },
        { 'Z', ssAlt | ssShift, { "apply" } }, // case does not matter
        { 'K', ssAlt, { "box" } },
        { 'D', ssAlt, { "radio" } },
        { 'D', ssAlt, {} },            // already checked: the radio button takes the key, nothing changes
        { 0xB3, ssAlt, { "meadow" } }, // small l-stroke finds the capital one
        { 0xA3, ssAlt, { "meadow" } },
        { 'G', ssAlt, { "inner" } },  // inside a group box
        { 'A', ssAlt, { "edit A" } }, // "&&" is a literal ampersand
        { 'U', ssAlt, { "edit U" } }, // hidden
        { 'W', ssAlt, { "edit W" } }, // disabled
        { 'N', ssAlt, { "edit N" } }, // a group box is no accelerator target
        { 'Z', 0, { "edit Z" } },     // without Alt the letter goes to the focused control
        { 'Z', ssAlt | ssCtrl, { "edit Z" } },
    };
    for (const Case& c : cases) {
        log.clear();
        Input::focus(*edit);
        Input::pressKey(c.key, c.shift);
        EXPECT_EQ(log, c.log) << "key " << c.key << " shift " << c.shift;
    }
    EXPECT_TRUE(box->checked());
    EXPECT_TRUE(radio->checked());
    group->hide(); // the group's controls are not showing any more
    log.clear();
    Input::pressKey('G', ssAlt);
    EXPECT_EQ(log, (std::vector<std::string> { "edit G" }));
    apply->setEnabled(false);
    log.clear();
    Input::pressKey('Z', ssAlt);
    EXPECT_EQ(log, (std::vector<std::string> { "edit Z" }));
}

TEST_F(AcceleratorTest, CheckBoxTakesTheFocusAndTogglesLikeAClick)
{
    auto* box = make<TCheckBox>("box", "&Tekst");
    Input::pressKey('T', ssAlt);
    EXPECT_TRUE(box->checked());
    EXPECT_TRUE(box->focused());
    Input::pressKey('T', ssAlt);
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(log, (std::vector<std::string> { "box", "box" }));
}

TEST_F(AcceleratorTest, KeyPreviewSeesTheKeyFirstAndCanConsumeIt)
{
    make<TButton>("apply", "&Zastosuj");
    form.setKeyPreview(true);
    bool consume = true;
    form.onKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        log.push_back("preview " + std::string(1, char(key)));
        if (consume)
            key = 0;
    };
    Input::pressKey('Z', ssAlt);
    consume = false;
    Input::pressKey('Z', ssAlt);
    Input::pressKey('G');
    EXPECT_EQ(log, (std::vector<std::string> { "preview Z", "preview Z", "apply", "preview G", "edit G" }));
}

TEST_F(AcceleratorTest, AButtonsAcceleratorEndsAModalFormWithItsResult)
{
    auto* apply = make<TButton>("apply", "&Zastosuj");
    apply->setModalResult(mrOk);
    form.hide();
    headless.after(1.0, [] { Input::pressKey('Z', ssAlt); });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_EQ(log, (std::vector<std::string> { "apply" }));
}

} // namespace

namespace {

// Buttons that act while the focus stays in the edit ask the edit's check first.
TEST_F(AcceleratorTest, AButtonActingFromTheFocusedControlWaitsForItsCheck)
{
    auto* ok = make<TButton>("ok", "&Zastosuj");
    ok->setDefault(true);
    auto* cancel = make<TButton>("cancel", "Anuluj");
    cancel->setCancel(true);
    bool accept = false;
    int checks = 0;
    edit->onValidate = [&](TObject*) {
        ++checks;
        return accept;
    };
    for (bool accepted : { false, true }) {
        accept = accepted;
        log.clear();
        Input::pressKey(vk::Return);
        Input::pressKey(vk::Escape);
        Input::pressKey('Z', ssAlt);
        std::vector<std::string> clicks;
        for (const std::string& entry : log)
            if (entry.rfind("edit", 0) != 0)
                clicks.push_back(entry);
        EXPECT_EQ(clicks, accepted ? (std::vector<std::string> { "ok", "cancel", "ok" }) : std::vector<std::string> {});
    }
    EXPECT_EQ(checks, 6);
}

} // namespace

namespace {

// A field whose check refuses its value as the focus leaves it shows a message; the press on
// the button that took the focus then ends there, as on the desktop, and clicks nothing.
TEST_F(AcceleratorTest, APressThatBroughtUpAMessageClicksNothing)
{
    auto* ok = make<TButton>("ok", "&Zastosuj");
    bool refuse = true;
    int messages = 0;
    edit->onExit = [&](TObject*) {
        if (!refuse)
            return;
        ++messages;
        TForm message(nullptr);
        message.setBounds(50, 50, 200, 100);
        headless.after(0.5, [&message] { message.setModalResult(mrOk); });
        message.showModal();
        Input::focus(*edit); // the value goes back to the field, as the settings checks do
    };
    Input::click(*ok);
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(ok->isPressed());
    refuse = false;
    Input::click(*ok);
    EXPECT_EQ(log, (std::vector<std::string> { "ok" }));
}

} // namespace
