/*
 * Draws the speaker and the clock tiles and writes each under the name the bar looks up. The
 * clock's own naming and tile rectangles are used, so the files match what CClock loads.
 */
#include "controlbar/pictures/BarPictureFiles.h"

#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/pictures/BarPictures.h"
#include "support/Cp1250.h"
#include "widgets/Bitmap.h"

#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The archive name ("std\..." in Windows-1250) as a path below the folder, in UTF-8.
fs::path pathOf(const fs::path& folder, const std::string& entryName)
{
    std::string utf8 = cp1250::toUtf8(entryName);
    // Safe after the conversion, as no byte of a multi-byte UTF-8 letter equals a backslash.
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
    std::error_code ignored;
    // A folder that could not be made shows up as a failed open below.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

namespace barpictures {

bool writeFiles(const fs::path& folder)
{
    bool ok = writeBmp(pathOf(folder, barText(BarText::SpeakerPicture)), drawSpeaker(64));
    std::map<std::string, std::pair<int, int>> tiles; // name -> (tile, state drawn)
    // Many states share a picture, and try_emplace keeps the first: tile 4 has one name for states
    // 16 to 59, drawn at 16.
    for (int s = 0; s <= CClock::kSteps; ++s)
        for (int t = 0; t < CClock::kTiles; ++t)
            tiles.try_emplace(CClock::pictureName(t, s), t, s);
    // The write stands left of the && so that it runs even after an earlier failure.
    for (const auto& [name, what] : tiles)
        ok = writeBmp(pathOf(folder, name), crop(drawDial(what.second), CClock::tileRect(what.first, kDialSide))) && ok;
    return ok;
}

} // namespace barpictures
