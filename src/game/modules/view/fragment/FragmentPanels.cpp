/*
 * Fills the two fragment lists from the player manager's data and sends the request that a tapped
 * row leads to. Every draw of the compose list goes through stacks(), whether a tab, the filter or
 * the stack event set it off, so nothing is kept between draws but the chosen list and quality. A
 * successful request brings up only a toast; the lists change when UPDATE_CHIPS or UPDATE_Players
 * arrives and runs show(). Each panel registers its handler in create() and takes it back in
 * onDispose().
 */
#include "game/modules/view/fragment/FragmentPanels.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/fragment/FQualitySelect.h"
#include "game/modules/view/teamplayer/QualitySelect.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/CheckBoxL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
constexpr TextId kNoneReady{600000241}, kNoneGathering{600000242};
constexpr TextId kGain{50001000}, kReadyTab{50001001}, kNotReadyTab{50001002}, kWildcards{50001003},
    kUseWildcards{50001004}, kOwn{50001005}, kUsable{50001006}, kAskDecompose{50001011}, kDecomposed{50001012},
    kComposed{50001020}, kNotReadyToast{50001021}, kOk{50000195}, kCancel{50000196};
// Both lists start at this quality: stacks() drops lower footballers itself, while cards() passes
// the limit to the player manager's query.
constexpr int kMinQuality = 3;
constexpr int kBabyType = 2;
constexpr double kListW = 710, kListH = 405, kListY = 70;
constexpr double kScrollW = 677, kScrollH = 470;

// Null while the game manager holds no player manager, so callers test it first. The raw pointer
// doesn't keep the manager alive and is used only within the call that fetched it.
PlayerManager* players() {
    return GameManager::getInstance().playerManager.get();
}

int ownedWildcards() {
    auto* pm = players();
    return pm ? pm->getAllMatchChipCount() : 0;
}
}  // namespace

// ---- a stack's row ----

int FragmentItem::usableWildcards(const PlayerChip& chip, int owned) {
    // The integer division drops the remainder. A need of 25 allows 12 wildcards, so a club owning
    // 40 may use 12 and one owning 8 may use all 8.
    return std::min(owned, chip.getNeedChipCount() / 2);
}

void FragmentItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("fragment_itemBg"), true, kWidth, kHeight);
    name_ = UiFactory::creatTextField(this, 112, 8, 380, 44, "", 32, 0xFFFFFF, true);
    name_->setAutoScale(true);
    count_ = UiFactory::creatTextField(this, 112, 60, 200, 36, "", 24, 0xDFE8F5);
    wildcards_ = UiFactory::creatTextField(this, 316, 60, 200, 36, "", 24, 0xFFD34D);
    badge_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("fragment_composition"));
    // Measured from the texture's size: 16 in from the right edge and centred in height. A badge
    // 100 wide and 40 high lands at 670 - 100 - 16 = 554 and (112 - 40) / 2 = 36.
    badge_->setPosition(kWidth - badge_->width() - 16, (kHeight - badge_->height()) / 2);
    badge_->setVisible(false);
}

void FragmentItem::update(const std::any& value) {
    // The texts and pictures are made at the first fill and reused by later ones; name_ stands for
    // the whole set.
    if (!name_) build();
    // The last fill's card goes before the new value is looked at, so a row that turns out empty
    // doesn't keep showing it.
    if (card_) card_->removeFromParent(true);
    card_.reset();
    // The value must hold exactly a shared_ptr<PlayerChip>, as draw() stores it. The pointer form
    // of any_cast gives null for another type instead of throwing, and the row is then blanked.
    const auto* chip = std::any_cast<std::shared_ptr<PlayerChip>>(&value);
    chip_ = chip ? *chip : nullptr;
    auto player = chip_ ? chip_->player() : nullptr;
    if (!player) {
        name_->setText("");
        count_->setText("");
        wildcards_->setText("");
        badge_->setVisible(false);
        return;
    }
    // A fresh fragment card for every fill: the row may now show another footballer.
    card_ = FragmentPanel::create(*player);
    // With touch off, a tap on the card is left to the row instead of being taken by the card.
    card_->setTouchable(false);
    // Fits the card to 110 of the row's 112 units of height: one 220 high is scaled by 0.5. The
    // lower bound of 1 prevents a division by zero when a card reports no height.
    card_->setScale(110.0 / std::max(1.0, card_->height()));
    card_->setPosition(4, 1);
    // Index 1 puts the card over the background, which build() makes first, and under the texts
    // and the badge.
    addChildAt(card_, 1);
    const int owned = ownedWildcards();
    name_->setText(player->name);
    count_->setText(LanguageBag::getWords(kOwn) + std::to_string(chip_->count) + "/" +
                    std::to_string(chip_->getNeedChipCount()));
    wildcards_->setText(LanguageBag::getWords(kUsable) + std::to_string(usableWildcards(*chip_, owned)));
    // The same test with the same wildcard count as in stacks(), so the badge agrees with the tab
    // the row is listed under.
    badge_->setVisible(chip_->isYijiqi(owned));
    setName("fragment.row" + std::to_string(chip_->playerId));
}

