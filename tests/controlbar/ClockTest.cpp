/*
 * Tests the clock, a dial made of tiles whose pictures come from an archive. A fraction becomes a
 * state from 0 to 60, the state gives each tile a picture name, and a tile reads a picture only
 * when its name changes. The fixture watches this through the tile names and the archive's read
 * counter, which have to agree. Many checks depend on the state left by the call before, so their
 * order matters.
 */
#include "tests/controlbar/BarFixture.h"

#include "controlbar/CClock.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"

#include <cmath>
#include <limits>

namespace {

class ClockTiles : public BarFixture {
protected:
    CClock& clockOn(const std::string& path)
    {
        file = std::make_unique<RESDATFILE>(path);
        holder = std::make_unique<TPanel>(nullptr);
        holder->setParent(&window);
        clock = new CClock(holder.get(), *file);
        return *clock;
    }

    // The tiles whose pictures were read by setting x, as a bit set.
    int tilesLoadedBy(float x)
    {
        // A copy, since SetFraction changes the clock's own names in place.
        std::array<std::string, CClock::kTiles> before = clock->tileNames;
        int64_t reads = file->readCount();
        clock->SetFraction(x);
        int changed = 0;
        for (int t = 0; t < CClock::kTiles; ++t)
            if (clock->tileNames[size_t(t)] != before[size_t(t)])
                changed |= 1 << t;
        // Each changed name must cost exactly one read: the mask 0b11110001 has five bits set, so
        // five reads. A picture that is not found changes no name and counts as no read.
        EXPECT_EQ(file->readCount() - reads, __builtin_popcount(unsigned(changed)));
        return changed;
    }

    ~ClockTiles() override
    {
        // The holder, with the clock in it, goes before the file the clock reads from.
        holder.reset();
        file.reset();
    }

