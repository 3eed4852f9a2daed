/*
 * Draws the club's VIP standing from two numbers, the level and the charge total, which are read
 * from the team each time and not kept in the view. initView builds the pieces once, starts
 * listening for UPDATE_TEAM and then calls refresh to fill them. refresh hands the pages bare
 * level numbers, and each VipItem compares its own number with the club's level. Texts and
 * visibility have to be set before layOutLine, which measures them. close stops the listening
 * before the base class closes the view.
 */
#include "game/modules/view/vip/VipView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kMyLevel{107550};
constexpr TextId kChargeMore{50000237};
constexpr TextId kAtTop{50000238};
constexpr TextId kCouponsToBecome{50000235};
constexpr TextId kVip{50001019};
constexpr TextId kMorePrivileges{105060};
// The bottom bar's middle: the 84-high recharge plate keeps the kit's 8 px above the stage's foot, and the
// round buttons beside it share its middle line.
constexpr double kPagesY = 150, kLineY = 494, kBarY = 548, kRoundY = kBarY + 2;

struct ClubVip {
    int vip = 0, chargeTotal = 0;
};
// Returns a copy of both values. Without a player manager or a team they are 0, so the screen
// opens on page 1 with no level marked as reached.
ClubVip clubVip() {
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm || !pm->team) return {};
    return {pm->team->vip, pm->team->chargeTotal};
}
}  // namespace

void VipItem::update(const std::any& value) {
    // An item can be updated more than once, and without this the old pictures would pile up under
    // the new ones.
    removeChildren(0, -1, true);
    // The pointer form of any_cast gives null for a value that is not an int instead of throwing;
    // the level then becomes 0.
    const int* level = std::any_cast<int>(&value);
    level_ = level ? *level : 0;
    // Level 0 is ruled out because a club at VIP 0 would otherwise count as having reached it.
    // With the club at 3, pages 1 to 3 show vip_open and pages 4 and 5 show vip_close.
    reached_ = level_ > 0 && clubVip().vip >= level_;
    setName("vipPage" + std::to_string(level_));
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("vip" + std::to_string(level_)), false, VipView::kPageW,
                          VipView::kPageH);
    auto badge = UiFactory::creatImage(this, VipView::kPageW - 150, 16,
                                       UiFactory::texture(reached_ ? "vip_open" : "vip_close"), false, 130, 52);
    badge->setName(reached_ ? "vip_open" : "vip_close");
}

VipView::VipView() : BaseView(UIType::VIP_VIEW) {
    setName("vip");
    addAtlas("vipView");
    isDestroyAts = true;
}

void VipView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("vip_bg"), false, 1136, 640);
    UiFactory::creatImage(this, Core::leftEdge(96), 84, UiFactory::texture("vip_icon1"), false, 56, 56);
    UiFactory::creatImage(this, Core::leftEdge(160), 88, UiFactory::texture("vip_icon"), false, 220, 48);
    // The right-aligned text ends 64 px left of rightEdge(1048) and the badge starts 56 px left of
    // it, which leaves 8 px between them.
    UiFactory::creatTextField(this, Core::rightEdge(1048) - 64 - 320, 92, 320, 40, LanguageBag::getWords(kMyLevel), 28,
                              0xFFE8A8, true, "right");
    badge_ = VipItemIcon::create();
    badge_->setPosition(Core::rightEdge(1048) - 56, 88);
    addChild(badge_);

    pages_ = PageSprint::create<VipItem>(VipView::kPageW, static_cast<int>(kPageH), static_cast<int>(kPageW));
    pages_->setName("pages");
    pages_->setPosition((1136 - kPageW) / 2, kPagesY);
    addChild(pages_);

    // The next-level line, laid out from left to right after every refresh.
    lead_ = UiFactory::creatTextField(this, 0, kLineY + 10, 900, 40, "", 28, 0xFFFFFF, true);
    lead_->setName("vipLead");
    // The pieces of the line share one middle, kLineY + 30: the icon is 36 high from + 12, the
    // amount 60 high from + 0, the other texts 40 high from + 10. Their x of 0 is replaced by
    // layOutLine.
    icon_ = UiFactory::creatImage(this, 0, kLineY + 12, UiFactory::texture("mainmoneyicon"), false, 36, 36);
    amount_ = UiFactory::creatTextField(this, 0, kLineY, 200, 60, "", 48, 0xFFE27A, true);
    amount_->setName("vipAmount");
    unit_ = UiFactory::creatTextField(this, 0, kLineY + 10, 300, 40, LanguageBag::getWords(kCouponsToBecome), 28,
                                      0xFFFFFF, true);
    level_ = UiFactory::creatTextField(this, 0, kLineY + 10, 120, 40, "", 28, 0xFFD34D, true);
    level_->setName("vipNext");
    tail_ = UiFactory::creatTextField(this, 0, kLineY + 10, 300, 40, LanguageBag::getWords(kMorePrivileges), 28,
                                      0xFFFFFF, true);

    UiFactory::creatButton(this, Core::leftEdge(20), kRoundY, UiFactory::texture("funBtn_main"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                                }))
        ->setName("main");
    UiFactory::creatButton(this, Core::leftEdge(120), kRoundY, UiFactory::texture("funBtn_back2_up"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(gm.viewManager->lastOpenViewId);
                                                }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20 - 280), kBarY, UiFactory::texture("vip_charge_btn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // Nothing on the screen changes here; a raised level
                                                    // shows when UPDATE_TEAM runs refresh.
                                                    if (gm.sdkManger) gm.sdkManger->recharge();
                                                }))
        ->setName("recharge");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &VipView::refresh));
    listening_ = true;
    refresh();
}

