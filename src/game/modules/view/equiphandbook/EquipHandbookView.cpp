/*
 * Counts the club's pieces into entries once, when the screen is built, and afterwards only
 * filters those stored entries. A tab or filter change ends in selectPostion, which refills the
 * entries list; a tap on an entry hides that list and fills the details list from what the cell
 * gathered in its own setData. Both lists stand in the same place and share one row of page dots,
 * with detail_ telling which of them the dots follow. EquipItem borrows the drawing of
 * EquipHandbookItem, and its tabType decides where a tap on it leads. The filter box does not know
 * the view and reports to it through two callbacks.
 */
#include "game/modules/view/equiphandbook/EquipHandbookView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {

// The six quality words use consecutive ids from kQualityFirst, 90000038 to 90000043. kListWord
// follows directly at 90000044, so a seventh quality could not simply extend the run.
constexpr std::int64_t kTitle = 90000030, kTeamCap = 90000031, kOwnedLabel = 90000032, kTabExclusive = 90000033,
                       kTabGeneral = 90000034, kHeadExclusive = 90000035, kHeadGeneral = 90000036, kAll = 90000037,
                       kQualityFirst = 90000038, kListWord = 90000044, kLevel = 102355;
// Five cells at a pitch of 190 make up the 950 width given to both lists; a cell is 180 wide,
// which leaves 10 between neighbours.
constexpr double kListX = 100, kListY = 270, kPitch = 190;
// The filter's options: all, then shoes, clothes, pants and glove.
constexpr std::int64_t kOptionText[] = {kAll, 50000031, 50000032, 50000033, 50000034};

// Hands out a reference, so the empty fallback has to be static to outlive the call. Callers can
// search or loop over the result without checking for a manager first.
const EquipRules::Catalogue& catalogue() {
    static const EquipRules::Catalogue none;
    auto& gm = GameManager::getInstance();
    return gm.equipManager && gm.equipManager->allEquipmentList ? *gm.equipManager->allEquipmentList : none;
}

// Quality 1 reads id 90000038 and quality 6 reads 90000043; a number outside 1 to 6 gives an empty
// word instead of a neighbouring text.
std::string qualityName(int quality) {
    return quality >= 1 && quality <= 6 ? LanguageBag::getWords(kQualityFirst + quality - 1) : "";
}

}  // namespace

// Type 4 owns the lowest of the four word ids, while types 1 to 3 take the next three. The filter
// lists the words in id order, so its option 1 carries the word of type 4: an option number must
// not be used as a type number.
std::string EquipHandbookView::slotName(int type) {
    switch (type) {
        case 1: return LanguageBag::getWords(50000032);
        case 2: return LanguageBag::getWords(50000033);
        case 3: return LanguageBag::getWords(50000034);
        case 4: return LanguageBag::getWords(50000031);
        default: return "";
    }
}

// Reads the manager's lists at the moment of the call, so an entry is a snapshot and does not
// follow later changes. Without a manager the count runs over empty lists.
EquipRules::Entry EquipHandbookView::checkMyEquipNum(int type, int quality) {
    auto& gm = GameManager::getInstance();
    static const EquipManager::Pieces none;
    static const std::map<int, EquipManager::Pieces> nobody;
    return EquipRules::generalEntry(type, quality, gm.equipManager ? gm.equipManager->userEquipmentList : none,
                                    gm.equipManager ? gm.equipManager->playerEquipmentList : nobody);
}

EquipRules::Entry EquipHandbookView::checkMyPlayerEquipNum(int equipId, int playerId) {
    auto& gm = GameManager::getInstance();
    static const EquipManager::Pieces none;
    static const std::map<int, EquipManager::Pieces> nobody;
    auto it = catalogue().find(equipId);
    // An id the catalogue does not hold leaves a null row, which goes to exclusiveEntry as it is.
    // setData tests entry->equip before it draws an exclusive entry.
    auto row = it != catalogue().end() ? it->second : nullptr;
    auto e = EquipRules::exclusiveEntry(row, gm.equipManager ? gm.equipManager->userEquipmentList : none,
                                        gm.equipManager ? gm.equipManager->playerEquipmentList : nobody);
    (void)playerId;  // the row names its footballer
    return e;
}

