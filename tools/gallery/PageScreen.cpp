// The "screen" page: the exercise window on a small material of its own (drawn photos, silent
// recordings, the control bar's pictures), with a fresh settings panel. On the screen it runs a
// real training (Esc ends it); headless it drives the training on virtual time to the state
// asked for and is rendered there.

#include "tools/archive/WaveImage.h"
#include "tools/gallery/GalleryPage.h"

#include "engine/TrainingState.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "support/ProcessInfo.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/EventLoop.h"
#include "widgets/JpegEncoder.h"
#include "widgets/PixelBuffer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

const char* const kOptions[] = { "--state", "--photos", "--text", "--kind", "--archive", nullptr };

// Groups of six: a screen of verbs or expressions shows one group.
const char* const kVerbs[] = { "czyta\xE6 / czyta", "pisa\xE6 / pisze", "biega\xE6 / biega", "gotowa\xE6 / gotuje",
    "malowa\xE6 / maluje", "p\xB3ywa\xE6 / plywa", "\x9Cpiewa\xE6 / spiewa",
    "ta\xF1"
    "czy\xE6 / tanczy",
    "pi\xE6 / pije", "je\x9C\xE6 / je", "spa\xE6 / spi", "my\xE6 / myje" };
// A literal is split after an escape when the next letter is a hex digit: "\xB3" directly followed
// by "acze" would be read as one longer escape.
const char* const kExpressions[] = { "pies szczeka", "kot \x9Cpi", "ptak leci",
    "dziecko p\xB3"
    "acze",
    "ko\xF1 biegnie", "ryba p\xB3ywa" };
// The names s1 to s8 match the pictures fot\s1.jpg to fot\s8.jpg that writeArchive() adds, so both
// must be changed together.
const char* const kSentences[] = { "Ch\xB3opiec <kopie> pi\xB3k\xEA. [obraz] s1 {kopie} #1",
    "Dziewczynka <czyta> ksi\xB9\xBFk\xEA. [obraz] s2 {czyta} #2", "Mama <gotuje> zup\xEA. [obraz] s3 {gotuje} #3",
    "Tata <maluje> p\xB3ot. [obraz] s4 {maluje} #4", "Dziecko <pije> mleko. [obraz] s5 {pije} #5",
    "Pies <goni> kota. [obraz] s6 {goni} #6", "Babcia <szyje> sukienk\xEA. [obraz] s7 {szyje} #7",
    "Dziadek <czyta> gazet\xEA. [obraz] s8 {czyta} #8" };

// The default fill is the silent sample value: 600 ms makes 4,800 samples, a 4,844-byte image with
// its header.
std::vector<unsigned char> silence(int milliseconds)
{
    return makeWaveImage(milliseconds);
}

// A 240 x 240 picture: a soft background of one hue with a disc and a bar of another.
std::vector<unsigned char> drawnPhoto(int n)
{
    const int side = 240;
    PixelBuffer pixels(side, side);
    double hue = n * 0.7;
    // Gives 60 to 240. The shade takes off at most 19 and the disc colours are 255 less half a
    // channel, so no unsigned value below drops under zero or passes 255.
    auto channel = [](double phase) { return uint32_t(150 + 90 * std::sin(phase)); };
    uint32_t r = channel(hue), g = channel(hue + 2.1), b = channel(hue + 4.2);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The disc moves sideways by up to 20 pixels with n, so pictures differ in shape as
            // well as in hue.
            double dx = x - side / 2.0 + 20 * std::cos(n), dy = y - side / 2.0;
            bool disc = dx * dx + dy * dy < 60 * 60;
            bool bar = y > 190 && y < 210 && x > 30 && x < 210;
            uint32_t shade = uint32_t(y / 6);
            uint32_t pr = disc || bar ? 255 - r / 2 : r - shade / 2;
            uint32_t pg = disc || bar ? 255 - g / 2 : g - shade / 2;
            uint32_t pb = disc || bar ? 255 - b / 2 : b;
            pixels.setPixel(x, y, 0xFF000000u | pr << 16 | pg << 8 | pb);
        }
    }
    return encodeJpeg(pixels);
}

// Levels of perLevel lines each.
std::string numbered(const char* const* lines, int count, int perLevel)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A heading opens each group and the numbers restart: 12 lines with perLevel 6 give
        // headings before the first and the seventh, each followed by 1 to 6. perLevel must not be
        // 0.
        if (i % perLevel == 0)
            text += "POZIOM\n";
        text += std::to_string(i % perLevel + 1) + ". " + lines[i] + "\n";
    }
    return text;
}

