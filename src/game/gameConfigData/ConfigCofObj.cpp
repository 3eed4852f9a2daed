/*
 * Keeps the server's settings as parsed JSON values and answers questions about prices, limits,
 * times and rates from them. recevie() fills dataHash, the one store that the accessors share by
 * way of get(), so until it has run they give their neutral or default values. The helpers at the
 * top hold the lookups that several accessors need: clamped list access, search by a field, split
 * texts and copy prices. Lookups hand out references to stored values or to two shared constants,
 * not copies.
 */
#include "game/gameConfigData/ConfigCofObj.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace dugout {

namespace {

// The accessors return references, so the "nothing found" results must be objects that outlive the
// call.
const Value kNull;
const Value kEmptyList = Value::array();

// Entry `index` of a list, the last entry past its end; null for an empty list or a negative index.
const Value& clamped(const Value& list, int index) {
    // Both tests must come before the arithmetic: size() - 1 would wrap round for an empty list,
    // and a negative index cast to size_t would become huge and pick the last entry. With three
    // entries, index 5 gives min(5, 2) = 2.
    if (list.empty() || index < 0) return kNull;
    std::size_t i = std::min(static_cast<std::size_t>(index), list.size() - 1);
    return list[i];
}

// The result refers into the list itself, so the list must outlive it. No match gives null, and a
// field read from that null ends as 0 or null in the accessors.
template <class Pred>
const Value& firstWhere(const Value& list, Pred pred) {
    for (const auto& entry : list.elements()) {
        if (pred(entry)) return entry;
    }
    return kNull;
}

// One of the two numbers in a text "books,percent".
int skillPart(int level, int part) {
    std::string text =
        ConfigCofObj::get(ConfigData::PLAYER_SKILL_POINT_INGO)["skillGradeConfig"][std::to_string(level)].asString();
    std::size_t comma = text.find(',');
    // For "5,30" part 0 is "5" and part 1 is "30". Without a comma, substr(0, npos) takes the
    // whole text as part 0, and part 1 is empty.
    std::string piece = part == 0 ? text.substr(0, comma) : comma == std::string::npos ? "" : text.substr(comma + 1);
    return Value(piece).asInt();
}

// A price listed for the player himself wins over the price of his quality. Without a "quality"
// table the answer is 0, even if the player is listed.
int copyPrice(int settingId, int playerId, int quality) {
    const Value& setting = ConfigCofObj::get(settingId);
    if (!setting.has("quality")) return 0;
    const Value& players = setting["player"];
    std::string key = std::to_string(playerId);
    if (players.has(key)) return players[key].asInt();
    return setting["quality"][std::to_string(quality)].asInt();
}

}  // namespace

// Settings whose ids are not among the rows stay as they were, since dataHash is not cleared. A
// replaced setting keeps its map entry, so a reference that get() returned for it shows the new
// value.
void ConfigCofObj::recevie(const Value& rows) {
    for (const auto& row : rows.elements()) {
        int id = row["id"].asInt();
        auto parsed = json::parse(row["value"].asString());
        if (!parsed) {
            log::debug("ConfigCofObj", "{} 数据库 t_config 表有错误！！！！！！！！！！！！！！！！！", id);
            // A text that does not parse costs only its own row; an earlier setting of the same id
            // stays in force.
            continue;
        }
        if (id == NEVER_KEPT) continue;
        dataHash[id] = ConfigData{id, std::move(parsed.value)};
    }
}

const Value& ConfigCofObj::get(int id) {
    auto it = dataHash.find(id);
    return it == dataHash.end() ? kNull : it->second.value;
}

int ConfigCofObj::getPowerRecoverTime() {
    return get(POWER)["timePerRecover"].asInt();
}
int ConfigCofObj::getFreeTimes() {
    return get(POWER)["freeTimes"].asInt();
}

int ConfigCofObj::getBuyPowerFK(int times) {
    const Value& prices = get(POWER)["fkForFill"];
    std::string key = std::to_string(times);
    // The key is tested first because a missing price would read as 0, which means free.
    return prices.has(key) ? prices[key].asInt() : -1;
}

