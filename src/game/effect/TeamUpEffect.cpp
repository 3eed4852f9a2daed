/*
 * Plays the level-up overlay as a chain of timed tweens on the shared juggler. The parts are built
 * hidden, the title parts grow one after another and set off their stars, and a delayed call then
 * builds the text rows and starts the turning light. The stage is listened to only from that
 * moment, so an earlier touch does not close the overlay. Closing stops the tweens, takes the
 * overlay and its dark layer off the display, and calls the finish callback last.
 */
#include "game/effect/TeamUpEffect.h"

#include <cmath>

#include "game/core/Game.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr std::uint32_t kRowCaption = 0x97A5D6;
// The captions' pale blue, in thin strokes at the rows' size, blurred into the dark strips: drawn bold, their
// strokes reach the colour itself and read as clearly as the white figures beside them.
constexpr bool kCaptionBold = true;
// The rows stand 28 apart on 26-high strips: their texts are smaller than the pitch and stand in the strips'
// middles, so that each keeps inside its strip, clear of the strips' rims.
constexpr float kRowText = 20;
// Measured from the row's own origin, which is the strip's middle: a text box reaches from -12 to
// 14.
constexpr double kRowTextY = -12, kRowTextH = 26;

// Each part scales about its own centre, and is hidden until its time comes.
std::shared_ptr<Image> centred(DisplayObjectContainer* parent, std::string_view name, double x, double y) {
    // Moving the pivot to the picture's middle makes x and y the place of its centre, so the part
    // grows evenly to all sides instead of away from its top left corner.
    auto img = UiFactory::creatImage(parent, x, y, UiFactory::texture(name));
    img->setPivot(img->quadWidth() / 2, img->quadHeight() / 2);
    img->setVisible(false);
    return img;
}

// The lettering and the arrow end at twice their size, so their pictures are drawn at that size and their
// scales are halved: they stay sharp when fully grown. The title background is drawn at its own size.
constexpr double kDrawnGrown = 0.5;
}  // namespace

// Builds the parts and leaves the title, arrow, light and stars invisible; nothing moves until
// playMC. The dark layer is a child of the root and not of the overlay, so closeOverlay has to
// remove it separately.
std::shared_ptr<TeamUpEffect> TeamUpEffect::create(const TeamLevelUp& info, const Callback<>& finshFun) {
    auto fx = std::make_shared<TeamUpEffect>();
    fx->info_ = info;
    fx->finish_ = finshFun;
    fx->dark_ = std::make_shared<Quad>(1136, 640, 0x000000);
    fx->dark_->setAlpha(0.5);
    if (Game* root = Game::instance()) root->addChild(fx->dark_);
    fx->light_ = UiFactory::creatImage(fx.get(), -10, 20, UiFactory::texture("getgiftbglight"), false, 500, 500);
    // The point (199, 200) is given for a picture of 500 by 500 and converted to the quad's real
    // size: a quad 250 wide gets a pivot x of 99.5. The light turns about this point.
    fx->light_->setPivot(199 * fx->light_->quadWidth() / 500, 200 * fx->light_->quadHeight() / 500);
    fx->light_->setVisible(false);
    fx->bg_ = centred(fx.get(), "teamUpBg", 0, 0);
    fx->arrow_ = centred(fx.get(), "teamUpIcon", 74, -85);
    fx->words_[0] = centred(fx.get(), "fontTeamUpFont", -46, -56);
    fx->words_[1] = centred(fx.get(), "fontUp", 146, -30);
    fx->words_[2] = centred(fx.get(), "fontLevel", 20, -16);
    // The order matters: playMC uses the first three places for the stars that follow the words,
    // and the last two for stars started by time.
    struct StarPlace {
        double x, y, scale;
    } places[] = {{-194, -156, 1}, {-79, -153, 0.8}, {-309, -72, 0.7}, {-24, -40, 0.4}, {40, -160, 1}};
    auto frames = AssetManager::main().getTextures("starEff1400");
    for (const auto& p : places) {
        // Without frames no star is made. The list stays empty, and playStar then ignores each
        // index it is given.
        if (frames.empty()) break;
        auto star = std::make_shared<MovieClip>(frames, 20);
        star->setLoop(false);
        star->setPosition(p.x, p.y);
        star->setScale(p.scale);
        star->setVisible(false);
        star->pause();
        fx->addChild(star);
        fx->stars_.push_back(star);
    }
    return fx;
}

