/*
 * Runs the squad screen: three tabs for player cards, babies and chips, two filters, and the sell
 * and decompose modes. State lives in the current tab, the two filter tags, the mode flags and
 * deletDic_, the cards chosen for sale. Taps, filters and squad updates change that state and then
 * call showTab(), which sets the parts' visibility, builds a filtered and sorted list with
 * buildList() and gives it to the paged list. The paged list calls back onPage() after drawing a
 * page, where the dots and the marks of the current mode are put on.
 */
#include "game/modules/view/teamplayer/TeamplayerListView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/teamplayer/ChipPanle.h"
#include "game/modules/view/teamplayer/PageShowSp.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/PostionSelect.h"
#include "game/modules/view/teamplayer/QualitySelect.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/display/Quad.h"
#include "services/TeamPlayerService.h"

namespace dugout {
namespace {

constexpr TextId kWearsNoSale{50000191};
constexpr TextId kPlacesFull{50000192};
constexpr TextId kWearsNoDecompose{104986};
constexpr TextId kGoUnwear{104987};
constexpr TextId kDecomposeAsk{50001011};
constexpr TextId kDecomposeOk{50000195};
constexpr TextId kDecomposeCancel{50000196};
constexpr TextId kSell{70300001};
constexpr TextId kSellOk{70300002};
constexpr TextId kCancel{100355};

// The order must match QualitySelect::itemParam(), which gives the row's quality by index;
// likewise the position rows below must follow PostionSelect::positionOfRow().
constexpr int kQualityRows[] = {50000181, 60000000, 50000182, 50000183, 50000184, 50000185, 50000186, 50000188};
constexpr int kPositionRows[] = {50000175, 50000176, 50000177, 50000178, 50000179};

// Where the parts stand on the 1136 x 640 screen.
constexpr double kListX = 98, kListY = 200;
// The row of buttons along the panel's foot, inside its rim.
constexpr double kButtonsY = 532;

// A card with no player configuration counts as an ordinary player card.
bool isBaby(const DataModules::TeamPlayer& card) {
    auto p = card.player();
    return p && p->type == Player::TYPE_EXP;
}

// Dereferences the manager without a check, so it must exist before the screen opens.
PlayerManager& players() {
    return *GameManager::getInstance().playerManager;
}

// Without an equipment manager a card counts as wearing nothing.
bool wearsEquipment(const DataModules::TeamPlayer& card) {
    auto& equips = GameManager::getInstance().equipManager;
    return equips && !equips->getPlayerEquipsById(card.id).empty();
}

// Fills the list up with null entries to whole pages, and to one page at least, so that the paged
// list draws empty places. With a page of five, 11 cards become 15 entries and an empty list
// becomes 5.
void padToPages(std::vector<std::shared_ptr<DataModules::TeamPlayer>>& list) {
    const auto page = static_cast<std::size_t>(TeamplayerListView::PAGE_CARDS);
    std::size_t n = std::max(page, (list.size() + page - 1) / page * page);
    list.resize(n);
}

}  // namespace

TeamplayerListView::TeamplayerListView() : BaseView(UIType::NEW_TEAMPLAYER_LIST) {
    addAtlas("teamplyerlist");
    addAtlas("newCard");
    isDestroyAts = true;
}

// Sort key that sets cards in a slot above most cards without one: slot 1 with cap 85 gives 185,
// while a card outside the slots gives just its cap. It is not an order by slot first, since the
// number of digits in the cap counts too.
long long TeamplayerListView::slotStrengthKey(const DataModules::TeamPlayer& card) {
    // A joining of digits: slot 3 with cap 85 reads 385, slot 11 with cap 5 reads 115.
    if (card.currPosition <= 0) return card.cap;
    // A negative cap is taken as 0, because a minus sign among the digits would make stoll stop
    // there and drop the cap.
    return std::stoll(std::to_string(card.currPosition) + std::to_string(std::max(0, card.cap)));
}

void TeamplayerListView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainFaceBg"));
    auto panel = UiFactory::creatScale9Image(UiFactory::texture("teamplayerlistBg"), 60, 60, 980, 300);
    // Where the window cuts the stage's sides the panel keeps to the window, still framing the list.
    const double panelX = std::min(Core::leftEdge(18), kListX - 8);
    panel->setSize(std::max(Core::rightEdge(1118), kListX + 948) - panelX, 470);
    panel->setPosition(panelX, 140);
    panel->setName("squad.panel");
    addChild(panel);

