// tavik-pack: builds an archive in the module's format from a folder tree, for material authors.
#include "tools/archive/ArchiveWriter.h"
#include "tools/pack/TreePacker.h"

#include "support/CommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

CommandLine commandLine()
{
    return CommandLine("tavik-pack", "tavik-pack [--text-utf8] SRC_DIR OUT.dat",
        { { "text-utf8", CommandLine::Argument::None, {},
            "convert the contents of .txt files from UTF-8 to Windows-1250" } },
        "Packs every file below SRC_DIR into the archive OUT.dat; an entry's name is the\n"
        "file's path below SRC_DIR with \"\\\" between folders, in Windows-1250.\n\n"
        "exit status: 0 packed, 1 the tree could not be packed (nothing written), 2 bad arguments");
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "tavik-pack: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv);
    if (r.exitCode)
        return *r.exitCode;
    if (r.operands.size() != 2)
        return line.usageError("expected SRC_DIR and OUT.dat, got " + std::to_string(r.operands.size()) + " arguments");
    TreePacker::Options options;
    if (r.has("text-utf8"))
        options.text = TreePacker::TextContents::Utf8;
    options.skip = r.operands[1];
    ArchiveWriter writer;
    std::string error;
    if (!TreePacker(options).pack(r.operands[0], writer, error))
        return fail(error + "; no archive written");
    if (!writer.writeFile(r.operands[1], &error))
        return fail(error);
    return 0;
}
