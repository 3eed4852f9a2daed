/*
 * Runs training in two phases, told apart by whether the training manager holds a main card:
 * without one the list offers main cards, with one it offers cards to be consumed. Choosing a card
 * in the list sends a copy flying, and the manager's state changes when the copy lands; the list
 * is then rebuilt or its marks redrawn. An upgrade passes the currency checks, then a coupon
 * confirmation or a salary check, before it is requested. The outcome comes back as an event, and
 * close() must undo the event registrations, the touch lock and the pulsing tween.
 */
#include "game/modules/view/playerTraining/PlayersTrainingView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"
#include "game/modules/view/playerTraining/PlayersTeamInfoFace.h"
#include "game/modules/view/playerTraining/PlayersTrainingInformation.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "game/utils/LocalStorage.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace dugout {

namespace {
constexpr double kOneKeySize = 120;
constexpr std::int64_t kTextRules = 600000101;
constexpr std::int64_t kTextMainAtMax = 104981;
constexpr std::int64_t kTextPromptChosen = 104983;
constexpr std::int64_t kTextPromptChoose = 104984;
constexpr std::int64_t kTextTrainedOut = 104985;
constexpr std::int64_t kTextWearsEquipment = 104986;
constexpr std::int64_t kTextTakeOff = 104987;
constexpr std::int64_t kTextNoCandidates = 106504;
constexpr std::int64_t kTextCouponConfirm = 80000015;
constexpr std::int64_t kTextUpgradeAtMax = 104955;
constexpr std::int64_t kTextSalaryCap = 10000030;
constexpr std::int64_t kTextLowEndDone = 50001013;
constexpr int kBabyType = 2;
constexpr double kListX = 523, kListY = 78;
constexpr double kBadgeInset = 4;
// The panel and the list's backing together, on the stage, and the one-key button right of them.
constexpr double kGroupWidth = kListX - 8 + 478, kGroupTop = 62, kGroupBottom = 596;
// The group is 523 - 8 + 478 = 993 wide, so at full size it ends 7 short of this button. initView
// keeps the same gap of 7 when it shrinks the group.
constexpr double kOneKeyX = 1000;
constexpr double kFlight = 0.5;

// A card without a player definition counts as no baby, so it is sorted and offered among the
// ordinary cards.
bool isBaby(const DataModules::TeamPlayer& card) {
    auto p = card.player();
    return p && p->type == kBabyType;
}

void toast(std::int64_t id) {
    UpClew::addClew(LanguageBag::getWords(id));
}
}  // namespace

// ---- list cell ----

TrainingListCell::TrainingListCell() {
    // The card's pictures let touches through: this clear sheet over the card takes them for the cell.
    auto catcher = std::make_shared<Quad>(NewPlayerCardPanel::CARD_W, NewPlayerCardPanel::CARD_H, 0x000000);
    catcher->setAlpha(0.0001);
    addChild(catcher);
    card_ = NewPlayerCardPanel::borrow();
    // The sheet is added first and so lies beneath the card; switching off the card's own touches
    // is what lets them reach it.
    card_->setTouchable(false);
    // The main-force badge keeps inside the card here: the list starts where the intro overlay's unshaded
    // area does, and a badge standing out past the first column lay under its shade and its blinking edge.
    card_->mainForce().setX(kBadgeInset);
    addChild(card_);
}

// The value must hold exactly a shared pointer to a TeamPlayer, as buildList() puts in, because
// any_cast throws on any other type. The pointer itself may be null, which leaves the cell without
// a name.
void TrainingListCell::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    player_ = std::any_cast<std::shared_ptr<DataModules::TeamPlayer>>(value);
    card_->setTeamPlayer(player_);
    // A cell may have shown another card before, so its mark and its experience line are reset
    // here; markSelection() puts them back where they belong.
    card_->unSelect();
    card_->hideMiddleExp();
    setName(player_ ? "card" + std::to_string(player_->id) : "");
}

// Afterwards teamPlayer() is null, which is how taps, marking and the one-key fill recognise a
// cell to skip.
void TrainingListCell::clear() {
    card_->clear();
    player_.reset();
}

// ---- screen ----

