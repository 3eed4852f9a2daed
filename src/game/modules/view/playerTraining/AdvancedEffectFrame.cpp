#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/manager/SoundManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/playerTraining/TrainingBarL.h"
#include "game/uiComponent/PButton.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr double kRunSeconds = 1.25;
constexpr std::uint32_t kGreen = 0x4CE87A;
constexpr std::int64_t kTextGainLabel = 50000217;
constexpr std::int64_t kTextHint = 50000218;
constexpr std::int64_t kRowTexts[PropertyAnimation::kRows] = {50000015, 50000016, 50000017, 50000018, 50000019};
}  // namespace

// ---- effect ----

std::shared_ptr<AdvancedEffect> AdvancedEffect::create(int times, Callback<> complete) {
    auto e = std::make_shared<AdvancedEffect>();
    e->times_ = times;
    e->complete_ = std::move(complete);
    e->setTouchable(false);
    e->circle_ = pkdraw::clip(e.get(), "evolutionCircle", 13);
    e->card_ = NewPlayerCardPanel::borrow();
    e->card_->setScale(0.6);
    e->card_->setPosition(490, 175);
    e->card_->setTouchable(false);
    e->card_->setVisible(false);
    e->addChild(e->card_);
    e->frames_ = pkdraw::frames("evolutionEffect");
    e->burst_ = pkdraw::clip(e.get(), "evolutionEffect", kBurstFps);
    for (auto* clip : {e->circle_.get(), e->burst_.get()}) {
        if (!clip) continue;
        clip->setWidth(1136);
        clip->setHeight(640);
        clip->pause();
        clip->setVisible(false);
    }
    if (e->burst_) {
        e->burst_->setLoop(false);
        e->burst_->onComplete.add(Callback<>(e, &AdvancedEffect::onBurstEnd));
    }
    e->useFrames(times > 1 ? kShortRunFrames : static_cast<int>(e->frames_.size()));
    return e;
}

void AdvancedEffect::useFrames(int count) {
    if (!burst_ || frames_.empty()) return;
    count = std::clamp(count, 1, static_cast<int>(frames_.size()));
    while (burst_->numFrames() > count) burst_->removeFrameAt(burst_->numFrames() - 1);
    while (burst_->numFrames() < count) burst_->addFrame(frames_[static_cast<std::size_t>(burst_->numFrames())]);
}

void AdvancedEffect::play() {
    if (auto& sound = GameManager::getInstance().soundManager) sound->playSound("card_tupo", 0.05);
    card_->setVisible(true);
    if (circle_) {
        circle_->setVisible(true);
        circle_->setLoop(true);
        circle_->play();
    }
    if (burst_) {
        // The next run is started from the end of the one before: a clip standing on its last frame would end
        // again at once, and every run would follow in the same frame with the card jumping to its last level.
        if (burst_->isComplete()) burst_->setCurrentFrame(0);
        burst_->setVisible(true);
        burst_->play();
    }
}

void AdvancedEffect::countDown(bool finish) {
    if (finish) {
        times_ = 0;
        useFrames(static_cast<int>(frames_.size()));
        // Frame numbers past the clip's end are clamped to its last frame.
        if (burst_) burst_->setCurrentFrame(std::min(kSkipFrame, burst_->numFrames() - 1));
        return;
    }
    --times_;
    if (times_ == 1) {
        useFrames(static_cast<int>(frames_.size()));
        if (burst_) burst_->setCurrentFrame(0);
    }
}

void AdvancedEffect::onBurstEnd() {
    complete_();
    if (times_ < 1 && burst_) {
        burst_->stop();
        burst_->removeFromParent(true);
        burst_.reset();
    } else if (burst_ && !burst_->isPlaying()) {
        burst_->setCurrentFrame(0);
    }
}

void AdvancedEffect::stop() {
    if (circle_) circle_->stop();
    if (burst_) burst_->stop();
}

double AdvancedEffect::getTimes() const {
    const double frames = burst_ ? burst_->numFrames() : static_cast<double>(frames_.size());
    return frames / kBurstFps * std::max(times_, 0);
}

