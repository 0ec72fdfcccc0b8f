/*
 * Text goes through three stages: a font resolves to a cached face, the text becomes code points,
 * and each code point is looked up by pixel size in that face's caches. One face serves all sizes
 * of a name and style, so its current size is shared state that setSize() must set before FreeType
 * metrics or glyphs are read. measure() uses only advances, while draw() uses rendered bitmaps;
 * both round advances the same way, so a measured width matches where the pen ends.
 */
#include "widgets/FontEngine.h"

#include "support/Cp1250.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <unordered_map>

struct FontEngine::Glyph {
    int left = 0;    // from the pen position to the bitmap's left edge
    int top = 0;     // from the baseline up to the bitmap's top row
    int advance = 0; // pixels
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// Owns the FreeType face and all that was computed from it. It must be destroyed while the
// FT_Library is still alive, because the destructor calls FT_Done_Face.
struct FontEngine::Face {
    FT_Face ft = nullptr;
    bool syntheticBold = false;
    int currentSize = 0;
    std::unordered_map<uint64_t, Glyph> glyphs; // key: size << 32 | code point
    std::unordered_map<uint64_t, int> advances; // the same keys; measuring needs no bitmaps
    size_t glyphBytes = 0;
    std::unordered_map<int, std::pair<int, int>> lineMetrics; // size -> ascent, descent
    std::string file;
    ~Face()
    {
        if (ft)
            FT_Done_Face(ft);
    }
};

namespace {

// Families of the module's screens that fontconfig may not know by that name.
std::string familyFor(const std::string& name)
{
    if (name == "MS Sans Serif" || name == "Microsoft Sans Serif")
        return "Liberation Sans";
    // Fontconfig takes family names as UTF-8, so a name with Windows-1250 letters is converted
    // first.
    return cp1250::toUtf8(name);
}

std::vector<uint32_t> codepoints(std::string_view cp1250Text)
{
    std::string utf8 = cp1250::toUtf8(cp1250Text);
    std::vector<uint32_t> out;
    // The UTF-8 length is an upper bound, as each code point takes at least one byte.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        // The lead byte gives the number of continuation bytes, and each of those adds six bits.
        // For example C5 82 has one extra byte: 0xC5 & 0x1F is 5, and 5 << 6 | 2 gives U+0142.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = cp << 6 | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Returns the file and the face index inside it, or an empty name when nothing matches. Fontconfig
// answers with its nearest font, so a result does not mean that the family itself exists.
std::pair<std::string, int> matchFile(FcConfig* config, const std::string& family, bool bold, bool italic)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and then the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::pair<std::string, int> found { "", 0 };
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the match pattern, so it is copied before that pattern is
        // destroyed.
        found.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

FontEngine& FontEngine::instance()
{
    static FontEngine engine;
    return engine;
}

FontEngine::FontEngine()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        m_library = library;
    // A configuration of our own, freed with the engine, leaves the process-wide one to
    // whoever else in the process uses fontconfig.
    m_fontconfig = FcInitLoadConfigAndFonts();
}

FontEngine::~FontEngine()
{
    // The faces go before the library: FT_Done_FreeType frees any faces still open, and ~Face
    // would then free them a second time.
    m_faces.clear();
    if (m_library)
        FT_Done_FreeType(static_cast<FT_Library>(m_library));
    if (m_fontconfig)
        FcConfigDestroy(static_cast<FcConfig*>(m_fontconfig));
}

// Finds or opens the face for a name, bold and italic; the size is not part of the key. A failed
// search is stored too, as an entry with a null ft, so later calls return nullptr without asking
// fontconfig again.
FontEngine::Face* FontEngine::face(const TFont& font)
{
    auto key = std::make_tuple(font.name(), font.isBold(), (font.style() & fsItalic) != 0);
    auto it = m_faces.find(key);
    if (it != m_faces.end())
        return it->second->ft ? it->second.get() : nullptr;
    auto entry = std::make_unique<Face>();
    for (const std::string& family :
        { familyFor(font.name()), std::string("Liberation Sans"), std::string("sans-serif") }) {
        if (!m_library || !m_fontconfig)
            break;
        auto [file, index]
            = matchFile(static_cast<FcConfig*>(m_fontconfig), family, std::get<1>(key), std::get<2>(key));
        if (file.empty() || FT_New_Face(static_cast<FT_Library>(m_library), file.c_str(), index, &entry->ft) != 0) {
            // Keeps the rule that a non-null ft is an open face, which ~Face relies on.
            entry->ft = nullptr;
            continue;
        }
        entry->file = file;
        // Bold was asked for but the matched file is a lighter face, so its glyphs are thickened
        // after loading.
        entry->syntheticBold = font.isBold() && !(entry->ft->style_flags & FT_STYLE_FLAG_BOLD);
        break;
    }
    Face* result = entry->ft ? entry.get() : nullptr;
    // Moving the unique_ptr leaves the Face at its address, so the result stays valid until the
    // engine clears m_faces in its destructor.
    m_faces.emplace(key, std::move(entry));
    return result;
}

std::string FontEngine::resolvedFile(const TFont& font)
{
    Face* f = face(font);
    return f ? f->file : std::string();
}

void FontEngine::setSize(Face& f, int pixelSize)
{
    if (f.currentSize == pixelSize)
        return;
    FT_Set_Pixel_Sizes(f.ft, 0, FT_UInt(pixelSize));
    f.currentSize = pixelSize;
    // Metrics are in 1/64 pixel and are rounded up to whole pixels: an ascender of 928 is 14.5 and
    // becomes 15. The descender is negative below the baseline, so its sign is turned to store a
    // positive depth.
    if (!f.lineMetrics.count(pixelSize)) {
        int ascent = int(std::ceil(f.ft->size->metrics.ascender / 64.0));
        int descent = int(std::ceil(-f.ft->size->metrics.descender / 64.0));
        f.lineMetrics[pixelSize] = { ascent, descent };
    }
}

int FontEngine::advance(Face& f, int pixelSize, uint32_t codepoint)
{
    uint64_t key = uint64_t(pixelSize) << 32 | codepoint;
    auto it = f.advances.find(key);
    if (it != f.advances.end())
        return it->second;
    setSize(f, pixelSize);
    int result = 0;
    if (FT_Load_Glyph(f.ft, FT_Get_Char_Index(f.ft, codepoint), FT_LOAD_DEFAULT) == 0) {
        // Emboldening also widens the advance, so it has to happen here as in glyph(), or bold
        // text would measure narrower than it is drawn.
        if (f.syntheticBold)
            FT_GlyphSlot_Embolden(f.ft->glyph);
        result = int(std::lround(f.ft->glyph->advance.x / 64.0));
    }
    // A glyph that fails to load is remembered with advance 0.
    f.advances.emplace(key, result);
    return result;
}

// The pointer is good only until the next call, which may empty the cache.
const FontEngine::Glyph* FontEngine::glyph(Face& f, int pixelSize, uint32_t codepoint)
{
    uint64_t key = uint64_t(pixelSize) << 32 | codepoint;
    auto it = f.glyphs.find(key);
    if (it != f.glyphs.end())
        return &it->second;
    // Font fitting tries many sizes; the bitmaps of a long session are dropped now and then
    // instead of piling up.
    constexpr size_t kMaxGlyphBytes = 16u << 20;
    // Checked only on a miss and before the new glyph is added, so the total can pass the limit by
    // one glyph. The advances are kept.
    if (f.glyphBytes > kMaxGlyphBytes) {
        f.glyphs.clear();
        f.glyphBytes = 0;
    }
    setSize(f, pixelSize);
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(f.ft, codepoint);
    if (FT_Load_Glyph(f.ft, index, FT_LOAD_DEFAULT) == 0) {
        if (f.syntheticBold)
            FT_GlyphSlot_Embolden(f.ft->glyph);
        FT_Render_Glyph(f.ft->glyph, FT_RENDER_MODE_NORMAL);
        FT_GlyphSlot slot = f.ft->glyph;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.advance = int(std::lround(slot->advance.x / 64.0));
        g.width = int(slot->bitmap.width);
        g.height = int(slot->bitmap.rows);
        // Rows are packed to exactly width bytes, while FreeType's rows are pitch bytes apart.
        g.coverage.resize(size_t(g.width) * size_t(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[size_t(y) * size_t(g.width) + size_t(x)] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    }
    f.glyphBytes += g.coverage.size() + sizeof(Glyph);
    return &f.glyphs.emplace(key, std::move(g)).first->second;
}

FontEngine::Extent FontEngine::measure(const TFont& font, std::string_view text)
{
    int px = font.pixelSize();
    Face* f = face(font);
    std::vector<uint32_t> cps = codepoints(text);
    // Without a face, three characters at 13 pixels measure 3 * 7 = 21 wide and 15 high, in
    // integer arithmetic.
    if (!f)
        return { int(cps.size()) * (px * 11 / 20), px * 6 / 5 };
    Extent e;
    for (uint32_t cp : cps)
        e.width += advance(*f, px, cp);
    // Empty text never reaches advance(), and cached advances skip setSize(), so the size is set
    // here before the line metrics are read.
    setSize(*f, px);
    auto [ascent, descent] = f->lineMetrics[px];
    e.height = ascent + descent;
    return e;
}

void FontEngine::draw(PixelBuffer& buffer, int x, int y, const TRect& clip, const TFont& font, std::string_view text)
{
    Face* f = face(font);
    if (!f)
        return;
    int px = font.pixelSize();
    setSize(*f, px);
    auto [ascent, descent] = f->lineMetrics[px];
    // Limiting the clip to the buffer keeps the blend() calls below inside its pixels.
    TRect area = clip.intersected(buffer.rect());
    uint32_t color = PixelBuffer::toPixel(font.color());
    int penX = x, baseline = y + ascent;
    for (uint32_t cp : codepoints(text)) {
        const Glyph* g = glyph(*f, px, cp);
        for (int gy = 0; gy < g->height; ++gy) {
            // With the baseline at 20 and a top of 9, the first bitmap row lands on row 11.
            int dy = baseline - g->top + gy;
            if (dy < area.top || dy >= area.bottom)
                continue;
            for (int gx = 0; gx < g->width; ++gx) {
                int dx = penX + g->left + gx;
                if (dx >= area.left && dx < area.right)
                    buffer.blend(dx, dy, color, g->coverage[size_t(gy) * size_t(g->width) + size_t(gx)]);
            }
        }
        penX += g->advance;
    }
    if (font.isUnderline()) {
        // The line is at least one pixel thick: 13 pixels give 1, 28 give 2. It spans the advances
        // from x to the final pen position.
        int thickness = std::max(1, px / 14);
        buffer.fill(
            Rect(x, baseline + 1 + descent / 4, penX, baseline + 1 + descent / 4 + thickness), font.color(), area);
    }
}
