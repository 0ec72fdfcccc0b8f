/*
 * Checks how settings controls turn into text, as "name=value" pairs that each end in "; ". The
 * first test compares the whole text of a fresh form from PanelFixture; the second fills a panel
 * by hand, runs CaptureSettings on it and joins the list with ParamsToString. Both compare one
 * complete string, so a wrong order, a lost pair or an extra pair fails the test.
 */
#include "settings/CaptureSettings.h"
#include "support/Parlist.h"
#include "tests/settings/PanelFixture.h"

namespace {

using CaptureTest = PanelFixture;

TEST_F(CaptureTest, InitialSettingsGiveTheFiftyPairsInNameOrder)
{
    // Names are in byte order, where capitals precede small letters: "ECzasReakcji" and
    // "ECzasTreningu" come before "ECzasownik".
    const char* const pairs[][2] = { { "CBInfoPanel", "poziom" }, { "CBSzybkosc", "normalne" },
        { "CkCzasReakcji", "0" }, { "CkCzasTreningu", "1" }, { "CkEkran", "0" }, { "CkInformacjaSluchowa", "0" },
        { "CkInformacjaWzrokowa", "1" }, { "CkInformacjaZmianyPoziomu", "0" }, { "CkKlawiatura", "1" },
        { "CkLiczbaPoprawek", "1" }, { "CkLiczbaPowtPrez", "1" }, { "CkMysz", "1" }, { "CkPanel", "0" },
        { "CkPodpis", "1" }, { "CkPonownaPrez", "1" }, { "CkPoziom", "1" }, { "CkTextPrezentacji", "0" },
        { "CkWykluczenia", "1" }, { "CkZestawy", "0" }, { "ECzasReakcji", "30" }, { "ECzasTreningu", "30" },
        { "ECzasownik", "1" }, { "ECzasownikWZdaniu", "1" }, { "ELiczbaPoprawek", "0" }, { "ELiczbaPowtPrez", "2" },
        { "ENoElements", "4" }, { "EOpoznienie", "10" }, { "EPoziom", "1" }, { "EPoziomAktualny", "60-80" },
        { "EPoziomMaterial", "1" }, { "EPoziomNizszy", "60" }, { "EPoziomWyzszy", "80" }, { "EWyrazenia", "1" },
        { "RBAnaliza", "0" }, { "RBCzasownik", "1" }, { "RBDetekcja", "1" }, { "RBUzupelnianie", "0" },
        { "RBWyrazenia", "0" }, { "RBZdania", "0" }, { "RBZnikanie", "1" }, { "UDCzasReakcji", "30" },
        { "UDCzasTreningu", "30" }, { "UDLiczbaPoprawek", "0" }, { "UDLiczbaPowtPrez", "2" }, { "UDNoElements", "4" },
        { "UDOpoznienie", "10" }, { "UDPoziom", "1" }, { "UDPoziomMaterial", "1" }, { "UDPoziomNizszy", "60" },
        { "UDPoziomWyzszy", "80" } };
    std::string expected;
    for (const auto& pair : pairs)
        expected += std::string("Tavik") + pair[0] + "=" + pair[1] + "; ";
    // Guards the table itself, so that a row lost while editing is reported as such.
    ASSERT_EQ(std::size(pairs), 50u);
    EXPECT_EQ(form->settingsText(), expected);
}

// A container of every kind of child: value classes, classes that give nothing, a class
// derived from a value class, and nested containers whose pairs are merged in.
TEST_F(CaptureTest, ValueClassesOnlyAndNestedContainersMerged)
{
    // Adds nothing to TEdit, yet "e_derived" is absent from the expected text: only the exact
    // class counts.
    struct MyEdit : TEdit {
        using TEdit::TEdit;
    };
    TPanel panel(nullptr);
    // The panel owns every control made here, while the parent decides how deeply it is nested.
    auto add = [&](TControl* c, TWinControl* parent, const char* name) {
        c->setName(name);
        c->setParent(parent);
        return c;
    };
    auto* empty = static_cast<TEdit*>(add(new TEdit(&panel), &panel, "b_empty"));
    auto* high = static_cast<TUpDown*>(add(new TUpDown(&panel), &panel, "c_high"));
    // The range is widened before the position is set, here and for the low one, so that 200 and
    // -1 lie within it.
    high->setMax(300);
    high->setPosition(200);
    auto* low = static_cast<TUpDown*>(add(new TUpDown(&panel), &panel, "d_low"));
    low->setMin(-5);
    low->setPosition(-1);
    add(new TLabel(&panel), &panel, "e_label");
    add(new TShape(&panel), &panel, "e_shape");
    add(new TButton(&panel), &panel, "e_button");
    add(new MyEdit(&panel), &panel, "e_derived");
    auto* inner = static_cast<TPanel*>(add(new TPanel(&panel), &panel, "e_panel"));
    auto* box = static_cast<TGroupBox*>(add(new TGroupBox(&panel), inner, "f_box"));
    auto* check = static_cast<TCheckBox*>(add(new TCheckBox(&panel), box, "a_check"));
    check->setChecked(true);
    // Hidden and disabled controls are captured too: "a_check=1" is still expected.
    check->hide();
    check->setEnabled(false);
    auto* group = static_cast<TRadioGroup*>(add(new TRadioGroup(&panel), inner, "g_group"));
    group->setItems({ "x", "y" });
    empty->setText("");

    LPAR list;
    list.Append({ "stale", "pair" });
    CaptureSettings(panel, list);
    CaptureSettings(panel, list); // captured twice: the list is emptied first
    std::string text;
    ParamsToString(list, text);
    // Pairs are sorted by name across the containers, so "a_check" from the innermost box leads.
    // An empty edit keeps its pair with nothing after the equals sign, and a group with no item
    // chosen gives -1.
    EXPECT_EQ(text, "a_check=1; b_empty=; c_high=200; d_low=-1; g_group=-1; ");
}

} // namespace
