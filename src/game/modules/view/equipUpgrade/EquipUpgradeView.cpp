/*
 * Runs the screen that upgrades one piece of equipment by using up others as material. show()
 * stores the piece and an optional card, and build() draws the whole screen from them, with a grid
 * of candidate records. Cells write their selection into those shared records, from which the
 * preview, the selection limit and the request all read. onUpgrade sends the chosen ids and blocks
 * further requests through free_; an update event for the same piece swaps in the new object and
 * rebuilds, while an error only lifts the block.
 */
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/PosIcon.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "platform/core/Num.h"

namespace dugout {

namespace {

constexpr double kGridX = 208, kGridY = 343;
// The upgrade button's place on the full stage, its picture's width, and the least room left beside the chat button.
constexpr double kUpgradeX = 575, kUpgradeWidth = 430, kChatGap = 10;
// Indexed by the piece's type, 1 to 4; entry 0 is a filler, and build() checks the range before
// reading.
const char* const kRoleWord[] = {"", "前锋", "后卫", "守门员", "中锋"};

// Falls back to a static empty catalogue, so callers can always look up a row and simply find none
// while the manager or its list is absent. Otherwise the reference points into the manager's own
// list.
const EquipRules::Catalogue& catalogue() {
    static const EquipRules::Catalogue none;
    auto& gm = GameManager::getInstance();
    return gm.equipManager && gm.equipManager->allEquipmentList ? *gm.equipManager->allEquipmentList : none;
}

}  // namespace

EquipUpgradeItem::EquipUpgradeItem() {
    grid_ = EquipGrid::create(UiFactory::texture("equip_null_big_bg"), 0.9, "gridDeactiveIcon");
    grid_->setTouchable(false);
    addChild(grid_);
    frame_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("eqUp_img1"), false, 114, 114);
    frame_->setVisible(false);
    // The almost transparent quad covers the cell and takes its touches, since the grid below is
    // set not to.
    UiFactory::creatQuad(this, 0, 0, 114, 114, 0.01, 0x000000, true);
}

// The cell only mirrors its record. The selected flag lives in the shared record, so a choice
// survives paging, when cells are given other records.
void EquipUpgradeItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    const auto* r = std::any_cast<std::shared_ptr<Record>>(&value);
    record_ = r ? *r : nullptr;
    grid_->clear();
    if (!record_) return;
    // Only two looks are used here: a locked record stays locked, and any other status is drawn as
    // open.
    grid_->setStatus(record_->status == EquipGrid::LOCKED ? EquipGrid::LOCKED : EquipGrid::OPEN);
    const auto& m = record_->itemData;
    if (record_->status == EquipGrid::LOCKED || !m) {
        grid_->changBg(UiFactory::texture("equip_null_bg"));
    } else {
        grid_->changBg(UiFactory::texture(m->exclusivePlayerId != 0 ? "equip_small_bg_2" : "equip_small_bg"));
        grid_->setItemData(static_cast<const Equipment&>(*m));
    }
    frame_->setVisible(record_->selected);
}

void EquipUpgradeItem::clear() {
    frame_->setVisible(false);
    grid_->clear();
}

bool EquipUpgradeItem::isSelected() const {
    return record_ && record_->selected;
}

// Empty and locked cells refuse selection. The flag is written to the record the view also holds,
// so selectedCount, preview and onUpgrade see it at once.
void EquipUpgradeItem::setSelected(bool value) {
    if (!record_ || !record_->itemData || record_->status == EquipGrid::LOCKED) return;
    record_->selected = value;
    frame_->setVisible(value);
}

