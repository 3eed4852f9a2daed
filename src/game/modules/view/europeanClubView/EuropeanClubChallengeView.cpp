#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/pkwipeout/PKWipeOutView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "services/EuropeClubService.h"

namespace dugout {

namespace {
// The skip dialog's tip line, and its colour while it urges a choice that was not made.
constexpr std::uint32_t kTipColor = 0x1B2F52, kUrgeColor = 0xD8342C;
constexpr double kGlyphOverlap = 25;  // each glyph overlaps the one before by 25 pixels
// The tower's ends are written on its left, level with them, and the arrow's floor, at most three glyphs, ends
// before the panel. The tower has the left of the screen to itself, the title heading the panel, so that from
// its top floor to its first it stands between the top bar and the bottom buttons, which a squarer window
// moves in towards it.
constexpr double kEndsRight = 22, kTowerH = 400, kGlyphH = 46;
constexpr double kGaugeX = 170, kGaugeY = 118;
constexpr double kPanelX = 460, kPanelY = 86, kPanelH = 300;

int stat(const char* key) {
    return EuropeanClubChallengeView::teamEuropeClubStat[key].asInt();
}

std::string rulesText() {
    const Value& cfg = ConfigCofObj::getEuropeanClubCfg();
    return std::string("欢迎来到五大联赛顶级俱乐部巅峰挑战！\n") +
           "每次挑战成功均有丰厚奖励，金钱、道具、经验拿到手软！\n" + "每10关更有特殊奖励等你来拿哦！\n" +
           "使用金钱可以跳过已挑战成功的最多前" + std::to_string(cfg["skipCostFpLayer"].asInt()) + "关卡\n" +
           "使用点券可以跳过已挑战成功的最多前" + std::to_string(cfg["skipCostFkLayer"].asInt()) + "关卡\n" +
           "跳过关卡不影响奖励获取";
}
}  // namespace

FloorItem::FloorItem() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("europeanClub_tower"));
    top_ = std::make_shared<Sprite>();
    top_->setY(0);
    addChild(top_);
    bottom_ = std::make_shared<Sprite>();
    bottom_->setY(kTowerH - kGlyphH);
    addChild(bottom_);
    // The arrow's point is its middle: it points at the floor's height, from the top of the shaft to its foot.
    arrow_ = std::make_shared<Sprite>();
    UiFactory::creatImage(arrow_.get(), 0, -24, UiFactory::texture("europeanClub_arrow"));
    arrowText_ = std::make_shared<Sprite>();
    arrowText_->setPosition(48, -kGlyphH / 2);
    arrow_->addChild(arrowText_);
    arrow_->setPosition(96, TOP);
    addChild(arrow_);
    setTouchable(false);
}

double FloorItem::arrowY(int cur, int max) {
    // A tower of one floor, or none, has the arrow at its top; a floor past either end stands at that end.
    if (max <= 1) return TOP;
    const int floor = std::clamp(cur, 1, max);
    return (1 - static_cast<double>(floor - 1) / (max - 1)) * TRAVEL + TOP;
}

void FloorItem::writeNumber(Sprite& into, const std::string& text) {
    into.removeChildren(0, -1, true);
    double x = 0;
    for (char c : text) {
        auto glyph = UiFactory::texture(std::string("europeanClub_") + c);
        if (!glyph) continue;
        // Glyphs are as wide as their figure needs (a one is narrower than a nought), so the next one starts
        // 25 pixels before the end of this one's own width.
        x += UiFactory::creatImage(&into, x, 0, glyph)->width() - kGlyphOverlap;
    }
}

void FloorItem::setValue(int curValue, int maxValue, int minValue) {
    writeNumber(*top_, std::to_string(maxValue));
    writeNumber(*bottom_, std::to_string(minValue));
    // Each end's number ends at the same right edge, whatever its figures.
    for (Sprite* end : {top_.get(), bottom_.get()}) {
        auto last = end->childAt(-1);
        end->setX(last ? kEndsRight - (last->x() + last->width()) : 0);
    }
    writeNumber(*arrowText_, std::to_string(curValue) + "f");
    arrow_->setY(arrowY(curValue, maxValue));
}

void EuropeanClubChallengeView::open(const Callback<>& failed) {
    auto service = NetManager::europeClubService;
    if (!service) return;
    auto reply = ServiceManager::Reply::unowned([](const Value& message) {
        teamEuropeClubStat = message["rsp"]["teamEuropeClubStat"];
        auto& gm = GameManager::getInstance();
        if (gm.europeanClubChallengeManager)
            gm.europeanClubChallengeManager->curLayer = teamEuropeClubStat["currentLayer"].asInt();
        if (gm.viewManager) gm.viewManager->openView(VIEW_ID);
    });
    auto refused = ServiceManager::Reply::unowned([failed](const Value& message) {
        // The refusal's own callback stands in for the common handling, which would have told the reason.
        if (auto& manager = NetManager::serviceManager; manager && manager->globalExceptionHandler)
            manager->globalExceptionHandler(message);
        failed();
    });
    service->getTeamEuropeClubStat(reply, refused);
}