// Every entry of the control bar's archive, so that the bar shows its speaker and clock.
void addBarPictures(ArchiveWriter& w)
{
    RESDATFILE bar(executableFolder() + "/../controlbar/controlbar.dat");
    for (size_t i = 0; i < bar.header.size(); ++i) {
        std::vector<unsigned char> bytes;
        // An entry that cannot be read is left out. The others keep their name and type code, so
        // the type is not derived anew from the extension.
        if (bar.ReadEntry(int32_t(i), bytes))
            w.add(bar.header[i].name, bytes, bar.header[i].type);
    }
}

std::string writeArchive()
{
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Czasowniki.txt", numbered(kVerbs, 12, 6));
    w.add("lxr_Tav_ik_Wyrazenia.txt", numbered(kExpressions, 6, 6));
    w.add("lxr_Tav_ik_Zdania.txt", numbered(kSentences, 8, 8));
    for (int i = 0; i < 12; ++i) {
        std::string verb = kVerbs[i];
        // The picture is named after the part behind the slash: the first verb gives
        // fot\czyta.jpg.
        w.add("fot\\" + verb.substr(verb.find("/ ") + 2) + ".jpg", drawnPhoto(i));
    }
    for (int i = 0; i < 8; ++i)
        w.add("fot\\s" + std::to_string(i + 1) + ".jpg", drawnPhoto(i + 12));
    for (const char* e : kExpressions) {
        std::string words = e;
        size_t blank = words.find(' ');
        // The picture's name has the two words swapped: "ptak leci" becomes fot\leci ptak.jpg. The
        // length of the text, here 9, picks the drawing.
        w.add("fot\\" + words.substr(blank + 1) + " " + words.substr(0, blank) + ".jpg", drawnPhoto(int(words.size())));
    }
    w.add("not_found (default).jpg", drawnPhoto(99));
    w.add("not_found.wav", silence(600));
    w.add("_ping_dobrze.wav", silence(300));
    w.add("_ping_zle.wav", silence(300));
    w.add(cp1250::fromUtf8("minął czas.wav"), silence(500));
    addBarPictures(w);
    // The process id keeps galleries running at the same time from writing to one another's
    // archive.
    std::string path
        = (std::filesystem::temp_directory_path() / ("tavik-gallery-" + std::to_string(getpid()) + ".dat")).string();
    w.writeFile(path);
    return path;
}

// The settings form comes first, so that it outlives the window that reads it.
struct SettingsHolder {
    // Held in a base class because a member of ScreenPage would be built only after
    // TTavikMainForm, whose constructor already takes the settings. Bases are built in the order
    // listed, so this one must stay first.
    TTavikPanelForm settings { nullptr };
};

class ScreenPage : private SettingsHolder, public TTavikMainForm {
public:
    // A temporary archive of the page's own is removed with the page; one given is left alone.
    ScreenPage(const std::string& archive, bool temporary)
        : TTavikMainForm(nullptr, settings, archive)
        , m_archive(temporary ? archive : std::string())
    {
        applyOptions();
        reportChanges();
    }
    ~ScreenPage() override
    {
        // An empty path marks an archive passed with --archive, which is not the page's to delete.
        if (!m_archive.empty())
            std::filesystem::remove(m_archive);
    }

    // Headless: shown and driven to the state asked for.
    void driveTo(const std::string& state);

private:
    void applyOptions();
    void reportChanges();
    void runUntil(const std::function<bool()>& reached, bool answer);
    bool answering() const
    {
        // The target is used as a slot index by the callers, so a negative one counts as not ready
        // even in the Answering state.
        return engine.task.state == TrainingState::Answering && centerPanel()->isVisible() && engine.task.target >= 0;
    }

    std::string m_archive;
    int32_t m_reported = -1; // the state code last reported
};

