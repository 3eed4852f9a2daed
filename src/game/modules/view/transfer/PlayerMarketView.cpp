/*
 * Runs the player market screen: it builds a draw panel and two copy panels once, then shows one
 * at a time over a drifting backdrop. show() opens the view and records the wanted panel in
 * showId, which changShow() acts on either straight away or at the end of initView(). curShow_
 * points at the panel in front, which panels_ owns. connect() fills the managers' function hooks,
 * so that their reveals, prompts and lesson steps reach the views.
 */
#include "game/modules/view/transfer/PlayerMarketView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayerMarketManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/transfer/ChipBuy.h"
#include "game/modules/view/transfer/DrawCard.h"
#include "game/modules/view/transfer/PlayerBuy.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Filter.h"

namespace dugout {

namespace {
constexpr int kHomeButton = 1;
constexpr int kBackButton = 2;
constexpr double kPanelTop = 62;
constexpr double kPanelBottom = 554;
}  // namespace

// ---- copy panels ----

void BaseDrawCard::copyHeader(Sprite& panel, const std::string& title, const std::string& note) {
    UiFactory::creatImage(&panel, 90, 72, UiFactory::texture("copyHead"));
    UiFactory::creatTextField(&panel, 110, 82, 300, 36, title, 30, 0xFFE27A, true);
    if (!note.empty()) UiFactory::creatTextField(&panel, 400, 88, 630, 30, note, 22, 0xFFFFFF, false, "right");
}

std::shared_ptr<ButtonL> BaseDrawCard::priceButton(Sprite* parent, double x, double y, int price,
                                                   Callback<const Value&> click, int id) {
    auto b = UiFactory::creatButton(parent, x, y, UiFactory::texture("copyBtn"), std::move(click),
                                    std::to_string(price), Value(id), 0xFFFFFF, 24);
    UiFactory::creatImage(&b->contents(), 8, 10, UiFactory::texture("mainmoneyicon"), false, 28, 28);
    b->setFontX(18);
    return b;
}

// ---- backdrop ----

RhomebusEffect::RhomebusEffect() {
    setTouchable(false);
    // paths_ and shapes_ share an index: a path gives start, end, size, delay, flight time and
    // whether the shape is darkened. Delays and flights are fractions of kCycle, so changing it
    // stretches the whole round.
    const double c = kCycle;
    // From beyond the left or top edge to beyond the right edge, each with its own size, delay and flight.
    paths_ = {
        {-220, 80, 1300, 260, 160, 0, c * 0.9, false},          {-180, 420, 1320, 120, 120, c * 0.025, c, false},
        {300, -200, 1340, 500, 90, c * 0.05, c * 0.45, true},   {-240, 260, 1300, 520, 200, c * 0.25, c * 0.9, false},
        {-160, 560, 1320, 300, 110, c * 0.275, c, false},       {600, -200, 1320, 380, 80, c * 0.3, c * 0.45, false},
        {-220, 140, 1300, 40, 140, c * 0.5, c * 0.9, true},     {-200, 480, 1320, 580, 180, c * 0.525, c, false},
        {150, -220, 1340, 260, 100, c * 0.55, c * 0.45, false}, {-240, 330, 1300, 200, 130, c * 0.5, c, false},
        {-180, 20, 1320, 420, 70, c * 0.025, c * 0.45, false},
    };
    for (const auto& p : paths_) {
        auto img = UiFactory::creatImage(this, p.x0, p.y0, UiFactory::texture("shape"), false, p.size, p.size, 0.3);
        img->setVisible(false);
        if (p.dark) {
            auto black = std::make_shared<ColorMatrixFilter>();
            black->adjustBrightness(-1);
            img->setFilter(black);
        }
        shapes_.push_back(img);
    }
}

void RhomebusEffect::tween() {
    // Old flights and waiting calls go first, since tween() calls itself through the juggler and
    // is also called from outside; otherwise rounds would pile up.
    disposeTween();
    auto& juggler = Juggler::main();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        shapes_[i]->setPosition(paths_[i].x0, paths_[i].y0);
        shapes_[i]->setVisible(false);
        if (paths_[i].delay == 0) {
            start(i);
        } else {
            calls_.push_back(juggler.delayCall(Callback<>::bind(this, [this, i] { start(i); }), paths_[i].delay));
        }
    }
    // The next round starts after kCycle whether or not a flight has ended. A shape that waits
    // 0.525 of a cycle and flies a whole one gets 0.475 of its flight before it is put back at its
    // start.
    calls_.push_back(juggler.delayCall(Callback<>(this, &RhomebusEffect::tween), kCycle));
}

