/*
 * Slides four feature buttons into a strip and opens the screen that belongs to the pressed one.
 * One index links everything: the row in kFeatureSpecs, the button's id, and its place in buttons_
 * and locks_. The back button has its own id and leads to slideOut(), which opens the main screen
 * when the last button has gone. From initView() to close() the view also listens for the end of
 * training, which shows the badge on button 2.
 */
#include "game/modules/view/teamplayercultivate/TeamPlayerCultivateView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextCompleted = 50000502;
// The tutorial's step group that opening break-through from here completes.
constexpr int kGuideBreakGroup = 15;

// Row order matters: onButton() treats index 1 specially and initView() index 2, so rows cannot be
// swapped on their own. startX is where the slide-in begins.
struct Feature {
    const char* texture;
    int view;
    bool locks;
    double startX;
};
constexpr Feature kFeatureSpecs[TeamPlayerCultivateView::kFeatures] = {
    {"cultivate_btn_upgrade", UIType::PLAYERS_TRAINING_VIEW, true, -690},
    {"cultivate_btn_advance", 158, true, -382},
    {"cultivate_btn_equip", 605, true, 1226},
    {"cultivate_btn_exchange", 6005, false, 1226},
};
constexpr double kButtonY = 90;

// Buttons rest 308 apart: 110, 418, 726 and 1034 for indices 0 to 3.
double restX(int index) {
    return 110 + 308 * index;
}
}  // namespace

std::shared_ptr<TimeOut> TimeOut::create() {
    auto t = std::make_shared<TimeOut>();
    t->setTouchable(false);
    t->setName("cultivate.completed");
    auto img = UiFactory::creatImage(t.get(), 0, 0, UiFactory::texture("trainingCompleted"));
    UiFactory::creatTextField(t.get(), 0, 8, img->width(), 30, LanguageBag::getWords(kTextCompleted), 22, 0xFFFFFF,
                              true, "center");
    auto blink = Juggler::main().tween(t, 1);
    blink->fadeTo(0.6);
    blink->setDelay(0.5);
    blink->setReverse(true);
    blink->setRepeatCount(0);
    return t;
}

// The juggler still holds the blink started in create(); it is taken off first, or the tween would
// go on working on a disposed badge.
void TimeOut::onDispose() {
    Juggler::main().removeTweens(this);
    Sprite::onDispose();
}

TeamPlayerCultivateView::TeamPlayerCultivateView() : BaseView(UIType::TEAMPLAYER_CULTIVATE) {
    addAtlas("teamPlayerCultivate");
    isDestroyAts = true;
}

void TeamPlayerCultivateView::initView() {
    auto bg = UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    bg->setBlendMode(BlendMode::None);
    UiFactory::creatQuad(this, 0, 62, 1136, 490, 0.3, 0x050b18);
    UiFactory::creatQuad(this, 0, 552, 1136, 88, 0.7, 0x050b18);
    addChild(TeamInfoFace::getInstance());
    auto back = UiFactory::creatButton(this, 98, 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click(this, &TeamPlayerCultivateView::onButton), {},
                                       Value(double{kBackButton}));
    back->setName("cultivate.back");

    strip_ = ScrollSprint::create(1135, 550, true, 0, 0, -1, -1, false);
    strip_->setName("cultivate.strip");
    addChild(strip_);
    auto& fun = gm.funManager;
    auto& juggler = Juggler::main();
    for (int i = 0; i < kFeatures; ++i) {
        const auto& f = kFeatureSpecs[i];
        auto b =
            ButtonL::create(UiFactory::texture(f.texture), ButtonL::Click(this, &TeamPlayerCultivateView::onButton));
        b->id = Value(double(i));
        b->stopTouch = false;  // the strip beneath can be dragged from a button
        b->setName("cultivate.feature" + std::to_string(i));
        // Added where it comes to rest, so that the strip scrolls as far as the row at rest and no further (added
        // off the stage for the slide, the row ran on past its last tile and its end left a sliver of the first).
        b->setPosition(restX(i), kButtonY);
        strip_->addItem(b);
        buttons_[static_cast<std::size_t>(i)] = b;
        // A row with locks false gets no lock, nor does any row without a funManager. The lock
        // changes just the look and the press effect: onButton() calls openView() either way.
        const bool locked = f.locks && fun && fun->getNotOpenReason(f.view).has_value();
        if (locked) {
            auto lock = ViewLockIcon::create();
            lock->setLevel(FunManager::getOpenLevel(f.view));
            lock->setPosition(b->width() - lock->width(), b->height() - lock->height());
            b->contents().addChild(lock);
            locks_[static_cast<std::size_t>(i)] = lock;
            b->setScaleWhenDown(1);
        } else {
            b->setScaleWhenDown(0.9);
        }
    }
    for (int i = 0; i < kFeatures; ++i) {
        auto& b = buttons_[static_cast<std::size_t>(i)];
        b->setX(kFeatureSpecs[i].startX);
        // Button 0 waits 0.6 and the others 0.4, so button 1 lands at 0.8 and button 0 follows at
        // 1.0.
        juggler.tween(b, 0.4, Transition::EaseOutBack)->moveTo(restX(i), kButtonY).setDelay(i == 0 ? 0.6 : 0.4);
    }
    badge_ = TimeOut::create();
    badge_->setPosition(buttons_[2]->width() - 150, 10);
    buttons_[2]->contents().addChild(badge_);
    // The hook and funManager may both be unset, so they are tested before they are called.
    badge_->setVisible(isShowTrainingCompleted && isShowTrainingCompleted() && fun && fun->isCanOpenView(605));
    EventDrive::registerEvent(DataModules::TeamPlayer::TRAINING_COMPLETED,
                              EventHandler(this, &TeamPlayerCultivateView::onTrainingCompleted));
}

