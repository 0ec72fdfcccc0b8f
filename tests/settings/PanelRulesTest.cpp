/*
 * Checks the rules the settings form applies to its own controls while no material is loaded:
 * which of them switch others on or off, how fields limit stepped and typed values, and where the
 * layout puts them. Each test starts from a new form made by PanelFixture, acts on it with clicks,
 * arrow steps and keys, and reads the form's public members. FontSizeTest uses the same fixture at
 * a higher screen resolution.
 */
#include "tests/settings/PanelFixture.h"

namespace {

using PanelRulesTest = PanelFixture;

// The state with CkPoziom on: the level field and its arrows can be used, and the six controls for
// choosing a set are off. expectSetsMode is its exact opposite.
void expectLevelMode(const TTavikPanelForm& f)
{
    EXPECT_TRUE(f.CkPoziom->checked());
    EXPECT_FALSE(f.CkZestawy->checked());
    EXPECT_TRUE(f.EPoziom->isEnabled() && f.UDPoziom->isEnabled());
    // The element type is spelled out because the members point to different control classes, from
    // which no common type would be deduced.
    for (const TControl* c : std::initializer_list<const TControl*> {
             f.RBCzasownik, f.RBWyrazenia, f.RBZdania, f.LPoziomMaterial, f.EPoziomMaterial, f.UDPoziomMaterial })
        EXPECT_FALSE(c->isEnabled()) << c->name();
}

void expectSetsMode(const TTavikPanelForm& f)
{
    EXPECT_FALSE(f.CkPoziom->checked());
    EXPECT_TRUE(f.CkZestawy->checked());
    // Fails if either of the two is enabled; with && one enabled control would slip through.
    EXPECT_FALSE(f.EPoziom->isEnabled() || f.UDPoziom->isEnabled());
    for (const TControl* c : std::initializer_list<const TControl*> {
             f.RBCzasownik, f.RBWyrazenia, f.RBZdania, f.LPoziomMaterial, f.EPoziomMaterial, f.UDPoziomMaterial })
        EXPECT_TRUE(c->isEnabled()) << c->name();
}

TEST_F(PanelRulesTest, LevelAndSetsCheckBoxesAreAlwaysOpposite)
{
    expectLevelMode(*form);
    EXPECT_FALSE(form->CkWykluczenia->isEnabled()); // on, but nothing is loaded
    EXPECT_TRUE(form->CkWykluczenia->checked());
    // Each box is clicked twice, so both directions are covered from both sides: switching a
    // checked box off must switch the other on, and the two can never both be off.
    click(*form->CkZestawy);
    expectSetsMode(*form);
    click(*form->CkZestawy);
    expectLevelMode(*form);
    click(*form->CkPoziom);
    expectSetsMode(*form);
    click(*form->CkPoziom);
    expectLevelMode(*form);
}

TEST_F(PanelRulesTest, ReactionTimeIsInSecondsAndOffUntilSwitchedOn)
{
    EXPECT_EQ(form->CkCzasReakcji->caption(), "Czas reakcji [s]");
    EXPECT_EQ(form->LCzasReakcji->caption(), "Czas reakcji [s]");
    EXPECT_EQ(form->UDCzasReakcji->min(), 15);
    EXPECT_EQ(form->UDCzasReakcji->max(), 60);
    EXPECT_FALSE(form->ECzasReakcji->isEnabled() || form->UDCzasReakcji->isEnabled());
    click(*form->CkCzasReakcji);
    EXPECT_TRUE(form->ECzasReakcji->isEnabled() && form->UDCzasReakcji->isEnabled());
    // The field starts at 30, so forty steps up would pass 60 and the arrows have to stop at the
    // maximum.
    clickArrow(*form->UDCzasReakcji, TUDBtnType::btNext, 40);
    EXPECT_EQ(form->ECzasReakcji->text(), "60");
    click(*form->CkCzasReakcji);
    EXPECT_FALSE(form->ECzasReakcji->isEnabled() || form->UDCzasReakcji->isEnabled());
}

TEST_F(PanelRulesTest, FixedRowsShowTheirLabelAndKeepTheHiddenCheckBoxOn)
{
    EXPECT_FALSE(form->CkCzasTreningu->isVisible());
    EXPECT_TRUE(form->LCzasTreningu->isVisible());
    // The box cannot be seen or clicked but must stay on, since the captured settings still
    // contain its value, "1" in CaptureTest.
    EXPECT_TRUE(form->CkCzasTreningu->checked());
    EXPECT_FALSE(form->CkLiczbaPoprawek->isVisible());
    EXPECT_TRUE(form->CkLiczbaPoprawek->checked());
    EXPECT_EQ(form->ELiczbaPoprawek->text(), "0");
    EXPECT_FALSE(form->ELiczbaPoprawek->isEnabled() || form->LLiczbaPoprawek->isEnabled());
    // Read-only is not disabled: typing is refused, while the arrows can still change the value,
    // as MaterialLevelsTest does with EPoziom.
    EXPECT_TRUE(form->EPoziom->readOnly());
    EXPECT_TRUE(form->ELiczbaPowtPrez->readOnly());
}

TEST_F(PanelRulesTest, PictureCountIsFourOrSix)
{
    // One step leads from 4 to 6, so 5 never appears, and a step beyond either end leaves the
    // value as it is.
    clickArrow(*form->UDNoElements, TUDBtnType::btNext);
    EXPECT_EQ(form->ENoElements->text(), "6");
    clickArrow(*form->UDNoElements, TUDBtnType::btNext);
    EXPECT_EQ(form->ENoElements->text(), "6");
    clickArrow(*form->UDNoElements, TUDBtnType::btPrev, 2);
    EXPECT_EQ(form->ENoElements->text(), "4");
}

TEST_F(PanelRulesTest, RepeatedPresentationSwitchesItsDelay)
{
    // The box starts checked, so the first click switches it off and takes the label, field and
    // arrows of the delay with it.
    click(*form->CkPonownaPrez);
    EXPECT_FALSE(form->LOpoznienie->isEnabled() || form->EOpoznienie->isEnabled() || form->UDOpoznienie->isEnabled());
    click(*form->CkPonownaPrez);
    EXPECT_TRUE(form->LOpoznienie->isEnabled() && form->EOpoznienie->isEnabled() && form->UDOpoznienie->isEnabled());
}

// Upper and lower threshold stay 15 apart, by arrow clicks and by typing.
TEST_F(PanelRulesTest, ThresholdsKeepTheirDistance)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        const char *upper, *lower, *band;
    };
    // The threshold that was changed keeps its value, and the other moves only when they would be
    // less than 15 apart. Upper 74 pulls lower from 60 to 74 - 15 = 59, and lower 70 pushes upper
    // to 85. Upper 90 is already 30 away, so lower stays at 60. The band then runs from lower + 1
    // to upper - 1, as in "60-73".
    const Case cases[] = {
        { "upper down to 74", [this] { clickArrow(*form->UDPoziomWyzszy, TUDBtnType::btPrev, 6); }, "74", "59",
            "60-73" },
        { "lower up to 70", [this] { clickArrow(*form->UDPoziomNizszy, TUDBtnType::btNext, 10); }, "85", "70",
            "71-84" },
        { "upper typed 20", [this] { enter(*form->EPoziomWyzszy, "20"); }, "20", "5", "6-19" },
        { "lower typed 80", [this] { enter(*form->EPoziomNizszy, "80"); }, "95", "80", "81-94" },
        { "upper typed 90", [this] { enter(*form->EPoziomWyzszy, "90"); }, "90", "60", "61-89" },
    };
    for (const Case& c : cases) {
        // Every case starts from 60 and 80 on a new form. The actions capture this and look form
        // up when they run, so they act on the new form and not on the one just replaced.
        form = std::make_unique<TTavikPanelForm>(nullptr);
        form->show();
        // The starting text names the thresholds themselves; the narrower band appears only after
        // one has changed.
        EXPECT_EQ(form->EPoziomAktualny->text(), "60-80");
        c.act();
        EXPECT_EQ(form->EPoziomWyzszy->text(), c.upper) << c.what;
        EXPECT_EQ(form->EPoziomNizszy->text(), c.lower) << c.what;
        EXPECT_EQ(form->EPoziomAktualny->text(), c.band) << c.what;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(PanelRulesTest, TheLastInputDeviceCannotBeSwitchedOff)
{
    // Keyboard and mouse start on and the screen off. With the keyboard gone the mouse is the last
    // device, so the click on it must have no effect. Once the screen is on, the same click works.
    click(*form->CkKlawiatura);
    EXPECT_FALSE(form->CkKlawiatura->checked());
    click(*form->CkMysz);
    EXPECT_TRUE(form->CkMysz->checked());
    click(*form->CkEkran);
    click(*form->CkMysz);
    EXPECT_FALSE(form->CkMysz->checked());
    EXPECT_TRUE(form->CkEkran->checked());
}

TEST_F(PanelRulesTest, RunTimeNamesCarryTheModuleCode)
{
    EXPECT_EQ(form->Panel_Tavik->name(), "Panel_Tavik");
    EXPECT_EQ(form->CkPoziom->name(), "TavikCkPoziom");
    EXPECT_EQ(form->PRegulacjaPoziomuTrudnosci->name(), "TavikPRegulacjaPoziomuTrudnosci");
    // The basic group panel comes first and is unnamed, then its framing rectangle.
    EXPECT_EQ(form->Panel_Tavik->controls(0)->name(), "Tavik0");
    EXPECT_EQ(static_cast<TWinControl*>(form->Panel_Tavik->controls(0))->controls(0)->name(), "Tavik1");
    // A control is found with or without the "Tavik" prefix, and an unknown name gives a null
    // pointer.
    EXPECT_EQ(form->control("UDPoziom"), form->UDPoziom);
    EXPECT_EQ(form->control("TavikUDPoziom"), form->UDPoziom);
    EXPECT_EQ(form->control("Nothing"), nullptr);
}

// Where the computed layout puts the rows (each relative to its group).
TEST_F(PanelRulesTest, RowsLieWhereTheGroupMeasuresPlaceThem)
{
    // Bounds takes left, top, width and height. The level field ends at 153 + 25 = 178, exactly
    // where its arrows begin.
    const std::pair<const TControl*, TRect> placed[] = {
        { form->Panel_Tavik->controls(0), Bounds(15, 15, 200, 202) },
        { form->CkPoziom, Bounds(16, 29, 133, 17) },
        { form->EPoziom, Bounds(153, 27, 25, 21) },
        { form->UDPoziom, Bounds(178, 26, 17, 24) },
        { form->CkLiczbaPowtPrez, Bounds(16, 125, 133, 17) },
        { form->CBSzybkosc, Bounds(116, 172, 80, 24) },
        { form->PRegulacjaPoziomuTrudnosci, Bounds(225, 237, 185, 120) },
        { form->CkEkran, Bounds(21, 90, 140, 17) },
        { form->CkInformacjaZmianyPoziomu, Bounds(21, 60, 140, 17) },
        { form->RBAnaliza, Bounds(21, 40, 140, 17) },
        { form->RBUzupelnianie, Bounds(21, 38, 140, 17) },
        { form->CkWykluczenia, Bounds(16, 168, 165, 17) },
    };
    for (const auto& [control, bounds] : placed)
        EXPECT_EQ(control->boundsRect(), bounds) << control->name();
    EXPECT_EQ(form->LSzybkosc->top(), 174);
}

// Each group is a panel in the host panel's colour, filled by a framing rectangle in the
// group colour with a black outline.
TEST_F(PanelRulesTest, GroupsAreFramedBoxesOnTheHostColour)
{
    const auto& groups = form->Panel_Tavik->children();
    ASSERT_EQ(groups.size(), 8u);
    for (TControl* group : groups) {
        // Checked with ASSERT first, because the static_cast below does not verify the type
        // itself.
        ASSERT_EQ(group->className(), "TPanel");
        EXPECT_EQ(group->color(), form->Panel_Tavik->color()) << group->name();
        auto* frame = dynamic_cast<TShape*>(static_cast<TWinControl*>(group)->controls(0));
        ASSERT_NE(frame, nullptr) << group->name();
        EXPECT_EQ(frame->align(), TAlign::alClient);
        EXPECT_EQ(frame->brush().color(), RGB(166, 202, 240));
        EXPECT_EQ(frame->pen().color(), clBlack);
    }
}

// Each threshold row: label at its computed top, the edit and the up-down both centred on it.
TEST_F(PanelRulesTest, ThresholdFieldsAreCentredOnTheirLabels)
{
    // Finds a label by its caption, as converted by pl. Returns null when nothing matches, so the
    // result is asserted before use.
    auto labelOf = [this](const char* utf8) -> const TControl* {
        for (const TControl* c : form->PRegulacjaPoziomuTrudnosci->children())
            if (c->className() == "TLabel" && c->caption() == pl(utf8))
                return c;
        return nullptr;
    };
    const struct {
        const char* caption;
        int top;
        const TEdit* edit;
        const TUpDown* upDown;
    } rows[] = { { "wyższy", 35, form->EPoziomWyzszy, form->UDPoziomWyzszy },
        { "niższy", 60, form->EPoziomNizszy, form->UDPoziomNizszy } };
    for (const auto& row : rows) {
        const TControl* label = labelOf(row.caption);
        ASSERT_NE(label, nullptr) << row.caption;
        EXPECT_EQ(label->top(), row.top);
        // The fields are taller than the label, so the offset is negative. Integer division cuts
        // towards zero: a label 13 high at 35 would put the 24 high up-down at 30, since -11 / 2
        // gives -5.
        EXPECT_EQ(row.edit->top(), label->top() + (label->height() - row.edit->height()) / 2) << row.caption;
        EXPECT_EQ(row.upDown->boundsRect(), Bounds(136, label->top() + (label->height() - 24) / 2, 17, 24))
            << row.caption;
    }
}

TEST_F(PanelRulesTest, DialogButtonsCloseTheShownForm)
{
    // The fixture has already shown the form, and a visible form cannot be shown modally.
    form->hide();
    EXPECT_EQ(form->applyButton()->caption(), "&Zastosuj");
    EXPECT_EQ(form->applyButton()->boundsRect(), Bounds(528, 380, 80, 25));
    EXPECT_EQ(form->cancelButton()->boundsRect(), Bounds(440, 380, 80, 25));
    // The key press is scheduled first, because showModal returns only once the form has closed.
    // The same form is then opened again for each further key.
    headless.after(1, [] { Input::pressKey(vk::Escape); });
    EXPECT_EQ(form->showModal(), mrCancel);
    headless.after(1, [] { Input::pressKey(vk::Return); });
    EXPECT_EQ(form->showModal(), mrOk);
    headless.after(1, [] { Input::pressKey('A', ssAlt); });
    EXPECT_EQ(form->showModal(), mrCancel);
    // Alt+Z is the accelerator marked in "&Zastosuj", so it must close the form as Return does.
    headless.after(1, [] { Input::pressKey('Z', ssAlt); });
    EXPECT_EQ(form->showModal(), mrOk);
}

// The resolution is handed to the base constructor because the form is created there and takes its
// font size at that point.
class FontSizeTest : public PanelFixture {
protected:
    FontSizeTest()
        : PanelFixture(120)
    {
    }
};

TEST_F(FontSizeTest, PanelFontFollowsTheScreenResolution)
{
    // The sizes nearly agree in pixels: 7 points at 120 per inch are 7 * 120 / 72, about 11.7, and
    // 9 points at 96 are 12.
    EXPECT_EQ(form->fontSize, 7);
    EXPECT_EQ(form->Panel_Tavik->font().name(), "Arial");
    EXPECT_EQ(form->Panel_Tavik->font().size(), 7);
    EXPECT_EQ(form->CBSzybkosc->font().size(), 7);
    // The resolution is switched before the second form is built, so that this form picks up the
    // new value.
    headless.setScreen(1024, 768, 96);
    TTavikPanelForm atNinetySix(nullptr);
    EXPECT_EQ(atNinetySix.Panel_Tavik->font().size(), 9);
}

} // namespace
