/*
 * Two constant tables pair numbers with Markdown pages under docs/: one for help contexts, one for
 * pages of the user manual. Both lookups scan their table for the first entry with the number; a
 * context lookup gives nothing when none matches, while a manual lookup falls back to the manual's
 * contents page. The span accessors expose the tables themselves, so callers can walk every entry.
 */
#include "ui/frame/help_topics_rules.h"

#include <algorithm>
#include <array>

namespace kelvo::ui {

namespace {

// A window's help button opens the page of its context: one line per window.
constexpr std::array contextPages{
    THelpTopic{helpContextMainWindow, "help/main-window.md"},
    THelpTopic{helpContextDocumentWindow, "help/document-window.md"},
    THelpTopic{helpContextAnalysisWindow, "help/analysis-window.md"},
    THelpTopic{helpContextInformations, "help/general-information.md"},
    THelpTopic{helpContextMasses, "help/masses.md"},
    THelpTopic{helpContextAddMass, "help/mass-properties.md"},
    THelpTopic{helpContextSectionGeometry, "help/section-geometry.md"},
    THelpTopic{helpContextLiftJoints, "help/lift-joints.md"},
    THelpTopic{helpContextJointMaterials, "help/joint-materials.md"},
    THelpTopic{helpContextPseudoStatic, "help/pseudo-static.md"},
    THelpTopic{helpContextPseudoDynamic, "help/pseudo-dynamic.md"},
    THelpTopic{helpContextProbabilistic, "help/probabilistic.md"},
    THelpTopic{helpContextProbabilisticOutput, "help/probabilistic-output.md"},
    THelpTopic{helpContextIncremental, "help/incremental.md"},
    THelpTopic{helpContextIncrementalOutput, "help/incremental-output.md"},
    THelpTopic{helpContextFragility, "help/fragility.md"},
    THelpTopic{helpContextCracks, "help/pre-cracked-joints.md"},
    THelpTopic{helpContextReservoir, "help/reservoir-dialog.md"},
    THelpTopic{helpContextUplift, "help/uplift-dialog.md"},
    THelpTopic{helpContextPostTension, "help/post-tension-dialog.md"},
    THelpTopic{helpContextCrackingOptions, "help/cracking-options.md"},
    THelpTopic{helpContextAppliedForces, "help/applied-forces.md"},
    THelpTopic{helpContextLoadCombinations, "help/load-combinations.md"},
    THelpTopic{helpContextForceData, "help/force-data.md"},
};

// A window's "&User manual" button opens the chapter of its page: one line per page.
constexpr std::array manualChapters{
    THelpTopic{18, "manual/section.md"},
    THelpTopic{20, "manual/joints-and-materials.md"},
    THelpTopic{23, "manual/joints-and-materials.md"},
    THelpTopic{24, "manual/loads.md"},
    THelpTopic{27, "manual/uplift-and-drains.md"},
    THelpTopic{30, "manual/loads.md"},
    THelpTopic{31, "manual/loads.md"},
    THelpTopic{33, "manual/seismic.md"},
    THelpTopic{35, "manual/seismic.md"},
    THelpTopic{39, "manual/cracking.md"},
    THelpTopic{42, "manual/load-combinations.md"},
    THelpTopic{45, "manual/monte-carlo.md"},
    THelpTopic{50, "manual/incremental.md"},
};

// The first matching entry wins, so a duplicated number would hide its later page; a miss gives
// nullopt.
std::optional<std::string> pageOf(std::span<const THelpTopic> topics, int number)
{
    const auto found = std::find_if(topics.begin(), topics.end(),
                                    [&](const THelpTopic& t) { return t.number == number; });
    if (found == topics.end())
        return std::nullopt;
    // The page pointer is copied into a new string, so the result does not borrow the table.
    return found->page;
}

} // namespace

std::span<const THelpTopic> helpContextPages()
{
    // The spans point at namespace-scope constant arrays, so they stay valid for the whole
    // program.
    return contextPages;
}

std::span<const THelpTopic> manualPages()
{
    return manualChapters;
}

// Context 10 gives help/main-window.md; an unlisted number such as 11 gives nothing.
std::optional<std::string> helpPageForContext(int helpContext)
{
    return pageOf(contextPages, helpContext);
}

std::string manualPageFile(int manualPage)
{
    // Pages 0 and 1 have no entry, so they land on the contents like any unlisted page: 19 gives
    // manual/README.md, 20 gives manual/joints-and-materials.md.
    return pageOf(manualChapters, manualPage).value_or(manualContentsPage);
}

} // namespace kelvo::ui
