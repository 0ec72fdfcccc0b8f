#pragma once

#include "widgets/Panel.h"

#include <array>
#include <string>

class RESDATFILE;
class TImage;

// The training clock: a square dial made of eight bitmap tiles (four strips round the face and
// its four quarters) that shows the share of a time span still left, in 61 states. Each state
// names the picture of every tile in the archive; a tile is read only when its name changes,
// so setting the same state again every second reads nothing.
class CClock : public TPanel {
public:
    static constexpr int kTiles = 8;
    static constexpr int kSteps = 60; // states 0..kSteps

    // The clock's parent becomes the owner when the owner is a windowed control. A new clock
    // shows state 60 (as far as the archive has its pictures).
    CClock(TComponent* owner, const RESDATFILE& dataFile);

    // The picture of a tile (0..7) in a state (0..60), e.g. "std\clock_4_0F.bmp".
    static const std::string& pictureName(int tile, int state);

    // The rectangle of a tile (0..7) in a clock of the given side.
    static TRect tileRect(int tile, int side);

    void SetSize(int side); // width, height and the tile rectangles
    // Clamps x to 0..1 (not-a-number counts as 0), takes the state nearest to it (rounding up
    // from a little under half a step) and loads the tiles whose picture name changed.
    void SetFraction(float x);

    float fraction = 1;                        // the last fraction set, after clamping
    int state = kSteps;                        // the state shown
    std::array<TImage*, kTiles> tiles {};      // children of the clock
    std::array<std::string, kTiles> tileNames; // the picture each tile shows; "" at first

private:
    void loadTile(int tile);

    const RESDATFILE& m_dataFile; // the control bar's, which outlives its clock
};
