// A national team that the player can take into the world-cup challenge, with its group, price and the
// rewards for its wins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

struct WCTeamInfo {
    static constexpr int DIFF_1 = 1, DIFF_2 = 2, DIFF_3 = 3, DIFF_4 = 4;
    static constexpr int TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3;
    static constexpr std::string_view kGroups = "ABCDEFGH";

    int id = 0;
    int teamId = 0;
    std::string name;
    std::string nameEn;
    int difficulty = 0;
    int buyMoney = 0;
    std::string group;
    int type = 0;
    // By wins: two logo rule ids, a catalogue player id, and a JSON list [player id, fragment count].
    std::vector<std::string> award;
    // Catalogue player ids that must be fielded; a list of one element asks for nothing.
    std::vector<std::string> needPIds;

    static std::optional<std::string> getGroupStr(int index) {
        if (index < 0 || index >= static_cast<int>(kGroups.size())) return std::nullopt;
        return std::string(1, kGroups[static_cast<std::size_t>(index)]);
    }
    static int getGroupIndex(std::string_view letter) {
        if (letter.size() != 1) return -1;
        auto at = kGroups.find(letter[0]);
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
};

}  // namespace dugout
