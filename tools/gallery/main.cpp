// tavik-gallery: shows the controls of the widget layer, page by page.
//   tavik-gallery [--page NAME]                             on the screen (SDL backend)
//   tavik-gallery [--page NAME] --png OUT.png [--size WxH]  rendered headless, then exits
//   --ppi N sets the screen's pixels per inch (96 by default)
//   a page may take options of its own (listed with the pages)

#include "GalleryPage.h"

#include "Form.h"
#include "HeadlessBackend.h"
#include "Renderer.h"
#include "Screen.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    std::string page = "controls";
    std::string png;
    int width = 1024;
    int height = 768;
    int ppi = 96;
};

int usage()
{
    std::fprintf(stderr, "usage: tavik-gallery [--page NAME] [--png OUT.png [--size WxH]] [--ppi N]\npages:\n");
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
    HeadlessBackend headless(o.width, o.height, o.ppi);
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

// The on-screen mode belongs to the screen backend; until it is linked in, the gallery only
// renders to PNG.
int runOnScreen(const GalleryPage&, const Options&)
{
    std::fprintf(stderr, "tavik-gallery: built without the screen backend; use --png OUT.png\n");
    return 1;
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
