#include "controlbar/CClock.h"

#include "media/Media.h"
#include "resources/Resdatfile.h"
#include "widgets/Image.h"

#include <cstdio>

namespace {

struct TileRect {
    float left, top, right, bottom; // fractions of the clock's side
};

constexpr float kFaceLeft = 31.0f / 192;
constexpr float kFaceTop = 32.0f / 192;
constexpr float kFaceEnd = 161.0f / 192;
constexpr float kMidX = (kFaceLeft + kFaceEnd) / 2;
const float kMidY = (kFaceTop + kFaceEnd) / 2; // single precision, as the pictures were cut

const std::array<TileRect, CClock::kTiles> kTileRects { {
    { 0, 0, 1, kFaceTop },                 // top strip
    { 0, kFaceEnd, 1, 1 },                 // bottom strip
    { 0, kFaceTop, kFaceLeft, kFaceEnd },  // left strip
    { kFaceEnd, kFaceTop, 1, kFaceEnd },   // right strip
    { kFaceLeft, kFaceTop, kMidX, kMidY }, // upper left quarter
    { kMidX, kFaceTop, kFaceEnd, kMidY },  // upper right quarter
    { kFaceLeft, kMidY, kMidX, kFaceEnd }, // lower left quarter
    { kMidX, kMidY, kFaceEnd, kFaceEnd },  // lower right quarter
} };

// The state whose drawing a tile shows in state s. The face fills quarter by quarter (upper
// left, lower left, lower right, upper right); a quarter that is full or empty keeps one
// picture, and the full dial of state 60 has its own.
int pictureCode(int tile, int s)
{
    if (s >= CClock::kSteps)
        return tile == 1 || tile == 2 || tile == 3 ? 0 : 0x3C;
    switch (tile) {
    case 4:
        return s <= 15 ? s : 0x10;
    case 5:
        return s <= 45 ? 0 : s;
    case 6:
        return s <= 15 ? 0 : s <= 30 ? s : 0x1F;
    case 7:
        if (s <= 30)
            return 0;
        if (s <= 49)
            return s;
        return s == 50 ? 0x31 : s <= 55 ? 0x33 : 0x38;
    default:
        return 0;
    }
}

using NameTable = std::array<std::array<std::string, CClock::kTiles>, CClock::kSteps + 1>;

NameTable makeNames()
{
    NameTable names;
    for (int s = 0; s <= CClock::kSteps; ++s)
        for (int t = 0; t < CClock::kTiles; ++t) {
            char name[32];
            std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", t, pictureCode(t, s));
            names[size_t(s)][size_t(t)] = name;
        }
    return names;
}

int truncated(int side, float fraction)
{
    return int(double(side) * double(fraction));
}

} // namespace

const std::string& CClock::pictureName(int tile, int state)
{
    static const NameTable names = makeNames();
    return names.at(size_t(state)).at(size_t(tile));
}

CClock::CClock(TComponent* owner, const RESDATFILE& dataFile)
    : TPanel(owner)
    , m_dataFile(dataFile)
{
    if (auto* windowed = dynamic_cast<TWinControl*>(owner))
        setParent(windowed);
    for (TImage*& tile : tiles) {
        tile = new TImage(owner);
        tile->setParent(this);
    }
    setParentColor(true);
    setBevelOuter(TBevelCut::bvNone);
    for (TImage* tile : tiles) {
        tile->setStretch(true);
        tile->setCenter(true);
    }
    SetFraction(1);
}

TRect CClock::tileRect(int tile, int side)
{
    const TileRect& r = kTileRects.at(size_t(tile));
    return Rect(truncated(side, r.left), truncated(side, r.top), truncated(side, r.right), truncated(side, r.bottom));
}

void CClock::SetSize(int side)
{
    setBounds(left(), top(), side, side);
    for (int t = 0; t < kTiles; ++t)
        tiles[size_t(t)]->setBoundsRect(tileRect(t, side));
}

void CClock::SetFraction(float x)
{
    if (!(x >= 0))
        x = 0;
    if (x > 1)
        x = 1;
    fraction = x;
    state = int(double(kSteps) * double(x) + double(0.49f));
    for (int t = 0; t < kTiles; ++t)
        loadTile(t);
}

// A picture missing from the archive leaves the tile as it is and keeps its old name, so the
// next call with the same state looks for it again.
void CClock::loadTile(int tile)
{
    const std::string& name = pictureName(tile, state);
    if (name == tileNames[size_t(tile)])
        return;
    int32_t index = m_dataFile.FindEntry(name);
    if (index < 0)
        return;
    LoadBitmapAt(m_dataFile, index, *tiles[size_t(tile)]);
    tileNames[size_t(tile)] = name;
}
