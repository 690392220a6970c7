/*
 * Builds the Markdown sections of the verification pages. One section is per-case: a results table
 * of each row's reference, program value, difference, tolerance and verdict, started anew for each
 * model. Another is the index: one linked row per case with its largest relative difference.
 * replaceSection puts a built section into the page text, either in place of the old one or
 * appended at the end.
 */
#include "page_sections.h"

#include <cmath>
#include <cstdio>

namespace kelvo::verification {

namespace {

std::string formatted(const char* format, double value)
{
    // -0.0 == 0 holds, so the assignment turns it into +0, which prints as 0.
    if (value == 0)
        value = 0; // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const char* verdict(bool passed)
{
    return passed ? "pass" : "**fail**";
}

} // namespace

std::string resultsSection(const CaseOutcome& outcome)
{
    std::string text = std::string(resultsHeading) + "\n\n";
    text += "Written by `tools/verification-pages` from the analysis of the case's models "
            "(`tests/data/verification`); the test `VerificationManual` holds the same "
            "references. Difference = program − reference.\n";
    std::string model;
    for (const RowOutcome& row : outcome.rows) {
        // A new table header is written whenever the model changes, so rows of one model must be
        // adjacent or their header repeats.
        if (row.model != model) {
            model = row.model;
            text += "\nModel `" + model + "`:\n\n";
            text += "| Quantity | Reference | Program | Difference | Tolerance | Result |\n";
            text += "|---|---:|---:|---:|---:|---|\n";
        }
        text += "| " + row.label + " | " + formatted("%.10g", row.reference) + " | " +
                formatted("%.10g", row.program) + " | " + formatted("%.3g", row.difference) +
                " | " + formatted("%.3g", row.tolerance) + " | " + verdict(row.passed) + " |\n";
    }
    return text;
}

std::string indexSection(const std::vector<CaseOutcome>& outcomes)
{
    std::string text = std::string(indexHeading) + "\n\n";
    text += "The largest relative difference is the largest |program − reference| of the case "
            "divided by the largest reference of the same kind on the same model (forces, "
            "stresses, factors...). Written by `tools/verification-pages`.\n\n";
    text += "| Case | What it checks | Reference | Largest relative difference | Result |\n";
    text += "|---|---|---|---:|---|\n";
    int number = 0;
    for (const CaseOutcome& outcome : outcomes) {
        const VerificationCase& verificationCase = *outcome.verificationCase;
        // Cases are numbered from 1 in outcome order; verificationCase must point to a case.
        text += "| [" + std::to_string(++number) + "](" + verificationCase.page + ".md) | " +
                verificationCase.title + " | " + verificationCase.referenceKind + " | " +
                formatted("%.1e", outcome.largestRelativeDifference()) + " | " +
                verdict(outcome.passed()) + " |\n";
    }
    return text;
}

std::string replaceSection(const std::string& text, const std::string& heading,
                           const std::string& section)
{
    std::size_t at = 0;
    // The heading counts only as a whole line. The section then replaces everything from the
    // heading to the end of the text, including any later sections: "# A\nx\n## R\nold" becomes "#
    // A\nx\n" followed by the section.
    while ((at = text.find(heading, at)) != std::string::npos) {
        const bool startsLine = at == 0 || text[at - 1] == '\n';
        const std::size_t end = at + heading.size();
        if (startsLine && (end == text.size() || text[end] == '\n'))
            return text.substr(0, at) + section;
        at = end;
    }
    // With no match, the section is appended after a blank line: one "\n" if the text ends with a
    // newline, two otherwise. Empty text gives "\n" and then the section.
    return text + (text.empty() || text.back() == '\n' ? "\n" : "\n\n") + section;
}

} // namespace kelvo::verification
