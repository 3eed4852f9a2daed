/*
 * Fetches one union with its members and shows them on a screen of their own. The static open
 * sends the request and, on the reply, stores the union, the ranked members and the view to return
 * to in static fields before it opens the screen. initView then reads those statics, so the screen
 * depends on open having filled them. Each member travels as a Value from ordered through the page
 * list to UnionDetailsItem::update, which draws the row. Taps on a row, the apply button and the
 * back button are handled by the view.
 */
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kClub{106960}, kLevel{106961}, kRole{107103}, kGroup{70000012}, kNoGroup{106704}, kNoNotice{70000005},
    kNotice{70000006}, kLookAsk{70000014};
constexpr int kPerPage = 10;
constexpr double kListX = 98, kListY = 250, kPitch = 48;

// Gives 0 without a player manager, so a member with a positive id is then never taken for the own
// club.
int ownTeamId() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm ? pm->team->teamId : 0;
}

}  // namespace

// ---- a member row

void UnionDetailsItem::build() {
    built_ = true;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionRowBg"), true, kWidth, kHeight);
    rank_ = UiFactory::creatTextField(this, 10, 8, 80, 32, "", 24, 0xFFE27A, true, "center");
    name_ = UiFactory::creatTextField(this, 150, 8, 240, 32, "", 24, 0xFFFFFF, true);
    vip_ = VipItemIcon::create(false);
    vip_->setScale(0.5);
    addChild(vip_);
    grade_ = UiFactory::creatTextField(this, 430, 8, 120, 32, "", 24, 0xDFE8F5);
    role_ = UiFactory::creatTextField(this, 580, 8, 140, 32, "", 24, 0xF45617, true);
    cap_ = UiFactory::creatTextField(this, 760, 8, 160, 32, "", 24, 0xFFD34D);
}

// Runs again for each new member the row is given, so every text, the VIP badge and the logo are
// set anew. The std::any must hold a Value; with another type the row is left as it was.
void UnionDetailsItem::update(const std::any& value) {
    if (!built_) build();
    const auto* v = std::any_cast<Value>(&value);
    if (!v) return;
    data_ = *v;
    rank_->setText(std::to_string(data_["rank"].asInt()));
    // The old logo is removed first, or the logos of earlier fills would pile up on the row.
    if (logo_) logo_->removeFromParent(true);
    logo_ = unionui::logo(this, data_["logoId"].asInt(), 100, 3, 0.4);
    name_->setText(data_["teamName"].asString());
    const int vip = data_["vip"].asInt();
    vip_->setVisible(vip > 0);
    vip_->setVipLevel(vip);
    // The badge sits 8 after the name text, at most 240 past the name's start. The name begins at
    // 150, so the badge starts no further right than 390, before the level column at 430.
    vip_->setPosition(name_->x() + std::min(name_->textWidth() + 8, 240.0), 6);
    grade_->setText(LanguageBag::levelText(data_["grade"].asInt()));
    const int role = data_["unionRole"].asInt();
    role_->setText(LanguageBag::getUnionPostName(role));
    role_->setColor(UnionManager::getRoleColor(role));
    cap_->setText(std::to_string(data_["cap"].asInt()));
}

// ---- the screen

UnionDetailsView::UnionDetailsView() : BaseView(UIType::UNION_DETAILS_VIEW) {
    setName("unionDetails");
    addAtlas("unionResource");
    addAtlas("viewBg16Resource");
    isDestroyAts = true;
}

// Strength decides first and role second. Members given as strength/role 500/1, 700/1 and 500/3
// come out as 700/1, 500/3, 500/1 with ranks 1, 2 and 3. Full ties keep the order of the reply
// because the sort is stable, yet they still get different ranks.
std::vector<Value> UnionDetailsView::ordered(const Value& list) {
    std::vector<Value> rows(list.elements().begin(), list.elements().end());
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        if (a["cap"].asInt() != b["cap"].asInt()) return a["cap"].asInt() > b["cap"].asInt();
        return a["unionRole"].asInt() > b["unionRole"].asInt();
    });
    // Ranks are written after the sort, since they are simply positions counted from 1.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].set("rank", static_cast<int>(i + 1));
    return rows;
}

void UnionDetailsView::open(int unionId, int last) {
    if (!NetManager::unionService) return;
    // No view exists at this point and open is static, so the reply is bound to the union manager
    // instead of a screen.
    NetManager::unionService->getUnionById(
        Value(unionId),
        ServiceManager::Reply::bind(GameManager::getInstance().unionManager, [last](const Value& reply) {
            const Value& rsp = reply["rsp"];
            // The three statics must be filled before openView, because initView builds the whole
            // screen from them. Each reply overwrites the union shown before.
            lastViewId = last;
            union_ = Union::getData(rsp["union"]);
            members = ordered(rsp["members"]);
            auto& vm = GameManager::getInstance().viewManager;
            if (vm) vm->openView(UIType::UNION_DETAILS_VIEW);
        }));
}

