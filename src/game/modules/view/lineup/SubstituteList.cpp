/*
 * Runs the drawer as a small state machine over open_ and curShow_. The first init builds the
 * children, and each init selects the bench tab and puts the drawer down without a slide. Opening
 * recomputes the bench and shows it, while player events adjust bench_ in between. A pull from
 * either tab ends in onPull, which closes the drawer and passes the card to the drag callback.
 * Since build creates the list, the tabs and the combinations view, init must come before open,
 * close, update and onTab.
 */
#include "game/modules/view/lineup/SubstituteList.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/lineup/combination/PlayerGrop.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr TextId kGropLocked{102970};
constexpr int kGropGrade = 6;
constexpr int kLineupLesson = 5;
constexpr double kSlide = 0.2;
constexpr double kListX = 68, kListY = 80, kListW = 1000;
constexpr int kListH = 500;
constexpr double kCardScale = 0.4;

}  // namespace

std::shared_ptr<SubstituteList> SubstituteList::create(DragStart addCurMoveItem, std::shared_ptr<Quad> mask) {
    auto d = std::make_shared<SubstituteList>();
    d->addCurMoveItem_ = std::move(addCurMoveItem);
    d->mask_ = std::move(mask);
    d->setName("drawer");
    return d;
}

std::vector<SubstituteList::CardPtr> SubstituteList::benchCards() {
    auto& game = GameManager::getInstance();
    auto& lineup = *game.lineupManager;
    std::vector<CardPtr> out;
    for (const auto& card : game.playerManager->teamPlayerList) {
        if (lineup.isFieldCard(*card) && !lineup.isAtCurrentLineUp(card->id)) out.push_back(card);
    }
    // The sort is stable, so cards of equal cap keep their order in teamPlayerList and do not
    // change places between refreshes.
    std::stable_sort(out.begin(), out.end(), [](const CardPtr& a, const CardPtr& b) { return a->cap > b->cap; });
    return out;
}

void SubstituteList::build() {
    built_ = true;
    // Added first, so the tab art lies above it. The tabs are children of the drawer itself and
    // stay visible when close hides content_.
    addChild(content_);
    UiFactory::creatImage(content_.get(), 0, 50, LineupArt::texture("lineupImg19"));
    UiFactory::creatImage(content_.get(), 0, 60, LineupArt::texture("lineupImg18"));
    auto right = UiFactory::creatImage(content_.get(), 1136, 60, LineupArt::texture("lineupImg18"));
    right->setScaleX(-1);
    list_ = PlayerListSprint::create(kListW, kListH, kCardGap, kPerPage, 1, kCardScale);
    list_->addMoveFunction(PlayerListSprint::DragOutCallback::bind(
        this, [this](NewPlayerCardPanel& card, const Touch& touch) { onPull(card.teamPlayer(), touch); }));
    list_->setPosition(kListX, kListY);
    content_->addChild(list_);
    playerGrop_ = PlayerGrop::create(Callback<const CardPtr&, const Touch&>(this, &SubstituteList::onPull));
    playerGrop_->setPosition(128, 60);
    content_->addChild(playerGrop_);
    showBack_ = UiFactory::creatImage(this, 16, -4, LineupArt::texture("lineupImg20"));
    comBack_ = UiFactory::creatImage(this, 206, -4, LineupArt::texture("lineupImg26"));
    showBtn = UiFactory::creatImage(this, 21, 0, LineupArt::texture("lineupImg5"), true);
    comBtn = UiFactory::creatImage(this, 211, 0, LineupArt::texture("lineupImg22"), true);
    UiFactory::creatImage(this, 21, 0, LineupArt::texture("lineupTabBench"));
    UiFactory::creatImage(this, 211, 0, LineupArt::texture("lineupTabGrop"));
    showBtn->setName("drawer.bench");
    comBtn->setName("drawer.grop");
    // Makes the handler for one tab: id 1 listens for a touch that ends on showBtn, and any other
    // id for one on comBtn.
    auto tap = [this](int id) {
        return EventListener::bind(this, [this, id](Event& e) {
            auto* te = e.as<TouchEvent>();
            if (te && te->getTouch(*(id == 1 ? showBtn : comBtn), TouchPhase::Ended)) onTab(id);
        });
    };
    showBtn->addEventListener(Event::kTouch, tap(1));
    comBtn->addEventListener(Event::kTouch, tap(2));
    mask_->addEventListener(Event::kTouch, EventListener(this, &SubstituteList::onMaskTouch));
}

