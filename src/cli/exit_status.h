#pragma once

// Exit statuses of kelvo-cli.

namespace kelvo::cli {

enum ExitStatus : int {
    exitDone = 0,
    exitAnalysisFailed = 1,
    exitUsage = 2,
    exitFileError = 3,
};

} // namespace kelvo::cli
