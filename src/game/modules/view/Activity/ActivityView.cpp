/*
 * Builds the activity centre from one table of page kinds and routes its taps. buildPages matches
 * the table's rows with the records from the activity switches and the running activities;
 * initView turns the result into a strip of pages and a row of icons that share page numbers
 * counted from 1. Icon taps go through showPage and the strip's own page changes through
 * onPageChanged, and both light the matching icon. Page, back and gift-code buttons all end in
 * perform, which also sets the static returnButtonId that pageToShow reads when the centre is
 * built again.
 */
#include "game/modules/view/Activity/ActivityView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/view/Activity/ActiveItem.h"
#include "game/modules/view/Activity/SelectPanel.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
using S = ActivityView::Source;
using D = ActivityView::DateLine;
using T = ActivityView::PageText;
// The rows stack on the 640-high stage: icons 62 high from 92 to 154, pages 380 high from 170 to
// 550, and the bottom bar's buttons from 556.
constexpr double kIconsY = 92, kPagesY = 170, kBarY = 556;
}  // namespace

const std::vector<ActivityView::Entry>& ActivityView::ConfigDic() {
    // Pages keep pointers to these rows, so the table is built once and must stay unchanged while
    // the program runs. Button ids must differ from row to row, because perform and pageToShow
    // take the first match, and must stay clear of 1 and -1, the back and gift-code buttons, and
    // of 0, which stands for no page to return to.
    static const std::vector<Entry> rows = {
        {S::Switch, ActivityConfig::ACTIVITY_guesspic, "active_2", "active_2_icon", D::Labelled, T::DescriptionAndDrop,
         2, UIType::GESS_PIC},
        {S::Switch, ActivityConfig::ACTIVITY_worldcupgame, "active_worldCup", "active_worldCup_bg", D::DatesOnlyLower,
         T::None, 4, UIType::ACTIVITY_WORLDCUP},
        {S::Switch, ActivityConfig::ACTIVITY_matchguess, "active_1", "active_1_icon", D::Labelled,
         T::DescriptionAndDrop, 3, UIType::FOOTBALL_LOTTERY_QUIZ},
        {S::Switch, ActivityConfig::ACTIVITY_WORLD_CUP_ANSWER, "active_wc_answer", "active_wc_icon", D::DatesOnlyLower,
         T::DescriptionAndDrop, 7, UIType::WORLDCUP_ANSWER_VIEW},
        {S::Switch, ActivityConfig::ACTIVITY_guessgameresult, "active_5", "active_5_icon", D::DatesOnly, T::None, 5,
         UIType::QUIZ_OVERSEAS_EDITION},
        {S::Switch, ActivityConfig::ACTIVITY_geussworldcup, "active_6", "active_6_icon", D::DatesOnly, T::None, 6,
         UIType::WORLD_CUP_CONTEST_QUIZ},
        {S::Switch, ActivityConfig::ACTIVITY_MYSTERY_SHOP_EVENT, "active_secret", "active_secret_icon", D::DatesOnly,
         T::None, 16, UIType::SECRET_SHOP},
        {S::Running, OperatingActivitiesVO::ACTIVITY_COLLECT_PLAYERS, "active_h1", "active_h1_icon", D::Labelled,
         T::Description, 11, UIType::ACTIVATE_TYPE_Collection},
        {S::Running, OperatingActivitiesVO::ACTIVITY_CUMULATIVE_RECHARGE, "active_h2", "active_h2_icon", D::Labelled,
         T::Description, 12, UIType::ACTIVATE_TYPE_RECHARGE},
        {S::Running, OperatingActivitiesVO::ACTIVITY_SPEND_REWARD, "active_h3", "active_h3_icon", D::Labelled,
         T::Description, 13, UIType::CONSUME_REWARD},
        {S::Running, OperatingActivitiesVO::ACTIVITY_GREEN_LEGEND_ROAD, "active_10", "active_10_icon", D::Labelled,
         T::Description, 14, UIType::GREEN_LEGEND_ROAD},
        {S::Running, OperatingActivitiesVO::ACTIVITY_WELFARE_GIFT, "active_9", "active_9_icon", D::Labelled,
         T::Description, 15, UIType::WELFARE_GIFT},
        {S::Running, OperatingActivitiesVO::ACTIVITY_DISCOUNT_PACKS, "active_timeSale", "active_timeSaleIcon",
         D::Labelled, T::None, 17, UIType::TIME_SALE_PACKAGE},
        {S::Running, OperatingActivitiesVO::ACTIVITY_GOLDEN_EGGS, "break_egg", "break_egg_icon", D::Labelled, T::None,
         18, UIType::BREAK_EGG_PACKAGE},
        {S::Running, OperatingActivitiesVO::ACTIVITY_LUCKY_BOARD, "crazy_turn_bg", "crazy_turn_icon", D::Labelled,
         T::None, 21, UIType::CRAZY_TURN_PANEL_VIEW},
    };
    return rows;
}