void SubstituteList::init() {
    if (!built_) build();
    // Zero stands for no tab. It keeps the next onTab(1) from opening the drawer and gets it past
    // the check for an unchanged tab, so the bench textures and visibility are set again on each
    // init.
    curShow_ = 0;
    onTab(1);
    close(false);
    // Guards against a second registration when init runs again; clear resets the flag, so a later
    // init listens once more.
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(this, &SubstituteList::onPlayer));
    }
}

void SubstituteList::onTab(int id) {
    // Any tab press on a closed drawer opens it, even for the tab already selected. This comes
    // before the grade check: a club of grade 5 that presses tab 2 gets the open drawer, still on
    // the bench, and the locked notice.
    if (!open_ && curShow_ != 0) open();
    if (curShow_ == id) return;
    if (id == 2) {
        if (gm.playerManager->team->grade < kGropGrade) {
            UpClew::addClew(LanguageBag::getWords(kGropLocked));
            return;
        }
        showBack_->setTexture(LineupArt::texture("lineupImg26"));
        comBack_->setTexture(LineupArt::texture("lineupImg20"));
        playerGrop_->setVisible(true);
        list_->setVisible(false);
    } else {
        showBack_->setTexture(LineupArt::texture("lineupImg20"));
        comBack_->setTexture(LineupArt::texture("lineupImg26"));
        list_->setVisible(true);
        playerGrop_->setVisible(false);
    }
    curShow_ = id;
}

void SubstituteList::open() {
    if (gm.guideManager) gm.guideManager->nextGuide(kLineupLesson);
    playerGrop_->init();
    mask_->setVisible(true);
    content_->setVisible(true);
    open_ = true;
    update();
    showBtn->setTexture(LineupArt::texture("lineupImg3"));
    comBtn->setTexture(LineupArt::texture("lineupImg21"));
    // Drops a closing slide that is still running, or it would go on pulling the drawer down and
    // then hide its content.
    Juggler::main().removeTweens(this);
    if (y() != MIN_Y) Juggler::main().tween(sharedFrom(this), kSlide)->moveTo(x(), MIN_Y);
}

void SubstituteList::close(bool slide) {
    open_ = false;
    showBtn->setTexture(LineupArt::texture("lineupImg5"));
    comBtn->setTexture(LineupArt::texture("lineupImg22"));
    Juggler::main().removeTweens(this);
    // With no slide wanted, or the drawer already down, there is no tween to wait for, so the
    // content is hidden at once.
    if (!slide || y() == MAX_Y) {
        setY(MAX_Y);
        afterSlide(false);
        return;
    }
    auto tween = Juggler::main().tween(sharedFrom(this), kSlide);
    tween->moveTo(x(), MAX_Y);
    // Mask and content stay visible until the slide ends, so the cards are seen going down. open_
    // is already false by then, so a touch on the mask does not close the drawer twice.
    tween->onComplete(Callback<>::bind(this, [this] { afterSlide(false); }));
}

void SubstituteList::afterSlide(bool opened) {
    // Checks open_ again, so a drawer reopened in the meantime keeps its mask and content.
    if (opened || open_) return;
    mask_->setVisible(false);
    content_->setVisible(false);
}

void SubstituteList::onMaskTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (open_ && te && te->getTouch(*mask_, TouchPhase::Ended)) close();
}

void SubstituteList::update() {
    // benchCards sorts afresh, so the lesson card has to be moved after it and before the list is
    // shown.
    bench_ = benchCards();
    putLessonCardFirst();
    showBench();
}

