#include "game/modules/view/superfight/SuperFightView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Transitions.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"
#include "services/PKService.h"

namespace dugout {

namespace {

// The lower row stands 12 px above the 314 its mode table gives it: there its tiles' feet lay under the chat
// button at the lower right, which ended the row's window before the button and cut a tile in mid-stage. The
// large buttons above rise with it to keep their gap.
constexpr double kRowY = 302, kRowH = 200, kTileW = 260;
// From one tile of the row to the next, and the width an arrow takes touches over.
constexpr double kTilePitch = 290, kArrowTouch = 64;
// How far the row shows past its window's end.
constexpr double kRowOverhang = 10;
constexpr double kLargeY = 84;
constexpr double kSlide = 0.4;
constexpr double kLeaveDelay = 0.6;
constexpr const char* kClosedText = "活动未开启";

struct RowTile {
    const char* texture;
    int viewId;
    double x;
};
constexpr RowTile kRow[] = {{"superfight_xstz", SuperFightView::GAME_STAR, 10},
                            {"superfight_hytz", SuperFightView::FRIENDLY, 290},
                            {"superfight_jjc", SuperFightView::ARENA, 580},
                            {"superfight_ozjlb", SuperFightView::EUROPEAN_CLUB, 880},
                            {"superfight_worldboss", SuperFightView::WORLD_BOSS, 1180}};
// The tiles that wear a lock badge while their mode is locked.
constexpr int kBadged[] = {SuperFightView::WORLD_CIRCUIT, SuperFightView::LEGEND,   SuperFightView::GAME_STAR,
                           SuperFightView::ARENA,         SuperFightView::FRIENDLY, SuperFightView::WORLD_BOSS};

}  // namespace

SuperFightView::SuperFightView() : BaseView(UIType::SUPER_FIGHT_VIEW) {
    addAtlas("superfight");
    isDestroyAts = true;
}

void SuperFightView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"));
    UiFactory::creatImage(this, 0, 530, UiFactory::texture("superfight_band"));

    circuitBtn_ = makeTile(*this, "superfight_xhs", WORLD_CIRCUIT, CIRCUIT_OUT_X, kLargeY);
    legendBtn_ = makeTile(*this, "superfight_cqzl", LEGEND, LEGEND_OUT_X, kLargeY);

    // The row's window ends before the first tile that what the window shows of the stage would cut, so that
    // at rest it shows whole tiles only, at its start and at its end alike, and the arrow tells that more lie
    // beyond. Its 910 px would leave a sliver of the fourth, and running on to the screen's edge would cut that
    // tile through its name.
    const double room = Core::rightEdge(1136) - ROW_X;
    double rowW = room - kRowOverhang;
    for (const auto& t : kRow)
        if (t.x + kTileW > room) {
            rowW = t.x - kRowOverhang;
            break;
        }
    row_ = ScrollSprint::create(rowW, static_cast<int>(kRowH), true, 0, kRowOverhang, -1, -1, false);
    row_->setPosition(ROW_OUT_X, kRowY);
    addChild(row_);
    for (const auto& t : kRow) {
        auto tile = makeTile(row_->content(), t.texture, t.viewId, t.x, 5);
        // A drag that starts on a tile scrolls the row; a tap still presses it.
        tile->stopTouch = false;
    }
    // Let go after a drag, the row comes to rest on a tile's start, so that no tile is left cut in the air at
    // the window's start beside the left arrow.
    row_->setScrollSize(static_cast<int>(kTilePitch));