std::vector<int> ConfigCofObj::getTranferPriceList() {
    const Value& s = get(ConfigData::TRANFER_PRICE);
    // The order is fixed: normal, sutra, extreme, chip. A missing price takes its place as 0, so
    // the list has four entries in each case.
    return {s["normalCard"].asInt(), s["sutraCard"].asInt(), s["extremeCard"].asInt(), s["chipCard"].asInt()};
}

int ConfigCofObj::extremeCardCount() {
    return get(ConfigData::TRANFER_PRICE)["extremeCardCount"].asInt();
}

int ConfigCofObj::getSkillUpgradePoint(int level) {
    // The cost grows in step with the level: with fpForUpgrade 50, level 3 costs 150.
    return get(ConfigData::PLAYER_SKILL_POINT_INGO)["fpForUpgrade"].asInt() * level;
}
int ConfigCofObj::getMaxSkillPoint() {
    return get(ConfigData::PLAYER_SKILL_POINT_INGO)["maxSkillPoint"].asInt();
}
int ConfigCofObj::getNeedSkillBookCount(int level) {
    return skillPart(level, 0);
}
int ConfigCofObj::getNeedSkillPercent(int level) {
    // The stored percentage is 10 higher than the result: "5,30" gives 20.
    return skillPart(level, 1) - 10;
}

std::int64_t ConfigCofObj::getTariningTime(int times) {
    // The list holds minutes, with index 0 for no training yet. asNumber() keeps fractions until
    // the product is cast, so 1.5 becomes 90000.
    return static_cast<std::int64_t>(clamped(get(19), times).asNumber() * 60 * 1000);
}

int ConfigCofObj::getTariningAddPropertyType(int id) {
    return firstWhere(get(20), [id](const Value& e) { return e["id"].asInt() == id; })["property"].asInt();
}

int ConfigCofObj::getTariningOpenLevel(int id, int initType) {
    const Value& spot = firstWhere(get(20), [id](const Value& e) { return e["id"].asInt() == id; });
    // The sign is checked before the cast, which would turn a negative type into a huge index.
    return initType < 0 ? 0 : spot["unlockGrade"][static_cast<std::size_t>(initType)].asInt();
}

int ConfigCofObj::getTariningTimes(int position, int propertyType) {
    const Value& entry = firstWhere(get(21), [position](const Value& e) { return e["position"].asInt() == position; });
    return propertyType < 0 ? 0 : entry["ratio"][static_cast<std::size_t>(propertyType)].asInt();
}

int ConfigCofObj::getTariningExpend(int times) {
    return clamped(get(22), times).asInt();
}

const Value& ConfigCofObj::getBuySalaryCap() {
    return get(ConfigData::BUY_SALARYCAP);
}
int ConfigCofObj::getBuySalaryCapMaxTimes() {
    // The number of purchases allowed is the length of the price list, one entry for each
    // purchase.
    return static_cast<int>(get(ConfigData::BUY_SALARYCAP)["salaryCost"].size());
}

int ConfigCofObj::peakHegemonyMaxCount() {
    return get(ConfigData::PEAKHEGEMONY_EXPEND)["maxTimes"].asInt();
}
int ConfigCofObj::peakHegemonyBuyExpend() {
    return get(ConfigData::PEAKHEGEMONY_EXPEND)["fkPerTime"].asInt();
}
int ConfigCofObj::arenaExpend() {
    return get(ConfigData::ARENA_EXPEND)["fkForDouble"].asInt();
}
int ConfigCofObj::arenaMaxCount() {
    return get(ConfigData::ARENA_EXPEND)["maxTimes"].asInt();
}
int ConfigCofObj::arenaBuyCountExpend() {
    return get(ConfigData::ARENA_EXPEND)["fkPerTime"].asInt();
}
int ConfigCofObj::arenaResetExpend() {
    return get(ConfigData::ARENA_EXPEND)["fkForReset"].asInt();
}

int ConfigCofObj::getJumpPKExpend(int teamLevel) {
    const Value& s = get(ConfigData::JUMP_PK);
    // The free range includes free_grade itself: with free_grade 20, level 20 pays nothing and
    // level 21 pays fkPerTime.
    return teamLevel <= s["free_grade"].asInt() ? 0 : s["fkPerTime"].asInt();
}

