// widgets-sdl-probe: a full-screen borderless form on the screen backend, the way the exercise
// window shows, that reports what reaches it on standard output for the end-to-end test:
//   "shown: WIDTH HEIGHT"         the form's size once shown
//   "key: CODE SHIFT"             every key down the form sees (it previews keys)
//   "box: RESULT"                 G opens an error message box; its answer
//   "sound: RESULT MS"            Space plays a 300 ms sound synchronously: the result and the
//                                 milliseconds it blocked
//   "long sound: RESULT"          C turns the form dark red and plays a sound of 3 s
//                                 synchronously; the colour shows while the sound plays
// Escape closes the form and the program.
//
// widgets-sdl-probe --list: a small dialog whose drop-down list of eight items reaches below it:
//   "list: LEFT TOP WIDTH HEIGHT ROW"  where the open list lies on the screen, and its row height
//   "combo: INDEX"                     each item picked
//
// widgets-sdl-probe --vanish: a window that another X client destroys while the backend still
// has it; SDL then wakes its wait for events through that window and closes the window and its
// video. "vanish: closed" once the backend is gone; the exit code says whether X errors about
// the vanished window were survived.

#include "widgets/Widgets.h"
#include "widgets/sdl/SdlBackend.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<unsigned char> tone(int milliseconds)
{
    const int rate = 8000, samples = rate * milliseconds / 1000;
    auto le = [](std::vector<unsigned char>& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    std::vector<unsigned char> w = { 'R', 'I', 'F', 'F' };
    le(w, uint32_t(36 + samples), 4);
    for (char c : std::string("WAVEfmt "))
        w.push_back(static_cast<unsigned char>(c));
    le(w, 16, 4), le(w, 1, 2), le(w, 1, 2), le(w, rate, 4), le(w, rate, 4), le(w, 1, 2), le(w, 8, 2);
    for (char c : std::string("data"))
        w.push_back(static_cast<unsigned char>(c));
    le(w, uint32_t(samples), 4);
    for (int i = 0; i < samples; ++i)
        w.push_back(static_cast<unsigned char>(i % 40 < 20 ? 96 : 160));
    return w;
}

void report(const char* format, long a, long b = 0)
{
    std::printf(format, a, b);
    std::fflush(stdout);
}

} // namespace

// The small dialog of --list.
int runList()
{
    TForm form(nullptr);
    form.setCaption("probe list");
    form.setBorderStyle(TFormBorderStyle::bsDialog);
    form.setPosition(TPosition::poScreenCenter);
    form.setBounds(0, 0, 240, 70);
    form.setKeyPreview(true);
    auto* combo = new TComboBox(&form);
    combo->setParent(&form);
    combo->setBounds(10, 36, 120, 24);
    combo->setItems({ "jeden", "dwa", "trzy", "cztery", "pi\xea\xe6", "sze\x9c\xe6", "siedem", "osiem" });
    combo->setItemIndex(0);
    combo->onChange = [combo](TObject*) { report("combo: %ld\n", combo->itemIndex()); };
    form.onShow = [&](TObject*) {
        TRect r = combo->listRect();
        std::printf("list: %d %d %d %d %d\n", form.left() + r.left, form.top() + r.top, r.width(), r.height(),
            combo->itemHeight());
        std::fflush(stdout);
    };
    form.onKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        if (key == vk::Escape)
            form.close();
    };
    form.showModal();
    return 0;
}

// In DestroyFromOutside.cpp (Xlib's names clash with the widget layer's).
bool destroyFromOutside(const char* title);

// --vanish
int runVanish()
{
    {
        SdlBackend screen;
        BackendScope scope(screen);
        TForm form(nullptr);
        form.setCaption("probe vanish");
        form.setBounds(10, 10, 200, 100);
        form.show();
        screen.presentChanged();
        if (!destroyFromOutside("probe vanish"))
            return 2;
        // An event from another thread while the backend waits: SDL wakes the wait through
        // the window, which is gone.
        std::thread push([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            SDL_Event event {};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
        });
        for (int64_t end = screen.ticks() + 300; screen.ticks() < end;)
            screen.waitAndDispatch(end);
        push.join();
        form.hide();
    }
    report("vanish: closed\n", 0);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--vanish")
        return runVanish();
    SdlBackend screen;
    BackendScope scope(screen);
    if (argc > 1 && std::string(argv[1]) == "--list")
        return runList();
    TForm form(nullptr);
    form.setCaption("probe");
    form.setBorderStyle(TFormBorderStyle::bsNone);
    form.setWindowState(TWindowState::wsMaximized);
    form.setColor(clNavy);
    form.setKeyPreview(true);
    std::vector<unsigned char> sound = tone(300);
    std::vector<unsigned char> longSound = tone(3000);
    form.onShow = [&](TObject*) { report("shown: %ld %ld\n", form.width(), form.height()); };
    form.onKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
        report("key: %ld %ld\n", key, long(shift));
        if (key == vk::Escape)
            form.close();
        if (key == 'G')
            report("box: %ld\n",
                messageDlg("B\xb3\xb9"
                           "d",
                    TMsgDlgType::mtError, mbCancel));
        if (key == vk::Space) {
            int64_t start = screen.ticks();
            int result = playSound(sound.data(), sound.size(), SND_SYNC | SND_MEMORY);
            report("sound: %ld %ld\n", result, long(screen.ticks() - start));
        }
        if (key == 'C') {
            form.setColor(RGB(128, 0, 0));
            report("long sound: %ld\n", playSound(longSound.data(), longSound.size(), SND_SYNC | SND_MEMORY));
        }
    };
    form.showModal();
    return 0;
}
