// The "controlbar" page: the control bar at the bottom of a window at the window's width, set
// up as the exercise window sets it up (layout 2 with the speaker and the clock), reading its
// pictures from the bar's archive that the build draws and packs. Keys switch what it shows;
// each change reports the state.

#include "tools/gallery/GalleryPage.h"

#include "controlbar/AskTempo.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlPanel.h"
#include "support/ProcessInfo.h"
#include "widgets/Widgets.h"

#include <cstdio>
#include <cstdlib>

namespace {

// setPageOption() walks this list up to the null pointer and refuses a name that no page lists, so
// a new option has to be added here before the page can read it.
const char* const kOptions[] = { "--layout", "--fraction", "--info", "--feedback", "--data", nullptr };

// An absent option gives fallback as it is; a given one is clamped. With the range 0 to 14, "20"
// becomes 14, while text without a leading number reads as 0 and not as fallback.
int intOption(const char* name, int fallback, int lowest, int highest)
{
    const char* v = pageOption(name);
    if (!v)
        return fallback;
    int n = std::atoi(v);
    return n < lowest ? lowest : n > highest ? highest : n;
}

// The members hold what the bar should show. A key changes one of them, applies it through
// rebuild() or a direct call on the bar, and a state line follows.
class ControlBarPage : public TForm {
public:
    ControlBarPage(int width, int height)
        : TForm(nullptr)
    {
        setBorderStyle(TFormBorderStyle::bsNone);
        setCaption("tavik-gallery: controlbar");
        setBounds(0, 0, width, height);
        setColor(RGB(236, 240, 244));
        setKeyPreview(true);
        // The options are read before rebuild() runs below, because it passes these members
        // straight to the bar.
        m_layout = intOption("--layout", 2, 0, 14);
        m_infoMode = intOption("--info", 2, 0, 2);
        m_feedback = intOption("--feedback", -1, -1, 5);
        const char* fraction = pageOption("--fraction");
        m_fraction = fraction ? float(std::atof(fraction)) : 0.7f;
        const char* data = pageOption("--data");
        m_bar = new ControlPanel(this, data ? data : executableFolder() + "/../controlbar/controlbar.dat");
        m_bar->setParent(this);
        addHelp();
        rebuild();
        onKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { keyDown(key, shift); };
        // Set only after the bar exists: rebuild() uses m_bar, which is still null when
        // setBounds() runs above.
        onResize = [this](TObject*) { rebuild(); };
    }

private:
    void addHelp()
    {
        auto* help = new TLabel(this);
        help->setParent(this);
        help->setBounds(16, 16, 0, 0);
        help->font().setName("Arial");
        help->font().setSize(11);
        help->setCaption("L / Shift+L: layout    F: feedback    I: info panel    Up / Down: clock    "
                         "S: speaker    C: clock    T: tempo dialog    Esc: close");
    }

    // Sized and set up as the exercise window does when it is shown.
    void rebuild()
    {
        // An eighth of the client height, rounded down: a client height of 768 gives a bar 96 high
        // with its top at 672.
        int barHeight = clientHeight() / 8;
        m_bar->setBounds(0, clientHeight() - barHeight, clientWidth(), barHeight);
        m_bar->SetInfoMode(m_infoMode);
        // The texts, colours, click handlers, clock and feedback are given again after each
        // Arrange(), so a new layout or size ends up set up like the first one.
        m_bar->Arrange(m_layout, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
        m_bar->SetInfoText(1, "Tavik, poj.");
        m_bar->SetInfoText(2, "0:04:12");
        m_bar->SetInfoText(3, "0:25:48");
        m_bar->SetInfoText(4, "3");
        m_bar->SetInfoText(5, "17");
        m_bar->SetInfoText(6, "4");
        m_bar->SetInfoText(7, "3");
        m_bar->SetButtonTextColors(clRed);
        m_bar->SetButtonColor(clWhite);
        m_bar->SetButtonFrameWidth(3);
        m_bar->BindClick(4, [this](TObject*) { report("DALEJ"); });
        m_bar->BindClick(3, [this](TObject*) { report("speaker"); });
        m_bar->SetClockFraction(m_fraction);
        showFeedback();
        report("arranged");
    }

    void showFeedback()
    {
        // -1 means no feedback; 0 to 5 are cast to FeedbackKind unchecked, so the range in
        // intOption() and the wrap in keyDown() must match that type.
        if (m_feedback < 0)
            m_bar->RestoreItems(BarItems::Unmarked);
        else
            m_bar->ShowFeedback(static_cast<FeedbackKind>(m_feedback));
    }

    void keyDown(uint16_t& key, TShiftState shift) override
    {
        switch (key) {
        case 'L':
            // There are 15 layouts, and adding 14 modulo 15 is one step back: from 0, L goes to 1
            // and Shift+L to 14. rebuild() reports by itself.
            m_layout = (m_layout + (shift & ssShift ? 14 : 1)) % 15;
            return rebuild();
        case 'I':
            m_infoMode = (m_infoMode + 1) % 3;
            return rebuild();
        case 'F':
            // Runs through -1, 0 to 5 and back to -1, so the unmarked look is one stop of the
            // cycle.
            m_feedback = m_feedback >= 5 ? -1 : m_feedback + 1;
            showFeedback();
            return report("feedback");
        case vk::Up:
        case vk::Down:
            // One press moves the clock by a sixtieth: 0.7 goes up to about 0.717. The next line
            // keeps the sum within 0 to 1.
            m_fraction += (key == vk::Up ? 1 : -1) / 60.0f;
            m_fraction = m_fraction < 0 ? 0 : m_fraction > 1 ? 1 : m_fraction;
            m_bar->SetClockFraction(m_fraction);
            return report("clock");
        case 'S':
        case 'C':
            toggle(key == 'S');
            return report(key == 'S' ? "speaker shown or hidden" : "clock shown or hidden");
        case 'T':
            m_tempo = AskTempo(m_bar, m_tempo);
            return report("tempo");
        case vk::Escape:
            close();
            return;
        }
    }

    void toggle(bool speaker)
    {
        TControl* item = speaker ? static_cast<TControl*>(m_bar->speakerImage) : static_cast<TControl*>(m_bar->clock);
        // A tag of 1 is read as hidden. Without an item hidden is false, so the Hide call is the
        // one made.
        bool hidden = item && item->tag() == 1;
        if (speaker)
            hidden ? m_bar->ShowSpeaker() : m_bar->HideSpeaker();
        else
            hidden ? m_bar->ShowClock() : m_bar->HideClock();
    }

    void report(const char* what)
    {
        char text[160];
        // snprintf cuts a line longer than the buffer and still ends it with a null. A bar without
        // a clock reports state -1.
        std::snprintf(text, sizeof text, "%s: layout %d, feedback %d, info %d, fraction %.3f, state %d, tempo %d", what,
            m_layout, m_feedback, m_infoMode, double(m_fraction), m_bar->clock ? m_bar->clock->state : -1, m_tempo);
        reportState(text);
    }

    ControlPanel* m_bar = nullptr;
    int m_layout = 2;
    int m_infoMode = 2;
    int m_feedback = -1;
    float m_fraction = 0.7f;
    int m_tempo = 1;
};

std::unique_ptr<TForm> build(int width, int height)
{
    return std::make_unique<ControlBarPage>(width, height);
}

// Being a static object, it registers the page before main() looks pages up.
GalleryPage::Registrar reg(
    { "controlbar", "the control bar in the layouts, with feedback, info modes and the clock", build, kOptions });

} // namespace
