#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The problems found in a material's folder, each reported as "FILE:LINE: błąd: text" or
// "FILE:LINE: ostrzeżenie: text" (without ":LINE" when it concerns the whole file), in Polish
// like everything a material author reads. An error stops packing; a warning does not.
class Findings {
public:
    enum class Severity { Error, Warning };

    struct Finding {
        Severity severity = Severity::Error;
        std::string file; // as the author finds it on disk (UTF-8)
        size_t line = 0;  // 1-based; 0 when the finding is about the whole file
        std::string text; // UTF-8
    };

    void error(std::string file, size_t line, std::string text);
    void warning(std::string file, size_t line, std::string text);

    const std::vector<Finding>& all() const { return m_findings; }
    size_t errorCount() const { return m_errors; }
    bool hasErrors() const { return m_errors > 0; }

    static std::string format(const Finding& finding);
    void print(std::FILE* to) const;

private:
    std::vector<Finding> m_findings;
    size_t m_errors = 0;
};
