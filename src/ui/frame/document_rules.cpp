/*
 * Plain functions over strings, paths, the recent-files vector and a model, with no window state
 * of their own; the main window calls them for titles, save questions, Save As checks and dialog
 * results.
 */
#include "ui/frame/document_rules.h"

#include "model/model_formats.h"

#include <algorithm>
#include <utility>

namespace kelvo::ui {

namespace {

const std::string untitledPrefix = "Noname";

} // namespace

std::string untitledTitle(int number)
{
    return untitledPrefix + std::to_string(number);
}

bool isUntitled(const std::string& title)
{
    // Any title that begins with the prefix counts, so a saved file whose name starts with it is
    // also taken as untitled.
    return title.starts_with(untitledPrefix);
}

std::string closeDocumentQuestion(const std::string& title)
{
    return "Save file: " + title + " ?";
}

std::string shutDownQuestion(const std::string& title)
{
    return "Save file: " + title + "\rbefore closing KELVO?";
}

bool nameInUse(const std::filesystem::path& name, std::span<const std::string> titles)
{
    return std::any_of(titles.begin(), titles.end(),
                       [&](const std::string& title) { return sameModelFileName(title, name); });
}

std::filesystem::path withModelExtension(std::filesystem::path name)
{
    // An existing extension is kept as it is: "plan.txt" stays, "plan" becomes "plan.dam".
    if (!name.has_extension())
        name += ".dam";
    return name;
}

void addRecentFile(std::vector<std::string>& files, const std::string& name)
{
    // Removing first keeps each name once: re-adding a listed name moves it to the top instead of
    // duplicating it.
    removeRecentFile(files, name);
    files.insert(files.begin(), name);
    if (files.size() > recentFileCount)
        files.resize(recentFileCount);
}

void removeRecentFile(std::vector<std::string>& files, const std::string& name)
{
    std::erase(files, name);
}

void acceptEditedModel(TParametres& document, TParametres edited, bool clearAnalysed)
{
    document = std::move(edited);
    document.setFlag(sfModified);
    if (clearAnalysed)
        document.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
