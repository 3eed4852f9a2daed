/*
 * Filters the club's fragment stacks, pads them with nulls to whole pages of five and shows them
 * in a row that slides a page at a time. ChipPanle::update hands the entries to ChipListSprint,
 * which fills slots through ChipPanleItem::update and then reports back through changPage_, so
 * that onPage redraws the dots. A page change runs in two stages: turn slides the old slots out,
 * and a delayed build slides the new ones in. Slots move between shown_, leaving_ and pool_ for
 * reuse, so a slot must have no tween running when it enters the pool.
 */
#include "game/modules/view/teamplayer/ChipPanle.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/teamplayer/PageShowSp.h"
#include "game/modules/view/teamplayer/QualitySelect.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"
#include "services/TeamPlayerService.h"

namespace dugout {
namespace {

constexpr TextId kFragments{50001005};
constexpr TextId kWildcards{50001006};
constexpr TextId kComposed{50001020};
constexpr double kSlotW = 180, kSlotH = 300;
constexpr double kSlide = 0.15, kStep = 0.05, kSettle = 0.2;

PlayerManager* players() {
    return GameManager::getInstance().playerManager.get();
}

}  // namespace

// --- a slot ---

std::shared_ptr<ChipPanleItem> ChipPanleItem::create() {
    auto item = std::make_shared<ChipPanleItem>();
    auto* s = item.get();
    // The empty card fills the slot; the art is the card's own size, so it is drawn to the slot.
    item->bg_ = UiFactory::creatImage(s, 0, 0, UiFactory::texture("nullPlayerCard"), true, kSlotW, kSlotH);
    // The stack's lines sit on a backing of their own, over the empty card's mark.
    item->backing_ = UiFactory::creatQuad(s, 4, 192, kSlotW - 8, kSlotH - 196, 0.92, 0x122241);
    item->countTxt_ = UiFactory::creatTextField(s, 6, 196, kSlotW - 12, 30, "", 22, 0xFFFFFF, false, "center");
    item->allMatchTxt_ = UiFactory::creatTextField(s, 6, 222, kSlotW - 12, 30, "", 22, 0xFFD34D, false, "center");
    // The button keeps inside the slot's rim, its label clear of the button's ends.
    item->button_ = UiFactory::creatScale3Button(s, 8, 250, "buttonImg2", Callback<int>(s, &ChipPanleItem::onButton),
                                                 kSlotW - 16, "合成球员卡", 1, 0x000000, -4, 22, 42);
    item->update(nullptr);
    return item;
}

// Counts wildcards for at most half of the needed fragments, rounded down: with 25 needed and 20
// owned, the slot shows 12.
int ChipPanleItem::usableWildcards() const {
    if (!chip_) return 0;
    int owned = players() ? players()->getAllMatchChipCount() : 0;
    return std::min(owned, chip_->getNeedChipCount() / 2);
}

bool ChipPanleItem::ready() const {
    return chip_ && chip_->isYijiqi(players() ? players()->getAllMatchChipCount() : 0);
}

// A null stack, or one without a footballer, leaves just the empty card visible. The fragment card
// is built anew on each call, so a reused slot can't show the previous footballer.
void ChipPanleItem::update(std::shared_ptr<PlayerChip> chip) {
    chip_ = std::move(chip);
    if (card_) card_->removeFromParent(true);
    card_.reset();
    auto player = chip_ ? chip_->player() : nullptr;
    bool shown = chip_ && player;
    backing_->setVisible(shown);
    countTxt_->setVisible(shown);
    allMatchTxt_->setVisible(shown);
    button_->setVisible(shown);
    if (!shown) return;
    card_ = FragmentPanel::create(*player);
    card_->setPosition(15, 4);
    // Index 1 puts the card above the empty-card background and under the backing, texts and
    // button.
    addChildAt(card_, 1);
    countTxt_->setText(LanguageBag::getWords(kFragments) + std::to_string(chip_->count) + "/" +
                       std::to_string(chip_->getNeedChipCount()));
    allMatchTxt_->setText(LanguageBag::getWords(kWildcards) + std::to_string(usableWildcards()));
    bool isReady = ready();
    button_->setBackground({UiFactory::texture(isReady ? "buttonImg2" : "buttonImg1"), 25, 10});
    button_->setText(isReady ? "合成球员卡" : "查看获得途径");
}

void ChipPanleItem::onButton(int) {
    if (!chip_) return;
    // Readiness is worked out again at the tap, since the wildcard count may have changed after
    // the button was labelled.
    if (ready()) {
        if (!NetManager::teamPlayerService || !players()) return;
        // Bound to the player manager: the toast shows even when the tab has been left meanwhile.
        NetManager::teamPlayerService->synthesizePlayerChip(
            chip_->playerId, players()->userAllMatch, BaseService::Reply::bind(gm.playerManager, [](const Value&) {
                UpClew::addClew(LanguageBag::getWords(kComposed));
            }));
        return;
    }
    // Not ready yet: the dialog that tells where his fragments are won, whose OK leads on to the market.
    GuideFragmentAlert::show("", chip_->player());
}

void ChipPanleItem::clear() {
    if (card_) card_->clear();
}

void ChipPanleItem::onDispose() {
    if (card_) card_->dispose();
    card_.reset();
    BaseSprint::onDispose();
}

// --- the paged row ---

std::shared_ptr<ChipListSprint> ChipListSprint::create(double width, int height, int gap, int pageItemCount, int rows,
                                                       double itemScale, Callback<> changPage) {
    auto l = std::make_shared<ChipListSprint>();
    l->width_ = width;
    l->height_ = height;
    l->gap_ = std::max(1, gap);
    l->perPage_ = std::max(1, pageItemCount);
    l->columns_ = (l->perPage_ + std::max(1, rows) - 1) / std::max(1, rows);
    l->scale_ = itemScale;
    l->changPage_ = std::move(changPage);
    l->setClipRect(Rectangle{0, 0, width, static_cast<double>(height)});
    l->backdrop_ = std::make_shared<Quad>(width, height, 0x000000);
    // Nearly invisible, yet it gives content_ an area to touch between the slots.
    l->backdrop_->setAlpha(0.0001);
    l->content_->addChild(l->backdrop_);
    l->addChild(l->content_);
    l->content_->addEventListener(Event::kTouch, EventListener(l, &ChipListSprint::onTouch));
    return l;
}

void ChipListSprint::updateDatas(std::vector<Entry> datas, int showPage, bool isShow) {
    datas_ = std::move(datas);
    // Rounds up and stays at 1 or more: 12 entries at five a page make 3 pages, no entries make 1.
    // A requested page past the end is pulled back, as when a filter shortens the list.
    maxPage_ = std::max(1, (static_cast<int>(datas_.size()) + perPage_ - 1) / perPage_);
    currentPage_ = std::clamp(showPage, 1, maxPage_);
    // With isShow false the slots on screen keep their old entries until a page is next built.
    if (isShow) showNow();
}

std::shared_ptr<ChipPanleItem> ChipListSprint::takeRow() {
    if (!pool_.empty()) {
        auto row = pool_.back();
        pool_.pop_back();
        return row;
    }
    auto row = ChipPanleItem::create();
    row->setScale(scale_);
    return row;
}

void ChipListSprint::release(const std::shared_ptr<ChipPanleItem>& row) {
    // A tween left running would go on moving the slot after another page has taken it from the
    // pool.
    Juggler::main().removeTweens(row.get());
    row->removeFromParent();
    row->clear();
    row->setVisible(true);
    pool_.push_back(row);
}

void ChipListSprint::showNow() {
    // Cancels a page turn in progress; otherwise its build would add a second set of slots over
    // this one.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    for (auto* list : {&shown_, &leaving_}) {
        auto rows = std::move(*list);
        list->clear();
        for (auto& r : rows) release(r);
    }
    content_->setPosition(0, 0);
    int from = (currentPage_ - 1) * perPage_, to = std::min(currentPage_ * perPage_, dataCount());
    for (int i = from; i < to; ++i) {
        auto row = takeRow();
        row->update(datas_[static_cast<std::size_t>(i)]);
        int k = i - from;
        // gap_ is the distance from one slot's left edge to the next, not the space between them:
        // at 189 the fourth slot starts at 567.
        row->setPosition((k % columns_) * static_cast<double>(gap_), (k / columns_) * 250.0);
        content_->addChild(row);
        shown_.push_back(row);
    }
    if (changPage_) changPage_();
}

