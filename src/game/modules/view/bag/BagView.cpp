/*
 * Shows the player's stacks of props under two tabs, with a list of reused rows. Selecting a tab
 * or a change in the props leads to updateByType, which filters the item manager's stacks, orders
 * and pads them in rowsOf, hands them to the list and renews both tab counts. Each row draws
 * itself from the stack it is given, or as a blank. A tap on a filled row passes its stack to the
 * item manager, whose change events bring the new contents back to the view.
 */
#include "game/modules/view/bag/BagView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/list/ListPool.h"

namespace dugout {

namespace {

// Text colours of the tabs: selectTab gives the chosen one kSelected and returns the other to
// kResting.
constexpr std::uint32_t kResting = 0xB8C6DA, kSelected = 0x5B6B80;
constexpr double kTabX = 40, kTabY = 176, kTabPitch = 95;
constexpr std::int64_t kTabLabel[] = {50000082, 50000083};
constexpr std::int64_t kCountLine = 101612, kUse = 101600, kMenu = 105850;
constexpr int kRewardMode = 2;

// The category in the prop's base record wins; the stack's own field is used only when there is no
// such record.
int categoryOf(const UserProp& p) {
    return p.baseProp ? p.baseProp->category : p.category;
}

// Packs have a category of their own but no tab, so they are listed and counted under the team
// tab.
bool inTab(int type, const UserProp& p) {
    const int c = categoryOf(p);
    return c == type || (type == BagView::TAB_TEAM && c == UserProp::CATEGORY_BAG);
}

// Both ends are included: 202, 203, 204 and 205. rowsOf moves these to the top of the team tab.
bool starPack(const UserProp& p) {
    return p.propId >= 202 && p.propId <= 205;
}

}  // namespace

// All parts, for a filled row and for a blank one, are made once here. update only switches and
// refills them, so one row can show one stack after another.
BagItemUI::BagItemUI() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("itemBg2"), true, kWidth, kHeight);
    empty_ = UiFactory::creatImage(this, 313, 16, UiFactory::texture("tasknonotask"));
    icon_ = ImageL::getInstance();
    icon_->setPosition(16, 8);
    icon_->setShownSize(100, 100);
    addChild(icon_);
    count_ = UiFactory::creatTextField(this, 126, 30, 120, 56, "", 48, 0xFFD34D, true);
    name_ = UiFactory::creatTextField(this, 250, 14, 330, 40, "", 32, 0xFFFFFF, true);
    summary_ = UiFactory::creatTextField(this, 250, 60, 330, 40, "", 24, 0xB8C6DA);
    summary_->setAutoScale(true);
    use_ = UiFactory::creatTextField(this, 590, 36, 100, 44, "", 30, 0x4CE07A, true, "center");
    setClipRect(Rectangle{0, 0, kWidth, kHeight});
}

void BagItemUI::update(const std::any& value) {
    // A blank row arrives as a null pointer. A value of another type makes the cast fail and is
    // shown as blank too, so data is never left from the previous stack.
    const auto* stack = std::any_cast<std::shared_ptr<UserProp>>(&value);
    data = stack ? *stack : nullptr;
    const bool full = data != nullptr;
    empty_->setVisible(!full);
    icon_->setVisible(full);
    count_->setText(full ? LanguageBag::countText(data->count) : "");
    // Reads as three cases: the base record's name, else the stack's own, else nothing for a blank
    // row. The summary below follows the same order.
    name_->setText(full && data->baseProp ? data->baseProp->name : full ? data->name : "");
    summary_->setText(full && data->baseProp ? data->baseProp->summary : full ? data->summary : "");
    // A pack opens on a tap, so its row says so as a usable prop's does; the use label on usable props
    // alone left a pack that opens looking like one that cannot be used.
    const bool pack = full && data->baseProp && data->baseProp->category == UserProp::CATEGORY_BAG;
    const bool use = full && (pack || ItemManager::isCanUse(data->propId));
    use_->setText(use ? LanguageBag::getWords(kUse) : "");
    // Blank rows share itemBg3 with the usable ones and are told apart by the half transparency
    // set next. itemBg2 is left for props that cannot be used.
    bg_->setTexture(UiFactory::texture(!full || use ? "itemBg3" : "itemBg2"));
    setAlpha(full ? 1 : 0.5);
    // Skipped for a blank row, which has no prop id; its icon is already hidden.
    if (full) icon_->updateTextureByUrl(PictureName::url(PictureName::prop(data->propId)));
}

