/*
 * Builds a small material archive from list texts, opens the exercise window on it and drives that
 * window with scripted answers. makeWindow derives the photo and recording names from the same
 * lists it stores, so entry names match the material, and installs a callback that keeps the
 * results of the close. It has to run before the helpers that show, click or time the window,
 * because they dereference it. runTraining blocks in a modal loop, while runUntil pumps the event
 * loop until a condition holds or the window closes.
 */
#include "tests/screen/WindowFixture.h"
#include "tools/archive/WaveImage.h"

#include "tools/archive/ArchiveWriter.h"
#include "widgets/JpegEncoder.h"
#include "widgets/PixelBuffer.h"

#include <cstring>
#include <regex>

// Static because the lambda given to resultsCallback captures nothing. They outlive a single test,
// so the constructor clears them.
TRN_RESULTS WindowFixture::results;
int WindowFixture::callbacks = 0;
std::string WindowFixture::props;

std::vector<unsigned char> waveImage(int milliseconds, unsigned char fill)
{
    return makeWaveImage(milliseconds, fill);
}

namespace {

std::vector<unsigned char> photo(int shade)
{
    // Shade 20 gives 0xFF14283C; the mask keeps a large shade from spilling into the top byte.
    PixelBuffer pixels(16, 16, 0xFF000000u | uint32_t(shade * 0x010203 & 0xFFFFFF));
    return encodeJpeg(pixels);
}

// The names after "/" of the verb lines, and the verbs before it.
void verbNames(const std::string& list, std::vector<std::string>& pictures, std::vector<std::string>& sounds)
{
    // From "3. verb3 / pic3" this takes the sound "verb3" and the picture "pic3". A "POZIOM" line
    // has no number and is skipped.
    std::regex line(R"(\d+\. ([^/\n]+?) / ([^\n]+))");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), line); it != std::sregex_iterator(); ++it) {
        sounds.push_back((*it)[1]);
        pictures.push_back((*it)[2]);
    }
}

void sentenceNames(const std::string& list, std::vector<std::string>& pictures, std::vector<std::string>& sounds)
{
    // "Ktos <robi1> cos. [b] zd1" gives the sound "Ktos robi1 cos" and the picture "zd1". Both
    // vectors grow together, so one index keeps a pair.
    std::regex line(R"(<(\w+)> cos\. \[b\] (\w+))");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), line); it != std::sregex_iterator(); ++it) {
        sounds.push_back("Ktos " + std::string((*it)[1]) + " cos");
        pictures.push_back((*it)[2]);
    }
}

} // namespace

std::string listOf(const std::vector<std::vector<std::string>>& levels)
{
    std::string text;
    for (const auto& lines : levels) {
        text += "POZIOM\n";
        for (size_t i = 0; i < lines.size(); ++i)
            text += std::to_string(i + 1) + ". " + lines[i] + "\n";
    }
    return text;
}

std::vector<std::string> verbLinesFrom(int first, int count)
{
    std::vector<std::string> lines;
    for (int i = first; i < first + count; ++i)
        lines.push_back("verb" + std::to_string(i) + " / pic" + std::to_string(i));
    return lines;
}

std::vector<std::string> sentenceLinesFrom(int first, int count)
{
    std::vector<std::string> lines;
    for (int i = first; i < first + count; ++i) {
        std::string n = std::to_string(i);
        lines.push_back("Ktos <robi" + n + "> cos. [b] zd" + n + " {robi" + n + "} #" + n);
    }
    return lines;
}

ArchiveContents twoVerbLevels()
{
    ArchiveContents c;
    c.verbs = listOf({ verbLinesFrom(1, 6), verbLinesFrom(7, 6) });
    return c;
}

WindowFixture::WindowFixture()
{
    results = TRN_RESULTS {};
    callbacks = 0;
    props.clear();
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while the settings form, the backend scope and archivePath it was
    // built with still exist.
    window.reset();
}

