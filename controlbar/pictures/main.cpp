// tavik-bar-pictures OUT_DIR: writes simple drawings of the control bar's pictures as BMP
// files below OUT_DIR (std/_głośnik.bmp and every tile picture of the clock), named as the
// bar reads them from the archive, for tavik-pack to pack.
#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/pictures/BarPictures.h"
#include "support/CommandLine.h"
#include "support/Cp1250.h"
#include "widgets/Bitmap.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The archive name ("std\..." in Windows-1250) as a path below the folder, in UTF-8.
fs::path pathOf(const fs::path& folder, const std::string& entryName)
{
    std::string utf8 = cp1250::toUtf8(entryName);
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    return folder / utf8;
}

bool writeBmp(const fs::path& path, PixelBuffer pixels)
{
    TBitmap bitmap;
    bitmap.setPixels(std::move(pixels));
    std::vector<unsigned char> bytes = bitmap.saveToMemory();
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line("tavik-bar-pictures", "tavik-bar-pictures OUT_DIR", {},
        "Draws the control bar's pictures as BMP files below OUT_DIR, named as the bar reads them\n"
        "from the archive, for tavik-pack to pack (a step of the build).\n\n"
        "exit status: 0 written, 1 a file could not be written, 2 bad arguments");
    CommandLine::Result r = line.parse(argc, argv);
    if (r.exitCode)
        return *r.exitCode;
    if (r.operands.size() != 1)
        return line.usageError("expected one OUT_DIR");
    fs::path folder = r.operands[0];
    bool ok = writeBmp(pathOf(folder, bartext::kSpeakerPicture), barpictures::drawSpeaker(64));
    std::map<std::string, std::pair<int, int>> tiles; // name -> (tile, state drawn)
    for (int s = 0; s <= CClock::kSteps; ++s)
        for (int t = 0; t < CClock::kTiles; ++t)
            tiles.try_emplace(CClock::pictureName(t, s), t, s);
    for (const auto& [name, what] : tiles)
        ok = writeBmp(pathOf(folder, name),
                 barpictures::crop(
                     barpictures::drawDial(what.second), CClock::tileRect(what.first, barpictures::kDialSide)))
            && ok;
    if (!ok)
        std::fprintf(stderr, "tavik-bar-pictures: could not write below %s\n", folder.string().c_str());
    return ok ? 0 : 1;
}