PlayersTrainingView::PlayersTrainingView() : BaseView(UIType::PLAYERS_TRAINING_VIEW) {
    addAtlas("playerTraining");
    addAtlas("newCard");
    addAtlas("viewBg9Resource");
    addAtlas("TrainingUpdateEffect");
    // These two atlases are skipped on low-end machines, where onSucceed() shows a short message
    // in place of the effect frame.
    if (!Config::isLowEndMachine()) {
        addAtlas("evolutionEffect1");
        addAtlas("evolutionEffect2");
    }
    isDestroyAts = true;
}

PlayersTrainingManager& PlayersTrainingView::training() const {
    return *gm.playersTrainingManager;
}

// Works on a copy of the pointers and leaves the squad's own order alone. Null entries and babies
// are dropped, so a baby can't become the main card through the list.
std::vector<PlayersTrainingView::Card> PlayersTrainingView::mainCandidates(const std::vector<Card>& squad) {
    std::vector<Card> out;
    for (const auto& c : squad) {
        if (c && !isBaby(*c)) out.push_back(c);
    }
    // Cards that can still grow come first, the strongest first; cards at their maximum follow.
    std::stable_sort(out.begin(), out.end(), [](const Card& a, const Card& b) {
        const bool aMax = a->grade >= a->maxLevel, bMax = b->grade >= b->maxLevel;
        if (aMax != bMax) return !aMax;
        // Two cards at their maximum compare as equal, and the stable sort then keeps their squad
        // order. Growing cards with cap 50 and 70 and a maxed one with cap 80 come out as 70, 50,
        // 80.
        return !aMax && a->cap > b->cap;
    });
    return out;
}

// Leaves out the main card, matched by id, and cards for which isMainPlayer() holds. Cards wearing
// equipment stay in the list; onCardTap() stops them with an alert instead.
std::vector<PlayersTrainingView::Card> PlayersTrainingView::viceCandidates(const std::vector<Card>& squad,
                                                                           const Card& main) {
    std::vector<Card> out;
    for (const auto& c : squad) {
        if (!c || (main && c->id == main->id) || c->isMainPlayer()) continue;
        out.push_back(c);
    }
    // Babies first, the least experience first; then the other cards, the weakest first.
    std::stable_sort(out.begin(), out.end(), [](const Card& a, const Card& b) {
        const bool aBaby = isBaby(*a), bBaby = isBaby(*b);
        if (aBaby != bBaby) return aBaby;
        // Babies with outExp 30 and 10 and other cards with cap 60 and 40 come out as baby 10,
        // baby 30, cap 40, cap 60. oneKeySelect() relies on the babies standing first.
        return aBaby ? a->outExp < b->outExp : a->cap < b->cap;
    });
    return out;
}

