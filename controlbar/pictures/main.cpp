// tavik-bar-pictures OUT_DIR: writes simple drawings of the control bar's pictures as BMP
// files below OUT_DIR (std/_głośnik.bmp and every tile picture of the clock), named as the
// bar reads them from the archive, for tavik-pack to pack.
#include "controlbar/pictures/BarPictureFiles.h"
#include "support/CommandLine.h"

#include <cstdio>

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
    if (barpictures::writeFiles(r.operands[0]))
        return 0;
    std::fprintf(stderr, "tavik-bar-pictures: could not write below %s\n", r.operands[0].c_str());
    return 1;
}