    // The arrows at both ends of the row hint that it scrolls; where the screen cuts the stage at the sides they
    // keep inside it, over the ends of the row.
    // The right one stands just past the last tile the window shows whole, so that it reads as the row's own
    // "more" rather than a mark left alone in the gap before the stage's edge.
    constexpr double kArrowInset = 4, kArrowGap = 8, kArrowLength = 48;  // turned a quarter: its height runs across
    double lastWhole = 0;
    for (const auto& t : kRow)
        if (t.x + kTileW <= rowW) lastWhole = std::max(lastWhole, t.x + kTileW);
    const double leftX = std::max(72.0, Core::leftEdge(0) + kArrowInset);
    const double rightX =
        std::min({1064.0, Core::rightEdge(1136) - kArrowInset, ROW_X + lastWhole + kArrowGap + kArrowLength});
    leftArrow_ = UiFactory::creatImage(this, leftX, kRowY + kRowH / 2 + 20, UiFactory::texture("mainscrolltri"));
    leftArrow_->setName("rowLeft");
    leftArrow_->setRotation(-1.5707963267948966);
    rightArrow_ = UiFactory::creatImage(this, rightX, kRowY + kRowH / 2 - 20, UiFactory::texture("mainscrolltri"));
    rightArrow_->setName("rowRight");
    rightArrow_->setRotation(1.5707963267948966);
    // A tap on an arrow moves the row one tile that way, as a drag along it does; the touch area is wider than
    // the arrow's thin picture, which a finger would miss.
    for (auto [arrow, by] : {std::pair{leftArrow_.get(), -kTilePitch}, std::pair{rightArrow_.get(), kTilePitch}}) {
        const Rectangle at = arrow->bounds(this);
        auto area = UiFactory::creatQuad(this, at.x + at.width / 2 - kArrowTouch / 2, at.y + at.height / 2 - 50,
                                         kArrowTouch, 100, 0.01, 0x000000, true);
        area->setName(std::string(arrow->name()) + "Tap");
        DisplayObject* shown = arrow;
        area->addEventListener(Event::kTouch, EventListener::bind(this, [this, shown, by, a = area.get()](Event& e) {
                                   if (!shown->visible() || !row_) return;
                                   if (static_cast<TouchEvent&>(e).getTouch(*a, TouchPhase::Ended)) row_->stepBy(by);
                               }));
        (by < 0 ? leftTap_ : rightTap_) = area;
    }
    // Each arrow shows only while tiles lie beyond its end of the row.
    updateArrows();
    arrowWatch_ = Juggler::main().delayCall(Callback<>(this, &SuperFightView::updateArrows), 0.05, 0);

    UiFactory::creatButton(this, Core::leftEdge(20), 540, UiFactory::texture("funBtn_main"),
                           ButtonL::Click::bind(this, [this](const Value&) { press(UIType::MAIN_FACE); }), {},
                           Value(UIType::MAIN_FACE))
        ->setName("superfight_main");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // The running event's mark calls the player in; a tile still locked for the club's level shows its lock
    // alone, so the mark waits until the mode opens.
    const bool starLocked = gm.funManager && gm.funManager->getNotOpenReason(GAME_STAR);
    if (!starLocked && gm.gameStarManager && gm.gameStarManager->getOpenFlag()) {
        if (auto* star = tile(GAME_STAR)) {
            starMark_ = UiFactory::creatImage(&row_->content(), star->x() + 220, star->y() - 6,
                                              UiFactory::texture("haverewardflag"));
        }
    }
    addLocks();
    // While the tutorial has a step on this screen, its row stays where the step points.
    if (ScreenHooks::currentGuideViewId() == UIType::SUPER_FIGHT_VIEW) row_->openOrCloseTouch(false);
    slideIn();
    askWorldBoss();
}

std::shared_ptr<ButtonL> SuperFightView::makeTile(DisplayObjectContainer& parent, const char* texture, int viewId,
                                                  double x, double y) {
    auto b = UiFactory::creatButton(&parent, x, y, UiFactory::texture(texture),
                                    ButtonL::Click::bind(this, [this](const Value& id) { press(id.asInt()); }), {},
                                    Value(viewId));
    b->setName(std::string("mode") + std::to_string(viewId));
    tiles_.push_back(b);
    return b;
}

ButtonL* SuperFightView::tile(int viewId) const {
    for (const auto& t : tiles_) {
        if (t->id.asInt() == viewId) return t.get();
    }
    return nullptr;
}

ViewLockIcon* SuperFightView::lockOf(int viewId) const {
    auto* t = tile(viewId);
    if (!t) return nullptr;
    for (const auto& lock : locks_) {
        if (lock->parent().get() == t) return lock.get();
    }
    return nullptr;
}

