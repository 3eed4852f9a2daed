/*
 * Runs the screen where coupons buy egg breaks and the boxes won are opened for one card each. A
 * tap passes the local checks and a confirmation, then the eggs are locked, the burst plays and
 * the request goes out after a delay; the reply or refusal only unlocks them. New box counts come
 * separately through onPanelUpdate, which compares them with those already shown. Opening a box
 * fills the shared AwardPopPanel, and confirming there sends the chosen card. Since a break can
 * outlast the screen, its replies look the screen up again instead of keeping a pointer to it.
 */
#include "game/modules/view/breakEggActivity/BreakEggPackageView.h"

#include <tuple>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/activities/CommonUtils.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/breakEggActivity/LotteryRecord.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/pdparticle/ParticleEffect.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/StringUtil.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "services/BreakEggService.h"

namespace dugout {

namespace {
constexpr double kEggsX = 150, kEggsY = 160, kEggDx = 100, kEggDy = 130;
// Three boxes set 290 apart take 870 of the 1136 width, so the row starts at (1136 - 870) / 2 + 10
// = 143 and the boxes stand at 143, 433 and 723.
constexpr double kBoxesX = (1136 - 3 * 290) / 2 + 10, kBoxesY = 424, kBarY = 556;
constexpr double kBreakDelay = 1.2;
constexpr int kEggReminder = 1, kAllReminder = 10;

// One row ties together a box's id, its label, its texture and the key of its count, used both in
// the opening reply and in the update push. The title is also what a tap comes back with, so the
// titles must differ from each other.
struct BoxKind {
    int id;
    const char* title;
    const char* image;
    const char* field;
};
// The ids must run 1, 2, 3 in this order: initView puts row k into boxes_[k], while onBox and
// onPickerOk reach the same box as boxes_[id - 1].
constexpr BoxKind kBoxes[] = {{1, "银宝箱", "silver_box", "silverBoxNum"},
                              {2, "金宝箱", "gold_box", "goldBoxNum"},
                              {3, "钻宝箱", "diamond_box", "masonryBoxNum"}};

// Gives null unless the screen is there, open and initialised. Callers use the pointer at once and
// do not keep it, as the screen may close before the next reply.
BreakEggPackageView* openScreen() {
    auto& gm = GameManager::getInstance();
    if (!gm.viewManager) return nullptr;
    auto* view = dynamic_cast<BreakEggPackageView*>(gm.viewManager->getView(UIType::BREAK_EGG_PACKAGE).get());
    return view && view->openState && view->isInit ? view : nullptr;
}

// The club's cards counted as the benches count them: babies apart from every other card.
std::pair<int, int> cardCounts() {
    auto& gm = GameManager::getInstance();
    int babies = 0, others = 0;
    if (!gm.playerManager) return {0, 0};
    for (const auto& card : gm.playerManager->teamPlayerList) {
        // A card whose player is missing, and an empty entry too, lands among the others, so the
        // two counts add up to the size of the list.
        auto p = card ? card->player() : nullptr;
        (p && p->type == 2 ? babies : others)++;
    }
    return {babies, others};
}

// A break's reply, or its refusal, reaches a screen that may have closed meanwhile.
void breakOver(const Value&) {
    if (auto* view = openScreen()) view->breakCallBack();
}
// Reports the refusal even when the screen is gone, then frees the eggs as a success does; without
// that they would stay untouchable.
void breakRefused(const Value& message) {
    NetManager::globalExceptionHandler(message);
    if (auto* view = openScreen()) view->breakCallBack();
}

// A confirmed break goes out after the burst, whether the screen is still there or not.
void sendBreak(bool all) {
    auto& gm = GameManager::getInstance();
    if (!gm.operatingActivitiesManger) return;
    // The timer and both replies are bound to the activities manager instead of the screen, so
    // closing the screen during the 1.2 delay does not take the confirmed break with it.
    Juggler::main().delayCall(Callback<>::bind(gm.operatingActivitiesManger,
                                               [all] {
                                                   auto& g = GameManager::getInstance();
                                                   if (g.flyManager) g.flyManager->flyType = 2;
                                                   auto& s = NetManager::breakEggService;
                                                   if (!s) return;
                                                   auto owner = g.operatingActivitiesManger;
                                                   ServiceManager::Reply ok = Callback<const Value&>::bind(
                                                       owner, [](const Value& r) { breakOver(r); });
                                                   ServiceManager::Reply no = Callback<const Value&>::bind(
                                                       owner, [](const Value& r) { breakRefused(r); });
                                                   if (all)
                                                       s->breakAllEggInterface(ok, no);
                                                   else
                                                       s->breakOneEggInterface(ok, no);
                                               }),
                              kBreakDelay);
}

}  // namespace

namespace breakegg {

namespace {
// Holds a scaled card and calls back when a touch on it ends: the card's own press effect would undo
// its scale.
class CardTap : public Sprite {
public:
    void listen() { addEventListener(Event::kTouch, EventListener(this, &CardTap::onTouch)); }
    Callback<> tapped;

private:
    void onTouch(Event& event) {
        auto* touch = event.as<TouchEvent>();
        if (touch && touch->getTouch(*this, TouchPhase::Ended) && tapped) tapped();
    }
};
}  // namespace

// Builds the button, so it must run before breakEggFunc or button(), which use it without a check.
// onTap is read at tap time, which lets initView set it after this call.
void EggUnit::init() {
    button_ = UiFactory::creatButton(this, 0, 0, UiFactory::texture("big_egg"),
                                     ButtonL::Click::bind(this, [this](const Value&) {
                                         if (onTap) onTap(*this);
                                     }));
    button_->setName("button");
}

// Plays the burst over the egg. The effect hangs on gm.word and not on the egg, so the button's
// centre is first turned into global coordinates.
void EggUnit::breakEggFunc() {
    auto& gm = GameManager::getInstance();
    if (!gm.word) return;
    const auto centre = localToGlobal({button_->width() / 2, button_->height() / 2});
    auto effect =
        ParticleEffect::create(sharedFrom(gm.word), "breakEgg_particle", "break_texture", centre.x, centre.y, 0.5);
    Juggler::main().delayCall(Callback<>::bind(effect,
                                               [e = std::weak_ptr<ParticleEffect>(effect)] {
                                                   if (auto fx = e.lock()) fx->dispose(0.3);
                                               }),
                              0.5);
}

// Each call adds a fresh background, button and labels, so it is to be called once per box. The
// title and the single texture are kept because onPanelUpdate hands them to the fly-in event.
void BoxComponent::setData(const Data& data) {
    title = data.title;
    boxTexture = data.single;
    UiFactory::creatImage(this, 0, 0, data.common, false, 270, 120);
    auto touch = data.touchFunc;
    auto box = UiFactory::creatButton(this, 14, 10, data.single,
                                      ButtonL::Click::bind(this,
                                                           [touch, t = data.title](const Value&) {
                                                               if (touch) touch(t);
                                                           }),
                                      {}, Value(data.title));
    box->setName("box");
    UiFactory::creatTextField(this, 124, 18, 140, 40, data.title, 28, 0xFFE27A, true);
    count_ = UiFactory::creatTextField(this, 124, 66, 140, 34, "拥有数量：0", 22, 0xFFFFFF, false);
    count_->setName("count");
}

void BoxComponent::setCurrNum(int n) {
    currNum_ = n;
    if (count_) count_->setText("拥有数量：" + std::to_string(n));
}

namespace {
std::shared_ptr<AwardPopPanel>& instanceSlot() {
    static std::shared_ptr<AwardPopPanel> panel;
    return panel;
}
}  // namespace

AwardPopPanel& AwardPopPanel::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<AwardPopPanel>();
    return *slot;
}

void AwardPopPanel::disposeInstance() {
    auto& slot = instanceSlot();
    if (slot) {
        slot->removeFromParent();
        slot->dispose();
    }
    slot.reset();
}

AwardPopPanel::AwardPopPanel() {
    setName("awardPicker");
    // The same arrow serves both sides. Scaling x by -1 draws the left one backwards from its x,
    // so x is moved right by the width to keep the picture starting at 30.
    auto left = UiFactory::creatImage(this, 30, 180, UiFactory::texture("awardPage_btn"));
    left->setScaleX(-1);
    left->setX(30 + left->width());
    UiFactory::creatImage(this, 540, 180, UiFactory::texture("awardPage_btn"));
    strip_ = std::make_shared<Sprite>();
    strip_->setPosition(52, 70);
    strip_->setClipRect(Rectangle{0, 0, 480, 278});
    addChild(strip_);
}

// Refills the picker for a newly opened box. The old cards, their holders and the old choice go
// first, so that a card picked for an earlier box cannot be claimed for this one.
void AwardPopPanel::update(const Value& reward) {
    for (auto& c : cards_) c->dispose();
    cards_.clear();
    strip_->removeChildren(0, -1, true);
    selectItem.reset();
    // x and the offer number advance only past cards that are shown, so a skipped id leaves no
    // gap: with the second of three ids unknown, the others become offer0 at 0 and offer1 at 165.
    double x = 0;
    for (const auto& id : reward["playerIdsList"].elements()) {
        auto player = DataModules::TeamPlayer::getTeamPlayerByPlayerId(id.asInt());
        // A footballer the catalogue does not know is not offered.
        if (!player || !player->player()) continue;
        auto card = NewPlayerCardPanel::borrow();
        card->setTeamPlayer(player);
        card->setScale(0.48);
        auto holder = std::make_shared<CardTap>();
        holder->setPosition(x, 20);
        holder->setName("offer" + std::to_string(cards_.size()));
        holder->addChild(card);
        holder->listen();
        holder->tapped = Callback<>::bind(holder, [this, c = std::weak_ptr<NewPlayerCardPanel>(card)] {
            if (auto p = c.lock()) onCard(*p);
        });
        strip_->addChild(holder);
        cards_.push_back(card);
        x += 165;
    }
}

// Keeps at most one card chosen. A tap on the chosen card clears the choice, and a tap on another
// one moves it.
void AwardPopPanel::onCard(NewPlayerCardPanel& card) {
    if (selectItem.get() == &card) {
        card.unSelect();
        selectItem.reset();
        return;
    }
    if (selectItem) selectItem->unSelect();
    for (auto& c : cards_)
        if (c.get() == &card) selectItem = c;
    card.select();
}

}  // namespace breakegg

