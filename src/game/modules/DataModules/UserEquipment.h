// One piece of equipment that the club owns: the catalogue piece with its owner, wearer, state and
// experience as the server keeps them.
#pragma once

#include <memory>

#include "game/modules/DataModules/Equipment.h"
#include "platform/data/Value.h"

namespace dugout {

struct UserEquipment : Equipment {
    static constexpr int TYPE_OTHER = 0, TYPE_CLOTHES = 1, TYPE_PANTS = 2, TYPE_GLOVE = 3, TYPE_SHOES = 4;
    static constexpr int STATE_BACK_ING = 0, STATE_EQUIP_OVER = 1, STATE_CACHE_ING = 2;
    static constexpr int USEREQUIPMENT_LIMITED = 9;

    int teamId = 0;
    int playerId = 0;  // the owned card wearing it; 0 when not worn
    int updateType = 0;
    int state = 0;
    int source = 0;
    int exp = 0;
    bool isLock = false;

    static std::shared_ptr<UserEquipment> getData(const Value& obj);
    // Takes the catalogue's attributes, prices and experience tables for equipmentId; the name, grade,
    // quality and the rest come from the server object.
    void setBasedata();
    // Copies every key of obj that names a field; the category is always equipment.
    static void reset(UserEquipment& piece, const Value& obj);

    // Shoes, clothes, pants and gloves, in the order their attribute pairs are listed.
    static int getPropertyOrderByEquipmentType(int type);
    static int getEquipmentTypeByPropertyOrder(int order);
};

}  // namespace dugout
