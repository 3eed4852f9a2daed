/*
 * Carries a purchase from a chosen prop to the server request. Callers pick a prop by pointer or
 * by id, which stores it in curBuyProp and opens the dialog; sendBuyProp then prices that prop,
 * asks for confirmation and, on consent, checks the coupons and picks one of three requests. The
 * three price functions share one formula but differ in rounding, so the card, the dialog and the
 * confirmation may show different figures for the same prop.
 */
#include "game/modules/view/store/StoreManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PropConfig.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/modules/view/alert/Alert.h"
#include "game/net/NetManager.h"
#include "services/PropService.h"

namespace dugout {

namespace {
constexpr TextId kConfirmBuy{105700};  // {0} coupons for {1} pieces of, then the prop's name
constexpr TextId kConfirmBuyOk{105702};
constexpr TextId kConfirmBuyCancel{100355};

bool takesEffectAtOnce(int propId) {
    return std::find(std::begin(UserProp::NOW_USER_PROP), std::end(UserProp::NOW_USER_PROP), propId) !=
           std::end(UserProp::NOW_USER_PROP);
}
}  // namespace

std::vector<std::shared_ptr<Prop>> StoreManager::getStoreProp() const {
    std::vector<std::shared_ptr<Prop>> onSale;
    // Without a catalogue the result is empty, and the shop then shows four empty cards.
    if (!gm.itemManager || !gm.itemManager->propList) return onSale;
    for (const auto& [id, prop] : *gm.itemManager->propList) {
        if (prop && prop->onSale > 0) onSale.push_back(prop);
    }
    return onSale;
}

void StoreManager::buyProp(const std::shared_ptr<Prop>& prop) {
    if (!prop) return;
    // Set before the view opens, because the dialog takes its prop from here.
    curBuyProp = prop;
    if (gm.viewManager) gm.viewManager->openView(UIType::STORE_BUY, false);
}

void StoreManager::buyPropById(int propId) {
    if (!gm.itemManager || !gm.itemManager->propList) return;
    const auto& catalogue = *gm.itemManager->propList;
    // A lookup by find leaves the catalogue untouched when the id is unknown.
    auto it = catalogue.find(propId);
    if (it != catalogue.end() && it->second) buyProp(it->second);
}

void StoreManager::openStore(int propId) {
    // Must precede openView: the shop compares this id with each card while building its strip.
    curShowPropId = propId;
    if (gm.viewManager) gm.viewManager->openView(UIType::STORE);
}

int StoreManager::needCoupons(const Prop& prop, int count) {
    // count × price × discount / 100, the fraction dropped: 13 for one piece at 15 and 90 %.
    const double need = static_cast<double>(count) * prop.price * prop.discount / 100.0;
    return static_cast<int>(std::floor(need));
}

int StoreManager::cardPrice(const Prop& prop) {
    // 15 at 90 % is 13.5 on the dialog and 14 on the card.
    return static_cast<int>(std::floor(static_cast<double>(prop.price) * prop.discount / 100.0 + 0.5));
}

std::string StoreManager::dialogTotal(const Prop& prop, int count) {
    // One division of whole numbers keeps the figure as short as it is: 27 for two at 13.5, not 27.000001.
    const double total = static_cast<double>(count) * prop.price * prop.discount / 100.0;
    return fmt::format("{}", total);
}

void StoreManager::sendBuyProp(int count) {
    auto prop = curBuyProp;
    if (!prop || count <= 0) return;
    // Cost, count and id are fixed now and captured by value, so choosing another prop while the
    // box is open cannot change what was confirmed.
    const int need = needCoupons(*prop, count);
    const int propId = prop->equipmentId;
    // Bound to the manager: the purchase goes ahead even if the dialog has closed behind the box.
    Alert::show(LanguageBag::getWords(kConfirmBuy, {Value(need), Value(count)}) + prop->name,
                Callback<>::bind(GameManager::getInstance().storeManager,
                                 [need, count, propId] {
                                     auto& g = GameManager::getInstance();
                                     // The coupons are checked on consent, not when the box opens,
                                     // so the check uses the balance of that moment; a refusal
                                     // sends nothing.
                                     if (!g.playerManager || !g.playerManager->judgeFK(need)) return;
                                     auto& props = NetManager::propService;
                                     if (!props) return;
                                     // This test comes first, so an id in the immediate-use list
                                     // is bought and used in one request, whatever the later
                                     // branches say.
                                     if (takesEffectAtOnce(propId)) {
                                         props->buyAndUseProp(propId, count, BUY_TYPE_COUPONS, 0, 0);
                                     } else if (propId == PropConfig::PROP_UNION_BADGE_100) {
                                         props->buyAndOpenPackageProp(propId, count, BUY_TYPE_COUPONS);
                                     } else {
                                         props->buyProp(propId, count, BUY_TYPE_COUPONS);
                                     }
                                 }),
                LanguageBag::getWords(kConfirmBuyOk), LanguageBag::getWords(kConfirmBuyCancel));
}

}  // namespace dugout
