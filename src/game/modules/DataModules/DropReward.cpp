/*
 * Turns a match's reward object into one DropReward, completing the sent ids and counts with
 * catalogue data. reset replaces the whole content, while addReward adds to the totals already
 * there, so a reset after addReward discards what was added.
 */
#include "game/modules/DataModules/DropReward.h"

#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PropCofObj.h"

namespace dugout {

DropReward DropReward::getData(const Value& obj) {
    DropReward res;
    reset(res, obj);
    return res;
}

void DropReward::reset(DropReward& res, const Value& obj) {
    res.fp = obj["fp"].asInt();
    res.fk = obj["fk"].asInt();
    res.exp = obj["exp"].asInt();
    res.tacticalIntegral = obj["tacIntegral"].asInt();
    res.prestige = obj["prestige"].asInt();
    res.equips = obj["equipment"];
    res.expAdd = obj["expAdd"].asInt();
    res.fpAdd = obj["fpAdd"].asInt();
    res.coachExpAdd = obj["coachExpAdd"].asInt();
    res.tacIntegralAdd = obj["tacIntegralAdd"].asInt();
    res.coachExp = obj["coachExp"].asInt();
    res.teamPlayer.clear();
    for (const auto& e : obj["teamPlayer"].elements()) {
        // The player id supplies the base card; the grade, experience and cap sent with the drop
        // then replace the card's own.
        auto card = DataModules::TeamPlayer::getTeamPlayerByPlayerId(e["playerId"].asInt());
        card->grade = e["grade"].asInt();
        card->exp = e["exp"].asInt();
        card->cap = e["cap"].asInt();
        res.teamPlayer.push_back(card);
    }
    res.playerChip.clear();
    for (const auto& e : obj["playerChip"].elements()) {
        PlayerChip chip = PlayerChip::creatPlayerChip(e);
        // The id arrives under "id" here, so it is set after the fragment is built, overriding
        // whatever player id that step gave it.
        chip.playerId = e["id"].asInt();
        res.playerChip.push_back(chip);
    }
    res.prop.clear();
    for (const auto& e : obj["prop"].elements()) {
        ItemData item;
        item.equipmentId = e["id"].asInt();
        item.count = e["count"].asInt();
        item.rate = e["rate"].asInt();
        item.quality = e["quality"].asInt();
        auto it = PropCofObj::dataHash.find(item.equipmentId);
        // A prop the catalogue lacks is still kept, just without this name.
        if (it != PropCofObj::dataHash.end()) item.name = it->second->name;
        res.prop.push_back(item);
    }
    for (const auto& e : obj["equipment"].elements()) {
        auto it = EquipCofObj::dataHash.find(e["id"].asInt());
        if (it == EquipCofObj::dataHash.end()) continue;
        const Equipment& base = *it->second;
        // Copies only the ItemData part, so the attribute values stay behind, and the changes
        // below leave the shared catalogue entry untouched.
        ItemData item = base;  // the catalogue's name, grade, type, price and summary
        item.category = ItemData::CATEGORY_EQUIP;
        item.count = e["count"].asInt();
        item.quality = e["quality"].asInt();
        res.prop.push_back(item);
    }
}

// Reads other keys than reset does: teamExp for exp and tacticalIntegral for tacIntegral. With exp
// at 100, a teamExp of 50 makes 150. The bonus parts and the item lists stay as they are.
void DropReward::addReward(const Value& reward) {
    if (reward.isNull()) return;
    fp += reward["fp"].asInt();
    fk += reward["fk"].asInt();
    exp += reward["teamExp"].asInt();
    coachExp += reward["coachExp"].asInt();
    tacticalIntegral += reward["tacticalIntegral"].asInt();
    prestige += reward["prestige"].asInt();
}

}  // namespace dugout
