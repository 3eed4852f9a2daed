/*
 * Draws a prompt in two steps: the constructor lays down the background and heading, then one form
 * method adds its texts and buttons on top. No form method clears earlier children, so a panel is
 * meant to receive one form call in its life. The buttons go through addButton, which ties each
 * click to the callback and id given for it. A click does nothing else here: taking the panel away
 * is up to that callback.
 */
#include "game/modules/view/worldCup/WCPromptInfoPanel.h"

#include <string_view>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kHeading{50000091}, kOpened{60000007}, kUsedUp{60000003}, kUsedUpText{60000008}, kBuyLeft{60000009},
    kMissing{50000092}, kCheerTitle{50000096}, kCheerAdds{50000097}, kCheerCosts{50000098}, kCheerOnce{50000099};
constexpr std::int64_t kOk = 100451, kCancel = 100355, kBuy = 50000095, kTakeOut = 50000093, kFormation = 50000094,
                       kCheer = 50000100;
// Top left corner and width of the prompt; the forms place everything relative to these. The
// middle falls at 248 + 640 / 2 = 568, half of the 1136 that WCStartPK's backdrop spans.
constexpr double kX = 248, kY = 130, kW = 640;
}  // namespace

WCPromptInfoPanel::WCPromptInfoPanel() {
    UiFactory::creatImage(this, kX, kY, UiFactory::texture("wc_alert_bg"));
    UiFactory::creatTextField(this, kX, kY + 18, kW, 40, LanguageBag::getWords(kHeading), 28, 0xFFE27A, true, "center");
}

// The button's top is fixed at kY + 296, so a form that needs another height moves the button
// afterwards by its name. The texture name must not be null, since it is compared as a string
// view.
void WCPromptInfoPanel::addButton(double x, const char* texture, std::int64_t text, int id, Action action,
                                  const std::string& name) {
    // The pale face (cancel and the second choices) takes a dark label, the green one a white label.
    const std::uint32_t label = std::string_view(texture) == "wc_tips_btnbg1" ? 0x1B2F52 : 0xFFFFFF;
    // The click's own value is ignored: the callback receives the id captured here, the same one
    // the button carries.
    auto button = UiFactory::creatButton(this, x, kY + 296, UiFactory::texture(texture),
                                         ButtonL::Click::bind(this, [action, id](const Value&) { action(id); }),
                                         LanguageBag::getWords(text), Value(id), label, 26);
    button->setName(name);
}

// Writes label, number and "/5" as three differently coloured pieces, so 3 attempts left ends in
// "3/5". The 5 is fixed text and does not follow the player's data.
void WCPromptInfoPanel::addAttemptsLeft(double y) {
    auto& pm = gm.playerManager;
    // Without a player manager or its statistics the row still appears and shows 0.
    const int left = pm && pm->teamStat ? pm->teamStat->leftWorldCupPkFkNum() : 0;
    auto row =
        ThreeTfs::create(LanguageBag::getWords(kBuyLeft), std::to_string(left), "/5", 22, 0xDFE8F5, 0xFFE27A, 0xDFE8F5);
    row->setPosition(kX + 180, y);
    row->setName("wc_prompt_left");
    addChild(row);
}

// An unknown team id leaves the name empty, and the prompt is still drawn with the level names
// alone.
void WCPromptInfoPanel::openDifficult(int teamId, const std::string& currentLevelName, const std::string& nextLevelName,
                                      Action cancelFunction) {
    auto team = WCTeamCofObj::getTeamByTeamId(teamId);
    const std::string name = team ? team->name : std::string();
    auto line = UiFactory::creatTextField(this, kX + 30, kY + 70, kW - 60, 60,
                                          LanguageBag::getWords(kOpened, {Value(name), Value(currentLevelName)}), 22,
                                          0xFFFFFF, true, "center");
    line->setWordWrap(true);
    UiFactory::creatTextField(this, kX, kY + 132, kW, 34, "开启难度", 26, 0x9FE6FF, true, "center");
    // (640 - 150) / 2 = 245 centres the 150 wide picture within the panel.
    worldcup::teamImage(this, teamId, 2, kX + (kW - 150) / 2, kY + 168, 150, 102)->setName("wc_prompt_logo");
    UiFactory::creatTextField(this, kX, kY + 268, kW, 28, name + nextLevelName, 22, 0xFFE27A, true, "center")
        ->setName("wc_prompt_level");
    // The button sits below the picture, clear of the line under it.
    addButton(kX + (kW - 170) / 2, "wc_tips_btnbg2", kOk, 1, std::move(cancelFunction), "wc_prompt_ok");
    // The level line ends at kY + 268 + 28 = 296, exactly where addButton puts the button, so it
    // is lowered by 10. It is looked up by name because addButton returns nothing.
    if (auto b = childByName("wc_prompt_ok")) b->setY(kY + 306);
}

