/*
 * Builds the screen of the club's own union and keeps it current. One scaled group holds the club
 * strip, the notices and the settings panel; content_ holds the tabs with their four panels and
 * the bottom buttons, and gives way while the settings are up. initView builds everything, then
 * registers its listeners and asks for the union record, whose arrival comes back as an event to
 * update. Nearly all buttons pass through onButton by id. The club strip listens to the club's
 * changes by itself.
 */
#include "game/modules/view/union/UnionView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/applyJoin/ApplyJoinList.h"
#include "game/modules/view/union/setunion/UnionSetPanel.h"
#include "game/modules/view/union/teamContribution/TeamContribution.h"
#include "game/modules/view/union/unionContribution/UnionContributionPanel.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "services/BattleUnionService.h"

namespace dugout {

namespace {

constexpr TextId kTasks{70000007}, kTasksTail{600000056}, kMembersTab{70000008}, kApplyTab{70000009},
    kStoreTab{70000011}, kManage{107412}, kSettings{107413}, kDismiss{107301}, kQuit{107303}, kList{107416},
    kGroup{70000012}, kNoGroup{106704}, kNoNotice{70000005}, kNotice{70000006}, kGrade{102355}, kContribution{70000013};
constexpr int kRechargeActivity = 20, kCoinPack = 192;
// These ids share the switch in onButton with the BTN_ ids, so they must differ from all of them.
constexpr int kCoinsPlus = 15, kCouponsPlus = 16;
// Given in full-stage coordinates; board_ scales and shifts them with the rest.
constexpr double kPanelX = 98, kPanelY = 250;

// Reads the club's own record, and is false as long as there is no player manager.
bool isLeader() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team->unionRole == DataModules::Team::LEAGUE_ROLE_LEADER;
}

// The bottom row: six places from beside the back button to the chat button, which stands at the lower right
// of the screen, 150 wide where there is room and narrower where a squarer window cuts off the stage's sides.
struct BottomRow {
    double left, pitch, width;
    // Places count from 0, beside the back button, to 5, the last before the chat button.
    double x(int place) const { return left + pitch * place; }
};
// The union's strip and panel, 960 wide from x 88 on the full stage. Where a squarer window cuts the stage's
// sides they keep 14 px from its edges: the whole is drawn smaller about its top left corner, so that every
// part of it keeps its place in it.
struct Board {
    double left, scale;
};
Board board() {
    constexpr double kLeft = 88, kWidth = 960, kMargin = 14;
    // Each side takes the tighter of the design and the window. With window limits at 120 and
    // 1016, the left is 120 and the scale (1016 - 120) / 960, about 0.93; on the full stage it
    // stays at 88 and 1.
    const double left = std::max(kLeft, Core::leftEdge(kMargin));
    const double right = std::min(kLeft + kWidth, Core::rightEdge(1136 - kMargin));
    return {left, (right - left) / kWidth};
}
void fitBoard(Sprite& s, double top) {
    const Board b = board();
    s.setScale(b.scale);
    // Scaling pulls everything towards the origin, and this shift undoes it for the corner (88,
    // top). At scale 0.9 and left 120 the sprite sits at x 40.8, and a child at 88 shows at 40.8 +
    // 79.2 = 120; top stays where it was in the same way.
    s.setPosition(b.left - 88 * b.scale, top - top * b.scale);
}

BottomRow bottomRow() {
    constexpr double kGap = 8, kWidest = 150, kPlaces = 6;
    const double left = std::max(140.0, Core::leftEdge(20) + 92);
    // Six buttons have only five gaps between them, hence the one gap added before dividing. From
    // 140 to a limit of 1000 the pitch is 868 / 6, about 144.7, the width about 136.7, and the
    // last button ends at 1000. The pitch never exceeds 158.
    const double pitch = std::min(kWidest + kGap, (Game::leftOfSpeaker(0) - left + kGap) / kPlaces);
    return {left, pitch, pitch - kGap};
}
}  // namespace

