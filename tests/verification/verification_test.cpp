// Holds the verification manual true: every case of docs/verification, analysed from its models
// in tests/data/verification, must agree with the independent solution of its page within the
// case's tolerance.
#include "verification/verification_case.h"
#include "verification/verification_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kelvo::verification {
namespace {

class VerificationManual : public testing::TestWithParam<const VerificationCase*> {};

TEST_P(VerificationManual, ProgramAgreesWithTheIndependentSolution)
{
    const CaseOutcome outcome =
        runVerificationCase(*GetParam(), KELVO_SOURCE_DIR "/tests/data/verification");
    ASSERT_FALSE(outcome.rows.empty());
    for (const RowOutcome& row : outcome.rows)
        EXPECT_TRUE(row.passed) << row.model << ", " << row.label << ": program " << row.program
                                << ", reference " << row.reference << ", tolerance "
                                << row.tolerance;
}

std::vector<const VerificationCase*> allCases()
{
    std::vector<const VerificationCase*> cases;
    for (const VerificationCase& verificationCase : verificationCases())
        cases.push_back(&verificationCase);
    return cases;
}

std::string pageName(const testing::TestParamInfo<const VerificationCase*>& info)
{
    std::string name = info.param->page;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerificationManual, testing::ValuesIn(allCases()), pageName);

// Each case has a page and every model file of the manual exists once.
TEST(VerificationManualIndex, EveryCaseHasItsPageAndModels)
{
    for (const VerificationCase& verificationCase : verificationCases()) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KELVO_SOURCE_DIR) / "docs" /
                                            "verification" / (verificationCase.page + ".md")))
            << verificationCase.page;
        for (const VerificationModel& model : verificationCase.models)
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KELVO_SOURCE_DIR) /
                                                "tests/data/verification" / model.file))
                << model.file;
    }
}

} // namespace
} // namespace kelvo::verification