    addChild(TeamInfoFace::getInstance());
    TeamInfoFace::getInstance()->update();
    // Read once while the screen is being built, so the back button keeps its target whatever
    // opens later.
    backTarget_ = gm.viewManager ? gm.viewManager->lastOpenViewId : UIType::MAIN_FACE;
    // Returning from a card's details leads home, so that the two screens never send each other back.
    if (backTarget_ == UIType::NEW_PLAYER_INFOS_VIEW || backTarget_ == UIType::SINGLE_NEW_PLAYER_INFOS_VIEW)
        backTarget_ = UIType::MAIN_FACE;
    backBtn_ = UiFactory::creatButton(
        this, Core::leftEdge(20), 76, UiFactory::texture("teamplayerBackBtn"),
        Callback<const Value&>::bind(this, [this](const Value&) { closeBtnHandler(backTarget_); }));

    // Where the window cuts the stage's sides the tabs move in from the left edge and close up, leaving the
    // filters their room at the right edge.
    const bool cut = Core::leftEdge(0) > 0;
    tabs_ = TabBarL::create(UiFactory::texture("tabBtn"), UiFactory::texture("tabBtnSelected"),
                            Callback<const Value&>(this, &TeamplayerListView::onTab), cut ? 150 : 186);
    tabs_->setPosition(Core::leftEdge(104), 78);
    addChild(tabs_);
    const std::pair<int, const char*> tabs[] = {
        {TAB_PLAYERS, "球员卡"}, {TAB_BABIES, "足球宝贝"}, {TAB_CHIPS, "球员碎片"}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto tab = tabs_->addBtn(tabs[i].first, tabs[i].second, 0xFFFFFF, 28, true, -2);
        tab->setName("squad.tab" + std::to_string(i + 1));
        if (cut) tab->setWidth(146);
    }
    backBtn_->setName("squad.back");

    addCountLine();
    // A single row of cards 190 apart at scale 0.6. The page callback uses dots_, which is made
    // only afterwards; that works because create() does not call it, and the first call comes with
    // updateDatas().
    list_ = PlayerListSprint::create(940, 290, 190, PAGE_CARDS, 1, 0.6, Callback<>(this, &TeamplayerListView::onPage));
    list_->setPosition(kListX, kListY);
    list_->addClickFunction(PlayerListSprint::CardCallback(this, &TeamplayerListView::onCardTap));
    addChild(list_);
    dots_ = PageShowSp::create();
    dots_->setPosition(kListX, kListY + 298);
    addChild(dots_);
    chips_ = ChipPanle::create();
    chips_->setPosition(kListX, kListY - 10);
    chips_->setVisible(false);
    addChild(chips_);
    addButtons();
    addSelectors();

    // The squad must be split, and the parts above made, before a tab is shown, because showTab()
    // builds its list from the split arrays and touches nearly all the parts.
    splitSquad();
    int first = isBabyTip ? TAB_BABIES : TAB_PLAYERS;
    // isBabyTip works once: it picks the first tab of this opening and is then cleared.
    isBabyTip = false;
    EventDrive::registerEvent(PlayerManager::UPDATE_Players, EventHandler(this, &TeamplayerListView::onPlayers));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamplayerListView::onTeam));
    tabs_->selectBtnById(first);
    // A button id left in nextHandlerId is pressed once the tab is up, which can open the screen
    // straight in a mode. It replaces handlerId and is cleared, so it serves one opening. An id of
    // DECOMPOSE has no effect when the babies tab came first.
    if (nextHandlerId > 0) handlerId = nextHandlerId;
    nextHandlerId = 0;
    if (handlerId > 0) onButton(handlerId);
}

// The label and the number are separate fields, because the chips tab hides the number and writes
// its own count into a widened label.
void TeamplayerListView::addCountLine() {
    UiFactory::creatImage(this, 98, 150, UiFactory::texture("teamplayerCountBg"));
    countLabel_ = UiFactory::creatTextField(this, 112, 150, 260, 44, "当前拥有数量", 26, 0xC9D8EE);
    count_ = UiFactory::creatTextField(this, 268, 150, 120, 44, "", 28, 0xFFD34D, true);
    hint_ = UiFactory::creatTextField(this, 640, 150, 420, 44, "点击加号可增加最大空位数量", 22, 0x9FB3CC);
    addBtn_ =
        UiFactory::creatButton(this, 388, 152, UiFactory::texture("mainaddBtn"),
                               Callback<const Value&>::bind(this, [this](const Value&) { onButton(ADD_PLACES); }));
    addBtn_->setName("squad.addPlaces");
}

