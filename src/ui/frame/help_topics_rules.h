#pragma once

// Which page of the help in docs/ answers a help context number or a page of the user manual.
// The pages are Markdown files named relative to docs/. Every input dialog names its page
// through it, but it belongs to the help of the main window, so it sits in frame/.

#include <optional>
#include <span>
#include <string>

namespace kelvo::ui {

// Help context numbers of the program's windows.
constexpr int helpContextMainWindow = 10;
constexpr int helpContextDocumentWindow = 20;
constexpr int helpContextAnalysisWindow = 30;
constexpr int helpContextReservoir = 440;
constexpr int helpContextUplift = 480;
constexpr int helpContextPostTension = 460;
constexpr int helpContextInformations = 500;
constexpr int helpContextMasses = 610;
constexpr int helpContextAddMass = 620;
constexpr int helpContextSectionGeometry = 420;
constexpr int helpContextLiftJoints = 430;
constexpr int helpContextJointMaterials = 450;
constexpr int helpContextPseudoStatic = 710;
constexpr int helpContextPseudoDynamic = 720;
constexpr int helpContextProbabilistic = 730;
constexpr int helpContextProbabilisticOutput = 735;
constexpr int helpContextIncremental = 740;
constexpr int helpContextIncrementalOutput = 745;
constexpr int helpContextFragility = 750;
constexpr int helpContextCracks = 820;
constexpr int helpContextCrackingOptions = 470;
constexpr int helpContextAppliedForces = 490;
constexpr int helpContextLoadCombinations = 560;
constexpr int helpContextForceData = 880;

// The first page of the help: the index of the manual and of the help pages.
constexpr const char* helpIndexPage = "README.md";
// The contents of the user manual.
constexpr const char* manualContentsPage = "manual/README.md";

struct THelpTopic {
    int number;       // the help context, or the page of the user manual
    const char* page; // relative to docs/
};

// Every help context with its page.
std::span<const THelpTopic> helpContextPages();

// Every page of the user manual a window opens, with the chapter that holds it.
std::span<const THelpTopic> manualPages();

// The page of a help context; nothing for a context without a page.
std::optional<std::string> helpPageForContext(int helpContext);

// The chapter holding a page of the user manual; the manual's contents for page 0, page 1 and
// pages no window opens.
std::string manualPageFile(int manualPage);

} // namespace kelvo::ui
