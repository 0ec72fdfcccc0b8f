#include "host/ResultsWindow.h"

#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "host/TrainingSummary.h"
#include "support/Cp1250.h"

using namespace parts;

namespace {

constexpr int kWidth = 620;
constexpr int kValueLeft = 340;
constexpr int kFigureRow = 26;
constexpr int kSettingsHeight = 6 * 24 + 4;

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
    for (const auto& [caption, value] : summarytext::figures(record)) {
        label(*this, caption, kMargin, top);
        TLabel* shown = label(*this, value, kValueLeft, top);
        setHeadingFont(*shown, kFontPoints);
        top += kFigureRow;
    }
    top += kGap;
    m_toggle = new TCheckBox(this);
    m_toggle->setParent(this);
    m_toggle->setCaption(cp1250::fromUtf8(lextext::kSettings));
    m_toggle->setBounds(kMargin, top, 200, kRowHeight);
    m_foldedTop = top + kRowHeight + kGap;
    m_settings = listBox(*this, Bounds(kMargin, m_foldedTop, kWidth - 2 * kMargin, kSettingsHeight));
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

void ResultsWindow::layOut()
{
    const bool unfolded = m_toggle->checked();
    m_settings->setVisible(unfolded);
    const int buttonsTop = unfolded ? m_foldedTop + kSettingsHeight + kMargin : m_foldedTop;
    m_ok->setTop(buttonsTop);
    setClientWidth(kWidth);
    setClientHeight(buttonsTop + kButtonHeight + kMargin);
}