void TeamplayerListView::addButtons() {
    // The id is captured by value, as the callback outlives this call.
    auto press = [this](int id) {
        return Callback<const Value&>::bind(this, [this, id](const Value&) { onButton(id); });
    };
    auto press3 = Callback<int>(this, &TeamplayerListView::onButton);
    marketBtn_ = UiFactory::creatButton(this, 98, kButtonsY, UiFactory::texture("teamplayerMarketBtn"),
                                        Callback<const Value&>::bind(this, [this](const Value&) {
                                            if (gm.viewManager) gm.viewManager->openView(UIType::TRANSFER_VIEW);
                                        }));
    decomposeBtn_ =
        UiFactory::creatButton(this, 560, kButtonsY, UiFactory::texture("player_chipDep_1"), press(DECOMPOSE));
    // Shares its place with the decompose button; showModeButtons() shows one of the two at most.
    endDecomposeBtn_ =
        UiFactory::creatButton(this, 560, kButtonsY, UiFactory::texture("player_chipDep_2"), press(END_DECOMPOSE));
    sellBtn_ = UiFactory::creatScale3Button(this, 740, kButtonsY - 4, "buttonImg4", press3, 180,
                                            LanguageBag::getWords(kSell), SELL, 0xFFFFFF, -4, 30);
    // The confirming pair keeps clear of the right edge and of the decompose button beside it.
    const double okX = std::min(896.0, Core::rightEdge(1136 - 8) - 180);
    // Cancel stands at 740 unless the confirm button has moved in: with okX at 896 it is min(740,
    // 748) = 740, with okX at 800 it is 652.
    cancelBtn_ = UiFactory::creatScale3Button(this, std::min(740.0, okX - 8 - 140), kButtonsY - 4, "buttonImg1", press3,
                                              140, LanguageBag::getWords(kCancel), CANCEL, 0x1B2F52, -4, 30);
    okBtn_ = UiFactory::creatScale3Button(this, okX, kButtonsY - 4, "buttonImg2", press3, 180,
                                          LanguageBag::getWords(kSellOk), SELL_OK, 0xFFFFFF, -4, 30);
    wildcardBtn_ = UiFactory::creatButton(this, 840, kButtonsY, UiFactory::texture("player_chip_0"), press(WILDCARD));
    marketBtn_->setName("squad.market");
    decomposeBtn_->setName("squad.decompose");
    endDecomposeBtn_->setName("squad.endDecompose");
    sellBtn_->setName("squad.sell");
    cancelBtn_->setName("squad.cancel");
    okBtn_->setName("squad.ok");
    wildcardBtn_->setName("squad.wildcard");
}

// Must come last among the building steps: the shade lies over the parts added before it, and the
// two selectors, added after it, stay above it.
void TeamplayerListView::addSelectors() {
    // While a list is open a shade takes every other touch.
    shade_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.5, 0x000000, true);
    shade_->setVisible(false);
    quality_ = QualitySelect::create();
    std::vector<std::string> rows;
    for (int id : kQualityRows) rows.push_back(LanguageBag::getWords(id));
    quality_->setItems(rows);
    quality_->setPosition(Core::rightEdge(742), 80);
    quality_->clickFunction = Callback<int>(this, &TeamplayerListView::setQualityFilter);
    quality_->closeQFun = Callback<>(this, &TeamplayerListView::onSelectorToggle);
    addChild(quality_);
    position_ = PostionSelect::create();
    rows.clear();
    for (int id : kPositionRows) rows.push_back(LanguageBag::getWords(id));
    position_->setItems(rows);
    position_->setPosition(Core::rightEdge(935), 80);
    // This selector hands over a row, which is turned into a position code first: row 0 gives -1
    // for all, row 1 gives 3 and row 4 gives 0.
    position_->clickFunction =
        Callback<int>::bind(this, [this](int row) { setPositionFilter(PostionSelect::positionOfRow(row)); });
    position_->closeQFun = Callback<>(this, &TeamplayerListView::onSelectorToggle);
    addChild(position_);
}

