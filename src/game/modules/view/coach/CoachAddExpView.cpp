/*
 * Shows a coach's experience above a row of prop cells and spends the selected prop on him. The
 * coach comes with the COACHADDEXP event, which CoachView sends right after opening the dialog,
 * and is kept in coach_; he may arrive before or after the widgets are built, so show() and
 * initView() cope with either order. Using a prop changes nothing on the screen by itself: the
 * reply asks for the coach again, and the bar and the counts are redrawn when the coach list and
 * prop events arrive. A coach whose experience is full is passed on to CoachUpLevel instead of
 * being drawn.
 */
#include "game/modules/view/coach/CoachAddExpView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Prop.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/coach/CoachView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/text/TextField.h"
#include "services/CoachService.h"
#include "services/PropService.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextTitle = 102359, kTextLabel = 102357, kTextCancel = 100355, kTextUse = 100362;
constexpr std::int64_t kTextLack = 21600014, kTextOk = 100451;
constexpr double kW = 860, kH = 520;
// Every coach experience prop has its cell, so eight stand in the row: a cell of 100 drawn at 0.84, 98 apart,
// its back and the selection frame scaled with it.
constexpr double kCellScale = 0.84, kCellX = 50, kCellY = 256, kCellGap = 98;
// The back is half as large again as the cell's own scale: 1.5 * 0.84 = 1.26.
constexpr double kBackScale = 1.5 * kCellScale, kFrameScale = kCellScale;
// Button ids, told apart in onButton().
constexpr int kCancel = 100, kUse = 101;
}  // namespace

// ---- prop cell ----

std::shared_ptr<CoachAddExpItem> CoachAddExpItem::make() {
    auto item = std::make_shared<CoachAddExpItem>();
    item->touch_ = false;  // a tap selects the cell rather than opening the tips
    item->init();
    item->countText_ =
        UiFactory::creatTextField(item.get(), 0, ICON_SIZE - 30, ICON_SIZE - 6, 28, "0", 22, 0xFFFFFF, true, "right");
    return item;
}

void CoachAddExpItem::setItemData(const std::optional<ItemData>& vo, int exclusivePlayerId) {
    BaseItem::setItemData(vo, exclusivePlayerId);
    count_->setVisible(false);  // the cell's own count shows instead
}

// Sets the number and its text together, because use() reads count to choose between spending the
// prop and offering to buy it.
void CoachAddExpItem::updateCount(int value) {
    count = value;
    countText_->setText(std::to_string(value));
    countText_->setVisible(true);
}

void CoachAddExpItem::clear() {
    // make() creates the text only after init(), so a clear() before that finds it null.
    if (countText_) countText_->setVisible(false);
    BaseItem::clear();
}

// ---- dialog ----

CoachAddExpView::CoachAddExpView() : BaseView(UIType::COACHADDEXP_VIEW) {
    setName("coachExp");
    addAtlas("coachResource");
}

// The three registrations made here are taken back one by one in close(); a new one needs its
// removal there.
void CoachAddExpView::open() {
    // Registered before the dialog is built: the coach arrives right after the dialog is asked for.
    EventDrive::registerEvent(COACHADDEXP, EventHandler(this, &CoachAddExpView::onCoach));
    EventDrive::registerEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachAddExpView::onList));
    EventDrive::registerEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &CoachAddExpView::onProps));
    BaseView::open();
}