// ---- the club's strip

std::shared_ptr<teamInfoView> teamInfoView::create() {
    auto s = std::make_shared<teamInfoView>();
    s->build();
    return s;
}

void teamInfoView::build() {
    auto& g = GameManager::getInstance();
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionStripBg"), false, 960, 56);
    // The player manager must exist here; initView checks that before it creates the strip. The
    // logo and the club name are drawn once, and refresh leaves them alone.
    const auto& team = *g.playerManager->team;
    unionui::logo(this, team.logoId, 8, 3, 0.4);
    grade_ = UiFactory::creatTextField(this, 60, 12, 90, 32, "", 24, 0xFFD34D, true);
    UiFactory::creatTextField(this, 150, 12, 220, 32, team.teamName, 24, 0xFFFFFF, true);
    // A contribution of nine characters (1800/2000) ends well before the coin icon.
    UiFactory::creatTextField(this, 362, 12, 100, 32, LanguageBag::getWords(kContribution), 22, 0x9FB6D9);
    contribution_ = UiFactory::creatTextField(this, 456, 12, 140, 32, "", 24, 0xFFE27A, true);
    contribution_->setName("contribution");
    // As on the club's top bar, each figure starts just after its icon; it lies in the room between the icon
    // (44 wide) and its plus button (at 752 and 918), and a figure too long for that room is drawn smaller.
    auto figure = [this](double iconX, const char* icon, double plusX) {
        UiFactory::creatImage(this, iconX, 6, UiFactory::texture(icon))->setName(icon);
        // The width leaves 4 px before the plus button: the coins run from 648 for 100 px to 748,
        // the coupons from 844 for 70 px to 914.
        auto f = std::make_shared<TextfieldWithAnimation>(plusX - iconX - 52, 32, "", "SimHei", 22, 0xFFFFFF, true);
        f->setHAlign(HAlign::Left);
        f->setWordWrap(false);
        f->setAutoScale(true);
        f->setPosition(iconX + 48, 12);
        addChild(f);
        return f;
    };
    fp_ = figure(600, "maingoldicon", 752);
    fp_->setName("coins");
    fk_ = figure(796, "mainmoneyicon", 918);
    fk_->setName("coupons");
    // Fills the empty fields at once, as the event comes only with the next change of the club.
    refresh();
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &teamInfoView::refresh));
}

void teamInfoView::refresh(const EventPayload&) {
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm) return;
    const auto& team = *pm->team;
    grade_->setText(LanguageBag::getWords(kGrade) + std::to_string(team.grade));
    contribution_->setText(std::to_string(team.unionContribution) + "/" + std::to_string(team.unionMaxContribution));
    fp_->setValue(static_cast<int>(team.fp));
    fk_->setValue(static_cast<int>(team.fk));
}

void teamInfoView::onDispose() {
    // Has to name the same event and method as the registration in build; otherwise the event
    // would go on calling a disposed strip.
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &teamInfoView::refresh));
    Sprite::onDispose();
}

// ---- the screen

UnionView::UnionView() : BaseView(UIType::UNION_INFO) {
    setName("union");
    addAtlas("unionResource");
    addAtlas("viewBg16Resource");
    isDestroyAts = true;
}

bool UnionView::rechargeOpen(std::int64_t now) {
    auto& acts = GameManager::getInstance().operatingActivitiesManger;
    auto vo = acts ? acts->getOperatingActivitiesVOByID(kRechargeActivity) : nullptr;
    // Both ends are exclusive: with a start of 100 and an end of 200 it is open from 101 to 199.
    // An activity that is not in the list counts as closed.
    return vo && now > vo->openStartTime && now < vo->openEndTime;
}