using breakegg::AwardPopPanel;
using breakegg::BoxComponent;
using breakegg::EggUnit;

BreakEggPackageView::BreakEggPackageView() : BaseView(UIType::BREAK_EGG_PACKAGE) {
    setName("breakEgg");
    addAtlas("newCard");
    addAtlas("break_egg_all");
}

void BreakEggPackageView::initView() {
    isBroken_ = true;
    std::tie(babiesAtOpen_, othersAtOpen_) = cardCounts();
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("break_egg_bg"), false, 1136, 640);
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // The top strip.
    UiFactory::creatQuad(this, 0, 84, 1136, 60, 0.45, 0x101d36);
    UiFactory::creatImage(this, Core::leftEdge(40), 86, UiFactory::texture("small_egg"), false, 56, 56);
    UiFactory::creatTextField(this, Core::leftEdge(104), 92, 260, 48, "疯狂砸金蛋", 36, 0xFFE27A, true);
    UiFactory::creatTextField(this, Core::rightEdge(1136 - 20) - 620, 100, 120, 34, "活动时间:", 22, 0xFFFFFF, true);
    window_ = UiFactory::creatTextField(this, Core::rightEdge(1136 - 20) - 500, 100, 500, 34, "", 22, 0xFFFFFF, false);
    window_->setName("eggWindow");

    eggGrid_ = std::make_shared<Sprite>();
    eggGrid_->setName("eggs");
    eggGrid_->setPosition(kEggsX, kEggsY);
    addChild(eggGrid_);
    // Eggs are made column by column, top one first, so eggs_ runs 0_0, 0_1, 1_0 and so on to 4_1.
    // The last egg stands at 400, 130 inside the grid, which is 550, 290 on the screen.
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 2; ++row) {
            auto egg = std::make_shared<EggUnit>();
            egg->init();
            egg->id = std::to_string(col) + "_" + std::to_string(row);
            egg->setName("egg" + egg->id);
            egg->setPosition(col * kEggDx, row * kEggDy);
            egg->onTap = Callback<EggUnit&>(this, &BreakEggPackageView::onEgg);
            eggGrid_->addChild(egg);
            eggs_.push_back(egg);
        }
    }

    const double right = 720;
    UiFactory::creatTextField(this, right, 170, 300, 30, "每次砸蛋消耗", 24, 0xFFFFFF, false, "center");
    price_ = UiFactory::creatTextField(this, right, 200, 300, 70, std::to_string(PerFK) + "点卷", 52, 0xFFE27A, true,
                                       "center");
    price_->setName("eggPrice");
    breakAll_ = UiFactory::creatButton(this, right + 30, 282, UiFactory::texture("all_broken_nomal"),
                                       ButtonL::Click(this, &BreakEggPackageView::onBreakAll), {}, Value(4));
    breakAll_->setName("breakAll");

    for (std::size_t k = 0; k < 3; ++k) {
        auto box = std::make_shared<BoxComponent>();
        box->setName(std::string("box") + std::to_string(kBoxes[k].id));
        box->setPosition(kBoxesX + k * 290.0, kBoxesY);
        box->setData({UiFactory::texture("box_bg"), UiFactory::texture(kBoxes[k].image), kBoxes[k].title,
                      Callback<const std::string&>(this, &BreakEggPackageView::onBox)});
        addChild(box);
        boxes_[k] = box;
    }

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    const char* buttons[] = {"lottery_bg", "rule_bg", "recharg_bg"};
    ButtonL::Click handlers[] = {ButtonL::Click(this, &BreakEggPackageView::onRecords),
                                 ButtonL::Click(this, &BreakEggPackageView::onRules),
                                 ButtonL::Click(this, &BreakEggPackageView::onRecharge)};
    const char* names[] = {"records", "rules", "recharge"};
    for (int i = 0; i < 3; ++i)
        UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - (3 - i) * 130.0, kBarY,
                               UiFactory::texture(buttons[i]), handlers[i], {}, Value(i + 1))
            ->setName(names[i]);

    EventDrive::registerEvent(BREAKEGGSPANELUPDATE, EventHandler(this, &BreakEggPackageView::onPanelUpdate));
    // Asked last, because onInit writes into the price, the window text and the boxes, all of
    // which must exist by then.
    if (NetManager::breakEggService)
        NetManager::breakEggService->getInfoOnBrokenEggsView(ServiceManager::Reply(this, &BreakEggPackageView::onInit));
}

