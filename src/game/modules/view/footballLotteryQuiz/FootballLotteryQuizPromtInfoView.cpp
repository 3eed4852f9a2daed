/*
 * Shows one of four panels on a dimmed layer and swaps them in place. The payload of a PROMT_INFO
 * event picks the panel: an int asks for the awards, the rules or the exchange, while a function
 * taking an int asks for the stake chooser and is what that panel calls. open() starts listening,
 * showInfo() sorts the payloads, and one that comes before initView() has run waits in pending_.
 * Each panel starts with clearPanel() and builds its parts under the fresh panel_. The buttons
 * leave through Handclose(), and close() ends the listening.
 */
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizPromtInfoView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "net/ServiceManager.h"
#include "platform/display/Touch.h"
#include "services/FootballLotteryQuizService.h"

namespace dugout {

namespace {
constexpr TextId kAwardTitle{50000286};
constexpr TextId kRulesTitle{102611};
constexpr TextId kRules{50000342};
constexpr TextId kStakeTitle{600000030};
constexpr TextId kCancel{50000196};
constexpr TextId kTicketUnit{50000344};
constexpr TextId kOk{100451};
// Values of an exchange item's "type" field. An item of another type still gets its cell, with
// texts and button but no picture.
constexpr int kTypeCard = 2, kTypeFragments = 9;
// The stake chooser is asked for by a function, not by a number, so it has no PROMT_ code. This
// one follows PROMT_EXCHANGE (3) and only marks shown_; an int payload of 4 would build nothing.
constexpr int kPanelStake = 4;
constexpr std::uint32_t kInk = 0xFFFFFF, kGold = 0xFFD34D;

using Manager = FootballLotteryQuizManager;
using StakeFunction = std::function<void(int)>;
}  // namespace

FootballLotteryQuizPromtInfoView::FootballLotteryQuizPromtInfoView()
    : BaseView(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO) {
    setName("lotteryPromt");
    // Its pictures are those of the quiz screens below it, which it lists too (and leaves loaded), so that
    // it can also be opened on its own.
    addAtlas("newCard");
    addAtlas("footballLotteryQuiz");
    addAtlas("awards");
}

void FootballLotteryQuizPromtInfoView::open() {
    // Listening starts before BaseView::open(), not in initView(): the opener sends its event
    // right after opening, which may be before the pictures are there, and an event without a
    // listener would be lost.
    EventDrive::registerEvent(Manager::PROMT_INFO, EventHandler(this, &FootballLotteryQuizPromtInfoView::showInfo));
    listening_ = true;
    BaseView::open();
}

void FootballLotteryQuizPromtInfoView::initView() {
    auto dim = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    // Opened without a panel to show (never so from the quiz's own buttons), a tap on the layer leaves it.
    dim->addEventListener(
        Event::kTouch, EventListener::bind(this, [this](Event& event) {
            auto* te = event.as<TouchEvent>();
            // Only the end of the first touch counts, and only while no panel was built. Once
            // shown_ is set, a tap beside the panel does nothing, and the player leaves by the
            // panel's own buttons.
            if (shown_ == 0 && te && !te->touches().empty() && te->touches().front().phase == TouchPhase::Ended)
                Handclose();
        }));
    // Must be set before the replay below, or showInfo() would put the payload straight back into
    // pending_ and show nothing.
    built_ = true;
    // The event may have come while the pictures were loading.
    if (pending_.has_value()) showInfo(std::exchange(pending_, {}));
}

// Replaces the panel by an empty one, so a second event on an open layer does not stack two
// panels. The builders rely on panel_ being non-null afterwards.
void FootballLotteryQuizPromtInfoView::clearPanel() {
    if (panel_) panel_->removeFromParent(true);
    panel_ = std::make_shared<Sprite>();
    addChild(panel_);
    // Lets go of the old panel's text, so that an exchange reply arriving under another panel
    // finds null and stops.
    points_.reset();
}

void FootballLotteryQuizPromtInfoView::showInfo(const EventPayload& payload) {
    if (!built_) {
        // Only one payload is held: a later event before the build overwrites an earlier one.
        pending_ = payload;
        return;
    }
    // The cast matches the exact type only. A sender must wrap its callback in
    // std::function<void(int)>, as a bare lambda would fail here and fall through to the switch.
    if (const auto* submit = std::any_cast<StakeFunction>(&payload)) {
        showCountSelect(*submit);
        return;
    }
    // A payload that holds no int reads as 0, which is no panel, so the layer stays as it was.
    switch (payloadAs<int>(payload, 0)) {
        case Manager::PROMT_AWARDS: showAwardInfo(); break;
        case Manager::PROMT_RULES: showSpecifications(); break;
        case Manager::PROMT_EXCHANGE: alertExchangePanel(); break;
        default: break;
    }
}

void FootballLotteryQuizPromtInfoView::showAwardInfo() {
    clearPanel();
    shown_ = Manager::PROMT_AWARDS;
    auto* p = panel_.get();
    // Centres the panel on the 1136 by 640 stage: x is 248 and y is 60. The other panels do the
    // same with their own sizes.
    panel_->setPosition((1136 - 640) / 2.0, (640 - 520) / 2.0);
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("fblq_rewardPane"), false, 640, 520);
    UiFactory::creatTextField(p, 0, 22, 640, 44, LanguageBag::getWords(kAwardTitle), 32, kGold, true, "center");
    UiFactory::creatImage(p, 40, 80, UiFactory::texture("jianglishuoming"), false, 560, 320);
    // The centring counts the scale set below: 140 * 1.3 is 182 wide, so x is (640 - 182) / 2 =
    // 229.
    auto ok = UiFactory::creatButton(p, (640 - 140 * 1.3) / 2, 420, UiFactory::texture("qblq_tips_btnbg2"),
                                     ButtonL::Click::bind(this, [this](const Value&) { Handclose(); }));
    ok->setScale(1.3);
    ok->setName("ok");
}