void RhomebusEffect::start(std::size_t index) {
    auto shape = shapes_[index];
    shape->setVisible(true);
    auto t = Juggler::main().tween(shape, paths_[index].flight, Transition::EaseOut);
    t->moveTo(paths_[index].x1, paths_[index].y1);
    t->onComplete(Callback<>::bind(shape, [s = shape.get()] { s->setVisible(false); }));
}

void RhomebusEffect::disposeTween() {
    auto& juggler = Juggler::main();
    for (auto& s : shapes_) juggler.removeTweens(s.get());
    // Waiting calls must go too: one left behind would launch a shape or start the whole round
    // again.
    for (auto& c : calls_) juggler.remove(c.get());
    calls_.clear();
}

// ---- screen ----

void PlayerMarketView::show(int type) {
    auto& gm = GameManager::getInstance();
    if (!gm.viewManager) return;
    auto view = std::dynamic_pointer_cast<PlayerMarketView>(gm.viewManager->openView(UIType::TRANSFER_VIEW));
    if (!view) return;
    // Stored in both cases, as initView() ends by reading it; a view that is already built has
    // passed that point and is switched here.
    view->showId = type;
    if (view->isInit) view->changShow(type);
}

// playerMarketManager and playerManager must exist before this runs, as both are dereferenced at
// once. The guide, info and view managers are looked up when a hook is called, so they may be
// created later.
void PlayerMarketView::connect(GameManager& gm) {
    auto& market = *gm.playerMarketManager;
    market.openReveal = [](int showType) {
        auto& g = GameManager::getInstance();
        auto view = std::dynamic_pointer_cast<TranferEffect>(g.viewManager->openView(UIType::TRANFER_EFFECT, false));
        if (view) view->showType = showType;
    };
    // The card-draw lesson: its group decides the kind of draw, and the draw marks it and moves it on.
    market.tutorial.currentGuideId = [] {
        auto& guide = GameManager::getInstance().guideManager;
        // 0 stands for no running lesson: no guide manager, guide not started, or no current step
        // data.
        return guide && guide->isStartGuide && guide->curGuideData ? guide->curGuideData->guideId : 0;
    };
    market.tutorial.setCurrentStep = [](int group) {
        if (auto& guide = GameManager::getInstance().guideManager) guide->setCurrentStep(group);
    };
    market.tutorial.nextGuide = [](int group) {
        if (auto& guide = GameManager::getInstance().guideManager) guide->nextGuide(group);
    };
    // A drawn card's details open over the reveal.
    TranferEffect::showSinglePlayerDetailsView = [](std::shared_ptr<DataModules::TeamPlayer> card) {
        if (auto& info = GameManager::getInstance().newPlayerInfoManager) info->showSinglePlayerDetailsView(card);
    };
    // The club manager's prompts reach the player through the shared toast and message box.
    auto& ports = gm.playerManager->ports;
    // Only empty ports are filled, so a handler set beforehand stays in place.
    if (!ports.toast) ports.toast = [](const std::string& text) { UpClew::addClew(text); };
    if (!ports.alert) {
        ports.alert = [](PlayerManager::Offer offer) {
            // The callback keeps its own copy of onOk, because the offer ends with this call while
            // the box waits for an answer. Without an onOk the box still shows, and confirming it
            // calls nothing.
            auto ok = Callback<>::unowned([fn = offer.onOk] {
                if (fn) fn();
            });
            Alert::show(offer.text, ok, offer.okText.empty() ? "ok" : offer.okText,
                        offer.cancelText.empty() ? "cancel" : offer.cancelText, offer.kind);
        };
    }
    if (!ports.openView) {
        ports.openView = [](int id) {
            if (auto& vm = GameManager::getInstance().viewManager) vm->openView(id);
        };
    }
}

PlayerMarketView::PlayerMarketView() : BaseView(UIType::TRANSFER_VIEW) {
    // A low-end machine loads three atlases of five. initView() makes the same test and leaves the
    // backdrop out, so backdrop_ can be null wherever it is used.
    if (!Config::isLowEndMachine()) addAtlas("transfer");
    addAtlas("transfer2");
    addAtlas("drawCardEffect");
    if (!Config::isLowEndMachine()) addAtlas("fireworks");
    addAtlas("newCard");
    isDestroyAts = true;
}