void AdvancedEffect::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_->setTeamPlayer(std::move(card));
}

void AdvancedEffect::onDispose() {
    stop();
    if (card_) card_->dispose();
    Sprite::onDispose();
}

// ---- attribute rows ----

std::shared_ptr<PropertyAnimation> PropertyAnimation::create() {
    auto p = std::make_shared<PropertyAnimation>();
    p->setTouchable(false);
    for (int i = 0; i < kRows; ++i) {
        const double y = i * 40;
        UiFactory::creatTextField(p.get(), 0, y, 110, 32, LanguageBag::getWords(kRowTexts[i]) + "：", 22, 0xB8C6E0);
        p->old_.push_back(UiFactory::creatTextField(p.get(), 110, y, 90, 32, "", 22, 0xFFFFFF, true));
        UiFactory::creatImage(p.get(), 200, y + 6, UiFactory::texture("trainingbg_5"));
        TextFormat f;
        f.style.font = "SimHei";
        f.style.size = 22;
        f.style.color = kGreen;
        f.style.bold = true;
        auto counter = std::make_shared<MyDynamicTextfield>(100, 32, "", f);
        counter->setTouchable(false);
        counter->setPosition(240, y);
        p->addChild(counter);
        p->new_.push_back(counter);
    }
    p->targets_.assign(kRows, 0);
    return p;
}

int PropertyAnimation::valueOf(const DataModules::TeamPlayer& card, int row) {
    switch (row) {
        // The card's stored strength is 100 times the one it shows.
        case 0: return card.displayCapValue();
        case 1: return card.attack;
        case 2: return card.organize;
        case 3: return card.defense;
        default: return card.goalkeep;
    }
}

void PropertyAnimation::play(const DataModules::TeamPlayer& old, const DataModules::TeamPlayer& now, double seconds) {
    auto& juggler = Juggler::main();
    for (int i = 0; i < kRows; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        const int from = valueOf(old, i);
        targets_[idx] = valueOf(now, i);
        old_[idx]->setText(std::to_string(from));
        auto& counter = new_[idx];
        juggler.removeTweens(counter.get());
        counter->setStrValue(from);
        auto t = juggler.tween(counter, std::max(seconds, 0.01));
        t->animate([](Object& o) { return static_cast<MyDynamicTextfield&>(o).strValue(); },
                   [](Object& o, double v) { static_cast<MyDynamicTextfield&>(o).setStrValue(v); }, targets_[idx]);
    }
}

void PropertyAnimation::stop() {
    for (int i = 0; i < kRows; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        Juggler::main().removeTweens(new_[idx].get());
        new_[idx]->setStrValue(targets_[idx]);
    }
}

// ---- frame ----

std::shared_ptr<AdvancedEffectFrame> AdvancedEffectFrame::create(std::shared_ptr<DataModules::TeamPlayer> old,
                                                                 std::shared_ptr<DataModules::TeamPlayer> now) {
    auto f = std::make_shared<AdvancedEffectFrame>();
    f->build(std::move(old), std::move(now));
    return f;
}

int AdvancedEffectFrame::gradeExp(int g) const {
    if (g <= 0) return 0;
    return gm.playersTrainingManager ? gm.playersTrainingManager->getGradeExp(g) : 0;
}

