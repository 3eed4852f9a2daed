/*
 * Builds the member list with its four buttons, and passes the leader's choices on to the union
 * manager. Data comes from the manager's team list: rebuild filters it into rows, and runs once at
 * the end of initView and again on the teams event. Choosing a row goes through onRow, which marks
 * it and fires an event carrying the member; onSelected hears that event and sets which buttons
 * are enabled. The view keeps the chosen row as a raw pointer, so it is cleared whenever the list
 * is emptied.
 */
#include "game/modules/view/union/unionMan/UnionManagerView.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/AlertSaveIDEnum.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/list/ListPool.h"

namespace dugout {

namespace {

// kLevel heads the level column, while kGrade is the word put before the number in each row. The
// texts are fetched when they are needed; only their ids are held here.
constexpr TextId kTitle{107200}, kClub{106960}, kLevel{106961}, kRole{107103}, kContribution{600000018},
    kExpelHead{107413}, kAppointText{600000015}, kDismissText{600000016}, kHandOverText{600000017},
    kNoneSelected{107207}, kHandOverAsk{70000029}, kExpelAsk{107208}, kOk{100451}, kCancel{100355}, kGrade{102355},
    kCloseText{50000196};
// The panel, centred on the stage, and the list's corner in the screen's space: the column heads 20 below the
// well's top, the list under them ending 10 above the buttons at the well's foot.
constexpr double kPanelW = 940, kPanelH = 580, kPanelTop = 320 - kPanelH / 2;
// The well's left edge; the rows keep 12 px inside it on either side.
constexpr double kWellX = 138, kX = kWellX + 12, kY = 88;

}  // namespace

// ---- a row

void UnionManagerItem::build() {
    // update tests this flag on every fill, so the children are made once and later fills only
    // change their contents.
    built_ = true;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionRowBg"), true, kWidth, kHeight);
    marker_ = UiFactory::creatImage(this, 10, 5, UiFactory::texture("grayCircle"));
    name_ = UiFactory::creatTextField(this, 56, 6, 220, 32, "", 24, 0xFFFFFF, true);
    vip_ = VipItemIcon::create(false);
    vip_->setScale(0.5);
    addChild(vip_);
    grade_ = UiFactory::creatTextField(this, 320, 6, 110, 32, "", 24, 0xDFE8F5);
    role_ = UiFactory::creatTextField(this, 450, 6, 120, 32, "", 24, 0xF45617, true);
    contribution_ = UiFactory::creatTextField(this, 590, 6, 160, 32, "", 24, 0xDFE8F5);
    expel_ = UiFactory::creatButton(this, kExpelX, 0, UiFactory::texture("unionImg_40"),
                                    ButtonL::Click(this, &UnionManagerItem::onExpel), "踢出", UiFactory::noId(),
                                    0xFFFFFF, 22);
    expel_->setName("expel");
    expel_->setVisible(false);
}

// The pointer form of any_cast gives null for another type instead of throwing, so a value that is
// not a team, or an empty team pointer, leaves the row's contents as they were. The row shares the
// team object and does not copy it.
void UnionManagerItem::update(const std::any& value) {
    if (!built_) build();
    const auto* t = std::any_cast<std::shared_ptr<DataModules::Team>>(&value);
    if (!t || !*t) return;
    data_ = *t;
    setName("member" + std::to_string(data_->teamId));
    name_->setText(data_->teamName);
    vip_->setVipLevel(data_->vip);
    // The VIP icon follows the name but stops 220 past its start: a name 100 wide puts it at 56 +
    // 108 = 164, one 300 wide at 56 + 220 = 276, still short of the level column at 320.
    vip_->setPosition(name_->x() + std::min(name_->textWidth() + 8, 220.0), 4);
    grade_->setText(LanguageBag::getWords(kGrade) + std::to_string(data_->grade));
    role_->setText(LanguageBag::getUnionPostName(data_->unionRole));
    role_->setColor(UnionManager::getRoleColor(data_->unionRole));
    contribution_->setText(std::to_string(data_->unionContribution) + "/" +
                           std::to_string(data_->unionMaxContribution));
}

// Works on children that build makes, so the row must have been filled first; onRow makes sure of
// it by requiring data. The expel button shows on the selected row alone.
void UnionManagerItem::setSelected(bool on) {
    selected_ = on;
    marker_->setTexture(UiFactory::texture(on ? "blueCircle" : "grayCircle"));
    expel_->setVisible(on);
}

void UnionManagerItem::onExpel(const Value&) {
    if (!data_) return;
    // The id is copied before the question opens, so the answer acts on the member named in it
    // even if the row has since been filled with another.
    const int teamId = data_->teamId;
    Alert::show(LanguageBag::getWords(kExpelAsk, {Value(data_->teamName)}),
                Callback<>::bind(this,
                                 [teamId] {
                                     // The manager is looked up again when the question is
                                     // confirmed, and a missing one makes the answer do nothing.
                                     if (auto& um = GameManager::getInstance().unionManager) um->kickOutUnion(teamId);
                                 }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel), AlertSaveIDEnum::JUMP_UNION);
}

// ---- the dialog

UnionManagerView::UnionManagerView() : BaseView(UIType::UNION_MANAGER) {
    setName("unionManager");
    // Its hand-over button is the union's own; the screen may open without the union screen under it.
    addAtlas("unionResource");
}

void UnionManagerView::initView() {
    // The shade reaches 200 past the 1136 by 640 stage on every side: 1136 + 400 = 1536 and 640 +
    // 400 = 1040.
    UiFactory::creatQuad(this, -200, -200, 1536, 1040, 0.6, 0x000000, true);
    auto bg = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    dialog::title(*bg, kPanelW, LanguageBag::getWords(kTitle));
    // These offsets are the x of the matching fields in UnionManagerItem::build; moving a column
    // means changing both places. With kX at 150 the name's head stands at 206.
    const std::pair<double, TextId> heads[] = {{56, kClub}, {320, kLevel}, {450, kRole}, {590, kContribution}};
    for (const auto& [x, id] : heads)
        UiFactory::creatTextField(this, kX + x, kY + 56, 160, 30, LanguageBag::getWords(id), 22, 0x7FA6D9, true);
    // The expel column's head stands centred over the button that the chosen row shows.
    UiFactory::creatTextField(this, kX + UnionManagerItem::kExpelX + UnionManagerItem::kExpelW / 2 - 80, kY + 56, 160,
                              30, LanguageBag::getWords(kExpelHead), 22, 0x7FA6D9, true, "center")
        ->setName("expelHead");
    // Six rows show at a time; under them a line tells what choosing a member does, for the expel column
    // stays empty until a row is chosen.
    list_ = ListPool::create<UnionManagerItem>(static_cast<int>(UnionManagerItem::kWidth), 6 * 43, 43, 10, 0, false);
    list_->setName("members");
    list_->setPosition(kX, kY + 90);
    hint_ = UiFactory::creatTextField(this, kX, kY + 90 + 6 * 43 + 8, UnionManagerItem::kWidth, 30, "", 22, 0x4A6A9A,
                                      false, "center");
    hint_->setName("hint");
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &UnionManagerView::onRow));
    addChild(list_);
    const std::pair<std::string, const char*> buttons[] = {{LanguageBag::getWords(kCloseText), "buttonImg3"},
                                                           {LanguageBag::getWords(kAppointText), "buttonImg3"},
                                                           {LanguageBag::getWords(kDismissText), "buttonImg3"},
                                                           {LanguageBag::getWords(kHandOverText), "unionImg_38"}};
    // The hand-over button is a flat one, so its label is lifted less than the deep buttons' beside it.
    const char* names[] = {"close", "appoint", "dismiss", "handOver"};
    // The tag handed to onButton is i + 1, which must match kClose to kHandOver, since button()
    // reads the array at id - 1. The buttons start at 158, 370, 582 and 794, each 196 wide, which
    // leaves 16 between them.
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = UiFactory::creatScale3Button(this, kWellX + 20 + i * 212, kPanelTop + dialog::buttonY(kPanelH),
                                                   buttons[i].second, Callback<int>(this, &UnionManagerView::onButton),
                                                   196, buttons[i].first, i + 1, 0xFFFFFF,
                                                   i == 3 ? UiFactory::kFlatLabelLift : UiFactory::kDeepLabelLift, 28);
        buttons_[i]->setName(names[i]);
    }
    // Both registrations are undone in close with the same object and methods; add or drop them in
    // pairs.
    EventDrive::registerEvent(UnionManager::UPDATE_UNION_TEAMS, EventHandler(this, &UnionManagerView::rebuild));
    EventDrive::registerEvent(UnionManager::UPDATE_MANGER_BTN, EventHandler(this, &UnionManagerView::onSelected));
    // Comes last because it uses the list, the buttons and the hint line made above.
    rebuild();
}

