/*
 * Deals up to five gift cards face up, turns them over, gathers and spreads them, and then lets
 * the player flip one free and a second for coupons. What a flipped card shows comes from the
 * server's reply, not from the face it was dealt with. A card's state goes from 1 (dealt) to 2
 * (flipped, waiting for the reply) to 3 (gift shown), while the number of flips is kept on the
 * match manager. showFanPai() has to set the list and the circuit before the view loads, since
 * loading, layout and the request all read them.
 */
#include "game/modules/view/pkover/fanpai/FanpaiView.h"

#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr int kMaxCards = 5;
constexpr int kSecondFlipPrice = 10;
constexpr double kCardW = 180;
constexpr double kCardH = 250;

PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}
}  // namespace

// Has to run before udpate(), which uses the parts made here. The pictures span x from -90 to 90,
// so the card's own x is its centre line and scaling X in flip() turns it on the spot.
void PaiItem::build(FanpaiView* owner, int index) {
    owner_ = owner;
    index_ = index;
    front_ = std::make_shared<Sprite>();
    addChild(front_);
    // The face and the back take the finger; the pictures on them do not.
    pkdraw::image(front_.get(), "fanpaiImg1", -kCardW / 2, 0)->setTouchable(true);
    icon_ = pkdraw::image(front_.get(), "", -50, 40);
    text_ = pkdraw::text(front_.get(), -kCardW / 2 + 10, 170, kCardW - 20, 50, "", 22, 0x1b2f52, true, HAlign::Center);
    back_ = pkdraw::image(this, "fanpaiImg2", -kCardW / 2, 0);
    back_->setTouchable(true);
    back_->setVisible(false);
    addEventListener(Event::kTouch, EventListener(this, &PaiItem::onTouch));
}

void PaiItem::udpate(const HalfPassConfig* gift) {
    state = 1;
    front_->setVisible(true);
    back_->setVisible(false);
    if (gift) showGift(*gift);
    Juggler::main().delayCall(Callback<>::bind(this, [this] { flip(true); }), 1.0);
}

void PaiItem::flip(bool toBack) {
    // A card turns about its centre line: it narrows to nothing, changes side and widens again.
    auto self = sharedFrom(this);
    // Two halves of 0.3 s; the sides are swapped at scale 0, where the change cannot be seen.
    Juggler::main()
        .tween(self, 0.3, Transition::EaseIn)
        ->animate(TweenProperty::ScaleX, 0)
        .onComplete(Callback<>::bind(self, [this, toBack] {
            front_->setVisible(!toBack);
            back_->setVisible(toBack);
            Juggler::main().tween(sharedFrom(this), 0.3, Transition::EaseOut)->animate(TweenProperty::ScaleX, 1);
        }));
}

void PaiItem::startSelect() {
    selectable_ = true;
}

// Also stops taps, so a cleared card needs startSelect() again before it can be chosen.
void PaiItem::clear() {
    selectable_ = false;
    icon_->setTexture(nullptr);
    text_->setText("");
}

// Fills the face for both the deal and the server's reply. A type without a case still shows its
// text, with the picture hidden.
void PaiItem::showGift(const HalfPassConfig& gift) {
    text_->setText(gift.giftInfo);
    std::string icon;
    switch (gift.giftType) {
        case HalfPassConfig::GIFT_TYPE_FP: icon = "item_fp"; break;
        case HalfPassConfig::GIFT_TYPE_FK: icon = "item_fk"; break;
        case HalfPassConfig::GIFT_TYPE_fragment: icon = "item_fragment"; break;
        case HalfPassConfig::GIFT_TYPE_PROP: icon = PictureName::prop(gift.giftValue); break;
        case HalfPassConfig::GIFT_TYPE_EQUIPMENT: icon = FanpaiView::giftIcon(gift); break;
        case HalfPassConfig::GIFT_TYPE_PLAYER: icon = FanpaiView::giftIcon(gift); break;
        default: break;
    }
    icon_->setTexture(icon.empty() ? nullptr : pkdraw::texture(icon));
    icon_->readjustSize();
    // Hidden when there is no texture, be it an unknown type, a gift missing from the tables or a
    // picture that is not there.
    icon_->setVisible(icon_->texture() != nullptr);
}