// Creates every part once, for both kinds of cell; the draw methods only fill and show what they
// need. The name starts at 70, just right of the portrait, which ends at 68. Level and count share
// the line at 186, one at its left end and the other aligned right.
EquipHandbookItem::EquipHandbookItem() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("equip_bg2"), true, WIDTH, HEIGHT);
    icon_ = ImageL::getInstance();
    icon_->setPosition(40, 40);
    icon_->setShownSize(100, 100);
    addChild(icon_);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(8, 8);
    portrait_->setShownSize(60, 60);
    addChild(portrait_);
    name_ = UiFactory::creatTextField(this, 70, 10, 100, 28, "", 20, 0x000000, true, "right");
    name_->setAutoScale(true);
    slot_ = UiFactory::creatTextField(this, 12, 150, 156, 30, "", 24, 0xFFFFFF, true);
    count_ = UiFactory::creatTextField(this, 12, 186, 156, 32, "", 26, 0xFFE27A, true, "right");
    level_ = UiFactory::creatTextField(this, 12, 186, 100, 32, "", 22, 0xFFFFFF, true);
    badge_ = UiFactory::creatImage(this, 120, 90, UiFactory::texture("isequip"));
}

// Must run before each draw, because the draw methods set only their own parts. drawGeneral
// touches neither name, portrait nor alpha, so a cell that last showed an exclusive entry would
// otherwise keep the footballer's face and a dimmed picture. Colours are not reset here; each draw
// method sets its own.
void EquipHandbookItem::reset() {
    for (auto* t : {name_.get(), slot_.get(), count_.get(), level_.get()}) t->setText("");
    icon_->setVisible(false);
    icon_->setAlpha(1);
    portrait_->setVisible(false);
    badge_->setVisible(false);
}

std::string EquipHandbookItem::exclusiveIcon(int footballer, int type) {
    return PictureName::equipment(0, type, 0, footballer);
}

std::string EquipHandbookItem::generalIcon(int type, int quality) {
    return PictureName::equipment(0, type, quality);
}

void EquipHandbookItem::drawExclusive(int footballer, int type, int count) {
    bg_->setTexture(UiFactory::texture("equip_bg1"));
    icon_->setVisible(true);
    icon_->updateTextureByUrl(PictureName::url(exclusiveIcon(footballer, type)));
    // Exclusive entries are listed even when the club owns none of them; half alpha marks that
    // case, next to the text "X0".
    icon_->setAlpha(count == 0 ? 0.5 : 1);
    auto player = PlayerCofObj::get(footballer);
    name_->setText(player ? player->name : "");
    count_->setText("X" + std::to_string(count));
    portrait_->setVisible(true);
    portrait_->updateTextureByUrl(PictureName::url(PictureName::portrait(footballer)));
    slot_->setText(EquipHandbookView::slotName(type));
    // Dark lettering on the gold frame.
    slot_->setColor(0x000000);
    count_->setColor(0x6B3F00);
    level_->setColor(0x6B3F00);
}

void EquipHandbookItem::drawGeneral(int type, int quality, int count) {
    bg_->setTexture(UiFactory::texture("equip_bg2"));
    icon_->setVisible(true);
    icon_->updateTextureByUrl(PictureName::url(generalIcon(type, quality)));
    slot_->setText(EquipHandbookView::slotName(type));
    // The light colours are set again each time, since drawExclusive may have left dark ones on
    // this cell.
    slot_->setColor(0xFFFFFF);
    count_->setColor(0xFFE27A);
    level_->setColor(0xFFFFFF);
    count_->setText("X" + std::to_string(count));
}

