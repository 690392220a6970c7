#pragma once

#include <string>

namespace kelvo {

// The messages shown to the user break their lines with '\r' (a "\r\n" pair counts once);
// terminals and message boxes break them with '\n'.
std::string lineBreaksAsNewlines(std::string message);

} // namespace kelvo
