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

#include "SdlBackend.h"
#include "Widgets.h"

#include <cstdio>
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

int main()
{
    SdlBackend screen;
    BackendScope scope(screen);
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
