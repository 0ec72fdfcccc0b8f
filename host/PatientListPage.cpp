/*
 * Builds the patients page and keeps its list in step with the caseload. User actions end in
 * refill, which rereads the patients, filters them by the search text and rebuilds the rows
 * together with m_shown, so that a row's index is also its index in m_shown. The selection, the
 * button states and the hint all follow from that pair. Edits go through a dialog or a question to
 * the caseload first, and the list is then read again rather than patched. Names are UTF-8 in the
 * caseload and Windows-1250 in the controls, so text is converted on each crossing.
 */
#include "host/PatientListPage.h"

#include "host/Caseload.h"
#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "host/TextDialog.h"
#include "host/TrainingSummary.h"
#include "support/Cp1250.h"

#include <algorithm>
#include <string_view>

using namespace parts;

namespace {

constexpr int kListWidth = 600;
constexpr int kMinListWidth = 530; // the last column's heading still inside
constexpr int kButtonLeft = kMargin + kListWidth + kMargin;
constexpr int kButtonWidth = 220;
constexpr int kListTop = kMargin + kRowHeight + kGap + 26;
constexpr int kHintInset = 24;
constexpr size_t kHintSearchLength = 40; // of the typed text quoted in the hint

// Folds a UTF-8 text for a search that ignores case and the Polish marks: "lucja" and "ŁUCJA"
// both find "Łucja", as therapists often type names without the Polish keyboard.
std::string folded(std::string_view text)
{
    // Each Polish letter takes two bytes in UTF-8, so it is compared as a string and skipped by
    // its own length; other bytes pass through, with only A to Z lowered. "Łucja" becomes "lucja",
    // one byte shorter, so positions in the folded text don't fit the original.
    static const std::pair<std::string_view, char> kPolish[] = { { "Ą", 'a' }, { "ą", 'a' }, { "Ć", 'c' }, { "ć", 'c' },
        { "Ę", 'e' }, { "ę", 'e' }, { "Ł", 'l' }, { "ł", 'l' }, { "Ń", 'n' }, { "ń", 'n' }, { "Ó", 'o' }, { "ó", 'o' },
        { "Ś", 's' }, { "ś", 's' }, { "Ź", 'z' }, { "ź", 'z' }, { "Ż", 'z' }, { "ż", 'z' } };
    std::string result;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [letter, base] : kPolish)
            if (text.substr(i, letter.size()) == letter) {
                result += base;
                i += letter.size();
                replaced = true;
                break;
            }
        if (!replaced)
            result += char(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]), ++i;
    }
    return result;
}

// One list row, its three columns separated by tabs. Without a training the date column holds a
// text and the score stays empty.
std::string rowOf(const Patient& p)
{
    std::string name = p.isArchived ? p.name + " " + lextext::kArchived : p.name;
    std::string last = p.lastTrainingAt.empty() ? lextext::kNoTrainings : summarytext::polishDate(p.lastTrainingAt);
    std::string score = p.lastScore ? summarytext::decimal(*p.lastScore, 1) : "";
    return cp1250::fromUtf8(name + "\t" + last + "\t" + score);
}

// Shows a store's refusal or failure, when there is one.
void report(const std::string& problem)
{
    if (!problem.empty())
        parts::message(problem, TMsgDlgType::mtWarning, mbOK);
}

} // namespace