void PlayersTrainingView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg9"), false, 1136, 640);
    auto& juggler = Juggler::main();

    // The information panel and the card list, side by side: in a window that cuts the stage's sides they
    // shrink together to lie between its left edge and the buttons bound to its right edge.
    group_ = std::make_shared<Sprite>();
    group_->setName("training.panels");
    addChild(group_);
    auto backing = UiFactory::creatImage(group_.get(), kListX - 8, 70, UiFactory::texture("trainingListBg"));
    // The panel reports the player's wish to train through this callback; the checks are made in
    // onUpgrade(), not in the panel.
    info_ = PlayersTrainingInformation::create(Callback<>(this, &PlayersTrainingView::onUpgrade));
    group_->addChild(info_);
    auto strip = UiFactory::creatImage(this, 0, 596, UiFactory::texture("trainingbg_10"), false, 1136, 44);
    // The rules line pulses between full and faint; a steady pale copy beneath it keeps it readable on the dark
    // strip at the faint end, so that the pulse reads as a glow of the yellow over it.
    UiFactory::creatTextField(this, 20, 604, 1096, 30, LanguageBag::getWords(kTextRules), 20, 0xDFE8F5, false, "center")
        ->setName("training.rulesBase");
    rules_ = UiFactory::creatTextField(this, 20, 604, 1096, 30, LanguageBag::getWords(kTextRules), 20, 0xFFE27A, false,
                                       "center");
    auto pulse = juggler.tween(rules_, 1);
    pulse->fadeTo(0.3);
    pulse->setReverse(true);
    pulse->setRepeatCount(0);
    clubBar_ = PlayersTeamInfoFace::create();
    addChild(clubBar_);

    list_ = PageListSprint::create<TrainingListCell>(462, 520, 155, 258, kPageSize, 2, 0.5,
                                                     Callback<>(this, &PlayersTrainingView::onPageChanged));
    list_->setPosition(kListX, kListY);
    list_->setName("training.list");
    list_->addClickFunction<TrainingListCell>(Callback<DisplayObject&>(this, &PlayersTrainingView::onCardTap));
    group_->addChild(list_);
    // The page dots belong to the group, so they shrink and move with the list. They are made
    // before the first buildList(), since afterPage() updates them.
    dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *group_, 574, kListX + 231);

    // Right of the card list, ending a gap above the chat button, which stands at the lower right.
    const double oneKeyX = Core::rightEdge(kOneKeyX);
    auto oneKey =
        UiFactory::creatButton(this, oneKeyX, Game::aboveSpeaker() - kOneKeySize, UiFactory::texture("oneKeySelect"),
                               ButtonL::Click(this, &PlayersTrainingView::oneKeySelect));
    oneKey->setName("training.oneKey");
    auto close =
        UiFactory::creatButton(this, Core::rightEdge(1056), 70, UiFactory::texture("closebtn2"),
                               ButtonL::Click(this, &PlayersTrainingView::onClose), {}, Value(double{kCloseButton}));
    // The room runs from the window's left edge to 7 short of the one-key button. With the button
    // at 1000 and the edge at 0 it is 993 and nothing shrinks; with 900 and 100 it is 793, a scale
    // of about 0.8.
    const double room = oneKeyX - (kOneKeyX - kGroupWidth) - Core::leftEdge(0);
    if (room < kGroupWidth) {
        const double scale = room / kGroupWidth;
        group_->setScale(scale);
        // Keeps the vertical centre of the group, (62 + 596) / 2 = 329, where it was. The sum
        // comes to 329 * (1 - scale): at 0.8 the group moves down 65.8, and 329 * 0.8 + 65.8 is
        // 329 again.
        group_->setPosition(Core::leftEdge(0), kGroupTop * (1 - scale) + (kGroupBottom - kGroupTop) * (1 - scale) / 2);
    }
    close->setName("training.close");
    // The small close button is easy to hit: a clear touch area twice its width and height, centred on it.
    const double closeW = close->width(), closeH = close->height();
    // Moving the pivot to the centre would shift the button, so the position moves by the same
    // half size. A button 40 wide at x 1056 gets pivot 20 and x 1076, and its left edge stays at
    // 1056.
    close->setPivot(closeW / 2, closeH / 2);
    close->setPosition(close->x() + closeW / 2, close->y() + closeH / 2);
    auto closeArea = std::make_shared<Quad>(closeW * 2, closeH * 2, 0x000000);
    closeArea->setAlpha(0.0001);
    // In the button's own coordinates the area starts half a size before its corner: for a width
    // of 40 it spans -20 to 60. It goes in at index 0 to lie behind the picture.
    closeArea->setPosition(-closeW / 2, -closeH / 2);
    close->contents().addChildAt(closeArea, 0);

    // The parts slide into place: the bars from above and below, the panel from the left, the list from
    // the right.
    auto slide = [&](const std::shared_ptr<DisplayObject>& o, double fromX, double fromY, double seconds,
                     double delay) {
        // The resting place is read before the object is moved to its start, so the layout above
        // must be final by now. For children of the group both points are in the group's
        // coordinates, and its scale applies to the slide as well.
        const double x = o->x(), y = o->y();
        o->setPosition(fromX, fromY);
        juggler.tween(o, seconds)->moveTo(x, y).setDelay(delay);
    };
    slide(clubBar_, 0, -70, 0.25, 0.4);
    slide(strip, 0, 700, 0.25, 0.4);
    slide(info_, -540, 0, 0.15, 0.7);
    slide(backing, 1200, 70, 0.15, 0.84);

    training().queryPlayerConfig();
    // A card may already be chosen when the screen opens. It is then set as the main card before
    // buildList(), which makes the list start directly with the cards to consume.
    if (auto chosen = training().selectPlayer()) {
        training().setTeamPlayer(chosen);
        info_->showNewPlayerCardPanel();
        showFirstPrompt(true);
    } else {
        showFirstPrompt(false);
    }
    buildList();
    // Registered last, when the panel, list, dots and club bar exist, because the handlers use
    // them without a null check.
    EventDrive::registerEvent(PlayersTrainingManager::SHOW_TRAINING_DETAIL,
                              EventHandler(this, &PlayersTrainingView::onDetail));
    EventDrive::registerEvent(PlayersTrainingManager::UPGRADE_PLAYER_SUCCEED,
                              EventHandler(this, &PlayersTrainingView::onSucceed));
    EventDrive::registerEvent("playerManager_update_players", EventHandler(this, &PlayersTrainingView::onPlayers));
    EventDrive::registerEvent("playerManager_update_team", EventHandler(this, &PlayersTrainingView::onTeam));
    EventDrive::registerEvent(PlayersTrainingManager::GROWTH_ROWS_ARRIVED,
                              EventHandler(this, &PlayersTrainingView::onGrowthRows));
    registered_ = true;
}