void ChipListSprint::setCurrentPage(int page) {
    int target = std::clamp(page, 1, maxPage_);
    turn(target, target < currentPage_);
}

// May interrupt an earlier turn, whose leftover slots go back to the pool first. currentPage_
// changes at once, but the new slots and the changPage_ call wait for build.
void ChipListSprint::turn(int page, bool backwards) {
    auto keep = sharedFrom(this);
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    for (auto& r : leaving_) release(r);
    leaving_.clear();
    backwards_ = backwards;
    currentPage_ = page;
    auto rows = std::move(shown_);
    shown_.clear();
    int visible = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto& row = rows[k];
        Juggler::main().removeTweens(row.get());
        if (!row->visible()) {
            release(row);
            continue;
        }
        leaving_.push_back(row);
        auto tw = Juggler::main().tween(row, kSlide);
        tw->setDelay(kStep * static_cast<double>(k));
        // Forward turns leave past the left edge, backward ones past the right, and build brings
        // the new slots in from the opposite side.
        tw->animate(TweenProperty::X, backwards ? width_ : -static_cast<double>(gap_));
        std::weak_ptr<ChipPanleItem> weak = row;
        tw->onComplete(Callback<>::bind(this, [this, weak] {
            auto r = weak.lock();
            // Only a slot still in leaving_ is released, so none enters the pool twice.
            auto it = r ? std::find(leaving_.begin(), leaving_.end(), r) : leaving_.end();
            if (it == leaving_.end()) return;
            leaving_.erase(it);
            release(r);
        }));
        ++visible;
    }
    // Waits until the last slot is out: with five, the last starts at 0.20 s and ends at 0.35 s,
    // and build runs at 0.40 s.
    pending_ = Juggler::main().delayCall(Callback<>(this, &ChipListSprint::build), kSlide + kStep * visible);
}

