/*
 * Fills a prop stack from a server object through a table of key names, then looks its propId up
 * in the catalogue that the caller passes. The link is made anew on every reset, so it follows the
 * propId the stack holds at that moment.
 */
#include "game/modules/DataModules/UserProp.h"

#include "game/modules/DataModules/FieldTable.h"
#include "platform/core/Log.h"

namespace dugout {

namespace {
const FieldTable<UserProp>& fields() {
    using U = UserProp;
    // Keys are the server's names. baseProp has no entry because it is derived from propId, not
    // sent.
    static const FieldTable<U> table = {
        {"teamId", &U::teamId},
        {"propId", &U::propId},
        {"count", &U::count},
        {"updateType", &U::updateType},
        {"name", &U::name},
        {"summary", &U::summary},
        {"price", &U::price},
        {"discount", &U::discount},
        {"category", &U::category},
        {"saffraDomain", &U::saffraDomain},
        {"hidden", &U::hidden},
        {"propOrder", &U::propOrder},
        {"grade", &U::grade},
        {"type", &U::type},
        {"startHour", &U::startHour},
        {"endHour", &U::endHour},
        {"curRepoNum", &U::curRepoNum},
        {"maxRepoNum", &U::maxRepoNum},
        {"showInBag", &U::showInBag},
        {"needPropId", &U::needPropId},
        {"numByFk", &U::numByFk},
        {"numOfFk", &U::numOfFk},
        {"numByFp", &U::numByFp},
        {"numOfFp", &U::numOfFp},
        {"onSale", &U::onSale},
        {"selling", &U::selling},
    };
    return table;
}
}  // namespace

std::shared_ptr<UserProp> UserProp::getData(const Value& obj, const Catalogue& catalogue) {
    auto p = std::make_shared<UserProp>();
    reset(*p, obj, catalogue);
    return p;
}

void UserProp::reset(UserProp& p, const Value& obj, const Catalogue& catalogue) {
    // Must come before the lookup, which uses the propId that this copy may have changed. When obj
    // has no propId, the stack keeps its own and is linked again by it.
    fields().copyPresent(p, obj);
    auto it = catalogue.find(p.propId);
    p.baseProp = it == catalogue.end() ? nullptr : it->second;
    // Covers both an id the catalogue lacks and an entry that holds a null pointer. The stack is
    // still kept, so readers of baseProp must check it.
    if (!p.baseProp) log::debug("UserProp", "can not find prop, prop id:{}", p.propId);
}

}  // namespace dugout
