#include "game/uiComponent/imgTobren/PictureName.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

#include "game/core/Config.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/WCTeamInfo.h"

namespace dugout {
namespace {

// The crest ids of the three tables, gathered again whenever one of them has changed its size (the
// footballers' catalogue is large and is read once, not on every crest).
const std::set<int>& crestIds() {
    static std::set<int> ids;
    static std::tuple<std::size_t, std::size_t, std::size_t> sizes{~0u, ~0u, ~0u};
    const auto now =
        std::make_tuple(TeamLogoCofObj::dataHash.size(), PlayerCofObj::dataHash.size(), WCTeamCofObj::datas.size());
    if (now == sizes) return ids;
    sizes = now;
    ids.clear();
    for (const auto& [key, logo] : TeamLogoCofObj::dataHash)
        if (logo) ids.insert(logo->logoId);
    for (const auto& [key, player] : PlayerCofObj::dataHash)
        if (player) ids.insert(player->teamid);
    for (const auto& team : WCTeamCofObj::datas)
        if (team) ids.insert(team->teamId);
    ids.insert(PictureName::UNKNOWN_RIVAL_CREST);
    ids.erase(0);
    return ids;
}

// The footballers' logo ids, gathered again whenever the catalogue has changed its size.
const std::set<int>& portraitIds() {
    static std::set<int> ids;
    static std::size_t size = ~std::size_t{0};
    if (PlayerCofObj::dataHash.size() == size) return ids;
    size = PlayerCofObj::dataHash.size();
    ids.clear();
    for (const auto& [key, player] : PlayerCofObj::dataHash)
        if (player && player->logoId > 0) ids.insert(player->logoId);
    return ids;
}

std::string equipmentName(int equipmentId, int type, int quality, int exclusivePlayerId) {
    if (exclusivePlayerId != 0) return "item_q_" + std::to_string(exclusivePlayerId);
    if (type == 0) return "item_q_0_" + std::to_string(equipmentId);
    return "item_q_" + std::to_string(type) + "_" + std::to_string(quality);
}

// The equipment pictures the catalogue's rows name, gathered again whenever it has changed its size or its
// first or last row (a catalogue read anew).
const std::set<std::string>& equipmentNames() {
    static std::set<std::string> names;
    static std::tuple<std::size_t, const Equipment*, const Equipment*> seen{~std::size_t{0}, nullptr, nullptr};
    const auto& rows = EquipCofObj::dataHash;
    const auto now = rows.empty()
                         ? std::make_tuple(std::size_t{0}, static_cast<const Equipment*>(nullptr),
                                           static_cast<const Equipment*>(nullptr))
                         : std::make_tuple(rows.size(), static_cast<const Equipment*>(rows.begin()->second.get()),
                                           static_cast<const Equipment*>(rows.rbegin()->second.get()));
    if (now == seen) return names;
    seen = now;
    names.clear();
    // An exclusive piece is also drawn with the plain picture of its type and quality where its footballer is
    // not known. A piece's quality is its own, not the row's: a row holds a coefficient for each quality its
    // pieces may have, and each of those qualities has its picture.
    for (const auto& [key, row] : EquipCofObj::dataHash) {
        if (!row) continue;
        names.insert(equipmentName(row->equipmentId, row->type, row->quality, row->exclusivePlayerId));
        names.insert(equipmentName(row->equipmentId, row->type, row->quality, 0));
        for (std::size_t q = 0; q < row->propertyCoefficients.size(); ++q)
            names.insert(equipmentName(row->equipmentId, row->type, static_cast<int>(q), 0));
    }
    return names;
}

}  // namespace

// Before its tables are read (a screen drawn on its own, without the game's data) no id can be judged, and
// every positive one is taken at its word.
bool PictureName::isCrest(int logoId) {
    if (logoId <= 0) return false;
    if (TeamLogoCofObj::dataHash.empty() && PlayerCofObj::dataHash.empty() && WCTeamCofObj::datas.empty()) return true;
    return crestIds().count(logoId) > 0;
}

bool PictureName::isCoach(int coachId) {
    return coachId >= 1 && coachId <= coach::Coach::COACH_COUNT;
}

bool PictureName::isProp(int propId) {
    return propId > 0 && (PropCofObj::dataHash.empty() || PropCofObj::dataHash.count(propId) > 0);
}

bool PictureName::isPortrait(int logoId) {
    return logoId > 0 && (PlayerCofObj::dataHash.empty() || portraitIds().count(logoId) > 0);
}

std::string PictureName::portrait(int logoId) {
    return isPortrait(logoId) ? "p_" + std::to_string(logoId) : std::string();
}

std::string PictureName::crest(int logoId) {
    return isCrest(logoId) ? "t_" + std::to_string(logoId) : std::string();
}

std::string PictureName::crest(const Value& logoId) {
    if (logoId.isNumber()) {
        // A whole number within an id's range; a wire format may carry it as a double.
        const double id = logoId.asNumber();
        const bool whole = id >= 1 && id <= INT32_MAX && id == std::floor(id);
        return whole ? crest(static_cast<int>(id)) : std::string();
    }
    if (!logoId.isString()) return {};
    const std::string text = logoId.asString();
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return crest(id);
}

std::string PictureName::coachHead(int coachId) {
    return coachId == 0 || isCoach(coachId) ? "c_head_" + std::to_string(coachId) : std::string();
}

std::string PictureName::coachFigure(int coachId) {
    return isCoach(coachId) ? "c_qs_" + std::to_string(coachId) : std::string();
}

std::string PictureName::prop(int propId) {
    return isProp(propId) ? "item_p_" + std::to_string(propId) : std::string();
}

std::string PictureName::equipment(int equipmentId, int type, int quality, int exclusivePlayerId) {
    if (type < 0 || quality < 0 || exclusivePlayerId < 0 || (type == 0 && equipmentId <= 0)) return {};
    std::string name = equipmentName(equipmentId, type, quality, exclusivePlayerId);
    return EquipCofObj::dataHash.empty() || equipmentNames().count(name) > 0 ? name : std::string();
}

std::string PictureName::url(const std::string& name) {
    return name.empty() ? std::string() : Config::getLoadResourceUrl(name);
}

}  // namespace dugout
