/*
 * Lays the logo table out as a scrolling grid, keeps the id of one chosen logo and, on confirm,
 * asks the team service to change to it. initView fills logos_ with one item per row; the grid's
 * taps and onGrown both go through choose, which refuses locked logos and moves the selection
 * frame. onButton then compares the chosen id with the club's own before it sends anything. Apart
 * from those taps, each item times its own long press by polling the clock and opens the tip
 * through MyTips.
 */
#include "game/modules/view/teaminfo/ChangTeamLogoView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/teaminfo/MyTips.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"
#include "services/TeamService.h"

namespace dugout {
namespace {
constexpr TextId kTitle{105880}, kCancel{100355}, kOk{100451};

// Reads the list afresh at each call, so isCanUse follows a logo gained while the chooser is open.
// Without a player manager the list is empty.
std::vector<int> ownedLogos() {
    std::vector<int> out;
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm) return out;
    for (const auto& v : pm->teamStat->logoIds.elements()) out.push_back(v.asInt());
    return out;
}
}  // namespace

std::shared_ptr<TeamLogoItem> TeamLogoItem::create(std::shared_ptr<TeamLogoCofObj> row) {
    auto item = std::make_shared<TeamLogoItem>();
    item->row_ = std::move(row);
    item->logo_ = ImageL::getInstance(PictureName::url(PictureName::crest(item->row_->logoId)), 0, 1, 1, 0, true);
    item->logo_->setPosition(10, 10);
    item->addChild(item->logo_);
    item->selectImg_ = UiFactory::creatImage(item.get(), 0, 0, UiFactory::texture("teamLogoSelected"));
    item->selectImg_->setVisible(false);
    item->addEventListener(Event::kTouch, EventListener(item, &TeamLogoItem::onTouch));
    return item;
}

bool TeamLogoItem::isCanUse() const {
    return row_->isCanUse(ownedLogos());
}

// The position is stored when the finger goes down, so the tip opens there even if the finger has
// moved since. A new press also restarts beginTime_, so a check still pending from an earlier
// press can't fire early.
void TeamLogoItem::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    if (const Touch* t = te->getTouch(*this, TouchPhase::Began)) {
        beginTime_ = Clock::main().millis();
        touchGlobalX_ = t->globalX;
        touchGlobalY_ = t->globalY;
        watching_ = true;
        watch();
    } else if (te->getTouch(*this, TouchPhase::Ended)) {
        watching_ = false;
    }
}

// Looks each frame whether the finger has been down long enough for the tip.
void TeamLogoItem::watch() {
    if (!watching_) return;
    // Each check books only the next one, so clearing watching_ ends the chain at the following
    // check. The test is strict: for a press at 1000 ms, a check at exactly 1500 ms waits one more
    // round.
    if (Clock::main().millis() - beginTime_ > LONG_PRESS_MS) {
        watching_ = false;
        MyTips::show(touchGlobalX_, touchGlobalY_, *row_);
        return;
    }
    Juggler::main().delayCall(Callback<>(this, &TeamLogoItem::watch), 1.0 / 30);
}

void TeamLogoItem::onDispose() {
    // A check may still be booked; with the flag down it returns before it reads the row.
    watching_ = false;
    BaseSprint::onDispose();
}

ChangTeamLogoView::ChangTeamLogoView() : BaseView(UIType::TEAM_LOGO) {
    addAtlas("teamInfoResource");
    isDestroyAts = true;
}

std::vector<std::shared_ptr<TeamLogoCofObj>> ChangTeamLogoView::orderedRows(const std::vector<int>& owned) {
    std::vector<std::shared_ptr<TeamLogoCofObj>> rows;
    // An id without a row is skipped, so the sort and the grid can dereference every entry.
    for (int logoId : TeamLogoCofObj::getLogoIds())
        if (auto row = TeamLogoCofObj::getTeamLogoCofObjByLogoId(logoId)) rows.push_back(row);
    // When only one of the two is usable, ua is true exactly if that one is a. Rows 1 (locked), 2
    // and 3 (both usable) come out as 2, 3, 1.
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        bool ua = a->isCanUse(owned), ub = b->isCanUse(owned);
        return ua != ub ? ua : a->id < b->id;
    });
    return rows;
}

