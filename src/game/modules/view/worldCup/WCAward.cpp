/*
 * Works out what a cup title or a cup stage pays and draws it. The static functions of WCAward
 * read a team's award strings, or the award row of a stage, and resolve them into pictures and
 * text lines without touching the display, apart from addFragmentCard, which draws into the
 * container it is given. WCAwardPanel keeps two layers, one for champions and one for stages. show
 * and show2 each detach the other's layer, empty their own and draw it afresh, so one layer is on
 * show at a time and either method may be called repeatedly.
 */
#include "game/modules/view/worldCup/WCAward.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/view/teamplayer/TeamPlayerEnum.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"

namespace dugout {

namespace {
// kRunOf takes the team's name as its argument and serves both layers: the line under the
// champion's heading and the heading of the stage layer.
constexpr TextId kLogoPrize{50000109}, kFirstLogo{50000110}, kSecondLogo{50000111}, kCoins{104841},
    kCoinsCaption{106850}, kFragments{600000034}, kRunOf{50000244};
// The champion's heading, under an id of its own: the id the layer names words an error in the table.
constexpr TextId kChampionHeading{50000328};
// Shrinks the picture of the second title: show draws it at 96 * 0.8671875 = 83.25 instead of 96.
constexpr double kSecondLogoScale = 0.8671875;
constexpr double kBadge = 112;
constexpr const char* kTapToCollect = "点击任意处领取奖励";

// Prefers the player manager's base data and falls back on the configuration table while the
// manager or its data is absent. The pointer is borrowed, so the caller must not delete it.
const std::map<int, std::shared_ptr<Player>>* catalogue() {
    auto& players = GameManager::getInstance().playerManager;
    if (players && players->playerBaseData) return players->playerBaseData;
    return &PlayerCofObj::dataHash;
}

std::string positionText(int position) {
    const auto& arr = TeamPlayerEnum::POSITION_TXT_ARR;
    if (position < 0 || position >= static_cast<int>(arr.size())) return "";
    return arr[static_cast<std::size_t>(position)];
}

// Gives an empty string for an entry the team's list does not have, so a short list is never read
// past its end. The result is a reference into the team and must not outlive it.
const std::string& awardValue(const WCTeamInfo& team, std::size_t i) {
    static const std::string none;
    return i < team.award.size() ? team.award[i] : none;
}

// "[1234,10]": the first "[" and the first "]" go, and the rest is split at the comma.
std::pair<int, int> fragmentPair(const std::string& text) {
    // Works on a copy: "[1234,10]" becomes "1234,10" and then the pair 1234 and 10. Each bracket
    // is looked for before it is erased, since erasing at npos would throw.
    std::string s = text;
    if (auto at = s.find('['); at != std::string::npos) s.erase(at, 1);
    if (auto at = s.find(']'); at != std::string::npos) s.erase(at, 1);
    const auto comma = s.find(',');
    // A bare id such as "1234" is accepted and gives a count of 0.
    if (comma == std::string::npos) return {Value(s).asInt(), 0};
    return {Value(s.substr(0, comma)).asInt(), Value(s.substr(comma + 1)).asInt()};
}
}  // namespace

// Maps the id of a logo row to the id of its picture, or to 0 when there is no such row.
int WCAward::getLogoId(int logoRowId) {
    auto row = TeamLogoCofObj::getTeamLogoCofObjById(logoRowId);
    return row ? row->logoId : 0;
}

// The title number selects the entry of the award list: titles 1 and 2 read a logo row id from
// entries 0 and 1, title 3 a player id from entry 2. A number of 0 or less has no prize. show and
// getChampionAward2 send numbers above 3 to fragments instead.
std::optional<WCAward::Prize> WCAward::getChampionAward(const WCTeamInfo& team, int number) {
    if (number <= 0) return std::nullopt;
    Prize prize;
    switch (number) {
        case 1:
            prize.picture = *WorldCupManager::getSourcePath(getLogoId(Value(awardValue(team, 0)).asInt()), 3);
            prize.line1 = LanguageBag::getWords(kLogoPrize);
            prize.line2 = team.name + LanguageBag::getWords(kFirstLogo);
            break;
        case 2:
            prize.picture = *WorldCupManager::getSourcePath(getLogoId(Value(awardValue(team, 1)).asInt()), 1);
            prize.scale = kSecondLogoScale;
            prize.line1 = LanguageBag::getWords(kLogoPrize);
            prize.line2 = team.name + LanguageBag::getWords(kSecondLogo);
            break;
        case 3:
            // With an unknown player id the prize comes back with no picture or lines set; show
            // tests for the empty picture before it draws.
            if (auto p = WorldCupManager::getPlayer(catalogue(), Value(awardValue(team, 2)).asInt())) {
                prize.picture = PictureName::portrait(p->logoId);
                prize.line1 = LanguageBag::getQualityStr(p->quality) + positionText(p->position);
                prize.line2 = p->name;
            }
            break;
        default:
            prize.picture = "item_fp";
            prize.line1 = awardValue(team, 3);
            prize.line2 = LanguageBag::getWords(kCoins);
            break;
    }
    return prize;
}

// The same prize as a single string: both lines joined for titles 1 to 3, the player's name and
// the fragment count after that. It is empty when there is no title or the fragment player is
// unknown.
std::string WCAward::getChampionAward2(const WCTeamInfo& team, int number) {
    if (number <= 0) return "";
    if (number <= 3) {
        auto prize = getChampionAward(team, number);
        return prize ? prize->line1 + prize->line2 : "";
    }
    // The fourth title and every later one bring fragments, and say so.
    const auto f = fragments(team);
    if (!f.player) return "";
    return f.player->name + "碎片" + LanguageBag::countText(f.count);
}

WCAward::StagePrize WCAward::getAward(int cj) {
    const auto row = WorldCupManager::getAward(cj);
    StagePrize prize;
    // Portrait, name and count are set together or not at all. show2 relies on this: it tests the
    // portrait alone and then reads the other two.
    if (auto p = WorldCupManager::getPlayer(catalogue(), row.playerId)) {
        prize.portrait = PictureName::portrait(p->logoId);
        prize.playerName = p->name;
        prize.count = row.count;
    }
    prize.coinIcon = "item_fp";
    prize.coinCaption = LanguageBag::getWords(kCoinsCaption);
    prize.coins = row.fp;
    return prize;
}

// Reads entry 3 as an id and count pair. The player can be null, which callers must test before
// use.
WCAward::Fragments WCAward::fragments(const WCTeamInfo& team) {
    const auto [playerId, count] = fragmentPair(awardValue(team, 3));
    return {PlayerCofObj::get(playerId), count};
}

void WCAward::addFragmentCard(DisplayObjectContainer& into, const Fragments& f, double centreX, double top) {
    if (!f.player) return;
    auto card = FragmentPanel::create(*f.player);
    // Measured before scaling, to bring the card to a height of 100: a card 250 high gets a scale
    // of 0.4. A card without a height counts as 100, which keeps its scale at 1 and avoids
    // dividing by zero.
    const double h = card->height() > 0 ? card->height() : 100;
    card->setScale(100 / h);
    card->setPosition(centreX - card->width() * card->scaleX() / 2, top);
    into.addChild(card);
    // The card ends at top + 100, so the name starts 4 below it and the count line follows 28
    // further down.
    UiFactory::creatTextField(&into, centreX - 110, top + 104, 220, 28, f.player->name, 20, 0xFFFFFF, true, "center");
    UiFactory::creatTextField(&into, centreX - 110, top + 132, 220, 26,
                              LanguageBag::getWords(kFragments) + LanguageBag::countText(f.count), 20, 0xFFE27A, true,
                              "center")
        ->setName("wc_fragment_count");
}

WCAwardPanel::WCAwardPanel(std::function<void()> close) : close_(std::move(close)) {}

void WCAwardPanel::show(const WCTeamInfo& team, int number) {
    // The stage layer is only detached and stays in stage_ for the next show2.
    if (stage_) stage_->removeFromParent();
    if (!champion_) champion_ = std::make_shared<Sprite>();
    // Clears what an earlier call drew; without it a second champion would be drawn over the
    // first.
    champion_->removeChildren(0, -1, true);
    addChild(champion_);
    auto& layer = *champion_;
    // Centres the 620 wide window on a stage of 1136: x0 is 258 and the middle is 568, the value
    // of cx below.
    const double x0 = (1136 - 620) / 2.0, y0 = 90;
    UiFactory::creatImage(&layer, x0, y0, UiFactory::texture("wc_award_bg"));
    UiFactory::creatTextField(&layer, x0, y0 + 22, 620, 44, LanguageBag::getWords(kChampionHeading), 34, 0xFFE27A, true,
                              "center")
        ->setName("wc_award_heading");
    auto line =
        UiFactory::creatTextField(&layer, x0 + 20, y0 + 70, 580, 64, LanguageBag::getWords(kRunOf, {Value(team.name)}),
                                  22, 0xFFFFFF, false, "center");
    line->setWordWrap(true);
    const double cx = 568, badgeY = y0 + 146;
    UiFactory::creatImage(&layer, cx - kBadge / 2, badgeY, UiFactory::texture("wc_award_badge"), false, kBadge, kBadge);
    if (number > 3) {
        WCAward::addFragmentCard(layer, WCAward::fragments(team), cx, badgeY + 6);
    } else if (auto prize = WCAward::getChampionAward(team, number); prize && !prize->picture.empty()) {
        // Centred in the badge of 112: a size of 96 leaves a margin of 8 on each side, the second
        // title's 83.25 leaves 14.375.
        const double size = 96 * prize->scale;
        worldcup::namedImage(&layer, prize->picture, cx - size / 2, badgeY + (kBadge - size) / 2, size, size);
        UiFactory::creatTextField(&layer, x0, badgeY + kBadge + 8, 620, 28, prize->line1, 22, 0x9FE6FF, true, "center");
        UiFactory::creatTextField(&layer, x0, badgeY + kBadge + 38, 620, 28, prize->line2, 22, 0xFFE27A, true, "center")
            ->setName("wc_award_prize");
    }
    // The prize is collected with a button on every edition, so that the window says how it closes; the
    // publishers' editions may share first. Elsewhere a tap anywhere on the overlay collects it as well.
    const bool sharing = Config::PLATFORM_ID == Config::PLATFORM_HV_AND ||
                         Config::PLATFORM_ID == Config::PLATFORM_HV_IOS || Config::debug == 1;
    // Stands at 258 + 210 = 468 when it is the only button, or at 348 to leave room for the share
    // button at 588.
    auto collect =
        UiFactory::creatButton(&layer, sharing ? x0 + 90 : x0 + 210, y0 + 360, UiFactory::texture("gamesharebtn_5"),
                               ButtonL::Click::bind(this,
                                                    [this](const Value&) {
                                                        if (close_) close_();
                                                    }),
                               {}, Value(1));
    collect->setName("wc_award_collect");
    if (!sharing) return;
    auto share = UiFactory::creatButton(&layer, x0 + 330, y0 + 360, UiFactory::texture("gamesharebtn_4"),
                                        ButtonL::Click::bind(this,
                                                             [this](const Value&) {
                                                                 // The window closes right after the share call,
                                                                 // whose outcome is not read.
                                                                 if (auto& sdk = gm.sdkManger) sdk->share();
                                                                 if (close_) close_();
                                                             }),
                                        {}, Value(2));
    share->setName("wc_award_share");
    // The share button needs an SDK manager whose notGuestState(false) holds. Otherwise it is
    // hidden and takes no touches, while the collect button keeps its place on the left.
    const bool member = gm.sdkManger && gm.sdkManger->notGuestState(false);
    share->setVisible(member);
    share->setTouchable(member);
}

void WCAwardPanel::show2(const WCTeamInfo& team, int cj) {
    if (champion_) champion_->removeFromParent();
    if (!stage_) stage_ = std::make_shared<Sprite>();
    stage_->removeChildren(0, -1, true);
    addChild(stage_);
    auto& layer = *stage_;
    const double x0 = (1136 - 620) / 2.0, y0 = 110;
    UiFactory::creatImage(&layer, x0, y0, UiFactory::texture("wc_award_bg2"));
    // One line: the first line break goes unless the text opens with it.
    std::string heading = LanguageBag::getWords(kRunOf, {Value(team.name)});
    if (auto at = heading.find('\n'); at != std::string::npos && at != 0) heading.erase(at, 1);
    UiFactory::creatTextField(&layer, x0 + 20, y0 + 26, 580, 32, heading, 24, 0xFFFFFF, true, "center");
    UiFactory::creatTextField(&layer, x0, y0 + 66, 620, 52, WorldCupManager::getRanks(cj).value_or(""), 44, 0xFFE27A,
                              true, "center")
        ->setName("wc_award_stage");
    const auto prize = WCAward::getAward(cj);
    // The two badges stand 30 to either side of the middle: the coins from 426 to 538, the player
    // from 598. The coins keep the left place even when there is no player beside them.
    const double badgeY = y0 + 140, leftX = 568 - 30 - kBadge, rightX = 568 + 30;
    UiFactory::creatImage(&layer, leftX, badgeY, UiFactory::texture("wc_award_badge"), false, kBadge, kBadge);
    // The icon's side is 112 * 112 / 128 - 16 = 82, set in 8 from the badge's corner.
    worldcup::namedImage(&layer, prize.coinIcon, leftX + 8, badgeY + 8, kBadge * 112 / 128 - 16,
                         kBadge * 112 / 128 - 16);
    UiFactory::creatTextField(&layer, leftX - 40, badgeY + kBadge + 10, kBadge + 80, 30,
                              prize.coinCaption + std::to_string(prize.coins), 22, 0xFFE27A, true, "center")
        ->setName("wc_award_coins");
    if (prize.portrait) {
        UiFactory::creatImage(&layer, rightX, badgeY, UiFactory::texture("wc_award_badge"), false, kBadge, kBadge);
        worldcup::namedImage(&layer, *prize.portrait, rightX + 12, badgeY + 12, kBadge - 24, kBadge - 24);
        UiFactory::creatTextField(&layer, rightX - 40, badgeY + kBadge + 10, kBadge + 80, 30,
                                  *prize.playerName + " x" + std::to_string(*prize.count), 22, 0xFFFFFF, true, "center")
            ->setName("wc_award_player");
    }
    // The stage layer has no button: the world-cup screen closes it, and collects the prize, on any tap.
    UiFactory::creatTextField(&layer, x0, y0 + 318, 620, 36, kTapToCollect, 22, 0x9FB4D6, false, "center")
        ->setName("wc_award_collect");
}

// A layer that show or show2 has detached is no longer a child of the panel, so both layers are
// emptied here by hand before the base class disposes the rest.
void WCAwardPanel::onDispose() {
    if (champion_) champion_->removeChildren(0, -1, true);
    if (stage_) stage_->removeChildren(0, -1, true);
    BaseSprint::onDispose();
}

}  // namespace dugout