bool BagItemUI::useLabelShown() const {
    return !use_->text().empty();
}

// Filters the stacks to one tab and keeps their order, except that the team tab brings the star
// packs forward. Null entries in the input are dropped, and the nulls in the result are only the
// padding at its end.
std::vector<std::shared_ptr<UserProp>> BagView::rowsOf(int type, const std::vector<std::shared_ptr<UserProp>>& stacks) {
    std::vector<std::shared_ptr<UserProp>> rows;
    for (const auto& s : stacks)
        if (s && inTab(type, *s)) rows.push_back(s);
    if (type == TAB_TEAM) {
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            // Star packs come first by rising id, and two other props compare as equal, so the
            // stable sort leaves them as they came: 310, 204, 150, 202 becomes 202, 204, 310, 150.
            if (starPack(*a) != starPack(*b)) return starPack(*a);
            return starPack(*a) && a->propId < b->propId;
        });
    }
    while (rows.size() < MIN_ROWS) rows.push_back(nullptr);
    // Short lists have been filled with nulls up to MIN_ROWS; a longer one gets no blanks.
    return rows;
}

// Adds up the pieces, not the rows: two stacks of 3 and 5 count as 8.
int BagView::countOf(int type, const std::vector<std::shared_ptr<UserProp>>& stacks) {
    int n = 0;
    for (const auto& s : stacks)
        if (s && inTab(type, *s)) n += s->count;
    return n;
}

BagView::BagView() : BaseView(UIType::BAG) {
    setName("bag");
    addAtlas("bagResource");
    addAtlas("taskView");
    isDestroyAts = true;
}

void BagView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    // The row list keeps its place; where the window cuts the stage's sides the menu moves in from the left
    // edge and narrows to the room left beside the list.
    const double listX = std::min(360.0, Core::rightEdge(1136 - 16) - BagItemUI::kWidth);
    const double menuX = Core::leftEdge(14);
    // The menu takes 290 or whatever fits, less a gap of 12 before the list. With the list at 360,
    // a left edge of 14 leaves 334 and gives 290, while a left edge of 100 leaves 248 and gives
    // 248.
    const double menuW = std::min(290.0, listX - 12 - menuX);
    // At the usual left edge of 14 the tabs start at kTabX, and they move along with the menu from
    // there.
    const double tabX = menuX + kTabX - 14, tabW = menuW - 40;
    UiFactory::creatImage(this, menuX, 82, UiFactory::texture("taskMenuBg"), false, menuW, 462);
    UiFactory::creatTextField(this, tabX, 92, menuW - 50, 34, "Menu", 26, kResting, true, "right");
    UiFactory::creatTextField(this, tabX, 122, menuW - 50, 46, LanguageBag::getWords(kMenu), 36, kResting, true,
                              "right");
    // Index 0 is the team tab and 1 the coach tab. selectTab and setTaskTxt rely on this order in
    // tabs_, labels_ and counts_.
    for (int i = 0; i < 2; ++i) {
        const double y = kTabY + i * kTabPitch;
        const int id = i == 0 ? TAB_TEAM : TAB_COACH;
        auto tab = ButtonL::create(UiFactory::texture("tabBtnUp"), ButtonL::Click(this, &BagView::onTab));
        tab->id = id;
        tab->setName("tab" + std::to_string(id));
        tab->setPosition(tabX - 6, y);
        tab->setWidth(tabW);
        addChild(tab);
        tabs_[static_cast<std::size_t>(i)] = tab;
        labels_[static_cast<std::size_t>(i)] = UiFactory::creatTextField(
            this, tabX + 14, y + 8, tabW - 40, 40, LanguageBag::getWords(kTabLabel[i]), 30, kResting, true);
        counts_[static_cast<std::size_t>(i)] =
            UiFactory::creatTextField(this, tabX + 14, y + 48, tabW - 40, 32, "", 22, kResting);
    }
    marker_ = UiFactory::creatImage(this, tabX + menuW - 68, kTabY + 26, UiFactory::texture("rightTriangle"));

    list_ = ListPool::create<BagItemUI>(static_cast<int>(BagItemUI::kWidth), 480, 120, 12, 0, false);
    list_->setName("rows");
    list_->setPosition(listX, 90);
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &BagView::onRow));
    addChild(list_);

    // The last value is a view id, except for 128, which the callback below takes as the sign to
    // open the store through its manager.
    const std::tuple<const char*, const char*, int> buttons[] = {{"funBtn_main", "main", UIType::MAIN_FACE},
                                                                 {"funBtn_shop", "shop", 128},
                                                                 {"funBtn_601_1", "bagAgain", UIType::BAG}};
    double x = Core::leftEdge(30);
    for (const auto& [texture, name, target] : buttons) {
        // A plain copy for the lambda, as a structured binding cannot be captured before C++20.
        const int view = target;
        auto b = UiFactory::creatButton(this, x, 546, UiFactory::texture(texture),
                                        Callback<const Value&>::bind(this, [this, view](const Value&) {
                                            if (view == 128) {
                                                if (gm.storeManager) gm.storeManager->openStore();
                                            } else if (gm.viewManager) {
                                                gm.viewManager->openView(view);
                                            }
                                        }));
        b->setName(name);
        x += 100;
    }
    addChild(TeamInfoFace::getInstance());

    if (gm.flyManager) gm.flyManager->flyType = kRewardMode;
    EventDrive::registerEvent(ItemManager::CHANGE_BAG_PROP_DATA, EventHandler(this, &BagView::onProps));
    EventDrive::registerEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &BagView::onProps));
    // Comes last because it recolours the labels, moves the marker and fills the list, all of
    // which must exist by now.
    selectTab(TAB_TEAM);
}