void ChipListSprint::build() {
    pending_.reset();
    for (auto& r : leaving_) release(r);
    leaving_.clear();
    // Undoes the offset a swipe left on content_, as the slots' target places count from zero.
    content_->setPosition(0, 0);
    int from = (currentPage_ - 1) * perPage_, to = std::min(currentPage_ * perPage_, dataCount());
    for (int i = from; i < to; ++i) {
        int k = i - from;
        auto row = takeRow();
        row->update(datas_[static_cast<std::size_t>(i)]);
        row->setPosition(backwards_ ? -static_cast<double>(gap_) : width_, (k / columns_) * 250.0);
        content_->addChild(row);
        shown_.push_back(row);
        auto tw = Juggler::main().tween(row, kSlide);
        tw->setDelay(kStep * k);
        tw->animate(TweenProperty::X, (k % columns_) * static_cast<double>(gap_));
    }
    if (changPage_) changPage_();
}

void ChipListSprint::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*content_, TouchPhase::Began) : nullptr;
    // A set stage_ means a gesture is already being followed, so a second finger can't restart it.
    if (!t || stage_) return;
    Stage* st = stage();
    if (!st) return;
    downX_ = lastX_ = static_cast<int>(t->globalX / Core::scale);
    downY_ = static_cast<int>(t->globalY / Core::scale);
    dragging_ = horizontal_ = false;
    Juggler::main().removeTweens(content_.get());
    stage_ = st;
    // Listening on the stage keeps the drag going when the finger leaves the list.
    st->addEventListener(Event::kTouch, EventListener(this, &ChipListSprint::onStageTouch));
}

void ChipListSprint::stopFollowing() {
    if (stage_) stage_->removeEventListener(Event::kTouch, EventListener(this, &ChipListSprint::onStageTouch));
    stage_ = nullptr;
}