// The lesson drags the first card of the bench onto one slot of the pitch: that card is the substitute who
// raises the club's strength most in that slot, among those the slot takes (no footballer twice, within the
// salary cap), so that the lesson leaves the team stronger. The strongest card of all may play elsewhere and
// weaken the side there. With no substitute who would raise it the bench keeps its order.
void SubstituteList::putLessonCardFirst() {
    const int slot = lessonSlot ? lessonSlot() : 0;
    if (slot < 1 || bench_.empty()) return;
    auto& lineup = *gm.lineupManager;
    auto& players = *gm.playerManager;
    const auto& slots = lineup.lineupPostions[players.team->currLineup];
    auto heldIt = slots.find(slot);
    auto held = heldIt == slots.end() ? nullptr : players.getTeamPlayerById(heldIt->second);
    // The card now in the slot would leave, so its salary is taken off first. With a current
    // salary of 95, a held card of 10 and a cap of 100, a substitute costing 15 passes and one
    // costing 16 does not.
    const int salary = lineup.getCurrentSalary() - (held ? held->salary : 0);
    // The strength to beat is that of the team as it stands; an empty slot is passed as card id 0.
    int best = lineup.teamCapWith(slot, held ? held->id : 0);
    auto chosen = bench_.end();
    for (auto it = bench_.begin(); it != bench_.end(); ++it) {
        const auto& card = *it;
        if (salary + card->salary > players.team->totalSalaryCap) continue;
        // Compares playerId rather than the card id, since two different cards can show the same
        // footballer. The lesson slot is left out because its card would be replaced.
        const bool twice = std::any_of(slots.begin(), slots.end(), [&](const auto& entry) {
            auto other = entry.first == slot ? nullptr : players.getTeamPlayerById(entry.second);
            return other && other->playerId == card->playerId;
        });
        if (twice) continue;
        // Only a strict gain counts, so on a tie the card earlier on the bench stays chosen.
        if (const int cap = lineup.teamCapWith(slot, card->id); cap > best) {
            best = cap;
            chosen = it;
        }
    }
    // Moves the chosen card to the front and keeps the order of the rest: A B C D with C chosen
    // becomes C A B D.
    if (chosen != bench_.end()) std::rotate(bench_.begin(), chosen, chosen + 1);
}

void SubstituteList::showBench() {
    list_->updateDatas(bench_, list_->currentPage());
}

void SubstituteList::sortBench() {
    std::stable_sort(bench_.begin(), bench_.end(), [](const CardPtr& a, const CardPtr& b) { return a->cap > b->cap; });
}

void SubstituteList::onPlayer(const EventPayload& payload) {
    auto card = payloadAs<CardPtr>(payload);
    if (!card) return;
    // Judged on the working slot map: a card swapped within the formation stays off the bench.
    auto it = std::find(bench_.begin(), bench_.end(), card);
    // Cards are matched by shared pointer, so the search finds the same object and not an equal
    // id. A card already on the bench is not added twice, and a new one is sorted in by cap.
    if (gm.lineupManager->isAtCurrentLineUp(card->id)) {
        if (it != bench_.end()) bench_.erase(it);
    } else if (it == bench_.end() && gm.lineupManager->isFieldCard(*card)) {
        bench_.push_back(card);
        sortBench();
    }
}

void SubstituteList::onPull(const CardPtr& card, const Touch& touch) {
    if (!card) return;
    if (gm.guideManager) {
        gm.guideManager->setCurrentStep(kLineupLesson);
        gm.guideManager->nextGuide(kLineupLesson);
    }
    // Closing comes before the callback, so the drawer is already on its way down when the drag
    // starts.
    close();
    if (addCurMoveItem_) addCurMoveItem_(card, touch, 0);
}

void SubstituteList::clear() {
    // The cards of the page on show let go of their portraits and crests.
    if (list_) list_->updateDatas({});
    if (playerGrop_) playerGrop_->clear();
    if (listening_) {
        listening_ = false;
        EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &SubstituteList::onPlayer));
    }
}

void SubstituteList::onDispose() {
    clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
