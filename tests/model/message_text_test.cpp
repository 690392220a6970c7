/*
 * Checks that lineBreaksAsNewlines turns each carriage return into a newline, takes a CR LF pair
 * as one break, and leaves text without breaks as it is.
 */
#include "model/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

TEST(MessageText, LineBreaksBecomeNewlines)
{
    // Each lone carriage return gives a newline, even in a run or at the very end.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Save file: a.dam\rbefore closing KELVO?", "Save file: a.dam\nbefore closing KELVO?"},
        {"pair\r\ncounts once", "pair\ncounts once"},
        {"\r\r", "\n\n"},
        {"ends with\r", "ends with\n"},
        {"no break", "no break"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(lineBreaksAsNewlines(message), expected) << message;
}

} // namespace
} // namespace kelvo
