// tavik-gallery: shows the controls of the widget layer, page by page.
//   tavik-gallery [--page NAME] [--list-controls]           on the screen (SDL backend)
//   tavik-gallery [--page NAME] --png OUT.png [--size WxH]  rendered headless, then exits
//   --ppi N sets the screen's pixels per inch (96 by default headless, the desktop's on screen)
//   a page may take options of its own (listed with the pages)

#include "tools/gallery/GalleryPage.h"

#include "support/CommandLine.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Renderer.h"
#include "widgets/Screen.h"
#include "widgets/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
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

const GalleryPage* findPage(const std::string& name)
{
    for (const GalleryPage& p : galleryPages())
        if (name == p.name)
            return &p;
    return nullptr;
}

// The command line: the gallery's own options, then every page's "--NAME VALUE" options.
CommandLine commandLine()
{
    std::vector<CommandLine::Option> options = {
        { "page", CommandLine::Argument::Required, "NAME", "the page to show (default: controls)" },
        { "png", CommandLine::Argument::Required, "OUT.png", "render the page headless into a PNG file and exit" },
        { "size", CommandLine::Argument::Required, "WxH", "the page's size (default 1024x768)" },
        { "ppi", CommandLine::Argument::Required, "N", "the screen's pixels per inch, 24 to 480" },
        { "list-controls", CommandLine::Argument::None, {}, "print where each named control lies (on the screen)" },
    };
    std::string pages = "pages:\n";
    std::vector<std::string> seen;
    for (const GalleryPage& p : galleryPages()) {
        std::string name = p.name;
        pages += "  " + name + std::string(name.size() < 12 ? 12 - name.size() : 1, ' ') + p.description + "\n";
        for (const char* const* o = p.options; o && *o; ++o) {
            std::string option = std::string(*o).substr(2);
            if (std::find(seen.begin(), seen.end(), option) != seen.end())
                continue;
            seen.push_back(option);
            options.push_back(
                { option, CommandLine::Argument::Required, "VALUE", std::string("an option of the page ") + p.name });
        }
    }
    return CommandLine("tavik-gallery",
        "tavik-gallery [--page NAME] [--list-controls] [--size WxH] [--ppi N] [PAGE OPTIONS]\n"
        "tavik-gallery [--page NAME] --png OUT.png [--size WxH] [--ppi N] [PAGE OPTIONS]",
        options,
        "Shows a page of the gallery in a window of its own (Escape closes it), or renders it\n"
        "headless into a PNG file.\n\n"
            + pages + "\nexit status: 0 done, 1 the page could not be shown or written, 2 bad arguments");
}

// Fills the options from the command line; returns the exit status when the program ends here.
std::optional<int> parse(int argc, char** argv, Options& o)
{
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv);
    if (r.exitCode)
        return r.exitCode;
    if (!r.operands.empty())
        return line.usageError("unexpected argument '" + r.operands.front() + "'");
    for (const CommandLine::Given& g : r.options) {
        if (g.name == "page")
            o.page = g.value;
        else if (g.name == "png")
            o.png = g.value;
        else if (g.name == "list-controls")
            o.listControls = true;
        else if (g.name == "size") {
            auto size = parseSize(g.value, 1, 8192);
            if (!size)
                return line.reject("--size", "expected WIDTHxHEIGHT from 1 to 8192, got '" + g.value + "'");
            o.width = size->first;
            o.height = size->second;
        } else if (g.name == "ppi") {
            auto ppi = parseWholeNumber(g.value, 24, 480);
            if (!ppi)
                return line.reject("--ppi", "expected a whole number from 24 to 480, got '" + g.value + "'");
            o.ppi = int(*ppi);
        } else
            setPageOption("--" + g.name, g.value.c_str());
    }
    if (!findPage(o.page))
        return line.reject("--page", "no page \"" + o.page + "\"");
    return std::nullopt;
}

// The page's form, or null when it could not be built (the reason printed).
std::unique_ptr<TForm> buildPage(const GalleryPage& page, const Options& o)
{
    try {
        return page.build(o.width, o.height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-gallery: %s\n", e.what());
        return nullptr;
    }
}

int renderHeadless(const GalleryPage& page, const Options& o)
{
    HeadlessBackend headless(o.width, o.height, o.ppi > 0 ? o.ppi : 96);
    BackendScope scope(headless);
    std::unique_ptr<TForm> form = buildPage(page, o);
    if (!form)
        return 1;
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
    std::unique_ptr<TForm> form = buildPage(page, o);
    if (!form)
        return 1;
    form->setShowHint(true);
    if (o.listControls)
        listControls(*form);
    form->showModal();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The pages run the module's windows on made-up material and, for pictures, on virtual
    // time: none of it belongs in the daily log of real trainings.
    LogSetMode(LogMode::off);
    Options o;
    if (std::optional<int> status = parse(argc, argv, o))
        return *status;
    const GalleryPage* page = findPage(o.page);
    return o.png.empty() ? runOnScreen(*page, o) : renderHeadless(*page, o);
}
