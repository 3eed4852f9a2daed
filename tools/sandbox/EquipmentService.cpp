// The club's equipment, worn (with a player id) or in the bags. Every change reaches the client as the
// equipment update list of "PushService.updateInfo": adds filed by state, updates by wearer, removals
// with the wearer's id, before the reply.
#include <algorithm>

#include "Clubs.h"
#include "Equipment.h"
#include "Services.h"
#include "Tables.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// Price of one added cell, so extendStorage asks 150 coupons for three cells.
constexpr int kStorageCellCoupons = 50;
constexpr int kSpecialMakeCoupons = 20;
// Multiplied by the supplier's rank in attainEquipment: a paid make at the third supplier costs
// 3000 coins.
constexpr int kMakeCoinsPerSupplier = 1000;
// The equipment's refusals, each with its own wording: no such piece, the storage or making bag full, nothing
// made yet, coins or coupons short, materials short, no free place on the card.
constexpr int kNoSuchPiece = 1800000, kStorageFull = 1800008, kNotMade = 1800014, kShortOfCoins = 400003,
              kShortOfCoupons = 400004, kNotEnough = 1800006, kPlacesFull = 1800011;

// Scans the table and returns a pointer into it, or null when no row carries the id. Callers have
// to test for null, because a club can hold a piece whose row the table lacks.
const Tables::Row* rowOf(World& world, long long equipmentId) {
    for (const auto& row : world.tables().rows("t_equipment"))
        if (row.number("equipmentId", 0) == equipmentId) return &row;
    return nullptr;
}

// Finds the row of one slot, footballer and level. A footballer of 0 selects the general pieces.
// The result 0 stands for "no such row", which callers test before using the id.
long long rowId(World& world, int type, long long footballer, int grade) {
    for (const auto& row : world.tables().rows("t_equipment"))
        if (row.number("type", 4) == type && row.number("exclusivePlayerId", 24) == footballer &&
            row.number("grade", 3) == grade)
            return row.number("equipmentId", 0);
    return 0;
}

// Ids from the counter that the club's cards and records share.
std::int64_t nextId(World& world) {
    // A reference, so that the raised counter lands in the world's state. With no counter stored
    // yet, the first call returns 500001 and leaves 500002 for the next.
    auto& state = world.state();
    auto id = state.value("nextCardId", std::int64_t{500001});
    state["nextCardId"] = id + 1;
    return id;
}

// Reads a table cell that holds a JSON list as text. Exceptions are switched off in the parse, so
// malformed text yields a discarded value, which is no array and comes back as an empty list.
json listAt(const Tables::Row& row, const char* column, std::size_t position) {
    auto parsed = json::parse(row.text(column, position), nullptr, false);
    return parsed.is_array() ? parsed : json::array();
}

// Returns the list inside the club itself, so edits through the reference change the club. A
// missing or non-array entry is first replaced by an empty list, which lets callers loop and push
// without checks.
json& pieces(Call& call) {
    auto& list = call.club()["equipments"];
    if (!list.is_array()) list = json::array();
    return list;
}

// The pointer leads into the JSON array's own storage. Adding or erasing elements can move them,
// so a caller that changes the list must look the piece up again afterwards.
json* find(json& list, long long id) {
    for (auto& p : list)
        if (p.value("id", 0LL) == id) return &p;
    return nullptr;
}

// A piece without a state counts as state 0, that is, as taking a storage cell.
int inState(const json& list, int state) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const json& p) { return p.value("state", 0) == state; }));
}

// Works on a copy, so the update mark stays out of the stored piece. In this code 1 marks an add,
// 2 a removal and 3 an update. The copy is a snapshot: take it after the piece's fields are set,
// and before the piece is erased.
json entry(const json& piece, int updateType) {
    json e = piece;
    e["updateType"] = updateType;
    return e;
}