// Sets the start scale at once, while the part is still hidden, and shows it when the delay is
// over. With `from` 0.1 and `unit` 0.5 a word grows from 0.05 to 1; the background, with `unit` 1,
// grows from 0.1 to 2. A `star` of 0 or more is the index of the star that plays when the growth
// ends; -1 means none.
void TeamUpEffect::grow(const std::shared_ptr<Image>& part, double delay, double from, double seconds, Transition curve,
                        int star, double unit) {
    part->setScale(from * unit);
    auto t = Juggler::main().tween(part, seconds, curve);
    t->setDelay(delay);
    t->scaleTo(2 * unit);
    t->onStart(Callback<>::bind(this, [part] { part->setVisible(true); }));
    if (star >= 0) t->onComplete(Callback<>::bind(this, [this, star] { playStar(star); }));
}

void TeamUpEffect::playStar(int index) {
    // The list is shorter than the indexes used by playMC when the star frames were not found.
    if (index >= static_cast<int>(stars_.size())) return;
    auto& star = stars_[static_cast<std::size_t>(index)];
    star->setVisible(true);
    star->setCurrentFrame(0);
    // The clip does not loop, so it completes after one pass and then leaves the overlay.
    star->onComplete.add(Callback<>::bind(this, [star] { star->removeFromParent(true); }));
    star->play();
}

// The steps overlap on purpose of timing: the background grows until 0.5, the words start at 0.45,
// 0.47 and 0.49 and end at 0.75, 0.77 and 0.79, each setting off its star, and the arrow grows
// from 0.6 to 0.9. The rows follow at 1.55, when all these growths are over.
void TeamUpEffect::playMC() {
    grow(bg_, 0, 0.1, 0.5, Transition::EaseOutElastic, -1, 1);
    grow(words_[0], 0.45, 0.1, 0.3, Transition::EaseOutBack, 0, kDrawnGrown);
    grow(words_[1], 0.47, 0.1, 0.3, Transition::EaseOutBack, 1, kDrawnGrown);
    grow(words_[2], 0.49, 0.1, 0.3, Transition::EaseOutBack, 2, kDrawnGrown);
    grow(arrow_, 0.6, 0.3, 0.3, Transition::EaseOutBack, -1, kDrawnGrown);
    Juggler::main().delayCall(Callback<>::bind(this, [this] { playStar(3); }), 0.6);
    Juggler::main().delayCall(Callback<>::bind(this, [this] { playStar(4); }), 0.65);
    Juggler::main().delayCall(Callback<>(this, &TeamUpEffect::showRows), 1.55);
}

// Adds a strip that unfolds vertically. The strip is centred on the row's origin, so scaling the
// height from 0.01 to 1 opens it from its middle line both ways. The caller adds the texts to the
// returned row, and they unfold with it.
std::shared_ptr<Sprite> TeamUpEffect::addRow(double y, double delay) {
    auto row = std::make_shared<Sprite>();
    auto strip = UiFactory::creatImage(row.get(), 0, 0, UiFactory::texture("playerUpTxtbg"));
    strip->setPosition(-strip->quadWidth() / 2, -strip->quadHeight() / 2);
    row->setPosition(4, y);
    row->setScaleY(0.01);
    addChild(row);
    Juggler::main().tween(row, 0.2)->setDelay(delay).animate(TweenProperty::ScaleY, 1);
    rows_.push_back(row);
    return row;
}