// Sets the starting state from the opening reply. The counts go in without a fly-in event and
// become the base against which later pushes are compared; the whole data is kept because onRules
// takes its description from it.
void BreakEggPackageView::onInit(const Value& reply) {
    const Value& data = reply["rsp"]["data"];
    lastInit_ = data;
    PerFK = data["fkPerHit"].asInt();
    price_->setText(std::to_string(PerFK) + "点卷");
    for (std::size_t k = 0; k < 3; ++k) boxes_[k]->setCurrNum(data[kBoxes[k].field].asInt());
    const char* format = "yyyy年MM月dd日  HH:mm";
    window_->setText(StringUtil::dateFormat(format, data["openStartTime"].asInt64()) + " - " +
                     StringUtil::dateFormat(format, data["openEndTime"].asInt64()));
}

// The flag means idle: true says that no break is running and the eggs may be tapped. Touch is
// switched with it on both the grid and the all-eggs button.
void BreakEggPackageView::setBroken(bool idle) {
    isBroken_ = idle;
    if (eggGrid_) eggGrid_->setTouchable(idle);
    if (breakAll_) breakAll_->setTouchable(idle);
}

void BreakEggPackageView::breakCallBack(const Value&) {
    setBroken(true);
}

// Checks the bag, then the babies, then the other players, and stops at the first full place with
// its own message, so at most one message shows.
bool BreakEggPackageView::equipConditionCheck() const {
    const auto& pm = gm.playerManager;
    const int storage = pm && pm->teamStat ? pm->teamStat->storageSize : 0;
    const int inBag = gm.equipManager ? static_cast<int>(gm.equipManager->getBagEquip().size()) : 0;
    // Equal counts as full: with a storage size of 40, 39 items pass and 40 are refused. Without
    // player data the storage is 0, so the check fails too.
    if (storage <= inBag) {
        UpClew::addClew("装备格子数目不够，请升级仓库");
        return false;
    }
    const auto& team = pm ? pm->team : nullptr;
    if (!team || team->babyMaxCount <= babiesAtOpen_) {
        UpClew::addClew("球员宝贝数量已满，请出售。");
        return false;
    }
    if (team->substituteCount <= othersAtOpen_) {
        UpClew::addClew("球员数量已满已满，请出售。");
        return false;
    }
    return true;
}