// Returns null when the piece belongs to no known player, which the caller has to check. The card
// shown is the strongest one owned of that player; when the club has none, one is made from the
// player id, so the panel can still show a base strength.
std::shared_ptr<EquipUpPlayerCard> EquipUpPlayerCard::create(const UserEquipment& piece) {
    auto player = PlayerCofObj::get(piece.exclusivePlayerId);
    if (!player) return nullptr;
    auto c = std::make_shared<EquipUpPlayerCard>();
    auto& gm = GameManager::getInstance();
    std::shared_ptr<DataModules::TeamPlayer> best;
    if (gm.playerManager)
        for (const auto& card : gm.playerManager->teamPlayerList)
            if (card && card->playerId == piece.exclusivePlayerId &&
                (!best || DataModules::PlayerUtile::getBaseCap(*card) > DataModules::PlayerUtile::getBaseCap(*best)))
                best = card;
    if (!best) best = DataModules::TeamPlayer::getTeamPlayerByPlayerId(piece.exclusivePlayerId);
    c->card_ = best;
    const int base = best ? DataModules::PlayerUtile::getBaseCap(*best) : 0;
    // The piece's strength is scaled by the exclusive rate in thousandths, and both figures are
    // then shown in hundredths. A strength of 5000 at a rate of 200 gives 5000 x 200 / 1000 =
    // 1000, shown as 10. The integer division drops the remainder, so a base of 12345 is shown as
    // 123.
    const int bonus = toInt(static_cast<double>(EquipRules::pieceStrength(player->position, piece)) *
                            ConfigCofObj::getExclusiveRate() / 1000);
    c->base_ = base / 100;
    c->bonus_ = bonus / 100;
    auto portrait = ImageL::getInstance();
    portrait->setShownSize(180, 220);
    portrait->updateTextureByUrl(Config::getPortraitResourceUrl("portrait" + std::to_string(player->logoId)));
    c->addChild(portrait);
    UiFactory::creatImage(c.get(), 0, 180, UiFactory::texture("eqUp_img16"), false, 180, 80);
    auto pos = PosIcon::create();
    pos->setPosAndColor(player->position, player->quality);
    pos->setPosition(6, 188);
    pos->setScale(0.6);
    c->addChild(pos);
    UiFactory::creatTextField(c.get(), 50, 186, 126, 30, player->name, 22, 0xFFFFFF, true)->setAutoScale(true);
    auto gray = NumberFontUtil::getFontSprite(std::to_string(c->base_), "eqUp_grayNum", -51);
    gray->setScale(0.35);
    gray->setPosition(10, 222);
    c->addChild(gray);
    // The gray number is drawn at 0.35, so its width is scaled by the same factor to find where it
    // ends: a width of 200 puts the plus sign at 12 + 70 = 82. The green number then follows the
    // plus sign. Changing the scale means changing this factor too.
    auto plus = UiFactory::creatImage(c.get(), 12 + gray->width() * 0.35, 224, UiFactory::texture("eqUp_img15"));
    auto green = NumberFontUtil::getFontSprite(std::to_string(c->bonus_), "eqUp_greenNum", -51);
    green->setScale(0.35);
    green->setPosition(plus->x() + plus->width() + 2, 222);
    c->addChild(green);
    // A nearly invisible button laid over the card takes the tap; it is added last so that it lies
    // on top of the pictures.
    auto tap = UiFactory::creatButton(c.get(), 0, 0, UiFactory::texture("eqUp_cardHit"),
                                      Callback<const Value&>(c, &EquipUpPlayerCard::onTap));
    tap->setAlpha(0.01);
    tap->setName("footballerCard");
    return c;
}

void EquipUpPlayerCard::onTap(const Value&) {
    if (card_) GuidePlayerAlert::show("", card_->player());
}

// Both values are stored before the view opens, because build() reads them. A null player is valid
// and decides where the back button leads.
void EquipUpgradeView::show(std::shared_ptr<UserEquipment> piece, std::shared_ptr<DataModules::TeamPlayer> player) {
    equipment = std::move(piece);
    teamPlayer = std::move(player);
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_UPGRADE);
}

// Makes one record per cell, filled up to whole blocks of 12, which is two pages of six. The + 1
// means at least one locked cell follows the open ones: a shown storage of 30 gives 3 blocks, so
// 36 cells with 6 locked, and 24 also gives 36, with 12 locked. Candidates fill the cells from the
// front, and the remaining records have no piece.
std::vector<std::shared_ptr<EquipUpgradeItem::Record>> EquipUpgradeView::cellsOf(
    int storageSize, const std::vector<std::shared_ptr<UserEquipment>>& candidates,
    const std::shared_ptr<UserEquipment>& piece) {
    storageSize = EquipRules::shownStorage(storageSize);
    const int blocks = storageSize / 12 + 1;
    std::vector<std::shared_ptr<EquipUpgradeItem::Record>> out;
    for (int i = 0; i < blocks * 12; ++i) {
        auto r = std::make_shared<EquipUpgradeItem::Record>();
        r->status = i < storageSize ? EquipGrid::OPEN : EquipGrid::LOCKED;
        r->equipment = piece;
        if (i < static_cast<int>(candidates.size())) r->itemData = candidates[static_cast<std::size_t>(i)];
        out.push_back(std::move(r));
    }
    return out;
}