void SuperFightView::addLocks() {
    auto* fun = gm.funManager.get();
    for (int id : kBadged) {
        auto* t = tile(id);
        if (!t) continue;
        if (fun && fun->getNotOpenReason(id)) {
            auto lock = ViewLockIcon::create();
            lock->setLevel(FunManager::getOpenLevel(id));
            // In the tile's top corner, clear of the mode's name along its foot.
            lock->setPosition(t->width() - 70, 12);
            lock->setTouchable(false);
            t->addChild(lock);
            locks_.push_back(lock);
            t->setScaleWhenDown(1);
        } else {
            t->setAlpha(1);
            t->setScaleWhenDown(0.9);
        }
    }
}

void SuperFightView::slideIn() {
    auto& j = Juggler::main();
    j.tween(row_, kSlide, Transition::EaseOutBack)->moveTo(ROW_X, kRowY).setDelay(0.2);
    j.tween(legendBtn_, kSlide, Transition::EaseOutBack)->moveTo(LEGEND_X, kLargeY).setDelay(0.3);
    j.tween(circuitBtn_, kSlide, Transition::EaseOutBack)->moveTo(CIRCUIT_X, kLargeY).setDelay(0.4);
}

void SuperFightView::askWorldBoss() {
    worldBossAnswered(false);
    auto service = NetManager::pkService;
    if (!service) return;
    // Errors go to the connection's common handling; the boss then stays closed.
    service->battleBossIsopen(PKService::Reply::bind(
        this, [this](const Value& reply) { worldBossAnswered(reply["rsp"]["isOpen"].asBool()); }));
}

void SuperFightView::worldBossAnswered(bool open) {
    worldBossOpen_ = open;
    if (auto* boss = tile(WORLD_BOSS)) boss->setAlpha(open ? 1 : 0.5);
    if (!open) return;
    // A club past level 30 usually comes for the boss: bring its tile into view.
    if (gm.playerManager && gm.playerManager->team && gm.playerManager->team->grade > 30) row_->moveToLast();
}

void SuperFightView::press(int viewId) {
    if (!touchOpen_) return;
    if (viewId == WORLD_BOSS && !worldBossOpen_) {
        UpClew::addClew(kClosedText);
        return;
    }
    if (gm.funManager && !gm.funManager->isCanOpenView(viewId)) return;
    leaveFor(viewId);
}

void SuperFightView::leaveFor(int viewId) {
    touchOpen_ = false;
    setTouchable(false);
    auto& j = Juggler::main();
    j.removeTweens(circuitBtn_.get());
    j.removeTweens(legendBtn_.get());
    j.removeTweens(row_.get());
    j.tween(circuitBtn_, kSlide, Transition::EaseInBack)->moveTo(CIRCUIT_OUT_X, kLargeY);
    j.tween(legendBtn_, kSlide, Transition::EaseInBack)->moveTo(LEGEND_OUT_X, kLargeY).setDelay(0.1);
    j.tween(row_, kSlide, Transition::EaseInBack)->moveTo(ROW_OUT_X, kRowY).setDelay(0.2);
    j.delayCall(Callback<>::bind(this,
                                 [this, viewId] {
                                     touchOpen_ = true;
                                     setTouchable(true);
                                     // The tower opens itself once its state has arrived; refused, it
                                     // opens nothing, and the tiles come back for another choice.
                                     if (viewId == EUROPEAN_CLUB) {
                                         EuropeanClubChallengeView::open(Callback<>(this, &SuperFightView::slideIn));
                                     } else if (gm.viewManager) {
                                         gm.viewManager->openView(viewId);
                                     }
                                 }),
                kLeaveDelay);
}

void SuperFightView::updateArrows() {
    if (!row_ || !leftArrow_ || !rightArrow_) return;
    leftArrow_->setVisible(row_->moreBefore());
    rightArrow_->setVisible(row_->moreAfter());
    if (leftTap_) leftTap_->setVisible(leftArrow_->visible());
    if (rightTap_) rightTap_->setVisible(rightArrow_->visible());
}

void SuperFightView::close() {
    if (arrowWatch_) Juggler::main().remove(arrowWatch_.get());
    arrowWatch_.reset();
    for (auto& lock : locks_) lock->removeFromParent(true);
    locks_.clear();
    starMark_.reset();
    tiles_.clear();
    BaseView::close();
}

}  // namespace dugout
