// tavik-demo-material LISTS_DIR PICTOGRAMS OUT_DIR --espeak PATH --cache DIR: writes the
// folder tree of the demo archive below OUT_DIR: the three lists of LISTS_DIR (UTF-8), a
// pictogram for every photo they name (its glyphs from the PICTOGRAMS table), a recording
// spoken by espeak-ng for every sound they name, the spoken prompt and time-out, the feedback
// chimes and the default photo and sound. Which photos and recordings the lists name comes
// from the checks of tavik-pack, so the tree holds exactly what they ask for. Speech is kept
// in the cache folder by its text, so a rebuild speaks only what is new.
#include "demo/DemoSound.h"
#include "demo/EmojiFont.h"
#include "demo/Pictogram.h"
#include "material/LoadMaterial.h"
#include "support/CommandLine.h"
#include "support/Cp1250.h"
#include "tools/pack/EntryNames.h"
#include "tools/pack/MaterialCheck.h"
#include "tools/pack/TreePacker.h"
#include "widgets/JpegEncoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPhotoWidth = 360;
constexpr int kPhotoHeight = 360; // square like the slots of a screen
constexpr int kParallelSpeech = 6;
const char* const kFontFamily = "Noto Color Emoji";
const char* const kDefaultPhotoKey = "not_found_(default)";

struct Pictogram {
    std::vector<uint32_t> codePoints;
    size_t line = 0;
};

void fail(const std::string& message)
{
    std::fprintf(stderr, "tavik-demo-material: %s\n", message.c_str());
}

bool writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        fail("cannot write " + path.string());
    return bool(out);
}

std::vector<unsigned char> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint32_t> codePointsOf(const std::string& utf8)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        for (int k = 1; k <= extra && i + size_t(k) < utf8.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
        i += size_t(extra) + 1;
        if (cp != 0xFE0F) // the emoji presentation selector draws nothing of its own
            out.push_back(cp);
    }
    return out;
}

// The table: a name, blanks, then one to three glyphs separated by blanks; "#" starts a comment.
bool readTable(const fs::path& path, const EmojiFont& font, std::map<std::string, Pictogram>& table)
{
    std::ifstream in(path);
    if (!in) {
        fail("cannot read " + path.string());
        return false;
    }
    bool ok = true;
    size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string where = path.filename().string() + ":" + std::to_string(number) + ": ";
        std::vector<std::string> words;
        for (size_t at = line.find_first_not_of(" \t"); at != std::string::npos && line[at] != '#';
             at = line.find_first_not_of(" \t", at)) {
            size_t end = std::min(line.find_first_of(" \t", at), line.size());
            words.push_back(line.substr(at, end - at));
            at = end;
        }
        if (words.empty())
            continue;
        Pictogram p { {}, number };
        for (size_t k = 1; k < words.size(); ++k)
            for (uint32_t cp : codePointsOf(words[k]))
                p.codePoints.push_back(cp);
        if (p.codePoints.empty() || p.codePoints.size() > 3) {
            fail(where + "a picture takes one to three glyphs");
            ok = false;
        }
        for (uint32_t cp : p.codePoints) {
            if (!font.hasGlyph(cp)) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", cp);
                fail(where + "the font " + font.file() + " has no glyph " + hex);
                ok = false;
            }
        }
        if (!table.emplace(words[0], p).second) {
            fail(where + "'" + words[0] + "' is in the table twice");
            ok = false;
        }
    }
    return ok;
}

struct Speech {
    std::string text; // UTF-8
    fs::path target;
};

fs::path cached(const fs::path& cache, const std::string& text)
{
    return cache / (demosound::speechKey(text) + ".wav");
}