// The card's strength with what it now wears.
json recountCard(Call& call, long long cardId) {
    // Writes the new strength into the club's own card, then returns a marked copy for the push.
    // Change the wearer or the piece first, since the recount works from the club as it stands at
    // the call.
    for (auto& card : call.club()["players"]) {
        if (card.value("id", 0LL) != cardId) continue;
        Equipment::recountCap(call.world, call.club(), card);
        json entry = card;
        entry["updateType"] = 3;
        return entry;
    }
    // Becomes a JSON null, which callers test so that they leave "teamPlayers" out of the push.
    return nullptr;
}

// The list is taken by value, so settling fills in the attributes of the pushed copies and not of
// the stored pieces. Entries marked 2 are skipped, because the client is only dropping those.
// Other sections of the same push, such as coins or cards, come in through `extra`.
void pushUpdate(Call& call, json equipments, json extra = json::object()) {
    for (auto& piece : equipments)
        if (piece.value("updateType", 0) != 2) Equipment::settle(call.world, piece);
    extra["equipments"] = std::move(equipments);
    call.push("PushService.updateInfo", extra);
}

// A made piece: the supplier's kinds grow with its rank; now and then a worthless one, but never from the
// day's free make.
json make(Call& call, int supplier, bool free) {
    // The free test stands first, so a free make skips the roll for a worthless piece. Quality is
    // the supplier's rank shifted by a small roll and held within 1 to 6: rank 1 with a roll of -1
    // gives 0, which is raised to 1. The piece goes into the making bag at the first level.
    auto& world = call.world;
    const auto teamId = call.club()["team"].value("teamId", 0LL);
    if (!free && world.random(0, 4) == 0) return Equipment::piece(world, teamId, 3200 + world.random(1, 3), 0, 2);
    const int type = static_cast<int>(world.random(1, 4));
    const int quality = std::clamp(supplier + static_cast<int>(world.random(-1, 1)), 1, 6);
    return Equipment::piece(world, teamId, rowId(world, type, 0, 1), quality, 2);
}

// The fallback of 5 cells matches the one used where the storage size is checked, so client and
// server agree on a club that has no size stored.
json statUpdate(const json& stat) {
    return {{"equipProviderState", stat.value("equipProviderState", 0)},
            {"freeAttainEquip", stat.value("freeAttainEquip", 0)},
            {"storageSize", stat.value("storageSize", 5)}};
}

// The state holds one bit for the open supplier, and this finds the bit's place counted from 1.
// State 8 is halved to 4, 2 and 1, giving 4; states 0 and 1 both give the first supplier.
int supplierOf(long long state) {
    int n = 1;
    while (state > 1) state >>= 1, ++n;
    return n;
}

const Services::Answer getAllUserEquipments("EquipmentService.getAllUserEquipments",
                                            [](Call& call) { return call.clubList("equipments"); });

