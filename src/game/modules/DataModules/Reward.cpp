/*
 * Parses server objects into reward bundles and renders a bundle as one line of text. getData
 * makes a new bundle and lets reset fill it; reset turns both props and equipment into entries of
 * one item list. Names come from the catalogue tables, so these must be loaded before a bundle is
 * parsed, or the stored item names stay empty. getRewardString looks the names up again instead of
 * reading the stored ones.
 */
#include "game/modules/DataModules/Reward.h"

#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PropCofObj.h"

namespace dugout {

namespace {

ItemData entryItem(const Value& entry, int category) {
    ItemData item;
    item.equipmentId = entry["id"].asInt();
    item.count = entry["count"].asInt();
    item.rate = entry["rate"].asInt();
    // The category must be set before itemName runs, because it selects the table that the id is
    // looked up in.
    item.category = category;
    item.name = Reward::itemName(item);
    return item;
}

// One part of the text, with the value in its placeholder.
std::string part(std::int64_t textId, int value) {
    std::vector<Value> args;
    args.emplace_back(value);
    return LanguageBag::getWords(textId, args);
}

}  // namespace

std::string Reward::playerName(int id) {
    auto p = PlayerCofObj::get(id);
    return p ? p->name : "";
}

std::string Reward::itemName(const ItemData& item) {
    if (item.category == ItemData::CATEGORY_EQUIP) {
        auto it = EquipCofObj::dataHash.find(item.equipmentId);
        return it == EquipCofObj::dataHash.end() ? "" : it->second->name;
    }
    // Despite its name, equipmentId holds a prop id for every category other than equipment.
    auto it = PropCofObj::dataHash.find(item.equipmentId);
    return it == PropCofObj::dataHash.end() ? "" : it->second->name;
}

std::shared_ptr<Reward> Reward::getData(const Value& obj) {
    auto r = std::make_shared<Reward>();
    reset(*r, obj);
    return r;
}

void Reward::reset(Reward& r, const Value& obj) {
    // Through getData, a null object therefore gives a bundle with default values, not a null
    // pointer.
    if (obj.isNull()) return;
    r.id = obj["id"].asInt();
    r.type = obj["type"].asInt();
    r.fp = obj["fp"].asInt();
    r.fk = obj["fk"].asInt();
    r.teamExp = obj["teamExp"].asInt();
    r.playerExp = obj["playerExp"].asInt();
    r.trainPoint = obj["trainPoint"].asInt();
    r.signPlayerId = obj["signPlayerId"].asInt();
    r.tacticalIntegral = obj["tacticalIntegral"].asInt();
    r.prestige = obj["prestige"].asInt();
    // The raw list is kept beside the parsed entries that the loop below adds to item.
    r.equipment = obj["equipment"];
    r.playerIds.clear();
    for (const auto& id : obj["playerIds"].elements()) r.playerIds.push_back(id.asInt());
    r.power = obj["power"].asInt();
    // Lists are emptied before they are filled, so resetting the same bundle twice does not double
    // its contents. The fields player, unionContribution and unionPrestige are not read here and
    // keep their values.
    r.item.clear();
    for (const auto& e : obj["prop"].elements()) r.item.push_back(entryItem(e, 0));
    for (const auto& e : obj["equipment"].elements()) r.item.push_back(entryItem(e, ItemData::CATEGORY_EQUIP));
    r.appeal = obj["appeal"].asInt();
    r.playerChip.clear();
    for (const auto& e : obj["playerChip"].elements()) r.playerChip.push_back({e["id"].asInt(), e["count"].asInt()});
}

std::string Reward::getRewardString() const {
    std::string text;
    if (fk > 0) text += part(101201, fk);
    if (fp > 0) text += part(101202, fp);
    if (teamExp > 0) text += part(101203, teamExp);
    if (playerExp > 0) text += part(101204, playerExp);
    if (trainPoint > 0) text += part(101205, trainPoint);
    if (appeal > 0) text += part(101206, appeal);
    if (tacticalIntegral > 0) text += part(101207, tacticalIntegral);
    // Tested against zero, unlike the other amounts, so a loss of prestige is shown too.
    if (prestige != 0) text += part(101208, prestige);
    if (signPlayerId > 0) text += playerName(signPlayerId) + "x1  ";
    if (unionContribution > 0) text += "联盟贡献 x" + std::to_string(unionContribution);
    if (unionPrestige > 0) text += "联盟威望 x" + std::to_string(unionPrestige);
    for (const auto& i : item) text += itemName(i) + LanguageBag::countText(i.count) + "  ";
    if (!playerChip.empty()) {
        text += "获得 ";
        for (const auto& chip : playerChip) {
            int id = chip.id;
            std::string count = std::to_string(chip.count);
            // Id 0 has its own wording and skips the catalogue: a count of 3 reads "百搭碎片 x3".
            text += id == 0 ? "百搭碎片 x" + count + "  " : playerName(id) + "碎片 x" + count + "  ";
        }
    }
    if (!player.empty()) {
        text += "获得球员 ";
        for (int id : player) text += playerName(id);
    }
    return text;
}

}  // namespace dugout