// The dealt gift is wiped before the turn, so the face comes round empty and not with the old gift
// on it. State 2 is what lets the reply in draw() fill it.
void PaiItem::turnBlank() {
    clear();
    state = 2;
    flip(false);
}

void PaiItem::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    // A tap counts when the finger lifts, after the spread has ended, and on a card not yet
    // flipped.
    if (!te || !te->getTouch(*this, TouchPhase::Ended) || !selectable_ || state != 1) return;
    owner_->onCardTapped(*this);
}

// Looks up the face of an equipment or player gift. Other types, a table that is not there and an
// unknown id give an empty string, which callers take as no picture.
std::string FanpaiView::giftIcon(const HalfPassConfig& gift) {
    auto& gm = GameManager::getInstance();
    if (gift.giftType == HalfPassConfig::GIFT_TYPE_EQUIPMENT) {
        const auto* all = gm.equipManager ? gm.equipManager->allEquipmentList : nullptr;
        if (!all) return {};
        auto it = all->find(gift.giftValue);
        if (it == all->end() || !it->second) return {};
        const auto& e = *it->second;
        // Equipment of the "other" kind is drawn by its own id, the rest by kind and quality; the flip's cards
        // draw no exclusive piece by its footballer.
        return PictureName::equipment(e.equipmentId, e.type, e.quality);
    }
    if (gift.giftType == HalfPassConfig::GIFT_TYPE_PLAYER) {
        const auto* table = gm.playerManager ? gm.playerManager->playerBaseData : nullptr;
        if (!table) return {};
        auto it = table->find(gift.giftValue);
        if (it == table->end() || !it->second) return {};
        return PictureName::portrait(it->second->logoId);
    }
    return {};
}

// Centre x of the cards, 190 apart. For n = 3 the start is (1136 - 600) / 2 + 110 = 378, giving
// 378, 568 and 758; a longer list yields five places.
std::vector<double> FanpaiView::cardXs(int n) {
    double x0 = (1136 - 200.0 * n) / 2 + 110;
    std::vector<double> xs;
    for (int i = 0; i < n && i < kMaxCards; ++i) xs.push_back(x0 + 190.0 * i);
    return xs;
}

// The place of card n / 2 in integer division: 568, the middle card, for n = 3, and 658, the third
// card, for n = 4.
double FanpaiView::gatherX(int n) {
    return (1136 - 200.0 * n) / 2 + 110 + 190.0 * (n / 2);
}

// The list is borrowed, not copied: it has to live until close(), which empties it. A circuit
// above 0 marks a full-star reward, 0 the flip after a match.
void FanpaiView::showFanPai(std::vector<HalfPassConfig>* list, int circuit) {
    gifts = list;
    type = circuit;
    // A full-star reward is flipped afresh, whatever the last match left on the counter.
    if (auto* m = manager(); m && circuit > 0) m->fanpaiNum = 0;
    PKLinks::get().openView(UIType::PK_FANPAI, true);
}

FanpaiView::FanpaiView() : BaseView(UIType::PK_FANPAI) {
    addAtlas("fanpaiResource");
    addAtlas("viewBg10Resource");
    isDestroyAts = true;
}

void FanpaiView::loadResourceOver() {
    if (!openState) return;
    std::vector<std::string> icons{"item_fp", "item_fk", "item_fragment"};
    if (gifts) {
        for (const auto& g : *gifts) {
            // Props are added here because giftIcon() gives nothing for them.
            if (g.giftType == HalfPassConfig::GIFT_TYPE_PROP) icons.push_back(PictureName::prop(g.giftValue));
            // The gift a card draws is one of the list: its face is loaded before the cards are dealt.
            if (auto face = giftIcon(g); !face.empty()) icons.push_back(face);
        }
    }
    pkdraw::loadImages(icons, Callback<double>(this, &FanpaiView::onImages));
}

