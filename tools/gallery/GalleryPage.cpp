#include "GalleryPage.h"

#include "Cp1250.h"

#include <cstdio>

namespace {

std::vector<GalleryPage>& registry()
{
    static std::vector<GalleryPage> pages;
    return pages;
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

void reportState(const std::string& cp1250Text)
{
    std::printf("state: %s\n", cp1250::toUtf8(cp1250Text).c_str());
    std::fflush(stdout);
}
