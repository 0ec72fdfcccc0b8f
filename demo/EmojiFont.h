#pragma once

#include "widgets/PixelBuffer.h"

#include <memory>
#include <string>
#include <vector>

// The colour emoji font of the system, found through fontconfig by its family name and read
// with FreeType: each glyph is a colour bitmap of the font's own size, taken with
// FT_LOAD_COLOR. Only single code points are drawn, one glyph each (no shaping).
class EmojiFont {
public:
    // A premultiplied picture of one glyph: 0xAARRGGBB with the colour already times alpha.
    struct Glyph {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> pixels;
    };

    // Opens the font of that family; false with the reason in error when it is not installed
    // or cannot be read.
    bool open(const std::string& family, std::string& error);
    const std::string& file() const { return m_file; }

    bool hasGlyph(uint32_t codePoint) const;
    // The glyph's bitmap; empty when the font lacks it.
    Glyph glyph(uint32_t codePoint) const;

    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
    std::string m_file;
};