// Draws the entry and also prepares what a tap will need: list becomes the data of the details
// page and des its heading. The any must hold exactly an EquipRules::Entry; with another type the
// cell stays blank after the reset.
void EquipHandbookItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    reset();
    const auto* entry = std::any_cast<EquipRules::Entry>(&value);
    if (!entry) return;
    num = static_cast<int>(entry->owned.size());
    list.clear();
    // Each element is wrapped in an any of its own, and EquipItem::setData later tells pieces from
    // the action tile by the exact type stored.
    for (const auto& p : entry->owned) list.emplace_back(p);
    if (entry->tab == 1 && entry->equip) {
        const int footballer = entry->equip->exclusivePlayerId;
        drawExclusive(footballer, entry->equip->type, num);
        auto player = PlayerCofObj::get(footballer);
        des = (player ? player->name : "") + EquipHandbookView::slotName(entry->equip->type) +
              LanguageBag::getWords(kListWord);
        // The tile goes in last, so the details list has at least one cell even for an entry
        // without pieces. Five owned pieces give six cells and therefore a second page.
        list.emplace_back(EquipTile{3, footballer, entry->equip->equipmentId});
    } else {
        drawGeneral(entry->type, entry->quality, num);
        des = qualityName(entry->quality) + EquipHandbookView::slotName(entry->type) + LanguageBag::getWords(kListWord);
        list.emplace_back(EquipTile{4, 0, 0});
    }
}

// Calls the page-list base directly and skips EquipHandbookItem::setData, because the value here
// is an action tile or a single piece, not an entry. useEquip is emptied first, so a cell that
// turns from a piece into a tile does not hold on to the old piece.
void EquipItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    reset();
    useEquip.reset();
    if (const auto* tile = std::any_cast<EquipTile>(&value)) {
        tabType = tile->tabId;
        exclusivePlayerId = tile->exclusivePlayerId;
        equipId = tile->equipId;
        // The tile's id picks its picture, equip_bg3 or equip_bg4. That background is all a tile
        // shows, as reset has hidden or emptied the rest.
        bg_->setTexture(UiFactory::texture("equip_bg" + std::to_string(tile->tabId)));
        return;
    }
    const auto* piece = std::any_cast<std::shared_ptr<UserEquipment>>(&value);
    // Two cases end here: the any holds some other type, or it holds a null pointer.
    if (!piece || !*piece) return;
    useEquip = *piece;
    const auto& p = **piece;
    exclusivePlayerId = p.exclusivePlayerId;
    equipId = p.equipmentId;
    if (p.exclusivePlayerId != 0) {
        tabType = 1;
        drawExclusive(p.exclusivePlayerId, p.type, 1);
    } else {
        tabType = 2;
        drawGeneral(p.type, p.quality, 1);
    }
    count_->setText("X1");
    // Only single pieces show a level. An entry stands for several pieces, whose grades may
    // differ, and leaves this text empty.
    level_->setText(LanguageBag::getWords(kLevel) + std::to_string(p.grade));
    badge_->setVisible(p.state == UserEquipment::STATE_EQUIP_OVER);
}

// A factory rather than a constructor, because the listeners are bound to the shared pointer,
// which does not exist until the object has been constructed.
std::shared_ptr<EquipSelect> EquipSelect::create() {
    auto s = std::make_shared<EquipSelect>();
    auto box = UiFactory::creatImage(s.get(), 0, 0, UiFactory::texture("templayerselectall"), true, 181, 56);
    box->setName("filterBox");
    box->addEventListener(Event::kTouch, EventListener(s, &EquipSelect::onBox));
    s->text_ = UiFactory::creatTextField(s.get(), 10, 10, 130, 36, LanguageBag::getWords(kAll), 24, 0xFFFFFF, true);
    // The label lies on top of the box, so it has to let touches pass for onBox to receive them.
    s->text_->setTouchable(false);
    s->arrow_ = UiFactory::creatImage(s.get(), 160, 28, UiFactory::texture("templayertri"));
    // With this pivot the half turn in toggle spins the arrow about that point and not about the
    // texture's corner.
    s->arrow_->setPivotX(15);
    s->arrow_->setPivotY(15);
    s->options_ = std::make_shared<Sprite>();
    s->options_->setPosition(0, 58);
    s->options_->setVisible(false);
    s->addChild(s->options_);
    // Two things about a row are relied on elsewhere. Its picture is child 0 and its text child 1,
    // which pick uses to recolour it, and its y is the option times 58, which onOption divides
    // back: a row at 174 is option 3.
    for (int i = 0; i < 5; ++i) {
        auto row = std::make_shared<Sprite>();
        row->setName("option" + std::to_string(i));
        row->setPosition(0, i * 58.0);
        UiFactory::creatImage(row.get(), 0, 0,
                              UiFactory::texture(i == 0 ? "templayertriselected" : "templayertriseletedef"), false, 181,
                              56);
        UiFactory::creatTextField(row.get(), 0, 10, 181, 36, LanguageBag::getWords(kOptionText[i]), 24,
                                  i == 0 ? 0x000000 : 0xFFFFFF, true, "center");
        row->addEventListener(Event::kTouch, EventListener(s, &EquipSelect::onOption));
        s->options_->addChild(row);
    }
    return s;
}