// Rows stand at 41, 69 and 97 and open 0.15 apart, from top to bottom. Everything added to a row
// is placed relative to the row's middle, hence the negative x values on the left.
void TeamUpEffect::showRows() {
    UiFactory::creatImage(this, -163, -6, UiFactory::texture("playerUpreward"));
    auto caption = kRowCaption;
    auto level = addRow(41, 0);
    UiFactory::creatTextField(level.get(), -190, kRowTextY, 150, kRowTextH, LanguageBag::getWords(50000112), kRowText,
                              caption, kCaptionBold);
    // The old level is derived from the new one: grade 8 is shown as a step from 7 to 8.
    UiFactory::creatTextField(level.get(), -60, kRowTextY, 100, kRowTextH, LanguageBag::levelText(info_.grade - 1),
                              kRowText, 0xFFFFFF, false, "right");
    auto arrowTex = UiFactory::texture("teamlvuprow");
    auto a1 = UiFactory::creatImage(level.get(), 50, -10, arrowTex);
    a1->setColor(0xF06EF6);
    UiFactory::creatTextField(level.get(), 90, kRowTextY, 120, kRowTextH, std::to_string(info_.grade), kRowText,
                              0xF06EF6);

    auto cap = addRow(69, 0.15);
    UiFactory::creatTextField(cap.get(), -190, kRowTextY, 150, kRowTextH, LanguageBag::getWords(50000113), kRowText,
                              caption, kCaptionBold);
    auto oldCap = UiFactory::creatTextField(cap.get(), -40, kRowTextY, 100, kRowTextH,
                                            std::to_string(info_.oldSalaryCap), kRowText, 0xFFFFFF);
    oldCap->setWordWrap(false);
    // The arrow and the new cap follow the measured width of the old cap. If that text is 50 wide,
    // the arrow stands at -40 + 50 + 8 = 18, and with an arrow 20 wide the new figure starts at
    // 46.
    auto a2 = UiFactory::creatImage(cap.get(), -40 + oldCap->textWidth() + 8, -10, arrowTex);
    a2->setColor(0x3AED77);
    auto newCap = UiFactory::creatTextField(cap.get(), a2->x() + a2->quadWidth() + 8, kRowTextY, 110, kRowTextH,
                                            std::to_string(info_.salaryCap), kRowText, 0x3AED77);
    newCap->setAutoScale(true);

    // Without a gift the overlay has two rows, and rowCount reports 2.
    if (info_.hasLevelGift) {
        auto gift = addRow(97, 0.3);
        UiFactory::creatImage(gift.get(), -200, -18, UiFactory::texture("playerUpgift"), false, 36, 36);
        UiFactory::creatTextField(gift.get(), -160, kRowTextY, 150, kRowTextH, LanguageBag::getWords(50000114),
                                  kRowText, caption, kCaptionBold);
        auto text = UiFactory::creatTextField(gift.get(), -10, kRowTextY, 200, kRowTextH,
                                              std::to_string(info_.grade) + LanguageBag::getWords(50000115), kRowText,
                                              0xFE8302, false, "right");
        text->setAutoScale(true);
    }
    light_->setVisible(true);
    // One full turn takes ten seconds. The light is a child of the overlay, so closeOverlay stops
    // this tween with those of the other children.
    Juggler::main().tween(light_, 10)->animate(TweenProperty::Rotation, 2 * M_PI).setRepeatCount(0);
    rowsShown_ = true;
    // The stage is remembered so that closeOverlay can take the listener off the same object. When
    // the overlay is on no stage at this moment, no listener is set.
    if (Stage* st = stage()) {
        stageListened_ = st;
        st->addEventListener(Event::kTouch, EventListener(this, &TeamUpEffect::onStageTouch));
    }
}

void TeamUpEffect::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    // Lifting the finger closes the overlay, not pressing or moving it; the loop ends at the first
    // such touch.
    for (const auto& t : te->touches())
        if (t.phase == TouchPhase::Ended) return closeOverlay();
}

// The flag makes a second call do nothing, so the finish callback runs at most once.
void TeamUpEffect::closeOverlay() {
    if (closed_) return;
    closed_ = true;
    // Leaving the parent may drop the last outside reference; this one keeps the object valid
    // until the method returns.
    auto keep = sharedFrom(this);
    if (stageListened_)
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &TeamUpEffect::onStageTouch));
    stageListened_ = nullptr;
    // Must come before removeChildren: afterwards the child list is empty and the tweens could no
    // longer be found through it.
    for (const auto& c : children()) Juggler::main().removeTweens(c.get());
    Juggler::main().removeTweens(this);
    auto finish = finish_;
    removeChildren(0, -1, true);
    dark_->removeFromParent(true);
    removeFromParent(true);
    // Called last, when the overlay and the dark layer are already gone, so the callback can put
    // up the next view.
    if (finish) finish();
}

}  // namespace dugout
