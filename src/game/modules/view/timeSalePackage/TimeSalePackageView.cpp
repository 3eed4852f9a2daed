/*
 * Lists the activity's discount packs as cards and passes a tapped one to TimeSaleBuyView.
 * initView() keeps the settings text in config_, builds an empty list and asks the server for the
 * club's purchases. The cards come with the reply: onBought() parses the settings, fills buyTimes
 * and hands the packs to the list. buyTimes is static and shared; the purchase dialog adds to it
 * and left() subtracts it from a pack's limit, so the next tap sees the new figure.
 */
#include "game/modules/view/timeSalePackage/TimeSalePackageView.h"

#include <charconv>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/timeSalePackage/TimeSaleBuyView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/utils/StringUtil.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
// Four cards a page at their pitch, centred.
constexpr double kListW = 4 * 232, kListX = (1136 - kListW) / 2, kListY = 190;
// The bottom bar's middle: the 84-high recharge plate keeps the kit's 8 px above the stage's foot, and the back
// button beside it shares its middle line.
constexpr double kBarY = 548, kRoundY = kBarY + 2;

// True only if the whole text is one number that fits an int: empty text, "3x" and an overflow all
// fail. "3x" still writes 3 to out, so use out only after true.
bool readInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

TimeSaleItem::TimeSaleItem() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("timeSale_item"), true, kWidth, kHeight);
    UiFactory::creatQuad(this, 6, 168, kWidth - 12, 126, 0.35, 0x050B18);
    title_ = UiFactory::creatTextField(this, 10, 172, kWidth - 20, 36, "", 26, 0xFFFFFF, true, "center");
    title_->setAutoScale(true);
    defaultValue_ = UiFactory::creatTextField(this, 10, 206, kWidth - 20, 30, "", 22, 0xB8C4DA, false, "center");
    // Created after the normal price so that it is drawn over it; setData() fits its width to the
    // text.
    line_ = UiFactory::creatImage(this, 0, 220, UiFactory::texture("timeSale_sale_line"), false, 80, 4);
    discountValue_ = UiFactory::creatTextField(this, 10, 232, kWidth - 20, 36, "", 30, 0xFFE27A, true, "center");
    count_ = UiFactory::creatTextField(this, 10, 266, kWidth - 20, 28, "", 20, 0xFFD0A0, false, "center");
}

void TimeSaleItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    const auto* p = pack();
    // A value of another type gives null here, and the card keeps its former texts.
    if (!p) return;
    setName("timeSalePack" + std::to_string(p->id));
    title_->setText(p->title);
    defaultValue_->setText("原价 " + p->defaultValue.asString());
    // The stroke is 8 wider than the price and centred like it: a price 84 wide gives a line of 92
    // at x 64, 4 over at both ends.
    const double w = defaultValue_->textWidth() + 8;
    line_->setWidth(w);
    line_->setX((kWidth - w) / 2);
    discountValue_->setText("现价 " + p->discountValue.asString());
    // The pack's limit, not what is left of it.
    count_->setText("限购" + std::to_string(p->count) + "次");
}

// Uses find(), since [] would add an entry for an unknown id. No map and no entry both mean 0.
int TimeSalePackageView::bought(int packId) {
    if (!buyTimes) return 0;
    auto it = buyTimes->find(packId);
    return it == buyTimes->end() ? 0 : it->second;
}

std::vector<TimeSalePack> TimeSalePackageView::packsOf(const std::string& activityConfig) {
    std::vector<TimeSalePack> packs;
    auto parsed = json::parse(activityConfig);
    if (!parsed) return packs;
    for (const auto& e : parsed.value["activityCenterDiscountpackageConfigEnties"].elements()) {
        TimeSalePack p;
        p.id = e["id"].asInt();
        p.title = e["title"].asString();
        p.desc = e["desc"].asString();
        p.count = e["count"].asInt();
        // Prices stay as Value: the card prints them with asString(), while the dialog calculates
        // through unitCost(), which uses asInt().
        p.defaultValue = e["defaultValue"];
        p.discountValue = e["discountValue"];
        packs.push_back(std::move(p));
    }
    return packs;
}

// "3-2,7-1" gives pack 3 two pieces and pack 7 one. A later pair for the same id replaces the
// earlier one.
void TimeSalePackageView::takeBought(const std::vector<TimeSalePack>& packs, const std::string& gifids) {
    if (!buyTimes) buyTimes = std::make_unique<std::map<int, int>>();
    buyTimes->clear();
    for (const auto& p : packs) (*buyTimes)[p.id] = 0;
    // The shortest pair, such as "3-2", has three characters, so a single character or none holds
    // nothing to read.
    if (gifids.size() <= 1) return;
    std::string_view rest = gifids;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string_view pair = rest.substr(0, comma);
        // Moved on before the pair is examined, or the continue below would meet the same pair for
        // ever. Without a comma, rest becomes empty and the loop ends.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const auto dash = pair.find('-');
        int id = 0, count = 0;
        if (dash == std::string_view::npos || !readInt(pair.substr(0, dash), id) ||
            !readInt(pair.substr(dash + 1), count))
            continue;
        // A pack the settings no longer list is kept as well.
        (*buyTimes)[id] = count;
    }
}

TimeSalePackageView::TimeSalePackageView() : BaseView(UIType::TIME_SALE_PACKAGE) {
    setName("timeSale");
    addAtlas("timeSale");
    isDestroyAts = true;
}