void ChangTeamLogoView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainFaceBg"));
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    content_ = std::make_shared<Sprite>();
    // Pivot and position are the same point, the stage's middle, so the content sits unshifted
    // while any scaling works about that middle.
    content_->setPivot(568, 320);
    content_->setPosition(568, 320);
    addChild(content_);
    auto panel = UiFactory::creatNewViewBg1(*content_, 960, 600);
    dialog::title(*panel, 960, LanguageBag::getWords(kTitle));
    scroll_ = ScrollSprint::create(855, 350, false);
    scroll_->setPosition(52, 100);
    panel->addChild(scroll_);
    // One list serves both the order and the dimming, so the two agree.
    auto owned = ownedLogos();
    auto rows = orderedRows(owned);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Cells fill row by row: k = 8 gives column 2, row 1, so x = 284 and y = 142.
        double x = static_cast<double>(k % COLUMNS) * PITCH, y = static_cast<double>(k / COLUMNS) * PITCH;
        auto cell = UiFactory::creatImage(nullptr, x, y, UiFactory::texture("teamLogoCellBg"));
        scroll_->addItem(cell);
        bool locked = !rows[k]->isCanUse(owned);
        // The dark quad goes in before the item, so it darkens the cell behind the logo. A locked
        // logo still gets its item, because the long press must work on it too.
        if (locked) scroll_->addItem(UiFactory::creatQuad(nullptr, x, y, 140, 140, 0.5, 0x000000));
        auto item = TeamLogoItem::create(rows[k]);
        item->setPosition(x, y);
        if (locked) item->setAlpha(0.55);
        scroll_->addItem(item);
        logos_[rows[k]->logoId] = item;
    }
    scroll_->addClickFunction<TeamLogoItem>(Callback<DisplayObject&>::bind(this, [this](DisplayObject& o) {
        if (auto* item = dynamic_cast<TeamLogoItem*>(&o)) choose(*item);
    }));
    auto press = Callback<int>(this, &ChangTeamLogoView::onButton);
    UiFactory::creatScale3Button(panel.get(), 220, dialog::buttonY(600), "buttonImg1", press, 220,
                                 LanguageBag::getWords(kCancel), 0, 0x1B2F52, -10, 30)
        ->setName("logos.cancel");
    UiFactory::creatScale3Button(panel.get(), 520, dialog::buttonY(600), "buttonImg2", press, 220,
                                 LanguageBag::getWords(kOk), 1, 0xFFFFFF, -10, 30)
        ->setName("logos.ok");
    EffectUtile::openViewEffect1(content_, Callback<>(this, &ChangTeamLogoView::onGrown));
}

// Preselects the club's present logo. If it isn't in the grid or isn't usable, curSelectLogoId
// stays as it was.
void ChangTeamLogoView::onGrown() {
    auto& pm = gm.playerManager;
    if (!pm) return;
    auto it = logos_.find(pm->team->logoId);
    if (it != logos_.end()) choose(*it->second);
}

// A tap on a locked logo leaves the earlier choice standing. Clearing every frame before setting
// one means no caller has to know which item was selected last.
void ChangTeamLogoView::choose(TeamLogoItem& item) {
    if (!item.isCanUse()) return;
    curSelectLogoId = item.logoId();
    for (auto& [id, other] : logos_) other->unSelect();
    item.select();
}

// Cancel is id 0 and skips only the request; both buttons go on to the team info.
void ChangTeamLogoView::onButton(int id) {
    auto& pm = gm.playerManager;
    if (!pm) return;
    // Nothing chosen (0) or the logo the club has already sends no change.
    if (id == 1 && curSelectLogoId != 0 && curSelectLogoId != pm->team->logoId && NetManager::teamService)
        NetManager::teamService->changeTeamLogo(curSelectLogoId);
    pm->lookTeamInfo(pm->team->teamId, UIType::MAIN_FACE);
}

// The tip hangs in the game's uiContainer, not in this view, so it has to be hidden here or it
// would stay on screen. The first call plays the closing effect and leaves BaseView::close to its
// end; a call during the effect, or before content_ exists, goes straight to BaseView::close.
void ChangTeamLogoView::close() {
    MyTips::hide();
    if (closing_ || !content_) return BaseView::close();
    closing_ = true;
    EffectUtile::closeViewEffect1(content_, Callback<>::bind(this, [this] { BaseView::close(); }));
}

}  // namespace dugout