// Shows one of two lesson messages. The device's flag is stored with the second one, so a player
// who leaves before choosing a main card gets the first message again next time.
void PlayersTrainingView::showFirstPrompt(bool chosen) {
    const long long teamId = gm.playerManager->team->teamId;
    if (LocalStorage::getPlayerTrainingHasPrompt(teamId)) return;
    // Departs from the device's flag alone: a club past the lessons has trained before, here or elsewhere.
    if (gm.playerManager->team->grade >= GuideManager::kLessonsDoneGrade) return;
    // The message must be set before the overlay is opened below, since that is when it is read.
    gm.playerManager->trainingAndBreakMaskmsg = LanguageBag::getWords(chosen ? kTextPromptChosen : kTextPromptChoose);
    // The overlay reads the message when it is built, so one already open keeps its own.
    if (chosen) gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    gm.viewManager->openView(UIType::TRAINING_AND_BREAK_MASK, false);
    if (info_) info_->setPromptShown(true);
    if (chosen) LocalStorage::setPlayerTrainingHasPrompt(teamId);
}

void PlayersTrainingView::closeMask() {
    gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    if (info_) info_->setPromptShown(false);
}

// The manager's main card decides which candidates are offered, so callers that change it must do
// so before calling this. The list goes back to page 1 each time.
void PlayersTrainingView::buildList() {
    const auto& squad = gm.playerManager->teamPlayerList;
    const auto& main = training().teamPlayer();
    if (main) {
        candidates_ = viceCandidates(squad, main);
        // The hint that nothing is left to consume is held back while the upgrade animation plays.
        if (candidates_.empty() && !training().isPlayingAnimation) toast(kTextNoCandidates);
    } else {
        candidates_ = mainCandidates(squad);
    }
    PageListSprint::Data data;
    for (const auto& c : candidates_) data.emplace_back(c);
    list_->updateDatas(std::move(data), 1);
    afterPage();
}

void PlayersTrainingView::onPageChanged() {
    afterPage();
}

// Brings the dots and marks in line with the page on show, then finishes a one-key fill that was
// waiting for page 1.
void PlayersTrainingView::afterPage() {
    dots_->reflesh(list_->currentPage(), list_->maxPage());
    markSelection();
    if (fillPending_ && list_->currentPage() == 1) {
        // Lowered before the call, so one press of the button leads to one fill and a later page
        // turn does not start another.
        fillPending_ = false;
        oneKeySelect();
    }
}

void PlayersTrainingView::markSelection() {
    const bool choosingVice = training().teamPlayer() != nullptr;
    const auto& vice = training().viceCardArr();
    for (const auto& item : list_->getItemList()) {
        auto* cell = dynamic_cast<TrainingListCell*>(item.get());
        if (!cell || !cell->teamPlayer()) continue;
        // While a main card is being chosen there is nothing to mark, and cells keep the plain
        // look setData() gave them.
        if (!choosingVice) continue;
        const int id = cell->teamPlayer()->id;
        // Compared by id and not by pointer, so the mark also holds if the squad has a different
        // object for the same card.
        const bool chosen = std::any_of(vice.begin(), vice.end(), [id](const Card& c) { return c->id == id; });
        chosen ? cell->card().select() : cell->card().unSelect();
        cell->card().showMiddleExp();
    }
}

// The copy becomes a child of the screen itself, so that it can travel from the list to the panel.
// The landing callback has to remove it.
std::shared_ptr<NewPlayerCardPanel> PlayersTrainingView::flyingCopy(TrainingListCell& cell) {
    auto copy = NewPlayerCardPanel::borrow();
    copy->setTeamPlayer(cell.teamPlayer());
    copy->setTouchable(false);
    const auto at = cell.card().localToGlobal({0, 0});
    // Goes through stage coordinates, because the cell and the screen have different parents and
    // the group may be shifted and scaled.
    const auto local = globalToLocal(at);
    copy->setPosition(local.x, local.y);
    // Outside the group the copy no longer inherits these scales, so they are multiplied in. With
    // the group at 0.8 and the rest at 1 it starts at 0.8, the size of the card it leaves.
    copy->setScale(cell.card().scaleX() * cell.scaleX() * list_->scaleX() * group_->scaleX());
    addChild(copy);
    return copy;
}

