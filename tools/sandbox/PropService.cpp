// The club's props, and buying catalogue props for coupons: kept, used at once (the boxes) or opened at
// once (the badge pack), the coupons charged at the catalogue's price and discount.
#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kNotOnSale = 600019;  // sold out
constexpr int kShortOfCoupons = 400004;

// What count pieces cost: count × price × discount / 100, the fraction dropped.
long long chargeFor(Call& call, long long propId, long long count) {
    if (count < 1 || count > 999) throw ServiceError{ErrorCode::kBadParameter, "bad count"};
    for (const auto& row : call.world.tables().rows("t_prop")) {
        if (row.number("equipmentId", 0) != propId) continue;
        if (row.number("onSale", 21) <= 0) break;
        const long long cost = count * row.number("price", 3) * row.number("discount", 5) / 100;
        if (call.club()["team"].value("fk", 0LL) < cost) throw ServiceError{kShortOfCoupons, "not enough coupons"};
        return cost;
    }
    throw ServiceError{kNotOnSale, "not on sale"};
}

// What a box gives when it is used at once, per piece.
json boxContents(long long propId, long long count) {
    switch (propId) {
        case 192: return {{"fp", 10000 * count}};
        case 193: return {{"teamExp", 200 * count}};
        case 194: return {{"props", json::array({{{"id", 32}, {"count", 2 * count}}})}};
        case 195: return {{"props", json::array({{{"id", 97}, {"count", count}}})}};
        case 196: return {{"props", json::array({{{"id", 206}, {"count", 10 * count}}})}};
        default: return json::object();
    }
}

void charge(Call& call, json bundle, long long cost) {
    bundle["fk"] = bundle.value("fk", 0LL) - cost;
    Rewards::grant(call, bundle);
}

const Services::Answer showMyProp("PropService.showMyProp", [](Call& call) { return call.clubList("props"); });

const Services::Answer buyProp("PropService.buyProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    const long long cost = chargeFor(call, id, count);
    charge(call, {{"props", json::array({{{"id", id}, {"count", count}}})}}, cost);
    return json{{"result", 0}};
});

const Services::Answer buyAndUseProp("PropService.buyAndUseProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    if (id < 192 || id > 196) throw ServiceError{ErrorCode::kBadParameter, "not a box"};
    const long long cost = chargeFor(call, id, count);
    charge(call, boxContents(id, count), cost);
    return json{{"result", 0}};
});

const Services::Answer buyAndOpenPackageProp("PropService.buyAndOpenPackageProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    if (id != 200) throw ServiceError{ErrorCode::kBadParameter, "not a pack"};
    const long long cost = chargeFor(call, id, count);
    // The badge pack holds a hundred union badges.
    charge(call, {{"props", json::array({{{"id", 199}, {"count", 100 * count}}})}}, cost);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