void TeamplayerListView::onSelectorToggle() {
    // Both selectors share the one shade, so it may go only when neither is open. The null checks
    // cover a call made before both exist.
    bool open = (quality_ && quality_->openStatu == 1) || (position_ && position_->openStatu == 1);
    shade_->setVisible(open);
}

// Divides the whole squad into babies and the rest, keeping its order. It must run again after the
// squad changes, since buildList() and writeCount() read these copies.
void TeamplayerListView::splitSquad() {
    playerArr_.clear();
    babayArr_.clear();
    for (const auto& card : players().teamPlayerList) (isBaby(*card) ? babayArr_ : playerArr_).push_back(card);
}

// Picks and orders the cards of a tab for the current mode. Babies run from the least experience
// up in any mode. Players run from the highest price down for a sale, from the lowest strength key
// up for decomposing, and from the highest key down otherwise; the stable sort keeps squad order
// among equals.
std::vector<std::shared_ptr<DataModules::TeamPlayer>> TeamplayerListView::buildList(int tag) const {
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> out;
    auto passes = [&](const DataModules::TeamPlayer& c) {
        // A tag of -1 lets everything through. Card colours are folded first, so a card of colour
        // 8 passes the filter for 7.
        return (postionTag_ == -1 || c.position == postionTag_) &&
               (qualityTag_ == -1 || QualitySelect::getDisplayQuality(c.color()) == qualityTag_);
    };
    if (tag == TAB_BABIES) {
        for (const auto& c : babayArr_)
            if (passes(*c)) out.push_back(c);
        std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->exp < b->exp; });
    } else {
        for (const auto& c : playerArr_) {
            if (!passes(*c)) continue;
            // Main players are kept out of both modes, so they can be neither sold nor decomposed
            // from this list.
            if ((deleteFlag_ || decompositionFlag_) && c->isMainPlayer()) continue;
            // Decomposing offers only cards of quality 3 and up.
            if (decompositionFlag_ && c->quality() < 3) continue;
            out.push_back(c);
        }
        if (deleteFlag_) {
            std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->price > b->price; });
        } else if (decompositionFlag_) {
            std::stable_sort(out.begin(), out.end(),
                             [](auto& a, auto& b) { return slotStrengthKey(*a) < slotStrengthKey(*b); });
        } else {
            std::stable_sort(out.begin(), out.end(),
                             [](auto& a, auto& b) { return slotStrengthKey(*a) > slotStrengthKey(*b); });
        }
    }
    // Padding has to follow the sorting, because the comparisons dereference both entries and the
    // padding is null.
    padToPages(out);
    return out;
}

// Writes cards owned against places, such as 42/60. It counts the whole tab and not what the
// filters let through, and on the chips tab it writes nothing.
void TeamplayerListView::writeCount() {
    auto& team = *players().team;
    if (curentTag == TAB_PLAYERS)
        count_->setText(std::to_string(playerArr_.size()) + "/" + std::to_string(team.substituteCount));
    else if (curentTag == TAB_BABIES)
        count_->setText(std::to_string(babayArr_.size()) + "/" + std::to_string(team.babyMaxCount));
}

void TeamplayerListView::onTab(const Value& id) {
    showTab(id.asInt());
}

// Sets the buttons from the tab and the mode flags alone, so it must be called after those have
// changed. Sell gives way to the cancel and confirm pair while a sale is being chosen.
void TeamplayerListView::showModeButtons() {
    bool cards = curentTag != TAB_CHIPS;
    decomposeBtn_->setVisible(curentTag == TAB_PLAYERS && !decompositionFlag_);
    endDecomposeBtn_->setVisible(curentTag == TAB_PLAYERS && decompositionFlag_);
    marketBtn_->setVisible(cards);
    addBtn_->setVisible(cards);
    sellBtn_->setVisible(cards && !deleteFlag_);
    cancelBtn_->setVisible(cards && deleteFlag_);
    okBtn_->setVisible(cards && deleteFlag_);
    wildcardBtn_->setVisible(!cards);
    // If the texture is not found, the button keeps the one it has.
    if (auto t = UiFactory::texture(players().userAllMatch ? "player_chip_1" : "player_chip_0"))
        wildcardBtn_->changTexture(t);
}

