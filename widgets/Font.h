#pragma once

#include "widgets/Types.h"

#include <functional>
#include <string>

enum TFontStyle : uint32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint32_t;

// A font description: family name (Windows-1250), size, style and colour. The size is kept
// as the character height in pixels, the way text is measured; size() in points converts with
// the pixels per inch of the screen that was current when the font was made (96 by default).
class TFont {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other); // copies the description, keeps the change handler

    const std::string& name() const { return m_name; }
    void setName(const std::string& name);
    int size() const;                       // points
    void setSize(int points);               // points; 0 and below are taken as 1
    int height() const { return m_height; } // negative: character height in pixels
    void setHeight(int height);
    int pixelSize() const; // the character height in pixels, at least 1
    int pixelsPerInch() const { return m_ppi; }
    TFontStyles style() const { return m_style; }
    void setStyle(TFontStyles style);
    bool isBold() const { return (m_style & fsBold) != 0; }
    void setBold(bool bold) { setStyle(bold ? m_style | fsBold : m_style & ~uint32_t(fsBold)); }
    bool isUnderline() const { return (m_style & fsUnderline) != 0; }
    void setUnderline(bool on) { setStyle(on ? m_style | fsUnderline : m_style & ~uint32_t(fsUnderline)); }
    TColor color() const { return m_color; }
    void setColor(TColor color);

    bool sameLook(const TFont& other) const; // same name, height, style and colour

    std::function<void()> onChange; // after every real change

private:
    void changed();

    std::string m_name = "MS Sans Serif";
    int m_height = -11;
    int m_ppi = 96;
    TFontStyles m_style = 0;
    TColor m_color = clWindowText;
};
