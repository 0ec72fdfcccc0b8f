// Writes the seed corpus of the fallback file's fuzz target into the folder given: a file of
// two good lines (one with Polish text and quotes), and lines that fail in typical ways.
#include "host/store/FallbackFile.h"

#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    TrainingRecord record;
    record.recordKey = "00112233445566778899aabbccddeeff";
    record.startedAt = "2026-12-31T12:00:03.250";
    record.workSeconds = 754.5;
    record.Correct = 17;
    record.Total = 22;
    record.score = 42.5;
    record.Props = "Poziom \"ż\"; RBZdania=1\\";
    std::string good = fallback::formatLine({ "Anna", record });
    record.UsrBreak = true;
    std::string polish = fallback::formatLine({ "Zażółć gęślą jaźń", record });
    std::ofstream(folder + "/typical") << good << "\n" << polish << "\n";
    std::ofstream(folder + "/broken") << good.substr(0, good.size() / 2) << "\n{\"format\":1}\n[1,2]\n";
    return 0;
}
