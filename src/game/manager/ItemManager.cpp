/*
 * Holds the club's prop stacks as shared records and turns the server's lists into changes and
 * gains. Login fills the stacks without events; the full list and the update list compare incoming
 * counts with the held ones before overwriting them, and raise all gains together once the list is
 * worked through. Using a prop only sends a request and leaves the stacks as they are.
 */
#include "game/manager/ItemManager.h"

#include <algorithm>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/ItemData.h"
#include "game/modules/DataModules/PropConfig.h"
#include "game/modules/DataModules/Team.h"

namespace dugout {

void ItemManager::receiveLogin(const Value& list) {
    for (const auto& entry : list.elements()) {
        auto held = getUserPropById(entry["id"].asInt());
        if (held)
            UserProp::reset(*held, entry, *propList);
        else
            userPropList.push_back(UserProp::getData(entry, *propList));
    }
}

void ItemManager::replaceAll(const Value& list) {
    // Taken before anything changes: when no stacks are held, the first full list is the club's
    // existing stock, and flying it in would announce the whole bag.
    const bool heldAny = !userPropList.empty();
    std::vector<std::shared_ptr<UserProp>> gains;
    Stacks fresh;
    for (const auto& entry : list.elements()) {
        auto stack = UserProp::getData(entry, *propList);
        auto before = getUserPropById(stack->propId);
        // Only growth counts: a stack going from 3 to 5 yields a copy with count 2, while the
        // stored stack keeps 5.
        if (before && stack->count > before->count) {
            auto gain = std::make_shared<UserProp>(*stack);
            gain->count = stack->count - before->count;
            gains.push_back(gain);
        } else if (!before && heldAny) {
            gains.push_back(std::make_shared<UserProp>(*stack));
        }
        fresh.push_back(stack);
    }
    // The swap waits until the loop ends because each lookup needs the old counts, and comes
    // before the events so that listeners read the new stacks. Props absent from the list are
    // gone, and pointers taken earlier still show the old records.
    userPropList = std::move(fresh);
    EventDrive::doEvent(FLAY_PROP_ITEM, gains);
    EventDrive::doEvent(UPDATE_USERPROP);
}

void ItemManager::updateProp(const Value& list) {
    std::vector<std::shared_ptr<UserProp>> gains;
    for (const auto& entry : list.elements()) {
        const int kind = entry["updateType"].asInt();
        const int propId = entry["propId"].asInt();
        if (kind == DataModules::Team::UPDATETYPE_ADD) {
            auto stack = UserProp::getData(entry, *propList);
            userPropList.push_back(stack);
            EventDrive::doEvent(UPDATE_USERPROP, stack);
            // The gain is a copy: a later update of the stack must not change what the fly-in shows.
            gains.push_back(std::make_shared<UserProp>(*stack));
            continue;
        }
        auto it = std::find_if(userPropList.begin(), userPropList.end(),
                               [propId](const auto& s) { return s->propId == propId; });
        if (it == userPropList.end()) continue;
        // This copy of the shared pointer keeps the stack alive after its erasure, so the event
        // can still carry it.
        auto stack = *it;
        if (kind == DataModules::Team::UPDATETYPE_REMOVE) {
            stack->updateType = DataModules::Team::UPDATETYPE_REMOVE;
            userPropList.erase(it);
            EventDrive::doEvent(UPDATE_USERPROP, stack);
        } else if (kind == DataModules::Team::UPDATETYPE_UPDATE) {
            const int count = entry["count"].asInt();
            // The difference has to be taken before the reset below overwrites the held count.
            if (count > stack->count) {
                auto gain = UserProp::getData(entry, *propList);
                gain->count = count - stack->count;
                gains.push_back(gain);
            }
            UserProp::reset(*stack, entry, *propList);
            EventDrive::doEvent(UPDATE_USERPROP, stack);
        }
    }
    EventDrive::doEvent(FLAY_PROP_ITEM, gains);
    EventDrive::doEvent(CHANGE_BAG_PROP_DATA);
}

std::shared_ptr<UserProp> ItemManager::getUserPropById(int id) const {
    for (const auto& s : userPropList) {
        if (s->propId == id) return s;
    }
    return nullptr;
}

int ItemManager::getUserPropNum(int id) const {
    auto s = getUserPropById(id);
    return s ? s->count : 0;
}

// A usage of 0 means the prop cannot be used; the three excluded usages are refused here as well.
bool ItemManager::isCanUse(int propid) {
    int usage = PropConfig::getPropUsage(propid);
    return usage != 0 && usage != PropConfig::PROP_USAGE_SIGN && usage != PropConfig::PROP_USAGE_PLAYER_EXP &&
           usage != PropConfig::PROP_USAGE_COACH_EXP;
}

// GCC 12 takes the std::variant inside a temporary Value for uninitialised when it builds the parameters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void ItemManager::useProp(const UserProp& prop) {
    if (!send) return;
    Value params;
    params.set("propId", prop.propId);
    // The bag category is tested first, so a bag is opened whatever its usage says. A prop that is
    // neither a bag nor usable sends nothing.
    if (prop.baseProp && prop.baseProp->category == ItemData::CATEGORY_BAG) {
        send("PropService.openSpree", std::move(params));
    } else if (isCanUse(prop.propId)) {
        params.set("playerId", 0);
        params.set("coachId", 0);
        params.set("count", 1);
        send("PropService.useProp", std::move(params));
    }
}
#pragma GCC diagnostic pop

void ItemManager::destroy() {
    // Points back at the empty catalogue instead of null, because the merge methods dereference
    // this pointer unchecked.
    propList = &empty_;
    userPropList.clear();
}

}  // namespace dugout