int EuropeanClubChallengeView::refreshTotal(const Value& s) {
    return s["buyTimesFlag"].asInt() == 0 ? 1 : 2;
}

int EuropeanClubChallengeView::refreshStep(const Value& s) {
    const int used = s["refreshTimes"].asInt(), bought = s["buyTimesFlag"].asInt();
    if (s["currentLayer"].asInt() == 1) return 0;
    if (used == 2 && bought == 1) return 1;
    if (used == 0 || (used == 1 && bought == 1)) return 2;
    return 3;
}

EuropeanClubChallengeView::EuropeanClubChallengeView() : BaseView(VIEW_ID) {
    setName("tower");
    addAtlas("europeanClub");
    isDestroyAts = true;
}

void EuropeanClubChallengeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("europeanClub_bg"), false, 1136, 640);
    gauge_ = std::make_shared<FloorItem>();
    gauge_->setPosition(kGaugeX, kGaugeY);
    addChild(gauge_);

    UiFactory::creatImage(this, kPanelX - 20, kPanelY, UiFactory::texture("europeanClub_panel"), false, 600, kPanelH)
        ->setName("tower_panel");
    auto icon = UiFactory::creatImage(this, kPanelX - 4, kPanelY + 12, UiFactory::texture("europeanClub_icon"));
    icon->setScale(0.75);
    UiFactory::creatTextField(this, kPanelX + 50, kPanelY + 10, 300, 50, "欧洲俱乐部", 34, 0xFFFFFF, true)
        ->setName("tower_title");
    refresh_ = UiFactory::creatTextField(this, kPanelX, kPanelY + 70, 300, 34, "", 24, 0xFFFFFF, true);
    refresh_->setName("tower_refreshes");
    stamina_ = CareerFrame::addStamina(*this, kPanelX + 270, kPanelY + 66);
    best_ = UiFactory::creatTextField(this, kPanelX, kPanelY + 112, 280, 40, "", 28, 0xFFE27A, true);
    best_->setName("tower_best");
    current_ = UiFactory::creatTextField(this, kPanelX + 300, kPanelY + 112, 280, 40, "", 28, 0x9FE6FF, true);
    current_->setName("tower_current");
    const Value& cfg = ConfigCofObj::getEuropeanClubCfg();
    UiFactory::creatTextField(this, kPanelX, kPanelY + 160, 560, 34, "活动简介", 26, 0xFFD34D, true);
    auto intro = UiFactory::creatTextField(this, kPanelX, kPanelY + 196, 560, 100,
                                           "次数：" + std::to_string(cfg["times"].asInt()) + "次/1天（免费）,可消耗" +
                                               std::to_string(cfg["buyTimesCostFp"].asInt()) +
                                               "点券增加\n一次刷新机会。点击刷新战绩即可将当期层数刷新至第一层。",
                                           22, 0xDFE8F5);
    intro->setWordWrap(true);

    const struct {
        int id;
        const char* text;
        double x;
        const char* name;
        const char* skin;
    } buttons[] = {{CHALLENGE, "挑战", kPanelX, "tower_challenge", "buttonImg2"},
                   {SKIP, "一键跳过", kPanelX + 195, "tower_skip", "buttonImg3"},
                   {REFRESH, "刷新战绩", kPanelX + 390, "tower_refresh", "buttonImg4"}};
    for (const auto& b : buttons) {
        auto button = UiFactory::creatScale3Button(this, b.x, 410, b.skin,
                                                   Callback<int>(this, &EuropeanClubChallengeView::btnHandler), 180,
                                                   b.text, b.id, 0xFFFFFF, -10, 28);
        button->setName(b.name);
        if (b.id == REFRESH) refreshBtn_ = button;
    }
    UiFactory::creatButton(this, kPanelX + 510, kPanelY + 8, UiFactory::texture("europeanClub_rules"),
                           Callback<const Value&>::bind(this, [this](const Value&) { btnHandler(RULES); }))
        ->setName("tower_rules");
    CareerFrame::addBottomButtons(*this, UIType::SUPER_FIGHT_VIEW,
                                  Callback<const Value&>::bind(this, [this](const Value& id) {
                                      if (gm.viewManager) gm.viewManager->openView(id.asInt());
                                  }));
    addChild(TeamInfoFace::getInstance());
    updateShow();
}

