/*
 * Plays the announcement of one feature as a chain of timed steps, each started when the one
 * before it ends. The badge grows, the wings spread, the stars appear, the text panel slides in,
 * and only then are taps heard; each tap shows the next text until none is left, and the exit
 * plays. Natural and early endings meet in close, which stops the animation, sends a trail to the
 * feature's place if it has one, and calls onClosed last. The parts are built once and reused, so
 * start puts back whatever the previous run changed.
 */
#include "game/modules/view/guide/OpenFunView.h"

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SoundManager.h"
#include "game/pdparticle/ParticleEffect.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

constexpr double kStageW = 1136;
// "In" is folded behind the badge and "Out" is spread: the left wing travels 95 to the left (550
// to 455), the right one 80 to the right (600 to 680).
constexpr double kWingInLeft = 550, kWingInRight = 600;
constexpr double kWingOutLeft = 455, kWingOutRight = 680;
constexpr double kWingY = 340;
constexpr double kTrailX = 535, kTrailY = 362;
constexpr double kLineX = 360, kLineWidth = 600;

struct StarPlace {
    double x, y, alpha, delay;  // delay after the wings spread, in seconds
};
// The last entry must keep the longest delay (0.4), because its appearance starts the panel and
// the taps; a longer delay elsewhere would bring that star in after them.
constexpr StarPlace kStars[5] = {
    {650, 220, 1, 0}, {438, 250, 0.8, 0.3}, {428, 390, 1, 0.35}, {610, 360, 0.6, 0.3}, {738, 320, 0.5, 0.4},
};

}  // namespace

OpenFunView::OpenFunView() : BaseView(0) {
    setName("openFun");
}

void OpenFunView::initView() {
    if (built_) return;
    built_ = true;
    backdrop_ = UiFactory::creatQuad(this, 0, 0, kStageW, 640, 0.8, 0x000000, true);
    backdrop_->setName("backdrop");
    auto wingTexture = UiFactory::texture("guideImg_61");
    for (std::size_t i = 0; i < wings_.size(); ++i) {
        wings_[i] = UiFactory::creatImage(this, i == 0 ? kWingOutLeft : kWingOutRight, kWingY, wingTexture);
        // Each wing hangs from its inner edge, so both spread outward from the badge.
        wings_[i]->setPivot(i == 0 ? wings_[i]->width() : 0, wings_[i]->height() / 2);
    }
    // A scale of -1 mirrors the shared texture around its pivot. With the pivot at 0 the picture
    // extends left from x, so the inner edge stays at x; this replaces the pivot set in the loop.
    wings_[0]->setScaleX(-1);
    wings_[0]->setPivotX(0);
    badge_ = UiFactory::creatImage(this, 568, 320, UiFactory::texture("guideImg_60"));
    // The pivot makes the badge grow and shrink around its middle instead of its corner.
    badge_->setPivot(146, 146);
    name_ = UiFactory::creatTextField(this, 490, 300, 160, 40, "", 40, 0x000000, false, "center");
    name_->setName("name");
    auto starTexture = UiFactory::texture("guideImg_62");
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = UiFactory::creatImage(this, kStars[i].x, kStars[i].y, starTexture);
        stars_[i]->setAlpha(kStars[i].alpha);
    }
    panel_ = std::make_shared<Sprite>();
    panel_->setName("panel");
    panel_->setPosition(0, 285);
    panel_->setTouchable(false);
    addChild(panel_);
    auto band = UiFactory::creatImage(panel_.get(), 0, 223, UiFactory::texture("guideImg_65"));
    band->setWidth(kStageW);
    UiFactory::creatImage(panel_.get(), 30, 0, UiFactory::texture("guideImg_63"));
    nextMark_ = UiFactory::creatImage(panel_.get(), 1000, 270, UiFactory::texture("guideImg_64"));
    line_ = UiFactory::creatTextField(panel_.get(), kLineX, 235, kLineWidth, 100, "", 32, 0xFFFFFF, false, "center");
    line_->setName("text");
}

void OpenFunView::openNewFun(std::shared_ptr<OpenFunCofData> data) {
    data_ = std::move(data);
    if (openState) return;
    // Set before start, since start may close at once and close does nothing while this is false.
    openState = true;
    setVisible(true);
    initView();
    isInit = true;
    // Above the screens' layer, so that the main face opened beneath it cannot cover it.
    if (Game* game = Game::instance()) game->uiContainer->addChild(sharedFrom(this));
    start();
}

const std::string& OpenFunView::nameText() const {
    return name_->text();
}

const std::string& OpenFunView::panelText() const {
    return line_->text();
}

// Resets the run and starts the badge. index_ is the next text to show, so with three texts the
// first is set here, two taps show the others and the third tap leaves.
void OpenFunView::start() {
    index_ = 0;
    panel_->setVisible(false);
    panel_->setX(-kStageW);
    std::string name = data_ ? LanguageBag::getFunInfo(data_->id) : "";
    // A feature without a name is skipped, yet close still calls onClosed, so whoever waits for
    // the end can go on to the next one.
    if (name.empty()) {
        close();
        return;
    }
    showLine(data_->info.empty() ? "" : LanguageBag::getWords(static_cast<std::int64_t>(data_->info[0])));
    if (!data_->info.empty()) ++index_;
    name_->setText(name);

    badge_->setAlpha(1);
    badge_->setScale(0);
    badge_->setVisible(true);
    for (auto& wing : wings_) wing->setVisible(false);
    name_->setVisible(false);
    for (auto& star : stars_) star->setVisible(false);
    Juggler::main().tween(badge_, 0.3)->scaleTo(1).onComplete(Callback<>(this, &OpenFunView::showWings));
}

