/*
 * Builds the union's member table and fills its rows. TeamContribution::update sorts the union
 * manager's own member vector, wraps each shared team record in a std::any and hands them to the
 * pooled list, whose rows unpack them in TeamContributionItem::update. A row keeps the record it
 * was given, except for the player's own club, where it holds the player manager's live team and
 * redraws on UPDATE_TEAM. A tap on another club's row asks first and then looks that team up. The
 * list is made in init, so init has to run before update.
 */
#include "game/modules/view/union/teamContribution/TeamContribution.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/ListPool.h"

namespace dugout {

namespace {

constexpr TextId kClub{106960}, kLevel{106961}, kCap{50000015}, kRole{107103}, kContribution{107105}, kGrade{102355},
    kLookAsk{70000014};

// Without a player manager no row counts as the own club. Where the manager exists, its team must
// be set too, as it is read directly.
bool isOwn(const DataModules::Team& t) {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team->teamId == t.teamId;
}

}  // namespace

// ---- a row

void TeamContributionItem::build() {
    built_ = true;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionRowBg"), true, kWidth, kHeight);
    name_ = UiFactory::creatTextField(this, 60, 8, 230, 32, "", 24, 0xFFFFFF, true);
    vip_ = VipItemIcon::create(false);
    vip_->setScale(0.5);
    addChild(vip_);
    grade_ = UiFactory::creatTextField(this, 330, 8, 120, 32, "", 24, 0xDFE8F5);
    cap_ = UiFactory::creatTextField(this, 470, 8, 140, 32, "", 24, 0xFFD34D);
    role_ = UiFactory::creatTextField(this, 630, 8, 120, 32, "", 24, 0xF45617, true);
    contribution_ = UiFactory::creatTextField(this, 770, 8, 170, 32, "", 24, 0xDFE8F5);
    // The row registers once, because build runs only on the first fill. onDispose removes the
    // handler with the same event, object and method, so the three must stay alike in both places.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamContributionItem::updateMyInfo));
}

void TeamContributionItem::update(const std::any& value) {
    if (!built_) build();
    // The std::any must hold exactly a shared_ptr to Team, as TeamContribution::update puts in.
    // For another type the pointer form of any_cast gives null, and the row keeps what it showed
    // before.
    const auto* t = std::any_cast<std::shared_ptr<DataModules::Team>>(&value);
    if (!t || !*t) return;
    data_ = *t;
    // The own club shows, and keeps, the live club record.
    if (isOwn(*data_) && gm.playerManager) data_ = gm.playerManager->team;
    setName("member" + std::to_string(data_->teamId));
    show();
}

void TeamContributionItem::updateMyInfo(const EventPayload&) {
    // Each built row hears the event, so it must check that it shows the own club; otherwise every
    // row would turn into the player's team.
    if (!data_ || !isOwn(*data_) || !gm.playerManager) return;
    data_ = gm.playerManager->team;
    show();
}

void TeamContributionItem::show() {
    // The logo is rebuilt only when its id changes. logoShown_ starts at -1, so a first fill with
    // logo 5 creates one, a second with 5 keeps it, and one with 7 removes the old image before
    // adding the new.
    if (logoShown_ != data_->logoId) {
        if (logo_) logo_->removeFromParent(true);
        logo_ = unionui::logo(this, data_->logoId, 10, 3, 0.4);
        logoShown_ = data_->logoId;
    }
    name_->setText(data_->teamName);
    vip_->setVisible(data_->vip != 0);
    vip_->setVipLevel(data_->vip);
    // The VIP badge follows the name text but stops at 230 past its start. With the name at 60, a
    // text 100 wide puts the badge at 168, and one 300 wide at 290, still before the level column
    // at 330.
    vip_->setPosition(name_->x() + std::min(name_->textWidth() + 8, 230.0), 6);
    grade_->setText(LanguageBag::getWords(kGrade) + std::to_string(data_->grade));
    cap_->setText(std::to_string(data_->cap));
    role_->setText(LanguageBag::getUnionPostName(data_->unionRole));
    role_->setColor(UnionManager::getRoleColor(data_->unionRole));
    contribution_->setText(std::to_string(data_->unionContribution) + "/" +
                           std::to_string(data_->unionMaxContribution));
}

void TeamContributionItem::onDispose() {
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamContributionItem::updateMyInfo));
    ListPoolItem::onDispose();
}

// ---- the list

std::shared_ptr<TeamContribution> TeamContribution::create() {
    auto t = std::make_shared<TeamContribution>();
    t->init();
    return t;
}

void TeamContribution::init() {
    const std::pair<double, TextId> heads[] = {
        {60, kClub}, {330, kLevel}, {470, kCap}, {630, kRole}, {770, kContribution}};
    for (const auto& [x, id] : heads)
        UiFactory::creatTextField(this, x, 0, 160, 30, LanguageBag::getWords(id), 22, 0x7FA6D9, true);
    list_ = ListPool::create<TeamContributionItem>(static_cast<int>(TeamContributionItem::kWidth),
                                                   static_cast<int>(kListHeight), kRowPitch, 10, 0, false);
    list_->setName("members");
    list_->setY(34);
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &TeamContribution::onRow));
    addChild(list_);
}

// Roles compare as numbers, the larger first. Members given as role/maximum 1/900, 3/100 and
// 1/1200 come out as 3/100, 1/1200, 1/900. Members equal in both have no fixed order, since
// std::sort is not stable.
void TeamContribution::sortMembers(std::vector<std::shared_ptr<DataModules::Team>>& teams) {
    std::sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        if (a->unionRole != b->unionRole) return a->unionRole > b->unionRole;
        return a->unionMaxContribution > b->unionMaxContribution;
    });
}

void TeamContribution::update() {
    list_->removeAll();
    auto& um = GameManager::getInstance().unionManager;
    auto data = std::make_shared<ListPool::Data>();
    if (um) {
        // This reorders the vector the union manager holds, not a copy, so its other readers see
        // the new order as well.
        sortMembers(*um->unionTeams);
        for (const auto& t : *um->unionTeams) data->emplace_back(t);
    }
    list_->setDataArr(data, true);
}

void TeamContribution::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<TeamContributionItem*>(&row);
    if (!item || !item->data() || isOwn(*item->data())) return;
    // The id is copied out because the answer comes later, when the pooled row may already show
    // another member.
    const int teamId = item->data()->teamId;
    Alert::show(LanguageBag::getWords(kLookAsk, {Value(item->data()->teamName)}),
                Callback<>::bind(this,
                                 [teamId] {
                                     if (auto& pm = GameManager::getInstance().playerManager) pm->lookTeamInfo(teamId);
                                 }),
                LanguageBag::getWords(100451), LanguageBag::getWords(100355));
}

void TeamContribution::onDispose() {
    // The list exists only once init has run, hence the check.
    if (list_) list_->removeAll();
    Sprite::onDispose();
}

}  // namespace dugout