void UnionView::initView() {
    // Without a union there is nothing to show here: the list of unions to join is the club's way in.
    if (!gm.playerManager || gm.playerManager->team->unionId < 1) {
        if (gm.viewManager) gm.viewManager->openView(UIType::UNION_LIST);
        // Leaves all the parts null, which is why update tests bar_ and close tests each part
        // before disposing it.
        return;
    }
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg16"), false, 1136, 640);
    bar_ = TeamInfoFaceUnion::create();
    addChild(bar_);
    // Separate from content_, so the strip stays in view when showSettings hides the tabs and the
    // buttons.
    frame_ = std::make_shared<Sprite>();
    fitBoard(*frame_, 100);
    addChild(frame_);
    strip_ = teamInfoView::create();
    strip_->setPosition(88, 100);
    frame_->addChild(strip_);
    // The plus buttons stand at the x values that build reserved when it sized the figures.
    auto coins = UiFactory::creatButton(strip_.get(), 752, 8, UiFactory::texture("mainaddBtn"),
                                        ButtonL::Click::bind(this, [this](const Value&) { onButton(kCoinsPlus); }));
    coins->setName("coinsPlus");
    auto coupons = UiFactory::creatButton(strip_.get(), 918, 8, UiFactory::texture("mainaddBtn"),
                                          ButtonL::Click::bind(this, [this](const Value&) { onButton(kCouponsPlus); }));
    coupons->setName("couponsPlus");
    group_ = UiFactory::creatTextField(frame_.get(), 98, 160, 330, 30, "", 22, 0xDFE8F5);
    notice_ = UiFactory::creatTextField(frame_.get(), 430, 160, 620, 30, "", 22, 0xDFE8F5);

    content_ = std::make_shared<Sprite>();
    addChild(content_);
    // Scaled exactly like frame_, so the panel still lines up with the strip above it. The bottom
    // buttons go into content_ directly, because bottomRow already works in window terms.
    board_ = std::make_shared<Sprite>();
    fitBoard(*board_, 100);
    content_->addChild(board_);
    UiFactory::creatImage(board_.get(), 88, 196, UiFactory::texture("unionPanelBg"), false, 960, 340)->setName("panel");
    tabs_ = TabBarL::create(UiFactory::texture("unionTab"), UiFactory::texture("unionTabSelected"),
                            ButtonL::Click(this, &UnionView::onTab), 160);
    tabs_->setPosition(98, 200);
    const std::pair<int, TextId> tabs[] = {
        {PANEL_MEMBERS, kMembersTab}, {PANEL_APPLY, kApplyTab}, {PANEL_STORE, kStoreTab}};
    for (const auto& [id, text] : tabs)
        tabs_->addBtn(Value(id), LanguageBag::getWords(text), 0xFFFFFF, 24)->setName("tab" + std::to_string(id));
    board_->addChild(tabs_);
    // Looks like a tab but is not part of the tab bar, so selectPanel has to clear the bar's
    // selection for it.
    auto con =
        UiFactory::creatButton(board_.get(), 600, 198, UiFactory::texture("contributionBtn"),
                               ButtonL::Click::bind(this, [this](const Value&) { selectPanel(PANEL_CONTRIBUTION); }),
                               "贡献", Value(PANEL_CONTRIBUTION), 0xFFFFFF, 26);
    con->setName("contribute");
    auto tasks = UiFactory::creatButton(board_.get(), 810, 198, UiFactory::texture("unionTaskBtn"),
                                        ButtonL::Click::bind(this, [this](const Value&) { onButton(BTN_TASKS); }), {},
                                        Value(BTN_TASKS));
    tasks->setName("tasks");
    UiFactory::creatTextField(tasks.get(), 8, 4, 140, 22, LanguageBag::getWords(kTasks), 18, 0xFFFFFF, true);
    // The counter shows the total less the day's count: with a total of 8 and a day's count of 3
    // it reads 5/8. It is worked out once here and update leaves it alone.
    int total = gm.taskManager ? gm.taskManager->getUnionTaskCount() : 0;
    int open = gm.taskManager ? gm.taskManager->getDayUnionTaskCount() : 0;
    taskCount_ = UiFactory::creatTextField(
        tasks.get(), 8, 24, 140, 22,
        LanguageBag::getWords(kTasksTail) + std::to_string(total - open) + "/" + std::to_string(total), 18, 0xFFE27A);

    members_ = TeamContribution::create();
    apply_ = ApplyJoinList::create();
    contributionPanel_ = UnionContributionPanel::create();
    store_ = UnionStorePanel::create();
    for (Sprite* p : {static_cast<Sprite*>(members_.get()), static_cast<Sprite*>(apply_.get()),
                      static_cast<Sprite*>(contributionPanel_.get()), static_cast<Sprite*>(store_.get())}) {
        // The contribution and store panels sit 6 px lower, at 256 instead of 250. All four start
        // hidden until a tab is selected.
        p->setPosition(kPanelX, kPanelY + (p == members_.get() || p == apply_.get() ? 0 : 6));
        p->setVisible(false);
        board_->addChild(sharedFrom(p));
    }
    // The store's row of cards reaches the panel's lower right, where the chat button stands: where the window
    // leaves too little room before it, the cards are drawn smaller together about the row's top left.
    {
        const Board b = board();
        const double from = b.left + (kPanelX - 88) * b.scale;
        // The store is drawn at its own scale times the board's, so the room is divided by the
        // row's length at board scale. With the row starting at 98 and the limit at 1000, there
        // are 902 px to fit kRowEnd into; the scale never goes above 1.
        store_->setScale(std::min(1.0, (Game::leftOfSpeaker(0) - from) / (UnionStorePanel::kRowEnd * b.scale)));
    }

    auto back = UiFactory::creatButton(content_.get(), Core::leftEdge(20), 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                       }));
    back->setName("back");
    const BottomRow row = bottomRow();
    // The id decides what onButton does, the place only where the button stands.
    auto bottom = [&](int id, const std::string& text, const char* name, int place) {
        auto b = UiFactory::creatScale3Button(content_.get(), row.x(place), 560, "buttonImg3",
                                              Callback<int>(this, &UnionView::onButton), row.width, text, id, 0xFFFFFF,
                                              -10, 26);
        b->setName(name);
        return b;
    };
    manage_ = bottom(BTN_MANAGE, LanguageBag::getWords(kManage), "manage", 0);
    settings_ = bottom(BTN_SETTINGS, LanguageBag::getWords(kSettings), "settings", 1);
    // Starts out as the quit button; update turns it into the dismiss button for a leader.
    leave_ = bottom(BTN_QUIT, LanguageBag::getWords(kQuit), "leave", 2);
    list_ = bottom(BTN_LIST, LanguageBag::getWords(kList), "unionList", 3);
    recharge_ = bottom(BTN_RECHARGE, "联盟充值", "recharge", 4);
    // Needs both the running activity, by server time, and a screen to open. It is decided once
    // here, and onIsOpen relies on the outcome for its own place.
    const bool recharge = rechargeOpen(Core::getServerTime()) && ScreenHooks::isScreenBuilt(UIType::UNION_RECHARGE);
    recharge_->setVisible(recharge);
    recharge_->setTouchable(recharge);

    set_ = UnionSetPanel::create();
    set_->setPosition(88, 196);
    set_->setVisible(false);
    // The view owns the panel and the panel owns this function, so a strong reference would form a
    // ring and neither would ever be freed. The weak one also lets a late call end quietly after
    // the view is gone.
    set_->backFun = [w = std::weak_ptr<UnionView>(sharedFrom(this))] {
        if (auto s = w.lock(); s && !s->isDisposed()) s->showSettings(false);
    };
    set_->updateFun = [w = std::weak_ptr<UnionView>(sharedFrom(this))] {
        if (auto s = w.lock(); s && !s->isDisposed()) s->update();
    };
    frame_->addChild(set_);

    // The listeners stand before the request below, so that its reply finds update waiting.
    EventDrive::registerEvent(UnionManager::UPDATE_UNION, EventHandler(this, &UnionView::update));
    EventDrive::registerEvent(UnionManager::UPDATE_UNION_TEAMS, EventHandler(this, &UnionView::update));
    EventDrive::registerEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &UnionView::onProp));
    // Comes after all four panels are built, since selectPanel touches each of them.
    tabs_->selectBtnById(Value(PANEL_MEMBERS));
    if (gm.unionManager) gm.unionManager->getMyUnion();
    if (NetManager::battleUnionService)
        NetManager::battleUnionService->isOpen(ServiceManager::Reply(this, &UnionView::onIsOpen));
}