void CoachAddExpView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto box = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*box, kW, LanguageBag::getWords(kTextTitle));
    head_ = ImageL::getInstance();
    head_->setPosition(60, 104);
    // Comes to 1.05, three quarters of the 1.4 at which CoachUpLevel draws the portrait.
    head_->setScale(1.4 * 0.75);
    head_->setTouchable(false);
    box->addChild(head_);
    name_ = UiFactory::creatTextField(box.get(), 210, 106, 300, 36, "", 30, 0x1B2F52, true);
    level_ = UiFactory::creatTextField(box.get(), 520, 110, 200, 30, "", 24, 0xB06A00, true);
    bar_ = std::make_shared<BarL>(UiFactory::texture("coachBarBg"), UiFactory::texture("coachBar"), 360, 2, 2);
    bar_->setPosition(210, 156);
    box->addChild(bar_);
    barText_ = UiFactory::creatTextField(box.get(), 210, 156, 364, 24, "", 18, 0xFFFFFF, true, "center");
    // Beside the portrait, under the bar: the portrait reaches down to the row of cells.
    UiFactory::creatTextField(box.get(), 210, 196, 400, 30, LanguageBag::getWords(kTextLabel), 24, 0x4A5A78, true);
    // Added to the box before the backs and the cells, so those are drawn over it. select() gives
    // it its place.
    frame_ = UiFactory::creatImage(box.get(), 0, 0, UiFactory::texture("itemSelectImg"));
    frame_->setScale(kFrameScale);
    // Null without an item manager; the cells are then built all the same, but without a prop and
    // with a count of 0.
    const auto* catalogue = gm.itemManager ? gm.itemManager->propList : nullptr;
    for (std::size_t i = 0; i < kCells; ++i) {
        // The fourth cell, i = 3, stands at 50 + 294 = 344. The eighth starts at 736 and, being 84
        // wide, ends at 820, still inside the 860 of the box.
        const double x = kCellX + kCellGap * static_cast<double>(i);
        auto back = UiFactory::creatImage(box.get(), x - 10 * kCellScale, kCellY - 10 * kCellScale,
                                          UiFactory::texture("quadItemBg"));
        back->setScale(kBackScale);
        auto cell = CoachAddExpItem::make();
        cell->setPosition(x, kCellY);
        cell->setName("coachExp.cell" + std::to_string(i));
        const int propId = coach::Coach::expPropIds[i];
        // Set even when the catalogue lacks the prop, since onProps() looks up the count by it.
        cell->propId = propId;
        if (catalogue) {
            auto it = catalogue->find(propId);
            // A prop missing from the catalogue leaves its cell empty and inert.
            if (it != catalogue->end() && it->second) {
                cell->hasProp = true;
                cell->setItemData(*it->second);
                // Under its cell the prop's name: eight books and notes look alike at a glance, and the tips
                // that would name one are off here, a tap choosing the cell.
                auto name = UiFactory::creatTextField(box.get(), x - (kCellGap - 84) / 2, kCellY + 88, kCellGap - 4, 22,
                                                      it->second->name, 16, 0x1B2F52, true, "center");
                name->setName("coachExp.name" + std::to_string(i));
            }
        }
        cell->updateCount(gm.itemManager ? gm.itemManager->getUserPropNum(propId) : 0);
        auto tap = ButtonL::create(nullptr, ButtonL::Click(this, &CoachAddExpView::onCell));
        tap->contents().addChild(cell);
        // The button carries the index of its cell, which onCell() reads back.
        tap->id = Value(double(i));
        tap->setScaleWhenDown(1);
        tap->setPosition(x, kCellY);
        // The scale is put on the button, so the cell and the area that takes the tap shrink
        // together.
        tap->setScale(kCellScale);
        // The button now holds the place in the row; the cell's earlier position would be added to
        // it and shift the cell away from its back.
        cell->setPosition(0, 0);
        tap->setName("coachExp.cell" + std::to_string(i));
        box->addChild(tap);
        cells_[i] = cell;
    }
    auto cancel = UiFactory::creatButton(box.get(), 130, 410, UiFactory::texture("coachCancelBtn"),
                                         ButtonL::Click(this, &CoachAddExpView::onButton),
                                         LanguageBag::getWords(kTextCancel), Value(double(kCancel)), 0x1B2F52, 26);
    cancel->setName("coachExp.cancel");
    auto useBtn = UiFactory::creatButton(box.get(), 560, 410, UiFactory::texture("coachBtn"),
                                         ButtonL::Click(this, &CoachAddExpView::onButton),
                                         LanguageBag::getWords(kTextUse), Value(double(kUse)), 0xFFFFFF, 26);
    useBtn->setName("coachExp.use");
    // Puts the frame, created at 0, 0, round the first cell.
    select(0);
    // A coach announced before the widgets existed was only stored by show(), so he is drawn now.
    if (coach_) show(coach_);
}

// Checks the index alone. Whether the cell holds a prop is tested by onCell() before selecting and
// again by use(), as the first cell is selected without that test.
void CoachAddExpView::select(std::size_t cell) {
    if (cell >= kCells) return;
    selected_ = cell;
    if (frame_) {
        const double x = kCellX + kCellGap * static_cast<double>(cell);
        // The frame reaches 15 * 0.84 = 12.6 beyond the cell's corner: for cell 2, x is 50 + 196 =
        // 246 and the frame goes to 233.4.
        frame_->setPosition(x - 15 * kCellScale, kCellY - 15 * kCellScale);
    }
}

void CoachAddExpView::onCell(const Value& id) {
    // A negative id becomes a huge index here and fails the range test below.
    const auto i = static_cast<std::size_t>(id.asInt());
    if (i < kCells && cells_[i] && cells_[i]->hasProp) select(i);
}