PatientListPage::PatientListPage(TComponent* owner, Caseload& caseload)
    : TPanel(owner)
    , m_caseload(caseload)
{
    setBevelOuter(TBevelCut::bvNone);
    label(*this, lextext::kSearch, kMargin, kMargin + 6);
    m_search = edit(*this, Bounds(kMargin + 80, kMargin, kListWidth - 80, kRowHeight));
    m_search->setName("Search");
    label(*this, "Pacjent", kMargin + 4, kMargin + kRowHeight + kGap);
    label(*this, "Ostatni trening", kMargin + 4 + 300, kMargin + kRowHeight + kGap);
    label(*this, "Wynik", kMargin + 4 + 480, kMargin + kRowHeight + kGap);
    m_list = listBox(*this, Bounds(kMargin, kListTop, kListWidth, 16 * kRowHeight + 4));
    m_list->setName("Patients");
    // The headings above sit at the same offsets, 300 and 300 + 180 = 480, so a changed width must
    // be changed there too.
    m_list->setColumnWidths({ 300, 180 });
    // Inside the list, so that it paints over the list's white and goes with it.
    m_emptyHint = new TLabel(this);
    m_emptyHint->setParent(m_list);
    m_emptyHint->setName("EmptyHint");
    m_emptyHint->setShowAccelChar(false);
    m_emptyHint->setTransparent(true);
    m_emptyHint->setAutoSize(false);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setAlignment(TAlignment::taCenter);
    m_emptyHint->setBounds(kHintInset, kHintInset, kListWidth - 2 * kHintInset, 3 * kRowHeight);
    m_emptyHint->hide();

    int top = kMargin;
    // Hands out the current slot and then moves down; the extra space therefore falls below the
    // button being placed, not above it.
    auto next = [&top](int extra = 0) {
        TRect r = Bounds(kButtonLeft, top, kButtonWidth, kButtonHeight);
        top += kButtonHeight + kGap + extra;
        return r;
    };
    m_open = button(*this, lextext::kOpen, next(kGap));
    m_open->setDefault(true);
    m_add = button(*this, lextext::kAddPatient, next());
    m_rename = button(*this, lextext::kRename, next());
    m_note = button(*this, lextext::kNote, next());
    m_archive = button(*this, lextext::kArchive, next());
    m_showArchived = new TCheckBox(this);
    m_showArchived->setParent(this);
    m_showArchived->setCaption(cp1250::fromUtf8(lextext::kShowArchived));
    m_showArchived->setBoundsRect(next(kGap));
    m_close = button(*this, lextext::kClose, next());
    m_close->setCancel(true);
    m_close->setModalResult(mrCancel);

    // Passing the current id keeps the selection while that patient still matches; otherwise the
    // first row is taken.
    m_search->onChange = [this](TObject*) { refill(selectedId()); };
    m_list->onChange = [this](TObject*) { updateButtons(); };
    m_list->onDblClick = [this](TObject*) { m_open->click(); };
    m_list->onKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        if (key == vk::Delete && shift == 0) {
            // Zeroing the key marks it as handled, so the list does not act on it as well.
            key = 0;
            archiveSelected();
        }
    };
    m_open->onClick = [this](TObject*) {
        // Id 0 stands for no selection, so a click then does nothing.
        if (selectedId() != 0 && onOpen)
            onOpen(selectedId());
    };
    m_add->onClick = [this](TObject*) { addPatient(); };
    m_rename->onClick = [this](TObject*) { renameSelected(); };
    m_note->onClick = [this](TObject*) { editNote(); };
    m_archive->onClick = [this](TObject*) { archiveSelected(); };
    m_showArchived->onClick = [this](TObject*) { refill(selectedId()); };
}

// Rebuilds the rows and m_shown from the caseload. With selectId 0, or an id that is filtered out,
// the first row gets selected; with no rows the index is -1.
void PatientListPage::refill(int64_t selectId)
{
    const std::string wanted = folded(cp1250::toUtf8(m_search->text()));
    m_shown.clear();
    std::vector<std::string> rows;
    int index = -1;
    for (Patient& p : m_caseload.patients(m_showArchived->checked())) {
        if (!wanted.empty() && folded(p.name).find(wanted) == std::string::npos)
            continue;
        // Taken before the push, the size is the position this patient will get: with two already
        // shown, index 2.
        if (p.id == selectId)
            index = int(m_shown.size());
        // The row has to be built before the move below, which leaves p without dependable
        // contents.
        rows.push_back(rowOf(p));
        m_shown.push_back(std::move(p));
    }
    m_list->setItems(rows);
    m_list->setItemIndex(index >= 0 ? index : (rows.empty() ? -1 : 0));
    updateButtons();
    updateHint();
}

// A list with no row says why: no patient yet, everyone archived, or no one matching the search.
void PatientListPage::updateHint()
{
    if (!m_shown.empty()) {
        m_emptyHint->hide();
        return;
    }
    std::string search = m_search->text();
    std::string hint;
    // A typed search takes precedence over the other two reasons, even when everyone is archived.
    if (!folded(cp1250::toUtf8(search)).empty()) {
        // The field's text is Windows-1250, one byte per letter, so cutting at 40 bytes cannot
        // split a letter as it could in UTF-8.
        if (search.size() > kHintSearchLength)
            search = search.substr(0, kHintSearchLength) + cp1250::fromUtf8("…");
        // With no search and the archived hidden, an empty list beside a non-empty full one means
        // that everyone is archived.
        hint = lextext::noneMatches(cp1250::toUtf8(search));
    } else if (!m_showArchived->checked() && !m_caseload.patients(true).empty())
        hint = lextext::kAllArchived;
    else
        hint = lextext::kNoPatients;
    TFont font = m_list->font(); // the list's text, greyed (still above 4.5:1 on white)
    font.setColor(clGrayText);
    m_emptyHint->setFont(font);
    m_emptyHint->setCaption(cp1250::fromUtf8(hint));
    m_emptyHint->show();
}

