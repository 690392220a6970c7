/*
 * Reads back a worksheet so tests can check what a spreadsheet program would display. readSheet
 * calls unzipEntry twice: first for the shared string table, then for the first worksheet, because
 * cells of type "s" only hold an index into that table. Both XML texts are scanned with plain
 * string searches: elements finds each tag and its content, attribute pulls values out of a tag,
 * and unescapeXml decodes text. The result is a ReadSheet whose accessors throw when a cell is
 * absent or holds the other kind of value, so a wrong expectation fails the test instead of
 * reading a default.
 */
#pragma once

// Reads back what a spreadsheet program would show of the first worksheet of an .xlsx file:
// its cells, merged ranges and row heights, from the XML inside the zip (unzip -p).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvo::test {

// One displayed cell: isNumber says whether number or text is the meaningful member. A text cell
// keeps number at 0, and a number cell keeps an empty text.
struct ReadCell {
    bool isNumber = false;
    double number = 0;
    std::string text;
};

struct ReadSheet {
    std::map<std::string, ReadCell> cells; // by address, "B9"
    std::set<std::string> merges;          // "L12:M12"
    std::map<int, double> rowHeights;      // rows given a height of their own

    // Only cells holding a value exist here, because readSheet skips cells that carry formatting
    // but no <v>.
    bool has(const std::string& address) const { return cells.count(address) != 0; }
    // Throws for a missing cell and for a text cell alike, so a test never mistakes a text cell
    // for the number 0.
    double number(const std::string& address) const
    {
        const auto found = cells.find(address);
        if (found == cells.end() || !found->second.isNumber)
            throw std::runtime_error("no number in " + address);
        return found->second.number;
    }
    // The mirror of number: throws for a missing cell and for a number cell.
    std::string text(const std::string& address) const
    {
        const auto found = cells.find(address);
        if (found == cells.end() || found->second.isNumber)
            throw std::runtime_error("no text in " + address);
        return found->second.text;
    }
};

// The number at `address` equals `expected` to the 16 significant digits a workbook keeps.
inline testing::AssertionResult holdsNumber(const ReadSheet& sheet, const std::string& address,
                                            double expected)
{
    // Returns a failure instead of throwing, so the check can sit inside EXPECT_TRUE and report
    // the address.
    if (!sheet.has(address) || !sheet.cells.at(address).isNumber)
        return testing::AssertionFailure() << "no number in " << address;
    const double value = sheet.cells.at(address).number;
    // The tolerance is relative, 1e-14 of the expected value, with a floor of 1. For expected 1000
    // a value may be off by up to 1e-11; for expected 0.5 the absolute bound 1e-14 applies.
    if (std::abs(value - expected) <= 1e-14 * std::max(1.0, std::abs(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << address << " holds " << value << ", not " << expected;
}

// Runs the unzip program through popen, which is POSIX, and gathers its standard output in
// 4096-byte chunks until fread returns 0. Any non-zero exit status of unzip throws, including the
// one for an entry the archive lacks.
inline std::string unzipEntry(const std::filesystem::path& file, const std::string& entry)
{
    const std::string command = "unzip -p '" + file.string() + "' '" + entry + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run unzip");
    std::string content;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        content.append(buffer, n);
    if (::pclose(pipe) != 0)
        throw std::runtime_error("unzip failed on " + entry + " of " + file.string());
    return content;
}

// Decodes only these five named entities; other references stay as they are. &amp; comes last so
// that "&amp;lt;" becomes "&lt;" and not "<". Each search resumes one past the replacement, so a
// character just written is never joined into a new entity.
inline std::string unescapeXml(std::string text)
{
    const std::vector<std::pair<std::string, std::string>> entities{
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}

// The value of attribute `name` inside the tag text `tag`, or "".
inline std::string attribute(const std::string& tag, const std::string& name)
{
    // The leading space keeps a short name from matching the end of a longer one: " t=\"" does not
    // match inside ht="15.75".
    const std::string key = " " + name + "=\"";
    const auto at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const auto start = at + key.size();
    // The value runs to the next double quote after the opening one.
    return tag.substr(start, tag.find('"', start) - start);
}

// Every element `<name ...>...</name>` or `<name .../>` of `xml`: its tag and its content.
inline std::vector<std::pair<std::string, std::string>> elements(const std::string& xml,
                                                                 const std::string& name)
{
    std::vector<std::pair<std::string, std::string>> found;
    const std::string open = "<" + name;
    for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const char next = xml[at + open.size()];
        // Requires a space, '>' or '/' after the name, so searching for "c" skips tags such as
        // <col> and <cols>.
        if (next != ' ' && next != '>' && next != '/')
            continue;
        const auto tagEnd = xml.find('>', at);
        const std::string tag = xml.substr(at, tagEnd - at + 1);
        std::string content;
        // The character before '>' tells a self-closing tag apart from an opening tag.
        if (tag[tag.size() - 2] != '/') {
            const auto close = xml.find("</" + name + ">", tagEnd);
            content = xml.substr(tagEnd + 1, close - tagEnd - 1);
        }
        found.emplace_back(tag, content);
    }
    return found;
}

inline ReadSheet readSheet(const std::filesystem::path& file)
{
    // The shared strings are read first: each cell of type "s" holds a zero-based index into this
    // vector.
    std::vector<std::string> shared;
    const std::string strings = unzipEntry(file, "xl/sharedStrings.xml");
    for (const auto& [tag, item] : elements(strings, "si")) {
        std::string text;
        // A rich-text item splits its text over several <t> runs, which are joined here in order.
        for (const auto& [tTag, t] : elements(item, "t"))
            text += unescapeXml(t);
        shared.push_back(text);
    }
    ReadSheet sheet;
    const std::string xml = unzipEntry(file, "xl/worksheets/sheet1.xml");
    for (const auto& [tag, content] : elements(xml, "c")) {
        const auto values = elements(content, "v");
        if (values.empty())
            continue; // a formatted cell with nothing in it
        ReadCell cell;
        const std::string type = attribute(tag, "t");
        // "s" is resolved through the shared table; at() throws for an index past its end. "str"
        // and "inlineStr" take the text of the cell's <v>. Every other type, including a missing t
        // attribute, is parsed as a number with stod.
        if (type == "s") {
            cell.text = shared.at(std::stoul(values.front().second));
        } else if (type == "str" || type == "inlineStr") {
            cell.text = unescapeXml(values.front().second);
        } else {
            cell.isNumber = true;
            cell.number = std::stod(values.front().second);
        }
        // Cells are keyed by their r attribute, such as "B9"; a repeated address keeps the last
        // value read.
        sheet.cells[attribute(tag, "r")] = cell;
    }
    for (const auto& [tag, content] : elements(xml, "mergeCell"))
        sheet.merges.insert(attribute(tag, "ref"));
    for (const auto& [tag, content] : elements(xml, "row"))
        if (attribute(tag, "customHeight") == "1")
            sheet.rowHeights[std::stoi(attribute(tag, "r"))] = std::stod(attribute(tag, "ht"));
    return sheet;
}

} // namespace kelvo::test