// Without a main card the tap chooses one; with one it adds or removes a card to consume. Cells
// without a card are ignored.
void PlayersTrainingView::onCardTap(DisplayObject& item) {
    auto* cell = dynamic_cast<TrainingListCell*>(&item);
    if (!cell || !cell->teamPlayer()) return;
    auto card = cell->teamPlayer();
    if (!training().teamPlayer()) {
        if (card->grade >= card->maxLevel) {
            toast(kTextMainAtMax);
            return;
        }
        flyToMain(*cell, card);
        return;
    }
    closeMask();
    const auto& main = training().teamPlayer();
    if (main->grade >= main->maxLevel) {
        toast(kTextTrainedOut);
        return;
    }
    // A card that wears equipment can't be picked here; the alert offers to open its equipment
    // list instead.
    if (gm.equipManager && !gm.equipManager->getPlayerEquipsById(card->id).empty()) {
        // The hook is looked up when the button is pressed, and may be unset. The card is captured
        // by value, so the pointer stays valid while the alert is open.
        auto open = Callback<>::bind(this, [card] {
            if (showEquipList) showEquipList(card);
        });
        Alert::show(LanguageBag::getWords(kTextWearsEquipment), open, LanguageBag::getWords(kTextTakeOff));
        return;
    }
    chooseVice(card, cell);
}

void PlayersTrainingView::flyToMain(TrainingListCell& cell, Card card) {
    auto copy = flyingCopy(cell);
    // Touches stay locked until the copy lands, so a second tap can't send another main card on
    // its way. close() lifts the lock too, for a screen closed in mid-flight.
    if (auto* s = stage()) s->setTouchLocked(true);
    const auto target = info_->mainSlotPoint();
    auto t = Juggler::main().tween(copy, kFlight, Transition::EaseOut);
    const auto landing = globalToLocal(info_->localToGlobal(target));
    t->moveTo(landing.x, landing.y).scaleTo(0.51 * group_->scaleX());
    // The angle runs from 0 to a full turn, and remainder folds it into the range from -pi to pi:
    // three quarters of a turn becomes -pi/2, the same pose. At the end it is 0, so the card lands
    // upright.
    t->animate([](Object&) { return 0.0; },
               [](Object& o, double v) { static_cast<DisplayObject&>(o).setRotation(std::remainder(v, 2 * M_PI)); },
               2 * M_PI);
    t->onComplete(Callback<>::bind(this, [this, copy, card] {
        copy->removeFromParent(true);
        if (auto* s = stage()) s->setTouchLocked(false);
        onMainLanded(card);
    }));
}

// The main card is set first, since buildList() reads it to switch the list over. The first
// lesson's overlay is closed before the second is asked for.
void PlayersTrainingView::onMainLanded(Card card) {
    training().setTeamPlayer(card);
    info_->showNewPlayerCardPanel();
    closeMask();
    showFirstPrompt(true);
    buildList();
}

void PlayersTrainingView::chooseVice(const Card& card, TrainingListCell* cell) {
    const auto& vice = training().viceCardArr();
    const bool chosen = std::any_of(vice.begin(), vice.end(), [&](const Card& c) { return c->id == card->id; });
    // The limit applies to additions alone: with all slots taken, a tap on a chosen card still
    // gets through to be removed.
    if (!chosen && vice.size() >= PlayersTrainingManager::MAX_VICE_CARDS) {
        toast(104970);
        return;
    }
    if (!chosen && cell && cell->stage()) {
        // The count of chosen cards is also the index of the next free slot: with two chosen, the
        // copy flies to slot 2, the third.
        flyToVice(*cell, card, vice.size());
        return;
    }
    toggleVice(card);
}

