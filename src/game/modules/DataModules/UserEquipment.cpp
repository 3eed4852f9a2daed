/*
 * Builds an owned piece of equipment in two layers: the catalogue's values for its equipmentId
 * first, then whatever the server object carries. The order of the layers decides which wins, so a
 * server value replaces a catalogue one when both supply the same field. A table of key names and
 * member pointers drives the server layer. Two small switches convert between equipment types and
 * the order in which their attributes are listed.
 */
#include "game/modules/DataModules/UserEquipment.h"

#include "game/gameConfigData/EquipCofObj.h"
#include "game/modules/DataModules/FieldTable.h"

namespace dugout {

namespace {
// The one table that reset uses. It is a function-local static, so it is built on the first call
// and shared by later ones.
const FieldTable<UserEquipment>& fields() {
    using U = UserEquipment;
    // The casts are needed because a pointer to an inherited member has the type of the class that
    // declares it: &U::id is not an int U::* until converted. The entries from teamId on are
    // declared in UserEquipment itself and need no cast.
    static const FieldTable<U> table = {
        {"id", static_cast<int U::*>(&U::id)},
        {"equipmentId", static_cast<int U::*>(&U::equipmentId)},
        {"name", static_cast<std::string U::*>(&U::name)},
        {"grade", static_cast<int U::*>(&U::grade)},
        {"type", static_cast<int U::*>(&U::type)},
        {"summary", static_cast<std::string U::*>(&U::summary)},
        {"price", static_cast<int U::*>(&U::price)},
        {"count", static_cast<int U::*>(&U::count)},
        {"quality", static_cast<int U::*>(&U::quality)},
        {"rate", static_cast<int U::*>(&U::rate)},
        {"shoot", static_cast<int U::*>(&U::shoot)},
        {"breakThrough", static_cast<int U::*>(&U::breakThrough)},
        {"pass", static_cast<int U::*>(&U::pass)},
        {"velocity", static_cast<int U::*>(&U::velocity)},
        {"interception", static_cast<int U::*>(&U::interception)},
        {"slideTackle", static_cast<int U::*>(&U::slideTackle)},
        {"save", static_cast<int U::*>(&U::save)},
        {"hitOut", static_cast<int U::*>(&U::hitOut)},
        {"createTime", static_cast<std::int64_t U::*>(&U::createTime)},
        {"updateTime", static_cast<std::int64_t U::*>(&U::updateTime)},
        {"needPropId", static_cast<int U::*>(&U::needPropId)},
        {"numByFk", static_cast<int U::*>(&U::numByFk)},
        {"numOfFk", static_cast<int U::*>(&U::numOfFk)},
        {"numByFp", static_cast<int U::*>(&U::numByFp)},
        {"numOfFp", static_cast<int U::*>(&U::numOfFp)},
        {"onSale", static_cast<int U::*>(&U::onSale)},
        {"levelUpExp", static_cast<int U::*>(&U::levelUpExp)},
        {"exclusivePlayerId", static_cast<int U::*>(&U::exclusivePlayerId)},
        {"material", static_cast<std::string U::*>(&U::material)},
        {"teamId", &U::teamId},
        {"playerId", &U::playerId},
        {"updateType", &U::updateType},
        {"state", &U::state},
        {"source", &U::source},
        {"exp", &U::exp},
        {"isLock", &U::isLock},
    };
    return table;
}
}  // namespace

// The id is read by itself before anything else because setBasedata looks the piece up by it.
std::shared_ptr<UserEquipment> UserEquipment::getData(const Value& obj) {
    auto piece = std::make_shared<UserEquipment>();
    piece->equipmentId = obj["equipmentId"].asInt();
    piece->setBasedata();
    // Must follow setBasedata; the other way round, the catalogue would overwrite the server's
    // values, for example a price rule such as numByFk that the server sent.
    reset(*piece, obj);
    return piece;
}

void UserEquipment::setBasedata() {
    auto it = EquipCofObj::dataHash.find(equipmentId);
    // An id that the catalogue does not know leaves the fields as they were, so a new piece then
    // holds only defaults and what the server sends.
    if (it == EquipCofObj::dataHash.end()) return;
    const Equipment& base = *it->second;
    shoot = base.shoot;
    breakThrough = base.breakThrough;
    pass = base.pass;
    velocity = base.velocity;
    interception = base.interception;
    slideTackle = base.slideTackle;
    save = base.save;
    hitOut = base.hitOut;
    createTime = base.createTime;
    updateTime = base.updateTime;
    needPropId = base.needPropId;
    numByFk = base.numByFk;
    numOfFk = base.numOfFk;
    numByFp = base.numByFp;
    numOfFp = base.numOfFp;
    onSale = base.onSale;
    levelUpExp = base.levelUpExp;
    // These three tables have no entry in fields(), so the catalogue is their only source here.
    propertyCoefficients = base.propertyCoefficients;
    propertyProvideExps = base.propertyProvideExps;
    propertySaleFps = base.propertySaleFps;
}

// On an existing piece this is a partial update: fields whose keys obj lacks keep their values. It
// does not reload the catalogue layer, even when obj brings a different equipmentId.
void UserEquipment::reset(UserEquipment& piece, const Value& obj) {
    fields().copyPresent(piece, obj);
    // The table has no category entry, so no key of obj can change this value.
    piece.category = CATEGORY_EQUIP;
}

// The order differs from the type's own number: shoes are type 4 but come first. Any other type,
// TYPE_OTHER included, gives 0.
int UserEquipment::getPropertyOrderByEquipmentType(int type) {
    switch (type) {
        case TYPE_SHOES: return 1;
        case TYPE_CLOTHES: return 2;
        case TYPE_PANTS: return 3;
        case TYPE_GLOVE: return 4;
        default: return 0;
    }
}

// The inverse of getPropertyOrderByEquipmentType: order 1 gives TYPE_SHOES (4), which maps back to
// 1. An order outside 1 to 4 gives TYPE_OTHER.
int UserEquipment::getEquipmentTypeByPropertyOrder(int order) {
    switch (order) {
        case 1: return TYPE_SHOES;
        case 2: return TYPE_CLOTHES;
        case 3: return TYPE_PANTS;
        case 4: return TYPE_GLOVE;
        default: return TYPE_OTHER;
    }
}

}  // namespace dugout
