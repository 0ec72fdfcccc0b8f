/*
 * Builds a starter material that satisfies the packer's own checks. create() writes the three
 * lists first, scans the folder as the packer would and runs MaterialCheck on it, then makes a
 * placeholder for every photo and recording reported missing. The fixed files and the control
 * bar's pictures follow. A single ok flag runs through all the steps, so the first failure stops
 * the rest and ends in one message.
 */
#include "tools/pack/Skeleton.h"

#include "controlbar/pictures/BarPictureFiles.h"
#include "material/LoadMaterial.h"
#include "support/Cp1250.h"
#include "tools/archive/WaveImage.h"
#include "tools/pack/EntryNames.h"
#include "tools/pack/MaterialCheck.h"
#include "widgets/JpegEncoder.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The item count has to stay a multiple of six: a thirteenth line would leave 13 % 6 = 1 in the
// last group and bring a warning from finishLevel.
const char* const kExpressions = "POZIOM 1\n"
                                 "1. pies szczeka\n"
                                 "2. kot śpi\n"
                                 "3. ptak śpiewa\n"
                                 "4. dziecko płacze\n"
                                 "5. mama gotuje\n"
                                 "6. tata czyta\n"
                                 "7. ryba pływa\n"
                                 "8. koń biegnie\n"
                                 "9. babcia szyje\n"
                                 "10. chłopiec skacze\n"
                                 "11. dziewczynka tańczy\n"
                                 "12. krowa je\n";

// Eight different designators after "#" clear the six that finishLevel wants. Each line also marks
// its verb with "<" and ">" and gives the picture name after the square brackets, as checkItem
// requires.
const char* const kSentences = "POZIOM 1\n"
                               "1. Chłopiec <kopie> piłkę. [dziecko] kopie_pilke {kopie} #1\n"
                               "2. Dziewczynka <czyta> książkę. [dziecko] czyta_ksiazke {czyta} #2\n"
                               "3. Mama <myje> okno. [dom] myje_okno {myje} #3\n"
                               "4. Tata <kroi> chleb. [dom] kroi_chleb {kroi} #4\n"
                               "5. Babcia <podlewa> kwiaty. [dom] podlewa_kwiaty {podlewa} #5\n"
                               "6. Dziadek <pije> herbatę. [dom] pije_herbate {pije} #6\n"
                               "7. Pies <je> kość. [zwierzę] je_kosc {je} #7\n"
                               "8. Kot <pije> mleko. [zwierzę] pije_mleko {pije} #8\n";

const char* const kVerbs = "POZIOM 1\n"
                           "1. pisać (list)\n"
                           "2. czytać\n"
                           "3. jeść\n"
                           "4. pić\n"
                           "5. spać\n"
                           "6. biegać\n"
                           "7. gotować\n"
                           "8. śpiewać\n"
                           "9. pływać\n"
                           "10. tańczyć\n"
                           "11. myć (ręce)\n"
                           "12. szyć\n";

// Creates the folders on the way and replaces a file that is already there. The error of
// create_directories can be ignored, because without the folder the stream does not open and the
// result is false anyway.
bool writeFile(const fs::path& path, const void* data, size_t size)
{
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

bool writeText(const fs::path& path, const std::string& text)
{
    return writeFile(path, text.data(), text.size());
}

bool writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    return writeFile(path, bytes.data(), bytes.size());
}

// A calm colour of its own for the n-th placeholder photo, hues spread around the circle.
PixelBuffer placeholderPhoto(size_t n)
{
    static const uint32_t kColours[] = { 0xFF8FB8DE, 0xFFE8B87D, 0xFF9CCB8F, 0xFFD99BA6, 0xFFB7A3D9, 0xFF86C7C1,
        0xFFE0D27A, 0xFFC9A27E, 0xFF9FB1C4, 0xFFD4A5C9, 0xFFA8C77B, 0xFFE2A07E };
    PixelBuffer photo(320, 240, kColours[n % std::size(kColours)]);
    // A darker square in a place of its own, so that photos of one colour still differ.
    uint32_t dark = 0xFF404A55;
    // The square stays inside the 320 by 240 picture: x0 is at most 40 + 3 * 60 = 220 and y0 at
    // most 40 + 2 * 50 = 140, so it ends by 280 and 200. For n = 7 it starts at 220, 90.
    int x0 = 40 + int(n % 4) * 60;
    int y0 = 40 + int(n / 4 % 3) * 50;
    for (int y = y0; y < y0 + 60; ++y)
        for (int x = x0; x < x0 + 60; ++x)
            photo.setPixel(x, y, dark);
    return photo;
}

// False also for a missing path, a plain file or a folder that cannot be read, since the
// error_code overloads report failure as false instead of throwing.
bool isEmptyFolder(const fs::path& folder)
{
    std::error_code failure;
    return fs::is_directory(folder, failure) && fs::is_empty(folder, failure);
}

} // namespace

namespace skeleton {

bool create(const fs::path& folder, std::string& error)
{
    std::error_code failure;
    if (fs::exists(folder, failure) && !isEmptyFolder(folder)) {
        error = "„" + folder.string() + "” już istnieje i nie jest pustym folderem; podaj nowy folder";
        return false;
    }
    // create_directories returns false when the folder already exists, so an existing empty folder
    // is accepted by the second test.
    bool ok = fs::create_directories(folder, failure) || isEmptyFolder(folder);
    const char* const lists[3] = { kExpressions, kSentences, kVerbs };
    // The lists must be on disk before the scan, since the names of the missing files are read out
    // of them.
    for (int kind = 0; kind < 3 && ok; ++kind)
        ok = writeText(folder / kMaterialListNames[kind], lists[kind]);
    // The photos and recordings are exactly those the checks find missing.
    TreePacker tree({ TreePacker::TextContents::Utf8, {}, nullptr, Progress::Mode::Never });
    // Serves only this function. The missing photos and recordings are reported here as errors,
    // which is expected at this stage, so the findings are not looked at.
    Findings findings;
    if (ok)
        tree.scan(folder, findings);
    MaterialCheck check(tree, findings, nullptr, Progress::Mode::Never);
    if (ok)
        check.run();
    // The check is not run again, so the list keeps its length while the files are written. pathOf
    // turns an archive entry name into a path below the folder.
    for (size_t i = 0; ok && i < check.missingPhotos().size(); ++i)
        ok = writeBytes(folder / entrynames::pathOf(check.missingPhotos()[i]), encodeJpeg(placeholderPhoto(i)));
    for (size_t i = 0; ok && i < check.missingRecordings().size(); ++i)
        ok = writeBytes(folder / entrynames::pathOf(check.missingRecordings()[i]), makeWaveImage(600));
    // Writes every fixed file, whatever the check found, and picks the content by extension:
    // ".jpg" gets a plain grey picture, anything else a short sound.
    for (const entrynames::Fixed& fixed : entrynames::kFixed) {
        fs::path path = folder / fixed.utf8Name;
        if (ok && path.extension() == ".jpg")
            ok = writeBytes(path, encodeJpeg(PixelBuffer(320, 240, 0xFFD0D0D0)));
        else if (ok)
            ok = writeBytes(path, makeWaveImage(300));
    }
    ok = ok && barpictures::writeFiles(folder);
    if (!ok)
        error = "nie można zapisać materiału w „" + folder.string() + "”";
    return ok;
}

} // namespace skeleton
