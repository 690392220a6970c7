// The help pages the program opens exist, and the links between the pages lead somewhere.

#include "ui/frame/help_topics_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace kelvo::ui {
namespace {

namespace fs = std::filesystem;

// Root of the documentation tree in the source checkout; every page name from the help rules is a
// path relative to it.
const fs::path docs = fs::path(KELVO_SOURCE_DIR) / "docs";

TEST(HelpPages, EveryPageTheWindowsOpenExists)
{
    // The index and contents pages are added by hand, since the two topic lists hold only context
    // pages and manual pages.
    std::vector<std::string> pages{helpIndexPage, manualContentsPage};
    for (const THelpTopic& topic : helpContextPages())
        pages.push_back(topic.page);
    for (const THelpTopic& topic : manualPages())
        pages.push_back(topic.page);
    for (const std::string& page : pages)
        EXPECT_TRUE(fs::is_regular_file(docs / page)) << page;
}

TEST(HelpPages, ContextsAndManualPagesLeadToTheirPage)
{
    EXPECT_EQ(helpPageForContext(helpContextMainWindow), "help/main-window.md");
    EXPECT_EQ(helpPageForContext(helpContextAnalysisWindow), "help/analysis-window.md");
    // A context with no page gives an empty answer, not a fallback page.
    EXPECT_FALSE(helpPageForContext(9999));
    EXPECT_EQ(manualPageFile(42), "manual/load-combinations.md");
    // Manual page numbers without a page of their own, such as 0, 1 and 1000, fall back to the
    // contents page.
    for (const int contents : {0, 1, 1000})
        EXPECT_EQ(manualPageFile(contents), manualContentsPage) << "page " << contents;
}

TEST(HelpPages, LinksBetweenPagesLeadToExistingFiles)
{
    // [text](target) with a target that is not a web address.
    const std::regex link(R"(\]\(([^)#\s]+)(#[^)]*)?\))");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(docs)) {
        if (entry.path().extension() != ".md")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), link), end; it != end; ++it) {
            // Group 1 is the file part only, so a link to a.md#part checks that a.md exists.
            const std::string target = (*it)[1];
            if (target.find("://") != std::string::npos)
                continue;
            // A relative link is resolved from the folder of the page that holds it.
            EXPECT_TRUE(fs::exists(entry.path().parent_path() / target))
                << fs::relative(entry.path(), docs) << " links to " << target;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no link found: the pattern no longer matches the pages";
}

} // namespace
} // namespace kelvo::ui