// Cancel reports id 1 and buy id 2, each to its own callback.
void WCPromptInfoPanel::playerDetectionTpsPkNumOver(Action cancelFunction, Action buyFunction) {
    UiFactory::creatTextField(this, kX, kY + 70, kW, 36, LanguageBag::getWords(kUsedUp), 26, 0xFFFFFF, true, "center");
    auto text = UiFactory::creatTextField(this, kX + 40, kY + 116, kW - 80, 60, LanguageBag::getWords(kUsedUpText), 22,
                                          0xDFE8F5, false, "center");
    text->setWordWrap(true);
    addAttemptsLeft(kY + 200);
    addButton(kX + 110, "wc_tips_btnbg1", kCancel, 1, std::move(cancelFunction), "wc_prompt_cancel");
    // Mirrors the left button, taking a button as 170 wide: they cover 110 to 280 and 360 to 530
    // of the panel's 640.
    addButton(kX + kW - 110 - 170, "wc_tips_btnbg2", kBuy, 2, std::move(buyFunction), "wc_prompt_buy");
}

// stringName is shown as it comes, so the caller joins the names beforehand; long lists wrap
// within the box.
void WCPromptInfoPanel::playerDetectionTps(const std::string& stringName, Action takeoutFunction,
                                           Action formationFunction, Action buyFunction) {
    UiFactory::creatTextField(this, kX, kY + 70, kW, 36, LanguageBag::getWords(kMissing), 26, 0xFFFFFF, true, "center");
    auto names =
        UiFactory::creatTextField(this, kX + 30, kY + 116, kW - 60, 60, stringName, 24, 0xFFE27A, true, "center");
    names->setWordWrap(true);
    names->setName("wc_prompt_names");
    addAttemptsLeft(kY + 200);
    // Three buttons at a pitch of 200: with a width of 170 that leaves gaps of 30 and a margin of
    // 35 on both sides.
    addButton(kX + 35, "wc_tips_btnbg1", kTakeOut, 1, std::move(takeoutFunction), "wc_prompt_takeout");
    addButton(kX + 235, "wc_tips_btnbg1", kFormation, 2, std::move(formationFunction), "wc_prompt_formation");
    addButton(kX + 435, "wc_tips_btnbg2", kBuy, 3, std::move(buyFunction), "wc_prompt_buy");
}

// percentage comes without its sign, which is added here: "10" is shown as "10%".
void WCPromptInfoPanel::worldCupInspiredTips(const std::string& percentage, int TakeRiceCard, Action CancelFunction,
                                             Action InspireFunction) {
    UiFactory::creatTextField(this, kX, kY + 70, kW, 36, LanguageBag::getWords(kCheerTitle), 26, 0xFFFFFF, true,
                              "center");
    UiFactory::creatTextField(this, kX, kY + 118, kW, 32, LanguageBag::getWords(kCheerAdds) + percentage + "%", 22,
                              0xDFE8F5, true, "center")
        ->setName("wc_prompt_cheer");
    // Right aligned so that the label ends at kX + 320, just before the icon at 326 and the amount
    // at 376; the three read as one line.
    auto costs = UiFactory::creatTextField(this, kX + 180, kY + 166, 140, 32, LanguageBag::getWords(kCheerCosts), 22,
                                           0xDFE8F5, true, "right");
    (void)costs;
    UiFactory::creatImage(this, kX + 326, kY + 160, UiFactory::texture("mainmoneyicon"));
    UiFactory::creatTextField(this, kX + 376, kY + 166, 100, 32, std::to_string(TakeRiceCard), 24, 0xFFE27A, true)
        ->setName("wc_prompt_cost");
    UiFactory::creatTextField(this, kX, kY + 216, kW, 30, LanguageBag::getWords(kCheerOnce), 20, 0x9FB4D6, false,
                              "center");
    addButton(kX + 110, "wc_tips_btnbg1", kCancel, 1, std::move(CancelFunction), "wc_prompt_cancel");
    addButton(kX + kW - 110 - 170, "wc_tips_btnbg2", kCheer, 2, std::move(InspireFunction), "wc_prompt_cheer_go");
}

}  // namespace dugout