void WindowFixture::makeWindow(const ArchiveContents& c)
{
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Wyrazenia.txt", c.expressions);
    w.add("lxr_Tav_ik_Zdania.txt", c.sentences);
    w.add("lxr_Tav_ik_Czasowniki.txt", c.verbs);
    std::vector<std::string> pictures, sounds;
    // Verbs come before sentences, which fixes the index that sets each shade and fill below.
    // Expressions add no photos or recordings.
    verbNames(c.verbs, pictures, sounds);
    sentenceNames(c.sentences, pictures, sounds);
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::vector<unsigned char> jpeg = photo(int(i) * 20);
        if (c.cutPhotos)
            jpeg.resize(jpeg.size() / 2);
        if (c.photos)
            w.add("fot\\" + pictures[i] + ".jpg", jpeg);
        std::string sound = sounds[i];
        // Recordings are stored with underscores: "Ktos robi1 cos" becomes "Ktos_robi1_cos.wav".
        std::replace(sound.begin(), sound.end(), ' ', '_');
        // The fill differs from entry to entry (1, 2, 3 and so on), because playsOf tells
        // recordings apart by their bytes alone.
        if (c.recordings)
            w.add("wav\\Tavik\\" + sound + ".wav", waveImage(c.recordingMs, (unsigned char)(i + 1)));
    }
    if (c.prompts) {
        w.add(cp("Proszę pokazać właściwe zdjęcie.wav"), waveImage(2000, 0xF0));
        w.add("_ping_dobrze.wav", waveImage(300, 0xF1));
        w.add("_ping_zle.wav", waveImage(400, 0xF2));
        w.add(cp("minął czas.wav"), waveImage(500, 0xF3));
    }
    if (c.defaults) {
        w.add("not_found (default).jpg", photo(200));
        w.add("not_found.wav", waveImage(700, 0xF4));
    }
    archivePath = log.dir().file("lxr_Tavik.dat");
    // ASSERT_TRUE only returns from makeWindow, so after a failed write no window is built.
    ASSERT_TRUE(w.writeFile(archivePath));
    window = std::make_unique<TTavikMainForm>(nullptr, settings, archivePath);
    window->resultsCallback = [](TRN_RESULTS& r) {
        results = r;
        // The text is copied into a string of its own, and a null Props becomes an empty one.
        props = r.Props ? r.Props : "";
        ++callbacks;
    };
}

void WindowFixture::runTraining()
{
    window->engine.results.hostValue1 = 7;
    window->showModal();
}

void WindowFixture::setEdit(TEdit* edit, int value)
{
    edit->setText(std::to_string(value));
}

void WindowFixture::answerEvery(double interval, std::function<void()> answer)
{
    schedule(interval, std::move(answer));
}

void WindowFixture::schedule(double interval, std::function<void()> answer)
{
    // Each run books the next one, so an interval of 2 polls at 2, 4, 6 and so on, and a poll that
    // finds no question waiting is simply skipped. A poll that finds the window hidden ends the
    // chain for good, so the window must be shown before the first interval is over.
    headless.after(interval, [this, interval, answer] {
        if (!window->isVisible())
            return;
        if (state() == TrainingState::Answering && window->engine.task.target >= 0)
            answer();
        schedule(interval, answer);
    });
}

void WindowFixture::clickPhoto(bool correct)
{
    const CCwiczenie& t = window->engine.task;
    int slot = t.target;
    if (!correct) {
        // Steps on with wrap-around past hidden slots: with 4 slots and target 3, slot 0 is tried
        // first. The loop needs a visible panel to end, and comes back to the target if that is
        // the only one.
        do
            slot = (slot + 1) % t.count;
        while (!window->slot(slot).photoPanel()->isVisible());
    }
    Input::click(*window->slot(slot).photo());
}

int WindowFixture::playsOf(const std::string& entry)
{
    RESDATFILE file(archivePath);
    std::vector<unsigned char> bytes;
    int index = file.FindEntry(entry);
    // A missing or unreadable entry counts as 0 plays, the same as one that was never played.
    if (index < 0 || !file.ReadEntry(index, bytes))
        return 0;
    int count = 0;
    for (const auto& p : headless.recorder().plays())
        count += p.bytes == bytes;
    return count;
}

bool WindowFixture::runUntil(const std::function<bool()>& reached)
{
    if (!window->isVisible())
        window->show();
    bool done = false;
    EventLoop::runUntil([&] {
        // Tested before the visibility, so a condition met just as the window closes still counts
        // as reached.
        done = reached();
        return done || !window->isVisible();
    });
    return done;
}

bool WindowFixture::waitsForAnswer() const
{
    return state() == TrainingState::Answering && window->centerPanel()->isVisible() && window->engine.task.target >= 0;
}

void WindowFixture::showFirstTarget()
{
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
}

void WindowFixture::countTicks()
{
    // The window's own handler is kept and called after counting, so its timing goes on as before.
    // A second call would wrap the wrapper and count each tick twice.
    TNotifyEvent tick = window->tickTimer()->onTimer;
    window->tickTimer()->onTimer = [this, tick](TObject* sender) {
        ++ticks;
        tick(sender);
    };
}
