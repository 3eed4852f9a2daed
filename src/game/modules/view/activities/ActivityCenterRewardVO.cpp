/*
 * Turns a reward bundle from the server into a record, and the record into one line of text.
 * getData makes a new record and lets reset fill it; getRewardString then lists fk, fp, items,
 * player fragments and whole players in that order, leaving out the kinds the bundle lacks.
 */
#include "game/modules/view/activities/ActivityCenterRewardVO.h"

#include <map>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Reward.h"

namespace dugout {

namespace {

// The category is not read from the entry; it follows from the list the entry stood in, 0 for
// props and CATEGORY_EQUIP for equipment.
ItemData entry(const Value& e, int category) {
    ItemData item;
    item.equipmentId = e["id"].asInt();
    item.count = e["count"].asInt();
    item.rate = e["rate"].asInt();
    item.category = category;
    return item;
}

std::string amount(std::int64_t textId, int value) {
    return LanguageBag::getWords(textId, {Value(value)});
}

}  // namespace

std::shared_ptr<ActivityCenterRewardVO> ActivityCenterRewardVO::getData(const Value& obj) {
    auto record = std::make_shared<ActivityCenterRewardVO>();
    reset(*record, obj);
    return record;
}

void ActivityCenterRewardVO::reset(ActivityCenterRewardVO& r, const Value& obj) {
    // Wiped first, so that a reused record keeps nothing of its last bundle and a null bundle
    // leaves it empty.
    r = ActivityCenterRewardVO();
    if (obj.isNull()) return;
    r.fp = obj["fp"].asInt();
    r.fk = obj["fk"].asInt();
    for (const auto& e : obj["propList"].elements()) r.item.push_back(entry(e, 0));
    for (const auto& e : obj["equipmentList"].elements()) r.item.push_back(entry(e, ItemData::CATEGORY_EQUIP));
    // Kept raw, since the elements come in two shapes that only the caller of getRewardString
    // tells apart. Anything but an array leaves the default empty one.
    if (obj["playerIdsList"].isArray()) r.player = obj["playerIdsList"];
    for (const auto& e : obj["playerChipList"].elements()) {
        PlayerChip chip;
        chip.playerId = e["id"].asInt();
        chip.count = e["count"].asInt();
        r.playerChip.push_back(chip);
    }
}

std::string ActivityCenterRewardVO::getRewardString(bool counted) const {
    std::string text;
    if (fk > 0) text += amount(101201, fk);
    if (fp > 0) text += amount(101202, fp);
    for (const auto& i : item) text += Reward::itemName(i) + LanguageBag::countText(i.count) + "  ";
    if (!playerChip.empty()) {
        text += "获得 ";
        for (const auto& chip : playerChip) {
            const std::string count = std::to_string(chip.count);
            // The wildcard fragment belongs to no player, so it gets a fixed label instead of a
            // name lookup.
            text += chip.playerId == PlayerChip::ALL_MATCH_CHIP_ID
                        ? "百搭碎片 x" + count + "  "
                        : Reward::playerName(chip.playerId) + "碎片 x" + count + "  ";
        }
    }
    if (!player.empty()) {
        text += "获得球员 ";
        // Each player once, in the order of first appearance.
        std::vector<std::pair<int, int>> counts;
        // Adds to the entry of a player already seen, or appends a new one. Plain ids 7, 9, 7
        // become (7, 2), (9, 1); counted entries of 2 and 3 for one player become 5.
        auto add = [&](int id, int n) {
            for (auto& [seen, total] : counts) {
                if (seen == id) {
                    total += n;
                    return;
                }
            }
            counts.emplace_back(id, n);
        };
        for (const auto& e : player.elements()) {
            if (counted) {
                add(e["id"].asInt(), e["count"].asInt());
            } else {
                add(e.asInt(), 1);
            }
        }
        for (const auto& [id, n] : counts) text += Reward::playerName(id) + LanguageBag::countText(n) + " ";
    }
    return text;
}

}  // namespace dugout