// One piece from the open supplier: the first make of the day is free, then coins by the supplier's rank.
// A make moves the chain one supplier on, or, by chance, back to the first.
const Services::Answer attainEquipment("EquipmentService.attainEquipment", [](Call& call) {
    auto& club = call.club();
    // Looking up "team" next may insert a key, but the JSON object is a std::map underneath, so
    // this reference stays valid.
    auto& stat = club["stat"];
    auto& team = club["team"];
    const int supplier = supplierOf(stat.value("equipProviderState", 0LL));
    // The client has to name the supplier that the stored state has open. This and the other
    // refusals come before anything is changed.
    if (call.number("providerId") != supplier) throw ServiceError{ErrorCode::kBadParameter, "supplier not open"};
    // Worthless pieces count towards these 21 places too, until saleAll removes them.
    if (inState(pieces(call), 2) >= 21) throw ServiceError{kStorageFull, "making bag full"};
    // A value below 1 means that the free make is still unused; taking it sets 1, and later makes
    // go through the coin branch.
    const bool free = stat.value("freeAttainEquip", 0) < 1;
    if (free) {
        stat["freeAttainEquip"] = 1;
    } else {
        const long long cost = kMakeCoinsPerSupplier * supplier;
        if (team.value("fp", 0LL) < cost) throw ServiceError{kShortOfCoins, "not enough coins"};
        team["fp"] = team.value("fp", 0LL) - cost;
    }
    // The fifth supplier is the last, so a make there goes back to the first without a roll.
    const bool onward = supplier < 5 && call.world.random(0, 2) != 0;
    // Moving on from supplier 2 stores 1 << 2 = 4, which supplierOf reads as supplier 3. The piece
    // below still uses the rank read before this change.
    stat["equipProviderState"] = onward ? (1LL << supplier) : 0;
    auto made = make(call, supplier, free);
    pieces(call).push_back(made);
    call.world.changed();
    // Built after the payment, so the client receives the balances that are left. The piece
    // travels in this push, while the reply itself carries just a result code.
    pushUpdate(
        call, json::array({entry(made, 1)}),
        {{"teamStatUpdateInfo", statUpdate(stat)}, {"teamUpdateInfo", {{"fp", team["fp"]}, {"fk", team["fk"]}}}});
    return json{{"result", 0}};
});

// The special supplier: coupons for a piece of the fourth rank, and the chain stands at the fourth.
const Services::Answer transnationalProvide("EquipmentService.transnationalProvide", [](Call& call) {
    auto& club = call.club();
    auto& team = club["team"];
    // Checked before the coupons are taken, so a full bag costs the player nothing.
    if (inState(pieces(call), 2) >= 21) throw ServiceError{kStorageFull, "making bag full"};
    if (team.value("fk", 0LL) < kSpecialMakeCoupons) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - kSpecialMakeCoupons;
    // 8 is the bit that supplierOf reads as the fourth supplier.
    club["stat"]["equipProviderState"] = 8;
    // A general piece of a random slot at the first level, with quality fixed at 4 and placed in
    // the making bag.
    auto made = Equipment::piece(call.world, team.value("teamId", 0LL),
                                 rowId(call.world, static_cast<int>(call.world.random(1, 4)), 0, 1), 4, 2);
    pieces(call).push_back(made);
    call.world.changed();
    pushUpdate(call, json::array({entry(made, 1)}),
               {{"teamStatUpdateInfo", statUpdate(club["stat"])},
                {"teamUpdateInfo", {{"fp", team["fp"]}, {"fk", team["fk"]}}}});
    return json{{"result", 0}};
});