void FragmentItem::onDispose() {
    // A row that was never filled, or was last filled without a footballer, has no card.
    if (card_) card_->dispose();
    card_.reset();
    PageBaseItem::onDispose();
}

// ---- the compose panel ----

std::vector<std::shared_ptr<PlayerChip>> FragmentCompositionPanel::stacks(int list, int quality) {
    std::vector<std::shared_ptr<PlayerChip>> out;
    auto* pm = players();
    if (!pm) return out;
    // Readiness is counted afresh from the stacks as they stand.
    const int owned = pm->getAllMatchChipCount();
    for (auto& chip : pm->getAllChips()) {
        auto p = chip ? chip->player() : nullptr;
        // The lower limit is checked on the stored quality, before the conversion that the filter
        // below needs.
        if (!p || p->quality < kMinQuality) continue;
        if (quality != -1 && QualitySelect::getDisplayQuality(p->quality) != quality) continue;
        // A stack stays when its readiness equals what the list asks for. Every list value other
        // than kReady means the stacks that are not ready.
        if (chip->isYijiqi(owned) != (list == kReady)) continue;
        out.push_back(chip);
    }
    return out;
}

std::shared_ptr<FragmentCompositionPanel> FragmentCompositionPanel::create() {
    auto p = std::make_shared<FragmentCompositionPanel>();
    p->build();
    // The handler is built from the shared pointer, so registering has to wait until the panel
    // exists. onDispose() names the same event and method to remove it.
    EventDrive::registerEvent(PlayerManager::UPDATE_CHIPS, EventHandler(p, &FragmentCompositionPanel::onChips));
    return p;
}

void FragmentCompositionPanel::build() {
    setName("fragment.compose");
    tabs_ = TabBarL::create(UiFactory::texture("fragment_listTab"), UiFactory::texture("fragment_listTabSelected"),
                            Callback<const Value&>(this, &FragmentCompositionPanel::onList), 115, true);
    tabs_->selectColor = 0x000000;
    tabs_->addBtn(Value(kReady), LanguageBag::getWords(kReadyTab), 0xFFFFFF, 24)->setName("fragment.ready");
    tabs_->addBtn(Value(kNotReady), LanguageBag::getWords(kNotReadyTab), 0xFFFFFF, 24)->setName("fragment.notReady");
    addChild(tabs_);

    UiFactory::creatTextField(this, 428, 6, 124, 44, LanguageBag::getWords(kWildcards), 24, 0xFFFFFF, true, "right");
    owned_ = UiFactory::creatTextField(this, 552, 6, 54, 44, "0", 24, 0xFFD34D, true);
    UiFactory::creatTextField(this, 598, 6, 64, 44, LanguageBag::getWords(kUseWildcards), 24, 0xFFFFFF, true, "right");
    useWildcards_ =
        CheckBoxL::create(UiFactory::texture("fragment_unSelected"), UiFactory::texture("fragment_selected"));
    useWildcards_->setPosition(666, 6);
    useWildcards_->setName("fragment.useWildcards");
    // Ticked at the start, so a composition may use wildcards unless the player clears the box;
    // compose() sends its state with the request.
    useWildcards_->select();
    addChild(useWildcards_);

    rows_ = PageList::create<FragmentItem>(kListW, static_cast<int>(kListH), kRowPitch, kPerPage);
    rows_->setName("fragment.rows");
    rows_->setPosition(0, kListY);
    rows_->addClickFunction<FragmentItem>(Callback<DisplayObject&>(this, &FragmentCompositionPanel::onRow));
    addChild(rows_);
    dots_ = PageSelecter::create(rows_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kListY + kListH + 10, kListW / 2);

    // Over the list, which its open entries cover.
    select_ = FQualitySelect::create();
    select_->setPosition(236, 0);
    select_->setName("fragment.quality");
    select_->clickFunction = Callback<int>(this, &FragmentCompositionPanel::onQuality);
    addChild(select_);
}