// Goes on to the base class's loading step once the images are complete. The other two checks drop
// a repeated call and one that comes after the view was closed.
void FanpaiView::onImages(double ratio) {
    if (ratio < 1 || isInit || !openState) return;
    BaseView::loadResourceOver();
}

void FanpaiView::initView() {
    pkdraw::image(this, "viewBg10");
    for (double y : {0.0, 560.0}) {
        auto band = std::make_shared<Quad>(1136, 80, 0x0c1a33);
        band->setAlpha(0.7);
        band->setY(y);
        band->setTouchable(false);
        addChild(band);
    }
    pkdraw::text(this, 0, 102, 1136, 50, LanguageBag::getWords(50000023), 34, 0xFFD34D, true, HAlign::Center);
    pkdraw::text(this, 0, 500, 1136, 40, LanguageBag::getWords(50000024), 22, 0xCFE0FF, false, HAlign::Center);
    auto button = [&](const char* texture, const std::string& label, double x, double y, std::uint32_t color,
                      void (FanpaiView::*fn)()) {
        auto b = Button::create(pkdraw::texture(texture));
        b->setPosition(x, y);
        b->setScaleWhenDown(0.95);
        if (!label.empty()) b->setLabel(pkdraw::text(nullptr, 0, 0, 220, 72, label, 26, color, true, HAlign::Center));
        b->onTriggered.add(Callback<>(this, fn));
        b->setVisible(false);
        addChild(b);
        return b;
    };
    // The way home at the left; the task and continue buttons where the tutorial frames them.
    main_ = button("funBtn_main", "", 107, 549, 0, &FanpaiView::onMain);
    main_->setName("fanpai_main");
    task_ = button("fanpaiImg3", "任务", 560, 560, 0xFFFFFF, &FanpaiView::onTask);
    task_->setName("fanpai_task");
    continue_ = button("fanpaiImg4", "继续", 820, 560, 0xFFFFFF, &FanpaiView::onContinue);
    continue_->setName("fanpai_continue");
    // Enabled from grade 4 up; below that the button shows but does not respond.
    continue_->setEnabled(PKLinks::get().userGrade() > 3);
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    // Gained props and equipment wait until the cards are left.
    PKLinks::get().setFlyType(1);
    int n = gifts ? static_cast<int>(gifts->size()) : 0;
    auto xs = cardXs(n);
    // Five cards are made whatever the list's length, and the spare ones are hidden. The gather
    // below skips them by their visibility.
    for (int i = 0; i < kMaxCards; ++i) {
        auto card = std::make_shared<PaiItem>();
        addChild(card);
        card->build(this, i);
        card->setY(170);
        if (i < static_cast<int>(xs.size())) {
            card->setX(xs[static_cast<std::size_t>(i)]);
            card->udpate(&(*gifts)[static_cast<std::size_t>(i)]);
        } else {
            card->setVisible(false);
        }
        cards_.push_back(card);
    }
    // Without cards to flip (the reward list did not come) the ways on are shown at once.
    if (n == 0) {
        for (auto* b : {main_.get(), task_.get(), continue_.get()}) b->setVisible(true);
        return;
    }
    double cx = gatherX(n);
    Juggler::main().delayCall(
        Callback<>::bind(this,
                         [this, cx] {
                             // The lesson shows as the cards gather, to be followed once they spread.
                             if (ScreenHooks::guideUpdateGuide) ScreenHooks::guideUpdateGuide(viewId);
                             for (auto& card : cards_) {
                                 if (!card->visible()) continue;
                                 double home = card->x();
                                 // The way back is chained to the way in, and a card takes taps
                                 // once it is home: 2.0 + 0.3 + 0.3 = 2.6 s after the deal. Its
                                 // home x is read before the first move changes it.
                                 auto back = std::make_shared<Tween>(card, 0.3);
                                 back->moveTo(home, card->y());
                                 back->onComplete(Callback<>(card, &PaiItem::startSelect));
                                 Juggler::main().tween(card, 0.3)->moveTo(cx, card->y()).setNextTween(back);
                             }
                         }),
        2.0);
}