// Touches are not locked, unlike in flyToMain(), so several copies can be in the air together. The
// slot is just where the copy flies to; the card joins the chosen ones on landing.
void PlayersTrainingView::flyToVice(TrainingListCell& cell, Card card, std::size_t slot) {
    auto copy = flyingCopy(cell);
    const auto at = info_->viceSlotPoint(slot);
    auto t = Juggler::main().tween(copy, kFlight, Transition::EaseOut);
    const auto landing = globalToLocal(info_->localToGlobal(at));
    t->moveTo(landing.x, landing.y).scaleTo(0.125 * group_->scaleX());
    t->animate([](Object&) { return 0.0; },
               [](Object& o, double v) { static_cast<DisplayObject&>(o).setRotation(std::remainder(v, 2 * M_PI)); },
               2 * M_PI);
    t->onComplete(Callback<>::bind(this, [this, copy, card] {
        copy->removeFromParent(true);
        onViceLanded(card);
    }));
}

void PlayersTrainingView::onViceLanded(Card card) {
    const auto& main = training().teamPlayer();
    // onDetail() may have dropped the main card while the copy was flying.
    if (!main) return;
    // Decided on landing: another card may have filled the level meanwhile.
    if (training().currentToLevel() >= main->maxLevel) {
        UpClew::addClew("升级所需要经验已满");
        return;
    }
    toggleVice(card);
}

void PlayersTrainingView::toggleVice(const Card& card) {
    // When the manager reports no change, the panel and the marks stay as they are.
    if (!training().modificationArr(card)) return;
    info_->showViceCard();
    markSelection();
}

// Replaces the current choice with babies. Each refusal comes before anything is cleared, so a
// refused press leaves the earlier choice in place.
void PlayersTrainingView::oneKeySelect(const Value&) {
    const auto& main = training().teamPlayer();
    if (!main) {
        UpClew::addClew("请先选择一张主卡");
        return;
    }
    if (main->grade >= main->maxLevel) {
        toast(kTextTrainedOut);
        return;
    }
    if (std::none_of(candidates_.begin(), candidates_.end(), [](const Card& c) { return isBaby(*c); })) {
        UpClew::addClew("您没有足球宝贝！");
        return;
    }
    if (list_->currentPage() != 1) {
        // The babies' cells are needed as starting points for the flights, and they stand on page
        // 1. The flag is raised before the page turn, so that afterPage() finds it even if it is
        // called at once.
        fillPending_ = true;
        list_->setCurrentPage(1);
        return;
    }
    training().clearViceCard();
    info_->clearViceCardInfo();
    markSelection();
    int taken = 0;
    for (const auto& item : list_->getItemList()) {
        auto* cell = dynamic_cast<TrainingListCell*>(item.get());
        if (!cell || !cell->teamPlayer() || !isBaby(*cell->teamPlayer())) continue;
        // Compares the count before raising it. With a limit of five, the fifth baby sees 4 and
        // flies to slot 4, while a sixth sees 5 and ends the loop.
        if (taken++ >= PlayersTrainingManager::MAX_VICE_CARDS) break;
        // The copies fly together, each to the slot it will fill, and are judged one by one as they land.
        flyToVice(*cell, cell->teamPlayer(), static_cast<std::size_t>(taken - 1));
    }
    closeMask();
}

void PlayersTrainingView::onUpgrade() {
    auto& t = training();
    const auto& main = t.teamPlayer();
    if (!main) return;
    if (main->grade >= main->maxLevel) {
        toast(kTextUpgradeAtMax);
        return;
    }
    auto& pm = *gm.playerManager;
    // Both checks must pass before the player is asked anything. A false result from either ends
    // the attempt here.
    if (!pm.judgeFP(t.expendFp())) return;
    const int fk = t.expendFk();
    if (!pm.judgeFK(fk)) return;
    if (fk > 0) {
        // Paid partly in coupons: confirmed by the player, with no salary check of the client's own.
        auto text = LanguageBag::getWords(kTextCouponConfirm);
        const auto at = text.find("{0}");
        // Puts the amount in place of the three characters of the marker: 30 coupons turn "{0}"
        // into "30". A text without the marker is shown unchanged.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(fk));
        Alert::show(text, Callback<>(gm.playersTrainingManager, &PlayersTrainingManager::upgradePlayer), "升级球员",
                    "取消");
        return;
    }
    salaryCheckThenUpgrade();
}

