/*
 * Plays a draw result back one item at a time. onDrawCard stores the result and enters a loop:
 * playDrawCardEffect runs the draw clip, showBoom puts the item on the stage, and onBoomEnd slides
 * it into its row, whose tween starts the next round. When index_ reaches the size of result_,
 * endEffect spreads the items out and showBtn offers the buttons; a draw of one item goes from
 * onBoomEnd straight to showBtn. The steps are chained by clip callbacks, tweens and the timer in
 * pending_, so whatever interrupts the reveal has to clear these first.
 */
#include "game/modules/view/transfer/TranferEffect.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/uiComponent/PButton.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextTake = 80000018;
constexpr std::int64_t kTextAgain = 80000019;
// Where an item first appears, before onBoomEnd or endEffect moves it.
constexpr double kItemX = 469, kItemY = 165;
constexpr double kDrawFps = 20, kFireworkFps = 25;

void setFrameRate(int fps) {
    if (auto* app = App::current()) app->setFrameRate(fps);
}

// The wildcard stack has no catalogue player to picture: it shows the wildcard fragment mark and its count.
std::shared_ptr<DisplayObject> wildcardItem(int count) {
    // A stack of one shows no number; from two up the count is written as "X2".
    auto box = std::make_shared<Sprite>();
    UiFactory::creatQuad(box.get(), 0, 0, 120, 150, 0.85, 0x2a1a52);
    UiFactory::creatImage(box.get(), 20, 14, UiFactory::texture("fragmenticon"), false, 80, 80);
    UiFactory::creatTextField(box.get(), 0, 98, 120, 24, "万能碎片", 20, 0xFFE27A, true, "center");
    if (count > 1)
        UiFactory::creatTextField(box.get(), 0, 120, 120, 24, "X" + std::to_string(count), 20, 0xFFFFFF, true,
                                  "center");
    return box;
}
}  // namespace

// The market that opens the reveal has these loaded already; listed here they stay in while the reveal is
// up, even if the market closes first, and the reveal opened on its own brings them itself.
TranferEffect::TranferEffect() : BaseView(UIType::TRANFER_EFFECT) {
    addAtlas("drawCardEffect");
    addAtlas("newCard");
}

void TranferEffect::initView() {
    // The reveal runs at 60 frames a second; close sets the rate to 30 whether or not the build
    // got this far.
    setFrameRate(60);
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 1, 0x000000, true);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("drawCardBg"), false, 1136, 640);

    // Both buttons report to onQuit and differ only by id: 0 just leaves, 1 leaves and draws
    // again. They stay hidden until showBtn.
    auto makeButton = [this](double x, std::int64_t text, int id, const char* name) {
        auto b = UiFactory::creatScale3Button(this, x, 465, "buttonImg6", Callback<int>(this, &TranferEffect::onQuit),
                                              320, LanguageBag::getWords(text), id, 0xFFFFFF, -10, 50, 140);
        b->setName(name);
        b->setVisible(false);
        return b;
    };
    take_ = makeButton(573, kTextTake, 0, "reveal.take");
    again_ = makeButton(243, kTextAgain, 1, "reveal.again");

    // A clip may come back null, so the users of these five members test them first. The others
    // start hidden and paused and wait for their step of the reveal.
    auto stretch = [this](const std::string& prefix, double fps) {
        auto clip = pkdraw::clip(this, prefix, fps);
        if (!clip) return clip;
        clip->setWidth(1136);
        clip->setHeight(640);
        clip->setVisible(false);
        clip->pause();
        return clip;
    };
    light_ = stretch("drawCardLight", kDrawFps);
    spin_ = stretch("rotateCard", kDrawFps);
    draw_ = stretch("drawCard_", kDrawFps);
    // On a low-end machine burst_ and firework_ stay null, and showBoom then places the item
    // without any burst.
    if (!Config::isLowEndMachine()) {
        burst_ = stretch("ball", kDrawFps);
        firework_ = stretch("fireworks", kFireworkFps);
        if (burst_) burst_->setAlpha(0.8);
    }
    // Besides listing the results at the end, the list marks a depth: placeItem slots each item in
    // just beneath it.
    scroll_ = ScrollSprint::create(1136, 640, true, 0, 0, -1, -1, false);
    scroll_->setName("reveal.list");
    scroll_->setVisible(false);
    scroll_->addClickFunction<NewPlayerCardPanel>(Callback<DisplayObject&>(this, &TranferEffect::onListTap));
    addChild(scroll_);

    // An almost invisible quad over the whole stage that catches the speed-up taps. showBtn
    // removes it, as it would otherwise lie between the player and the results.
    speedLayer_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.01, 0x000000, true);
    speedLayer_->setName("reveal.speed");
    speedLayer_->addEventListener(Event::kTouch, EventListener(this, &TranferEffect::onSpeedTouch));
    if (drawWaiting_) {
        // Built now, with everything the draw shows: the draw that came during the load plays.
        isInit = true;
        drawWaiting_ = false;
        // The stored result goes through the normal entry once more. isInit has to be true by now,
        // or onDrawCard would only raise drawWaiting_ again and return.
        auto result = result_;
        onDrawCard(result);
    }
}

