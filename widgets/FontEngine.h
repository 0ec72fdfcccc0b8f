#pragma once

#include "widgets/Font.h"
#include "widgets/PixelBuffer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Text measuring and drawing with the real fonts: family names resolve through fontconfig
// ("Arial" finds Liberation Sans, "MS Sans Serif" a sans font), glyphs come from FreeType and
// are cached. Text arrives as Windows-1250 and is turned into code points here. A family that
// cannot be found falls back to any sans font; with no font at all text is measured by an
// estimate and not drawn, never a crash.
class FontEngine {
public:
    struct Extent {
        int width = 0;
        int height = 0; // line height: ascent + descent
    };

    static FontEngine& instance();
    ~FontEngine();

    Extent measure(const TFont& font, std::string_view text);
    // Draws one line with its top-left corner at (x, y) in buffer coordinates.
    void draw(PixelBuffer& buffer, int x, int y, const TRect& clip, const TFont& font, std::string_view text);
    // The font file a family and style resolve to ("" when none); for tests and diagnostics.
    std::string resolvedFile(const TFont& font);

private:
    struct Glyph;
    struct Face;
    FontEngine();
    Face* face(const TFont& font);
    const Glyph* glyph(Face& face, int pixelSize, uint32_t codepoint);
    int advance(Face& face, int pixelSize, uint32_t codepoint);
    void setSize(Face& face, int pixelSize);

    void* m_library = nullptr;    // FT_Library
    void* m_fontconfig = nullptr; // FcConfig
    std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<Face>> m_faces;
};
