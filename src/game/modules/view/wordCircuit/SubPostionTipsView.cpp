/*
 * Builds the bench-full dialog and sends its buttons to the views or to the purchase. initView
 * lays out the panel and gives the buttons the ids of the Button enum, which onButton sorts out.
 * buy asks for confirmation with the count and bench that purchase works out, and closes the
 * dialog without waiting for the answer. The request to the server goes out only from the
 * confirmation's callback.
 */
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kTitle = 101472, kBody = 50000170, kTrain = 102252, kSell = 102253, kBuy = 102254, kAsk = 102255;
constexpr int kOk = 100451, kCancel = 100355;
constexpr int kFreeNeeded = 5;
constexpr int kCouponsPerPlace = 10;
}  // namespace

SubPostionTipsView::SubPostionTipsView() : BaseView(UIType::SUBPOSTIONTIPSVIEW) {}

// The count is five minus the smaller of the two free counts, so at least one bench must be below
// five for it to be positive. Free places 2 and 4 give {3, 1}, 4 and 2 give {3, 2}, and a tie of 3
// and 3 gives {2, 1}.
std::pair<int, int> SubPostionTipsView::purchase(int freePlayers, int freeBabies) {
    if (freePlayers <= freeBabies) return {kFreeNeeded - freePlayers, 1};
    return {kFreeNeeded - freeBabies, 2};
}

void SubPostionTipsView::initView() {
    if (isInit) return;
    CareerFrame::addShade(*this);
    constexpr double kW = 710, kH = 485, kButtonW = 230;
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*panel, kW, LanguageBag::getWords(kTitle));
    // isBabyTip is read while the dialog is built, here and for the sell button, so it has to be
    // set before the view opens.
    body_ = UiFactory::creatTextField(panel.get(), 85, 116, 540, 140,
                                      std::string(isBabyTip ? "宝贝" : "球员") + LanguageBag::getWords(kBody), 28,
                                      0x1B2F52, false, "center");
    body_->setVAlign(VAlign::Center);
    body_->setWordWrap(true);
    body_->setAutoScale(true);
    body_->setName("benchFull_body");
    auto close = UiFactory::creatButton(panel.get(), 650, 10, UiFactory::texture("closeBtn"),
                                        Callback<const Value&>::bind(this, [this] { onButton(CLOSE); }));
    close->setName("benchFull_close");
    const std::pair<const char*, std::string> buttons[3] = {
        {"buttonImg3", LanguageBag::getWords(kTrain)},
        {"buttonImg4", isBabyTip ? std::string("宝贝出售") : LanguageBag::getWords(kSell)},
        {"buttonImg2", LanguageBag::getWords(kBuy)}};
    const char* names[3] = {"benchFull_train", "benchFull_sell", "benchFull_buy"};
    // Three buttons 230 wide are wider than the well together: the two ways of making room stand side by side
    // under the body, the purchase centred at the well's foot.
    const double footY = dialog::buttonY(kH);
    // With a width of 710 the upper pair starts at x = 117 and x = 363, 16 apart, and the purchase
    // at x = 240.
    const Point at[3] = {{kW / 2 - kButtonW - 8, footY - 82}, {kW / 2 + 8, footY - 82}, {(kW - kButtonW) / 2, footY}};
    for (int i = 0; i < 3; ++i) {
        // i + 1 is the id handed to onButton, so the order of the buttons must follow TRAIN, SELL,
        // BUY.
        auto b = UiFactory::creatScale3Button(panel.get(), at[i].x, at[i].y, buttons[i].first,
                                              Callback<int>(this, &SubPostionTipsView::onButton), kButtonW,
                                              buttons[i].second, i + 1, 0xFFFFFF, -10, 28);
        b->setName(names[i]);
    }
}

// CLOSE has no branch of its own: an id that is none of the other three closes the dialog.
void SubPostionTipsView::onButton(int id) {
    auto& views = gm.viewManager;
    if (id == TRAIN) {
        if (views) views->openView(UIType::PLAYERS_TRAINING_VIEW);
    } else if (id == SELL) {
        if (views) views->openView(UIType::NEW_TEAMPLAYER_LIST);
    } else if (id == BUY) {
        buy();
    } else if (views) {
        views->closeView(viewId);
    }
}

void SubPostionTipsView::buy() {
    auto& players = gm.playerManager;
    if (!players) return;
    const std::vector<int> free = players->getNullSubstituteArr();
    // Players' free places come first, babies' second; at() throws if the list holds fewer than
    // two.
    const auto [count, bench] = purchase(free.at(0), free.at(1));
    const int places = count, type = bench;
    // The price shown is ten for each place, so three places ask for 30. The callback holds only
    // the two numbers and reaches the manager through GameManager, because this view is closed
    // below and may be gone when the answer comes.
    Alert::show(LanguageBag::getWords(kAsk, {Value(kCouponsPerPlace * places), Value(places)}),
                Callback<>::unowned([places, type] {
                    // The new bench sizes come with the club record's update; a refusal is the server's toast.
                    Value params = Value::object();
                    params.set("count", places);
                    params.set("type", type);
                    auto& career = GameManager::getInstance().circuitManager;
                    if (career && career->ports.send)
                        career->ports.send("TeamService.expandSubstitute", std::move(params), {});
                }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

}  // namespace dugout
