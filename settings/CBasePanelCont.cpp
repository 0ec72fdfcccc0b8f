/*
 * Builds the basic settings group: number rows described by a table, an optional minimum-tasks row
 * and two drop-down lists, stacked at an even pitch. BuildBasicGroup turns the row flags fixed by
 * the constructor into a height and a pitch, and its helpers place each row by slot number. They
 * store the controls in the form's public members, which are null until then and stay null for an
 * optional row that is off.
 */
#include "settings/CBasePanelCont.h"

#include "settings/GroupBuilder.h"
#include "settings/PolishText.h"

// Fixed design of one number row. The caption serves both the check box and the label that can
// stand in for it; position is also the edit's first text.
struct CBasePanelCont::RowSpec {
    const char* check;
    const char* label;
    const char* edit;
    const char* upDown;
    const char* caption; // UTF-8, as is the hint
    const char* hint;
    // Also decides whether the edit and up-down start enabled. A row that cannot be switched needs
    // true here, because its hidden check box gives the user no way to enable them.
    bool checked;
    int min, max, position;
    bool checks; // the user types into the edit, so it gets the number field checks
};

namespace {

// The number rows of the basic group: level, training time, reaction time, corrections and
// extra sound presentations.
const CBasePanelCont::RowSpec kRows[5] = {
    { "CkPoziom", "LPoziom", "EPoziom", "UDPoziom", "Poziom trudności", "Początkowy poziom trudności.", true, 1, 100, 1,
        true },
    { "CkCzasTreningu", "LCzasTreningu", "ECzasTreningu", "UDCzasTreningu", "Czas treningu [min]",
        "Ilość czasu przeznaczonego na trening.", true, 5, 60, 30, true },
    { "CkCzasReakcji", "LCzasReakcji", "ECzasReakcji", "UDCzasReakcji", "Czas reakcji [min]",
        "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.", false, 1, 5, 3, true },
    { "CkLiczbaPoprawek", "LLiczbaPoprawek", "ELiczbaPoprawek", "UDLiczbaPoprawek", "Liczba poprawień",
        "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania.", true, 1, 3, 2, true },
    { "CkLiczbaPowtPrez", "LLiczbaPowtPrez", "ELiczbaPowtPrez", "UDLiczbaPowtPrez", "Dod. prez. słuch.",
        "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania.", true, 0, 4, 2,
        false },
};

} // namespace

CBasePanelCont::CBasePanelCont(TComponent* owner, const Options& options)
    : TForm(owner)
    , rowPowtPrez(options.rowPowtPrez)
    , rowMinLiczbaZadan(options.rowMinLiczbaZadan)
    , switchPoziom(options.switchPoziom)
    , switchCzasTreningu(options.switchCzasTreningu)
    , switchCzasReakcji(options.switchCzasReakcji)
    , switchLiczbaPoprawek(options.switchLiczbaPoprawek)
    , switchLiczbaPowtPrez(options.switchLiczbaPowtPrez)
{
}

void CBasePanelCont::BuildBasicGroup(TWinControl& host, TComponent* owner, TColor colour, int height, int pitch)
{
    // Four fixed number rows and the tempo list make 5; each flag adds 0 or 1. With rowPowtPrez on
    // and rowMinLiczbaZadan off, rows is 7, h is int(8.1 * 25) = 202 and p is int(202 / 8.3) = 24.
    const int rows = 5 + rowPowtPrez + rowMinLiczbaZadan + rowInformacja;
    const int h = height < 0 ? int((rows + 1.1) * 25) : height;
    const int p = pitch < 0 ? int(h / (rows + 1.3)) : pitch;
    const int w = 200;
    GroupBuilder group(host, owner, colour, Bounds(15, 15, w, h));
    group.rectangle(Bounds(0, 0, w, 70), clBlack);
    group.rectangle(Bounds(0, h - 70, w, 70), clBlack);
    group.rectangle(Bounds(1, h / 5, w - 2, 3 * h / 4), colour);
    group.title(pl("Ustawienia podstawowe"));
    setHints({ &group.group() }, pl("Ustawienia podstawowe."));

    // Row holds references to the form's pointers, so buildRow fills the members themselves. This
    // array, switchable and kRows share one index and must keep the same order.
    Row members[5]
        = { { CkPoziom, LPoziom, EPoziom, UDPoziom }, { CkCzasTreningu, LCzasTreningu, ECzasTreningu, UDCzasTreningu },
              { CkCzasReakcji, LCzasReakcji, ECzasReakcji, UDCzasReakcji },
              { CkLiczbaPoprawek, LLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek },
              { CkLiczbaPowtPrez, LLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez } };
    const bool switchable[5]
        = { switchPoziom, switchCzasTreningu, switchCzasReakcji, switchLiczbaPoprawek, switchLiczbaPowtPrez };
    // Slot 0 is left to the title, so at a pitch of 24 these rows start at 29, 53, 77 and 101.
    for (int k = 0; k < 4; ++k)
        buildRow(group, kRows[k], (k + 1) * p + 5, switchable[k], members[k]);
    if (rowMinLiczbaZadan)
        buildMinTasksRow(group, 5 * p + 5);
    if (rowPowtPrez) {
        // Moves down one slot when the minimum-tasks row has taken slot 5.
        buildRow(group, kRows[4], (5 + rowMinLiczbaZadan) * p + 5, switchable[4], members[4]);
        // The user cannot type here, which fits the table entry that asks for no number field
        // checks.
        ELiczbaPowtPrez->setReadOnly(true);
    }
    buildListRows(group, p);
}