// Starts the list over from the manager's teams, leaving out the leader. The selection does not
// survive it, so after any change of teams a member has to be chosen again. The payload is not
// read, which lets initView call it with none.
void UnionManagerView::rebuild(const EventPayload&) {
    // Forgotten before the rows go, so that nothing reaches a removed row through the pointer.
    selected_ = nullptr;
    list_->removeAll();
    auto data = std::make_shared<ListPool::Data>();
    // Without a manager the data stays an empty list, and showHint then says that there are no
    // other members.
    if (auto& um = gm.unionManager) {
        for (const auto& t : *um->unionTeams)
            if (t->unionRole != DataModules::Team::LEAGUE_ROLE_LEADER) data->emplace_back(t);
    }
    list_->setDataArr(data, true);
    // With no row chosen these three have nobody to act on; close stays enabled.
    for (int id : {kAppoint, kDismiss, kHandOver}) button(id).setEnabled(false);
    showHint();
}

// Picks one of three texts: no other members, the chosen member's name, or what choosing does. The
// empty list is tested first. The hint is made after the list, so a hint that exists means the
// list does too.
void UnionManagerView::showHint() {
    if (!hint_) return;
    if (list_->getDataList() && list_->getDataList()->empty())
        hint_->setText("联盟里还没有其他成员");
    else if (selected_ && selected_->data())
        hint_->setText("已选中【" + selected_->data()->teamName + "】，可在右侧将其踢出联盟");
    else
        hint_->setText("点选一名成员，可任命或撤销副会长、转让会长，或将其踢出联盟");
}