void BreakEggPackageView::onEgg(EggUnit& egg) {
    if (!isBroken_ || !equipConditionCheck() || !CommonUtils::FkConditionCheck(PerFK)) return;
    // The answer comes after this call has returned, so the egg is remembered by its owning
    // pointer, found here by address.
    for (auto& e : eggs_)
        if (e.get() == &egg) pendingEgg_ = e;
    Alert::show("确定消费" + std::to_string(PerFK) + "点卷砸一个金蛋？",
                Callback<>(this, &BreakEggPackageView::confirmEgg), "确定", "取消", kEggReminder);
}

// Locks before anything else, so no second break can start during the burst and the wait for the
// reply. The lock is lifted by breakCallBack.
void BreakEggPackageView::confirmEgg() {
    setBroken(false);
    if (pendingEgg_) pendingEgg_->breakEggFunc();
    sendBreak(false);
}

// Unlike for a single egg, only the price is checked before asking; room is checked in confirmAll.
// At 20 coupons an egg the ten cost 200.
void BreakEggPackageView::onBreakAll(const Value&) {
    if (!isBroken_ || !CommonUtils::FkConditionCheck(10 * PerFK)) return;
    Alert::show("确定消费" + std::to_string(10 * PerFK) + "点卷砸全金蛋?",
                Callback<>(this, &BreakEggPackageView::confirmAll), "确定", "取消", kAllReminder);
}