// Also runs after each stack event, so the tab can change under the player: once the last ready
// stack has been composed, the list turns to the stacks not yet ready. The filter counts as well:
// with gold chosen and only orange stacks ready, the second list opens.
void FragmentCompositionPanel::show() {
    // The ready list when something is ready, else the other; the selection draws it.
    tabs_->selectBtnById(Value(stacks(kReady, quality_).empty() ? kNotReady : kReady));
    owned_->setText(std::to_string(ownedWildcards()));
}

void FragmentCompositionPanel::onList(const Value& id) {
    // The id is the one given to addBtn(), kReady or kNotReady. It is stored before drawing
    // because draw() reads it from list_.
    list_ = static_cast<int>(id.asInt());
    draw();
}

void FragmentCompositionPanel::onQuality(int quality) {
    // The list stays chosen, even when the filter empties it.
    quality_ = quality;
    draw();
}

void FragmentCompositionPanel::draw() {
    PageList::Data data;
    for (auto& chip : stacks(list_, quality_)) data.emplace_back(chip);
    // The two lists have different words for being empty, so the text is set anew on each draw.
    rows_->setEmptyText(LanguageBag::getWords(list_ == kReady ? kNoneReady : kNoneGathering));
    rows_->updateDatas(std::move(data));
}

void FragmentCompositionPanel::onRow(DisplayObject& row) {
    auto* item = dynamic_cast<FragmentItem*>(&row);
    // A row filled without a stack ignores the tap.
    if (item && item->chip()) compose(*item->chip());
}

void FragmentCompositionPanel::compose(const PlayerChip& chip) {
    // Tested again with the wildcards owned at this moment, since the row and its badge were drawn
    // from an earlier count.
    if (!chip.isYijiqi(ownedWildcards())) {
        UpClew::addClew(LanguageBag::getWords(kNotReadyToast));
        return;
    }
    // The server decides whether the wildcards the box allows are enough; the new card and stacks come by push.
    if (!NetManager::teamPlayerService || !players()) return;
    // The reply is tied to the player manager and captures nothing of the panel, so the toast
    // doesn't depend on this screen still being open.
    NetManager::teamPlayerService->synthesizePlayerChip(
        Value(double(chip.playerId)), Value(useWildcards_->isSelected()),
        BaseService::Reply::bind(gm.playerManager,
                                 [](const Value&) { UpClew::addClew(LanguageBag::getWords(kComposed)); }));
}

void FragmentCompositionPanel::onChips(const EventPayload&) {
    show();
}

void FragmentCompositionPanel::onDispose() {
    // Removed first, so no stack event can call show() on children that are already disposed of.
    EventDrive::removeEvent(PlayerManager::UPDATE_CHIPS, EventHandler(this, &FragmentCompositionPanel::onChips));
    if (dots_) dots_->dispose();
    if (rows_) rows_->dispose();
    if (select_) select_->dispose();
    BaseSprint::onDispose();
}

// ---- a card's row ----

std::shared_ptr<DecomposeFragmentItem> DecomposeFragmentItem::create(std::shared_ptr<DataModules::TeamPlayer> card) {
    // The card must not be null, as it is read at once; cards() leaves null ones out. The row is
    // filled only here, and a changed squad gets new rows.
    auto r = std::make_shared<DecomposeFragmentItem>();
    auto* s = r.get();
    r->card_ = std::move(card);
    // Looked up once and kept, so the row's text and the question in decompose() name the same
    // number.
    r->gain_ = PlayerConfigCofobj::getGainChipCount(r->card_->quality());
    r->setName("fragment.card" + std::to_string(r->card_->id));
    UiFactory::creatImage(s, 0, 0, UiFactory::texture("fragment_itemBg"), true, kWidth, kHeight);
    r->panel_ = NewPlayerCardPanel::borrow();
    r->panel_->setTeamPlayer(r->card_);
    // Scaled by the nominal card height to 100 units. With the offset of 6 this leaves 6 above and
    // 6 below in a row of 112.
    r->panel_->setScale(100.0 / NewPlayerCardPanel::CARD_H);
    r->panel_->setPosition(24, 6);
    r->panel_->setTouchable(false);
    r->addChild(r->panel_);
    auto name = UiFactory::creatTextField(s, 112, 8, 380, 44, r->card_->name(), 32, 0xFFFFFF, true);
    name->setAutoScale(true);
    UiFactory::creatTextField(s, 112, 60, 360, 36, LanguageBag::getWords(kGain) + std::to_string(r->gain_), 24,
                              0xFFD34D);
    auto badge = UiFactory::creatImage(s, 0, 0, UiFactory::texture("fragment_dissoluble"));
    badge->setPosition(kWidth - badge->width() - 16, (kHeight - badge->height()) / 2);
    return r;
}