Scale3ButtonL& UnionView::bottomButton(int id) {
    switch (id) {
        case BTN_MANAGE: return *manage_;
        case BTN_SETTINGS: return *settings_;
        case BTN_LIST: return *list_;
        case BTN_RECHARGE: return *recharge_;
        // Covers both quitting and dismissing, as one button serves the two ids.
        default: return *leave_;
    }
}

void UnionView::onIsOpen(const Value& reply) {
    // match_ doubles as the mark that the button is there, so a second reply adds no second one.
    if (!reply["rsp"]["isOpen"].asBool() || match_ || !ScreenHooks::isScreenBuilt(UIType::UNION_MATCH)) return;
    const BottomRow row = bottomRow();
    // Takes place 5 behind a visible recharge button and place 4 otherwise, so no gap is left in
    // the row.
    match_ = UiFactory::creatScale3Button(content_.get(), row.x(recharge_->visible() ? 5 : 4), 560, "buttonImg3",
                                          Callback<int>(this, &UnionView::onButton), row.width, "公会战", BTN_MATCH,
                                          0xFFFFFF, -10, 26);
    match_->setName("unionMatch");
}

void UnionView::update(const EventPayload&) {
    // Once the rename screen has been called, later events must not open it again; without bar_
    // the screen was never built.
    if (renaming_ || !bar_) return;
    auto& um = gm.unionManager;
    // Needs no union record, so the strip is refreshed even before the first reply.
    strip_->refresh();
    if (um && um->myUnion) {
        bar_->update(*um->myUnion);
        if (um->myUnion->changeNameStatus > 0) {
            // The rename screen takes this one's place; nothing more is drawn here.
            renaming_ = true;
            RenameView::openView(RenameView::TAB_UNION);
            return;
        }
    }
    // The members panel is refreshed only while it is on show; selectPanel brings it up to date
    // when the player comes back to it.
    if (panel_ == PANEL_MEMBERS) members_->update();
    // Until the record has arrived both texts are empty, and the lines below show their wording
    // for no group and no notice.
    const std::string brio = um && um->myUnion ? um->myUnion->brio : "";
    const std::string notice = um && um->myUnion ? um->myUnion->announcement : "";
    group_->setText(LanguageBag::getWords(kGroup) + (brio.empty() ? LanguageBag::getWords(kNoGroup) : brio));
    notice_->setText(notice.empty() ? LanguageBag::getWords(kNoNotice)
                                    : LanguageBag::getWords(kNotice, {Value(notice)}));
    const int role = gm.playerManager ? gm.playerManager->team->unionRole : 0;
    // Managing is for the leader's role exactly, while the settings also accept any role value
    // above it.
    manage_->setEnabled(role == DataModules::Team::LEAGUE_ROLE_LEADER);
    settings_->setEnabled(role >= DataModules::Team::LEAGUE_ROLE_LEADER);
    const bool leader = isLeader();
    // The id and the label change together, so that the button reads as what it does when the
    // leadership passes on while the screen is open.
    leave_->id = leader ? BTN_DISMISS : BTN_QUIT;
    leave_->setText(LanguageBag::getWords(leader ? kDismiss : kQuit));
}

