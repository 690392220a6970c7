#pragma once

// The binary model file (".dam"): raw little-endian records of the input part of a model,
// preceded by the version stamp of the program that wrote it. The writer always writes the
// newest layout; the reader also reads the layouts of every older version.
//
// Texts are held in the record as UTF-8 and stored in the file in Windows-1252.

#include "model/file_replace.h"
#include "model/parametres.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace kelvo {

enum class ModelFileFailure {
    alreadyOpen,        // the file is already shown by an open document
    unsupportedVersion, // version stamp with major number 0
    wrongFormat,        // the file ends early, or cannot be opened or read
    invalidFormat,      // any other fault: a count the file cannot hold, a malformed text
};

// A model file that cannot be loaded. what() is the message shown to the user.
class ModelFileError : public std::runtime_error {
  public:
    explicit ModelFileError(ModelFileFailure failure);
    ModelFileFailure failure() const { return failure_; }

  private:
    ModelFileFailure failure_;
};

// The message shown to the user for each failure.
const char* modelFileMessage(ModelFileFailure failure);

// The bytes of the model file of `model`. The state flags are written with the modified bit
// clear; the caller clears that bit in its own record once the file is safely written.
std::vector<std::uint8_t> writeModelBytes(const TParametres& model);

// Writes the model file of `model` to `path`. The previous file is replaced only once the
// new one is completely written; on failure it is left untouched and FileWriteError is raised.
void writeModelFile(const TParametres& model, const std::filesystem::path& path);

// Reads a model from the bytes of a model file. The model has the running version, the
// analysed flag clear, zero results and the base joint rebuilt from the section dimensions.
// Throws ModelFileError.
TParametres readModelBytes(std::span<const std::uint8_t> bytes);

// Reads the model file at `path`, refusing a file that one of `openFiles` already names
// (compared as file names, without regard to case). Throws ModelFileError.
TParametres readModelFile(const std::filesystem::path& path,
                          std::span<const std::filesystem::path> openFiles = {});

} // namespace kelvo