// Runs once from initView and again on each UPDATE_TEAM. The page data is the same 1 to 5 every
// time; it is handed over anew so that the pages are marked against the current level.
void VipView::refresh(const EventPayload&) {
    if (!pages_) return;
    const ClubVip club = clubVip();
    pages_->clear();
    PageSprint::Data levels;
    for (int level = 1; level <= kLevels; ++level) levels.emplace_back(level);
    pages_->updateDatas(std::move(levels));
    // Pages are counted from 1, so a club at VIP 0 is shown the first one.
    pages_->setCurrentPage(club.vip > 0 ? club.vip : 1);
    badge_->setVipLevel(club.vip);

    // At the top level there is no next one: the lead text changes and the five other pieces are
    // hidden. They still get their texts, which nobody sees then.
    const bool atTop = club.vip >= VipCofData::MAX_LEVEL;
    lead_->setText(LanguageBag::getWords(atTop ? kAtTop : kChargeMore));
    amount_->setText(std::to_string(VipCofData::getNextLevelMoney(club.vip, club.chargeTotal)));
    level_->setText(LanguageBag::getWords(kVip) + std::to_string(club.vip + 1));
    for (DisplayObject* piece : {static_cast<DisplayObject*>(icon_.get()), static_cast<DisplayObject*>(amount_.get()),
                                 static_cast<DisplayObject*>(unit_.get()), static_cast<DisplayObject*>(level_.get()),
                                 static_cast<DisplayObject*>(tail_.get())})
        piece->setVisible(!atTop);
    // Comes last, because the widths depend on the new texts and the number of pieces on what is
    // visible.
    layOutLine();
}

// False before initView has made the fields. level_ needs no null check of its own, since the same
// method makes both.
bool VipView::nextLevelShown() const {
    return amount_ && amount_->visible() && level_->visible();
}

void VipView::layOutLine() {
    // Each piece follows the one before it, and the whole line stands centred.
    const double gap = 8;
    std::vector<std::pair<DisplayObject*, double>> pieces;
    pieces.emplace_back(lead_.get(), lead_->textWidth());
    // The amount stands for all five pieces here, because refresh shows or hides them together.
    if (amount_->visible()) {
        pieces.emplace_back(icon_.get(), 36);
        pieces.emplace_back(amount_.get(), amount_->textWidth());
        pieces.emplace_back(unit_.get(), unit_->textWidth());
        pieces.emplace_back(level_.get(), level_->textWidth());
        pieces.emplace_back(tail_.get(), tail_->textWidth());
    }
    double total = 0;
    for (auto& [piece, w] : pieces) total += w + gap;
    // The total counts a gap after the last piece too, so one is given back. Widths 200 and 36
    // make 252, x starts at 446 and the line ends at 690, as far from the right side as from the
    // left.
    double x = (1136 - total + gap) / 2;
    for (auto& [piece, w] : pieces) {
        piece->setX(x);
        x += w + gap;
    }
}

void VipView::close() {
    // The flag makes the removal happen once, and not at all if initView never registered.
    if (listening_) {
        listening_ = false;
        EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &VipView::refresh));
    }
    if (pages_) pages_->clear();
    BaseView::close();
}

}  // namespace dugout
