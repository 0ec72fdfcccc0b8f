// Writes the seed corpus of the archive fuzzer into the folder given: small archives made with
// the archive writer, sound ones and damaged ones, so that fuzzing starts from every branch
// of the directory reader.
#include "tools/archive/ArchiveWriter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Overwrites four bytes, lowest first, so -3 becomes FD FF FF FF. The caller must keep at + 4
// within the vector, since nothing here checks it or grows it.
void putInt32(Bytes& bytes, size_t at, int32_t value)
{
    // The cast to unsigned makes the shifts of a negative value bring in zeros.
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * k));
}

bool save(const std::string& folder, const char* name, const Bytes& bytes)
{
    std::string path = folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    // The close comes first in the return so that it also runs after a short write, and its result
    // counts because buffered bytes may fail only then. An empty vector passes as 0 == 0.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// The first name has 25 characters and main steps over 26 bytes for it, so another first entry
// means new offsets there. The rest vary letter case, bytes above 0x7F, a name that begins
// another, and empty contents.
ArchiveWriter typical()
{
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Czasowniki.txt", "1\tpisa\xE6\r\n2\tczyta\xE6\r\n");
    w.add("Fot\\Ala.JPG", std::string("\xFF\xD8\xFF\xE0", 4));
    w.add("MIN\xA5\xA3 CZAS.WAV", "RIFF");
    w.add("std\\_g\xB3o\x9Cnik.bmp", "BM", 4);
    w.add("fot\\a.jpg", "1");
    w.add("fot\\a.jpg2", "2", 9);
    w.add("empty.txt", "");
    w.add("noext", "x", 255);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavik-fuzz-archive-seeds FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    Bytes sound = typical().bytes();

    // Each damaged archive starts from its own copy, so it carries a single fault; here the count
    // claims 1000 entries where eight were added.
    Bytes countTooLarge = sound;
    putInt32(countTooLarge, 0, 1000);
    Bytes negativeCount = sound;
    putInt32(negativeCount, 0, -3);
    Bytes cutInName(sound.begin(), sound.begin() + 40);
    Bytes cutInFields(sound.begin(), sound.begin() + 4 + 4 + 26 + 6);
    // The offset itself still lies inside the file: the 19 bytes of the first entry would start at
    // the last byte and run 18 past the end.
    Bytes pastEnd = sound;
    putInt32(pastEnd, 4 + 4 + 26, static_cast<int32_t>(sound.size()) - 1); // offset of the first entry
    Bytes negativeOffset = sound;
    putInt32(negativeOffset, 4 + 4 + 26, -5);
    Bytes negativeSize = sound;
    putInt32(negativeSize, 4 + 4 + 26 + 4, -1);

    // The contents differ so that entries with equal names, or names equal but for case, can be
    // told apart.
    ArchiveWriter duplicates;
    duplicates.add("a.txt", "first");
    duplicates.add("A.TXT", "second");
    duplicates.add("a.txt", "third");

    // The chain stops at the first failed save, leaving the earlier files in place. The folder
    // must already exist, as fopen does not create it.
    bool ok = save(folder, "empty", {}) && save(folder, "count-zero", ArchiveWriter().bytes())
        && save(folder, "typical", sound) && save(folder, "count-too-large", countTooLarge)
        && save(folder, "count-negative", negativeCount) && save(folder, "cut-in-name", cutInName)
        && save(folder, "cut-in-fields", cutInFields) && save(folder, "offset-past-end", pastEnd)
        && save(folder, "offset-negative", negativeOffset) && save(folder, "size-negative", negativeSize)
        && save(folder, "duplicates", duplicates.bytes());
    return ok ? 0 : 1;
}