    std::unique_ptr<RESDATFILE> file;
    std::unique_ptr<TPanel> holder;
    CClock* clock = nullptr;
};

TEST(ClockNames, FollowTheRuleOfEachTile)
{
    struct Name {
        int tile, state;
        const char* name;
    };
    // The suffix is a state in two hex digits, and a tile keeps its last picture while its part of
    // the dial stands still. Tile 4 follows the state up to 16 (10 hex) and still has that picture
    // at 59. Tile 7 starts at 31 and late on changes only at 51 and 56, so state 55 uses 33 hex,
    // which is 51.
    for (const Name& n : { Name { 0, 0, "std\\clock_0_00.bmp" }, Name { 7, 0, "std\\clock_7_00.bmp" },
             Name { 4, 1, "std\\clock_4_01.bmp" }, Name { 4, 15, "std\\clock_4_0F.bmp" },
             Name { 4, 16, "std\\clock_4_10.bmp" }, Name { 4, 59, "std\\clock_4_10.bmp" },
             Name { 6, 15, "std\\clock_6_00.bmp" }, Name { 6, 16, "std\\clock_6_10.bmp" },
             Name { 6, 30, "std\\clock_6_1E.bmp" }, Name { 6, 31, "std\\clock_6_1F.bmp" },
             Name { 7, 30, "std\\clock_7_00.bmp" }, Name { 7, 31, "std\\clock_7_1F.bmp" },
             Name { 7, 49, "std\\clock_7_31.bmp" }, Name { 7, 50, "std\\clock_7_31.bmp" },
             Name { 7, 51, "std\\clock_7_33.bmp" }, Name { 7, 55, "std\\clock_7_33.bmp" },
             Name { 7, 56, "std\\clock_7_38.bmp" }, Name { 7, 59, "std\\clock_7_38.bmp" },
             Name { 5, 45, "std\\clock_5_00.bmp" }, Name { 5, 46, "std\\clock_5_2E.bmp" },
             Name { 5, 59, "std\\clock_5_3B.bmp" }, Name { 0, 59, "std\\clock_0_00.bmp" },
             Name { 0, 60, "std\\clock_0_3C.bmp" }, Name { 1, 60, "std\\clock_1_00.bmp" },
             Name { 3, 60, "std\\clock_3_00.bmp" }, Name { 5, 60, "std\\clock_5_3C.bmp" },
             Name { 7, 60, "std\\clock_7_3C.bmp" } })
        EXPECT_EQ(CClock::pictureName(n.tile, n.state), n.name) << n.tile << " " << n.state;
}

TEST_F(ClockTiles, ANewClockShowsTheFullDial)
{
    CClock& c = clockOn(archivePath);
    EXPECT_EQ(c.state, 60);
    EXPECT_EQ(c.parent(), holder.get());
    // The constructor has already loaded the full dial, one read for each tile.
    EXPECT_EQ(file->readCount(), 8);
    for (int t = 0; t < CClock::kTiles; ++t) {
        EXPECT_EQ(c.tileNames[size_t(t)], CClock::pictureName(t, 60));
        EXPECT_EQ(c.tiles[size_t(t)]->picture().width(), 4);
        EXPECT_TRUE(c.tiles[size_t(t)]->stretch());
    }
}

TEST_F(ClockTiles, FractionsAreClampedAndRoundedToStates)
{
    CClock& c = clockOn(archivePath);
    struct Step {
        float x;
        int state;
        float stored;
    };
    // The state is the fraction times 60, rounded: 0.992 gives 59.52 and so 60, while 0.99 gives
    // 59.4 and so 59. The stored fraction is clamped but not rounded, and NaN counts as 0.
    for (const Step& s : { Step { -0.2f, 0, 0 }, Step { 1.7f, 60, 1 }, Step { 0.25f, 15, 0.25f },
             Step { 0.5f, 30, 0.5f }, Step { 0.992f, 60, 0.992f }, Step { 0.99f, 59, 0.99f },
             Step { std::numeric_limits<float>::quiet_NaN(), 0, 0 } }) {
        c.SetFraction(s.x);
        EXPECT_EQ(c.state, s.state) << s.x;
        EXPECT_EQ(c.fraction, s.stored) << s.x;
    }
}

TEST_F(ClockTiles, OnlyTilesWhoseNameChangesAreRead)
{
    clockOn(archivePath);
    EXPECT_EQ(tilesLoadedBy(0), 0b11110001); // 60 -> 0: the top strip and the quarters
    EXPECT_EQ(tilesLoadedBy(0.25f), 1 << 4); // state 15
    EXPECT_EQ(clock->tileNames[4], "std\\clock_4_0F.bmp");
    EXPECT_EQ(tilesLoadedBy(50 / 60.0f), 0b11110000); // state 50: every quarter moved on
    // Tile 5 has a new picture at each of these states. Tile 7 goes from 31 to 33 hex at state 51
    // and keeps it at 52, so only tile 5 reads then.
    EXPECT_EQ(tilesLoadedBy(51 / 60.0f), (1 << 5) | (1 << 7));
    EXPECT_EQ(tilesLoadedBy(52 / 60.0f), 1 << 5);
}

TEST_F(ClockTiles, TheSameStateEverySecondReadsNothing)
{
    ControlPanel& b = makeBar(1024, 96);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    int64_t reads = b.dataFile->readCount();
    // The lowest fraction is 1 - 0.0019 = 0.9981, which is state 59.886 and still rounds to 60.
    for (int second = 0; second < 20; ++second)
        b.SetClockFraction(1 - second / 10000.0f); // all within state 60
    b.SetClockFraction(1);
    EXPECT_EQ(b.dataFile->readCount(), reads);
    b.SetClockFraction(0.5f);
    EXPECT_GT(b.dataFile->readCount(), reads);
    reads = b.dataFile->readCount();
    for (int second = 0; second < 5; ++second)
        b.SetClockFraction(0.5f);
    EXPECT_EQ(b.dataFile->readCount(), reads);
}

TEST_F(ClockTiles, AMissingPictureIsLookedUpAgainAndTheTileKeepsItsOld)
{
    TempDir other;
    CClock& c = clockOn(writeBarArchive(other, { cp1250::toLower("std\\clock_4_0F.bmp") }));
    // Puts tile 4 on its 00 picture, the one it has to keep when the picture for state 15 is not
    // found.
    c.SetFraction(0);
    EXPECT_EQ(tilesLoadedBy(0.25f), 0);
    EXPECT_EQ(c.tileNames[4], "std\\clock_4_00.bmp");
    EXPECT_EQ(c.state, 15);
    EXPECT_EQ(tilesLoadedBy(0.25f), 0);
    // 0.26 * 60 = 15.6 rounds to 16. Tile 4 goes straight from 00 to 10 hex, and tile 6 leaves 00
    // for the first time.
    EXPECT_EQ(tilesLoadedBy(0.26f), (1 << 4) | (1 << 6)); // state 16 has its pictures
}

TEST_F(ClockTiles, SetSizeCutsTheTilesFromTheSide)
{
    CClock& c = clockOn(archivePath);
    c.SetSize(85);
    EXPECT_EQ(c.boundsRect().width(), 85);
    EXPECT_EQ(c.height(), 85);
    // Bounds takes a width and height, Rect a right and bottom edge. At 85 the strips are 14 high,
    // and tile 4 ends at 13 + 29 = 42 and 14 + 28 = 42, the corner where tile 7 begins.
    EXPECT_EQ(c.tiles[0]->boundsRect(), Bounds(0, 0, 85, 14));
    EXPECT_EQ(c.tiles[4]->boundsRect(), Bounds(13, 14, 29, 28));
    EXPECT_EQ(c.tiles[1]->boundsRect(), Rect(0, 71, 85, 85));
    EXPECT_EQ(c.tiles[7]->boundsRect(), Rect(42, 42, 71, 71));
}

TEST_F(ClockTiles, AnArchiveThatDidNotOpenLeavesTheClockEmpty)
{
    CClock& c = clockOn(dir.file("missing.dat"));
    c.SetFraction(0.3f);
    // The state still follows the fraction (0.3 * 60 = 18), but a tile takes a name only together
    // with a picture that was read.
    EXPECT_EQ(c.state, 18);
    for (const std::string& name : c.tileNames)
        EXPECT_EQ(name, "");
}

} // namespace
