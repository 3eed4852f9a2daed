/*
 * Draws the quiz screen: the podium of three places, the countdown, the pool, and the stake bar
 * with its cost. The manager holds the game and the places, while this view keeps the widgets, the
 * countdown's timer and whether betting has closed. Opening registers the listeners, building the
 * screen asks for the game, and the reply comes back as events that start the countdown and set
 * the pool. Choosing a place records it in the manager and opens the picker, whose choice returns
 * by PUSH_NATIONAL_DATA. Leaving by the screen's own button forgets the places; any other way of
 * closing keeps them.
 */
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "services/WorldCupContestQuizService.h"

namespace dugout {

namespace {
constexpr TextId kCountdown{50000451};
constexpr TextId kDescription{50000459};
constexpr TextId kNoGameToChoose{50000461};
constexpr TextId kClosed{50000466};
constexpr TextId kOk{100451};
constexpr std::string_view kPoolPush = WorldCupContestQuizService::MATCH_GUESS_POOL;
constexpr double kBarY = 556;
constexpr std::uint32_t kGold = 0xFFD34D;
// The podium: first in the middle and highest, second at the left, third at the right.
constexpr double kSlotX[3] = {448, 168, 728}, kSlotY[3] = {224, 256, 256};

std::int64_t coupons() {
    auto& pm = GameManager::getInstance().playerManager;
    // Reads as 0 while no team is loaded, so the stake bar and the cost can be built regardless.
    return pm && pm->team ? pm->team->fk : 0;
}
}  // namespace

std::shared_ptr<WorldCupNationalItem> WorldCupNationalItem::create(int place) {
    auto item = std::make_shared<WorldCupNationalItem>();
    // Set before build(), which picks the slot's pictures by it.
    item->place_ = place;
    item->build();
    return item;
}

void WorldCupNationalItem::build() {
    // The pictures are numbered from 0 and the places from 1, so first place uses wcq_Winnersbg0
    // and wcq_Winners0.
    const std::string p = std::to_string(place_ - 1);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("wcq_Winnersbg" + p), false, kWidth, kHeight);
    crest_ = ImageL::getInstance();
    crest_->setShownSize(110, 110);
    crest_->setPosition((kWidth - 110) / 2, 62);
    addChild(crest_);
    UiFactory::creatImage(this, (kWidth - 200) / 2, 6, UiFactory::texture("wcq_Winners" + p), false, 200, 56);
    name_ = UiFactory::creatTextField(this, 10, 176, kWidth - 20, 34, "", 26, 0xFFFFFF, true, "center");
    // A long team name shrinks to the slot's width.
    name_->setAutoScale(true);
    unchosen_ = UiFactory::creatEmptyLine(this, 10, 62, kWidth - 20, 110, "尚未选择球队", 24);
}

void WorldCupNationalItem::show(const std::string& id, const std::string& name) {
    name_->setText(name);
    // An empty id stands for an unfilled place: the notice takes the crest's spot, and the old
    // crest is cleared so that it cannot show through from an earlier choice.
    unchosen_->setVisible(id.empty());
    if (id.empty()) {
        crest_->clear();
        crest_->setVisible(false);
    } else {
        crest_->setVisible(true);
        crest_->updateTextureByUrl(PictureName::url(PictureName::crest(Value(id))));
    }
}

WorldCupContestQuizView::WorldCupContestQuizView() : BaseView(UIType::WORLD_CUP_CONTEST_QUIZ) {
    setName("winnersQuiz");
    addAtlas("worldCupContestQuiz");
    isDestroyAts = true;
}

WorldCupContestQuizManager& WorldCupContestQuizView::manager() {
    return *gm.worldCupContestQuizManager;
}