void PlayersTrainingView::salaryCheckThenUpgrade() {
    auto& t = training();
    const auto& main = t.teamPlayer();
    auto player = main->player();
    // Levels gained times salary: from grade 3 to 5 at salary 10 the rise is 20. Without a player
    // definition it is 0.
    const int rise = (t.gradeExps() - main->grade) * (player ? player->salary : 0);
    const int cap = gm.playerManager->team->totalSalaryCap;
    for (int type = 1; type <= 3; ++type) {
        if (!main->isInLineup(type) || !gm.lineupManager) continue;
        // Tested for each lineup of types 1 to 3 that the card is in. A lineup at 95 with a rise
        // of 20 is refused under a cap of 110; reaching the cap exactly is allowed.
        if (rise + gm.lineupManager->getLineupSalaryByType(type) > cap) {
            toast(kTextSalaryCap);
            return;
        }
    }
    t.upgradePlayer();
}

// Drops the main card and the chosen ones and returns to the first phase. The main card is cleared
// before buildList(), which then offers main cards again.
void PlayersTrainingView::onDetail(const EventPayload&) {
    if (!training().teamPlayer()) return;
    training().setTeamPlayer(nullptr);
    training().clearViceCard();
    info_->heiNewPlayerCardPanel();
    buildList();
}

void PlayersTrainingView::onSucceed(const EventPayload& payload) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected payload is ignored. Both entries go to the effect frame; the second also updates
    // the panel.
    const auto* pair = std::any_cast<std::vector<Card>>(&payload);
    if (!pair || pair->size() < 2) return;
    closeMask();
    if (Config::isLowEndMachine()) {
        toast(kTextLowEndDone);
        // No effect frame is made on this path, so the flag is lowered here; left up, it would
        // keep onGrowthRows() from refreshing the panel.
        training().isPlayingAnimation = false;
    } else {
        frame_ = AdvancedEffectFrame::create((*pair)[0], (*pair)[1]);
        frame_->onClosed = Callback<>(this, &PlayersTrainingView::onFrameClosed);
        addChild(frame_);
    }
    info_->upgradePlayerSucceed((*pair)[1]);
}

// Lets go of the frame, after which resultFrame() returns null.
void PlayersTrainingView::onFrameClosed() {
    frame_.reset();
}

// The squad has changed, so the candidates are worked out anew; the main card and the chosen ones
// are kept.
void PlayersTrainingView::onPlayers(const EventPayload&) {
    buildList();
}

// Redraws the chosen cards now that the rows are there, but not without a main card and not during
// the upgrade animation.
void PlayersTrainingView::onGrowthRows(const EventPayload&) {
    if (training().teamPlayer() && !training().isPlayingAnimation) info_->showViceCard();
}

void PlayersTrainingView::onTeam(const EventPayload&) {
    clubBar_->refresh();
}

void PlayersTrainingView::onClose(const Value&) {
    // Back to the hub, unless training was opened after a match or the hub is still locked for the club.
    const bool hubLocked = gm.funManager && gm.funManager->getNotOpenReason(UIType::TEAMPLAYER_CULTIVATE).has_value();
    // Either reason is enough to go to the main screen. Without a function manager the hub counts
    // as open.
    const bool home = gm.viewManager->lastOpenViewId == UIType::PK || hubLocked;
    gm.viewManager->openView(home ? UIType::MAIN_FACE : UIType::TEAMPLAYER_CULTIVATE);
}

void PlayersTrainingView::close() {
    if (auto* s = stage()) s->setTouchLocked(false);
    training().destroy();
    // The flag keeps a second close(), or one before initView(), from removing handlers that are
    // not registered.
    if (registered_) {
        EventDrive::removeEvent(PlayersTrainingManager::SHOW_TRAINING_DETAIL,
                                EventHandler(this, &PlayersTrainingView::onDetail));
        EventDrive::removeEvent(PlayersTrainingManager::UPGRADE_PLAYER_SUCCEED,
                                EventHandler(this, &PlayersTrainingView::onSucceed));
        EventDrive::removeEvent("playerManager_update_players", EventHandler(this, &PlayersTrainingView::onPlayers));
        EventDrive::removeEvent("playerManager_update_team", EventHandler(this, &PlayersTrainingView::onTeam));
        EventDrive::removeEvent(PlayersTrainingManager::GROWTH_ROWS_ARRIVED,
                                EventHandler(this, &PlayersTrainingView::onGrowthRows));
        registered_ = false;
    }
    // The pulse lives in the shared juggler, not in this screen, so it has to be taken out by
    // hand.
    if (rules_) Juggler::main().removeTweens(rules_.get());
    // The overlay is a view of its own and would stay open after this screen has gone.
    if (gm.viewManager) gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    BaseView::close();
}

}  // namespace dugout
