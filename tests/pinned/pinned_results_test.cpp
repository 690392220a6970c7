// Every model of tests/data/pinned/models and both bundled examples, analysed by kelvo-cli and
// compared number by number with the full results pinned in tests/data/pinned/results. A change
// to any result fails here until tools/pinned/pin-results.sh rewrites the pins, and the commit
// that does it says which results changed and why.

#include "cli/cli_runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace kelvo::test {
namespace {

// Pinned results live under results and the extra models under models, with each result named like
// its model file.
const fs::path pinnedDir = fs::path(KELVO_SOURCE_DIR) / "tests/data/pinned";

// Gathers every JSON model from the bundled examples and from the pinned models.
std::vector<fs::path> pinnedModels()
{
    std::vector<fs::path> models;
    for (const fs::path& dir : {fs::path(KELVO_SOURCE_DIR) / "examples", pinnedDir / "models"})
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".json")
                models.push_back(entry.path());
#ifdef KELVO_PINNED_EXAMPLES_ONLY
    // The sanitizer build checks the bundled examples only: the others would take it minutes.
    std::erase_if(models, [](const fs::path& p) { return p.parent_path().filename() == "models"; });
#endif
    // directory_iterator gives no fixed order, so the list is sorted to keep the instantiated
    // tests in the same order from run to run.
    std::sort(models.begin(), models.end());
    return models;
}

// The largest magnitude under each field name, over the whole pinned result: the scale that
// the tolerance of every value of that field is taken from, so that a value pinned as 0 is
// checked too.
void collectScales(const nlohmann::json& value, const std::string& field,
                   std::map<std::string, double>& scales)
{
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            collectScales(item, key, scales);
    } else if (value.is_array()) {
        // Array elements take the array's own key as their field, so every entry of one array
        // shares a single scale.
        for (const auto& item : value)
            collectScales(item, field, scales);
    } else if (value.is_number()) {
        // operator[] inserts 0 the first time a field is seen, so the maximum starts from 0.
        double& scale = scales[field];
        scale = std::max(scale, std::abs(value.get<double>()));
    }
}

// Built from the pinned JSON alone, so tolerances never depend on the new results; compare then
// walks both trees together and records every difference instead of stopping at the first.
class PinnedComparison {
  public:
    explicit PinnedComparison(const nlohmann::json& pinned) { collectScales(pinned, "", scales_); }

    void compare(const nlohmann::json& actual, const nlohmann::json& pinned, const std::string& path,
                 const std::string& field)
    {
        if (pinned.is_number() && actual.is_number()) {
            const double a = actual.get<double>();
            const double p = pinned.get<double>();
            // For a field whose largest pinned magnitude is 250, the tolerance is 2.5e-7; a field
            // pinned as 0 everywhere must match exactly.
            const double tolerance = 1e-9 * scales_[field];
            // Written as a negated <= so that a NaN on either side fails the test.
            if (!(std::abs(a - p) <= tolerance))
                differ(path, actual.dump(), pinned.dump());
        } else if (pinned.is_object() && actual.is_object()) {
            // Adding the object's name or joint number keeps paths readable where many array
            // entries share the same keys.
            const std::string here = path + named(pinned);
            for (const auto& [key, item] : pinned.items()) {
                if (!actual.contains(key))
                    differ(here + "/" + key, "missing", item.dump());
                else
                    compare(actual[key], item, here + "/" + key, key);
            }
            // The second pass reports keys that are new in the actual results.
            for (const auto& [key, item] : actual.items())
                if (!pinned.contains(key))
                    differ(here + "/" + key, item.dump(), "missing");
        } else if (pinned.is_array() && actual.is_array()) {
            // A length mismatch is reported, yet the entries both arrays share are still compared
            // one by one.
            if (pinned.size() != actual.size())
                differ(path, std::to_string(actual.size()) + " entries",
                       std::to_string(pinned.size()) + " entries");
            for (std::size_t i = 0; i < std::min(pinned.size(), actual.size()); ++i)
                compare(actual[i], pinned[i], path + "[" + std::to_string(i) + "]", field);
        } else if (actual != pinned) {
            differ(path, actual.dump(), pinned.dump());
        }
    }

    const std::vector<std::string>& differences() const { return differences_; }

  private:
    // A combination is named by its name, a joint by its number, wherever they appear.
    static std::string named(const nlohmann::json& object)
    {
        // A string name takes precedence when an object has both a name and a joint number.
        if (object.contains("name") && object["name"].is_string())
            return " (" + object["name"].get<std::string>() + ")";
        if (object.contains("joint") && object["joint"].is_number())
            return " (joint " + object["joint"].dump() + ")";
        return "";
    }

    void differ(const std::string& path, const std::string& actual, const std::string& pinned)
    {
        differences_.push_back(path + ": " + actual + ", pinned " + pinned);
    }

    // Keyed by field name alone, not by path.
    std::map<std::string, double> scales_;
    std::vector<std::string> differences_;
};

class PinnedResults : public Cli, public testing::WithParamInterface<fs::path> {};

TEST_P(PinnedResults, AnalysisGivesThePinnedResults)
{
    const fs::path model = GetParam();
    const fs::path pinnedFile = pinnedDir / "results" / model.filename();
    ASSERT_TRUE(fs::exists(pinnedFile)) << model << " has no pinned result: run tools/pinned/pin-results.sh";

    const fs::path results = temp("results.json");
    const CliRun run = this->run({"analyze", model.string(), "--json", results.string(),
                                  "--threads", "1", "--output-folder", temp("").string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // The pinned file is parsed once here for the scales and again below as the tree to compare
    // against.
    PinnedComparison comparison(nlohmann::json::parse(readText(pinnedFile)));
    comparison.compare(nlohmann::json::parse(readText(results)),
                       nlohmann::json::parse(readText(pinnedFile)), model.stem().string(), "");
    std::ostringstream report;
    for (const std::string& line : comparison.differences())
        report << "\n  " << line;
    EXPECT_TRUE(comparison.differences().empty())
        << comparison.differences().size() << " values differ from the pinned results:" << report.str();
}

// For example, metric-dam.json becomes the test name metric_dam, because gtest parameter names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, PinnedResults, testing::ValuesIn(pinnedModels()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Checks in the other direction: a pin left behind after its model was removed fails here.
TEST(PinnedResultsFiles, EveryPinnedResultHasItsModel)
{
    for (const auto& entry : fs::directory_iterator(pinnedDir / "results")) {
        const fs::path name = entry.path().filename();
        EXPECT_TRUE(fs::exists(pinnedDir / "models" / name) ||
                    fs::exists(fs::path(KELVO_SOURCE_DIR) / "examples" / name))
            << entry.path() << " pins the results of a model that is gone";
    }
}

} // namespace
} // namespace kelvo::test
