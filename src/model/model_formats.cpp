/*
 * Chooses between the binary model file and its JSON form by the file name's extension. Before
 * reading, it refuses a file that is already open by comparing normalised names. Reading loads the
 * whole file first, after the open check, and hands the bytes to readModelBytes or
 * readModelJsonBytes. Writing builds the full contents and hands them to replaceFileContents.
 */
#include "model/model_formats.h"

#include "model/file_replace.h"
#include "model/model_file.h"
#include "model/model_json.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace kelvo {

namespace {

namespace fs = std::filesystem;

std::string lowerCase(std::string text)
{
    // Each char goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A file name in a form where two names of the same file compare equal, case aside.
std::string comparableFileName(const fs::path& path)
{
    std::error_code error;
    // If the absolute form cannot be made, the name is compared as given; for example,
    // Models/../Dam.DAM and dam.dam in the working folder become the same lower-case absolute
    // name.
    const fs::path absolute = fs::absolute(path, error);
    return lowerCase((error ? path : absolute).lexically_normal().string());
}

} // namespace

std::optional<ModelFormat> modelFormatOf(const fs::path& path)
{
    const std::string extension = lowerCase(path.extension().string());
    // The extension was lowered first, so .DAM and .Json match too.
    if (extension == ".dam")
        return ModelFormat::dam;
    if (extension == ".json")
        return ModelFormat::json;
    return std::nullopt;
}

bool sameModelFileName(const fs::path& a, const fs::path& b)
{
    return comparableFileName(a) == comparableFileName(b);
}

std::vector<std::uint8_t> unopenedModelFileBytes(const fs::path& path,
                                                 std::span<const fs::path> openFiles)
{
    // The check comes before the file is opened, so an open file is refused even if it could not
    // be read.
    for (const fs::path& open : openFiles)
        if (sameModelFileName(open, path))
            throw ModelFileError(ModelFileFailure::alreadyOpen);
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened is reported as wrongFormat, the same kind as a file that ends
    // early.
    if (!file)
        throw ModelFileError(ModelFileFailure::wrongFormat);
    // A read error ends the bytes early, which the reader reports as a file that ends early.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TParametres readModelJsonBytes(std::span<const std::uint8_t> bytes)
{
    try {
        return modelFromJson(nlohmann::ordered_json::parse(bytes.begin(), bytes.end()));
    } catch (const nlohmann::ordered_json::parse_error& e) {
        // nlohmann's messages start with a bracketed identifier that means nothing to a user.
        const std::string message = e.what();
        // Everything up to and including the first "] " is dropped; a message without it is kept
        // whole.
        const auto start = message.find("] ");
        throw ModelJsonError(start == std::string::npos ? message : message.substr(start + 2));
    }
}

std::string modelJsonText(const TParametres& model)
{
    // The text is indented by two spaces, with the fields in the order describeModel lists them.
    return modelToJson(model).dump(2) + "\n";
}

TParametres readModelAnyFormat(const fs::path& path, std::span<const fs::path> openFiles)
{
    const std::vector<std::uint8_t> bytes = unopenedModelFileBytes(path, openFiles);
    // Any extension other than .json, or none at all, is read as a binary model file.
    return modelFormatOf(path) == ModelFormat::json ? readModelJsonBytes(bytes)
                                                    : readModelBytes(bytes);
}

void writeModelAnyFormat(const TParametres& model, const fs::path& path)
{
    if (modelFormatOf(path) != ModelFormat::json) {
        writeModelFile(model, path);
        return;
    }
    const std::string text = modelJsonText(model);
    // The text's bytes are written as they are, with no conversion.
    replaceFileContents(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace kelvo