// Flips the state before calling closeQFun, so the callback can read the new openStatu. Despite
// its name the callback runs on opening as well as on closing.
void EquipSelect::toggle() {
    openStatu = openStatu ? 0 : 1;
    options_->setVisible(openStatu == 1);
    arrow_->setRotation(openStatu ? 3.14159265358979 : 0);
    if (closeQFun) closeQFun();
}

// Records the choice, repaints the rows, closes the list if it is open and reports last, so that
// clickFunction finds index already updated. Going from 0 to 3 calls clickFunction(3); choosing 3
// again only closes the list. Numbers outside 0 to 4 change nothing.
void EquipSelect::pick(int option) {
    if (option < 0 || option > 4) return;
    const int before = index;
    index = option;
    text_->setText(LanguageBag::getWords(kOptionText[option]));
    for (int i = 0; i < 5; ++i) {
        auto* row = dynamic_cast<DisplayObjectContainer*>(options_->childAt(i).get());
        if (!row || row->numChildren() < 2) continue;
        if (auto* bg = dynamic_cast<Image*>(row->childAt(0).get()))
            bg->setTexture(UiFactory::texture(i == option ? "templayertriselected" : "templayertriseletedef"));
        if (auto* t = dynamic_cast<TextField*>(row->childAt(1).get())) t->setColor(i == option ? 0x000000 : 0xFFFFFF);
    }
    if (openStatu) toggle();
    if (option != before && clickFunction) clickFunction(option);
}

void EquipSelect::onBox(Event& event) {
    auto* te = event.as<TouchEvent>();
    // Reacts to the end of a touch only; answering the other phases too would toggle the list more
    // than once per tap.
    if (te && te->getTouch(*event.currentTarget(), TouchPhase::Ended)) toggle();
}

void EquipSelect::onOption(Event& event) {
    auto* te = event.as<TouchEvent>();
    // The current target is the row the listener sits on, even when the finger was on its picture
    // or text, so its y can be turned into the option.
    auto* row = event.currentTarget();
    if (!te || !row || !te->getTouch(*row, TouchPhase::Ended)) return;
    pick(static_cast<int>(row->y() / 58));
}

EquipHandbookView::EquipHandbookView() : BaseView(UIType::EQUIP_HANDBOOK) {
    setName("equipHandbook");
    addAtlas("equipHandbook");
    addAtlas("teamplyerlist");
    addAtlas("newCard");
    isDestroyAts = true;
}

