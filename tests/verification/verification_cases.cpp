/*
 * Gathers the cases of every group into one list, built on the first call and then kept unchanged,
 * so that the test's pointers into it stay valid for the whole run.
 */
#include "verification/verification_case.h"

namespace kelvo::verification {

const std::vector<VerificationCase>& verificationCases()
{
    static const std::vector<VerificationCase> cases = [] {
        std::vector<VerificationCase> all;
        for (auto group : {staticCases, upliftAndCrackCases, loadCases, strengthCases, seismicCases,
                           parametricCases, liftJointCases}) {
            std::vector<VerificationCase> some = group();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return cases;
}

} // namespace kelvo::verification
