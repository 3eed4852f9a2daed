// The language table: every text the client shows, by text id. Read from the compressed language file
// at start-up, and again when the updater brings a newer one; a later file replaces the ids it brings
// and keeps all others.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dugout {

class LanguageCofObj {
public:
    static inline std::unordered_map<std::string, std::string> dataHash;

    // Reads a language file: a zlib stream of one JSON object from text id to text, in which every
    // CR LF is dropped. An unreadable file leaves the table as it was and gives the reason.
    static std::string init(std::span<const std::uint8_t> bytdata);

    // The texts that the client carries itself.
    static const std::vector<std::pair<std::string_view, std::string_view>>& fallbackTexts();
};

}  // namespace dugout
