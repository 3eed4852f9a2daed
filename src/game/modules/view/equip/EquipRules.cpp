/*
 * Holds the calculations behind the equipment screens, apart from any drawing: supplier and
 * storage counts, strength, upgrade previews, the lists of owned pieces and the decoding of
 * material text. The functions keep no state between calls and work on the cards, pieces and
 * catalogue passed in; only the property text also looks up words. The entry builders share one
 * filter, owned, and then sort its result by their own order. Lookups that find nothing answer
 * with 0, a null pointer or an empty optional, which callers have to expect.
 */
#include "game/modules/view/equip/EquipRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/core/Num.h"
#include "platform/data/Json.h"

namespace dugout {

// Gives the position of the highest set bit, counted from 1: 0 and 1 give 1, 2 gives 2, 8 gives 4
// and 16 gives 5. Lower bits make no difference, so 9 also gives 4. The result has no upper limit.
int EquipRules::supplierOf(long long state) {
    int n = 1;
    while (state > 1) {
        state >>= 1;
        ++n;
    }
    return n;
}

int EquipRules::shownStorage(int storageSize) {
    return std::clamp(storageSize, 0, MOST_SHOWN_CELLS);
}

// A size that fills its last page exactly gets one page more: with 12 cells a page, 25 cells take
// 3 pages and 24 take 2 + 1 = 3. The size is limited by shownStorage first, and nothing to show
// still means one page. perPage must be above 0.
int EquipRules::storagePages(int storageSize, int perPage) {
    storageSize = shownStorage(storageSize);
    if (storageSize <= 0) return 1;
    return (storageSize + perPage - 1) / perPage + (storageSize % perPage == 0 ? 1 : 0);
}

// Gives 1 for an open place with a piece, 2 for an open empty one and 3 for a closed one. With 2
// open places and 1 piece, indexes 0, 1 and 2 give 1, 2 and 3. Cards of TYPE_EXP and TYPE_FP have
// every place closed, and a piece beyond the open places does not open one.
int EquipRules::placeStatus(int index, int openCount, int pieceCount, int footballerType) {
    if (footballerType == Player::TYPE_EXP || footballerType == Player::TYPE_FP) return 3;
    if (index < openCount && index < pieceCount) return 1;
    return index < openCount ? 2 : 3;
}

EquipRules::Strength EquipRules::strengthOf(const DataModules::TeamPlayer& card) {
    Strength s;
    s.worn = card.isHaveEqup();
    if (!s.worn) {
        s.base = card.displayCapValue();
        return s;
    }
    // getBaseCap is in hundredths and is rounded half up: 7250 becomes 73. The bonus is what
    // remains of the displayed value, so with 80 displayed it is 7, and base plus bonus always
    // adds up to the figure shown.
    s.base = static_cast<int>(std::floor(DataModules::PlayerUtile::getBaseCap(card) / 100.0 + 0.5));
    s.bonus = card.displayCapValue() - s.base;
    return s;
}

// An index outside the list gives 0 instead of failing, so short or empty lists need no test by
// the caller.
int EquipRules::entryAt(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

double EquipRules::entryAt(const std::vector<double>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

// The quality is used as the index directly, with no shift by one.
int EquipRules::materialExp(const UserEquipment& piece) {
    return entryAt(piece.propertyProvideExps, piece.quality);
}

// The first match in the catalogue's order wins; null when there is none, for example for a grade
// past the last.
std::shared_ptr<Equipment> EquipRules::rowOf(const Catalogue& all, int type, int exclusivePlayerId, int grade) {
    for (const auto& [id, row] : all) {
        if (row && row->type == type && row->exclusivePlayerId == exclusivePlayerId && row->grade == grade) return row;
    }
    return nullptr;
}

EquipRules::Pieces EquipRules::upgradeCandidates(const UserEquipment& target, const Pieces& bag) {
    Pieces out;
    for (const auto& p : bag) {
        if (!p || p->id == target.id) continue;
        // A general target accepts only general pieces of its own quality or lower. An exclusive
        // target accepts every other piece in the bag.
        if (target.exclusivePlayerId == 0 && (p->exclusivePlayerId != 0 || p->quality > target.quality)) continue;
        out.push_back(p);
    }
    return out;
}

// Finds the row to preview once x experience is added to the piece. Say grade 1 needs 100 and the
// piece has 50: x = 20 stays below that and shows grade 2. With x = 250 a surplus of 200 remains;
// grade 2 takes 150 of it, and grade 3, needing 200, is more than the 50 left and is returned.
std::shared_ptr<Equipment> EquipRules::previewRow(const Catalogue& all, const UserEquipment& piece, int x) {
    auto current = rowOf(all, piece.type, piece.exclusivePlayerId, piece.grade);
    const int need = current ? current->levelUpExp : 0;
    if (piece.exp + x < need) return rowOf(all, piece.type, piece.exclusivePlayerId, piece.grade + 1);
    std::vector<std::shared_ptr<Equipment>> kind;
    for (const auto& [id, row] : all) {
        if (row && row->type == piece.type && row->exclusivePlayerId == piece.exclusivePlayerId) kind.push_back(row);
    }
    std::stable_sort(kind.begin(), kind.end(), [](const auto& a, const auto& b) { return a->grade < b->grade; });
    // The walk needs rising grades, hence the sort. The highest grade is then taken out, so a
    // surplus that outlasts the remaining rows gives null.
    if (!kind.empty()) kind.pop_back();
    long long surplus = static_cast<long long>(piece.exp) + x - need;
    for (const auto& row : kind) {
        if (row->grade <= piece.grade) continue;
        if (row->levelUpExp > surplus) return row;
        surplus -= row->levelUpExp;
    }
    return nullptr;
}

// The attributes are summed in four pairs. The position's own pair weighs 0.3, two others 0.1 and
// the last 0.05, and the result is rounded up. At position 3 with A = 100, B = 50, C = 20 and D =
// 10 this is 0.5 + 30 + 7 = 37.5, so 38. Unknown positions give 0.
int EquipRules::pieceStrength(int position, const Equipment& e) {
    const double A = e.shoot + e.breakThrough, B = e.pass + e.velocity, C = e.interception + e.slideTackle,
                 D = e.save + e.hitOut;
    switch (position) {
        case 0: return toInt(std::ceil(0.05 * A + 0.3 * D + 0.1 * (B + C)));
        case 1: return toInt(std::ceil(0.05 * D + 0.3 * C + 0.1 * (A + B)));
        case 2: return toInt(std::ceil(0.05 * D + 0.3 * B + 0.1 * (A + C)));
        case 3: return toInt(std::ceil(0.05 * D + 0.3 * A + 0.1 * (B + C)));
        default: return 0;
    }
}

// Pairs each attribute's field with the id of its label; propertyText prints its lines in this
// order.
const std::vector<std::pair<int Equipment::*, long long>>& EquipRules::attributes() {
    static const std::vector<std::pair<int Equipment::*, long long>> list = {
        {&Equipment::shoot, 50000129},    {&Equipment::breakThrough, 50000130}, {&Equipment::pass, 50000131},
        {&Equipment::velocity, 50000132}, {&Equipment::interception, 50000133}, {&Equipment::slideTackle, 50000134},
        {&Equipment::save, 50000135},     {&Equipment::hitOut, 50000136}};
    return list;
}

namespace {

// Both keys compared as text, the greater first: grades are single digits, experience is not (80 before 150).
bool generalOrder(const EquipRules::Piece& a, const EquipRules::Piece& b) {
    const auto ga = std::to_string(a->grade), gb = std::to_string(b->grade);
    if (ga != gb) return ga > gb;
    return std::to_string(a->exp) > std::to_string(b->exp);
}

bool exclusiveOrder(const EquipRules::Piece& a, const EquipRules::Piece& b) {
    const auto ga = std::to_string(a->grade), gb = std::to_string(b->grade);
    if (ga != gb) return ga > gb;
    // Here experience is compared as a number and the smaller comes first.
    return a->exp < b->exp;
}

// A piece must be in the state that fits its list: STATE_BACK_ING when unworn, STATE_EQUIP_OVER
// when worn. Unworn pieces come first, then worn ones by the map's keys, and the stable sorts of
// the callers keep that order among equals.
template <class Test>
EquipRules::Pieces owned(const EquipRules::Pieces& unworn, const std::map<int, EquipRules::Pieces>& worn, Test test) {
    EquipRules::Pieces out;
    for (const auto& p : unworn)
        if (p && p->state == UserEquipment::STATE_BACK_ING && test(*p)) out.push_back(p);
    for (const auto& [card, list] : worn)
        for (const auto& p : list)
            if (p && p->state == UserEquipment::STATE_EQUIP_OVER && test(*p)) out.push_back(p);
    return out;
}

}  // namespace

EquipRules::Entry EquipRules::generalEntry(int type, int quality, const Pieces& unworn,
                                           const std::map<int, Pieces>& worn) {
    Entry e;
    e.tab = 2;
    e.type = type;
    e.quality = quality;
    e.owned = owned(unworn, worn, [&](const UserEquipment& p) { return p.type == type && p.quality == quality; });
    std::stable_sort(e.owned.begin(), e.owned.end(), generalOrder);
    return e;
}

EquipRules::Entry EquipRules::exclusiveEntry(const std::shared_ptr<Equipment>& row, const Pieces& unworn,
                                             const std::map<int, Pieces>& worn) {
    Entry e;
    e.tab = 1;
    e.equip = row;
    e.type = row ? row->type : 0;
    const int footballer = row ? row->exclusivePlayerId : 0;
    // Matches on the footballer alone, so pieces of all his types and grades end up in one entry.
    e.owned = owned(unworn, worn, [&](const UserEquipment& p) { return p.exclusivePlayerId == footballer; });
    std::stable_sort(e.owned.begin(), e.owned.end(), exclusiveOrder);
    return e;
}

std::vector<EquipRules::Entry> EquipRules::generalEntries(const Pieces& unworn, const std::map<int, Pieces>& worn) {
    std::vector<Entry> out;
    for (int type = 1; type <= 4; ++type) {
        for (int quality = 1; quality <= 6; ++quality) {
            auto e = generalEntry(type, quality, unworn, worn);
            // Combinations without a piece are left out, whereas exclusiveEntries keeps
            // footballers of whom nothing is owned.
            if (!e.owned.empty()) out.push_back(std::move(e));
        }
    }
    return out;
}

std::vector<EquipRules::Entry> EquipRules::exclusiveEntries(const Catalogue& all, const Pieces& unworn,
                                                            const std::map<int, Pieces>& worn) {
    // One entry a footballer, on his lowest-grade row, in the order of the rows' catalogue ids.
    std::map<int, std::shared_ptr<Equipment>> rowOfFootballer;
    std::vector<int> order;
    for (const auto& [id, row] : all) {
        if (!row || row->exclusivePlayerId == 0) continue;
        // emplace leaves an existing row alone, so a later row replaces it only when its grade is
        // strictly lower. The map sorts by footballer, which is why the order of first appearance
        // is kept separately.
        auto [it, fresh] = rowOfFootballer.emplace(row->exclusivePlayerId, row);
        if (fresh)
            order.push_back(row->exclusivePlayerId);
        else if (row->grade < it->second->grade)
            it->second = row;
    }
    std::vector<Entry> out;
    for (int footballer : order) out.push_back(exclusiveEntry(rowOfFootballer[footballer], unworn, worn));
    return out;
}

bool EquipRules::passesFilter(int option, int type) {
    // Options 1 to 4 stand for types 4, 1, 2 and 3; option 0 and anything out of range let every
    // type pass.
    static constexpr int kTypeOfOption[] = {0, 4, 1, 2, 3};
    if (option <= 0 || option > 4) return true;
    return kTypeOfOption[option] == type;
}

// Gives either a complete Material or nothing: text that does not parse, a missing key or too few
// entries all end in nullopt.
std::optional<EquipRules::Material> EquipRules::decodeMaterial(const std::string& text) {
    auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    const Value& v = parsed.value;
    if (!v.isObject() || !v.has("fp") || !v.has("props") || !v.has("equipments") || !v.has("chip_num"))
        return std::nullopt;
    const auto& props = v["props"];
    const auto& sets = v["equipments"];
    // The first prop and the first two equipment sets are read below; further ones are ignored.
    if (props.size() < 1 || sets.size() < 2) return std::nullopt;
    Material m;
    m.fp = toInt64(v["fp"].asNumber());
    m.propId = props.elements()[0]["id"].asInt();
    m.propCount = toInt(props.elements()[0]["count"].asNumber());
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& s = sets.elements()[i];
        m.types[i] = s["type"].asInt();
        m.qualities[i] = s["quality"].asInt();
        m.counts[i] = toInt(s["count"].asNumber());
    }
    m.chipNum = v["chip_num"].asNumber();
    return m;
}

std::string EquipRules::propertyText(const Equipment& row) {
    // A list with fewer than eight coefficients gives 0 here, and the attributes then print as 0.
    const double c = entryAt(row.propertyCoefficients, 7);
    std::string text;
    for (const auto& [field, label] : attributes()) {
        const int value = row.*field;
        if (value == 0) continue;
        // The sign is written separately because the amount is taken without it: a value of -40
        // with a coefficient of 150 prints as -60. Attributes at 0 get no line, and a row with
        // none at all gets a fixed text.
        text += LanguageBag::getWords(label) + (value < 0 ? "-" : "+") +
                std::to_string(toInt(std::abs(static_cast<double>(value)) * c / 100)) + "\n";
    }
    return text.empty() ? LanguageBag::getWords(106704) : text;
}

std::shared_ptr<Equipment> EquipRules::fallbackExclusive(const Catalogue& all) {
    // Takes the first exclusive row of grade 1 in catalogue order, whoever its footballer is.
    for (const auto& [id, row] : all)
        if (row && row->exclusivePlayerId != 0 && row->grade == 1) return row;
    return nullptr;
}

}  // namespace dugout
