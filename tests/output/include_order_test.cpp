// The folders of src/output are layers: format <- drawing <- summary <- report, workbook, plot,
// json <- qt. A file may include its own folder and the layers below it, never a layer above nor
// a folder beside it on the same layer. And no source lies directly in src/output or src/ui:
// each belongs to one of their folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> outputLayers{
    {"format", 0},   {"drawing", 1}, {"summary", 2}, {"report", 3},
    {"workbook", 3}, {"plot", 3},    {"json", 3},    {"qt", 4},
};

bool isSource(const fs::path& file)
{
    return file.extension() == ".h" || file.extension() == ".cpp";
}

// Every quoted include of a file under output/ that goes against the layers, as
// "src/output/FOLDER/FILE: output/OTHER/HEADER".
std::vector<std::string> includesAgainstTheLayers(const fs::path& sourceRoot)
{
    const std::regex outputInclude(R"re(^\s*#\s*include\s+"output/([^/"]+)/[^"]+")re");
    std::vector<std::string> wrong;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "output")) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        const fs::path relative = fs::relative(entry.path(), sourceRoot);
        const std::string folder = std::next(relative.begin())->string();
        const auto from = outputLayers.find(folder);
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, outputInclude))
                continue;
            const auto to = outputLayers.find(match[1].str());
            const bool allowed = from != outputLayers.end() && to != outputLayers.end() &&
                                 (to->first == from->first || to->second < from->second);
            if (!allowed)
                wrong.push_back(relative.string() + ": " + line);
        }
    }
    return wrong;
}

std::vector<std::string> sourcesDirectlyIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && isSource(entry.path()))
            found.push_back(entry.path().filename().string());
    return found;
}

void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(OutputIncludeOrder, FindsIncludesAgainstTheLayers)
{
    const fs::path root = fs::path(testing::TempDir()) / "include_order_fixture";
    fs::remove_all(root);
    writeFile(root / "output/summary/grid.h",
              "#include \"output/format/number.h\"\n" // down: allowed
              "#include \"output/summary/cells.h\"\n" // same folder: allowed
              "#include \"output/report/page.h\"\n"); // up: wrong
    writeFile(root / "output/workbook/sheet.cpp",
              "#include \"output/json/results.h\"\n" // beside, same layer: wrong
              "#include <vector>\n");
    writeFile(root / "output/extras/loose.h", "#include \"output/format/number.h\"\n");

    const std::vector<std::string> expected{
        "output/extras/loose.h: #include \"output/format/number.h\"",
        "output/summary/grid.h: #include \"output/report/page.h\"",
        "output/workbook/sheet.cpp: #include \"output/json/results.h\"",
    };
    std::vector<std::string> wrong = includesAgainstTheLayers(root);
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, expected);
    fs::remove_all(root);
}

TEST(OutputIncludeOrder, TheSourcesFollowTheLayers)
{
    EXPECT_EQ(includesAgainstTheLayers(fs::path(KELVO_SOURCE_DIR) / "src"),
              std::vector<std::string>{});
}

TEST(SourceFolders, NoSourceLiesDirectlyInOutputOrUi)
{
    const fs::path src = fs::path(KELVO_SOURCE_DIR) / "src";
    EXPECT_EQ(sourcesDirectlyIn(src / "output"), std::vector<std::string>{});
    EXPECT_EQ(sourcesDirectlyIn(src / "ui"), std::vector<std::string>{});
}

} // namespace
} // namespace kelvo
