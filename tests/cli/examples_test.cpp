#include "model/model_file.h"
#include "model/model_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelvo {
namespace {

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each example is kept twice: the JSON is its source and the .dam is made from it. Both must
// describe the same model.
TEST(Examples, JsonAndDamAreTheSameModel)
{
    for (const char* name : {"metric-dam", "imperial-dam"}) {
        const std::string base = std::string(KELVO_SOURCE_DIR) + "/examples/" + name;
        std::ifstream jsonFile(base + ".json");
        ASSERT_TRUE(jsonFile) << name;
        const auto json = nlohmann::ordered_json::parse(jsonFile);
        const std::vector<std::uint8_t> dam = fileBytes(base + ".dam");
        EXPECT_EQ(writeModelBytes(modelFromJson(json)), dam) << name;
        EXPECT_EQ(modelToJson(readModelBytes(dam)), json) << name;
    }
}

} // namespace
} // namespace kelvo