// resetP goes straight to the list: selectTab passes true for new contents, onProps false for a
// change within the same tab. Without an item manager the stacks are empty and the tab shows only
// blank rows.
void BagView::updateByType(int type, bool resetP) {
    auto data = std::make_shared<ListPool::Data>();
    const auto stacks = gm.itemManager ? gm.itemManager->userPropList : ItemManager::Stacks{};
    // Each entry goes in as a shared pointer to UserProp, the exact type BagItemUI::update casts
    // to, and this includes the null ones.
    for (auto& s : rowsOf(type, stacks)) data->emplace_back(std::move(s));
    list_->setDataArr(data, resetP);
    setTaskTxt();
}

void BagView::setTaskTxt() {
    const auto stacks = gm.itemManager ? gm.itemManager->userPropList : ItemManager::Stacks{};
    // Both counts are renewed whichever tab is open, since a change in the props can concern the
    // hidden one.
    counts_[0]->setText(LanguageBag::getWords(kCountLine, {Value(countOf(TAB_TEAM, stacks))}));
    counts_[1]->setText(LanguageBag::getWords(kCountLine, {Value(countOf(TAB_COACH, stacks))}));
}

// The old tab is reset before currentTab changes, so selecting the open tab again also ends in the
// right colours. An id other than TAB_COACH selects the team tab.
void BagView::selectTab(int type) {
    const std::size_t previous = currentTab == TAB_TEAM ? 0 : 1;
    labels_[previous]->setColor(kResting);
    counts_[previous]->setColor(kResting);
    tabs_[previous]->changTexture(UiFactory::texture("tabBtnUp"));
    currentTab = type == TAB_COACH ? TAB_COACH : TAB_TEAM;
    const std::size_t now = currentTab == TAB_TEAM ? 0 : 1;
    labels_[now]->setColor(kSelected);
    counts_[now]->setColor(kSelected);
    tabs_[now]->changTexture(UiFactory::texture("tabBtnDown"));
    // The marker stands at 202 for the first tab and 297 for the second, 26 below the tab's top.
    marker_->setY(kTabY + static_cast<double>(now) * kTabPitch + 26);
    updateByType(currentTab, true);
}

void BagView::onTab(const Value& id) {
    selectTab(id.asInt());
}

void BagView::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<BagItemUI*>(&row);
    if (!item || !item->data || !gm.itemManager) return;
    // A copy, so the stack passed on stays intact even if using it refills the rows and replaces
    // the data of the one tapped.
    const UserProp stack = *item->data;
    if (categoryOf(stack) == UserProp::CATEGORY_BAG && gm.flyManager) gm.flyManager->flyType = kRewardMode;
    gm.itemManager->useProp(stack);
}

void BagView::onProps(const EventPayload&) {
    // Keeps the open tab and only replaces its rows.
    if (list_) updateByType(currentTab, false);
}

// The handlers are removed before the list is emptied, so a late change in the props cannot fill
// it again.
void BagView::close() {
    EventDrive::removeEvent(ItemManager::CHANGE_BAG_PROP_DATA, EventHandler(this, &BagView::onProps));
    EventDrive::removeEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &BagView::onProps));
    if (list_) list_->removeAll();
    BaseView::close();
}

}  // namespace dugout
