/*
 * Builds the shared map of reward bundles from table rows. Plain items and equipment come from two
 * separate columns but end up in one item list, told apart by their category.
 */
#include "game/gameConfigData/RewardCofObj.h"

#include "game/gameConfigData/TableValues.h"

namespace dugout {

namespace {
void appendItems(std::vector<ItemData>& items, const Value& list, int category) {
    for (const auto& entry : list.elements()) {
        // An entry without an id names nothing to give, so it is left out of the list.
        if (!entry.has("id")) continue;
        ItemData item;
        item.equipmentId = entry["id"].asInt();
        item.count = entry["count"].asInt();
        item.rate = entry["rate"].asInt();
        item.category = category;
        items.push_back(item);
    }
}
}  // namespace

std::shared_ptr<Reward> RewardCofObj::get(int id) {
    auto it = dataHash.find(id);
    return it == dataHash.end() ? nullptr : it->second;
}

void RewardCofObj::recevie(const TableRow& row) {
    // An empty or non-numeric id reads as 0, so a line of column titles is skipped here before its
    // other columns can raise a JSON error.
    if (row.intAt(0) < 1) return;
    auto r = std::make_shared<Reward>();
    r->id = row.intAt(0);
    r->type = row.intAt(1);
    r->fp = row.intAt(2);
    r->fk = row.intAt(3);
    r->teamExp = row.intAt(4);
    r->playerExp = row.intAt(5);
    r->trainPoint = row.intAt(6);
    appendItems(r->item, row.jsonAt(7, TableRow::Json::Standard), 0);
    const Value chips = row.jsonAt(8, TableRow::Json::Standard);
    for (const auto& e : chips.elements()) {
        r->playerChip.push_back({e["id"].asInt(), e["count"].asInt()});
    }
    r->tacticalIntegral = row.intAt(10);
    r->prestige = row.intAt(11);
    // Adds to the same list as column 7, so equipment follows the plain items. Columns 7, 8, 12
    // and 14 must each hold JSON, "[]" for none, or the whole bundle is dropped.
    appendItems(r->item, row.jsonAt(12, TableRow::Json::Standard), ItemData::CATEGORY_EQUIP);
    r->player = toIntList(row.jsonAt(14, TableRow::Json::Standard));
    r->unionContribution = row.intAt(15);
    r->unionPrestige = row.intAt(16);
    dataHash[r->id] = std::move(r);
}

}  // namespace dugout