void ScreenPage::applyOptions()
{
    const char* count = pageOption("--photos");
    // Only 6 selects six photos; any other value, or none, gives four.
    settings.UDNoElements->setPosition(count && std::atoi(count) == 6 ? 6 : 4);
    const char* text = pageOption("--text");
    settings.CkTextPrezentacji->setChecked(text && std::atoi(text) == 1);
    const char* kind = pageOption("--kind");
    if (kind && std::strcmp(kind, "verbs") != 0) {
        // Any kind other than "verbs" and "sentences" selects the expressions.
        settings.CkZestawy->setChecked(true);
        (std::strcmp(kind, "sentences") == 0 ? settings.RBZdania : settings.RBWyrazenia)->setChecked(true);
    }
    settings.CkInformacjaZmianyPoziomu->setChecked(true);
    const char* state = pageOption("--state");
    // driveTo() waits for TimedOut in this state, so the reaction time is switched on for it
    // alone. The option counts here on the screen too, where driveTo() is not called.
    if (state && std::strcmp(state, "timeout") == 0) {
        settings.CkCzasReakcji->setChecked(true);
        settings.ECzasReakcji->setText("3");
    }
}

// Every change of the training state after a tick or an input, and the record at the close.
void ScreenPage::reportChanges()
{
    auto report = [this] {
        if (static_cast<int32_t>(engine.task.state) == m_reported)
            return;
        m_reported = static_cast<int32_t>(engine.task.state);
        reportState("training state " + std::to_string(m_reported));
    };
    // The form's own handler is kept and called first: without that call the tick would no longer
    // reach the form, and reporting before it would show the old state. The form must have set
    // both handlers by now.
    TNotifyEvent tick = tickTimer()->onTimer;
    tickTimer()->onTimer = [tick, report](TObject* sender) {
        tick(sender);
        report();
    };
    TKeyEvent key = onKeyDown;
    onKeyDown = [key, report](TObject* sender, uint16_t& k, TShiftState shift) {
        key(sender, k, shift);
        report();
    };
    resultsCallback = [](TRN_RESULTS& r) {
        reportState("results: Total=" + std::to_string(r.Total) + " Correct=" + std::to_string(r.Correct)
            + " UsrBreak=" + std::to_string(r.UsrBreak));
    };
}

void ScreenPage::runUntil(const std::function<bool()>& reached, bool answer)
{
    int events = 0;
    // Ends when the state is reached, the window is no longer visible or more than 100,000 checks
    // have passed, so a state that never comes cannot hang a headless run. Callers are not told
    // which it was.
    EventLoop::runUntil([&] {
        // Clicks the photo at the target, so with answer set the training goes on with correct
        // answers.
        if (answer && answering())
            Input::click(*slot(engine.task.target).photo());
        return reached() || !isVisible() || ++events > 100000;
    });
}

void ScreenPage::driveTo(const std::string& state)
{
    show();
    if (state == "prompt")
        return;
    // All states but "prompt" start from a screen ready for an answer. "screen", or a name not
    // listed below, stops here.
    runUntil([this] { return answering(); }, false);
    if (state == "correct" || state == "wrong") {
        int slot = engine.task.target;
        // The next slot, wrapping round: with four photos and the target at 3, slot 0 is clicked.
        if (state == "wrong")
            slot = (slot + 1) % engine.task.count;
        Input::click(*this->slot(slot).photo());
        runUntil([this] { return engine.task.state == TrainingState::JudgedDetection; }, false);
    } else if (state == "timeout") {
        runUntil([this] { return engine.task.state == TrainingState::TimedOut && engine.task.phase != 2; }, false);
    } else if (state == "pause") {
        // Calls the form's method directly, so the reporting wrapper around onKeyDown does not run
        // for this key.
        FormKeyDown(vk::Pause, 0);
    } else if (state == "level") {
        // Keeps answering correctly until the message about the level appears.
        runUntil([this] { return engine.task.state == TrainingState::LevelMessage; }, true);
    }
}

std::unique_ptr<TForm> build(int width, int height)
{
    const char* given = pageOption("--archive");
    auto page = given ? std::make_unique<ScreenPage>(given, false) : std::make_unique<ScreenPage>(writeArchive(), true);
    page->setBounds(0, 0, width, height);
    // Only the headless backend is driven to a state; on a screen the page is returned for the
    // user to run. The bounds are set first, so driving happens at the final size.
    if (std::strcmp(backend().name(), "headless") == 0) {
        const char* state = pageOption("--state");
        page->driveTo(state ? state : "screen");
    }
    return page;
}

GalleryPage::Registrar reg({ "screen",
    "the exercise window; --state prompt|screen|correct|wrong|timeout|pause|level, --photos 4|6, --text 0|1, "
    "--kind verbs|expressions|sentences, --archive FILE (a material of its own, e.g. build/bin/lxr_Tavik.dat)",
    build, kOptions });

} // namespace