// The worthless pieces of the making bag, sold for their table price.
const Services::Answer saleAll("EquipmentService.saleAll", [](Call& call) {
    auto& list = pieces(call);
    auto& team = call.club()["team"];
    json removed = json::array();
    for (auto it = list.begin(); it != list.end();) {
        // Type 0 is what marks a piece as worthless. Those in another state are left alone.
        if (it->value("state", 0) == 2 && it->value("type", 0) == 0) {
            const auto* row = rowOf(call.world, it->value("equipmentId", 0LL));
            // A piece whose row is missing is still removed, but adds no coins.
            team["fp"] = team.value("fp", 0LL) + (row ? row->number("price", 23) : 0);
            // The copy for the client is made before the erase, which destroys the element. Erase
            // returns the following position, so the loop advances itself in the other branch
            // alone.
            removed.push_back(entry(*it, 2));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    call.world.changed();
    pushUpdate(call, removed, {{"teamUpdateInfo", {{"fp", team["fp"]}}}});
    return json{{"result", 0}};
});

// The making bag's equipment into the storage, as far as its cells reach.
const Services::Answer attainAll("EquipmentService.attainAll", [](Call& call) {
    auto& list = pieces(call);
    const int size = call.club()["stat"].value("storageSize", 5);
    // Cells still open: a size of 5 with 3 pieces stored lets two move. A full storage gives 0 or
    // less, so nothing moves and the request ends in the refusal below.
    int free = size - inState(list, 0);
    json moved = json::array();
    for (auto& p : list) {
        if (free <= 0) break;
        // Worthless pieces stay behind for saleAll. The others keep their place in the one shared
        // list, since the bag a piece lies in is just its state.
        if (p.value("state", 0) != 2 || p.value("type", 0) == 0) continue;
        p["state"] = 0;
        moved.push_back(entry(p, 3));
        --free;
    }
    if (moved.empty()) throw ServiceError{kNotMade, "nothing collected"};
    call.world.changed();
    pushUpdate(call, moved);
    return json{{"result", 0}};
});

// A storage piece onto a card: a piece of the same slot that the card wears goes back to the storage.
const Services::Answer addEquipment("EquipmentService.addEquipment", [](Call& call) {
    auto& list = pieces(call);
    const auto cardId = call.number("playerId");
    auto* piece = find(list, call.number("equipmentId"));
    if (!piece || piece->value("state", 0) != 0) throw ServiceError{kNoSuchPiece, "no such piece in the storage"};
    // Each changed piece is collected here, so that the client gets the swapped-out piece and the
    // new one in a single push.
    json changes = json::array();
    int worn = 0;
    for (auto& p : list) {
        if (p.value("playerId", 0LL) != cardId) continue;
        // A piece of the same slot gives way and is not counted as worn. No storage check is
        // needed for such a swap, as the new piece leaves a cell when the old one takes one.
        if (p.value("type", 0) == piece->value("type", 0)) {
            p["playerId"] = 0;
            p["state"] = 0;
            changes.push_back(entry(p, 3));
        } else {
            ++worn;
        }
    }
    if (worn >= 4) throw ServiceError{kPlacesFull, "no free place"};
    (*piece)["playerId"] = cardId;
    (*piece)["state"] = 1;
    // Copied after the wearer and state are set, so the client files the piece under its card.
    changes.push_back(entry(*piece, 3));
    json extra = json::object();
    // The strength is recounted once both the old and the new piece are in their final places; an
    // earlier count would mix the two outfits.
    if (auto card = recountCard(call, cardId); !card.is_null()) extra["teamPlayers"] = json::array({card});
    call.world.changed();
    pushUpdate(call, changes, extra);
    return json{{"result", 0}};
});

// Takes a worn piece back into the storage. The wearer named by the client must match the stored
// one, and a storage cell must be free; both are checked before the piece changes.
const Services::Answer removeEquipment("EquipmentService.removeEquipment", [](Call& call) {
    auto& list = pieces(call);
    const auto cardId = call.number("playerId");
    auto* piece = find(list, call.number("equipmentId"));
    if (!piece || piece->value("playerId", 0LL) != cardId) throw ServiceError{kNoSuchPiece, "not worn by that card"};
    if (inState(list, 0) >= call.club()["stat"].value("storageSize", 5))
        throw ServiceError{kStorageFull, "storage full"};
    (*piece)["playerId"] = 0;
    (*piece)["state"] = 0;
    json extra = json::object();
    // The piece has already lost its wearer here, so the new strength no longer includes it.
    if (auto card = recountCard(call, cardId); !card.is_null()) extra["teamPlayers"] = json::array({card});
    call.world.changed();
    pushUpdate(call, json::array({entry(*piece, 3)}), extra);
    return json{{"result", 0}};
});

const Services::Answer extendStorage("EquipmentService.extendStorage", [](Call& call) {
    auto& club = call.club();
    // Zero or a negative size is raised to one cell; otherwise a negative count would make the
    // price negative and add coupons.
    const auto cells = std::max(1LL, call.number("size"));
    auto& team = club["team"];
    if (team.value("fk", 0LL) < kStorageCellCoupons * cells) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - kStorageCellCoupons * cells;
    club["stat"]["storageSize"] = club["stat"].value("storageSize", 5) + cells;
    call.world.changed();
    // Pushed directly and not through pushUpdate, because no piece changes and the message needs
    // no equipment list.
    call.push("PushService.updateInfo",
              {{"teamStatUpdateInfo", statUpdate(club["stat"])}, {"teamUpdateInfo", {{"fk", team["fk"]}}}});
    return json{{"result", 0}};
});

// Feeding storage pieces to one piece: each gives its quality's experience and its own; the piece climbs
// the levels of its kind as far as the experience reaches, up to the ninth. The eaten pieces are removed
// first, then the fed piece is always updated, so that the client's screen frees its button.
const Services::Answer combineBatch("EquipmentService.combineBatch", [](Call& call) {
    auto& list = pieces(call);
    auto* active = find(list, call.number("activeId"));
    if (!active) throw ServiceError{kNoSuchPiece, "no such piece"};
    std::vector<long long> ids;
    std::string text = call.text("inActiveIds");
    // Splits the comma-separated ids. For "12,15" the first pass reads 12 and moves to position 3;
    // the second finds no comma, takes the rest as 15 and ends the loop. An empty text yields no
    // ids and is refused below.
    for (std::size_t at = 0; at < text.size();) {
        auto comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        ids.push_back(std::atoll(text.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    if (ids.empty() || ids.size() > 5) throw ServiceError{ErrorCode::kBadParameter, "one to five materials"};
    long long gain = 0;
    // This pass only checks and sums, so a refusal over a later material leaves the list as it
    // was. Materials must lie in the storage, and the fed piece cannot be its own material.
    for (auto id : ids) {
        auto* m = find(list, id);
        if (!m || id == active->value("id", 0LL) || m->value("state", 0) != 0)
            throw ServiceError{kNoSuchPiece, "material not in the storage"};
        const auto* row = rowOf(call.world, m->value("equipmentId", 0LL));
        const auto exps = row ? listAt(*row, "propertyProvideExps", 15) : json::array();
        const int q = m->value("quality", 0);
        // The quality is an index into the row's list, so quality 2 takes the third number. A
        // quality outside the list gives 0, and the material's own saved experience is still
        // added.
        gain += (q >= 0 && q < static_cast<int>(exps.size()) ? exps[static_cast<std::size_t>(q)].get<long long>() : 0) +
                m->value("exp", 0LL);
    }
    json changes = json::array();
    for (auto id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [&](const json& p) { return p.value("id", 0LL) == id; });
        // The removal entry keeps the piece's wearer and other fields, so it has to be copied
        // before the erase.
        changes.push_back(entry(*it, 2));
        list.erase(it);
    }
    // The erasures above shift the array's elements, so the earlier pointer may now lead to
    // another piece. It is looked up afresh before use.
    active = find(list, call.number("activeId"));
    const int type = active->value("type", 0);
    const long long footballer = active->value("exclusivePlayerId", 0LL);
    long long exp = active->value("exp", 0LL) + gain;
    int grade = active->value("grade", 1);
    // Pays for one level at a time from the row of the current level. With 250 experience and
    // needs of 100 and then 200, the piece climbs once and keeps 150. A missing row or a need of 0
    // stops the climb.
    while (grade < 9) {
        const auto* row = rowOf(call.world, rowId(call.world, type, footballer, grade));
        const long long need = row ? row->number("levelUpExp", 5) : 0;
        if (need <= 0 || exp < need) break;
        exp -= need;
        ++grade;
    }
    // There is no level after the ninth, so leftover experience is dropped.
    if (grade >= 9) exp = 0;
    // Each level has its own table row. Pointing the piece at the new one is what makes pushUpdate
    // settle it with the higher values; without such a row it keeps its old id.
    if (auto next = rowId(call.world, type, footballer, grade); next != 0) (*active)["equipmentId"] = next;
    (*active)["grade"] = grade;
    (*active)["exp"] = exp;
    changes.push_back(entry(*active, 3));
    json extra = json::object();
    // The fed piece may be worn, in which case its wearer's strength is counted again and sent
    // along.
    if (auto wearer = active->value("playerId", 0LL); wearer > 0)
        if (auto card = recountCard(call, wearer); !card.is_null()) extra["teamPlayers"] = json::array({card});
    call.world.changed();
    pushUpdate(call, changes, extra);
    return json{{"result", 0}};
});

// An exclusive piece from its table row's materials: coins, the prop, two sets of general equipment from
// either bag, and the footballer's fragments.
const Services::Answer combExclusiveEquipment("EquipmentService.combExclusiveEquipment", [](Call& call) {
    auto& club = call.club();
    auto& team = club["team"];
    // Here "activeId" names a row of the equipment table, while in combineBatch it names a piece
    // of the club.
    const auto* row = rowOf(call.world, call.number("activeId"));
    if (!row || row->number("exclusivePlayerId", 24) == 0) throw ServiceError{kNoSuchPiece, "not an exclusive row"};
    // Text that does not parse gives a discarded value, which fails the object test below and is
    // refused.
    const auto material = json::parse(row->text("material", 25), nullptr, false);
    if (!material.is_object()) throw ServiceError{kNotEnough, "no materials"};
    const long long footballer = row->number("exclusivePlayerId", 24);
    auto& list = pieces(call);
    // The finished piece goes straight into the storage, so a cell must be free beforehand. Cells
    // that the eaten materials would clear are not counted.
    if (inState(list, 0) >= club["stat"].value("storageSize", 5)) throw ServiceError{kStorageFull, "storage full"};
    const long long fp = material.value("fp", 0LL);
    const auto props = material.value("props", json::array());
    const auto sets = material.value("equipments", json::array());
    const long long chips = material.value("chip_num", 0LL);
    // The code below reads the first prop and the first two sets, so both must be there before
    // they are indexed.
    if (props.empty() || sets.size() < 2) throw ServiceError{kNotEnough, "materials incomplete"};
    auto& stacks = club["props"];
    auto prop = std::find_if(stacks.begin(), stacks.end(), [&](const json& s) {
        // A stack may carry its prop number under either name; "propId" wins when both are
        // present.
        return s.value("propId", s.value("id", 0LL)) == props[0].value("id", 0LL);
    });
    auto& chipStacks = club["chips"];
    auto chip = std::find_if(chipStacks.begin(), chipStacks.end(),
                             [&](const json& s) { return s.value("playerId", 0LL) == footballer; });
    std::vector<long long> eaten;
    for (std::size_t i = 0; i < 2; ++i) {
        long long need = sets[i].value("count", 0LL);
        for (const auto& p : list) {
            if (need <= 0) break;
            const int state = p.value("state", 0);
            // Worn pieces have state 1 and are passed over. Quality must match exactly, so a
            // better piece does not stand in. The search in `eaten` keeps one piece from serving
            // both sets when they ask for the same kind.
            if ((state == 0 || state == 2) && p.value("type", 0) == sets[i].value("type", 0) &&
                p.value("quality", 0) == sets[i].value("quality", 0) &&
                std::find(eaten.begin(), eaten.end(), p.value("id", 0LL)) == eaten.end()) {
                eaten.push_back(p.value("id", 0LL));
                --need;
            }
        }
        // Up to here pieces have merely been noted by id, so a shortage leaves the club untouched.
        if (need > 0) throw ServiceError{kNotEnough, "equipment short"};
    }
    // The tests against end() come before the matching reads of "count", and short-circuiting
    // keeps a missing stack from being dereferenced.
    if (team.value("fp", 0LL) < fp || prop == stacks.end() ||
        prop->value("count", 0LL) < props[0].value("count", 0LL) || chip == chipStacks.end() ||
        chip->value("count", 0LL) < chips)
        throw ServiceError{kNotEnough, "materials short"};
    // Payment starts once the checks on coins, prop, fragments and pieces have passed, so a
    // refused synthesis takes nothing.
    team["fp"] = team.value("fp", 0LL) - fp;
    (*prop)["count"] = prop->value("count", 0LL) - props[0].value("count", 0LL);
    (*chip)["count"] = chip->value("count", 0LL) - chips;
    json changes = json::array();
    for (auto id : eaten) {
        auto it = std::find_if(list.begin(), list.end(), [&](const json& p) { return p.value("id", 0LL) == id; });
        changes.push_back(entry(*it, 2));
        list.erase(it);
    }
    // Quality is fixed at 5, and state 0 puts the piece in the storage.
    auto made = Equipment::piece(call.world, team.value("teamId", 0LL), row->number("equipmentId", 0), 5, 0);
    list.push_back(made);
    changes.push_back(entry(made, 1));
    call.world.changed();
    // Copied after the fragments were taken, so it shows the remaining count, and the update mark
    // stays out of the club's own stack.
    json chipEntry = *chip;
    chipEntry["updateType"] = 3;
    pushUpdate(call, changes,
               {{"teamUpdateInfo", {{"fp", team["fp"]}}},
                {"userProps", json::array({{{"propId", prop->value("propId", 0LL)},
                                            {"teamId", team["teamId"]},
                                            {"count", (*prop)["count"]},
                                            {"updateType", 3}}})},
                {"playerChips", json::array({chipEntry})}});
    return json{{"result", 0}};
});

}  // namespace

json Equipment::piece(World& world, std::int64_t teamId, long long equipmentId, int quality, int state,
                      long long playerId) {
    // An id without a row still gives a piece, with an empty name, type 0 and level 1. That type
    // makes the bag services treat it as worthless, so furnishVeteran checks the row first. The
    // eight attributes are not set here; settle writes them.
    const auto* row = rowOf(world, equipmentId);
    return {{"id", nextId(world)},
            {"equipmentId", equipmentId},
            {"teamId", teamId},
            {"playerId", playerId},
            {"name", row ? row->text("name", 1) : ""},
            {"type", row ? row->number("type", 4) : 0},
            {"grade", row ? row->number("grade", 3) : 1},
            {"exclusivePlayerId", row ? row->number("exclusivePlayerId", 24) : 0},
            {"quality", quality},
            {"state", state},
            {"exp", 0}};
}

void Equipment::settle(const World& world, json& piece) {
    static const char* const kAttributes[] = {"shoot",        "breakThrough", "pass", "velocity",
                                              "interception", "slideTackle",  "save", "hitOut"};
    // The world is const here, so rowOf, which takes a mutable one, cannot be used.
    const Tables::Row* row = nullptr;
    for (const auto& r : world.tables().rows("t_equipment"))
        if (r.number("equipmentId", 0) == piece.value("equipmentId", 0LL)) row = &r;
    // Without a row the piece keeps whatever attributes it already has.
    if (!row) return;
    const auto coef = listAt(*row, "propertyCoefficients", 6);
    const int q = piece.value("quality", 0);
    // A coefficient of 150 gives a factor of 1.5, so a row value of 33 becomes 49.5 and is cut to
    // 49. If the quality lies outside the list or its entry is no number, the factor is 1 and the
    // row's values stand as they are.
    const double k = q >= 0 && q < static_cast<int>(coef.size()) && coef[static_cast<std::size_t>(q)].is_number()
                         ? coef[static_cast<std::size_t>(q)].get<double>() / 100
                         : 1;
    // Computed from the row and not from the piece's present values, so settling twice does not
    // raise them twice.
    for (const char* a : kAttributes) piece[a] = static_cast<long long>(static_cast<double>(row->number(a, 0)) * k);
}

void Equipment::settleAll(const World& world, json& club) {
    // Tests with contains first, because indexing a missing key would add an empty entry to the
    // club.
    if (!club.contains("equipments") || !club["equipments"].is_array()) return;
    for (auto& piece : club["equipments"]) settle(world, piece);
}

void Equipment::recountCap(World& world, const json& club, json& card) {
    // The equipped form of the card serves just as input for the count; what is stored is the
    // resulting strength.
    card["cap"] = Clubs::cardStrength(Clubs::withEquipment(world, club, card));
}

void Equipment::furnishVeteran(World& world, json& club) {
    const auto teamId = club["team"].value("teamId", 0LL);
    // Replaces the list, so equipment that the club had before is gone after this call.
    auto& list = club["equipments"] = json::array();
    struct Kind {
        int type;
        long long footballer;
        int grade, quality, state;
    };
    // Storage: the shoes the first exclusive footballer's synthesis eats, a few plain pieces and another
    // footballer's exclusive piece; the making bag: a worthless piece and two to collect.
    const Kind kinds[] = {{4, 0, 1, 3, 0},    {4, 0, 2, 3, 0}, {4, 0, 1, 4, 0}, {1, 0, 3, 2, 0},
                          {2, 0, 2, 2, 0},    {3, 0, 1, 3, 0}, {1, 0, 2, 1, 0}, {2, 0, 1, 1, 0},
                          {1, 1259, 1, 5, 0}, {0, 0, 1, 0, 2}, {1, 0, 1, 2, 2}, {3, 0, 1, 2, 2}};
    // Only what the tables hold: a table without a kind leaves its piece out.
    for (const auto& k : kinds) {
        // The worthless kind uses a fixed row id, while the others are looked up by slot,
        // footballer and level. A failed lookup gives 0, and the row test below then leaves that
        // piece out.
        const long long id = k.type == 0 ? 3201 : rowId(world, k.type, k.footballer, k.grade);
        if (rowOf(world, id)) list.push_back(piece(world, teamId, id, k.quality, k.state));
    }
    // The strongest card wears a shirt and boots.
    auto& players = club["players"];
    // A card without a strength counts as 0, the first of equal cards wins, and an empty squad
    // gives end(), which is tested next.
    auto best = std::max_element(players.begin(), players.end(), [](const json& a, const json& b) {
        return a.value("cap", 0LL) < b.value("cap", 0LL);
    });
    // Both rows must exist, or the card gets neither piece and keeps its strength.
    if (best != players.end() && rowId(world, 1, 0, 3) != 0 && rowId(world, 4, 0, 2) != 0) {
        const auto cardId = best->value("id", 0LL);
        list.push_back(piece(world, teamId, rowId(world, 1, 0, 3), 4, 1, cardId));
        list.push_back(piece(world, teamId, rowId(world, 4, 0, 2), 4, 1, cardId));
        // Counted once, after both pieces are in the list, so that the two are included.
        Equipment::recountCap(world, club, *best);
    }
    auto& props = club["props"];
    for (auto [propId, count] : {std::pair{189LL, 5LL}, {202LL, 2LL}, {204LL, 1LL}, {206LL, 60LL}}) {
        const auto& rows = world.tables().rows("t_prop");
        // The prop table is searched under two column names, and a match in either one is enough.
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const Tables::Row& r) {
            return r.number("equipmentId", 0) == propId || r.number("id", 0) == propId;
        });
        const bool held =
            std::any_of(props.begin(), props.end(), [&](const json& p) { return p.value("propId", 0LL) == propId; });
        // A stack that the club already holds keeps its count and is not topped up.
        if (known && !held) props.push_back({{"id", propId}, {"propId", propId}, {"teamId", teamId}, {"count", count}});
    }
    // Fragments are handed out if the table has this footballer's first-level boots, the piece
    // that they help to make.
    if (rowId(world, 4, 1257, 1) != 0) club["chips"].push_back({{"teamId", teamId}, {"playerId", 1257}, {"count", 20}});
}

}  // namespace sandbox
