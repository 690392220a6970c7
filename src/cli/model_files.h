#pragma once

// Reading and writing a model in the format named by the file's extension: ".dam" for the
// binary model file, ".json" for the JSON form. Every command that takes a model file uses
// these, so that both formats are accepted everywhere.

#include "model/parametres.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace kelvo::cli {

// A model file that could not be read or written. what() names the file and says why, with
// the message a user of the desktop program would see for the same file.
class ModelFileAccessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Accepts a file name whose extension is ".dam" or ".json" (in any case).
CLI::Validator modelFileExtension();

// Reads the model at `path`. Throws ModelFileAccessError.
TParametres readModel(const std::filesystem::path& path);

// Writes `model` to `path`, replacing the file only once the new one is complete. Throws
// ModelFileAccessError.
void writeModel(const std::filesystem::path& path, const TParametres& model);

// Writes `text` to `path` in the same way. Throws ModelFileAccessError.
void writeTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace kelvo::cli
