/*
 * Shows the clubs asking to join the player's union and sends the answer to each request.
 * ApplyJoinList::update() clears the list and asks the service for applicants, onList() turns the
 * reply into Team records, and each row draws the one it is handed. A row never removes itself:
 * once its answer has come back it posts REMOVE_APPLYJOIN_TEAM with itself as payload, and the
 * list's onRemove() takes it out.
 */
#include "game/modules/view/union/applyJoin/ApplyJoinList.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/teamContribution/TeamContribution.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/ListPool.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kClub{106960}, kLevel{106961}, kCap{50000015}, kAction{70000015}, kGrade{102355}, kApprove{102512},
    kReject{50000144}, kLookAsk{70000014};
// These travel as the buttons' values. onButton() treats every id other than kApproveId as a
// rejection, so a third button would need a branch of its own.
constexpr int kApproveId = 1, kRejectId = 2;

}  // namespace

void ApplyJoinItem::build() {
    built_ = true;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionRowBg"), true, kWidth, kHeight);
    name_ = UiFactory::creatTextField(this, 60, 8, 230, 32, "", 24, 0xFFFFFF, true);
    vip_ = VipItemIcon::create(false);
    vip_->setScale(0.5);
    addChild(vip_);
    grade_ = UiFactory::creatTextField(this, 330, 8, 120, 32, "", 24, 0xDFE8F5);
    cap_ = UiFactory::creatTextField(this, 470, 8, 140, 32, "", 24, 0xFFD34D);
    approve_ = UiFactory::creatButton(this, 640, 2, UiFactory::texture("unionImg_31"),
                                      ButtonL::Click(this, &ApplyJoinItem::onButton), LanguageBag::getWords(kApprove),
                                      Value(kApproveId), 0xFFFFFF, 22);
    approve_->setName("approve");
    reject_ = UiFactory::creatButton(this, 790, 2, UiFactory::texture("unionImg_30"),
                                     ButtonL::Click(this, &ApplyJoinItem::onButton), LanguageBag::getWords(kReject),
                                     Value(kRejectId), 0xFFFFFF, 22);
    reject_->setName("reject");
}

void ApplyJoinItem::update(const std::any& value) {
    // The children are made on the first update, and the flag stops a row that is updated again
    // from adding a second set.
    if (!built_) build();
    // The entry must hold exactly a shared_ptr to Team; any other type, or a null pointer, leaves
    // the row showing what it had.
    const auto* t = std::any_cast<std::shared_ptr<DataModules::Team>>(&value);
    if (!t || !*t) return;
    data_ = *t;
    setName("applicant" + std::to_string(data_->teamId));
    // A new logo is made on every update, so the old one must go first or the images would pile up
    // in a reused row.
    if (logo_) logo_->removeFromParent(true);
    logo_ = unionui::logo(this, data_->logoId, 10, 3, 0.4);
    name_->setText(data_->teamName);
    vip_->setVisible(data_->vip > 0);
    vip_->setVipLevel(data_->vip);
    // The icon follows the name but stops at the end of its 230-wide box: a name 100 wide puts it
    // at 60 + 108 = 168, and one of 222 or more at 290.
    vip_->setPosition(name_->x() + std::min(name_->textWidth() + 8, 230.0), 6);
    grade_->setText(LanguageBag::getWords(kGrade) + std::to_string(data_->grade));
    cap_->setText(std::to_string(data_->cap));
    // Every role except the normal one may answer requests. Without a player manager both buttons
    // are disabled.
    const bool officer = gm.playerManager && gm.playerManager->team->unionRole != DataModules::Team::LEAGUE_ROLE_NORMAL;
    approve_->setEnabled(officer);
    reject_->setEnabled(officer);
}

void ApplyJoinItem::onButton(const Value& id) {
    if (!data_ || !NetManager::unionService) return;
    // The weak pointer lets a late reply find the row gone and do nothing, without the callback
    // keeping the row alive.
    auto done = [self = std::weak_ptr<ApplyJoinItem>(sharedFrom(this))] {
        if (auto s = self.lock()) EventDrive::doEvent(UnionManager::REMOVE_APPLYJOIN_TEAM, s);
    };
    // The callback holds its own pointer to the club, so the one added is the one the button was
    // pressed for, even if data_ has changed by the time the reply arrives.
    const auto team = data_;
    if (id.asInt() == kApproveId) {
        // Nothing changes on screen until the reply comes. The club then joins the member data
        // first, and the row is removed after that.
        NetManager::unionService->approveJoin(Value(team->teamId),
                                              ServiceManager::Reply::bind(this, [team, done](const Value&) {
                                                  if (auto& um = GameManager::getInstance().unionManager)
                                                      um->addTeamToUnion(team);
                                                  done();
                                              }));
    } else {
        NetManager::unionService->rejectJoin(Value(team->teamId),
                                             ServiceManager::Reply::bind(this, [done](const Value&) { done(); }));
    }
}

