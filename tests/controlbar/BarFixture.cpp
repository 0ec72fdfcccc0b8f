/*
 * Builds what the control bar tests share: an archive of small pictures in a temporary folder, a
 * shown window, and on request a new bar that reads that archive.
 */
#include "tests/controlbar/BarFixture.h"

#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "support/Cp1250.h"
#include "tools/archive/ArchiveWriter.h"

#include <map>

std::string writeBarArchive(const TempDir& dir, const std::set<std::string>& leaveOut)
{
    TBitmap tile;
    tile.setPixels(PixelBuffer(4, 4, 0xFF336699));
    std::vector<unsigned char> picture = tile.saveToMemory();
    std::map<std::string, std::vector<unsigned char>> entries; // sorted, as the reader wants
    entries[cp1250::toLower(barText(BarText::SpeakerPicture))] = picture;
    // States include kSteps itself. Several states share a name, such as tile 4 at 16 and 59, and
    // the map keeps one entry for it.
    for (int s = 0; s <= CClock::kSteps; ++s)
        for (int t = 0; t < CClock::kTiles; ++t)
            entries[cp1250::toLower(CClock::pictureName(t, s))] = picture;
    ArchiveWriter writer;
    // Keys are lower-case, so names in leaveOut must be too.
    for (auto& [name, data] : entries)
        if (!leaveOut.count(name))
            writer.add(name, data);
    std::string path = dir.file("bar.dat");
    writer.writeFile(path);
    return path;
}

BarFixture::BarFixture()
    : m_scope(headless)
{
    archivePath = writeBarArchive(dir);
    window.setBounds(0, 0, 1024, 768);
    window.show();
}

BarFixture::~BarFixture()
{
    // m_scope is declared last and so destroyed first; without this reset the bar would outlive
    // it.
    bar.reset();
}

ControlPanel& BarFixture::makeBar(int width, int height, int windowHeight)
{
    bar.reset();
    window.setBounds(0, 0, std::max(width, 1), windowHeight);
    bar = std::make_unique<ControlPanel>(nullptr, archivePath);
    bar->setParent(&window);
    bar->setBounds(0, windowHeight - height, width, height);
    return *bar;
}