// The manager's counter picks the path: 0 flips at once for free, 1 asks about the price first, 2
// or more only shows a message.
void FanpaiView::onCardTapped(PaiItem& card) {
    auto* m = manager();
    if (!m) return;
    auto& links = PKLinks::get();
    if (m->fanpaiNum > 1) {
        links.toast(LanguageBag::getWords(104820));
        return;
    }
    if (m->fanpaiNum == 1) {
        // The answer may come after the view or card has gone, so both are held weakly. The card's
        // state is checked again then, as it may have been flipped in the meantime.
        std::weak_ptr<PaiItem> weak = sharedFrom(&card);
        std::weak_ptr<FanpaiView> self = sharedFrom(this);
        if (!m->routes.alert) return;
        m->routes.alert(
            LanguageBag::getWords(50000022), LanguageBag::getWords(100451), LanguageBag::getWords(100355),
            [weak, self] {
                auto c = weak.lock();
                auto v = self.lock();
                if (!c || !v || !v->openState || c->state != 1) return;
                // Too few coupons: the shortage message with its way to buy them.
                if (!PKLinks::get().judgeFK(kSecondFlipPrice)) return;
                v->draw(*c);
            },
            nullptr);
        return;
    }
    draw(card);
    // The first free flip moves the lesson on to the task button; pressing that button completes it.
    links.nextGuide(3);
    for (auto* b : {main_.get(), task_.get(), continue_.get()}) b->setVisible(true);
}

// Counts the flip before the request goes out, so a tap on another card while the reply is pending
// already meets the next price step.
void FanpaiView::draw(PaiItem& card) {
    auto* m = manager();
    ++m->fanpaiNum;
    card.turnBlank();
    std::weak_ptr<PaiItem> weak = sharedFrom(&card);
    auto onGift = [weak](const Value& reply) {
        auto c = weak.lock();
        // A reply is taken once: it moves the card to state 3, and a further one finds the state
        // no longer 2.
        if (!c || c->state != 2) return;
        c->state = 3;
        c->clear();
        c->showGift(HalfPassConfig::getData(reply["rsp"]["hf"]));
    };
    // A full-star reward is claimed by its circuit, a match reward by the match's id, or 0 when
    // there is no result.
    if (type > 0) {
        PKLinks::get().invoke("CircuitService.getFullStarAward", pkParams("circuitId", type), onGift, nullptr, true);
    } else {
        int gameId = m->pkResult ? m->pkResult->gameId : 0;
        PKLinks::get().invoke("PKService.halfPass", pkParams("gameId", gameId), onGift, nullptr, true);
    }
}

void FanpaiView::onContinue() {
    PKLinks::get().setCurrentStep(7);
    if (auto* m = manager()) m->quitPK();
}

// The match is torn down before the task view opens; onMain() keeps the same order.
void FanpaiView::onTask() {
    PKLinks::get().setCurrentStep(3);
    if (auto* m = manager()) m->destroy();
    PKLinks::get().openView(UIType::TASK, true);
}

void FanpaiView::onMain() {
    if (auto* m = manager()) m->destroy();
    PKLinks::get().openView(UIType::MAIN_FACE, true);
}

// Ends the match too when the flip belonged to one. That test has to come before type is reset to
// 0, or a full-star flip would be taken for a match.
void FanpaiView::close() {
    for (auto& card : cards_) {
        card->clear();
        card->setVisible(false);
    }
    if (type == 0) {
        if (auto* m = manager()) m->destroy();
    }
    PKLinks::get().setFlyType(0);
    // Empties the caller's own vector, then lets go of it, so the next opening needs a fresh list
    // through showFanPai().
    if (gifts) gifts->clear();
    gifts = nullptr;
    type = 0;
    BaseView::close();
}

}  // namespace dugout