// Prepares the entries, then both lists, the dots and the filter, and finally selects tab 1. That
// last call has to stay at the end, because it uses the heading, the tabs, both lists and the
// filter.
void EquipHandbookView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatTextField(this, 100, 92, 300, 44, LanguageBag::getWords(kTitle), 34, 0xFFE27A, true);
    const int cap = gm.playerManager ? gm.playerManager->team->cap : 0;
    UiFactory::creatTextField(this, 330, 100, 300, 32, LanguageBag::getWords(kTeamCap) + std::to_string(cap), 24,
                              0xDFE8F5);
    // Tabs are numbered from 1 while the array starts at 0, so button i stands for tab i + 1. The
    // lambda copies i, as it runs long after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        auto b = UiFactory::creatButton(
            this, 640 + i * 200, 88, UiFactory::texture("equipHandbookTab"),
            Callback<const Value&>::bind(this, [this, i](const Value&) { handlerChange(i + 1); }),
            LanguageBag::getWords(i == 0 ? kTabExclusive : kTabGeneral), Value(i + 1), 0xFFFFFF, 26);
        b->setName("tab" + std::to_string(i + 1));
        tabs_[static_cast<std::size_t>(i)] = b;
    }
    heading_ = UiFactory::creatTextField(this, kListX, 208, 500, 40, "", 28, 0xFFFFFF, true);
    UiFactory::creatTextField(this, 930, 214, 110, 32, LanguageBag::getWords(kOwnedLabel), 24, 0x9FB3CC, true, "right");

    // Tries all 24 pairs of type and quality and keeps those with at least one piece, so the
    // general tab can be empty. The exclusive loop below keeps entries without pieces: it first
    // asks for the entries with empty piece lists, just to learn the rows, and then counts the
    // pieces of each.
    for (int type = 1; type <= 4; ++type)
        for (int quality = 1; quality <= 6; ++quality)
            if (auto e = checkMyEquipNum(type, quality); !e.owned.empty()) general_.push_back(std::move(e));
    // One entry a footballer, on his lowest-grade row, in catalogue-id order.
    for (const auto& e : EquipRules::exclusiveEntries(catalogue(), {}, {}))
        exclusive_.push_back(checkMyPlayerEquipNum(e.equip->equipmentId, e.equip->exclusivePlayerId));

    entries_ = PageListSprint::create<EquipHandbookItem>(950, 240, static_cast<int>(kPitch), 240, PAGE_COUNT, 1, 1,
                                                         Callback<>(this, &EquipHandbookView::onPage));
    entries_->setName("entries");
    entries_->setPosition(kListX, kListY);
    entries_->addClickFunction<EquipHandbookItem>(Callback<DisplayObject&>(this, &EquipHandbookView::onEntry));
    addChild(entries_);
    details_ = PageListSprint::create<EquipItem>(950, 240, static_cast<int>(kPitch), 240, PAGE_COUNT, 1, 1,
                                                 Callback<>(this, &EquipHandbookView::onPage));
    // Shares the position of entries_; exactly one of the two lists is visible at a time, here and
    // in every later switch.
    details_->setName("details");
    details_->setPosition(kListX, kListY);
    details_->addClickFunction<EquipItem>(Callback<DisplayObject&>(this, &EquipHandbookView::onDetail));
    details_->setVisible(false);
    addChild(details_);
    dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, 520, 568);

    auto back = UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_LIST_VIEW);
                                       }));
    back->setName("back");
    auto list = UiFactory::creatButton(this, 560, 556, UiFactory::texture("equiplist"),
                                       Callback<const Value&>::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_LIST_VIEW);
                                       }));
    list->setName("equipList");
    auto buy = UiFactory::creatButton(
        this, 800, 556, UiFactory::texture("buyequip"),
        Callback<const Value&>::bind(this, [](const Value&) { EquipMakeView::open(UIType::EQUIP_HANDBOOK); }));
    buy->setName("making");

    // Reaches past the 1136 wide stage on both sides: an offset of 100 gives x -100 and a width of
    // 1336. It is created before the filter is added, so the open filter stays above the shade
    // while the lists and buttons lie below it.
    shade_ = UiFactory::creatQuad(this, -Core::viewOffx, 0, 1136 + 2 * Core::viewOffx, 640, 0.5, 0x000000, true);
    shade_->setVisible(false);
    filter_ = EquipSelect::create();
    filter_->setName("filter");
    filter_->setPosition(720, 202);
    // Both lambdas keep a bare pointer to the view, so the filter must not call them after the
    // view is gone.
    filter_->clickFunction = [this](int option) { selectPostion(option); };
    filter_->closeQFun = [this] { onFilterToggled(); };
    addChild(filter_);
    addChild(TeamInfoFace::getInstance());
    handlerChange(1);
}