void UnionDetailsView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg16"), false, 1136, 640);
    UiFactory::creatImage(this, kListX - 10, 104, UiFactory::texture("unionPanelBg"), false, 960, 470);
    bar_ = TeamInfoFaceUnion::create();
    addChild(bar_);
    bar_->update(union_);
    unionui::title(this, kListX, 110, "球会信息");

    // A union without a group number gets a fixed text in its place, and the announcement below is
    // treated the same way.
    const std::string group = union_.brio.empty() ? LanguageBag::getWords(kNoGroup) : union_.brio;
    UiFactory::creatTextField(this, kListX + 330, 112, 300, 30, LanguageBag::getWords(kGroup) + group, 22, 0xDFE8F5);
    UiFactory::creatTextField(this, kListX + 330, 142, 600, 30,
                              union_.announcement.empty()
                                  ? LanguageBag::getWords(kNoNotice)
                                  : LanguageBag::getWords(kNotice, {Value(union_.announcement)}),
                              22, 0xDFE8F5);

    const std::pair<double, std::string> heads[] = {{10, "名次"},
                                                    {150, LanguageBag::getWords(kClub)},
                                                    {430, LanguageBag::getWords(kLevel)},
                                                    {580, LanguageBag::getWords(kRole)},
                                                    {760, "球队实力"}};
    for (const auto& [x, text] : heads)
        UiFactory::creatTextField(this, kListX + x, 206, 160, 32, text, 24, 0x7FA6D9, true);

    // The window is six pitches high, 288, while kPerPage allows ten rows to a page.
    list_ = PageList::create<UnionDetailsItem>(UnionDetailsItem::kWidth, static_cast<int>(kPitch * 6),
                                               static_cast<int>(kPitch), kPerPage);
    list_->setName("rows");
    list_->setPosition(kListX, kListY);
    list_->addClickFunction<UnionDetailsItem>(Callback<DisplayObject&>(this, &UnionDetailsView::onRow));
    addChild(list_);
    dots_ = PageSelecter::create(list_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kListY + kPitch * 6 + 4, 568);
    // Each Value is wrapped in a std::any here, which is the type UnionDetailsItem::update
    // unpacks.
    PageList::Data rows(members.begin(), members.end());
    list_->updateDatas(std::move(rows));

    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click(this, &UnionDetailsView::onBack));
    back->setName("back");
    const bool hasUnion = gm.playerManager && gm.playerManager->team->unionId > 0;
    // The apply button is made only for a club without a union. Otherwise apply_ stays null, so
    // applyButton can return null and callers must check it.
    if (!hasUnion) {
        apply_ = UiFactory::creatButton(this, Core::rightEdge(860), 560, UiFactory::texture("unionImg_100"),
                                        ButtonL::Click(this, &UnionDetailsView::onApply), "申请加入", Value(1));
        apply_->setName("apply");
        // A request already pending when the union was fetched leaves the button disabled from the
        // start.
        apply_->setEnabled(!union_.isApplyed);
    }
}

void UnionDetailsView::onApply(const Value&) {
    if (!NetManager::unionService) return;
    NetManager::unionService->apply(Value(union_.unionId), ServiceManager::Reply::bind(this, [this](const Value&) {
                                        // The flag and the button change only when the reply
                                        // arrives, not on the tap. union_ is static, so the flag
                                        // outlives the screen until the next reply in open
                                        // replaces the record.
                                        union_.isApplyed = true;
                                        if (apply_) apply_->setEnabled(false);
                                    }));
}

void UnionDetailsView::onRow(DisplayObject& row) {
    auto* item = dynamic_cast<UnionDetailsItem*>(&row);
    if (!item) return;
    // The id is taken by value, so the later answer concerns the member tapped even if the row has
    // been refilled by then.
    const int teamId = item->data()["teamId"].asInt();
    if (teamId == ownTeamId()) return;
    Alert::show(LanguageBag::getWords(kLookAsk, {item->data()["teamName"]}),
                Callback<>::bind(this,
                                 [this, teamId] {
                                     if (gm.playerManager) gm.playerManager->lookTeamInfo(teamId);
                                 }),
                LanguageBag::getWords(100451), LanguageBag::getWords(100355));
}

void UnionDetailsView::onBack(const Value&) {
    // The target is the view id given to open, which stays in the static until the next open
    // changes it.
    closeBtnHandler(lastViewId);
}

// The page dots were created on the list, so they are disposed before it, and the base class
// closes last. The checks cover a close before initView has made either.
void UnionDetailsView::close() {
    if (dots_) dots_->dispose();
    if (list_) list_->dispose();
    BaseView::close();
}

}  // namespace dugout