void WorldCupContestQuizView::open() {
    EventDrive::registerEvent(WorldCupContestQuizManager::PUSH_NATIONAL_DATA,
                              EventHandler(this, &WorldCupContestQuizView::showWinnerNational));
    EventDrive::registerEvent(WorldCupContestQuizManager::GUESS_INFO,
                              EventHandler(this, &WorldCupContestQuizView::onGuessInfo));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WorldCupContestQuizView::onTeam));
    // The pool has two sources, the manager's answer to the game request and the service's own
    // event below, and both end in onPool.
    EventDrive::registerEvent(WorldCupContestQuizManager::POOL_PUSH_NUM,
                              EventHandler(this, &WorldCupContestQuizView::onPool));
    EventDrive::registerEvent(kPoolPush, EventHandler(this, &WorldCupContestQuizView::onPool));
    // unlisten() tests this flag and removes the same five pairs. An event added here must be
    // added there too, or its handler stays registered after the screen has closed.
    listening_ = true;
    BaseView::open();
}

void WorldCupContestQuizView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("wcq_bg"), false, 1136, 640);
    UiFactory::creatImage(this, (1136 - 520) / 2.0, 24, UiFactory::texture("wcq_title"), false, 520, 96);

    UiFactory::creatImage(this, Core::leftEdge(96), 140, UiFactory::texture("wcq_infoBg"), false, 360, 64);
    UiFactory::creatTextField(this, Core::leftEdge(112), 154, 160, 36, LanguageBag::getWords(kCountdown), 24, 0xCFE0FF,
                              true);
    time_ = UiFactory::creatTextField(this, Core::leftEdge(264), 150, 180, 44, "00:00:00", 32, kGold, true);
    time_->setName("countdown");

    UiFactory::creatImage(this, Core::rightEdge(1136 - 96 - 360), 132, UiFactory::texture("wcq_poolBg"), false, 360,
                          80);
    // Stands at 0 until a pool event arrives.
    pool_ = std::make_shared<TextfieldWithAnimation>(240, 52, "0", "SimHei", 38, kGold, true);
    pool_->setWordSpacing(" ");
    pool_->setHAlign(HAlign::Center);
    pool_->setPosition(Core::rightEdge(1136 - 96 - 360) + 110, 146);
    pool_->setName("pool");
    addChild(pool_);

    for (int p = 1; p <= 3; ++p) {
        auto slot = WorldCupNationalItem::create(p);
        slot->setName("place" + std::to_string(p));
        slot->setPosition(kSlotX[p - 1], kSlotY[p - 1]);
        addChild(slot);
        // The place number is captured by value, so each button keeps its own after the loop has
        // moved on.
        UiFactory::creatButton(slot.get(), (WorldCupNationalItem::kWidth - 160) / 2, 214,
                               UiFactory::texture("wcq_chooseBtn"),
                               ButtonL::Click::bind(this, [this, p](const Value&) { choose(p); }))
            ->setName("choose");
        slots_[static_cast<std::size_t>(p - 1)] = slot;
    }

    // The bar runs from 1 to the limit for the coupons held at this moment: 1 to 500 with 5000
    // coupons, 1 to 99 with 250. It reports to refreshCost, which returns early while cost_ has
    // not been made yet.
    count_ = NumberBarL::create(1, WorldCupContestQuizManager::stakeLimit(coupons()),
                                Callback<>(this, &WorldCupContestQuizView::refreshCost));
    count_->setName("count");
    count_->upSkin("buttonImg9", "buttonImg10", "viewBarImg1", 300);
    count_->setPosition(Core::leftEdge(120), kBarY);
    addChild(count_);
    UiFactory::creatImage(this, Core::leftEdge(436), kBarY + 16, UiFactory::texture("mainmoneyicon"), false, 36, 36);
    // Many coupons shrink their figure to the room before the description button.
    const double descX = Core::rightEdge(1136 - 20 - 150 - 160 - 150 - 20);
    cost_ = UiFactory::creatTextField(this, Core::leftEdge(476), kBarY + 14, 200, 40, "", 28, 0xFFFFFF, true);
    cost_->setWordWrap(false);
    cost_->setAutoScale(true);
    cost_->setName("cost");

    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("wcq_closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { leave(); }))
        ->setName("close");
    UiFactory::creatButton(
        this, descX, kBarY + 8, UiFactory::texture("wcq_descBtn"),
        ButtonL::Click::bind(
            this,
            [](const Value&) { Alert::show(LanguageBag::getWords(kDescription), {}, LanguageBag::getWords(kOk), ""); }))
        ->setName("description");
    UiFactory::creatButton(
        this, Core::rightEdge(1136 - 20 - 150 - 160 - 10), kBarY + 8, UiFactory::texture("wcq_historyBtn"),
        ButtonL::Click::bind(this,
                             [this](const Value&) {
                                 if (gm.viewManager)
                                     gm.viewManager->openView(UIType::WORLD_CUP_CONTEST_QUIZ__HIST, false);
                             }))
        ->setName("history");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20 - 160), kBarY + 4, UiFactory::texture("wcq_stakeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { stake(); }))
        ->setName("stake");
    // Written once the description button stands, so that the figure is fitted to the room before it.
    refreshCost();

    // Places already filled (the picker may have been used before the screen was rebuilt) show at once.
    const auto ids = manager().teamIds();
    const auto names = manager().teamNames();
    for (int p = 1; p <= 3; ++p) {
        // The index is checked against the ids because teamIds() is empty when no game is held,
        // though a place may still be filled. The names need no check of their own, as a held game
        // has eight of each.
        const int team = manager().place(p);
        if (team >= 0 && static_cast<std::size_t>(team) < ids.size())
            slot(p).show(ids[static_cast<std::size_t>(team)], names[static_cast<std::size_t>(team)]);
    }
    // Sent once the widgets stand, since the handlers of the answer return without effect while
    // the countdown or the pool text is missing.
    manager().sendWorldCupGuessInfo();
}