void EuropeanClubChallengeView::updateShow() {
    const Value& s = teamEuropeClubStat;
    const int total = refreshTotal(s);
    refresh_->setText("今日刷新机会：" + std::to_string(total - s["refreshTimes"].asInt()) + "/" +
                      std::to_string(total) + "次");
    const int floors = gm.europeanClubChallengeManager ? gm.europeanClubChallengeManager->maxLayer() : 0;
    gauge_->setValue(s["currentLayer"].asInt(), floors);
    current_->setText("当前层数 " + std::to_string(s["currentLayer"].asInt()));
    best_->setText("最高记录 " + std::to_string(s["highestLayer"].asInt()));
    refreshBtn_->setEnabled(!(s["refreshTimes"].asInt() == 2 && s["buyTimesFlag"].asInt() == 1));
    if (gm.europeanClubChallengeManager) gm.europeanClubChallengeManager->curLayer = s["currentLayer"].asInt();
}

void EuropeanClubChallengeView::keep(const Value& message) {
    teamEuropeClubStat = message["rsp"]["teamEuropeClubStat"];
    updateShow();
}

void EuropeanClubChallengeView::btnHandler(int id) {
    auto service = NetManager::europeClubService;
    switch (id) {
        case RULES: {
            if (rules_) rules_->removeFromParent(true);
            rules_ = std::make_shared<ConsumeAlert>();
            addChild(rules_);
            rules_->show(rulesText(), "活动介绍");
            return;
        }
        case CHALLENGE: {
            auto floor = EuropeanClubChallengeManager::getCircuitByLayer(stat("currentLayer"));
            // Past the last floor of the table there is nothing left to play.
            if (!floor) {
                UpClew::addClew(EuropeanClubChallengeManager::TOP_FLOOR_TEXT);
                return;
            }
            if (gm.circuitManager) gm.circuitManager->pkfriendBackViewID = VIEW_ID;
            if (!gm.playerManager || !gm.playerManager->judgePower(floor->costPower)) return;
            if (gm.viewManager) gm.viewManager->openView(UIType::DAREVIEW, false);
            EventDrive::doEvent(CircuitManager::DARE_CIRCUIT, DareCircuit{floor, std::nullopt, 0});
            return;
        }
        case SKIP:
            EuropeanClubSkipView::open(stat("currentLayer"), stat("highestLayer"),
                                       Callback<int>(this, &EuropeanClubChallengeView::skipSucess));
            return;
        case REFRESH:
            switch (refreshStep(teamEuropeClubStat)) {
                case 0: UpClew::addClew("已经在第一层了，不用刷新！"); return;
                case 1: UpClew::addClew(NO_REFRESH_LEFT); return;
                case 2:
                    if (service)
                        service->refresh(ServiceManager::Reply::bind(this, [this](const Value& message) {
                            UpClew::addClew("刷新成功！");
                            keep(message);
                        }));
                    return;
                default: {
                    const int price = ConfigCofObj::getEuropeanClubCfg()["buyTimesCostFp"].asInt();
                    // The price is the server's to check.
                    Alert::show("今日刷新机会已用完，是否花" + std::to_string(price) + "点券购买一次？",
                                Callback<>::bind(this, [this] {
                                    if (auto s = NetManager::europeClubService)
                                        s->buyTimes(ServiceManager::Reply::bind(this, [this](const Value& message) {
                                            keep(message);
                                            UpClew::addClew("刷新机会购买成功！");
                                        }));
                                }));
                    return;
                }
            }
        default: return;
    }
}

void EuropeanClubChallengeView::skipSucess(int curFloor) {
    if (gm.viewManager && gm.viewManager->isOpenView(EuropeanClubSkipView::VIEW_ID))
        gm.viewManager->closeView(EuropeanClubSkipView::VIEW_ID);
    teamEuropeClubStat.set("currentLayer", curFloor);
    updateShow();
}

void EuropeanClubChallengeView::close() {
    CareerFrame::releaseStamina(stamina_);
    rules_.reset();
    BaseView::close();
}

void EuropeanClubSkipView::open(int cur, int highest, const Callback<int>& onSkipped) {
    const Value& cfg = ConfigCofObj::getEuropeanClubCfg();
    skipCostFp = cfg["skipCostFp"].asInt();
    skipCostFk = cfg["skipCostFk"].asInt();
    skipCostFkLayer = cfg["skipCostFkLayer"].asInt();
    skipCostFpLayer = cfg["skipCostFpLayer"].asInt();
    curLayer = cur;
    higthestLayer = highest;
    success = onSkipped;
    if (cur > skipCostFkLayer) {
        UpClew::addClew("当前层数已超过最大可跳过层");
        return;
    }
    if (highest < skipCostFpLayer) {
        UpClew::addClew("打到" + std::to_string(skipCostFpLayer) + "层才可以跳过");
        return;
    }
    if (auto& views = GameManager::getInstance().viewManager) views->openView(VIEW_ID, false);
}

