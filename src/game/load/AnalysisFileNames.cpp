/*
 * Parses the asset-update list into a map from file name to its time and size, both kept as text.
 * The text becomes a number only when a getter asks for it. isTheFile() then compares a file on
 * disk with the listed size.
 */
#include "game/load/AnalysisFileNames.h"

#include <charconv>

#include "platform/io/Files.h"

namespace dugout {
namespace {

// Returns at least one part, even for empty text, so callers may read the first field unchecked.
// The parts are views into the given text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::int64_t number(const std::string& text) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number: "12x", an empty text or a value too large for 64 bits
    // gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return v;
}

}  // namespace

void AnalysisFileNames::analysisFileNames(std::string_view text) {
    for (std::string_view record : split(text, '&')) {
        auto fields = split(record, '|');
        if (fields.size() < 3) {
            if (fields[0].empty()) break;  // the empty record after the last "&" (or an empty name)
            continue;
        }
        if (fields[0].empty() || fields[1].empty() || fields[2].empty()) break;
        // Fields after the third are ignored. A repeated name takes the later record, and a second
        // call adds to the entries already held.
        files_[std::string(fields[0])] = {std::string(fields[1]), std::string(fields[2])};
    }
}

std::vector<std::string> AnalysisFileNames::getFileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, fields] : files_) names.push_back(name);
    return names;
}

std::int64_t AnalysisFileNames::getModificationDate(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? 0 : number(it->second.first);
}

std::int64_t AnalysisFileNames::getFileSize(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? 0 : number(it->second.second);
}

bool AnalysisFileNames::isTheFile(const std::filesystem::path& file, const std::string& name) const {
    auto size = files::size(file);
    // The has() test matters because getFileSize() gives 0 for an unlisted name, which would match
    // an empty file.
    return size && has(name) && static_cast<std::int64_t>(*size) == getFileSize(name);
}

}  // namespace dugout
