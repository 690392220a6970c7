#pragma once

// The rules of documents and their files that the main window follows: titles, questions,
// the recent-files list and what a confirmed dialog does to a document's model.

#include "model/parametres.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace kelvo::ui {

// The title of the untitled document number `number`: "Noname1", "Noname2"...
std::string untitledTitle(int number);

// True for the title of a document that was never saved.
bool isUntitled(const std::string& title);

// The question asked when a modified document window closes.
std::string closeDocumentQuestion(const std::string& title);

// The question asked for each modified document when the program closes.
std::string shutDownQuestion(const std::string& title);

// True when `name` is the title of one of the open documents, case aside: Save As refuses it.
bool nameInUse(const std::filesystem::path& name, std::span<const std::string> titles);

// The name the save dialog gives back, with ".dam" added when it has no extension.
std::filesystem::path withModelExtension(std::filesystem::path name);

// The recent-files list holds at most this many names, the most recent first.
constexpr std::size_t recentFileCount = 8;

// Puts `name` at the top of the recent-files list, once, dropping the oldest beyond the limit.
void addRecentFile(std::vector<std::string>& files, const std::string& name);

// Removes `name` from the recent-files list.
void removeRecentFile(std::vector<std::string>& files, const std::string& name);

// What confirming an input dialog does: the dialog's copy replaces the document's model, which
// is then modified; `clearAnalysed` also marks it not analysed, for the commands that do so
// whatever their dialog says.
void acceptEditedModel(TParametres& document, TParametres edited, bool clearAnalysed);

} // namespace kelvo::ui
