/*
 * Turns each lone '\r' into '\n' and deletes the '\r' of each "\r\n" pair, working on the caller's
 * copy.
 */
#include "model/message_text.h"

namespace kelvo {

std::string lineBreaksAsNewlines(std::string message)
{
    for (std::size_t at = message.find('\r'); at != std::string::npos;
         at = message.find('\r', at)) {
        if (at + 1 < message.size() && message[at + 1] == '\n')
            message.erase(at, 1);
        else
            message[at] = '\n';
    }
    return message;
}

} // namespace kelvo
