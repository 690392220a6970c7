#pragma once

// A model file in either of its forms, chosen by the file name's extension: ".dam" for the
// binary model file, ".json" for the JSON form. Both programs read and write models through
// these, so that every place that takes a model file accepts both forms.

#include "model/parametres.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvo {

enum class ModelFormat { dam, json };

// The form named by the extension of `path` (in any case), none for any other extension.
std::optional<ModelFormat> modelFormatOf(const std::filesystem::path& path);

// True when the two names reach the same file, case aside (relative names are taken from the
// working folder).
bool sameModelFileName(const std::filesystem::path& a, const std::filesystem::path& b);

// The bytes of the model file at `path`, refusing a file that one of `openFiles` already names.
// Throws ModelFileError: alreadyOpen, or wrongFormat when the file cannot be opened.
std::vector<std::uint8_t> unopenedModelFileBytes(const std::filesystem::path& path,
                                                 std::span<const std::filesystem::path> openFiles);

// The record described by the JSON text in `bytes`. Throws ModelJsonError, whose message says
// what is wrong in words a user can act on.
TParametres readModelJsonBytes(std::span<const std::uint8_t> bytes);

// The JSON text of `model`, indented, ending with a line end.
std::string modelJsonText(const TParametres& model);

// Reads the model at `path` in the form its extension names (a name with any other extension
// is read as a model file), refusing a file that one of `openFiles` already names. Throws
// ModelFileError, or ModelJsonError for a JSON model that does not describe a valid record.
TParametres readModelAnyFormat(const std::filesystem::path& path,
                               std::span<const std::filesystem::path> openFiles = {});

// Writes `model` to `path` in the form its extension names (a model file for any other
// extension), replacing the file only once the new one is complete. Throws FileWriteError.
void writeModelAnyFormat(const TParametres& model, const std::filesystem::path& path);

} // namespace kelvo
