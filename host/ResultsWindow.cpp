/*
 * Shows one training's figures with a settings list that a check box folds in and out. The
 * constructor creates the controls and settles the widths, while layOut() alone decides the final
 * vertical positions and the window's height. It runs once at the end of construction and again on
 * every click of the check box, starting from m_figuresTop, the height at which the figures begin.
 */
#include "host/ResultsWindow.h"

#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "host/TrainingSummary.h"
#include "support/Cp1250.h"

#include <algorithm>

using namespace parts;

namespace {

constexpr int kWidth = 620;
constexpr int kValueLeft = 340;
constexpr int kFigureRow = 26;
constexpr int kCloseFigureRow = 21;
// Six lines of the 24 pixel item height set in the constructor, plus 4, make 148; the minimum of
// three lines makes 76.
constexpr int kSettingsHeight = 6 * 24 + 4;
constexpr int kMinSettingsHeight = 3 * 24 + 4;

} // namespace

ResultsWindow::ResultsWindow(
    TComponent* owner, const std::string& utf8PatientName, const TrainingRecord& record, const std::string& utf8Note)
    : TForm(owner)
{
    setCaption(cp1250::fromUtf8(std::string(lextext::kResultsTitle) + " – " + utf8PatientName));
    setBorderStyle(TFormBorderStyle::bsDialog);
    setPosition(TPosition::poScreenCenter);
    setBodyFont(*this);
    int top = kMargin;
    TLabel* heading = label(*this, utf8PatientName, kMargin, top);
    setHeadingFont(*heading, 14);
    top += 36;
    if (!utf8Note.empty()) {
        TLabel* note = label(*this, utf8Note, kMargin, top);
        note->setAutoSize(false);
        note->setWordWrap(true);
        note->setBounds(kMargin, top, kWidth - 2 * kMargin, 66);
        top += 72;
    }
    // Depends on whether a note took its 72 pixels above, so it is kept for layOut().
    m_figuresTop = top;
    for (const auto& [caption, value] : summarytext::figures(record)) {
        TLabel* shown = label(*this, value, kValueLeft, top);
        setHeadingFont(*shown, kFontPoints);
        m_figures.push_back({ label(*this, caption, kMargin, top), shown });
    }
    m_toggle = new TCheckBox(this);
    m_toggle->setParent(this);
    m_toggle->setCaption(cp1250::fromUtf8(lextext::kSettings));
    // The zero top here and on the OK button below is overwritten by layOut().
    m_settings = listBox(*this, Bounds(kMargin, 0, kWidth - 2 * kMargin, kSettingsHeight));
    m_settings->setItemHeight(24);
    std::vector<std::string> lines;
    for (const std::string& line : summarytext::settingLines(record.Props))
        lines.push_back(cp1250::fromUtf8(line));
    m_settings->setItems(lines);
    m_settings->hide();
    m_ok = button(*this, lextext::kOk, Bounds(kWidth - kMargin - 120, 0, 120, kButtonHeight));
    m_ok->setDefault(true);
    m_ok->setCancel(true);
    m_ok->setModalResult(mrOk);
    m_toggle->onClick = [this](TObject*) { layOut(); };
    layOut();
    setActiveControl(m_ok);
}

// On a screen too low for the window, the figures' rows close up, the settings list shortens
// (to three lines at least) and, where that is still too much, "OK" moves up beside
// "Ustawienia"; the window then moves up as far as it must to stay on the screen.
void ResultsWindow::layOut()
{
    const bool unfolded = m_toggle->checked();
    const int room = Screen().height() - 2 * borderWidth();
    const int rows = int(m_figures.size());
    // Measured for the folded window even when the list is open, so the rows do not jump when the
    // box is clicked. Fifteen figures take 390 pixels at 26 each and 315 at 21.
    const int row = m_figuresTop + rows * kFigureRow + kGap + kRowHeight + kGap + kButtonHeight + kMargin > room
        ? kCloseFigureRow
        : kFigureRow;
    int top = m_figuresTop;
    for (const auto& [caption, value] : m_figures) {
        caption->setTop(top);
        value->setTop(top);
        top += row;
    }
    top += kGap;
    m_toggle->setBounds(kMargin, top, 200, kRowHeight);
    const int foldedTop = top + kRowHeight + kGap;
    m_settings->setVisible(unfolded);
    // What remains for the list with "OK" on its own row below it; on a low screen this can be
    // negative.
    int listHeight = std::min(kSettingsHeight, room - foldedTop - kMargin - kButtonHeight - kMargin);
    const bool isOkBeside = unfolded && listHeight < kMinSettingsHeight;
    // With "OK" beside the check box its row is free, so the list's height is worked out again
    // without it.
    if (isOkBeside)
        listHeight = std::clamp(room - foldedTop - kMargin, kMinSettingsHeight, kSettingsHeight);
    // A height of 130 is 54 above the minimum of 76; two whole lines of 24 fit, giving 124. The
    // max() keeps a smaller height at the minimum.
    listHeight = kMinSettingsHeight + std::max(0, listHeight - kMinSettingsHeight) / 24 * 24; // whole lines
    if (unfolded)
        m_settings->setBounds(kMargin, foldedTop, kWidth - 2 * kMargin, listHeight);
    // Beside the check box, "OK" is centred on that row.
    const int okTop = isOkBeside ? top + (kRowHeight - kButtonHeight) / 2
        : unfolded               ? foldedTop + listHeight + kMargin
                                 : foldedTop;
    m_ok->setTop(okTop);
    setClientWidth(kWidth);
    setClientHeight(isOkBeside ? foldedTop + listHeight + kMargin : okTop + kButtonHeight + kMargin);
    // The local variable top hides the form's own method, hence the qualified call. The window
    // moves only when its lower edge would leave the screen, and never above 0.
    if (TForm::top() + height() > Screen().height())
        setTop(std::max(0, Screen().height() - height()));
}