// One number row: a check box or, when the row cannot be switched, a label in its place (the
// check box stays, hidden and checked), and the edit with its up-down centred on the row.
// The row's controls are stored into the members row refers to.
void CBasePanelCont::buildRow(GroupBuilder& group, const RowSpec& design, int top, bool switchable, Row& row)
{
    const int w = group.width();
    row.check = group.checkBox(design.check, pl(design.caption), Bounds(w / 12, top, 4 * w / 6, 17), design.checked);
    row.label = group.label(design.label, pl(design.caption), w / 12, top);
    // Beside a check box 17 high, the edit (21) starts 2 pixels above it and the up-down (24) 3
    // above, as -7 / 2 truncates to -3.
    const int centre = row.check->height();
    row.edit = group.numberEdit(
        design.edit, std::to_string(design.position), Bounds(w - 47, top + (centre - 21) / 2, 25, 21));
    row.upDown = group.upDown(design.upDown, *row.edit, Bounds(w - 22, top + (centre - 24) / 2, 17, 24), design.min,
        design.max, design.position);
    setHints({ row.check, row.edit, row.upDown }, pl(design.hint));
    row.check->setVisible(switchable);
    row.label->setVisible(!switchable);
    row.label->bringToFront();
    row.edit->setEnabled(design.checked);
    row.upDown->setEnabled(design.checked);
    // The click handler outlives row, which refers to an array local to BuildBasicGroup, so it
    // captures copies of the control pointers.
    TCheckBox* check = row.check;
    TEdit* edit = row.edit;
    TUpDown* upDown = row.upDown;
    check->onClick = [check, edit, upDown](TObject*) {
        edit->setEnabled(check->checked());
        upDown->setEnabled(check->checked());
    };
    if (design.checks)
        attachChecks(*edit, *upDown);
}

// Has no check box, so the user cannot switch this row off; 17 takes the place of the check box
// height to line it up with buildRow's rows.
void CBasePanelCont::buildMinTasksRow(GroupBuilder& group, int top)
{
    const int w = group.width();
    TLabel* label = group.label("", pl("Min. liczba zadań"), w / 12, top);
    label->setAutoSize(false);
    label->setWidth(4 * w / 5);
    EMinLiczbaZadan = group.numberEdit("EMinLiczbaZadan", "1", Bounds(w - 47, top + (17 - 21) / 2, 25, 21));
    UDMinLiczbaZadan
        = group.upDown("UDMinLiczbaZadan", *EMinLiczbaZadan, Bounds(w - 22, top + (17 - 24) / 2, 17, 24), 1, 100, 1);
    setHints({ label, EMinLiczbaZadan, UDMinLiczbaZadan },
        pl("Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu."));
    attachChecks(*EMinLiczbaZadan, *UDMinLiczbaZadan);
}

// The two drop-down lists below the number rows. A row that one of the optional rows does
// not take keeps its place free, so the lists never lie over a number row.
void CBasePanelCont::buildListRows(GroupBuilder& group, int pitch)
{
    // First slot after the number rows: 5 with neither optional row, 6 with one, 7 with both. The
    // tempo list takes the next slot.
    const int info = 5 + rowPowtPrez + rowMinLiczbaZadan;
    TLabel* infoLabel = group.label("", "Informacja", 16, info * pitch + 6);
    CBInfoPanel = group.dropDown("CBInfoPanel", Bounds(116, infoLabel->top() + (infoLabel->height() - 24) / 2, 80, 24),
        { "brak", "poziom", "wszystko" }, 1, fontSize);
    setHints({ infoLabel, CBInfoPanel }, pl("Informacja wyswietlana na pasku\nkontrolnym cwiczenia."));

    const int tempo = info + 1;
    LSzybkosc = group.label("LSzybkosc", "Tempo zadania", 16, tempo * pitch + 6);
    CBSzybkosc = group.dropDown(
        "CBSzybkosc", Bounds(116, tempo * pitch + 4, 80, 24), { "wolne", "normalne", "szybkie" }, 1, fontSize);
    setHints({ LSzybkosc, CBSzybkosc }, pl("Opóźnienia pomiędzy zdarzeniami podczas zadania."));
}