void WorldCupContestQuizView::onGuessInfo(const EventPayload&) {
    // The event may come before the screen has been built.
    if (!isInit && !time_) return;
    // A new game opens betting again; the tick below closes it at once if that game is already
    // over.
    closed_ = false;
    // One timer is enough: a second GUESS_INFO while it runs just replaces the game that the timer
    // reads. It ticks thirty times a second, so the text follows the clock closely.
    if (!ticking_) ticking_ = Juggler::main().delayCall(Callback<>(this, &WorldCupContestQuizView::tick), 1.0 / 30, 0);
    // Writes the text now instead of leaving the old one until the first timed tick.
    tick();
}

void WorldCupContestQuizView::tick() {
    if (!time_) return;
    const Value& gam = manager()._gam;
    // The ended state closes betting even when the end time is still ahead, and so does the lack
    // of a playable game.
    const bool ended = !manager().holdsGame() || gam["state"].asInt() == WorldCupContestQuizManager::STATE_ENDED;
    const std::int64_t end = gam["guessEndTime"].asInt64();
    // Measured against the server's time, so a wrong clock on the device does not shift the end.
    const std::int64_t now = Core::getServerTime();
    time_->setText(WorldCupContestQuizManager::countdown(end, now, ended));
    if (ended || now >= end) {
        // stake() refuses from here on, and that lasts until the next GUESS_INFO. The timer has no
        // more to do and is dropped.
        closed_ = true;
        stopCountdown();
    }
}

void WorldCupContestQuizView::stopCountdown() {
    if (ticking_) ticking_->dispose();
    // Emptied as well as disposed, because onGuessInfo starts a new timer only when this is null.
    ticking_.reset();
}

void WorldCupContestQuizView::onPool(const EventPayload& payload) {
    if (!pool_) return;
    // The manager sends the total as a 64-bit integer. The default of -1 marks a payload of
    // another kind, which is then read as a Value.
    std::int64_t total = payloadAs<std::int64_t>(payload, -1);
    if (total < 0) total = payloadAs<Value>(payload).asInt64();
    // The figure shown is ten times the total, so 1234 shows as 12340. It is held between 0 and
    // the largest 32-bit integer because the text takes an int.
    pool_->setValue(static_cast<int>(std::clamp<std::int64_t>(total * 10, 0, INT32_MAX)));
}

