// tavik-pack: builds an archive in the module's format from a folder tree, for material authors.
#include "tools/archive/ArchiveWriter.h"
#include "tools/pack/TreePacker.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void printUsage(std::FILE* to)
{
    std::fprintf(to,
        "usage: tavik-pack [--text-utf8] SRC_DIR OUT.dat\n"
        "  Packs every file below SRC_DIR into the archive OUT.dat; an entry's name is the\n"
        "  file's path below SRC_DIR with \"\\\" between folders, in Windows-1250.\n"
        "  --text-utf8  convert the contents of .txt files from UTF-8 to Windows-1250\n");
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "tavik-pack: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    TreePacker::Options options;
    std::vector<std::string> paths;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--text-utf8") {
            options.text = TreePacker::TextContents::Utf8;
        } else if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "tavik-pack: unknown option '%s'\n", arg.c_str());
            printUsage(stderr);
            return 2;
        }
    }
    if (paths.size() != 2) {
        printUsage(stderr);
        return 2;
    }
    options.skip = paths[1];
    ArchiveWriter writer;
    std::string error;
    if (!TreePacker(options).pack(paths[0], writer, error))
        return fail(error + "; no archive written");
    if (!writer.writeFile(paths[1], &error))
        return fail(error);
    return 0;
}
