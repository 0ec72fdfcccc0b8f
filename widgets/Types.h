#pragma once

#include <cstdint>

// Plain value types and constants of the widget layer: colours, rectangles, the enumerations
// that controls share, cursors, modifier state and modal results.

// A colour as 0x00BBGGRR (red in the low byte), the way colours are written throughout the
// module. clNone stands for "no colour".
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
constexpr uint8_t GetRValue(TColor c)
{
    return uint8_t(c & 0xFF);
}
constexpr uint8_t GetGValue(TColor c)
{
    return uint8_t(c >> 8 & 0xFF);
}
constexpr uint8_t GetBValue(TColor c)
{
    return uint8_t(c >> 16 & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
// The system colours are fixed values here: the look of a current desktop.
constexpr TColor clBtnFace = RGB(240, 240, 240);
constexpr TColor clBtnShadow = RGB(160, 160, 160);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor cl3DDkShadow = RGB(105, 105, 105);
constexpr TColor cl3DLight = RGB(227, 227, 227);
constexpr TColor clWindow = RGB(255, 255, 255);
constexpr TColor clWindowText = RGB(0, 0, 0);
constexpr TColor clInfoBk = RGB(255, 255, 225);
constexpr TColor clInfoText = RGB(0, 0, 0);
constexpr TColor clHighlight = RGB(0, 120, 215);
constexpr TColor clHighlightText = RGB(255, 255, 255);
constexpr TColor clGrayText = RGB(109, 109, 109);
constexpr TColor clNone = 0x1FFFFFFF;

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle with exclusive right and bottom edges.
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    TRect intersected(const TRect& o) const;
    TRect translated(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }
    TRect inflated(int d) const { return { left - d, top - d, right + d, bottom + d }; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect TRect::intersected(const TRect& o) const
{
    TRect r { left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
        bottom < o.bottom ? bottom : o.bottom };
    if (r.isEmpty())
        return {};
    return r;
}

inline TRect Rect(int left, int top, int right, int bottom)
{
    return { left, top, right, bottom };
}
inline TRect Bounds(int left, int top, int width, int height)
{
    return { left, top, left + width, top + height };
}

// Modifier keys and mouse buttons held during an input event (a set of flags).
// ssDouble marks the second press of a double click, ssRepeat a key down the keyboard repeats
// while the key is held (not a new press).
enum TShiftFlag : uint32_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
    ssRepeat = 128
};
using TShiftState = uint32_t;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };
enum class TShapeType { stRectangle, stSquare, stEllipse, stCircle };
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };
enum class TWindowState { wsNormal, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree };
enum class TUDBtnType { btNext, btPrev };
enum class TComboBoxStyle { csDropDown, csDropDownList };
enum class TControlBorder { bsNone, bsSingle };

// Cursors: the shape of the mouse pointer over a control; crNone hides it.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;

// What a modal form returns.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
