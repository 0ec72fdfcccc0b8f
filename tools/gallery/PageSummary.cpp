// The "summary" page: the training summary panel of a paused training, placed on the screen as
// the exercise window places it, filled with a training of a quarter of an hour out of thirty
// minutes. Space pauses again with one more correct answer and reports the shown percentages.

#include "tools/gallery/GalleryPage.h"

#include "engine/TRN_RESULTS.h"
#include "summary/InfoPanel.h"
#include "support/Clock.h"
#include "support/DateTime.h"
#include "widgets/Widgets.h"

namespace {

class SummaryPage : public TForm {
public:
    SummaryPage(int width, int height)
        : TForm(nullptr)
    {
        setBorderStyle(TFormBorderStyle::bsNone);
        setCaption("tavik-gallery: summary");
        setBounds(0, 0, width, height);
        setColor(RGB(254, 253, 241));
        setKeyPreview(true);
        m_panel = new InfoPanel();
        m_panel->setParent(this);
        m_panel->hide();
        m_results.startTime = Now();
        m_results.workTime = encodeTime(0, 15, 42);
        m_results.LevelStart = 2;
        m_results.LevelStop = 4;
        m_results.Correct = 11;
        m_results.Incorrect = 3;
        m_results.TimeExp = 1;
        m_results.RepetUsed = 6;
        m_results.CorrectionUsed = 2;
        pause();
        onKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (key != vk::Space)
                return;
            ++m_results.Correct;
            pause();
        };
    }

private:
    void pause()
    {
        m_panel->ShowSummary(m_results, encodeTime(0, 30, 0));
        m_panel->bringToFront();
        reportState(m_panel->LPrawidloweProcent->caption() + " " + m_panel->LBledneProcent->caption() + " "
            + m_panel->LOpoznioneProcent->caption());
    }

    InfoPanel* m_panel = nullptr;
    TRN_RESULTS m_results;
};

std::unique_ptr<TForm> build(int width, int height)
{
    return std::make_unique<SummaryPage>(width, height);
}

GalleryPage::Registrar reg(
    { "summary", "the training summary of a paused training (Space: one more correct answer)", build });

} // namespace
