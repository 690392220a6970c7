#pragma once

// Replacing a file's contents without ever leaving a half-written file in its place.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <system_error>

namespace kelvo {

// A file that could not be written. what() is the file name and the system's message.
class FileWriteError : public std::runtime_error {
  public:
    FileWriteError(const std::filesystem::path& path, std::error_code code);
    const std::error_code& code() const { return code_; }

  private:
    std::error_code code_;
};

// Writes `bytes` to a new file in the folder of `target`, flushes it to the disk and renames it
// over `target`. On any failure the new file is removed, `target` keeps its previous contents
// and FileWriteError is raised. A symbolic link as `target` is kept and its file replaced.
void replaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace kelvo
