// Feeds arbitrary bytes to the fallback file's reader as a file's contents, line by line as the
// import reads it. A line that is read must come back the same through another write and
// read; any crash, sanitizer report or difference is a finding.
#include "host/store/FallbackFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (auto entry = fallback::parseLine(text.substr(start, end - start))) {
            auto again = fallback::parseLine(fallback::formatLine(*entry));
            if (!again || again->patientName != entry->patientName || !(again->record == entry->record))
                std::abort();
        }
        start = end + 1;
    }
    return 0;
}