void BreakEggPackageView::confirmAll() {
    // A refusal here comes before the lock and the bursts, so the screen stays usable and nothing
    // is sent.
    if (!equipConditionCheck()) return;
    setBroken(false);
    for (auto& e : eggs_) e->breakEggFunc();
    sendBreak(true);
}

// Without a stat object nothing happens, and a box whose field is absent keeps its count. A box
// going from 2 to 3 gets its new text first and then one event, while a repeated push with 3 does
// nothing.
void BreakEggPackageView::onPanelUpdate(const EventPayload& payload) {
    const Value value = payloadAs<Value>(payload);
    const Value& stat = value["stat"];
    if (!stat.isObject()) return;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!stat.has(kBoxes[k].field)) continue;
        const int now = stat[kBoxes[k].field].asInt();
        const int before = boxes_[k]->currNum();
        if (now == before) continue;
        boxes_[k]->setCurrNum(now);
        FlyGain gain;
        gain.kind = FlyGain::Kind::Box;
        gain.identity = boxes_[k].get();
        gain.boxTexture = boxes_[k]->boxTexture;
        gain.title = boxes_[k]->title;
        EventDrive::doEvent(BOXFLYENENT, gain);
    }
}

int BreakEggPackageView::boxIdOf(const std::string& title) const {
    for (const auto& b : kBoxes)
        if (title == b.title) return b.id;
    return -1;
}

