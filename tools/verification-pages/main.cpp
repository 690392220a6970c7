// verification-pages [REPOSITORY]: analyses every case of the verification manual and writes
// the program's values into its pages in REPOSITORY/docs/verification (by default the source
// folder this tool was built from). Exits with 1 when a case departs from its reference.
#include "page_sections.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace kelvo::verification;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void rewriteSection(const fs::path& page, const std::string& heading, const std::string& section)
{
    writeText(page, replaceSection(readText(page), heading, section));
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path repository = argc > 1 ? fs::path(argv[1]) : fs::path(KELVO_SOURCE_DIR);
    const fs::path pages = repository / "docs" / "verification";
    const fs::path models = repository / "tests" / "data" / "verification";
    std::vector<CaseOutcome> outcomes;
    bool allPassed = true;
    for (const VerificationCase& verificationCase : verificationCases()) {
        outcomes.push_back(runVerificationCase(verificationCase, models));
        rewriteSection(pages / (verificationCase.page + ".md"), resultsHeading,
                       resultsSection(outcomes.back()));
        std::cout << verificationCase.page << ": " << (outcomes.back().passed() ? "pass" : "FAIL")
                  << '\n';
        allPassed = allPassed && outcomes.back().passed();
    }
    rewriteSection(pages / "README.md", indexHeading, indexSection(outcomes));
    return allPassed ? 0 : 1;
}