// Counts the unworn and the worn pieces together. Exclusive pieces match by player id alone;
// ordinary ones match by type and quality, and in the unworn list they must also be in the
// STATE_BACK_ING state. The grade is not compared, so pieces of different grades count alike.
int EquipUpgradeView::ownedCount(const UserEquipment& piece) {
    auto& gm = GameManager::getInstance();
    if (!gm.equipManager) return 0;
    int n = 0;
    const bool exclusive = piece.exclusivePlayerId != 0;
    for (const auto& p : gm.equipManager->userEquipmentList) {
        if (exclusive)
            n += p->exclusivePlayerId == piece.exclusivePlayerId;
        else
            n += p->state == UserEquipment::STATE_BACK_ING && p->type == piece.type && p->quality == piece.quality;
    }
    for (const auto& [card, list] : gm.equipManager->playerEquipmentList)
        for (const auto& p : list)
            n += exclusive ? p->exclusivePlayerId == piece.exclusivePlayerId
                           : p->type == piece.type && p->quality == piece.quality;
    return n;
}

EquipUpgradeView::EquipUpgradeView() : BaseView(UIType::EQUIP_UPGRADE) {
    setName("equipUpgrade");
    addAtlas("equipBaseSource");
    addAtlas("newPlayerInfos");
    addAtlas("equipUpgrade");
    addAtlas("newCard");
    isDestroyAts = true;
}

// 0 stands for no piece or no catalogue row for its type, player and grade; build() must therefore
// test for 0 before dividing by it.
int EquipUpgradeView::getEquipLevelUpExp() const {
    if (!equipment) return 0;
    auto row = EquipRules::rowOf(catalogue(), equipment->type, equipment->exclusivePlayerId, equipment->grade);
    return row ? row->levelUpExp : 0;
}

std::shared_ptr<Equipment> EquipUpgradeView::getNextGradeEquip(const UserEquipment& piece) const {
    return EquipRules::rowOf(catalogue(), piece.type, piece.exclusivePlayerId, piece.grade + 1);
}

std::shared_ptr<Equipment> EquipUpgradeView::getUpgradeEquip(const UserEquipment& piece, int exp) const {
    return EquipRules::previewRow(catalogue(), piece, exp);
}

std::string EquipUpgradeView::pieceIcon(const UserEquipment& piece) {
    return PictureName::equipment(piece.equipmentId, piece.type, piece.quality, piece.exclusivePlayerId);
}

void EquipUpgradeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    build();
}

