#pragma once

// The cases of the verification manual (docs/verification): each one a few models in
// tests/data/verification and, for every checked quantity, the value of an independent
// solution worked out by hand on the case's page. The test holds the program to these values;
// tools/verification-pages writes the program's values beside them into the pages.

#include "model/parametres.h"
#include "reliability/dam_reliability.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::verification {

// A model after its analysis, with the reliability estimates when the case asks for them.
struct CaseRun {
    TParametres model;
    std::optional<DamReliability> reliability;
};

// What a value measures. The tolerance of a closed-form reference is a millionth of the
// largest reference of the same kind in the model, so that a reference of 0 is checked too.
enum class ValueKind {
    force,
    moment,
    stress,
    length,
    elevation,
    factor,
    percent,
    ratio,
    period,
    probability
};

constexpr double closedFormTolerance = 1e-6;

struct VerificationRow {
    std::string label; // as the page shows it, with its unit
    ValueKind kind;
    double reference;
    std::function<double(const CaseRun&)> program;
    // The tolerance as a fraction of the scale of the row's kind: closedFormTolerance for a
    // closed form, larger where the program integrates numerically (the page says why).
    double relativeTolerance = closedFormTolerance;
    // For a published number or a statistical estimate: the tolerance itself, in the unit of
    // the value, in place of the relative one.
    std::optional<double> tolerance = std::nullopt;
    // For an estimate that reports its own standard error: that error, the tolerance being
    // three of them.
    std::function<double(const CaseRun&)> standardError = {};
};

struct VerificationModel {
    std::string file; // in tests/data/verification
    std::vector<VerificationRow> rows;
    // The reliability methods to run on output 3 (peak sliding) of the model's Monte-Carlo
    // joint and combination, when the case checks them.
    std::vector<ReliabilityMethod> reliabilityMethods = {};
};

struct VerificationCase {
    std::string page;          // file name of its page in docs/verification, without ".md"
    std::string title;         // what it checks, as the index shows it
    std::string referenceKind; // closed form, guideline formula, published table...
    std::vector<VerificationModel> models;
};

// Every case of the manual, in the order of the index.
const std::vector<VerificationCase>& verificationCases();

// The cases of each group, defined in their own files.
std::vector<VerificationCase> staticCases();
std::vector<VerificationCase> upliftAndCrackCases();
std::vector<VerificationCase> loadCases();
std::vector<VerificationCase> strengthCases();
std::vector<VerificationCase> seismicCases();
std::vector<VerificationCase> parametricCases();
std::vector<VerificationCase> liftJointCases();

} // namespace kelvo::verification