void OpenFunView::showWings() {
    const double from[] = {kWingInLeft, kWingInRight};
    const double to[] = {kWingOutLeft, kWingOutRight};
    for (std::size_t i = 0; i < wings_.size(); ++i) {
        wings_[i]->setX(from[i]);
        wings_[i]->setVisible(true);
        Juggler::main().tween(wings_[i], 0.2)->moveTo(to[i], kWingY);
    }
    name_->setVisible(true);
    stars_[0]->setVisible(true);
    panel_->setVisible(true);
    for (int i = 1; i < 5; ++i) {
        Juggler::main().delayCall(Callback<>::bind(sharedFrom(this), [this, i] { showStar(i); }), kStars[i].delay);
    }
}

void OpenFunView::showStar(int index) {
    // A delayed call may arrive after the view has closed; it must not carry the sequence on.
    if (!openState) return;
    stars_[static_cast<std::size_t>(index)]->setVisible(true);
    if (index == 4) onFifthStar();
}

void OpenFunView::onFifthStar() {
    blink();
    if (data_ && !data_->info.empty()) {
        Juggler::main()
            .tween(panel_, 0.5, Transition::EaseOutBack)
            ->moveTo(0, panel_->y())
            .onComplete(Callback<>::bind(sharedFrom(this), [this] { listen(true); }));
    } else {
        // Without texts the panel stays off the stage at -1136, and the first tap plays the exit.
        listen(true);
    }
}

// Each fade starts the opposite one when it ends, so the mark blinks until stopAll removes its
// tween.
void OpenFunView::blink() {
    blink_ = Juggler::main().tween(nextMark_, 0.4);
    blink_->fadeTo(nextMark_->alpha() > 0.5 ? 0 : 1).onComplete(Callback<>(this, &OpenFunView::blink));
}

void OpenFunView::listen(bool on) {
    // Keeps a single listener however often this is called; close switches it off again after
    // playExit already has.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        addEventListener(Event::kTouch, EventListener(this, &OpenFunView::onTouch));
    } else {
        removeEventListener(Event::kTouch, EventListener(this, &OpenFunView::onTouch));
    }
}

void OpenFunView::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    // Only the end of a touch counts, so one tap advances one text.
    if (!touch || !touch->getTouch(*this, TouchPhase::Ended)) return;
    showNextText();
}

void OpenFunView::showNextText() {
    if (data_ && index_ < data_->info.size()) {
        showLine(LanguageBag::getWords(static_cast<std::int64_t>(data_->info[index_])));
        ++index_;
        return;
    }
    playExit();
}

void OpenFunView::showLine(std::string text) {
    line_->setText(std::move(text));
    UiFactory::balanceLines(*line_, kLineX, kLineWidth);
}

void OpenFunView::playExit() {
    // Taps stop first, or another one during the exit would start it again.
    listen(false);
    Juggler::main().tween(wings_[0], 0.2)->moveTo(kWingInLeft, kWingY);
    Juggler::main()
        .tween(wings_[1], 0.2)
        ->moveTo(kWingInRight, kWingY)
        .onComplete(Callback<>(this, &OpenFunView::onWingsIn));
}

void OpenFunView::onWingsIn() {
    for (auto& wing : wings_) wing->setVisible(false);
    name_->setVisible(false);
    for (auto& star : stars_) star->setVisible(false);
    Juggler::main().tween(badge_, 0.3)->scaleTo(3).fadeTo(0).onComplete(Callback<>::bind(sharedFrom(this), [this] {
        close();
    }));
}

void OpenFunView::stopAll() {
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{badge_.get(), wings_[0].get(), wings_[1].get(),
                                                                     panel_.get(), nextMark_.get()}) {
        if (part) Juggler::main().removeTweens(part);
    }
    Juggler::main().removeTweens(this);
    blink_.reset();
    // A blink may be cut off halfway; full alpha makes the next run begin with a fade out.
    if (nextMark_) nextMark_->setAlpha(1);
}

void OpenFunView::close() {
    if (!openState) return;
    stopAll();
    if (trail_) trail_->dispose(0);
    trail_.reset();
    if (data_ && data_->funPostion) flyTrail();
    setVisible(false);
    listen(false);
    // Must come before onClosed, which may open the next announcement on this same view;
    // openNewFun turns back while openState is true.
    openState = false;
    removeFromParent();
    if (gm.soundManager) gm.soundManager->playSound("view_change");
    if (onClosed) onClosed();
}

void OpenFunView::flyTrail() {
    Game* game = Game::instance();
    if (!game) return;
    std::shared_ptr<DisplayObjectContainer> root = sharedFrom(game);
    trail_ = ParticleEffect::create(root, "particle", "particleTexture1", kTrailX, kTrailY);
    // Copied, because data_ may already belong to the next announcement when the trail lands 0.7
    // seconds later.
    auto target = *data_->funPostion;
    auto trail = trail_;
    Juggler::main()
        .tween(trail_, 0.7)
        ->animate([](Object& o) { return static_cast<ParticleEffect&>(o).emitterX(); },
                  [](Object& o, double v) { static_cast<ParticleEffect&>(o).setEmitterX(static_cast<int>(v)); },
                  target.first)
        .animate([](Object& o) { return static_cast<ParticleEffect&>(o).emitterY(); },
                 [](Object& o, double v) { static_cast<ParticleEffect&>(o).setEmitterY(static_cast<int>(v)); },
                 target.second)
        .onComplete(Callback<>::bind(trail_, [trail, root, target] {
            ParticleEffect::create(root, "openNewFun", "particleTexture1", target.first, target.second, 0.15);
            trail->dispose(0.3);
        }));
}

}  // namespace dugout
