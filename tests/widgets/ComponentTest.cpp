/*
 * Checks how components live and die, what they inherit and how the global application and screen
 * objects are swapped, all on the headless fixture. Forms stand on the stack, and what they own is
 * made with new and left to them unless a test deletes it to see who notices. DestroyProbe makes
 * the order of destruction visible by writing to a log that belongs to the test. The last tests
 * replace global objects and must put them back, because code outside the test reads them too.
 */
#include "tests/widgets/HeadlessFixture.h"

#include "support/ProcessInfo.h"

namespace {

// Adds nothing but a name, so that the class name test can tell a subclass from its base.
class ControlButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
};

// Writes its name to the log as it is destroyed. The log is held by reference, so it must outlive
// each probe.
struct DestroyProbe : TComponent {
    DestroyProbe(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TComponent(owner)
        , m_log(log)
        , m_name(std::move(name))
    {
    }
    ~DestroyProbe() override { m_log.push_back(m_name); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

using ComponentTest = HeadlessFixture;

TEST_F(ComponentTest, OwnerFreesOwnedComponentsLastFirst)
{
    // Declared outside the block, because the owner's probes still write to it when the block
    // ends.
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        new DestroyProbe(&owner, log, "first");
        auto* second = new DestroyProbe(&owner, log, "second");
        new DestroyProbe(&owner, log, "third");
        delete second; // leaves its owner's list
        EXPECT_EQ(owner.componentCount(), 2);
    }
    // "second" was deleted by hand and comes first; the end of the block then frees the rest from
    // the back, "third" before "first".
    EXPECT_EQ(log, (std::vector<std::string> { "second", "third", "first" }));
}

TEST_F(ComponentTest, ParentIsNotOwnerButDestroysItsChildren)
{
    TForm owner(nullptr);
    auto* panel = new TPanel(&owner);
    panel->setParent(&owner);
    auto* label = new TLabel(&owner); // owned by the form, shown in the panel
    label->setParent(panel);
    EXPECT_EQ(label->owner(), &owner);
    EXPECT_EQ(label->parent(), panel);
    // Both controls leave the form's lists here, so the form's destructor doesn't free them a
    // second time.
    delete panel;
    EXPECT_EQ(owner.componentCount(), 0); // the label went with its parent
    EXPECT_EQ(owner.controlCount(), 0);
}

TEST_F(ComponentTest, ChildOrderIsKeptAndFrontBackMove)
{
    TForm form(nullptr);
    std::vector<TControl*> made;
    for (const char* name : { "A", "B", "C" }) {
        auto* c = new TPanel(&form);
        c->setName(name);
        c->setParent(&form);
        made.push_back(c);
    }
    // From A B C, bringing A to the front gives B C A, and sending C to the back gives C B A. The
    // children are listed from back to front.
    made[0]->bringToFront();
    made[2]->sendToBack();
    std::string order;
    for (TControl* c : form.children())
        order += c->name();
    EXPECT_EQ(order, "CBA");
    EXPECT_EQ(form.findChild("B"), made[1]);
    EXPECT_EQ(form.findComponent("A"), made[0]);
}

TEST_F(ComponentTest, ClassNamesAreExactAndDerivedClassesReportTheirOwn)
{
    TForm form(nullptr);
    // None of these gets a parent; the form owns them and frees them when the test ends.
    std::vector<std::pair<TComponent*, std::string>> cases = {
        { &form, "TForm" },
        { new TPanel(&form), "TPanel" },
        { new TLabel(&form), "TLabel" },
        { new TShape(&form), "TShape" },
        { new TImage(&form), "TImage" },
        { new TEdit(&form), "TEdit" },
        { new TUpDown(&form), "TUpDown" },
        { new TCheckBox(&form), "TCheckBox" },
        { new TRadioButton(&form), "TRadioButton" },
        { new TRadioGroup(&form), "TRadioGroup" },
        { new TComboBox(&form), "TComboBox" },
        { new TGroupBox(&form), "TGroupBox" },
        { new TButton(&form), "TButton" },
        { new TSpeedButton(&form), "TSpeedButton" },
        { new TTimer(&form), "TTimer" },
        { new ControlButton(&form), "ControlButton" },
    };
    for (auto& [component, name] : cases)
        EXPECT_EQ(component->className(), name);
}

TEST_F(ComponentTest, UpDownForgetsAnEditThatGoesAway)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    auto* upDown = new TUpDown(&form);
    upDown->setAssociate(edit);
    delete edit;
    EXPECT_EQ(upDown->associate(), nullptr);
    upDown->setPosition(5); // must not touch the freed edit
    EXPECT_EQ(upDown->position(), 5);
}

TEST_F(ComponentTest, FontAndColourFollowTheParentUntilSet)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->setParent(&form);
    panel->setParentColor(true);
    auto* label = new TLabel(&form);
    label->setParent(panel);
    // Set after the controls are linked, so the change has to travel down through the panel to a
    // label that already exists.
    form.font().setName("Arial");
    form.font().setSize(12);
    form.setColor(RGB(1, 2, 3));
    EXPECT_EQ(label->font().name(), "Arial");
    EXPECT_EQ(label->font().size(), 12);
    EXPECT_EQ(label->color(), RGB(1, 2, 3));
    // A size of its own cuts the label off from the form's font, so the 9 set next doesn't reach
    // it.
    label->font().setSize(20);
    form.font().setSize(9);
    EXPECT_EQ(label->font().size(), 20);
    EXPECT_FALSE(label->parentFont());
}

TEST_F(ComponentTest, ApplicationAndScreenAreInstallableAndRestorable)
{
    EXPECT_EQ(executableFolder(), "/opt/lexoria");
    TApplication host("/usr/lib/host/bin/lexoria");
    TApplication* mine = installApplication(&host);
    EXPECT_EQ(mine, &application);
    EXPECT_EQ(executablePath(), "/usr/lib/host/bin/lexoria");
    // Puts the old object back before host goes out of scope; the global would otherwise refer to
    // a destroyed application.
    installApplication(mine);
    EXPECT_EQ(&Application(), &application);

    TScreen hostScreen;
    hostScreen.setPixelsPerInch(120);
    TScreen* previous = installScreen(&hostScreen);
    EXPECT_EQ(Screen().pixelsPerInch(), 120);
    TFont font;
    font.setSize(8);
    // 8 * 120 / 72 is 13.33, rounded to 13; the minus sign marks a character height, as in Windows
    // fonts.
    EXPECT_EQ(font.height(), -13); // 8 points at 120 pixels per inch
    installScreen(previous);
    EXPECT_EQ(Screen().pixelsPerInch(), 96);
    EXPECT_EQ(Screen().width(), 1024);
}

TEST_F(ComponentTest, NowIsTheBackendsVirtualTime)
{
    double before = Now();
    headless.advanceSeconds(90);
    // Now() counts in days, so the difference is multiplied by the 86400 seconds of a day; the
    // tolerance absorbs the rounding of the fraction.
    EXPECT_NEAR((Now() - before) * 86400.0, 90.0, 1e-3);
}

} // namespace