// The list reaches down to the page's bottom margin; on a page too narrow for the list and
// the buttons beside it the list (and the search field above it) gives up the width.
void PatientListPage::resized()
{
    TPanel::resized();
    // A resize can arrive while the constructor is still running; m_close is created last, so once
    // it is set all the controls used below exist.
    if (!m_close)
        return;
    // The list takes what the buttons and three margins leave, between 530 and 600: 560 left gives
    // 560, 700 gives 600, 480 gives 530.
    const int listWidth = std::clamp(width() - 3 * kMargin - kButtonWidth, kMinListWidth, kListWidth);
    // At least three rows stay visible, however low the page.
    m_list->setBounds(kMargin, kListTop, listWidth, std::max(3 * kRowHeight, height() - kListTop - kMargin));
    // The 80 is the room for the label left of the field, as in the constructor.
    m_search->setWidth(listWidth - 80);
    m_emptyHint->setWidth(listWidth - 2 * kHintInset);
    const std::initializer_list<TControl*> buttons
        = { m_open, m_add, m_rename, m_note, m_archive, m_showArchived, m_close };
    for (TControl* c : buttons)
        c->setLeft(kMargin + listWidth + kMargin);
}

// The pointer leads into m_shown and is valid only until the next refill. The range check covers
// the list's -1 as well as an index past the end.
const Patient* PatientListPage::selected() const
{
    int index = m_list->itemIndex();
    return index >= 0 && index < int(m_shown.size()) ? &m_shown[size_t(index)] : nullptr;
}

int64_t PatientListPage::selectedId() const
{
    const Patient* p = selected();
    return p ? p->id : 0;
}

void PatientListPage::updateButtons()
{
    const Patient* p = selected();
    for (TButton* b : { m_open, m_rename, m_note, m_archive })
        b->setEnabled(p != nullptr);
    // The same button restores an archived patient, so its caption follows the selection;
    // archiveSelected makes the same choice.
    m_archive->setCaption(cp1250::fromUtf8(p && p->isArchived ? lextext::kRestore : lextext::kArchive));
}

// The modifiers are compared exactly, so Ctrl+Shift+N is not taken for Ctrl+N.
bool PatientListPage::shortcut(uint16_t key, TShiftState shift)
{
    if (key == 'N' && shift == ssCtrl)
        addPatient();
    else if (key == 'F' && shift == ssCtrl)
        m_search->setFocus();
    else if (key == vk::F1 + 1 && shift == 0)
        renameSelected();
    else
        return false;
    return true;
}

void PatientListPage::addPatient()
{
    TextDialog dialog(nullptr, lextext::kAddPatient, lextext::kPatientName, "");
    int64_t id = 0;
    // The dialog calls this with the typed name while it is open, and the caseload writes the new
    // id through the pointer for the refill below.
    dialog.onAccept = [&](const std::string& name) { return m_caseload.add(name, &id); };
    if (!dialog.ask())
        return;
    // A search left in place could hide the new patient, and refill could not select the row.
    m_search->setText("");
    refill(id);
    m_list->setFocus();
}

void PatientListPage::renameSelected()
{
    const Patient* p = selected();
    if (!p)
        return;
    // The id is copied so that nothing after the dialog depends on p. If the new name no longer
    // matches the search, the refill selects the first row instead.
    const int64_t id = p->id;
    TextDialog dialog(nullptr, lextext::kRename, lextext::kPatientName, p->name);
    dialog.onAccept = [&](const std::string& name) { return m_caseload.rename(id, name); };
    if (dialog.ask())
        refill(id);
}

void PatientListPage::editNote()
{
    const Patient* p = selected();
    if (!p)
        return;
    const int64_t id = p->id;
    TextDialog dialog(nullptr, lextext::kNote, lextext::kNoteOf, p->note, TextDialog::Lines::several);
    dialog.onAccept = [&](const std::string& note) { return m_caseload.setNote(id, note); };
    if (dialog.ask())
        refill(id);
}

void PatientListPage::archiveSelected()
{
    const Patient* p = selected();
    if (!p)
        return;
    const int64_t id = p->id;
    // Restoring asks no question and keeps the patient selected; p is not used after the refill,
    // which replaces what it points to.
    if (p->isArchived) {
        report(m_caseload.setArchived(id, false));
        refill(id);
        return;
    }
    if (parts::message(lextext::confirmArchive(p->name), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // A failure is shown, and the list is reread either way, so it shows what the caseload holds.
    report(m_caseload.setArchived(id, true));
    // No id is passed, so the selection goes to the first row even when archived patients are
    // shown.
    refill();
}