void WorldCupContestQuizView::showWinnerNational(const EventPayload&) {
    // The payload is not used: the place being picked is still in _winSelect, where choose() put
    // it, and the team is already stored in that place.
    const int p = manager()._winSelect;
    if (p < 1 || p > 3) return;
    // An empty place, or an index with no team behind it, puts the slot back to its unchosen look.
    const int team = manager().place(p);
    const auto ids = manager().teamIds();
    const auto names = manager().teamNames();
    if (team >= 0 && static_cast<std::size_t>(team) < ids.size())
        slot(p).show(ids[static_cast<std::size_t>(team)], names[static_cast<std::size_t>(team)]);
    else
        slot(p).show("", "");
}

void WorldCupContestQuizView::onTeam(const EventPayload&) {
    if (!count_) return;
    // The coupons may have changed with the team, so the choice goes back to one unit and the cost
    // is written again with the new balance.
    count_->setNum(1);
    refreshCost();
}

void WorldCupContestQuizView::refreshCost() {
    // The stake bar can call this before the cost text exists.
    if (!cost_ || !count_) return;
    // The figure ends before the description button, wherever the window's right edge has put it, and
    // wherever the chat button's corner will push the bottom row (the row of 480 ends before that corner).
    if (auto description = childByName("description")) {
        // The nearer of the two limits counts. With the button's left edge at 636, the cost at 476
        // and the corner farther right, the width is 636 - 6 - 476 = 154. The clamp keeps it from
        // 40 to 200, so the text never gets a zero or negative width.
        const double room = std::min(description->bounds(this).x, Game::leftOfSpeaker(480));
        cost_->setWidth(std::clamp(room - 6 - cost_->x(), 40.0, 200.0));
    }
    // Price against balance: 3 units with 250 coupons read 30/250.
    cost_->setText(std::to_string(count_->num() * 10) + "/" + std::to_string(coupons()));
}

void WorldCupContestQuizView::choose(int place) {
    // The picker chooses among the game's teams, so without a game it is not opened.
    if (!manager().holdsGame()) {
        Alert::show(LanguageBag::getWords(kNoGameToChoose));
        return;
    }
    // Set before the picker opens, since the manager's choose() stores the team in this place and
    // showWinnerNational redraws the same one.
    manager()._winSelect = place;
    if (gm.viewManager) gm.viewManager->openView(UIType::WORLD_CUP_NATIONAL_SELECT, false);
}

void WorldCupContestQuizView::stake() {
    // The end time is checked only here; the manager checks the game, the places and the coupons
    // but not the clock.
    if (closed_) {
        UpClew::addClew(LanguageBag::getWords(kClosed));
        return;
    }
    manager().sendAddGuessWorldCupInfo(count_ ? count_->num() : 1);
}

void WorldCupContestQuizView::unlisten() {
    // leave() and close() can both run for one closing, and the second call then finds nothing to
    // remove.
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(WorldCupContestQuizManager::PUSH_NATIONAL_DATA,
                            EventHandler(this, &WorldCupContestQuizView::showWinnerNational));
    EventDrive::removeEvent(WorldCupContestQuizManager::GUESS_INFO,
                            EventHandler(this, &WorldCupContestQuizView::onGuessInfo));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WorldCupContestQuizView::onTeam));
    EventDrive::removeEvent(WorldCupContestQuizManager::POOL_PUSH_NUM,
                            EventHandler(this, &WorldCupContestQuizView::onPool));
    EventDrive::removeEvent(kPoolPush, EventHandler(this, &WorldCupContestQuizView::onPool));
}

void WorldCupContestQuizView::leave() {
    unlisten();
    stopCountdown();
    // Done here and not in close(), so that a screen closed in some other way, such as by a
    // recharge, finds its places filled when it is built again.
    manager().clearPlaces();
    if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVITY_CENTER);
}

void WorldCupContestQuizView::close() {
    // However it closes (its own button, a recharge that replaced it, a logout), it stops listening and
    // counting.
    unlisten();
    stopCountdown();
    // The base closes last, after the events and the timer that call into this view have been
    // taken off.
    BaseView::close();
}

}  // namespace dugout
