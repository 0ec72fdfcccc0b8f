// tavik-demo-material LISTS_DIR OUT_DIR [--espeak PATH]: writes the folder tree of the demo
// archive below OUT_DIR: the three list files of LISTS_DIR (UTF-8), a drawn photo for every
// picture the lists name, a recording for every sound they name, the spoken prompt, the
// feedback tones and the default photo and sound. With --espeak the recordings are spoken by
// that espeak-ng program, else they are silence. The names come from the module's own loader,
// so the tree holds exactly what the material asks for.
#include "demo/DemoPhoto.h"
#include "demo/DemoSound.h"
#include "material/CVektorPoziomow.h"
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/JpegEncoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPhotoSide = 320;

struct Generator {
    fs::path out;
    std::string espeak;
    bool ok = true;

    void write(const fs::path& path, const std::vector<unsigned char>& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "tavik-demo-material: cannot write %s\n", path.string().c_str());
            ok = false;
        }
    }

    void photo(const std::string& cp1250Path, const std::string& caption)
    {
        write(out / cp1250::toUtf8(cp1250Path), encodeJpeg(drawDemoPhoto(caption, kPhotoSide)));
    }

    // Spoken when espeak-ng is there and works, else silence of about the length of speech.
    void recording(const std::string& cp1250Path, const std::string& cp1250Text)
    {
        fs::path path = out / cp1250::toUtf8(cp1250Path);
        fs::create_directories(path.parent_path());
        if (!espeak.empty() && demosound::speak(espeak, cp1250::toUtf8(cp1250Text), path.string()))
            return;
        write(path, demosound::tone(0, 400 + 60 * int(cp1250Text.size())));
    }
};

std::string underscored(std::string text)
{
    for (char& c : text)
        if (c == ' ')
            c = '_';
    return text;
}

std::string spaced(std::string text)
{
    for (char& c : text)
        if (c == '_')
            c = ' ';
    return text;
}

// Packs the three lists (converted to Windows-1250) into an archive beside the tree and loads
// the material from it as the module does.
bool loadLists(const fs::path& lists, const fs::path& out, CVektorPoziomow& material)
{
    ArchiveWriter writer;
    for (const char* name : kMaterialListNames) {
        std::ifstream in(lists / name, std::ios::binary);
        std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof())
            return false;
        fs::copy_file(lists / name, out / name, fs::copy_options::overwrite_existing);
        writer.add(name, cp1250::fromUtf8(utf8));
    }
    fs::path scratch = out.string() + ".lists.dat";
    if (!writer.writeFile(scratch.string()))
        return false;
    RESDATFILE dataFile(scratch.string());
    LevelCounts counts;
    bool loaded = dataFile.error == 0 && loadMaterial(dataFile, material, counts, nullptr);
    fs::remove(scratch);
    return loaded;
}

void generateMaterial(Generator& g, const CVektorPoziomow& material)
{
    std::set<std::string> done;
    for (const CPoziom& level : material.levels)
        for (const CZestaw& set : level.sets) {
            const CElement& e = set.elements[0];
            std::string photo = "fot/" + underscored(e.picture) + ".jpg";
            if (!e.picture.empty() && done.insert(photo).second)
                g.photo(photo, spaced(e.picture));
            std::string sound = "wav/Tavik/" + underscored(e.sound) + ".wav";
            if (!e.picture.empty() && !e.sound.empty() && done.insert(sound).second)
                g.recording(sound, e.sound);
        }
}

void generateCommon(Generator& g)
{
    g.recording(
        cp1250::fromUtf8("Proszę pokazać właściwe zdjęcie.wav"), cp1250::fromUtf8("Proszę pokazać właściwe zdjęcie."));
    g.recording(cp1250::fromUtf8("minął czas.wav"), cp1250::fromUtf8("Minął czas."));
    g.write(g.out / "_ping_dobrze.wav", demosound::tone(880, 250));
    g.write(g.out / "_ping_zle.wav", demosound::tone(220, 400));
    g.write(g.out / "not_found.wav", demosound::tone(440, 150));
    g.photo("not_found (default).jpg", "brak zdj" + cp1250::fromUtf8("ę") + "cia");
}

} // namespace

int main(int argc, char** argv)
{
    if (!(argc == 3 || (argc == 5 && std::string(argv[3]) == "--espeak"))) {
        std::fprintf(stderr, "usage: tavik-demo-material LISTS_DIR OUT_DIR [--espeak PATH]\n");
        return 2;
    }
    // The loader writes the module's log entries; the build leaves no log behind.
    unsetenv("APPDATA");
    Generator g { argv[2], argc == 5 ? argv[4] : "" };
    fs::create_directories(g.out);
    CVektorPoziomow material;
    if (!loadLists(argv[1], g.out, material)) {
        std::fprintf(stderr, "tavik-demo-material: the lists of %s cannot be loaded\n", argv[1]);
        return 1;
    }
    generateMaterial(g, material);
    generateCommon(g);
    return g.ok ? 0 : 1;
}