std::vector<ActivityView::Page> ActivityView::buildPages(const SwitchLookup& switches, const RunningLookup& running,
                                                         int platformId) {
    // The candidates in the table's order; a record the server did not send takes no place at all.
    std::vector<Page> candidates;
    for (const Entry& entry : ConfigDic()) {
        Page page;
        page.entry = &entry;
        if (entry.source == Source::Switch) {
            // An empty lookup function counts as a missing record, so a caller may leave one
            // source out and still get the pages of the other.
            auto record = switches ? switches(entry.key) : nullptr;
            if (!record) continue;
            const bool publisher = platformId == Config::PLATFORM_HV_AND || platformId == Config::PLATFORM_HV_IOS;
            const bool overseasOnly = entry.key == ActivityConfig::ACTIVITY_guessgameresult ||
                                      entry.key == ActivityConfig::ACTIVITY_geussworldcup;
            // Two conditions drop a switched row: its record is not activating, or the platform is
            // one of the two HV ones and the row is one of the two overseas quizzes. On other
            // platforms those quizzes qualify like any other row.
            if (!record->activating || (publisher && overseasOnly)) continue;
            page.order = record->order;
            page.openStartTime = record->openStartTime;
            page.openEndTime = record->openEndTime;
            page.description = record->description;
            page.dropDescription = record->dropDescription;
        } else {
            auto record = running ? running(entry.key) : nullptr;
            // A running activity counts as on only with a positive isActivating; zero and negative
            // values both drop it. These records fill no dropDescription, which stays empty, and
            // their rows in the table never ask for it.
            if (!record || record->isActivating <= 0) continue;
            page.order = record->order;
            page.openStartTime = record->openStartTime;
            page.openEndTime = record->openEndTime;
            page.description = record->description;
        }
        candidates.push_back(std::move(page));
    }
    // The order keys compare as text: 10 comes before 9. Equal keys keep the table's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Page& a, const Page& b) { return std::to_string(a.order) < std::to_string(b.order); });
    return candidates;
}

std::string ActivityView::dateLine(const Page& page) {
    return DateUtil::formatYMD(page.openStartTime, ".") + "-" + DateUtil::formatYMD(page.openEndTime, ".");
}

ActivityView::ActivityView() : BaseView(UIType::ACTIVITY_CENTER) {
    setName("activityCentre");
    addAtlas("active");
    addAtlas("active2");
    isDestroyAts = true;
}