// An unknown title gives -1 and stops here, which also keeps id - 1 inside the array. The count
// held on the screen decides whether the server is asked: with 0 only a message appears.
void BreakEggPackageView::onBox(const std::string& title) {
    const int id = boxIdOf(title);
    if (id < 1) return;
    AwardPopPanel::Instance().selectType = id;
    if (boxes_[static_cast<std::size_t>(id - 1)]->currNum() == 0) {
        Alert::show("亲，还没有拥有宝箱哦，赶紧去获取吧", {}, "ok", "");
        return;
    }
    pickedBox_ = id;
    if (NetManager::breakEggService)
        NetManager::breakEggService->openBoxInterface(Value(id),
                                                      ServiceManager::Reply(this, &BreakEggPackageView::onBoxOpened));
}

void BreakEggPackageView::onBoxOpened(const Value& reply) {
    auto& picker = AwardPopPanel::Instance();
    Alert::PopContent(sharedFrom(&picker), "", "选择您要领取的奖励", Callback<>(this, &BreakEggPackageView::onPickerOk),
                      "确定", "取消", "只能选择一个哦");
    picker.update(reply["rsp"]["rewards"]["reward"]);
}

void BreakEggPackageView::onPickerOk() {
    auto& picker = AwardPopPanel::Instance();
    // selectType goes back to -1 after each confirmation, so a picker confirmed again falls back
    // on the box last sent for opening.
    const int box = picker.selectType > 0 ? picker.selectType : pickedBox_;
    const auto& team = gm.playerManager ? gm.playerManager->team : nullptr;
    if (!team || team->substituteCount <= othersAtOpen_) {
        UpClew::addClew("球员数量已满已满，请出售。");
    } else if (picker.selectItem && picker.selectItem->teamPlayer() && NetManager::breakEggService) {
        auto chosen = picker.selectItem->teamPlayer();
        const std::string name = chosen->player() ? chosen->player()->name : std::string();
        // The name and box number are copied into the reply, as the picker may be refilled or
        // disposed before it comes. The count drops only once that reply arrives: with 3 silver
        // boxes it then shows 2.
        NetManager::breakEggService->selectBoxAwardInterface(
            Value(chosen->playerId), Value(box), Callback<const Value&>::bind(this, [this, name, box](const Value&) {
                UpClew::addClew("恭喜您获得了【" + name + "】");
                if (box >= 1 && box <= 3) {
                    auto& b = boxes_[static_cast<std::size_t>(box - 1)];
                    b->setCurrNum(b->currNum() - 1);
                }
            }));
    }
    picker.selectType = -1;
}

void BreakEggPackageView::onRecords(const Value&) {
    LotteryRecord::open(
        [](int page, const Callback<const Value&>& reply) {
            if (NetManager::breakEggService) NetManager::breakEggService->getLotteryRecordInfo(Value(page), reply);
        },
        LotteryRecord::BREAK_EGG_PAGE);
}

void BreakEggPackageView::onRules(const Value&) {
    Alert::hAlign = HAlign::Left;
    Alert::PopContent(nullptr, lastInit_["description"].asString(), "活动规则", {}, "确定", "");
}

void BreakEggPackageView::onRecharge(const Value&) {
    if (gm.sdkManger) gm.sdkManger->recharge();
}

// Undoes the ties to things that outlive the screen: the pending confirmations, the shared bar,
// the static picker and the event handler. The base close runs last, after the screen's own
// references to the eggs are dropped.
void BreakEggPackageView::close() {
    // The confirmations still showing, the all-eggs one and the egg's own, are forgotten.
    Alert::clearFunc(Callback<>(this, &BreakEggPackageView::confirmAll));
    Alert::clearFunc(Callback<>(this, &BreakEggPackageView::confirmEgg));
    // The shared top bar is taken off before anything is disposed.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    AwardPopPanel::disposeInstance();
    EventDrive::removeEvent(BREAKEGGSPANELUPDATE, EventHandler(this, &BreakEggPackageView::onPanelUpdate));
    eggs_.clear();
    pendingEgg_.reset();
    BaseView::close();
}

}  // namespace dugout
