/*
 * Picks the model format from the file name's extension, then reads or writes the whole file
 * through the core's binary or JSON routines. A wrong extension becomes a CLI::ValidationError, so
 * it is reported like a bad option. Every other failure is rethrown as ModelFileAccessError with
 * the path in front: a file that cannot be opened, bytes the core rejects, or a write that fails.
 */
#include "cli/model_files.h"

#include "model/file_replace.h"
#include "model/model_file.h"
#include "model/model_formats.h"
#include "model/model_json.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kelvo::cli {

namespace {

namespace fs = std::filesystem;

const char* const extensionRule = "a model file name ends in .dam or .json";

// Uses the same rule text as modelFileExtension, so a bad name gets one message whether the parser
// or a direct call catches it.
ModelFormat requireFormat(const fs::path& path)
{
    const std::optional<ModelFormat> format = modelFormatOf(path);
    if (!format)
        throw CLI::ValidationError(path.string(), extensionRule);
    return *format;
}

[[noreturn]] void failOn(const fs::path& path, const std::string& what)
{
    throw ModelFileAccessError(path.string() + ": " + what);
}

// A file that cannot be opened or read gets the message of a model file that cannot be read,
// followed by the system's reason.
std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    // A directory is refused before the stream is opened, so the message names the real cause.
    const std::string unreadable = modelFileMessage(ModelFileFailure::wrongFormat);
    std::error_code error;
    if (fs::is_directory(path, error))
        failOn(path,
               unreadable + " (" + std::make_error_code(std::errc::is_a_directory).message() + ")");
    std::ifstream in(path, std::ios::binary);
    // errno is read straight after the failed open, before another call can change it.
    if (!in)
        failOn(path, unreadable + " (" + std::generic_category().message(errno) + ")");
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // Only bad() marks a read error here; reaching the end of the file is the normal way the copy
    // stops.
    if (in.bad())
        failOn(path, unreadable);
    return bytes;
}

} // namespace

CLI::Validator modelFileExtension()
{
    return CLI::Validator(
        [](const std::string& name) {
            // In CLI11 an empty string means the value passed; any other text is the error shown
            // to the user.
            return modelFormatOf(name) ? std::string() : name + ": " + extensionRule;
        },
        "MODEL.dam|MODEL.json");
}

TParametres readModel(const fs::path& path)
{
    const ModelFormat format = requireFormat(path);
    const std::vector<std::uint8_t> bytes = readBytes(path);
    try {
        // Both core error types are caught below and given the path; failOn never returns, so
        // nothing follows the catches.
        return format == ModelFormat::json ? readModelJsonBytes(bytes) : readModelBytes(bytes);
    } catch (const ModelFileError& e) {
        failOn(path, e.what());
    } catch (const ModelJsonError& e) {
        failOn(path, e.what());
    }
}

void writeTextFile(const fs::path& path, std::string_view text)
{
    try {
        // The text's characters are viewed as bytes without a copy, so `text` must stay alive for
        // the call.
        replaceFileContents(path,
                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const FileWriteError& e) {
        throw ModelFileAccessError(e.what());
    }
}

void writeModel(const fs::path& path, const TParametres& model)
{
    // The JSON form goes through writeTextFile and shares its error rewrapping; the binary writer
    // needs its own catch.
    if (requireFormat(path) == ModelFormat::json) {
        writeTextFile(path, modelJsonText(model));
        return;
    }
    try {
        writeModelFile(model, path);
    } catch (const FileWriteError& e) {
        throw ModelFileAccessError(e.what());
    }
}

} // namespace kelvo::cli
