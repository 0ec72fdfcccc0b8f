/*
 * Collects findings in the order they are reported and prints them one per line; only error()
 * raises the count behind hasErrors(), so warnings alone leave it false.
 */
#include "tools/pack/Findings.h"

void Findings::error(std::string file, size_t line, std::string text)
{
    m_findings.push_back({ Severity::Error, std::move(file), line, std::move(text) });
    ++m_errors;
}

void Findings::warning(std::string file, size_t line, std::string text)
{
    m_findings.push_back({ Severity::Warning, std::move(file), line, std::move(text) });
}

std::string Findings::format(const Finding& finding)
{
    std::string where = finding.file;
    if (finding.line > 0)
        where += ":" + std::to_string(finding.line);
    const char* kind = finding.severity == Severity::Error ? "błąd" : "ostrzeżenie";
    return where + ": " + kind + ": " + finding.text;
}

void Findings::print(std::FILE* to) const
{
    for (const Finding& f : m_findings)
        std::fprintf(to, "%s\n", format(f).c_str());
}