// Speaks the texts not cached yet, a few at a time, and caches them trimmed and normalised.
bool speakMissing(const std::string& espeak, const fs::path& cache, const std::vector<Speech>& speech)
{
    fs::create_directories(cache);
    std::vector<const Speech*> pending;
    for (const Speech& s : speech)
        if (!fs::exists(cached(cache, s.text)))
            pending.push_back(&s);
    bool ok = true;
    for (size_t start = 0; start < pending.size(); start += kParallelSpeech) {
        size_t end = std::min(pending.size(), start + size_t(kParallelSpeech));
        std::vector<pid_t> running;
        for (size_t i = start; i < end; ++i) {
            std::string raw = cached(cache, pending[i]->text).string() + ".raw";
            std::vector<std::string> args = { espeak, "-v", "pl", "-s", "130", "-w", raw, "--", pending[i]->text };
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            running.push_back(
                posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1);
        }
        for (size_t i = start; i < end; ++i) {
            int status = 0;
            pid_t pid = running[i - start];
            fs::path done = cached(cache, pending[i]->text);
            fs::path raw = done.string() + ".raw";
            demosound::Samples samples;
            if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                samples = demosound::samplesOf(readBytes(raw));
            fs::remove(raw);
            if (samples.empty()) {
                fail("espeak-ng could not speak '" + pending[i]->text + "'");
                ok = false;
                continue;
            }
            fs::path partial = done.string() + ".part";
            ok = writeBytes(partial, demosound::waveImage(demosound::trimmedAndNormalised(samples))) && ok;
            fs::rename(partial, done);
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line("tavik-demo-material",
        "tavik-demo-material LISTS_DIR PICTOGRAMS OUT_DIR --espeak PATH --cache DIR",
        { { "espeak", CommandLine::Argument::Required, "PATH", "the espeak-ng program that speaks the recordings" },
            { "cache", CommandLine::Argument::Required, "DIR", "a folder that keeps spoken texts between builds" } },
        "Makes the demo material below OUT_DIR from the lists in LISTS_DIR and the pictogram table\n"
        "PICTOGRAMS (a step of the build).\n\n"
        "exit status: 0 made, 1 the table, the font, the speech or a file failed, 2 bad arguments");
    CommandLine::Result r = line.parse(argc, argv);
    if (r.exitCode)
        return *r.exitCode;
    if (r.operands.size() != 3 || !r.has("espeak") || !r.has("cache"))
        return line.usageError("expected LISTS_DIR, PICTOGRAMS and OUT_DIR with --espeak and --cache");
    const std::string pictograms = r.operands[1];
    fs::path lists = r.operands[0], out = r.operands[2], cache = r.value("cache");
    std::string espeak = r.value("espeak");
    EmojiFont font;
    std::string error;
    if (!font.open(kFontFamily, error)) {
        fail(error);
        return 1;
    }
    std::map<std::string, Pictogram> table;
    if (!readTable(pictograms, font, table))
        return 1;
    fs::create_directories(out);
    for (const char* name : kMaterialListNames)
        fs::copy_file(lists / name, out / name, fs::copy_options::overwrite_existing);

    TreePacker tree({ TreePacker::TextContents::Utf8, {}, nullptr, Progress::Mode::Never });
    Findings findings;
    tree.scan(out, findings);
    MaterialCheck check(tree, findings, nullptr, Progress::Mode::Never);
    check.run();

    bool ok = true;
    std::set<std::string> used { kDefaultPhotoKey };
    std::vector<std::pair<std::string, fs::path>> photos; // table key, file
    for (const std::string& entry : check.missingPhotos()) {
        std::string path = entrynames::pathOf(entry); // fot/NAME.jpg
        std::string key = fs::path(path).stem().string();
        photos.push_back({ key, out / path });
    }
    photos.push_back({ kDefaultPhotoKey, out / "not_found (default).jpg" });
    for (const auto& [key, path] : photos) {
        auto it = table.find(key);
        if (it == table.end()) {
            fail("no pictogram for the picture '" + key + "': add a line for it to the table");
            ok = false;
            continue;
        }
        used.insert(key);
        PixelBuffer picture
            = pictogram::draw(font, it->second.codePoints, kPhotoWidth, kPhotoHeight, pictogram::backgroundFor(key));
        ok = writeBytes(path, encodeJpeg(picture, 90)) && ok;
    }
    if (!ok)
        return 1; // a table to mend: nothing is spoken before it is
    for (const auto& [key, p] : table)
        if (!used.count(key))
            std::fprintf(stderr, "tavik-demo-material: warning: line %zu: '%s' is no picture of the lists\n", p.line,
                key.c_str());

    std::vector<Speech> speech;
    for (const std::string& entry : check.missingRecordings()) {
        std::string path = entrynames::pathOf(entry); // wav/Tavik/SOUND.wav
        std::string text = fs::path(path).stem().string();
        std::replace(text.begin(), text.end(), '_', ' ');
        speech.push_back({ text, out / path });
    }
    speech.push_back({ "Proszę pokazać właściwe zdjęcie.", out / "Proszę pokazać właściwe zdjęcie.wav" });
    speech.push_back({ "Minął czas.", out / "minął czas.wav" });
    ok = speakMissing(espeak, cache, speech) && ok;
    for (const Speech& s : speech) {
        std::error_code failure;
        fs::create_directories(s.target.parent_path());
        fs::copy_file(cached(cache, s.text), s.target, fs::copy_options::overwrite_existing, failure);
        if (failure) {
            fail("no recording of '" + s.text + "': " + failure.message());
            ok = false;
        }
    }
    ok = writeBytes(out / "_ping_dobrze.wav", demosound::waveImage(demosound::chime({ 784, 1175 }, 220))) && ok;
    ok = writeBytes(out / "_ping_zle.wav", demosound::waveImage(demosound::chime({ 330, 262 }, 260))) && ok;
    ok = writeBytes(out / "not_found.wav", demosound::waveImage(demosound::chime({ 440 }, 300))) && ok;
    return ok ? 0 : 1;
}
