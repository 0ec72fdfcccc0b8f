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
        "tavik-pack [--text-utf8] [--no-check] [--progress] KATALOG ARCHIWUM.dat\n"
        "tavik-pack --check [--text-utf8] KATALOG\n"
        "tavik-pack --new KATALOG",
        {
            { "text-utf8", CommandLine::Argument::None, "", "pliki .txt są w UTF-8: przekształca je do Windows-1250" },
            { "check", CommandLine::Argument::None, "", "sprawdza materiał w KATALOGU, nie zapisuje archiwum" },
            { "new", CommandLine::Argument::None, "", "tworzy mały poprawny materiał w nowym KATALOGU" },
            { "no-check", CommandLine::Argument::None, "",
                "pakuje dowolne drzewo, nie tylko materiał, bez sprawdzania" },
            { "progress", CommandLine::Argument::None, "",
                "pokazuje postęp w wierszach, także gdy wyjście nie jest terminalem" },
        },
        "Pakuje każdy plik z KATALOGU do archiwum ARCHIWUM.dat; nazwą pozycji jest ścieżka pliku\n"
        "względem KATALOGU z \"\\\" między folderami, w Windows-1250. Przed pakowaniem materiał\n"
        "jest sprawdzany: każdy problem jest wypisywany jako PLIK:WIERSZ: błąd: … lub\n"
        "PLIK:WIERSZ: ostrzeżenie: …; po błędzie archiwum nie jest zapisywane. Archiwum pojawia\n"
        "się od razu w całości (najpierw jest zapisywane do pliku tymczasowego).\n\n"
        "kod wyjścia: 0 gotowe (ostrzeżenia dozwolone), 1 znaleziono błędy lub nie zapisano\n"
        "archiwum, 2 błędne argumenty",
        CommandLine::Language::Polish);
}

// Handles the whole --new mode and returns the exit status main passes on: 1 with the reason on
// stderr when the skeleton could not be created, 0 with the follow-up packing command on stdout.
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
    // Takes the locale of the whole process from the environment, so C library functions that
    // depend on it follow the user's settings from here on.
    std::setlocale(LC_ALL, "");
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv);
    // A set exitCode means parsing has already settled the outcome, so neither options nor
    // operands may be read after it.
    if (r.exitCode)
        return *r.exitCode;
    if (r.has("new")) {
        if (r.operands.size() != 1 || r.has("check"))
            return line.usageError("--new przyjmuje jeden katalog i nie łączy się z innym trybem");
        return createSkeleton(r.operands[0]);
    }
    bool checkOnly = r.has("check");
    if (checkOnly && r.has("no-check"))
        return line.usageError("--check i --no-check wykluczają się");
    // Checking takes the folder alone, packing also the archive path. The later reads of
    // operands[1] rely on this test, and they happen only when checkOnly is false.
    if (r.operands.size() != (checkOnly ? 1u : 2u))
        return line.usageError(checkOnly ? "--check przyjmuje jeden katalog" : "podaj KATALOG i ARCHIWUM.dat");

    TreePacker::Options options;
    options.text = r.has("text-utf8") ? TreePacker::TextContents::Utf8 : TreePacker::TextContents::AsStored;
    // With --no-check, texts stored as they are no longer have to be Windows-1250, since an
    // arbitrary tree may hold any encoding.
    options.checkEncoding = !r.has("no-check");
    options.progress = r.has("progress") ? Progress::Mode::Always : Progress::Mode::Terminal;
    // The archive may lie inside the folder being packed. Without this, a copy left by an earlier
    // run would become an entry of the new one.
    if (!checkOnly)
        options.skip = r.operands[1];
    TreePacker tree(options);
    Findings findings;
    tree.scan(r.operands[0], findings);
    // The material check needs a tree that was scanned without errors. --no-check leaves out only
    // this step: errors found by the scan still prevent writing.
    if (!findings.hasErrors() && !r.has("no-check"))
        MaterialCheck(tree, findings, stderr, options.progress).run();
    // Printed before the modes part, so warnings appear even when the run succeeds.
    findings.print(stderr);
    if (checkOnly) {
        // Findings are either errors or warnings, so the warnings are the remainder: 5 findings
        // with 2 errors print as 2 and 3.
        std::printf("%s: błędów: %zu, ostrzeżeń: %zu\n", r.operands[0].c_str(), findings.errorCount(),
            findings.all().size() - findings.errorCount());
        return findings.hasErrors() ? 1 : 0;
    }
    if (findings.hasErrors()) {
        std::fprintf(stderr, "tavik-pack: archiwum nie zostało zapisane\n");
        return 1;
    }
    // A separate list for the writing stage, because printing the first one again would repeat the
    // scan's warnings.
    Findings writing;
    bool written = tree.write(r.operands[1], writing);
    writing.print(stderr);
    return written ? 0 : 1;
}