void TimeSalePackageView::initView() {
    if (!buyTimes) buyTimes = std::make_unique<std::map<int, int>>();
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("timeSale_bg"), false, 1136, 640);
    UiFactory::creatImage(this, Core::leftEdge(96), 84, UiFactory::texture("timeSale_logo"), false, 80, 80);
    UiFactory::creatTextField(this, Core::leftEdge(186), 100, 360, 52, "限时折扣礼包", 40, 0xFFE27A, true);

    auto activity =
        gm.operatingActivitiesManger
            ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(OperatingActivitiesVO::ACTIVITY_DISCOUNT_PACKS)
            : nullptr;
    std::string dates;
    if (activity) {
        // Kept for onBought(), which parses it when the reply comes. Without the activity it is
        // not set here and the dates stay blank.
        config_ = activity->activityConfig;
        dates = StringUtil::dateFormat("yyyy年MM月dd日", activity->openStartTime) + "-" +
                StringUtil::dateFormat("yyyy年MM月dd日", activity->openEndTime);
    }
    UiFactory::creatTextField(this, Core::rightEdge(1048) - 520, 112, 520, 34, "活动时间:" + dates, 24, 0xFFFFFF, true,
                              "right")
        ->setName("timeSaleDates");

    // The pitch of 220 + 12 = 232 has to stay equal to the one in kListW, or four cards no longer
    // fill the list's width.
    list_ = PageListSprint::create<TimeSaleItem>(kListW, static_cast<int>(TimeSaleItem::kHeight),
                                                 static_cast<int>(TimeSaleItem::kWidth) + 12, 0, kPerPage, 1, 1,
                                                 Callback<>(this, &TimeSalePackageView::onPageChanged));
    list_->setName("packs");
    list_->setPosition(kListX, kListY);
    list_->addClickFunction<TimeSaleItem>(Callback<DisplayObject&>(this, &TimeSalePackageView::onCard));
    addChild(list_);

    dots_ = std::make_shared<Sprite>();
    dots_->setPosition(0, kListY + TimeSaleItem::kHeight + 20);
    addChild(dots_);
    left_ = UiFactory::creatImage(this, kListX - 56, kListY + 120, UiFactory::texture("timeSale_arrow"), false, 44, 64);
    auto right = UiFactory::creatImage(this, kListX + kListW + 56, kListY + 120, UiFactory::texture("timeSale_arrow"),
                                       false, 44, 64);
    // Flipped about its x, so the arrow reaches from 1088 back to 1044, mirroring the left one at
    // 48 to 92.
    right->setScaleX(-1);
    right_ = right;

    UiFactory::creatButton(this, Core::leftEdge(20), kRoundY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                                                }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20 - 280), kBarY, UiFactory::texture("vip_charge_btn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.sdkManger) gm.sdkManger->recharge();
                                                }))
        ->setName("recharge");

    // One shared bar that other screens add too, so its position and figures are set anew here.
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    onPageChanged();

    // With no team the request carries 0; with no service none is sent and the list stays empty.
    const int teamId = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->teamId : 0;
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getDiscountTeamFuPackage(
            Value(teamId), ServiceManager::Reply(this, &TimeSalePackageView::onBought));
}

void TimeSalePackageView::onBought(const Value& reply) {
    packs_ = packsOf(config_);
    // Needs the packs from the line above, because it gives them their 0 before reading the
    // counts.
    takeBought(packs_, reply["rsp"]["teamPackage"]["gifids"].asString());
    PageListSprint::Data data;
    for (const auto& p : packs_) data.emplace_back(p);
    list_->updateDatas(std::move(data), 1, true);
    onPageChanged();
}

bool TimeSalePackageView::pagingShown() const {
    return dots_ && dots_->visible() && left_->visible() && right_->visible();
}

void TimeSalePackageView::onPageChanged() {
    // Covers a page callback that comes before initView() has stored the list.
    if (!list_) return;
    const int pages = list_->maxPage();
    const bool shown = pages > 1;
    // The dots are built anew because the current page's dot has its own texture. Pages count from
    // 1, so the first dot sits at x 0.
    dots_->removeChildren(0, -1, true);
    for (int i = 1; i <= pages && shown; ++i) {
        UiFactory::creatImage(
            dots_.get(), 0, 0,
            UiFactory::texture(i == list_->currentPage() ? "pageSelecterSelect" : "pageSelecterUnselect"))
            ->setX((i - 1) * 30.0);
    }
    // Dots are 30 apart, with no gap after the last: nine packs make 3 pages, a row of 3 * 30 - 10
    // = 80 and an x of 528.
    dots_->setX((1136 - (pages * 30.0 - 10)) / 2);
    dots_->setVisible(shown);
    left_->setVisible(shown);
    right_->setVisible(shown);
}

void TimeSalePackageView::onCard(DisplayObject& card) {
    auto* item = dynamic_cast<TimeSaleItem*>(&card);
    // pack() is null for a card that holds no pack, so a tap on it does nothing.
    if (item && item->pack()) tapPack(*item->pack());
}

void TimeSalePackageView::tapPack(const TimeSalePack& pack) {
    // A limit of 5 with 5 bought leaves 0 and shows the message; a record above the limit gives a
    // negative number and ends the same way.
    if (left(pack) <= 0) {
        UpClew::addClew("限购次数已经用完");
        return;
    }
    TimeSaleBuyView::show(pack);
}

// buyTimes is left alone, so bought() and left() still answer with the screen closed.
void TimeSalePackageView::close() {
    packs_.clear();
    BaseView::close();
}

}  // namespace dugout
