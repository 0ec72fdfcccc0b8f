// tavik-gallery: shows the controls of the widget layer, page by page.
//   tavik-gallery [--page NAME] [--list-controls]           on the screen (SDL backend)
//   tavik-gallery [--page NAME] --png OUT.png [--size WxH]  rendered headless, then exits
//   --ppi N sets the screen's pixels per inch (96 by default headless, the desktop's on screen)
//   a page may take options of its own (listed with the pages)

#include "tools/gallery/GalleryPage.h"

#include "support/Cp1250.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Renderer.h"
#include "widgets/Screen.h"
#include "widgets/sdl/SdlBackend.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    std::string page = "controls";
    std::string png;
    bool listControls = false;
    int width = 1024;
    int height = 768;
    int ppi = 0; // 0: the backend's
};

int usage()
{
    std::fprintf(stderr,
        "usage: tavik-gallery [--page NAME] [--list-controls | --png OUT.png [--size WxH]] [--ppi N]\npages:\n");
    for (const GalleryPage& p : galleryPages()) {
        std::fprintf(stderr, "  %-12s %s\n", p.name, p.description);
        for (const char* const* o = p.options; o && *o; ++o)
            std::fprintf(stderr, "  %-12s   %s VALUE\n", "", *o);
    }
    return 2;
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--page" && hasValue)
            o.page = argv[++i];
        else if (a == "--list-controls")
            o.listControls = true;
        else if (a == "--png" && hasValue)
            o.png = argv[++i];
        else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 1 || o.height < 1
                || o.width > 8192 || o.height > 8192)
                return false;
        } else if (a == "--ppi" && hasValue) {
            if (std::sscanf(argv[++i], "%d", &o.ppi) != 1 || o.ppi < 24 || o.ppi > 480)
                return false;
        } else if (!(hasValue && setPageOption(a, argv[i + 1])))
            return false;
        else
            ++i;
    }
    return true;
}

const GalleryPage* findPage(const std::string& name)
{
    for (const GalleryPage& p : galleryPages())
        if (name == p.name)
            return &p;
    return nullptr;
}

int renderHeadless(const GalleryPage& page, const Options& o)
{
    HeadlessBackend headless(o.width, o.height, o.ppi > 0 ? o.ppi : 96);
    BackendScope scope(headless);
    std::unique_ptr<TForm> form = page.build(o.width, o.height);
    form->show();
    std::string error;
    if (!Renderer::renderToPng(*form, o.png, &error)) {
        std::fprintf(stderr, "tavik-gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Prints "control: NAME LEFT TOP WIDTH HEIGHT" in form coordinates for every named control
// of the form, and "list: NAME LEFT TOP WIDTH HEIGHT ROW" for where a drop-down list opens,
// so that a script can point at them.
void listControls(const TForm& form)
{
    for (const TComponent* owned : form.ownedComponents()) {
        auto* c = dynamic_cast<const TControl*>(owned);
        if (!c || c->name().empty() || c->parentForm() != &form)
            continue;
        TPoint at = c->clientToForm({ 0, 0 });
        std::string name = cp1250::toUtf8(c->name());
        std::printf("control: %s %d %d %d %d\n", name.c_str(), at.x, at.y, c->width(), c->height());
        if (auto* combo = dynamic_cast<const TComboBox*>(c)) {
            TRect r = combo->listRect();
            std::printf(
                "list: %s %d %d %d %d %d\n", name.c_str(), r.left, r.top, r.width(), r.height(), combo->itemHeight());
        }
    }
    std::fflush(stdout);
}

// The page in a window of its own until it is closed (Escape, the window's close button).
int runOnScreen(const GalleryPage& page, const Options& o)
{
    std::unique_ptr<SdlBackend> screen;
    try {
        screen = std::make_unique<SdlBackend>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-gallery: %s\n", e.what());
        return 1;
    }
    BackendScope scope(*screen);
    // The page sees a screen of its own size, as headless, so that what it places by the
    // screen (centred panels, maximised forms) lies inside its window.
    Screen().setSize(o.width, o.height);
    if (o.ppi > 0)
        Screen().setPixelsPerInch(o.ppi);
    std::unique_ptr<TForm> form = page.build(o.width, o.height);
    form->setShowHint(true);
    if (o.listControls)
        listControls(*form);
    form->showModal();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
        return usage();
    const GalleryPage* page = findPage(o.page);
    if (!page) {
        std::fprintf(stderr, "tavik-gallery: no page \"%s\"\n", o.page.c_str());
        return usage();
    }
    return o.png.empty() ? runOnScreen(*page, o) : renderHeadless(*page, o);
}