void ActivityView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("activeBg"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, kBarY - 6, 1136, 90, 0.5, 0x050B18);

    // buildPages receives its sources as functions and the platform as a number, so it reads no
    // manager itself and can be run with other records. Without an activities manager the second
    // lookup gives null for each id, and just the switched pages remain.
    pages_ = buildPages([](int code) { return ActivityConfigCofObj::getActiveConfig(code); },
                        [this](int id) {
                            return gm.operatingActivitiesManger
                                       ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(id)
                                       : nullptr;
                        },
                        Config::PLATFORM_ID);

    // The strip is created before the icons, so onPageChanged has to check both pointers: a page
    // change reported in between would find no icons to light.
    strip_ = PageSprint::create<ActiveItem>(ActiveItem::kWidth, static_cast<int>(ActiveItem::kHeight),
                                            static_cast<int>(ActiveItem::kWidth),
                                            Callback<PageBaseItem&>(this, &ActivityView::onPageChanged));
    strip_->setName("activityPages");
    strip_->setPosition((1136 - ActiveItem::kWidth) / 2, kPagesY);
    addChild(strip_);

    icons_ = SelectPanel::create();
    PageSprint::Data data;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        data.emplace_back(pages_[i]);
        // Icon and page share the number i + 1, the same one that showPage, select and currentPage
        // use; index 0 in pages_ is page 1.
        icons_->addItem(UiFactory::texture(pages_[i].entry->icon), static_cast<int>(i) + 1,
                        Callback<int>(this, &ActivityView::showPage));
    }
    // Centred over the screen. Where a squarer window cuts the stage's sides and the strip is wider than
    // what shows, it is drawn smaller, keeping 14 px from both edges, its icons still 70 units apart.
    const double room = Core::rightEdge(1136 - 14) - Core::leftEdge(14);
    const double wide = icons_->stripWidth();
    // Fifteen icons are 14 * 70 + 62 = 1042 wide. With a room of 900 the scale is 900 / 1042,
    // about 0.86, and the strip starts at (1136 - 900) / 2 = 118; with more room than 1042 it
    // stays at full size. An empty strip has width 0 and never reaches the division.
    const double scale = wide > room ? room / wide : 1.0;
    icons_->setScale(scale);
    icons_->setPosition((1136 - wide * scale) / 2, kIconsY);
    addChild(icons_);
    // The strip needs its data before showPage can turn it to a page, and showPage also lights an
    // icon, so both parts must be filled by now.
    strip_->updateDatas(std::move(data));
    if (!pages_.empty()) showPage(pageToShow());

    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this, [this](const Value&) { perform(BUTTON_BACK); }))
        ->setName("back");
    auto giftCode = ActivityConfigCofObj::getActiveConfig(ActivityConfig::ACTIVITY_GIFT_CODE);
    // The window is tested once, while the view is built; the button neither appears nor goes if
    // the window opens or ends with the centre on screen.
    if (ActivityConfigCofObj::isOpen(giftCode.get(), Core::getServerTime())) {
        UiFactory::creatScale3Button(this, Core::rightEdge(1136 - 20 - 240), kBarY + 4, "buttonImg2",
                                     Callback<int>::bind(this, [this](int) { perform(BUTTON_GIFT_CODE); }), 240,
                                     "激活码兑换", -1, 0xFFFFFF, -10, 28)
            ->setName("giftCode");
    }
}

void ActivityView::showPage(int number) {
    // Numbers outside 1 to the page count are ignored, which also covers an empty centre and calls
    // made before the strip exists.
    if (!strip_ || number < 1 || number > static_cast<int>(pages_.size())) return;
    icons_->select(number);
    // The strip is left alone if it already stands on this page with its item built. The second
    // test matters on first opening, when the current number may already match although no item
    // has been made.
    if (strip_->currentPage() != number || !strip_->itemOfPage(number)) strip_->setCurrentPage(number);
}

int ActivityView::pageToShow() const {
    // Back from an activity, the centre opens on that activity's page; entered afresh from the main face,
    // on the first.
    if (gm.viewManager && gm.viewManager->lastOpenViewId == UIType::MAIN_FACE) return 1;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (returnButtonId != 0 && pages_[i].entry->buttonId == returnButtonId) return static_cast<int>(i) + 1;
    return 1;
}

void ActivityView::onPageChanged(PageBaseItem&) {
    // A swipe arrives here without passing through showPage, so the icon is brought in line from
    // the strip's own page number.
    if (strip_ && icons_) icons_->select(strip_->currentPage());
}

void ActivityView::perform(int buttonId) {
    auto& vm = gm.viewManager;
    if (!vm) return;
    if (buttonId == BUTTON_GIFT_CODE) {
        vm->openView(UIType::ACTIVATION_CODE_VIEW, false);
        return;
    }
    if (buttonId == BUTTON_BACK) {
        // Forgotten on leaving, so the next visit does not jump to an activity from this one.
        returnButtonId = 0;
        vm->openView(UIType::MAIN_FACE);
        return;
    }
    // The search runs over the whole table, not pages_, so a button id works even when its page is
    // not shown; an unknown id does nothing.
    for (const Entry& entry : ConfigDic()) {
        // A screen that is not in the game yet says so, and the centre stays.
        if (entry.buttonId == buttonId) {
            // Static, so it outlives this view object, and set before the call that may replace
            // the centre with the activity's screen.
            returnButtonId = buttonId;
            vm->openBuiltView(entry.viewId);
            return;
        }
    }
}

void ActivityView::close() {
    // The strip is emptied before the page list, and the base class closes last. With pages_
    // empty, showPage refuses every number.
    if (strip_) strip_->clear();
    pages_.clear();
    BaseView::close();
}

}  // namespace dugout