// Draws everything anew under a fresh body_, so it can run again after each upgrade. The old body
// takes its children with it, and for that reason lines_ is dropped here: preview() would
// otherwise try to remove a sprite of the old body. Without a piece only an empty body remains.
void EquipUpgradeView::build() {
    ++builds_;
    if (body_) body_->removeFromParent(true);
    body_ = std::make_shared<Sprite>();
    addChild(body_);
    lines_.reset();
    auto* b = body_.get();
    if (!equipment) return;
    const auto& piece = *equipment;
    const bool exclusive = piece.exclusivePlayerId != 0;
    UiFactory::creatImage(b, 150, 26, UiFactory::texture("eqUp_panel"), false, 700, 290);
    UiFactory::creatTextField(b, 170, 36, 560, 44, piece.name, 32, 0xFFE27A, true);
    UiFactory::creatImage(b, 176, 90, UiFactory::texture(exclusive ? "eqUp_img3" : "eqUp_img2"), false, 140, 140);
    auto icon = ImageL::getInstance();
    icon->setPosition(190, 104);
    icon->setShownSize(112, 112);
    icon->updateTextureByUrl(PictureName::url(pieceIcon(piece)));
    b->addChild(icon);
    // The upgrade page keeps its own forms: "LV." under the icon and "X " before the owned count.
    UiFactory::creatTextField(b, 176, 236, 140, 32, "LV." + std::to_string(piece.grade), 26, 0xFFFFFF, true, "center");
    UiFactory::creatTextField(b, 340, 92, 200, 30, "当前拥有数量", 22, 0x9FB3CC);
    UiFactory::creatTextField(b, 340, 122, 200, 34, "X " + std::to_string(ownedCount(piece)), 28, 0xFFFFFF, true);
    if (!exclusive && piece.type >= 1 && piece.type <= 4)
        UiFactory::creatTextField(b, 340, 166, 300, 30, std::string("推荐装备给") + kRoleWord[piece.type] + "球员", 22,
                                  0x7FD8FF);
    const int need = getEquipLevelUpExp();
    UiFactory::creatTextField(b, 340, 212, 120, 30, "装备经验", 22, 0x9FB3CC);
    UiFactory::creatTextField(b, 460, 212, 200, 30, std::to_string(piece.exp) + "/" + std::to_string(need), 22,
                              0xFFFFFF, true);
    auto bar = UiFactory::creatBar(b, 340, 246, "eqUp_barBg", "eqUp_bar", 300, 4, 4);
    // Guards the division when no experience is needed, and caps the bar: 150 of 200 gives 75, and
    // 250 of 200 gives 100 instead of overrunning it.
    const int percent = need == 0 ? 0 : std::min(100, toInt(static_cast<double>(piece.exp) / need * 100));
    bar->update(percent, 100, false);
    UiFactory::creatTextField(b, 590, 92, 200, 30, "装备加成", 22, 0x9FB3CC);
    if (exclusive) {
        if (auto card = EquipUpPlayerCard::create(piece)) {
            card->setName("footballer");
            card->setPosition(880, 40);
            b->addChild(card);
        }
    }

    const auto candidates =
        EquipRules::upgradeCandidates(piece, gm.equipManager ? gm.equipManager->getBagEquip() : EquipManager::Pieces{});
    // Fresh records start without any selection, so a rebuild clears the player's choice of
    // materials.
    records_ = cellsOf(gm.playerManager->teamStat->storageSize, candidates, equipment);
    // free_ is still false when this rebuild follows a sent upgrade. The ids sent then should be
    // gone from the new candidates, and each one still listed raises a message. The check needs
    // the new records and the old sent_, so it stands after cellsOf and before free_ is set again.
    if (!free_) {
        for (const auto& r : records_)
            if (r->itemData && std::find(sent_.begin(), sent_.end(), r->itemData->id) != sent_.end())
                UpClew::addClew("升级装备报错，所用的升级装备材料没有删除。");
    }
    free_ = true;
    UiFactory::creatImage(b, kGridX - 20, kGridY - 16, UiFactory::texture("eqUp_gridBg"), false, 760, 150);
    grid_ = PageListSprint::create<EquipUpgradeItem>(720, 120, 120, 120, 6, 1, 1);
    grid_->setName("materials");
    grid_->setPosition(kGridX, kGridY);
    grid_->addClickFunction<EquipUpgradeItem>(Callback<DisplayObject&>(this, &EquipUpgradeView::onCell));
    b->addChild(grid_);
    PageListSprint::Data data;
    for (const auto& r : records_) data.emplace_back(r);
    grid_->updateDatas(std::move(data), 1);
    // Needs records_ and body_ to be in place; with nothing selected it shows the result for no
    // added experience.
    preview();
    if (candidates.empty() && gm.playerManager->team->grade == 13 && gm.guideManager)
        gm.guideManager->setCurrentStep(GUIDE_GROUP);

    auto back = UiFactory::creatButton(b, Core::leftEdge(30), 520, UiFactory::texture("eqUp_img5"),
                                       Callback<const Value&>(this, &EquipUpgradeView::onBack));
    back->setName("back");
    // The upgrade button keeps its place where it fits, and moves left where a squarer window brings the chat
    // button, which stands at its right edge, over the button's right end.
    const double upX = std::min(kUpgradeX, Core::rightEdge(Game::kSpeakerX - kChatGap) - kUpgradeWidth);
    // The limit is taken from the button's right end: if the chat button allows it to reach 1000,
    // the button starts at 1000 - 430 = 570 instead of 575.
    auto up = UiFactory::creatButton(b, upX, 508, UiFactory::texture("eqUp_img6"),
                                     Callback<const Value&>(this, &EquipUpgradeView::onUpgrade));
    up->setName("upgrade");
    // build() runs once per upgrade, so the flag keeps the handler from being registered again
    // with each rebuild.
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipUpgradeView::onEquip));
    }
}

int EquipUpgradeView::selectedCount() const {
    int n = 0;
    for (const auto& r : records_) n += r->selected && r->itemData;
    return n;
}

