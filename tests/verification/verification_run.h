#pragma once

#include "verification/verification_case.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::verification {

// One checked quantity: the reference, the program's value and the verdict.
struct RowOutcome {
    std::string model;
    std::string label;
    double reference = 0;
    double program = 0;
    double difference = 0;         // program - reference
    double relativeDifference = 0; // |difference| over the scale of the row's kind
    double tolerance = 0;
    bool passed = false;
};

struct CaseOutcome {
    const VerificationCase* verificationCase = nullptr;
    std::vector<RowOutcome> rows;

    double largestRelativeDifference() const;
    bool passed() const;
};

// The analysis of one model file of the cases, as a user runs it: the deterministic analysis,
// then the Monte-Carlo and incremental analyses the model enables (on one thread, with the
// default seed), then the reliability methods the case names.
CaseRun runVerificationModel(const std::filesystem::path& file,
                             const std::vector<ReliabilityMethod>& reliabilityMethods);

// Every model of the case analysed and every row compared with its reference. `dataFolder` is
// tests/data/verification.
CaseOutcome runVerificationCase(const VerificationCase& verificationCase,
                                const std::filesystem::path& dataFolder);

} // namespace kelvo::verification