void ChipListSprint::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    auto keep = sharedFrom(this);
    int x = static_cast<int>(t.globalX / Core::scale), y = static_cast<int>(t.globalY / Core::scale);
    int dx = std::abs(x - downX_), dy = std::abs(y - downY_);
    if (t.phase == TouchPhase::Moved) {
        // lastX_ advances even before the drag has started, so the first shift is a single move's
        // step and the row doesn't jump by the start distance.
        int last = lastX_;
        lastX_ = x;
        if (!dragging_) {
            // The tab hands vertical gestures to nobody; a sideways one starts a drag past the start distance.
            if (dx < dy) return;
            if (dx > 20 * Core::scale || dy > 20 * Core::scale) {
                dragging_ = true;
                horizontal_ = dy < dx;
            }
            return;
        }
        if (horizontal_) content_->setX(content_->x() + (x - last));
        return;
    }
    if (t.phase != TouchPhase::Ended) return;
    stopFollowing();
    double off = content_->x();
    // A third of the width, at most 100: the tab's 940 gives 100, a width of 240 would give 80.
    double flip = std::min(width_ / 3, 100.0);
    bool wasHorizontal = dragging_ && horizontal_;
    dragging_ = horizontal_ = false;
    if (wasHorizontal && off < -flip && currentPage_ < maxPage_) return turn(currentPage_ + 1, false);
    if (wasHorizontal && off > flip && currentPage_ > 1) return turn(currentPage_ - 1, true);
    // A plain tap, too short a swipe, or a swipe beyond the first or last page ends here and
    // slides back.
    Juggler::main().tween(content_, kSettle)->moveTo(0, 0);
}

void ChipListSprint::onDispose() {
    // The stage listener and the delayed build are held outside the list and would otherwise still
    // call into it.
    stopFollowing();
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    // Pooled slots have no parent, so disposing the children alone would miss them.
    for (auto* list : {&shown_, &leaving_, &pool_}) {
        for (auto& r : *list) {
            Juggler::main().removeTweens(r.get());
            r->dispose();
        }
        list->clear();
    }
    currentPage_ = 1;
    content_->setPosition(0, 0);
    changPage_.reset();
    Sprite::onDispose();
}

// --- the tab ---

std::shared_ptr<ChipPanle> ChipPanle::create() {
    auto p = std::make_shared<ChipPanle>();
    // Five slots 180 wide at a pitch of 189 fit into 940: the last spans 756 to 936.
    p->list_ = ChipListSprint::create(940, 330, 189, 5, 1, 1, Callback<>(p, &ChipPanle::onPage));
    p->addChild(p->list_);
    p->dots_ = PageShowSp::create(940, 30, "pageSelecterUnselect", "pageSelecterSelect");
    p->dots_->setY(310);
    p->addChild(p->dots_);
    return p;
}

void ChipPanle::update(int quality, int position) {
    std::vector<std::shared_ptr<PlayerChip>> stacks;
    if (auto* pm = players()) {
        for (auto& chip : pm->getExitsAllChipsExceptAllMatchChip()) {
            auto p = chip->player();
            if (!p) continue;
            if (quality != -1 && QualitySelect::getDisplayQuality(p->quality) != quality) continue;
            if (position != -1 && p->position != position) continue;
            stacks.push_back(chip);
        }
    }
    // Rounds up to whole pages, at least one: 0 stacks give 5 entries, 7 give 10. The added nulls
    // appear as empty slots.
    std::size_t n = std::max<std::size_t>(5, (stacks.size() + 4) / 5 * 5);
    stacks.resize(n);
    list_->updateDatas(std::move(stacks), list_->currentPage());
}

void ChipPanle::onPage() {
    // List pages count from 1, the dots from 0.
    dots_->update(list_->currentPage() - 1, (list_->dataCount() + 4) / 5);
}

void ChipPanle::onDispose() {
    if (dots_) dots_->dispose();
    if (list_) list_->dispose();
    BaseSprint::onDispose();
}

}  // namespace dugout