bool TeamPlayerCultivateView::hasLockBadge(int index) const {
    return locks_[static_cast<std::size_t>(index)] != nullptr;
}

void TeamPlayerCultivateView::onTrainingCompleted(const EventPayload&) {
    // With view 605 already open, or this view off the stage, the news is dropped.
    if (!stage() || gm.viewManager->isOpenView(605)) return;
    if (gm.funManager && gm.funManager->isCanOpenView(605)) badge_->setVisible(true);
}

void TeamPlayerCultivateView::onButton(const Value& id) {
    if (leaving_) return;
    const int i = id.asInt();
    // Tested before the range check, which would swallow it: kBackButton is 4, and 4 >= kFeatures
    // returns.
    if (i == kBackButton) {
        slideOut();
        return;
    }
    if (i < 0 || i >= kFeatures) return;
    if (i == 1 && cultivateGuideStep) cultivateGuideStep(kGuideBreakGroup);
    gm.viewManager->openView(kFeatureSpecs[i].view);
}

void TeamPlayerCultivateView::slideOut() {
    // Nothing sets leaving_ back, so a view slides out once, and onButton() ignores even calls
    // that do not come from a touch.
    leaving_ = true;
    setTouchable(false);
    static constexpr double kOutX[kFeatures] = {-382, -690, 1226, 1534};
    auto& juggler = Juggler::main();
    for (int i = 0; i < kFeatures; ++i) {
        auto t = juggler.tween(buttons_[static_cast<std::size_t>(i)], 0.4, Transition::EaseInBack);
        t->moveTo(kOutX[i], kButtonY).setDelay(i == 1 ? 0.6 : 0.4);
        // Button 1 ends at 1.0 and the others at 0.8, so the main screen opens after the whole row
        // has gone. If the delays change, this handler belongs on whichever button ends last.
        if (i == 1) {
            t->onComplete(Callback<>::bind(this, [this] { gm.viewManager->openView(UIType::MAIN_FACE); }));
        }
    }
}

void TeamPlayerCultivateView::close() {
    EventDrive::removeEvent(DataModules::TeamPlayer::TRAINING_COMPLETED,
                            EventHandler(this, &TeamPlayerCultivateView::onTrainingCompleted));
    // A slide still running or waiting would go on after the close, and the one on button 1 could
    // open the main screen. Empty slots are possible if initView() has not run.
    for (auto& b : buttons_) {
        if (b) Juggler::main().removeTweens(b.get());
    }
    for (auto& l : locks_) {
        if (l) l->dispose();
    }
    BaseView::close();
}

}  // namespace dugout