// Redraws the screen for a tab and is also the common refresh after a change of mode, filter or
// squad, each time from page 1. Moving between players and babies keeps sell mode and the cards
// chosen, so one sale can take cards from both; the chips tab ends both modes and forgets the
// choice.
void TeamplayerListView::showTab(int tag) {
    curentTag = tag;
    // Babies cannot be decomposed, so that mode ends here, before the buttons and the list are
    // worked out from it.
    if (tag == TAB_BABIES) decompositionFlag_ = false;
    if (tag == TAB_CHIPS) {
        deleteFlag_ = decompositionFlag_ = false;
        deletDic_.clear();
        countLabel_->setText("当前拥有百搭碎片数量   " + std::to_string(players().getAllMatchChipCount()));
        countLabel_->setWidth(560);
        count_->setVisible(false);
        hint_->setVisible(false);
        list_->setVisible(false);
        dots_->setVisible(false);
        chips_->setVisible(true);
        showModeButtons();
        chips_->update(qualityTag_, postionTag_);
        return;
    }
    countLabel_->setText("当前拥有数量");
    countLabel_->setWidth(150);
    count_->setVisible(true);
    hint_->setVisible(true);
    list_->setVisible(true);
    dots_->setVisible(true);
    chips_->setVisible(false);
    writeCount();
    showModeButtons();
    // currentArr_ must be set before updateDatas(), which calls onPage() before it returns, and
    // onPage() counts the pages from it.
    currentArr_ = buildList(tag);
    list_->updateDatas(currentArr_, 1, true);
}

// Puts the mode's marks on freshly drawn cards. Cards are reused from page to page, so a chosen
// card has to be selected again from deletDic_ each time its page is drawn.
void TeamplayerListView::onPage() {
    int pages = (static_cast<int>(currentArr_.size()) + PAGE_CARDS - 1) / PAGE_CARDS;
    // The dots count from 0 and the list from 1.
    dots_->update(list_->currentPage() - 1, pages);
    for (const auto& card : list_->showItems()) {
        if (!card->teamPlayer()) continue;
        if (deleteFlag_) {
            card->showInfoByType(NewPlayerCardPanel::TYPE_MONEY);
            if (deletDic_.contains(card->teamPlayer()->id)) card->select();
        } else if (decompositionFlag_) {
            card->showAllMatchChipsInfo();
        }
    }
}

// Empty places are ignored. In sell mode a tap adds the card to the sale or takes it out again, in
// decompose mode it asks for confirmation, and otherwise it opens the card's details.
void TeamplayerListView::onCardTap(NewPlayerCardPanel& card) {
    auto tp = card.teamPlayer();
    if (!tp) return;
    if (deleteFlag_) {
        // A card that holds a slot cannot be chosen for sale, and the tap is ignored without a
        // message.
        if (tp->currPosition != 0) return;
        if (deletDic_.contains(tp->id)) {
            card.unSelect();
            deletDic_.erase(tp->id);
        } else if (wearsEquipment(*tp)) {
            UpClew::addClew(LanguageBag::getWords(kWearsNoSale));
        } else {
            card.select();
            deletDic_[tp->id] = tp;
        }
        return;
    }
    if (decompositionFlag_) return decompose(tp);
    if (gm.newPlayerInfoManager) gm.newPlayerInfoManager->showNewPlayerDetailsView(tp);
}

// A card that wears equipment is not decomposed; the alert offers to open its details instead.
// Otherwise the player is shown how many chips the card's quality yields, and the request goes out
// only on confirmation.
void TeamplayerListView::decompose(const std::shared_ptr<DataModules::TeamPlayer>& card) {
    if (wearsEquipment(*card)) {
        // The alert holds the card weakly: if the card has gone from the squad by the time of the
        // answer, nothing opens.
        std::weak_ptr<DataModules::TeamPlayer> weak = card;
        Alert::show(LanguageBag::getWords(kWearsNoDecompose),
                    Callback<>::bind(gm.newPlayerInfoManager,
                                     [weak] {
                                         auto& manager = GameManager::getInstance().newPlayerInfoManager;
                                         if (auto c = weak.lock(); c && manager)
                                             manager->showNewPlayerDetailsView(c, UIType::NEW_TEAMPLAYER_LIST);
                                     }),
                    LanguageBag::getWords(kGoUnwear));
        return;
    }
    int gain = PlayerConfigCofobj::getGainChipCount(card->quality());
    // Only the id goes into the callback, so the waiting alert keeps neither the card nor this
    // view.
    int id = card->id;
    // Bound to the player manager: the decomposition goes ahead even if the screen has closed meanwhile.
    Alert::show(LanguageBag::getWords(kDecomposeAsk, {Value(gain)}),
                Callback<>::bind(gm.playerManager,
                                 [id] {
                                     auto& g = GameManager::getInstance();
                                     if (g.flyManager) g.flyManager->flyType = 2;
                                     if (NetManager::teamPlayerService)
                                         NetManager::teamPlayerService->disintegrationPlayer(id);
                                 }),
                LanguageBag::getWords(kDecomposeOk), LanguageBag::getWords(kDecomposeCancel));
}