void AdvancedEffectFrame::build(std::shared_ptr<DataModules::TeamPlayer> old,
                                std::shared_ptr<DataModules::TeamPlayer> now) {
    setName("training.result");
    old_ = old ? old->copy() : std::make_shared<DataModules::TeamPlayer>();
    new_ = now ? now : std::make_shared<DataModules::TeamPlayer>();
    gained_ = new_->exp - old_->exp;
    levels_ = new_->grade - old_->grade;
    rest_ = gained_;

    UiFactory::creatQuad(this, 0, 0, 1136, 640, 1, 0x000000, true);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("draw"), false, 1136, 640);
    // The panel stands at the stage's left, moved in by what a squarer window cuts off, so that its labels and
    // the level keep 14 pixels from the window's edge; the card and its circle keep the stage's middle.
    const double x = std::max(40.0, Core::leftEdge(14));
    UiFactory::creatImage(this, x, 110, UiFactory::texture("trainingEffectBack"))->setName("training.resultPanel");
    level_ =
        UiFactory::creatTextField(this, x + 30, 128, 300, 44, LanguageBag::levelText(old_->grade), 36, 0xFFFFFF, true);
    UiFactory::creatTextField(this, x + 30, 182, 140, 30, LanguageBag::getWords(kTextGainLabel), 22, 0xB8C6E0);
    // The gain counts up from "+0" as the bar takes the experience, and comes to rest on the whole gain. Counted
    // down instead ("+600", "+110" …, then "+0"), the figure beside "获得经验" read as the experience still to
    // come, and a training seemed to give less at each level.
    gain_ = UiFactory::creatTextField(this, x + 170, 182, 170, 30, "+0", 24, kGreen, true);
    bar_ = TrainingBarL::create("trainingbg_16", "trainingbg_15", "trainingbg_17", 202, 2, 3);
    bar_->setPosition(x + 30, 222);
    bar_->update(old_->exp, old_->maxExp, 0, false);
    addChild(bar_);
    props_ = PropertyAnimation::create();
    props_->setPosition(x + 30, 262);
    addChild(props_);
    counterBox_ = std::make_shared<Sprite>();
    counterBox_->setVisible(false);
    addChild(counterBox_);
    hint_ = UiFactory::creatTextField(this, 0, 560, 1136, 40, LanguageBag::getWords(kTextHint), 26, 0xFFFFFF, true,
                                      "center");
    hint_->setVisible(false);
    auto area = std::make_shared<Quad>(1136, 640, 0x000000);
    area->setAlpha(0.01);  // clear to the eye, still hit by touches
    close_ = PButton::create(area);
    close_->setName("training.resultClose");
    close_->setEnabled(false);
    close_->setVisible(false);
    close_->addEventListener(Event::kTriggered, EventListener::bind(this, [this](Event&) { closeFrame(); }));
    counter_ = 0;
    addEventListener(Event::kTouch, EventListener(this, &AdvancedEffectFrame::onTouch));
    run();
}

void AdvancedEffectFrame::setCounter(double to) {
    auto& juggler = Juggler::main();
    juggler.removeTweens(counterBox_.get());
    counterBox_->setX(counter_);
    auto t = juggler.tween(counterBox_, kRunSeconds);
    t->animate(TweenProperty::X, to);
    t->onUpdate(Callback<>::bind(this, [this] {
        counter_ = counterBox_->x();
        gain_->setText("+" + std::to_string(static_cast<long long>(std::lround(counter_))));
    }));
}

void AdvancedEffectFrame::showLevel(int grade) {
    level_->setText(LanguageBag::levelText(grade));
}

void AdvancedEffectFrame::nextStep() {
    const int G = levels_;
    const int k = step_;
    const int g = old_->grade;
    // The bar fills the grade being left: its span runs from the experience at which the card reached it
    // to the one at which it reaches the next (a span counted one grade lower is empty for a grade-1 card,
    // whose bar would then run backwards and leave the level behind).
    const int c = g == 1 ? old_->exp : old_->exp - gradeExp(g);
    const int m = gradeExp(g + 1) - gradeExp(g);
    old_->grade = g + 1;
    int a = lastA_;
    if (G == 0) {
        a = rest_;
        bar_->tweenToEnd(new_->exp - a, new_->maxExp, a);
        old_->grade = g;
    } else if (k == 1) {
        a = m - c;
        bar_->tweenTo(c, m, a, [weak = std::weak_ptr<AdvancedEffectFrame>(sharedFrom(this))] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->playStar();
        });
    } else if (k == G + 1) {
        a = new_->exp - gradeExp(new_->grade - 1);
        bar_->tweenToEnd(new_->exp - a, new_->maxExp, a);
        old_->grade = new_->grade;
    } else if (k <= G) {
        a = m;
        bar_->tweenTo(0, m, m, [weak = std::weak_ptr<AdvancedEffectFrame>(sharedFrom(this))] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->playStar();
        });
    }
    lastA_ = a;
    rest_ -= a;
    old_->exp += a;
    if (rest_ < 0 || k == G + 1) rest_ = 0;
    setCounter(gained_ - rest_);
    ++step_;
}