void UnionView::selectPanel(int id) {
    // Remembered for update, which has to know which panel is showing.
    panel_ = id;
    // Every panel is set from the same id, so showing one always hides the other three.
    members_->setVisible(id == PANEL_MEMBERS);
    apply_->setVisible(id == PANEL_APPLY);
    contributionPanel_->setVisible(id == PANEL_CONTRIBUTION);
    store_->setVisible(id == PANEL_STORE);
    if (id == PANEL_MEMBERS) members_->update();
    if (id == PANEL_APPLY) apply_->update();
    if (id == PANEL_CONTRIBUTION) tabs_->cancelSelectBtn();
    if (id == PANEL_STORE) store_->update();
}

void UnionView::onTab(const Value& id) {
    selectPanel(id.asInt());
}

void UnionView::onProp(const EventPayload&) {
    // Runs whichever panel is showing, so the contribution panel follows the item stock even while
    // hidden.
    if (contributionPanel_) contributionPanel_->update();
}

void UnionView::showSettings(bool on) {
    // The two are always switched together: either the tabs and buttons or the settings can be
    // seen, never both. The settings are refilled on the way in only.
    content_->setVisible(!on);
    set_->setVisible(on);
    if (on) set_->update();
}

void UnionView::onButton(int id) {
    auto& vm = gm.viewManager;
    auto& um = gm.unionManager;
    switch (id) {
        case BTN_MANAGE:
            if (vm) vm->openView(UIType::UNION_MANAGER, false);
            break;
        case BTN_SETTINGS: showSettings(true); break;
        case BTN_DISMISS:
        case BTN_QUIT:
            // The role is asked again at the click, so both ids behave alike and the action fits
            // the role of that moment, even if the label is a step behind.
            if (um) isLeader() ? um->dismissUnion() : um->quitUnion();
            break;
        case BTN_LIST:
            if (vm) vm->openView(UIType::UNION_LIST);
            break;
        case BTN_RECHARGE:
            if (vm) vm->openView(UIType::UNION_RECHARGE);
            break;
        case BTN_MATCH:
            if (vm) vm->openView(UIType::UNION_MATCH);
            break;
        case BTN_TASKS:
            if (vm) {
                // The task screen opens on its union page; if what comes back is not a TaskView,
                // nothing further is done.
                if (auto task = std::dynamic_pointer_cast<TaskView>(vm->openView(UIType::TASK))) task->showUnionTask();
            }
            break;
        case kCoinsPlus:
            // Set before the store opens, so that the store can find the chosen pack while it
            // builds itself.
            if (gm.storeManager) gm.storeManager->curShowPropId = kCoinPack;
            if (vm) vm->openView(UIType::STORE);
            break;
        case kCouponsPlus:
            // Coupons are bought through the platform's payment and not in the store, so no screen
            // is opened here.
            if (gm.sdkManger) gm.sdkManger->recharge();
            break;
        default: break;
    }
}

void UnionView::close() {
    // Removed before the parts are disposed, so no event can reach update or onProp with panels
    // that are already gone. After an early return from initView nothing was registered.
    EventDrive::removeEvent(UnionManager::UPDATE_UNION, EventHandler(this, &UnionView::update));
    EventDrive::removeEvent(UnionManager::UPDATE_UNION_TEAMS, EventHandler(this, &UnionView::update));
    EventDrive::removeEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &UnionView::onProp));
    for (Sprite* p :
         {static_cast<Sprite*>(apply_.get()), static_cast<Sprite*>(members_.get()), static_cast<Sprite*>(store_.get()),
          static_cast<Sprite*>(bar_.get()), static_cast<Sprite*>(strip_.get()), static_cast<Sprite*>(set_.get())})
        if (p) p->dispose();
    BaseView::close();
}

}  // namespace dugout