void EquipHandbookView::onFilterToggled() {
    shade_->setVisible(filter_->openStatu == 1);
}

// Also the way back from the details page to the entries. A number other than 2 counts as tab 1.
// The filter keeps its option across tabs, since its index is applied again at the end.
void EquipHandbookView::handlerChange(int tab) {
    tab_ = tab == 2 ? 2 : 1;
    heading_->setText(LanguageBag::getWords(tab_ == 1 ? kHeadExclusive : kHeadGeneral));
    for (int i = 0; i < 2; ++i) {
        // The button of the current tab takes no touches and wears the "on" picture; the other one
        // is the reverse.
        tabs_[static_cast<std::size_t>(i)]->setTouchable(i + 1 != tab_);
        tabs_[static_cast<std::size_t>(i)]->changTexture(
            UiFactory::texture(i + 1 == tab_ ? "equipHandbookTabOn" : "equipHandbookTab"));
    }
    // Has to be cleared before selectPostion, whose onPage call chooses the list to count by this
    // flag.
    detail_ = false;
    entries_->setVisible(true);
    filter_->setVisible(true);
    details_->setVisible(false);
    selectPostion(filter_->index);
}

// Builds a new data list from copies and leaves exclusive_ and general_ whole, so returning to
// option 0 needs no new count of the club's pieces.
void EquipHandbookView::selectPostion(int option) {
    PageListSprint::Data data;
    for (const auto& e : tab_ == 1 ? exclusive_ : general_)
        if (EquipRules::passesFilter(option, e.type)) data.emplace_back(e);
    entries_->updateDatas(std::move(data), 1);
    onPage();
}

void EquipHandbookView::onPage() {
    auto& shown = detail_ ? details_ : entries_;
    // The lists receive this method as a callback before dots_ is created, so a call during
    // initView finds nothing to refresh yet.
    if (!dots_ || !shown) return;
    const int n = shown->dataCount();
    // Rounds up to whole pages: 10 cells give (10 + 4) / 5 = 2 pages, 11 give 3, and an empty list
    // gives 0.
    dots_->reflesh(shown->currentPage(), (n + PAGE_COUNT - 1) / PAGE_COUNT);
}

void EquipHandbookView::onEntry(DisplayObject& cell) {
    if (auto* e = dynamic_cast<EquipHandbookItem*>(&cell)) showEquipDetails(*e);
}

// Replaces the entries by the pieces of one entry without leaving the view, so tab and filter
// option stay as they were. detail_ is set before onPage, so the dots count the details list.
void EquipHandbookView::showEquipDetails(EquipHandbookItem& entry) {
    heading_->setText(entry.des);
    detail_ = true;
    entries_->setVisible(false);
    filter_->setVisible(false);
    details_->setVisible(true);
    details_->updateDatas(entry.list, 1);
    onPage();
    if (gm.guideManager) gm.guideManager->nextGuide(GUIDE_GROUP);
}

void EquipHandbookView::onDetail(DisplayObject& cell) {
    if (auto* e = dynamic_cast<EquipItem*>(&cell)) showEquip(*e);
}

// Types 3 and 4 are the action tiles; types 1 and 2 are pieces and carry useEquip. A cell with
// neither does nothing. The handbook's own view id goes along to synthesis, whose back button
// opens it again.
void EquipHandbookView::showEquip(EquipItem& element) {
    if (element.tabType == 3) {
        EquipSynthesisView::openView(PlayerCofObj::get(element.exclusivePlayerId), element.equipId,
                                     UIType::EQUIP_HANDBOOK);
    } else if (element.tabType == 4) {
        EquipMakeView::open(UIType::EQUIP_HANDBOOK);
    } else if (element.useEquip) {
        EquipUpgradeView::show(element.useEquip, nullptr);
    }
}

// initView only appends to these two lists, so entries left here would appear twice if the same
// view were built again.
void EquipHandbookView::close() {
    general_.clear();
    exclusive_.clear();
    BaseView::close();
}

}  // namespace dugout