void TranferEffect::open() {
    // Registered before the build: the draw rules raise the event right after opening the screen.
    if (!registered_) {
        // registered_ keeps a second open without a close between from adding the handler twice,
        // which would start each reveal two times.
        EventDrive::registerEvent(DRAW_CARD_EVENT, EventHandler(this, &TranferEffect::onDrawCard));
        registered_ = true;
    }
    BaseView::open();
}

void TranferEffect::onDrawCard(const EventPayload& payload) {
    // A payload of another type counts as an empty result: no item is shown, and endEffect brings
    // up the buttons after half a second.
    const auto* result = std::any_cast<PlayerMarketManager::DrawResult>(&payload);
    result_ = result ? *result : PlayerMarketManager::DrawResult{};
    // The reply came while the reveal still loads its pictures (the market that drew had closed): it plays
    // once built.
    if (!isInit) {
        drawWaiting_ = true;
        return;
    }
    drawWaiting_ = false;
    // A draw that comes while one is on show starts the reveal over: nothing of the earlier one may go on.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    // The callbacks go first: one left over from the earlier draw would call showBoom or onBoomEnd
    // in the middle of the new one.
    for (auto* clip : {draw_.get(), light_.get(), spin_.get(), burst_.get(), firework_.get()}) {
        if (!clip) continue;
        clip->onComplete.clear();
        clip->pause();
        clip->setVisible(false);
    }
    freeItems();
    // index_ and items_ start over together, since placeItem reads result_ at index_ and onBoomEnd
    // counts the items.
    index_ = 0;
    take_->setVisible(false);
    again_->setVisible(false);
    scroll_->setVisible(false);
    playDrawCardEffect();
}

bool TranferEffect::isCard(std::size_t i) const {
    // An index past the end is simply not a card, so callers need no range check of their own.
    return i < result_.size() && std::holds_alternative<std::shared_ptr<DataModules::TeamPlayer>>(result_[i]);
}

bool TranferEffect::buttonsShown() const {
    // showBtn shows the take button for every pack, so it alone answers for both; before the build
    // it is null and the answer is false.
    return take_ && take_->visible();
}

void TranferEffect::setClipSpeed(double fps) {
    for (auto* clip : {draw_.get(), light_.get(), spin_.get(), burst_.get()}) {
        if (clip) clip->setFps(fps);
    }
    // The fireworks have a normal rate of their own: at speed 20 they play at 25, at the fast
    // speed of 60 they play at 60 like the rest. The exact comparison works because the callers
    // pass only the two speed constants.
    if (firework_) firework_->setFps(fps == kBaseSpeed ? kFireworkFps : fps);
}

void TranferEffect::playDrawCardEffect() {
    // The way out of the loop: with ten results, index_ is 10 after the last item has landed. An
    // empty result leaves here at once.
    if (index_ >= result_.size()) {
        endEffect();
        return;
    }
    // Each item starts at normal speed again, so a tap quickens only the item on show.
    speed_ = kBaseSpeed;
    setClipSpeed(kBaseSpeed);
    for (auto* clip : {light_.get(), spin_.get()}) {
        if (!clip) continue;
        clip->setLoop(true);
        clip->setCurrentFrame(0);
        clip->setVisible(true);
        clip->play();
    }
    if (gm.soundManager) gm.soundManager->playSound("card_chouka", 0.05);
    // Without the draw clip there is no end of clip to wait for, so the item is shown right away.
    if (!draw_) {
        showBoom();
        return;
    }
    // The draw clip goes above the light and the ring, beneath the speed-up layer.
    underSpeedLayer(draw_);
    draw_->setLoop(false);
    draw_->setCurrentFrame(0);
    draw_->setVisible(true);
    // The same clip serves every item. Without the clearing, its handlers would pile up and the
    // third item would run showBoom three times.
    draw_->onComplete.clear();
    draw_->onComplete.add(Callback<>::bind(this, [this] {
        draw_->pause();
        // The clip leaves the stage but draw_ keeps it alive; the next round puts it back through
        // underSpeedLayer.
        draw_->removeFromParent();
        if (light_) light_->setVisible(false);
        if (spin_) spin_->setVisible(false);
        if (light_) light_->pause();
        if (spin_) spin_->pause();
        showBoom();
    }));
    draw_->play();
}