void CoachAddExpView::onCoach(const EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored rather than throwing. The sender must pass exactly a shared_ptr to coach::Coach.
    const auto* c = std::any_cast<std::shared_ptr<coach::Coach>>(&payload);
    if (c && *c) show(*c);
}

void CoachAddExpView::onList(const EventPayload&) {
    if (!coach_) return;
    // The list may hold a new object for the same coach, so he is found by id and show() replaces
    // coach_ with it.
    for (const auto& c : gm.playerManager->coachList) {
        if (c && c->coachId == coach_->coachId) {
            show(c);
            return;
        }
    }
}

void CoachAddExpView::onProps(const EventPayload&) {
    for (auto& cell : cells_) {
        if (cell && gm.itemManager) cell->updateCount(gm.itemManager->getUserPropNum(cell->propId));
    }
}

// Takes the coach over and redraws, unless his experience is full: 99 of 100 is drawn, 100 of 100
// goes to the level-up dialog and leaves coach_ as it was.
void CoachAddExpView::show(const std::shared_ptr<coach::Coach>& c) {
    if (c->exp >= c->maxExp) {
        // Full: the level-up dialog takes over.
        gm.playerManager->levelUpCoach = c;
        // levelUpCoach must be set before this call, because CoachUpLevel reads it while it builds
        // itself.
        gm.viewManager->openView(UIType::COACH_LEVELUP, false);
        gm.viewManager->closeView(UIType::COACHADDEXP_VIEW);
        return;
    }
    coach_ = c;
    if (!isInit && !name_) return;  // drawn once built
    const auto texts = CoachTexts::of(c->coachId);
    // The coach's own name stands in where the text table has none, as for an id outside its
    // range.
    name_->setText(texts.name.empty() ? c->name : texts.name);
    level_->setText(LanguageBag::levelText(c->grade));
    head_->updateTextureByUrl(PictureName::url(PictureName::coachHead(c->coachId)));
    bar_->update(c->exp, c->maxExp, true);
    barText_->setText(std::to_string(c->exp) + "/" + std::to_string(c->maxExp));
}

void CoachAddExpView::onButton(const Value& id) {
    if (id.asInt() == kCancel) {
        gm.viewManager->closeView(UIType::COACHADDEXP_VIEW);
        return;
    }
    use();
}

// Spends one of the selected prop on the coach, or offers to buy it when the count is below one.
// Does nothing for an empty cell or before a coach has arrived.
void CoachAddExpView::use() {
    auto& cell = *cells_[selected_];
    if (!cell.hasProp || !coach_) return;
    if (cell.count < 1) {
        // Copied for the alert's answer, so that the purchase is for the prop the alert named even
        // if another cell is selected by then.
        const int propId = cell.propId;
        Alert::show(LanguageBag::getWords(kTextLack, {Value(cell.itemData() ? cell.itemData()->name : "")}),
                    Callback<>::bind(this, [this, propId] { buy(propId); }), LanguageBag::getWords(kTextOk),
                    LanguageBag::getWords(kTextCancel));
        return;
    }
    if (!NetManager::propService) return;
    // The prop is used on the club: its team id goes as the player id.
    NetManager::propService->useProp(Value(double(cell.propId)), Value(double(gm.playerManager->team->teamId)),
                                     Value(double(coach_->coachId)),
                                     BaseService::Reply::bind(gm.playerManager, [](const Value&) {
                                         // Bound to the player manager and using no member of the
                                         // dialog, so the coach is asked for again even if the
                                         // dialog has closed meanwhile.
                                         if (NetManager::coachService) NetManager::coachService->getCoach();
                                     }));
}

// Runs when the alert is confirmed. The dialog closes whether or not there is a store manager to
// start the purchase.
void CoachAddExpView::buy(int propId) {
    if (gm.storeManager) gm.storeManager->buyPropById(propId);
    gm.viewManager->closeView(UIType::COACHADDEXP_VIEW);
}

void CoachAddExpView::close() {
    EventDrive::removeEvent(COACHADDEXP, EventHandler(this, &CoachAddExpView::onCoach));
    EventDrive::removeEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachAddExpView::onList));
    EventDrive::removeEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &CoachAddExpView::onProps));
    // The cells and the portrait are null when the dialog closes before initView() has run, hence
    // the tests.
    for (auto& c : cells_) {
        if (c) c->clear();
    }
    if (head_) head_->clear();
    BaseView::close();
}

}  // namespace dugout