void AdvancedEffectFrame::playStar() {
    if (!star_) {
        star_ = pkdraw::clip(this, "trainingStar", 15);
        if (!star_) return;
        star_->setLoop(false);
        star_->setPosition(level_->x() - 20, level_->y() - 30);
        star_->onComplete.add(Callback<>::bind(this, [this] {
            star_->pause();
            star_->setVisible(false);
        }));
    }
    ++stars_;
    addChild(star_);
    star_->setCurrentFrame(0);
    star_->setVisible(true);
    star_->play();
    showLevel(std::min(old_->grade, new_->grade));
}

void AdvancedEffectFrame::run() {
    const bool first = !effect_;
    if (first) {
        effect_ = AdvancedEffect::create(levels_ + 1, Callback<>(this, &AdvancedEffectFrame::onComplete2));
        effect_->setTeamPlayer(old_);
        addChild(effect_);
    }
    effect_->play();
    nextStep();
    // The attributes count from the old card's values to the new once, over every run that the first run's
    // duration spans (all of them): begun again at each run, they fell back to the old values at every level.
    if (first) props_->play(*old_, *new_, effect_->getTimes());
}

void AdvancedEffectFrame::onComplete2() {
    if (ended_) return;
    effect_->setTeamPlayer(old_->grade > new_->grade ? new_ : old_);
    effect_->countDown();
    if (step_ <= levels_ + 1 && levels_ != 0) {
        run();
    } else {
        endState();
    }
}

void AdvancedEffectFrame::skip() {
    if (ended_ || skipped_) return;
    skipped_ = true;
    removeEventListener(Event::kTouch, EventListener(this, &AdvancedEffectFrame::onTouch));
    step_ = levels_ + 1;
    effect_->countDown(true);
    // The end of a run, at once: with levels gained it starts the last run from the burst's tail.
    effect_->setTeamPlayer(old_->grade > new_->grade ? new_ : old_);
    if (levels_ != 0) {
        run();
    } else {
        endState();
    }
    nextStep();
    props_->stop();
    showLevel(new_->grade);
}

void AdvancedEffectFrame::endState() {
    ended_ = true;
    showLevel(new_->grade);
    // At rest it says what was gained, as its label does ("获得经验 +900").
    Juggler::main().removeTweens(counterBox_.get());
    gain_->setText("+" + std::to_string(gained_));
    // The card ends as the server returned it, skipped or not.
    if (effect_) effect_->setTeamPlayer(new_);
    if (auto* burst = effect_ ? effect_->burst() : nullptr) burst->stop();
    if (star_) {
        star_->stop();
        star_->setVisible(false);
    }
    hint_->setVisible(true);
    auto t = Juggler::main().tween(hint_, 0.5);
    t->fadeTo(0.5);
    t->setReverse(true);
    t->setRepeatCount(0);
    addChild(close_);
    close_->setVisible(true);
    close_->setEnabled(true);
}

void AdvancedEffectFrame::onTouch(Event& event) {
    if (ended_ || skipped_) return;
    if (static_cast<TouchEvent&>(event).getTouch(*this, TouchPhase::Ended)) skip();
}

void AdvancedEffectFrame::closeFrame() {
    if (closed_) return;
    closed_ = true;
    if (auto& t = gm.playersTrainingManager) t->isPlayingAnimation = false;
    auto keep = sharedFrom(this);
    auto closed = onClosed;
    if (stage() || rawParent()) {
        if (effect_) effect_->dispose();
        removeFromParent(true);
    }
    closed();
    if (currentGuideId && currentGuideId() == GUIDE_TEAMPLAYER_UPDATELEVEL && gm.viewManager)
        gm.viewManager->openView(UIType::MAIN_FACE);
}

void AdvancedEffectFrame::onDispose() {
    removeEventListeners();
    if (close_) close_->removeEventListeners();
    Juggler::main().removeTweens(counterBox_.get());
    Juggler::main().removeTweens(hint_.get());
    BaseSprint::onDispose();
}

}  // namespace dugout
