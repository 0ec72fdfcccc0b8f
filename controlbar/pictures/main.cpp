// tavik-bar-pictures OUT_DIR: writes simple drawings of the control bar's pictures as BMP
// files below OUT_DIR (std/_głośnik.bmp and every tile picture of the clock), named as the
// bar reads them from the archive, for tavik-pack to pack.
#include "controlbar/pictures/BarPictureFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavik-bar-pictures OUT_DIR\n");
        return 2;
    }
    if (barpictures::writeFiles(argv[1]))
        return 0;
    std::fprintf(stderr, "tavik-bar-pictures: could not write below %s\n", argv[1]);
    return 1;
}