void UnionManagerView::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<UnionManagerItem*>(&row);
    if (!item || !item->data()) return;
    // Only a different row is unmarked; a second click on the chosen row leaves it chosen.
    if (selected_ && selected_ != item) selected_->setSelected(false);
    selected_ = item;
    item->setSelected(true);
    showHint();
    // The buttons are not touched here: the event brings the member to onSelected, and to whoever
    // else listens for it.
    EventDrive::doEvent(UnionManager::UPDATE_MANGER_BTN, item->data());
}

// Appointing needs a plain member and dismissing a deputy, so at most one of the two is enabled,
// while handing over is open for either. A payload without a team changes nothing.
void UnionManagerView::onSelected(const EventPayload& payload) {
    const auto* t = std::any_cast<std::shared_ptr<DataModules::Team>>(&payload);
    if (!t || !*t) return;
    const int role = (*t)->unionRole;
    button(kAppoint).setEnabled(role == DataModules::Team::LEAGUE_ROLE_NORMAL);
    button(kDismiss).setEnabled(role == DataModules::Team::LEAGUE_ROLE_DEPUTY_LEADER);
    button(kHandOver).setEnabled(true);
}

void UnionManagerView::onButton(int id) {
    if (id == kClose) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    // Reached by the three member buttons; close has returned above, as it needs no selection. The
    // cast to void lets a void function return on the same line as the call.
    if (!selected_ || !selected_->data()) return (void)UpClew::addClew(LanguageBag::getWords(kNoneSelected));
    auto& um = gm.unionManager;
    if (!um) return;
    const auto& t = *selected_->data();
    // The role is read again from the selected row at the press, so the request depends on the
    // member's present role and not on the button's state alone.
    if (id == kAppoint && t.unionRole == DataModules::Team::LEAGUE_ROLE_NORMAL) um->setDeputyLeader(t.teamId);
    if (id == kDismiss && t.unionRole == DataModules::Team::LEAGUE_ROLE_DEPUTY_LEADER) um->cancelDeputyLeader(t.teamId);
    if (id == kHandOver) {
        // A copy, since t refers to data reached through the selected row and the answer may come
        // after the list was rebuilt.
        const int teamId = t.teamId;
        Alert::show(LanguageBag::getWords(kHandOverAsk),
                    Callback<>::bind(this,
                                     [teamId] {
                                         if (auto& m = GameManager::getInstance().unionManager) m->changeLeader(teamId);
                                     }),
                    LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
    }
}

// Undoes initView in turn: the event handlers first, then the rows and the pointer to the chosen
// one, and the base view's own closing last.
void UnionManagerView::close() {
    EventDrive::removeEvent(UnionManager::UPDATE_UNION_TEAMS, EventHandler(this, &UnionManagerView::rebuild));
    EventDrive::removeEvent(UnionManager::UPDATE_MANGER_BTN, EventHandler(this, &UnionManagerView::onSelected));
    if (list_) list_->removeAll();
    selected_ = nullptr;
    BaseView::close();
}

}  // namespace dugout