// Sums the experience of the selected materials, asks for the catalogue row the piece would reach
// with it, and lists the attributes side by side. The old lines are removed first, so it can run
// after every tap. previewTexts_ keeps the same strings that are drawn.
void EquipUpgradeView::preview() {
    if (lines_) lines_->removeFromParent(true);
    lines_ = std::make_shared<Sprite>();
    lines_->setName("preview");
    lines_->setPosition(590, 128);
    body_->addChild(lines_);
    previewTexts_.clear();
    if (!equipment) return;
    int x = 0;
    for (const auto& r : records_)
        if (r->selected && r->itemData) x += EquipRules::materialExp(*r->itemData);
    auto row = getUpgradeEquip(*equipment, x);
    if (!row) return;
    // The row's values are scaled by the coefficient for the piece's quality, given in percent: a
    // coefficient of 200 turns a row value of 40 into 80.
    const double k = EquipRules::entryAt(row->propertyCoefficients, equipment->quality) / 100;
    double y = 0;
    for (const auto& [field, label] : EquipRules::attributes()) {
        const int own = (*equipment).*field;
        // An attribute the piece does not have now is left out. y grows only for drawn lines, so
        // skipped ones leave no gap.
        if (own == 0) continue;
        std::vector<std::string> line = {
            LanguageBag::getWords(label) + (own > 0 ? "+" : "-") + std::to_string(std::abs(own)), "升级后 >",
            std::to_string(toInt(static_cast<double>((*row).*field) * k))};
        UiFactory::creatTextField(lines_.get(), 0, y, 130, 25, line[0], 20, 0xFFFFFF);
        UiFactory::creatTextField(lines_.get(), 130, y, 90, 25, line[1], 20, 0x9FB3CC);
        UiFactory::creatTextField(lines_.get(), 220, y, 80, 25, line[2], 20, 0x4CE07A, true);
        previewTexts_.push_back(std::move(line));
        y += 25;
    }
}

// The limit is tested only when a cell is about to be selected, so taking a material back out
// works even with the maximum chosen. The preview comes after the change because it reads the
// flags from the records.
void EquipUpgradeView::onCell(DisplayObject& target) {
    auto* cell = dynamic_cast<EquipUpgradeItem*>(&target);
    if (!cell || !cell->record() || !cell->record()->itemData || cell->record()->status == EquipGrid::LOCKED) return;
    if (!cell->isSelected() && selectedCount() >= MAX_MATERIALS) {
        UpClew::addClew("最多只可选择5个装备做为升级材料!");
        return;
    }
    cell->setSelected(!cell->isSelected());
    preview();
    if (gm.guideManager) gm.guideManager->nextGuide(GUIDE_GROUP);
}

// Does nothing while an earlier request is open, so the same materials are not sent twice. The two
// refusals, nothing selected and highest grade reached, return before free_ is touched, so the
// player can go on at once.
void EquipUpgradeView::onUpgrade(const Value&) {
    if (!free_ || !equipment) return;
    std::vector<int> ids;
    for (const auto& r : records_)
        if (r->selected && r->itemData) ids.push_back(r->itemData->id);
    if (ids.empty()) {
        UpClew::addClew("还没有选择要用于升级装备的材料!");
        return;
    }
    if (equipment->grade == MAX_GRADE) {
        UpClew::addClew("装备已经是最高级,不可再升级!");
        return;
    }
    // Remembered so that the rebuild after the answer can tell whether the materials are really
    // gone.
    sent_ = ids;
    free_ = false;
    if (gm.guideManager) gm.guideManager->setCurrentStep(GUIDE_GROUP, true);
    std::string joined;
    // The ids travel as one string, with a comma before each but the first: 12 and 15 become
    // "12,15".
    for (int id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    if (gm.equipManager && gm.equipManager->ports.send)
        gm.equipManager->ports.send("EquipmentService.combineBatch",
                                    Value::object({{"activeId", equipment->id}, {"inActiveIds", joined}}), {},
                                    EquipManager::Reply(Callback<const Value&>(this, &EquipUpgradeView::onError)));
}

// Only the block is lifted. The records are left as they are, so the selection stays and the
// player can press the button again.
void EquipUpgradeView::onError(const Value&) {
    free_ = true;
}

// The update event also fires for other pieces, so payloads of another type, null pieces and other
// ids are passed over. Taking the new object before build() matters, since the screen, the
// experience and the candidates are all worked out from it.
void EquipUpgradeView::onEquip(const EventPayload& payload) {
    const auto* piece = std::any_cast<std::shared_ptr<UserEquipment>>(&payload);
    if (!piece || !*piece || !equipment) return;
    // The unworn list may be replaced whole meanwhile: the piece is known by its id.
    if ((*piece)->id != equipment->id) return;
    equipment = *piece;
    build();
}

// With a card the way leads back to its wear screen, handing on the view id that screen had kept;
// without one it leads to the handbook.
void EquipUpgradeView::onBack(const Value&) {
    if (teamPlayer) {
        EquipChangeView::show(teamPlayer, EquipChangeView::_LastViewId);
        return;
    }
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_HANDBOOK);
}

// Resetting the flag together with the handler lets the next build() register again; if it stayed
// true, a reopened view would miss the updates.
void EquipUpgradeView::close() {
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipUpgradeView::onEquip));
    listening_ = false;
    BaseView::close();
}

}  // namespace dugout