void TranferEffect::underSpeedLayer(const std::shared_ptr<DisplayObject>& o) {
    // Once showBtn has taken the tap layer away there is nothing to stay beneath, and the object
    // goes on top.
    if (speedLayer_) {
        addChildAt(o, childIndex(speedLayer_.get()));
    } else {
        addChild(o);
    }
}

void TranferEffect::showBoom() {
    // The tap layer is put on top before the clips are slotted in beneath it, so that taps keep
    // reaching it during the burst.
    if (speedLayer_) addChild(speedLayer_);
    // The burst needs both clips; if either is absent, the item is placed and sent to its row in
    // the same call.
    if (!burst_ || !firework_) {
        placeItem();
        onBoomEnd();
        return;
    }
    underSpeedLayer(burst_);
    burst_->setLoop(false);
    burst_->setCurrentFrame(0);
    burst_->setVisible(true);
    burst_->onComplete.clear();
    burst_->onComplete.add(Callback<>::bind(this, [this] { burst_->setVisible(false); }));
    burst_->play();
    // The item appears 19 clip frames into the burst: 0.95 seconds at speed 20, about 0.32 at 60.
    // The speed is read when the timer is made, so a later tap quickens the clips but not this
    // wait.
    pending_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                          [this] {
                                                              // The timer has fired and is given up here; from now
                                                              // on moving recognises the reveal by the playing
                                                              // fireworks and their callback.
                                                              pending_.reset();
                                                              placeItem();
                                                              underSpeedLayer(firework_);
                                                              firework_->setLoop(false);
                                                              firework_->setCurrentFrame(0);
                                                              firework_->setVisible(true);
                                                              firework_->onComplete.clear();
                                                              firework_->onComplete.add(Callback<>::bind(this, [this] {
                                                                  firework_->setVisible(false);
                                                                  firework_->pause();
                                                                  onBoomEnd();
                                                              }));
                                                              firework_->play();
                                                          }),
                                         19 / speed_);
}

std::shared_ptr<DisplayObject> TranferEffect::makeItem(const PlayerMarketManager::DrawItem& item) const {
    if (const auto* card = std::get_if<std::shared_ptr<DataModules::TeamPlayer>>(&item)) {
        auto panel = NewPlayerCardPanel::borrow();
        panel->setTeamPlayer(*card);
        panel->setScale(0.65);
        return panel;
    }
    // What is not a card has to be a PlayerChip, as std::get throws for anything else. A chip
    // without a player is the wildcard stack.
    const auto& chip = std::get<PlayerChip>(item);
    std::shared_ptr<DisplayObject> shown;
    if (auto player = chip.player()) {
        shown = FragmentPanel::create(*player, chip.count);
    } else {
        shown = wildcardItem(chip.count);
    }
    shown->setScale(0.8);
    return shown;
}

void TranferEffect::placeItem() {
    // index_ must be below the size of result_, which is not checked here; playDrawCardEffect and
    // finish see to it. Afterwards items_ holds one entry for each result up to and including
    // index_.
    auto item = makeItem(result_[index_]);
    item->setPosition(kItemX, kItemY);
    item->setName("reveal.item" + std::to_string(index_));
    addChildAt(item, childIndex(scroll_.get()));
    items_.push_back(item);
}