std::shared_ptr<ApplyJoinList> ApplyJoinList::create() {
    auto l = std::make_shared<ApplyJoinList>();
    l->build();
    return l;
}

void ApplyJoinList::build() {
    // The x positions repeat those of the row's name, grade, cap and approve button, so a column
    // has to be moved in both places.
    const std::pair<double, TextId> heads[] = {{60, kClub}, {330, kLevel}, {470, kCap}, {640, kAction}};
    for (const auto& [x, id] : heads)
        UiFactory::creatTextField(this, x, 0, 200, 30, LanguageBag::getWords(id), 22, 0x7FA6D9, true);
    list_ = ListPool::create<ApplyJoinItem>(static_cast<int>(ApplyJoinItem::kWidth),
                                            static_cast<int>(TeamContribution::kListHeight),
                                            TeamContribution::kRowPitch, 10, 0, false);
    list_->setName("applicants");
    list_->setY(34);
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &ApplyJoinList::onRow));
    addChild(list_);
    // The message sits one row pitch below the top of the list, which itself starts at 34 to clear
    // the headings.
    empty_ = UiFactory::creatEmptyLine(this, 0, 34 + TeamContribution::kRowPitch, ApplyJoinItem::kWidth, 40,
                                       "暂无球队申请加入");
    empty_->setVisible(false);
    EventDrive::registerEvent(UnionManager::REMOVE_APPLYJOIN_TEAM, EventHandler(this, &ApplyJoinList::onRemove));
}

void ApplyJoinList::update() {
    // Old rows go before the request is sent, so they aren't shown while it is under way. The
    // empty message is hidden as well, because whether there are applicants isn't known until
    // onList() runs.
    list_->removeAll();
    list_->setDataArr(std::make_shared<ListPool::Data>(), true);
    empty_->setVisible(false);
    auto& um = GameManager::getInstance().unionManager;
    if (!um || !um->myUnion || !NetManager::unionService) return;
    NetManager::unionService->getApplyTeamsByUnionId(Value(um->myUnion->unionId),
                                                     ServiceManager::Reply(this, &ApplyJoinList::onList));
}

void ApplyJoinList::onList(const Value& reply) {
    auto data = std::make_shared<ListPool::Data>();
    // An empty list in the reply gives no rows, and showEmpty() then brings up the message.
    for (const auto& t : reply["rsp"]["list"].elements()) data->emplace_back(DataModules::Team::getData(t));
    list_->setDataArr(data, true);
    showEmpty();
}

void ApplyJoinList::showEmpty() {
    const auto rows = list_->getDataList();
    empty_->setVisible(!rows || rows->empty());
}

void ApplyJoinList::onRemove(const EventPayload& payload) {
    // The cast matches only a shared_ptr to ApplyJoinItem, the type a row's done callback posts.
    const auto* row = std::any_cast<std::shared_ptr<ApplyJoinItem>>(&payload);
    // A row disposed in the meantime is skipped, but the empty message is still brought up to
    // date, so it appears once the last applicant is answered.
    if (row && *row && !(*row)->isDisposed()) list_->removeItem(**row);
    showEmpty();
}

void ApplyJoinList::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<ApplyJoinItem*>(&row);
    if (!item || !item->data()) return;
    // The id is copied because the dialog is answered later, when the row may hold another club or
    // be gone.
    const int teamId = item->data()->teamId;
    Alert::show(LanguageBag::getWords(kLookAsk, {Value(item->data()->teamName)}),
                Callback<>::bind(this,
                                 [teamId] {
                                     if (auto& pm = GameManager::getInstance().playerManager) pm->lookTeamInfo(teamId);
                                 }),
                LanguageBag::getWords(100451), LanguageBag::getWords(100355));
}

void ApplyJoinList::onDispose() {
    // Undoes the registration made in build(), with the same event and method.
    EventDrive::removeEvent(UnionManager::REMOVE_APPLYJOIN_TEAM, EventHandler(this, &ApplyJoinList::onRemove));
    if (list_) list_->removeAll();
    Sprite::onDispose();
}

}  // namespace dugout