// Changes the state only; showTab() must follow to restore the buttons, the order of the list and
// the cards' marks. The same holds for leaveDecompose().
void TeamplayerListView::leaveSell() {
    deleteFlag_ = false;
    deletDic_.clear();
}

void TeamplayerListView::leaveDecompose() {
    decompositionFlag_ = false;
}

// Sell and decompose exclude each other, so entering one leaves the other first. The mode changes
// end in showTab(), which rebuilds the list because the modes filter and sort it differently.
void TeamplayerListView::onButton(int id) {
    auto& pm = players();
    switch (id) {
        case SELL:
            leaveDecompose();
            deleteFlag_ = true;
            showTab(curentTag);
            break;
        case CANCEL:
            leaveSell();
            showTab(curentTag);
            break;
        case SELL_OK: {
            Value::Array ids;
            // The ids are copied out before leaveSell() empties deletDic_. With nothing chosen no
            // request is sent and the mode simply ends.
            for (const auto& [cardId, card] : deletDic_) ids.emplace_back(cardId);
            if (!ids.empty() && NetManager::teamPlayerService)
                NetManager::teamPlayerService->saleTeamPlayer(Value(std::move(ids)));
            leaveSell();
            // Rebuilt at once so that no card keeps its price; the sold cards leave with the update push.
            showTab(curentTag);
            break;
        }
        case ADD_PLACES: {
            // Babies and substitutes have separate places, bought as type 2 and type 1. At the
            // limit the player gets a notice and no purchase is started.
            int type = curentTag == TAB_BABIES ? 2 : 1;
            int places = type == 2 ? pm.team->babyMaxCount : pm.team->substituteCount;
            if (places >= PlayerManager::MAX_SUBSTITUTE)
                UpClew::addClew(LanguageBag::getWords(kPlacesFull));
            else
                pm.buySubPostion(type, PLACES_A_PURCHASE);
            break;
        }
        case WILDCARD:
            // The switch is kept in the player manager, so it outlasts this screen; only the
            // button's texture has to follow.
            pm.userAllMatch = !pm.userAllMatch;
            showModeButtons();
            break;
        case DECOMPOSE:
            // Needed although the button is hidden on other tabs, because initView() can also pass
            // this id in.
            if (curentTag != TAB_PLAYERS) break;
            leaveSell();
            decompositionFlag_ = true;
            showTab(curentTag);
            break;
        case END_DECOMPOSE:
            leaveDecompose();
            showTab(curentTag);
            break;
        default: break;
    }
}

// The filter tags are shared by the three tabs, so a choice made on one still holds on the next.
void TeamplayerListView::setQualityFilter(int displayQuality) {
    qualityTag_ = displayQuality;
    showTab(curentTag);
}

void TeamplayerListView::setPositionFilter(int position) {
    postionTag_ = position;
    showTab(curentTag);
}

// The card arrays are copies of the squad, so they are split again before the redraw. The tab,
// filters and mode stay, but the list returns to page 1.
void TeamplayerListView::onPlayers(const EventPayload&) {
    splitSquad();
    showTab(curentTag);
}

// Place limits may have changed, so the count is rewritten and the cards are left alone. The chips
// tab hides that count.
void TeamplayerListView::onTeam(const EventPayload&) {
    if (curentTag != TAB_CHIPS) writeCount();
}

// Undoes the two registrations of initView() with the same event and method pairs, before the base
// class tears down, so that no later update reaches a disposed view.
void TeamplayerListView::onDispose() {
    EventDrive::removeEvent(PlayerManager::UPDATE_Players, EventHandler(this, &TeamplayerListView::onPlayers));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamplayerListView::onTeam));
    BaseView::onDispose();
}

}  // namespace dugout