void TranferEffect::onBoomEnd() {
    auto& juggler = Juggler::main();
    // 1 at normal speed and 3 after a tap; the times below are divided by it, so the 0.6 second
    // pause shrinks to 0.2.
    const double k = speed_ / kBaseSpeed;
    const std::size_t n = items_.size();
    // Needs at least one item, which both ways here provide by calling placeItem first.
    auto item = items_.back();
    const bool card = isCard(n - 1);
    if (result_.size() == 1) {
        // A lone item moves from (469, 165) to (499, 215) and the buttons follow. index_ stays 0,
        // as no next round reads it.
        juggler.tween(item, 0.5)
            ->moveTo(item->x() + 30, item->y() + 50)
            .scaleTo(card ? 0.5 : 0.8)
            .onComplete(Callback<>(this, &TranferEffect::showBtn));
        return;
    }
    // Cards one to five land at 640 - 140 = 500, six to ten at 640 - 280 = 360; a fragment stack
    // lands at 500.
    const double rowY = card ? 640 - 140 * std::ceil(static_cast<double>(n) / 5) : 500;
    // The row being built is centred as it grows: the first five, then the five above them.
    const std::size_t first = n < 6 ? 0 : 5;
    const std::size_t inRow = n - first;
    // With three in the row, (1136 - 315) / 2 rounds down to 410, and the items stand at 410, 515
    // and 620.
    const double left = std::floor((1136 - 105 * static_cast<double>(inRow)) / 2);
    for (std::size_t i = first; i < n; ++i) {
        auto t = juggler.tween(items_[i], 0.2 / k);
        t->setDelay(0.6 / k);
        const double x = left + 105 * static_cast<double>(i - first);
        // Only the newest item travels, shrinks and starts the next round; the others just slide
        // sideways to make room. A callback on more than one of them would run the loop several
        // times over.
        if (i + 1 == n) {
            t->moveTo(x, rowY).scaleTo(card ? 0.3 : 0.8);
            t->onComplete(Callback<>(this, &TranferEffect::playDrawCardEffect));
        } else {
            t->animate(TweenProperty::X, x);
        }
    }
    // Runs before any of the tweens above completes, so the next playDrawCardEffect already sees
    // the new index.
    ++index_;
}

void TranferEffect::endEffect() {
    auto& juggler = Juggler::main();
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto t = juggler.tween(items_[i], 0.5);
        if (n == 10) {
            // The second five stand above the first five.
            t->moveTo(250 + 130 * static_cast<double>(i % 5), i < 5 ? 258 : 40).scaleTo(0.4);
        } else {
            // Any number other than ten stands in one centred row: five items start at (1136 -
            // 650) / 2 = 243 and end at 763.
            const double left = std::floor((1136 - 130 * static_cast<double>(n)) / 2);
            t->moveTo(left + 130 * static_cast<double>(i), 220).scaleTo(isCard(i) ? 0.4 : 0.8);
        }
    }
    // The wait equals the length of the tweens. A timer rather than a tween callback brings the
    // buttons even when there is no item to move.
    pending_ = juggler.delayCall(Callback<>(this, &TranferEffect::showBtn), 0.5);
}

void TranferEffect::showBtn() {
    pending_.reset();
    // This pack offers no second draw, so the take button moves left from 573 into the place of
    // the pair.
    if (showType == PlayerMarketManager::BAG1) {
        take_->setVisible(true);
        take_->setX(415);
        again_->setVisible(false);
    } else {
        take_->setVisible(true);
        again_->setVisible(true);
    }
    scroll_->setVisible(true);
    scroll_->setContentXY(0);
    if (items_.size() > 1) {
        // The list now displays the items, but items_ still refers to them and freeItems disposes
        // them.
        for (auto& item : items_) scroll_->addItem(item);
    } else if (items_.size() == 1) {
        // A lone item stays where it landed; its wrapper takes the tap and does nothing with it.
        auto item = items_.front();
        // The position passes from the item to its wrapper: a card that landed at (499, 215) ends
        // at (0, 0) inside a wrapper at (499, 215).
        const double x = item->x(), y = item->y();
        single_ = PButton::create(item);
        single_->setScaleWhenDown(1);
        single_->setPosition(x, y);
        item->setPosition(0, 0);
        addChild(single_);
    }
    if (speedLayer_) {
        speedLayer_->removeFromParent(true);
        speedLayer_.reset();
    }
    // Added again so that they lie above the list and the wrapped item.
    addChild(take_);
    addChild(again_);
}

