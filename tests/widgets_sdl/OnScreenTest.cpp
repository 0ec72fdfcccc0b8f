// The screen backend on a real X server (Xvfb), driven with xdotool as a user would drive it:
// the gallery, and a full-screen probe form.

#include "tests/common/TempDir.h"
#include "tests/widgets_sdl/ChildProcess.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"
#include "widgets/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

namespace {

struct Box {
    int left = 0, top = 0, width = 0, height = 0, row = 0;
    int centreX() const { return left + width / 2; }
    int centreY() const { return top + height / 2; }
};

std::string programFolder()
{
    const char* bin = std::getenv("TAVIK_BIN");
    return bin && *bin ? bin : TAVIK_PROGRAM_FOLDER;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// An ImageMagick program by the name its package gives it, so that another program that took
// the short name cannot stand in for it.
std::string imageMagick(const std::string& name)
{
    std::string packaged = findProgram(name + "-im6.q16");
    return packaged.empty() ? name : packaged;
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class OnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (findProgram("Xvfb").empty() || findProgram("xdotool").empty())
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs them)";
        ASSERT_FALSE(findProgram("import-im6.q16").empty() && findProgram("import").empty())
            << "ImageMagick is missing (scripts/setup.sh installs it)";
        // -displayfd picks a free display number and writes it to standard output.
        m_server = std::make_unique<ChildProcess>(
            std::vector<std::string> { "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp" });
        std::optional<std::string> number = m_server->readLine(15000);
        ASSERT_TRUE(number && !number->empty()) << "Xvfb did not start";
        m_display = "DISPLAY=:" + *number;
    }

