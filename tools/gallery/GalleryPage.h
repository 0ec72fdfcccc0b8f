#pragma once

#include <memory>
#include <string>
#include <vector>

class TForm;

// One page of tavik-gallery. Each page lives in its own Page*.cpp file and registers itself
// with a static GalleryPage::Registrar, so adding a page touches no other file.
struct GalleryPage {
    // Builds the page as a form of the given client size. The form reports its state (what a
    // user changed) through reportState(), which the end-to-end test reads.
    using Build = std::unique_ptr<TForm> (*)(int width, int height);

    const char* name;
    const char* description;
    Build build;
    // The page's own "--NAME VALUE" options (e.g. "--layout"), null-terminated, or nullptr.
    const char* const* options = nullptr;

    struct Registrar {
        explicit Registrar(GalleryPage page);
    };
};

const std::vector<GalleryPage>& galleryPages();

// The value given on the command line for a page's own option, or nullptr.
const char* pageOption(const std::string& name);
// Takes "--NAME VALUE" when some page declares NAME; false otherwise.
bool setPageOption(const std::string& name, const char* value);

// Prints one line "state: TEXT" to standard output (UTF-8) and flushes it.
void reportState(const std::string& cp1250Text);
