#include "widgets/Font.h"

#include "widgets/Screen.h"

#include <cmath>

namespace {

int mulDiv(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

} // namespace

TFont::TFont()
    : m_ppi(Screen().pixelsPerInch())
{
    m_height = -mulDiv(8, m_ppi, 72);
}

TFont::TFont(const TFont& other)
    : m_name(other.m_name)
    , m_height(other.m_height)
    , m_ppi(other.m_ppi)
    , m_style(other.m_style)
    , m_color(other.m_color)
{
}

TFont& TFont::operator=(const TFont& other)
{
    if (this == &other || sameLook(other))
        return *this;
    m_name = other.m_name;
    m_height = other.m_height;
    m_ppi = other.m_ppi;
    m_style = other.m_style;
    m_color = other.m_color;
    changed();
    return *this;
}

void TFont::setName(const std::string& name)
{
    if (name == m_name)
        return;
    m_name = name;
    changed();
}

int TFont::size() const
{
    return -mulDiv(m_height, 72, m_ppi);
}

void TFont::setSize(int points)
{
    setHeight(-mulDiv(points < 1 ? 1 : points, m_ppi, 72));
}

void TFont::setHeight(int height)
{
    if (height == 0)
        height = -1;
    if (height == m_height)
        return;
    m_height = height;
    changed();
}

int TFont::pixelSize() const
{
    int h = m_height < 0 ? -m_height : m_height;
    return h < 1 ? 1 : h;
}

void TFont::setStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    changed();
}

void TFont::setColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

bool TFont::sameLook(const TFont& other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_ppi == other.m_ppi && m_style == other.m_style
        && m_color == other.m_color;
}

void TFont::changed()
{
    if (onChange)
        onChange();
}
