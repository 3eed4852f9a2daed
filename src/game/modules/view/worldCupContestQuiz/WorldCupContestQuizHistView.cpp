/*
 * Shows the quiz's past bets as a scrolling table and lets the player claim from a row. Opening
 * registers for QUIZ_HIST_LIST, and building the panel asks the manager for the history; the
 * manager sorts the reply and sends it back as that event, from which onList rebuilds the rows. A
 * claim goes through the manager too, which asks for the history again once the award is answered,
 * so the table is redrawn by the same path. The listener must be gone when the view closes,
 * whichever way that happens.
 */
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizHistView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr double kW = 940, kH = 520, kListX = 30, kListY = 120, kListW = 880, kListH = 370;
// The columns: first, second and third place, units, coupons, the last cell.
constexpr double kColX[6] = {0, 170, 340, 510, 620, 740};
// Each column starts where the one before it ends (510 + 110 = 620, 620 + 120 = 740) and the last
// ends at 740 + 140 = 880, the list's width. A change to one width has to be carried through the
// later positions.
constexpr double kColW[6] = {170, 170, 170, 110, 120, 140};
const char* const kHeads[6] = {"冠军", "亚军", "季军", "注数", "点券", "状态"};
}  // namespace

WorldCupContestQuizHistView::WorldCupContestQuizHistView() : BaseView(UIType::WORLD_CUP_CONTEST_QUIZ__HIST) {
    setName("winnersHistory");
    // The quiz screen's pictures, listed so that the history can also open on its own; left loaded.
    addAtlas("worldCupContestQuiz");
}

void WorldCupContestQuizHistView::open() {
    // Registered ahead of the base's open, so the listener is already in place when initView sends
    // the request whose answer it waits for.
    EventDrive::registerEvent(WorldCupContestQuizManager::QUIZ_HIST_LIST,
                              EventHandler(this, &WorldCupContestQuizHistView::onList));
    listening_ = true;
    BaseView::open();
}

void WorldCupContestQuizHistView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("wcq_histBg"), false, kW, kH);
    UiFactory::creatTextField(p, 0, 20, kW, 44, "我的竞猜", 32, 0xFFD34D, true, "center");
    UiFactory::creatButton(p, kW - 74, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // close() unlistens as well; the listening_ flag
                                                    // turns the second call into a no-op.
                                                    unlisten();
                                                    if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                }))
        ->setName("close");
    // The heads sit on the panel and the cells inside the list, so kListX is added here but not in
    // onList; both then line up.
    for (int c = 0; c < 6; ++c)
        UiFactory::creatTextField(p, kListX + kColX[c], 78, kColW[c], 34, kHeads[c], 22, 0xCFE0FF, true, "center");
    scroll_ = ScrollSprint::create(kListW, static_cast<int>(kListH), false, 0, 10, -1, -1, false);
    scroll_->setName("rows");
    scroll_->setPosition(kListX, kListY);
    p->addChild(scroll_);
    empty_ =
        UiFactory::creatTextField(p, kListX, kListY + kListH / 2 - 40, kListW, 40, EMPTY, 28, 0xCFE0FF, true, "center");
    empty_->setName("empty");
    empty_->setVisible(false);
    // Asked for last because onList writes to scroll_ and empty_, and it tests just the first of
    // them for null.
    gm.worldCupContestQuizManager->sendShowGuessWorldCupHistory();
}

void WorldCupContestQuizHistView::onList(const EventPayload& payload) {
    // The event can arrive before the panel is built, and then there is no list to fill.
    if (!scroll_) return;
    // Every event carries the whole history, so the old rows and their cell names go before the
    // new ones are added.
    scroll_->clear(true, true);
    cells_.clear();
    auto& manager = *gm.worldCupContestQuizManager;
    const auto bets = payloadAs<std::vector<Value>>(payload);
    double y = 0;
    int n = 0;
    for (const Value& bet : bets) {
        auto row = std::make_shared<Sprite>();
        row->setName("bet" + std::to_string(n++));
        row->setPosition(0, y);
        UiFactory::creatImage(row.get(), 0, 0, UiFactory::texture("wcq_rowBg"), false, kListW, 54);
        // A unit costs 10 coupons, so a bet of 3 units shows 3 and 30.
        const std::string texts[5] = {bet["firstName"].asString(), bet["secondName"].asString(),
                                      bet["thirdName"].asString(), bet["num"].asString(),
                                      std::to_string(bet["num"].asInt64() * 10)};
        for (int c = 0; c < 5; ++c)
            UiFactory::creatTextField(row.get(), kColX[c], 10, kColW[c], 34, texts[c], 22, 0xFFFFFF, true, "center")
                ->setAutoScale(true);
        const int awardState = bet["awardState"].asInt();
        // No held game, or one still running: the result is pending, whatever the bet says.
        const bool pending =
            !manager.holdsGame() || manager._gam["state"].asInt() == WorldCupContestQuizManager::STATE_RUNNING;
        // Centres the 120-wide picture or button in the last column: 740 + (140 - 120) / 2 = 750.
        const double x = kColX[5] + (kColW[5] - 120) / 2;
        if (pending) {
            UiFactory::creatImage(row.get(), x, 3, UiFactory::texture("wcq_gamereult"), false, 120, 48);
            cells_.push_back("pending");
        } else if (manager.offersClaim(awardState)) {
            // Copied out of the bet because the click comes after this function has returned and
            // its list of bets is gone.
            const Value id = bet["id"];
            const int num = bet["num"].asInt();
            UiFactory::creatButton(
                row.get(), x, 3, UiFactory::texture("wcq_exchangeBtn"),
                ButtonL::Click::bind(
                    this, [this, id, num](const Value&) { gm.worldCupContestQuizManager->sendGetAward(id, num); }))
                ->setName("claim");
            cells_.push_back("claim");
        } else {
            UiFactory::creatImage(row.get(), x, 3, UiFactory::texture("wcq_hasExpirydateBtn"), false, 120, 48);
            cells_.push_back("claimed");
        }
        scroll_->addItem(row);
        y += kRowPitch;
    }
    empty_->setVisible(cells_.empty());
}

void WorldCupContestQuizHistView::unlisten() {
    // Lets the close button and close() both call this while the event is removed once for each
    // open.
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(WorldCupContestQuizManager::QUIZ_HIST_LIST,
                            EventHandler(this, &WorldCupContestQuizHistView::onList));
}

void WorldCupContestQuizHistView::close() {
    unlisten();
    BaseView::close();
}

}  // namespace dugout