    std::vector<std::string> env() const { return { m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy" }; }

    // Waits for a visible window of that title; "" when none came.
    std::string findWindow(const std::string& title)
    {
        std::string found;
        for (int i = 0; i < 100 && found.empty(); ++i, pause(100))
            runToEnd({ "xdotool", "search", "--onlyvisible", "--name", "^" + title + "$" }, env(), &found);
        return found.substr(0, found.find('\n'));
    }

    int xdotool(std::vector<std::string> args)
    {
        args.insert(args.begin(), "xdotool");
        return runToEnd(args, env());
    }

    // A window's pixels, three bytes each, rows top to bottom.
    std::string windowPixels(const std::string& window)
    {
        std::string path = m_temp.file("window.rgb");
        std::remove(path.c_str());
        runToEnd({ imageMagick("import"), "-window", window, "-depth", "8", "rgb:" + path }, env());
        return readFile(path);
    }

    TempDir m_temp;
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

class GalleryOnScreen : public OnScreen {
protected:
    void startGallery()
    {
        m_gallery = std::make_unique<ChildProcess>(
            std::vector<std::string> { programFolder() + "/tavik-gallery", "--list-controls" }, env());
        while (std::optional<std::string> line = m_gallery->readLine(15000)) {
            std::istringstream words(*line);
            std::string kind, name;
            Box b;
            words >> kind >> name >> b.left >> b.top >> b.width >> b.height >> b.row;
            if (kind == "control:")
                m_controls[name] = b;
            else if (kind == "list:")
                m_lists[name] = b;
            if (kind == "list:" && name == "CBSzybkosc")
                break;
        }
        ASSERT_TRUE(m_controls.count("CkCzasTreningu") && m_lists.count("CBSzybkosc")) << m_gallery->output();
        m_window = findWindow("tavik-gallery: controls");
        ASSERT_FALSE(m_window.empty()) << "the gallery's window did not appear";
    }

    void clickAt(int x, int y)
    {
        ASSERT_EQ(
            xdotool({ "mousemove", "--window", m_window, std::to_string(x), std::to_string(y), "click", "1" }), 0);
    }

    std::string windowPixels() { return OnScreen::windowPixels(m_window); }

    static std::string pixelAt(const std::string& rgb, int x, int y)
    {
        size_t at = (size_t(y) * 1024 + size_t(x)) * 3;
        return at + 3 <= rgb.size() ? rgb.substr(at, 3) : "";
    }

    std::string expectState(const std::string& part)
    {
        std::optional<std::string> line = m_gallery->waitForLine(part, 10000);
        EXPECT_TRUE(line) << "no state with \"" << part << "\"; the gallery printed:\n" << m_gallery->output();
        return line.value_or("");
    }

    std::unique_ptr<ChildProcess> m_gallery;
    std::string m_window;
    std::map<std::string, Box> m_controls;
    std::map<std::string, Box> m_lists;
};

TEST_F(GalleryOnScreen, ShowsPixelForPixelWhatTheHeadlessRendererDraws)
{
    std::string png = m_temp.file("headless.png");
    std::string raw = m_temp.file("headless.rgb");
    ASSERT_EQ(runToEnd({ programFolder() + "/tavik-gallery", "--png", png }, {}), 0);
    ASSERT_EQ(runToEnd({ imageMagick("convert"), png, "-depth", "8", "rgb:" + raw }, {}), 0);
    std::string headless = readFile(raw);
    ASSERT_EQ(headless.size(), 1024u * 768u * 3u);

    ASSERT_NO_FATAL_FAILURE(startGallery());
    ASSERT_EQ(xdotool({ "mousemove", "1270", "1010" }), 0); // the pointer off the window
    // The first picture may still be on its way when the window is mapped.
    std::string screen;
    for (int i = 0; i < 50 && screen != headless; ++i, pause(100))
        screen = windowPixels();
    EXPECT_TRUE(screen == headless) << "the window differs from the headless picture";
}

TEST_F(GalleryOnScreen, TakesMouseAndKeyboardAndReportsEachChange)
{
    ASSERT_NO_FATAL_FAILURE(startGallery());
    const Box check = m_controls["CkCzasTreningu"];
    clickAt(check.centreX(), check.centreY());
    expectState("check=0 edit=30 combo=1");

    // Tab moves from the check box to the edit and selects its text; typing replaces it.
    ASSERT_EQ(xdotool({ "key", "Tab" }), 0);
    ASSERT_EQ(xdotool({ "type", "--delay", "40", "45" }), 0);
    expectState("edit=45");
    ASSERT_EQ(xdotool({ "key", "BackSpace" }), 0);
    expectState("edit=4 ");
    ASSERT_EQ(xdotool({ "key", "alt+5", "ctrl+5" }), 0); // shortcuts, not text
    ASSERT_EQ(xdotool({ "type", "0" }), 0);
    expectState("edit=40 combo=1");
    // Polish letters arrive as Windows-1250; a letter the code page lacks is left out.
    ASSERT_EQ(xdotool({ "type", "--delay", "40", "\u017c\u014b\u015b" }), 0); // ż, ŋ, ś
    expectState("edit=40\u017c\u015b combo=1");

    const Box combo = m_controls["CBSzybkosc"];
    const Box list = m_lists["CBSzybkosc"];
    clickAt(combo.centreX(), combo.centreY());
    pause(200);
    clickAt(list.centreX(), list.top + 1 + 2 * list.row + list.row / 2); // the third item
    expectState("check=0 edit=40\u017c\u015b combo=2");

    std::string shot = std::string(TAVIK_BUILD_FOLDER) + "/gallery-screen.png";
    std::remove(shot.c_str());
    EXPECT_EQ(runToEnd({ imageMagick("import"), "-window", m_window, shot }, env()), 0);
    EXPECT_GT(readFile(shot).size(), 1000u);

    ASSERT_EQ(xdotool({ "key", "Escape" }), 0);
    EXPECT_EQ(m_gallery->waitExit(10000), std::optional<int>(0));
}

TEST_F(GalleryOnScreen, ShowsAHintWhileThePointerRestsOnItsControl)
{
    ASSERT_NO_FATAL_FAILURE(startGallery());
    const Box check = m_controls["CkCzasTreningu"];
    const std::string tooltipColour = "\xFF\xFF\xE1";
    // The hint opens 2 pixels below its control; this pixel lies inside it, left of the text.
    int x = check.left + 2, y = check.top + check.height + 4;
    ASSERT_EQ(xdotool({ "mousemove", "--window", m_window, std::to_string(check.centreX()),
                  std::to_string(check.centreY()) }),
        0);
    std::string pixel;
    for (int i = 0; i < 30 && pixel != tooltipColour; ++i, pause(100))
        pixel = pixelAt(windowPixels(), x, y);
    EXPECT_EQ(pixel, tooltipColour);

    ASSERT_EQ(xdotool({ "mousemove", "--window", m_window, "600", "500" }), 0);
    for (int i = 0; i < 30 && pixel == tooltipColour; ++i, pause(100))
        pixel = pixelAt(windowPixels(), x, y);
    EXPECT_NE(pixel, tooltipColour) << "the hint stayed after the pointer left";
}

TEST_F(GalleryOnScreen, TheTableScrollsWithTheWheelAndOpensARowOnADoubleClick)
{
    m_gallery = std::make_unique<ChildProcess>(
        std::vector<std::string> { programFolder() + "/tavik-gallery", "--page", "table", "--list-controls" }, env());
    Box list;
    while (std::optional<std::string> line = m_gallery->readLine(15000)) {
        std::istringstream words(*line);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "control:" && name == "List") {
            words >> list.left >> list.top >> list.width >> list.height;
            break;
        }
    }
    ASSERT_GT(list.width, 0) << m_gallery->output();
    m_window = findWindow("tavik-gallery: table");
    ASSERT_FALSE(m_window.empty()) << "the gallery's window did not appear";
    std::string x = std::to_string(list.centreX()), y = std::to_string(list.centreY());
    ASSERT_EQ(xdotool({ "mousemove", "--window", m_window, x, y, "click", "5" }), 0); // the wheel towards the user
    expectState("wheel -1");
    ASSERT_EQ(xdotool({ "click", "4" }), 0);
    expectState("wheel 1");
    ASSERT_EQ(xdotool({ "click", "--repeat", "2", "--delay", "60", "1" }), 0);
    expectState("row ");
    expectState("activated ");
    ASSERT_EQ(xdotool({ "key", "Escape" }), 0);
    EXPECT_EQ(m_gallery->waitExit(10000), std::optional<int>(0));
}

// Without a display the gallery says so and ends, instead of running in an invisible window.
TEST(ScreenBackend, WithoutADisplayTheProgramEndsWithAnError)
{
    int code = runToEnd(
        { programFolder() + "/tavik-gallery" }, { "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=" }, nullptr, 20000);
    EXPECT_EQ(code, 1);
}

// The exercise window's way of showing: full screen, borderless, keys previewed by the form,
// error boxes above it, synchronous sounds.
TEST_F(OnScreen, AFullScreenFormGetsTheKeysTheBoxesAndTheSounds)
{
    ChildProcess probe({ programFolder() + "/widgets-sdl-probe" }, env());
    ASSERT_TRUE(probe.waitForLine("shown: 1280 1024", 15000)) << probe.output();
    std::string window = findWindow("probe");
    ASSERT_FALSE(window.empty());
    std::string geometry;
    runToEnd({ "xdotool", "getwindowgeometry", window }, env(), &geometry);
    EXPECT_NE(geometry.find("Geometry: 1280x1024"), std::string::npos) << geometry;

    struct Case {
        const char* keys;
        const char* reported;
    };
    const Case cases[] = { { "KP_Multiply", "key: 106 0" }, { "KP_Add", "key: 107 0" }, { "Pause", "key: 19 0" },
        { "F11", "key: 122 0" }, { "Right", "key: 39 0" }, { "shift+Tab", "key: 9 1" }, { "alt+Return", "key: 13 2" },
        { "alt+a", "key: 65 2" }, { "ctrl+space", "key: 32 4" } };
    for (const Case& c : cases) {
        ASSERT_EQ(xdotool({ "key", c.keys }), 0);
        EXPECT_TRUE(probe.waitForLine(c.reported, 5000)) << c.keys << "\n" << probe.output();
    }
    std::optional<std::string> sound = probe.waitForLine("sound: ", 5000); // from ctrl+space
    ASSERT_TRUE(sound);
    int result = 0, blocked = 0;
    std::sscanf(sound->c_str(), "sound: %d %d", &result, &blocked);
    EXPECT_EQ(result, 1);
    EXPECT_GE(blocked, 295) << "a synchronous sound returned before its end";

    // The box takes the keys while it is up; afterwards they go back to the full-screen form.
    ASSERT_EQ(xdotool({ "key", "g" }), 0);
    ASSERT_FALSE(findWindow("Lexoria").empty()) << "no message box appeared";
    ASSERT_EQ(xdotool({ "key", "Return" }), 0);
    EXPECT_TRUE(probe.waitForLine("box: 2", 5000)) << probe.output();
    ASSERT_EQ(xdotool({ "key", "Escape" }), 0);
    EXPECT_EQ(probe.waitExit(10000), std::optional<int>(0)) << probe.output();
}

// A drop-down list longer than its dialog opens in a window of its own over the screen, and a
// click on it picks the item there.
TEST_F(OnScreen, AListLongerThanItsDialogShowsWholeAndTakesTheClick)
{
    ChildProcess probe({ programFolder() + "/widgets-sdl-probe", "--list" }, env());
    std::optional<std::string> line = probe.waitForLine("list: ", 15000);
    ASSERT_TRUE(line) << probe.output();
    Box list;
    ASSERT_EQ(
        std::sscanf(line->c_str(), "list: %d %d %d %d %d", &list.left, &list.top, &list.width, &list.height, &list.row),
        5);
    std::string dialog = findWindow("probe list");
    ASSERT_FALSE(dialog.empty());
    ASSERT_GT(list.top + list.height, 512 + 35 + 20) << "the list must reach below the dialog";
    // The combo box lies just above the list: a click there opens it.
    ASSERT_EQ(xdotool({ "mousemove", std::to_string(list.left + 20), std::to_string(list.top - 8), "click", "1" }), 0);
    // The seventh item, far below the dialog's bottom edge.
    int x = list.left + list.width / 2, y = list.top + 1 + 6 * list.row + list.row / 2;
    std::string pixel;
    for (int i = 0; i < 30 && pixel != "\xFF\xFF\xFF"; ++i, pause(100)) {
        std::string path = m_temp.file("screen.rgb");
        runToEnd({ imageMagick("import"), "-window", "root", "-crop",
                     "1x1+" + std::to_string(list.left + 3) + "+" + std::to_string(list.top + list.height - 3),
                     "-depth", "8", "rgb:" + path },
            env());
        pixel = readFile(path);
    }
    EXPECT_EQ(pixel, "\xFF\xFF\xFF") << "the end of the list does not show";
    ASSERT_EQ(xdotool({ "mousemove", std::to_string(x), std::to_string(y), "click", "1" }), 0);
    EXPECT_TRUE(probe.waitForLine("combo: 6", 5000)) << probe.output();
    ASSERT_EQ(xdotool({ "key", "Escape" }), 0);
    EXPECT_EQ(probe.waitExit(10000), std::optional<int>(0)) << probe.output();
}

// What was drawn before a synchronous sound shows while it plays, not after it.
TEST_F(OnScreen, WhatWasDrawnShowsBeforeASynchronousSoundBlocks)
{
    ChildProcess probe({ programFolder() + "/widgets-sdl-probe" }, env());
    ASSERT_TRUE(probe.waitForLine("shown: ", 15000)) << probe.output();
    std::string window = findWindow("probe");
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(xdotool({ "key", "c" }), 0);
    ASSERT_TRUE(probe.waitForLine("key: 67 0", 5000)) << probe.output();
    const std::string darkRed("\x80\0\0", 3);
    std::string pixel;
    for (int i = 0; i < 30 && pixel != darkRed; ++i, pause(50))
        pixel = windowPixels(window).substr(0, 3);
    EXPECT_EQ(pixel, darkRed);
    EXPECT_FALSE(probe.readLine(0)) << "the sound had ended before the colour showed";
    EXPECT_TRUE(probe.waitForLine("long sound: 1", 5000)) << probe.output();
}

// Only what the controls invalidated goes to the display, and after every kind of change the
// window still shows pixel for pixel what a full rendering of the form draws.
TEST_F(OnScreen, OnlyChangedRectanglesAreSentAndTheWindowMatchesAWholeRendering)
{
    struct Environment {
        Environment(const std::vector<std::string>& settings)
        {
            for (const std::string& s : settings) {
                std::string name = s.substr(0, s.find('='));
                const char* old = std::getenv(name.c_str());
                m_previous.push_back({ name, old ? std::optional<std::string>(old) : std::nullopt });
                ::setenv(name.c_str(), s.substr(name.size() + 1).c_str(), 1);
            }
        }
        ~Environment()
        {
            for (const auto& [name, value] : m_previous)
                value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
        std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
    } environment(env());
    SdlBackend screen;
    BackendScope scope(screen);
    TForm form(nullptr);
    form.setCaption("dirty");
    form.setBorderStyle(TFormBorderStyle::bsNone);
    form.setBounds(0, 0, 320, 240);
    form.setColor(RGB(125, 210, 164));
    auto* panel = new TPanel(&form);
    panel->setParent(&form);
    panel->setBounds(20, 20, 140, 100);
    panel->setColor(RGB(40, 60, 200));
    auto* label = new TLabel(&form);
    label->setParent(panel);
    label->setBounds(10, 10, 0, 0);
    label->setCaption("0:00");
    auto* shape = new TShape(&form);
    shape->setParent(&form);
    shape->setBounds(200, 40, 60, 60);
    shape->brush().setColor(RGB(200, 40, 40));
    form.show();
    screen.presentChanged();
    std::string window = findWindow("dirty");
    ASSERT_FALSE(window.empty());

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool local; // only a part of the window goes out
    };
    std::vector<Change> changes = {
        { "caption", [&] { label->setCaption("0:01 i dalej"); }, true },
        { "caption shorter", [&] { label->setCaption("1"); }, true },
        { "moved over another", [&] { shape->setBounds(120, 80, 60, 60); }, true },
        { "hidden", [&] { shape->hide(); }, true },
        { "shown, to the back", [&] { shape->show(), shape->sendToBack(); }, true },
        { "colour of a parent", [&] { panel->setColor(RGB(250, 250, 0)); }, true },
        { "the form's colour", [&] { form.setColor(RGB(10, 10, 10)); }, false },
    };
    auto wholeRendering = [&form] {
        PixelBuffer whole = Renderer::render(form);
        std::string rgb;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                uint32_t p = whole.pixel(x, y);
                rgb += { char(p >> 16), char(p >> 8), char(p) };
            }
        return rgb;
    };
    for (const Change& c : changes) {
        c.apply();
        screen.presentChanged();
        int64_t shown = screen.lastShownPixels();
        EXPECT_GT(shown, 0) << c.what;
        EXPECT_EQ(shown < 320 * 240 / 2, c.local) << c.what << ": " << shown << " pixels";
        std::string expected = wholeRendering();
        std::string onScreen;
        for (int i = 0; i < 20 && onScreen != expected; ++i, pause(50))
            onScreen = windowPixels(window);
        EXPECT_TRUE(onScreen == expected) << c.what;
    }

    // A window laid over it and closed again: what it covered is drawn again, though nothing
    // in the form changed.
    {
        TForm cover(nullptr);
        cover.setCaption("cover");
        cover.setBorderStyle(TFormBorderStyle::bsNone);
        cover.setBounds(100, 60, 200, 150);
        cover.setColor(RGB(255, 0, 255));
        cover.show();
        screen.presentChanged();
        ASSERT_FALSE(findWindow("cover").empty());
        cover.hide();
    }
    std::string expected = wholeRendering();
    std::string onScreen;
    for (int i = 0; i < 40 && onScreen != expected; ++i) {
        screen.waitAndDispatch(screen.ticks() + 50);
        onScreen = windowPixels(window);
    }
    EXPECT_TRUE(onScreen == expected) << "the part a closed window uncovered";
    form.hide();
}

// X errors about a window that another client destroyed may still be queued when SDL closes its
// X connections at the end (among them SDL's own second connection, through which it wakes its
// wait for events with a message to a window); they never end the program.
TEST_F(OnScreen, ErrorsAboutAVanishedWindowNeverEndTheProgramNotEvenAtItsEnd)
{
    ChildProcess probe({ programFolder() + "/widgets-sdl-probe", "--vanish" }, env());
    EXPECT_TRUE(probe.waitForLine("vanish: closed", 15000)) << probe.output();
    EXPECT_EQ(probe.waitExit(10000), std::optional<int>(0)) << probe.output();
}

// A program ended by a signal during a training (stopped by the system, interrupted in its
// terminal, its terminal closed) ends the training as a break and still delivers its results.
TEST_F(OnScreen, EachEndingSignalEndsARunningTrainingAsABreakWithItsResults)
{
    for (int signal : { SIGTERM, SIGINT, SIGHUP }) {
        ChildProcess gallery({ programFolder() + "/tavik-gallery", "--page", "screen" }, env());
        ASSERT_TRUE(gallery.waitForLine("state: training state", 15000)) << gallery.output();
        pause(300);
        ASSERT_EQ(::kill(gallery.pid(), signal), 0);
        std::optional<std::string> results = gallery.waitForLine("state: results:", 10000);
        ASSERT_TRUE(results) << "signal " << signal << "\n" << gallery.output();
        EXPECT_NE(results->find("UsrBreak=1"), std::string::npos) << signal << ": " << *results;
        EXPECT_EQ(gallery.waitExit(10000), std::optional<int>(0)) << signal;
    }
}

} // namespace