void DecomposeFragmentItem::onDispose() {
    if (panel_) panel_->dispose();
    panel_.reset();
    BaseSprint::onDispose();
}

// ---- the decompose panel ----

std::vector<std::shared_ptr<DataModules::TeamPlayer>> DecomposeFragmentPanel::cards() {
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> out;
    auto* pm = players();
    if (!pm) return out;
    // The manager has already applied the quality limit. What remains is to drop cards without
    // footballer data, whose type couldn't be read, those in use, and the baby type.
    for (auto& c : pm->getTeamPlayerListByQuality(kMinQuality)) {
        auto p = c ? c->player() : nullptr;
        if (!p || c->isMainPlayer() || p->type == kBabyType) continue;
        out.push_back(c);
    }
    return out;
}

std::shared_ptr<DecomposeFragmentPanel> DecomposeFragmentPanel::create() {
    auto p = std::make_shared<DecomposeFragmentPanel>();
    p->setName("fragment.decompose");
    p->scroll_ = ScrollSprint::create(kScrollW, static_cast<int>(kScrollH), false, 0, 0, -1, -1, false);
    p->scroll_->setName("fragment.cards");
    // The scroll list reports the tapped row, so the rows register no touch listeners of their
    // own.
    p->scroll_->addClickFunction<DecomposeFragmentItem>(Callback<DisplayObject&>(p, &DecomposeFragmentPanel::onRow));
    p->addChild(p->scroll_);
    EventDrive::registerEvent(PlayerManager::UPDATE_Players, EventHandler(p, &DecomposeFragmentPanel::onPlayers));
    return p;
}

void DecomposeFragmentPanel::show() {
    // Back to the top; the old rows go with their cards.
    scroll_->clear(true, true);
    // The scroll list and rows_ share ownership of the rows, so both are emptied; otherwise rows()
    // would still hand out the old ones.
    rows_.clear();
    // Rows are placed by hand at 0, 120, 240 and so on; with a height of 112 that leaves a gap of
    // 8.
    double y = 0;
    for (auto& c : cards()) {
        auto row = DecomposeFragmentItem::create(c);
        row->setY(y);
        scroll_->addItem(row);
        rows_.push_back(row);
        y += kRowPitch;
    }
}

void DecomposeFragmentPanel::onRow(DisplayObject& row) {
    if (auto* item = dynamic_cast<DecomposeFragmentItem*>(&row)) decompose(*item);
}

void DecomposeFragmentPanel::decompose(const DecomposeFragmentItem& row) {
    // Only the id goes into the callbacks. A squad event can rebuild the rows while the box is
    // open, and the reference to this row would then be dangling.
    const int id = row.card()->id;
    // Bound to the club manager: the answer's toast shows even when the screen has been left meanwhile.
    auto owner = gm.playerManager;
    if (!owner) return;
    Alert::show(
        LanguageBag::getWords(kAskDecompose, {Value(double(row.gain()))}),
        Callback<>::bind(owner,
                         [id] {
                             // Tested when the box is answered, which may be long after it was
                             // opened.
                             if (!NetManager::teamPlayerService) return;
                             NetManager::teamPlayerService->disintegrationPlayer(
                                 Value(double(id)),
                                 BaseService::Reply::bind(GameManager::getInstance().playerManager, [](const Value&) {
                                     UpClew::addClew(LanguageBag::getWords(kDecomposed));
                                 }));
                         }),
        LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

void DecomposeFragmentPanel::onPlayers(const EventPayload&) {
    show();
}

void DecomposeFragmentPanel::onDispose() {
    EventDrive::removeEvent(PlayerManager::UPDATE_Players, EventHandler(this, &DecomposeFragmentPanel::onPlayers));
    // The panel's own pointers go before the scroll list clears the same rows.
    rows_.clear();
    if (scroll_) {
        scroll_->clear(true, true);
        scroll_->dispose();
    }
    BaseSprint::onDispose();
}

}  // namespace dugout