EuropeanClubSkipView::EuropeanClubSkipView() : BaseView(VIEW_ID) {
    setName("towerSkip");
    addAtlas("europeanClub");
}

void EuropeanClubSkipView::initView() {
    if (isInit) return;
    choice_ = NONE;
    CareerFrame::addShade(*this);
    auto panel = UiFactory::creatNewViewBg1(*this, 640, 420);
    dialog::title(*panel, 640, "一键跳过");
    coins_ = UiFactory::creatScale3Button(
        panel.get(), 60, 110, "europeanClub_skip_btn_bg", Callback<int>(this, &EuropeanClubSkipView::choose), 240,
        "金钱跳至（" + std::to_string(skipCostFpLayer + 1) + "层）", COINS, 0xFFFFFF, -6, 26);
    coins_->setName("towerSkip_coins");
    coupons_ = UiFactory::creatScale3Button(
        panel.get(), 340, 110, "europeanClub_skip_btn_bg", Callback<int>(this, &EuropeanClubSkipView::choose), 240,
        "点券跳至（" + std::to_string(skipCostFkLayer + 1) + "层）", COUPONS, 0xFFFFFF, -6, 26);
    coupons_->setName("towerSkip_coupons");
    // A choice that cannot be had says why when it is tapped.
    coupons_->setRefusal("打到" + std::to_string(skipCostFkLayer) + "层才可以点券跳过");
    coupons_->setEnabled(higthestLayer >= skipCostFkLayer);
    coins_->setRefusal("当前层数已经超过可跳过层数");
    coins_->setEnabled(curLayer <= skipCostFpLayer);
    tip_ = UiFactory::creatTextField(panel.get(), 30, 210, 580, 40, "请选择跳过的类型", 28, kTipColor, false, "center");
    tip_->setName("towerSkip_tip");
    UiFactory::creatScale3Button(panel.get(), 100, dialog::buttonY(420), "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { confirm(); }), 190, "确认", -1, 0xFFFFFF, -10,
                                 28)
        ->setName("towerSkip_ok");
    dialog::cancelButton(*panel, 350, dialog::buttonY(420), 190,
                         Callback<int>::bind(this,
                                             [this](int) {
                                                 if (gm.viewManager) gm.viewManager->closeView(VIEW_ID);
                                             }),
                         "取消", -1, 28)
        ->setName("towerSkip_cancel");
}

void EuropeanClubSkipView::choose(int choice) {
    choice_ = choice;
    coins_->setBackground(
        {UiFactory::texture(choice == COINS ? "europeanClub_skip_btn_bg_2" : "europeanClub_skip_btn_bg")});
    coupons_->setBackground(
        {UiFactory::texture(choice == COUPONS ? "europeanClub_skip_btn_bg_2" : "europeanClub_skip_btn_bg")});
    Juggler::main().removeTweens(tip_.get());
    tip_->setAlpha(1);
    tip_->setColor(kTipColor);
    tip_->setText(choice == COINS ? "需要金钱：" + std::to_string(skipCostFp)
                                  : "需要点券：" + std::to_string(skipCostFk));
}

void EuropeanClubSkipView::confirm() {
    if (choice_ == NONE) {
        // The dialog's own line already asks for the choice: it turns red and flashes, where a toast of the
        // same words would cover it.
        Juggler::main().removeTweens(tip_.get());
        tip_->setColor(kUrgeColor);
        tip_->setAlpha(0.15);
        Juggler::main().tween(tip_, 0.4)->fadeTo(1);
        return;
    }
    if ((choice_ == COINS && curLayer > skipCostFpLayer) || (choice_ == COUPONS && curLayer > skipCostFkLayer)) {
        UpClew::addClew("当前层数已经超过可跳过层数");
        return;
    }
    const int chosen = choice_;
    if (gm.viewManager) gm.viewManager->closeView(VIEW_ID);
    // The prices are checked once the sweep has played.
    PKWipeOutView::open([chosen] { skip(chosen); }, 1);
}

void EuropeanClubSkipView::skip(int chosen) {
    auto& gm = GameManager::getInstance();
    auto service = NetManager::europeClubService;
    if (!gm.playerManager || !service) return;
    const bool coins = chosen == COINS;
    if (coins ? !gm.playerManager->judgeFP(skipCostFp) : !gm.playerManager->judgeFK(skipCostFk)) return;
    const int layer = coins ? skipCostFpLayer : skipCostFkLayer;
    auto done = success;
    service->skipLayer(Value(layer), ServiceManager::Reply::unowned([done, layer](const Value&) {
                           if (done) done(layer + 1);
                       }));
}

void EuropeanClubSkipView::close() {
    if (tip_) Juggler::main().removeTweens(tip_.get());
    coins_.reset();
    coupons_.reset();
    tip_.reset();
    BaseView::close();
}

}  // namespace dugout
