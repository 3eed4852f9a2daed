#include "game/modules/view/giftcenter/GiftCenterView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/giftcenter/GiftItem.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/list/ListPool.h"

namespace dugout {

namespace {
// The menu's top left corner and the list's left edge.
constexpr double kGroupX = 14, kGroupY = 96, kListX = 360;
}  // namespace

GiftCenterView::GiftCenterView() : BaseView(UIType::GIFT_CENTER_DATA) {
    setName("giftCenter");
    addAtlas("taskView");
    isDestroyAts = true;
}

void GiftCenterView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, 72, 1136, 18, 0.45, 0x050B18);
    UiFactory::creatQuad(this, 0, 586, 1136, 54, 0.45, 0x050B18);
    // The menu and the list, side by side, drawn a little smaller where they would reach the chat button at the
    // lower right: they end before it, so that the list keeps its whole window and every row's stamp shows whole,
    // and in a window that cuts the stage's sides they keep to its left edge.
    auto group = std::make_shared<Sprite>();
    group->setName("giftCenter.panels");
    group->setPivot(kGroupX, kGroupY);
    group->setPosition(Core::leftEdge(kGroupX), kGroupY);
    group->setScale(
        std::min(1.0, (Game::leftOfSpeaker(0) - Core::leftEdge(kGroupX)) / (kListX + GiftItem::kWidth - kGroupX)));
    addChild(group);
    auto* panels = group.get();
    UiFactory::creatImage(panels, kGroupX, kGroupY, UiFactory::texture("taskMenuBg"), false, 290, 430);

    tabs_ = TabBarL::create(UiFactory::texture("taskTabBtn"), UiFactory::texture("taskTabBtnSelected"), {}, 5, false);
    tabs_->setPosition(34, 120);
    tabs_->addBtn(1, LanguageBag::getWords(50000239), 0xFFFFFF, 32, true, -16);
    panels->addChild(tabs_);
    tabs_->selectBtnById(1);
    count_ = UiFactory::creatTextField(panels, 54, 176, 210, 36, "", 24, 0xFFE27A, false, "center");

    // Each package is judged afresh whenever the list is drawn, and the claimable ones lead.
    ListPool::packageReceiveStatus = [](const PackageCenter& p) {
        auto& m = GameManager::getInstance().packageCenterManager;
        return m ? m->receiveState(p) : PackageCenter::STATUS_RECEIVE;
    };
    list_ = ListPool::create<GiftItem>(static_cast<int>(GiftItem::kWidth), 480, 120, 6, 0, false);
    list_->setName("gifts");
    list_->setPosition(kListX, 100);
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &GiftCenterView::onRow));
    panels->addChild(list_);

    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                       }));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());

    EventDrive::registerEvent(PackageCenterManager::EVENT_GIFTS_UPDATE,
                              EventHandler(this, &GiftCenterView::onGiftsUpdate));
    refresh();
}

void GiftCenterView::refresh() {
    auto& m = gm.packageCenterManager;
    if (!m || !list_) return;
    count_->setText(LanguageBag::getWords(50000241) + std::to_string(m->getCanReceive().size()));
    auto data = std::make_shared<ListPool::Data>();
    for (auto& p : m->getAllData()) data->emplace_back(p);
    list_->setDataArr(data, false);
}

void GiftCenterView::onGiftsUpdate(const EventPayload&) {
    refresh();
}

void GiftCenterView::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<GiftItem*>(&row);
    auto& m = gm.packageCenterManager;
    if (!item || !item->data() || !m) return;
    auto pack = item->data();
    // A code pack takes its code in the gift-code dialog, whose reward comes to this list as a gift of its
    // own; claimed with no code it would only be refused.
    if (pack->type == PackageCenter::TYPE_CODE_PACKAGE) {
        if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVATION_CODE_VIEW, false);
        return;
    }
    if (m->receiveState(*pack) != PackageCenter::STATUS_BE_RECEIVE) {
        Alert::show(pack->description, {}, "确定", "");
        return;
    }
    if (pack->type != PackageCenter::TYPE_TILI_PACKAGE) return claim(pack);
    // The stamina pack asks first, showing how much stamina the club still has: the figure the main face
    // shows, with what has come back since the server last counted it.
    int power = 0;
    if (gm.playerManager && gm.playerManager->teamStat) {
        const auto& stat = *gm.playerManager->teamStat;
        power = std::min(stat.currentPower(Core::getServerTime()), stat.maxPower);
    }
    auto ok = Callback<>::bind(this, [this, pack] { claim(pack); });
    if (power == 0) {
        Alert::show(LanguageBag::getWords(50000385), ok, "ok", "");
    } else {
        Alert::show(LanguageBag::getWords(50000386, {Value(power)}), ok);
    }
}

void GiftCenterView::claim(const std::shared_ptr<PackageCenter>& pack) {
    if (gm.packageCenterManager) gm.packageCenterManager->claim(pack, Callback<>(this, &GiftCenterView::refresh));
}

void GiftCenterView::close() {
    EventDrive::removeEvent(PackageCenterManager::EVENT_GIFTS_UPDATE,
                            EventHandler(this, &GiftCenterView::onGiftsUpdate));
    BaseView::close();
}

}  // namespace dugout
