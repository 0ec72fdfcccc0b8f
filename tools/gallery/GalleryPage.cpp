/*
 * Keeps the page registry that registrars fill at start-up and the option values, which
 * setPageOption() stores only for names some registered page declares and pageOption() hands back
 * to the page builders.
 */
#include "tools/gallery/GalleryPage.h"

#include "support/Cp1250.h"

#include <cstdio>
#include <map>

namespace {

std::vector<GalleryPage>& registry()
{
    // Built on first use, so a registrar in another source file can run before this file's own
    // statics.
    static std::vector<GalleryPage> pages;
    return pages;
}

std::map<std::string, std::string>& optionValues()
{
    static std::map<std::string, std::string> values;
    return values;
}

} // namespace

GalleryPage::Registrar::Registrar(GalleryPage page)
{
    registry().push_back(page);
}

const std::vector<GalleryPage>& galleryPages()
{
    return registry();
}

const char* pageOption(const std::string& name)
{
    auto it = optionValues().find(name);
    return it == optionValues().end() ? nullptr : it->second.c_str();
}

bool setPageOption(const std::string& name, const char* value)
{
    for (const GalleryPage& p : registry())
        for (const char* const* o = p.options; o && *o; ++o)
            if (name == *o) {
                optionValues()[name] = value;
                return true;
            }
    return false;
}

void reportState(const std::string& cp1250Text)
{
    std::printf("state: %s\n", cp1250::toUtf8(cp1250Text).c_str());
    std::fflush(stdout);
}
