/*
 * Keeps one record of growth rules per card quality and answers lookups from the JSON objects
 * inside it. The single-figure getters mostly go through baseData, which puts a shared null value
 * in place of a missing row, so they need no check of their own.
 */
#include "game/gameConfigData/PlayerConfigCofobj.h"

#include <string>

namespace dugout {

namespace {
// Lives at namespace scope because baseData returns a reference, which must still be valid after
// the call.
const Value kNone;

const PlayerConfigData* rowOf(int quality) {
    auto it = PlayerConfigCofobj::dataHash.find(quality);
    return it == PlayerConfigCofobj::dataHash.end() ? nullptr : it->second.get();
}
}  // namespace

// The reference points into the stored row, and reading the table again may replace that row, so
// use it at once and do not keep it.
const Value& PlayerConfigCofobj::baseData(int quality) {
    const auto* row = rowOf(quality);
    return row ? row->baseData : kNone;
}

int PlayerConfigCofobj::getEquipOpenGridByQuality(int quality) {
    return baseData(quality)["equipStorageSize"].asInt();
}
int PlayerConfigCofobj::getNeedBreakFpByQuality(int quality) {
    return baseData(quality)["breakFp"].asInt();
}
int PlayerConfigCofobj::getNeedChipCount(int quality) {
    return baseData(quality)["needChipCount"].asInt();
}
int PlayerConfigCofobj::getGainChipCount(int quality) {
    return baseData(quality)["gainChipCount"].asInt();
}
int PlayerConfigCofobj::getBreakSalaryRatio(int quality) {
    return baseData(quality)["breakSalaryRatio"].asInt();
}
int PlayerConfigCofobj::getBreakColor(int quality) {
    return baseData(quality)["breakColor"].asInt();
}

int PlayerConfigCofobj::getUpgradeFkRatio(int quality, int breakCount) {
    // Only a count of exactly 0 takes rate A; 1, 2 and above take rate B.
    return baseData(quality)[breakCount == 0 ? "upgradeFkRatioA" : "upgradeFkRatioB"].asInt();
}

std::vector<Value> PlayerConfigCofobj::getExchangeCondition(int quality) {
    const auto* row = rowOf(quality);
    const Value& e = row ? row->exchangeData : kNone;
    // Callers pick these by position, so the order is part of the contract. There are four entries
    // even when the quality has no row.
    return {e["chip_count"], e["prop_count"], e["player_exp"], e["improve_rate"]};
}

int PlayerConfigCofobj::getLevelUpExpByBreakCount(int quality, int breakCountLvel) {
    const auto* row = rowOf(quality);
    // JSON object keys are text, so a count of 3 is looked up as "3".
    return row ? row->breakUpgradeExp[std::to_string(breakCountLvel)].asInt() : 0;
}

void PlayerConfigCofobj::recevie(const TableRow& row) {
    auto c = std::make_shared<PlayerConfigData>();
    // The key comes from column 1, not column 0.
    c->quality = row.intAt(1);
    c->baseData = row.jsonAt(2, TableRow::Json::Commented);
    c->breakUpgradeExp = row.jsonAt(4, TableRow::Json::Commented);
    c->exchangeData = row.jsonAt(5, TableRow::Json::Commented);
    dataHash[c->quality] = std::move(c);
}

}  // namespace dugout
