// tavik-pack: builds an archive in the module's format from a material's folder, checks a
// material, or starts a new one, for material authors.
#include "support/CommandLine.h"
#include "tools/pack/MaterialCheck.h"
#include "tools/pack/Skeleton.h"
#include "tools/pack/TreePacker.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace {

CommandLine commandLine()
{
    return CommandLine("tavik-pack",
        "tavik-pack [--text-utf8] [--no-check] [--progress] SRC_DIR OUT.dat\n"
        "tavik-pack --check [--text-utf8] SRC_DIR\n"
        "tavik-pack --new DIR",
        {
            { "text-utf8", CommandLine::Argument::None, "", "the .txt files are UTF-8: convert them to Windows-1250" },
            { "check", CommandLine::Argument::None, "", "check the material of SRC_DIR, write no archive" },
            { "new", CommandLine::Argument::None, "", "make a small valid material in the new folder DIR" },
            { "no-check", CommandLine::Argument::None, "", "pack any tree, not only a material, without its checks" },
            { "progress", CommandLine::Argument::None, "", "show progress as lines, also when it is not a terminal" },
        },
        "Packs every file below SRC_DIR into the archive OUT.dat; an entry's name is the file's path\n"
        "below SRC_DIR with \"\\\" between folders, in Windows-1250. Before packing, the material is\n"
        "checked: each problem is written as FILE:LINE: błąd: ... or FILE:LINE: ostrzeżenie: ...;\n"
        "after an error no archive is written. The archive appears at once and complete (it is\n"
        "written to a temporary file first).\n\n"
        "exit status: 0 done (warnings allowed), 1 errors found or the archive not written, 2 bad\n"
        "arguments");
}

int createSkeleton(const std::string& folder)
{
    std::string error;
    if (!skeleton::create(folder, error)) {
        std::fprintf(stderr, "tavik-pack: błąd: %s\n", error.c_str());
        return 1;
    }
    std::printf("Utworzono materiał w „%s”. Spakuj go poleceniem:\n  tavik-pack --text-utf8 %s lxr_Tavik.dat\n",
        folder.c_str(), folder.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv);
    if (r.exitCode)
        return *r.exitCode;
    if (r.has("new")) {
        if (r.operands.size() != 1 || r.has("check"))
            return line.usageError("--new takes one folder and no other mode");
        return createSkeleton(r.operands[0]);
    }
    bool checkOnly = r.has("check");
    if (checkOnly && r.has("no-check"))
        return line.usageError("--check and --no-check exclude each other");
    if (r.operands.size() != (checkOnly ? 1u : 2u))
        return line.usageError(checkOnly ? "--check takes one folder" : "give SRC_DIR and OUT.dat");

    TreePacker::Options options;
    options.text = r.has("text-utf8") ? TreePacker::TextContents::Utf8 : TreePacker::TextContents::AsStored;
    options.checkEncoding = !r.has("no-check");
    options.progress = r.has("progress") ? Progress::Mode::Always : Progress::Mode::Terminal;
    if (!checkOnly)
        options.skip = r.operands[1];
    TreePacker tree(options);
    Findings findings;
    tree.scan(r.operands[0], findings);
    if (!findings.hasErrors() && !r.has("no-check"))
        MaterialCheck(tree, findings, stderr, options.progress).run();
    findings.print(stderr);
    if (checkOnly) {
        std::printf("%s: błędów: %zu, ostrzeżeń: %zu\n", r.operands[0].c_str(), findings.errorCount(),
            findings.all().size() - findings.errorCount());
        return findings.hasErrors() ? 1 : 0;
    }
    if (findings.hasErrors()) {
        std::fprintf(stderr, "tavik-pack: archiwum nie zostało zapisane\n");
        return 1;
    }
    Findings writing;
    bool written = tree.write(r.operands[1], writing);
    writing.print(stderr);
    return written ? 0 : 1;
}
