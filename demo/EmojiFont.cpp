#include "demo/EmojiFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

struct EmojiFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// The file fontconfig has for exactly that family, empty when it has none.
std::string fileOfFamily(const std::string& family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* matchedFamily = nullptr;
    FcChar8* matchedFile = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch
        && family == reinterpret_cast<const char*>(matchedFamily)
        && FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch)
        file = reinterpret_cast<const char*>(matchedFile);
    if (match)
        FcPatternDestroy(match);
    // Nothing else of the program asks fontconfig, so its configuration goes at once.
    FcFini();
    return file;
}

} // namespace

EmojiFont::EmojiFont() = default;
EmojiFont::~EmojiFont() = default;

bool EmojiFont::open(const std::string& family, std::string& error)
{
    m_file = fileOfFamily(family);
    if (m_file.empty()) {
        error = "the font '" + family + "' is not installed (fonts-noto-color-emoji)";
        return false;
    }
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, m_file.c_str(), 0, &face->face) != 0) {
        error = "cannot read the font " + m_file;
        return false;
    }
    // A bitmap font of colour glyphs comes in fixed sizes; the largest gives the finest picture.
    if (face->face->num_fixed_sizes > 0) {
        int largest = 0;
        for (int i = 1; i < face->face->num_fixed_sizes; ++i)
            if (face->face->available_sizes[i].height > face->face->available_sizes[largest].height)
                largest = i;
        FT_Select_Size(face->face, largest);
    } else {
        FT_Set_Pixel_Sizes(face->face, 0, 128);
    }
    m_face = std::move(face);
    return true;
}

bool EmojiFont::hasGlyph(uint32_t codePoint) const
{
    return m_face && FT_Get_Char_Index(m_face->face, codePoint) != 0;
}

EmojiFont::Glyph EmojiFont::glyph(uint32_t codePoint) const
{
    Glyph out;
    if (!hasGlyph(codePoint))
        return out;
    FT_Face face = m_face->face;
    if (FT_Load_Char(face, codePoint, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0)
        return out;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x) {
            uint32_t argb = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const unsigned char* p = row + 4 * x; // blue, green, red, alpha; premultiplied
                argb = uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                argb = uint32_t(row[x]) << 24; // black ink of that coverage
            }
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = argb;
        }
    }
    return out;
}