void PlayerMarketView::initView() {
    auto bg = UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    bg->setBlendMode(BlendMode::None);
    if (!Config::isLowEndMachine()) {
        backdrop_ = std::make_shared<RhomebusEffect>();
        addChild(backdrop_);
    }
    // Dark bands frame the panel area and the bottom bar.
    UiFactory::creatQuad(this, 0, kPanelTop, 1136, kPanelBottom - kPanelTop, 0.35, 0x050b18);
    // Starts one pixel below the panel band, leaving a thin line between them: y 555, height 85,
    // down to 640.
    UiFactory::creatQuad(this, 0, kPanelBottom + 1, 1136, 640 - kPanelBottom - 1, 0.75, 0x050b18);
    auto home =
        UiFactory::creatButton(this, Core::leftEdge(20), 558, UiFactory::texture("funBtn_main"),
                               ButtonL::Click(this, &PlayerMarketView::onButton), {}, Value(double{kHomeButton}));
    home->setName("market.home");
    auto back =
        UiFactory::creatButton(this, Core::rightEdge(1036), 558, UiFactory::texture("funBtn_back2_up"),
                               ButtonL::Click(this, &PlayerMarketView::onButton), {}, Value(double{kBackButton}));
    back->setName("market.back");
    // Both stand whole on the stage, whichever atlas's round button (80 or 96 pixels) the screen was given.
    home->setY(640 - 8 - home->height());
    back->setPosition(Core::rightEdge(1136 - 20 - back->width()), 640 - 8 - back->height());

    auto draw = DrawCard::create(Callback<int>(this, &PlayerMarketView::changShow));
    panels_ = {draw, PlayerBuy::create(), ChipBuy::create()};
    addChild(TeamInfoFace::getInstance());
    if (backdrop_) backdrop_->tween();
    // Comes after the panels are made, because changShow() finds its panel in panels_.
    changShow(showId);
}

int PlayerMarketView::curShowId() const {
    return curShow_ ? curShow_->showId : 0;
}

BaseDrawCard* PlayerMarketView::panel(int id) const {
    for (const auto& p : panels_) {
        if (p && p->showId == id) return p.get();
    }
    return nullptr;
}

// The old panel is closed only once the new one is found, so an unknown id leaves the screen as it
// is. Asking for the panel already in front does nothing, not even a refresh.
void PlayerMarketView::changShow(int id) {
    if (curShow_ && curShow_->showId == id) return;
    std::shared_ptr<BaseDrawCard> owned;
    for (const auto& p : panels_) {
        if (p && p->showId == id) owned = p;
    }
    BaseDrawCard* next = owned.get();
    if (!next) return;
    if (curShow_) curShow_->close();
    curShow_ = next;
    next->open();
    addChild(owned);
}

void PlayerMarketView::onButton(const Value& id) {
    backHandler(id.asInt());
}

// Home leads to the main face from any panel. Back depends on where the player stands: the draw
// panel leads to the main face, and a copy panel leads to the draw panel if lastOpenViewId is the
// main face or PK, otherwise to the view it names.
void PlayerMarketView::backHandler(int id) {
    auto& vm = *gm.viewManager;
    if (id == kHomeButton) {
        vm.openView(UIType::MAIN_FACE);
        return;
    }
    if (id != kBackButton) return;
    if (curShowId() == DRAW_PANEL) {
        vm.openView(UIType::MAIN_FACE);
    } else if (vm.lastOpenViewId == UIType::MAIN_FACE || vm.lastOpenViewId == UIType::PK) {
        changShow(DRAW_PANEL);
    } else {
        vm.openView(vm.lastOpenViewId);
    }
}

void PlayerMarketView::close() {
    // The backdrop's calls sit in the main juggler and renew themselves, so they would run on
    // after the screen is gone.
    if (backdrop_) backdrop_->disposeTween();
    for (auto& p : panels_) {
        if (!p) continue;
        p->close();
        p->dispose();
    }
    // The panel it points at has just been disposed; once cleared, curShowId() answers 0 and a
    // later changShow() has nothing to close.
    curShow_ = nullptr;
    BaseView::close();
}

}  // namespace dugout