int ConfigCofObj::wipeOutExpend(int circuit) {
    const Value& s = get(ConfigData::WIPE_OUT);
    std::string key = std::to_string(circuit);
    // Key "0" holds the price for circuits that have none of their own.
    return s.has(key) ? s[key].asInt() : s["0"].asInt();
}

int ConfigCofObj::contributionFpExchangeRate() {
    return get(38)["needFp"].asInt();
}
int ConfigCofObj::contributionPropExchangeRate() {
    return get(38)["needProp"].asInt();
}
int ConfigCofObj::getCostContributionByPostion(int postion) {
    if (postion < 1) return 0;
    // Positions count from 1 and the list from 0, so position 1 reads entry 0.
    return get(38)["costContribution"][static_cast<std::size_t>(postion - 1)].asInt();
}

int ConfigCofObj::copyPlayerexpend(int playerId, int quality) {
    return copyPrice(ConfigData::COPE_PLAYER, playerId, quality);
}
int ConfigCofObj::copyChipexpend(int playerId, int quality) {
    return copyPrice(ConfigData::COPE_CHIP, playerId, quality);
}

int ConfigCofObj::getExclusiveRate() {
    return get(ConfigData::EXCLUSIVE_RATE)["rate"].asInt();
}
const Value& ConfigCofObj::getGreenLegendData() {
    return get(ConfigData::GREEN_LEGEND_ROAD_CONFIG);
}
const Value& ConfigCofObj::getEuropeanClubCfg() {
    return get(ConfigData::EUROPEAN_CLUB_CAHANLLEGE);
}

const Value& ConfigCofObj::getCircuitExtend(int type) {
    const Value& costs = get(ConfigData::CIRCUIT_EXTEND)[std::to_string(type)];
    // Anything but an array is swapped for the empty list, so callers can loop over the result
    // without a check.
    return costs.isArray() ? costs : kEmptyList;
}

const Value& ConfigCofObj::getTeamLogo() {
    const Value& logos = get(ConfigData::TEAM_LOGO);
    return logos.isArray() ? logos : kEmptyList;
}

int ConfigCofObj::getCircuitEctypePlayer(int circuitId) {
    for (const auto& member : get(ConfigData::CIRCUIT_ECTYPE_PLAYER).members()) {
        // Keys are player ids as text and values are circuit ids. Integer division drops the last
        // three digits, so 12001 and 12999 both give 12 and match; the first matching member wins.
        if (member.value.asInt() / 1000 == circuitId / 1000) return Value(member.key).asInt();
    }
    return 0;
}

std::string ConfigCofObj::getImageUrl() {
    return get(ConfigData::IMAGE_URL).asString();
}

const Value& ConfigCofObj::getEquipTipsByEquipType(int type) {
    return firstWhere(get(ConfigData::EQUIP_TIPS_INFO),
                      [type](const Value& e) { return e["equipmentType"].asInt() == type; })["qualityToCircuit"];
}

int ConfigCofObj::getSkillShootProbability(int type, int level) {
    static const char* const kGrades[] = {"good", "great", "perfect"};
    // The checks keep type inside kGrades and level - 1 from wrapping below zero. Type 2 at level
    // 3 reads entry 2 of "great".
    if (type < 1 || type > 3 || level < 1) return 0;
    return get(ConfigData::SKILL_SHOOT_PROBABILITY)[kGrades[type - 1]][static_cast<std::size_t>(level - 1)].asInt();
}

const Value& ConfigCofObj::getGameGuid() {
    const Value& guide = get(ConfigData::GAME_GUID_CONFIG);
    return guide.isArray() ? guide : kEmptyList;
}

int ConfigCofObj::getKuafuTimeHourse() {
    return get(KUAFU_ID)["reward_hour"].asInt();
}

int ConfigCofObj::getKuafumax_times() {
    const Value& s = get(KUAFU_ID);
    // Testing for the key keeps a limit of 0 that the server sent apart from no limit sent, which
    // gives 15.
    return s.has("max_times") ? s["max_times"].asInt() : 15;
}

int ConfigCofObj::getKuafufkPerTime() {
    const Value& s = get(KUAFU_ID);
    return s.has("fkPerTime") ? s["fkPerTime"].asInt() : 20;
}

}  // namespace dugout