void TranferEffect::onSpeedTouch(Event& event) {
    auto& touches = static_cast<TouchEvent&>(event);
    if (const auto* began = touches.getTouch(*speedLayer_, TouchPhase::Began)) {
        pressX_ = began->globalX;
        pressY_ = began->globalY;
        return;
    }
    const auto* ended = touches.getTouch(*speedLayer_, TouchPhase::Ended);
    if (!ended) return;
    // A release within 20 pixels of the press is a tap; 12 across and 9 down is a distance of 15
    // and counts, a longer drag does not. This stays the last step, because onSpeed can lead to
    // showBtn, which disposes speedLayer_.
    if (std::hypot(ended->globalX - pressX_, ended->globalY - pressY_) < 20) onSpeed();
}

void TranferEffect::onSpeed() {
    // Nothing was drawn (the reveal was opened without a draw's result): a tap offers the way out.
    if (result_.empty() && items_.empty() && !pending_) {
        showBtn();
        return;
    }
    speed_ = kFastSpeed;
    setClipSpeed(kFastSpeed);
    // Nothing moves on towards the end (an animation or a timer of the reveal was lost): the tap brings
    // what was drawn to its row and offers the buttons, rather than leave the player before a reveal
    // that never ends.
    if (!moving()) finish();
}

bool TranferEffect::moving() const {
    // A timer that is held but no longer in a juggler will never fire, so it does not count as
    // progress.
    if (pending_ && pending_->juggler()) return true;
    for (auto* clip : {draw_.get(), light_.get(), spin_.get(), burst_.get(), firework_.get()}) {
        // The light and the ring loop for as long as a card is drawn, and end nothing by themselves.
        if (clip && clip != light_.get() && clip != spin_.get() && clip->isPlaying() && clip->juggler() &&
            !clip->onComplete.empty())
            return true;
    }
    auto& juggler = Juggler::main();
    // Covers the slide into the row, where no clip with a callback is playing and no timer is set.
    return std::any_of(items_.begin(), items_.end(),
                       [&](const std::shared_ptr<DisplayObject>& item) { return juggler.containsTweens(item.get()); });
}

void TranferEffect::finish() {
    for (auto* clip : {draw_.get(), light_.get(), spin_.get(), burst_.get(), firework_.get()}) {
        if (!clip) continue;
        clip->onComplete.clear();
        clip->pause();
        clip->setVisible(false);
    }
    // placeItem reads index_, so it follows the count: with 3 of 10 items out, this places results
    // 3 to 9 and index_ ends at 10.
    while (items_.size() < result_.size()) {
        index_ = items_.size();
        placeItem();
    }
    index_ = result_.size();
    endEffect();
}

void TranferEffect::onListTap(DisplayObject& item) {
    auto* card = dynamic_cast<NewPlayerCardPanel*>(&item);
    // Only a card with a player behind it has details to open; fragment stacks are ignored.
    if (!card || !card->teamPlayer()) return;
    if (showSinglePlayerDetailsView) showSinglePlayerDetailsView(card->teamPlayer());
}

void TranferEffect::freeItems() {
    // Works wherever the items stand, on the stage, in the list or in the wrapper. A second call
    // finds the vector empty, and the list is tested because the screen can close before it is
    // built.
    for (auto& item : items_) {
        item->removeFromParent();
        item->dispose();
    }
    items_.clear();
    if (single_) {
        single_->removeFromParent(true);
        single_.reset();
    }
    if (scroll_) scroll_->content().removeChildren();
}

void TranferEffect::onQuit(int id) {
    auto& vm = *gm.viewManager;
    // Holds the reveal alive to the end of this method, since closing may drop the last other
    // reference to it.
    auto keep = sharedFrom(this);
    vm.closeView(UIType::TRANFER_EFFECT);
    freeItems();
    // Another draw is asked for only after the old reveal has been closed and emptied.
    if (id == 1 && gm.playerMarketManager) gm.playerMarketManager->getCardAgain();
    if (currentGuideId && currentGuideId() == GUIDE_DRAW_STEP) vm.openView(UIType::MAIN_FACE);
}

void TranferEffect::close() {
    // The listener and the timer go before the items, so that neither can start a step of the
    // reveal on a screen that is being taken down.
    if (registered_) EventDrive::removeEvent(DRAW_CARD_EVENT, EventHandler(this, &TranferEffect::onDrawCard));
    registered_ = false;
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    for (auto* clip : {draw_.get(), light_.get(), spin_.get(), burst_.get(), firework_.get()}) {
        if (clip) clip->stop();
    }
    freeItems();
    setFrameRate(30);
    BaseView::close();
}

}  // namespace dugout