void FootballLotteryQuizPromtInfoView::showSpecifications() {
    clearPanel();
    shown_ = Manager::PROMT_RULES;
    auto* p = panel_.get();
    panel_->setPosition((1136 - 560) / 2.0, (640 - 480) / 2.0);
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("fblq_sprcification"), false, 560, 480);
    UiFactory::creatTextField(p, 0, 22, 560, 44, LanguageBag::getWords(kRulesTitle), 32, kGold, true, "center");
    auto text = UiFactory::creatTextField(p, 80, 80, 400, 300, LanguageBag::getWords(kRules), 20, kInk);
    // Wrapping and shrinking together fit the rules into the fixed 400 by 300 box, since their
    // length changes with the language.
    text->setWordWrap(true);
    text->setAutoScale(true);
    text->setName("rulesText");
    UiFactory::creatButton(p, (560 - 140) / 2.0, 396, UiFactory::texture("qblq_tips_btnbg2"),
                           ButtonL::Click::bind(this, [this](const Value&) { Handclose(); }))
        ->setName("ok");
}

// Builds the fixed frame first, then one cell per item of the active exchange configuration, in
// the configuration's order. The points text is kept in points_ so that onExchanged() can renew it
// without rebuilding the panel.
void FootballLotteryQuizPromtInfoView::alertExchangePanel() {
    clearPanel();
    shown_ = Manager::PROMT_EXCHANGE;
    auto* p = panel_.get();
    const double w = 1000, h = 540;
    panel_->setPosition((1136 - w) / 2, (640 - h) / 2);
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("exchangeBg"), false, w, h);
    UiFactory::creatButton(p, w - 76, 12, UiFactory::texture("ecCloseBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { Handclose(); }))
        ->setName("close");
    UiFactory::creatImage(p, 12, h / 2 - 40, UiFactory::texture("jiantou"), false, 40, 80);
    // Placed by its right edge: the negative scale draws it leftwards from 988 to 948, which
    // leaves the same 12 at the side as the left arrow has.
    auto right = UiFactory::creatImage(p, w - 12, h / 2 - 40, UiFactory::texture("jiantou"), false, 40, 80);
    right->setScaleX(-1);  // the right arrow is the left one mirrored

    // Reads 0 while the player manager or its statistics are missing.
    const int points = gm.playerManager && gm.playerManager->teamStat ? gm.playerManager->teamStat->guessPoints : 0;
    points_ = UiFactory::creatTextField(p, 60, 24, 600, 40, "当前奖券: " + std::to_string(points), 28, kGold, true);
    points_->setName("points");

    auto config = ActivityConfigCofObj::getActiveConfig(ActivityConfig::ACTIVITY_matchguess);
    // Without an active configuration, or with one that is no list, the panel stays open with its
    // points and close button but no items.
    if (!config || !config->activityConfig.isArray()) return;
    double x = 70;
    int n = 0;
    for (const Value& item : config->activityConfig.elements()) {
        auto cell = std::make_shared<Sprite>();
        cell->setName("item" + std::to_string(n++));
        cell->setPosition(x, 76);
        p->addChild(cell);
        const int type = item["type"].asInt();
        const int goods = item["goodsId"].asInt();
        if (type == kTypeCard) {
            // An id that leads to no card leaves the picture out; the amount, the price and the
            // button are still drawn.
            if (auto card = DataModules::TeamPlayer::getTeamPlayerByPlayerId(goods)) {
                auto panel = NewPlayerCardPanel::borrow();
                panel->setTeamPlayer(card);
                panel->setScaleX(0.6);
                panel->setScaleY(0.57);
                panel->setName("card");
                cell->addChild(panel);
            }
        } else if (type == kTypeFragments) {
            const auto* base = gm.playerManager ? gm.playerManager->playerBaseData : nullptr;
            // Without a player table this is just a default-made iterator. The check below tests
            // base first, so it is not compared or read in that case.
            auto it = base ? base->find(goods) : decltype(base->end()){};
            if (base && it != base->end() && it->second) {
                auto fragment = FragmentPanel::create(*it->second);
                fragment->setPosition(26, 70);
                fragment->setName("fragment");
                cell->addChild(fragment);
            }
        }
        UiFactory::creatTextField(cell.get(), 0, 284, 184, 30, "数量:" + item["para"].asString(), 22, kInk, true,
                                  "center");
        UiFactory::creatTextField(cell.get(), 0, 314, 184, 30, "所需奖券:" + item["needPoints"].asString(), 22, kGold,
                                  true, "center");
        // The id is captured as a Value of its own, not through item, because that reference ends
        // with the loop pass while the button lives on.
        UiFactory::creatButton(cell.get(), 17, 352, UiFactory::texture("exchangeBtn"),
                               ButtonL::Click::bind(this, [this, id = item["id"]](const Value&) { exchange(id); }), {},
                               item["id"])
            ->setName("exchange");
        // Cells start at x 70, 275, 480 and so on. Each is 184 wide, which leaves 21 between
        // neighbours.
        x += kItemPitch;
    }
}

void FootballLotteryQuizPromtInfoView::exchange(const Value& id) {
    // Set before the request goes out, so the value already stands when the reply is handled.
    if (gm.flyManager) gm.flyManager->flyType = 2;
    if (NetManager::footballLotteryQuizService)
        NetManager::footballLotteryQuizService->lotteryExchange(
            ServiceManager::Reply(this, &FootballLotteryQuizPromtInfoView::onExchanged), id);
}

// The reply's content is not read. The figure comes from teamStat again, just as
// alertExchangePanel() reads it, 0 when it is missing.
void FootballLotteryQuizPromtInfoView::onExchanged(const Value&) {
    // The points as the club's statistics stand now: the server has pushed them before its reply.
    if (!points_) return;
    const int points = gm.playerManager && gm.playerManager->teamStat ? gm.playerManager->teamStat->guessPoints : 0;
    points_->setText("当前奖券: " + std::to_string(points));
}

// Offers one button per entry of kStakes and hands the chosen number to submit. The owned tickets
// are only displayed here: a stake above that number has its button too, so any check belongs to
// the caller's function.
void FootballLotteryQuizPromtInfoView::showCountSelect(std::function<void(int)> submit) {
    clearPanel();
    shown_ = kPanelStake;
    auto* p = panel_.get();
    const double w = 640, h = 440;
    panel_->setPosition((1136 - w) / 2, (640 - h) / 2);
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("fblq_sprcification"), false, w, h);
    UiFactory::creatTextField(p, 0, 22, w, 44, LanguageBag::getWords(kStakeTitle), 32, kGold, true, "center");
    UiFactory::creatImage(p, (w - 360) / 2, 100, UiFactory::texture("jianglitishi"), false, 360, 120);
    const int owned = gm.itemManager ? gm.itemManager->getUserPropNum(Manager::TICKET_PROP) : 0;
    // Lies over the right part of the picture, which spans x 140 to 500; the number spans 372 to
    // 488.
    UiFactory::creatTextField(p, (w - 360) / 2 + 232, 134, 116, 56, std::to_string(owned), 44, kGold, true, "center")
        ->setName("owned");
    // Called once at most: the layer closes with the call.
    auto once = std::make_shared<std::function<void(int)>>(std::move(submit));
    // Cancelling closes the layer without calling submit.
    dialog::cancelButton(*p, 36, 300, 132, Callback<int>::bind(this, [this](int) { Handclose(); }),
                         LanguageBag::getWords(kCancel), -1, 24, 64)
        ->setName("cancel");
    // The stakes go on in the cancel button's row, at the same step of 148: x is 184, 332 and 480.
    // Each button is 132 wide, so 16 stays free between them.
    double x = 36 + 148;
    for (int stake : Manager::kStakes) {
        UiFactory::creatScale3Button(p, x, 300, "buttonImg2",
                                     Callback<int>::bind(this,
                                                         [this, once, stake](int) {
                                                             // The function is taken out and the shared slot set
                                                             // to null at once, as a moved-from std::function
                                                             // need not be empty. A further tap on any stake
                                                             // button then finds nothing to call.
                                                             auto call = std::move(*once);
                                                             *once = nullptr;
                                                             // Closing comes before the call, so whatever submit
                                                             // does, such as showing another view, happens after
                                                             // this layer was told to leave.
                                                             Handclose();
                                                             if (call) call(stake);
                                                         }),
                                     132, std::to_string(stake) + LanguageBag::getWords(kTicketUnit), -1, 0xFFFFFF, -8,
                                     28, 64)
            ->setName("stake" + std::to_string(stake));
        x += 148;
    }
}

void FootballLotteryQuizPromtInfoView::Handclose() {
    // Closing is asked of the view manager by id, not done by calling close() here. Without a
    // manager the layer stays.
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void FootballLotteryQuizPromtInfoView::close() {
    // The flag keeps a close() without a matching open(), or a second one, from removing a handler
    // that is not registered. The handler is built anew from the same object and method as in
    // open(), and the two must stay alike.
    if (listening_)
        EventDrive::removeEvent(Manager::PROMT_INFO, EventHandler(this, &FootballLotteryQuizPromtInfoView::showInfo));
    listening_ = false;
    BaseView::close();
}

}  // namespace dugout
