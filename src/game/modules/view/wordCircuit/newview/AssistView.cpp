/*
 * Turns the away amounts waiting in the player manager's gameTip into a dialog. initView builds
 * the panel and the scroll area first, then takes the amounts in a fixed order: each positive one
 * becomes a block through addBlock and is set to zero in the same step. The y that addBlock
 * returns carries the layout from one block to the next. onOk ends the dialog and hands control to
 * the start-up pop-ups.
 */
#include "game/modules/view/wordCircuit/newview/AssistView.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/StartViewManger.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
// Ids of the language table. kLoseLead and kLoseTail stand on either side of the names in
// lossText, and kArenaUnit follows the arena figure.
constexpr int kTitle = 50000047, kAssist = 107651, kAssistText = 107652, kLoseLead = 107653, kLoseTail = 107654,
              kLose = 107655, kArena = 101557, kArenaText = 101558, kArenaUnit = 101532, kOk = 101470;
// The button stands at the foot of the well, below the scroll area.
constexpr double kW = 880, kH = 560, kScrollTop = 100, kScrollH = 320;
constexpr std::uint32_t kGreen = 0x1F9A45, kRed = 0xD92526;
}  // namespace

AssistView::AssistView() : BaseView(UIType::ASSIST_VIEW) {}

std::string AssistView::lossText(const std::string& first, const std::string& second) {
    std::string names = "\"" + first + "\"";
    // The names "Ann" and "Bob" give "Ann"、"Bob"; with no second name the separator goes too.
    if (!second.empty()) names += "、\"" + second + "\"";
    return LanguageBag::getWords(kLoseLead) + names + LanguageBag::getWords(kLoseTail);
}

void AssistView::initView() {
    CareerFrame::addShade(*this);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*panel, kW, LanguageBag::getWords(kTitle));
    UiFactory::creatImage(panel.get(), 70, 150, UiFactory::texture("assistCoinPlate"), false, 44 * 2.6, 44 * 2.6);
    auto coin = UiFactory::creatImage(panel.get(), 70 + 44 * 0.55, 150 + 44 * 0.55, UiFactory::texture("maingoldicon"));
    coin->setScale(1.5);
    // The width of 470 matches the text width in addBlock. The scroll area must exist before the
    // first addBlock call, which adds to it.
    scroll_ = ScrollSprint::create(470, kScrollH, false, 0, 0, -1, -1, false);
    scroll_->setPosition(300, kScrollTop);
    panel->addChild(scroll_);

    auto& players = gm.playerManager;
    double y = 0;
    if (players) {
        // A reference, so the zeroes written below land in the manager's own record and a later
        // opening does not show the amounts again.
        GameTip& tip = players->gameTip;
        if (tip.assistFp > 0) {
            std::string best;
            // Either pointer may be null; the name then stays empty and the block is still shown.
            if (auto card = players->getMainShowPlayer()) {
                if (auto p = card->player()) best = p->name;
            }
            y = addBlock(y, LanguageBag::getWords(kAssist), "+" + std::to_string(tip.assistFp), kGreen, true,
                         LanguageBag::getWords(kAssistText, {Value(best)}));
            blocks_.push_back("assist");
            tip.assistFp = 0;
        }
        if (tip.loseFp > 0) {
            y = addBlock(y, LanguageBag::getWords(kLose), "-" + std::to_string(tip.loseFp), kRed, true,
                         lossText(tip.friendName1.value_or(""), tip.friendName2.value_or("")));
            blocks_.push_back("lose");
            tip.loseFp = 0;
        }
        if (tip.athleticsIntegral > 0) {
            y = addBlock(y, LanguageBag::getWords(kArena),
                         "+" + std::to_string(tip.athleticsIntegral) + "  " + LanguageBag::getWords(kArenaUnit), kGreen,
                         false, LanguageBag::getWords(kArenaText, {Value(tip.athleticsIntegral)}));
            blocks_.push_back("arena");
            // Cleared last, because both the figure and the sentence above read the amount.
            tip.athleticsIntegral = 0;
        }
    }
    auto ok = UiFactory::creatScale3Button(panel.get(), (kW - 780) / 2, 0, "buttonImg2",
                                           Callback<int>(this, &AssistView::onOk), 780, LanguageBag::getWords(kOk), 1,
                                           0xFFFFFF, -10, 30);
    // Never higher than 100 + 320 + 4 = 424, so a tall button cannot ride up over the scroll area.
    ok->setY(std::max(kScrollTop + kScrollH + 4, dialog::buttonY(kH, ok->height())));
    ok->setName("assist_ok");
}

// Adds one block at y and returns the top of the next. The step is a fixed 120 whatever the text's
// length: three blocks start at 0, 120 and 240 and end past the 320 of the visible area, hence the
// scrolling.
double AssistView::addBlock(double y, const std::string& label, const std::string& amount, std::uint32_t colour,
                            bool coin, const std::string& text) {
    auto block = std::make_shared<Sprite>();
    block->setY(y);
    UiFactory::creatTextField(block.get(), 0, 0, 200, 40, label, 32, 0x1B2F52, true);
    auto figure = UiFactory::creatTextField(block.get(), 200, 0, 220, 40, amount, 32, colour, true);
    // Placed by the measured width of the figure, so the text must be set first: a figure 70 wide
    // puts the coin at 200 + 70 + 8 = 278.
    if (coin) UiFactory::creatImage(block.get(), 200 + figure->textWidth() + 8, 0, UiFactory::texture("maingoldicon"));
    auto about = UiFactory::creatTextField(block.get(), 0, 46, 470, 80, text, 24, 0x34558C);
    about->setWordWrap(true);
    about->setVAlign(VAlign::Top);
    scroll_->addItem(block);
    return y + 120;
}

// Assist and loss amounts that came in while the dialog stood open are dropped here as well; arena
// points are left as they are.
void AssistView::onOk(int) {
    if (auto& players = gm.playerManager) {
        players->gameTip.assistFp = 0;
        players->gameTip.loseFp = 0;
    }
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (auto& popups = gm.startViewManger) popups->open();
}

}  // namespace dugout
