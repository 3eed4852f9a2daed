/*
 * Shows what the next level of a card's shooting skill costs and sends the upgrade request. show
 * leaves the card with the info manager, where initView picks it up, and hands it over directly
 * when the dialog is already built. From then on team, player and item events rewrite the lines,
 * while the upgrade button checks coins first and books second before it calls the service. The
 * service's reply shows a toast and refreshes the dialog if it still exists. Handlers registered
 * in initView are taken off again in close.
 */
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "services/TeamPlayerService.h"

namespace dugout {
namespace {
constexpr TextId kTitle{103300}, kLevel{103301}, kCost{103302}, kBooks{50001016}, kChance{50001015};
constexpr TextId kUpgrade{103303}, kWarning{50000402}, kNoBooks{50001018}, kBuyBooks{105600}, kWinBooks{50001017};
constexpr TextId kRaised{50001013}, kFailed{50001014}, kCancel{100355};
constexpr int kAllStars = 1041;

// Gives the needed amount, a slash and the owned amount as HTML. Need 5 and have 3 reads 5/3 with
// the 5 in red; need 5 and have 5 is enough and stays dark.
std::string colored(int need, int have) {
    return "<font color='" + std::string(need > have ? "#ff0000" : "#232323") + "'>" + std::to_string(need) +
           "</font>/" + std::to_string(have);
}
}  // namespace

void PlayerSkillView::show(std::shared_ptr<DataModules::TeamPlayer> card) {
    auto& g = GameManager::getInstance();
    // Stored before the view is opened, because initView reads the card from here.
    if (g.newPlayerInfoManager) g.newPlayerInfoManager->skillCard = card;
    if (!g.viewManager) return;
    // A view that is not yet initialised has no text fields to fill; its own initView takes the
    // stored card later. One that is already up needs the new card given to it.
    if (auto v = std::dynamic_pointer_cast<PlayerSkillView>(g.viewManager->openView(UIType::PLAYER_SKILL_VIEW, false));
        v && v->isInit)
        v->setTeamPlayer(card);
}

// The detail screens that open the dialog have its atlas in already; listing it keeps it in while the dialog
// is up, and loads it when the dialog is opened on its own.
PlayerSkillView::PlayerSkillView() : BaseView(UIType::PLAYER_SKILL_VIEW) {
    addAtlas("newPlayerInfos");
}

void PlayerSkillView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000);
    // A dialog over the detail screen, inside the part of the stage that every window shows.
    constexpr double kW = 820, kH = 540, kValueX = 420;
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*panel, kW, LanguageBag::getWords(kTitle));
    UiFactory::creatImage(panel.get(), 80, 160, UiFactory::texture("playerSkillIcon"), false, 132, 108);
    double y = 118;
    // Each label is paired with the address of the member that receives its value field, so one
    // pass builds the four lines at y 118, 174, 230 and 286.
    for (auto [label, field] : {std::pair{kLevel, &level_}, {kCost, &cost_}, {kBooks, &books_}, {kChance, &chance_}}) {
        UiFactory::creatTextField(panel.get(), 240, y, 180, 50, LanguageBag::getWords(label), 28, 0x1B2F52, true);
        *field = UiFactory::creatTextField(panel.get(), kValueX, y, 360, 50, "", 28, 0x232323, true);
        (*field)->setHtml(true);
        y += 56;
    }
    // The cost follows a coin and the books the book's own icon.
    // Item pictures are 100 pixels square.
    constexpr double kIcon = 44, kIconScale = kIcon / 100;
    coin_ = ImageL::getInstance();
    coin_->setScale(kIconScale);
    coin_->setPosition(kValueX, cost_->y() + 3);
    coin_->updateTextureByUrl(Config::getLoadResourceUrl("item_fp"));
    panel->addChild(coin_);
    // The text moves right to clear the icon: 420 + 44 + 8 = 472.
    cost_->setX(kValueX + kIcon + 8);
    bookIcon_ = BaseItem::create();
    bookIcon_->setScale(kIconScale);
    bookIcon_->setPosition(kValueX, books_->y() + 3);
    panel->addChild(bookIcon_);
    if (gm.itemManager && gm.itemManager->propList) {
        auto it = gm.itemManager->propList->find(SKILL_BOOK);
        if (it != gm.itemManager->propList->end() && it->second) {
            // A copy, so that setting the count to 0 for the icon leaves the entry in the shared
            // item list as it is.
            ItemData book = *it->second;
            book.count = 0;
            bookIcon_->setItemData(book);
        }
    }
    books_->setX(kValueX + kIcon + 8);
    UiFactory::creatTextField(panel.get(), 60, 350, kW - 120, 40, LanguageBag::getWords(kWarning), 22, 0xE0302A, false,
                              "center");
    // Both buttons report to onButton and are told apart by the id given to them below: 0 for
    // cancel, 1 for upgrade.
    auto press = Callback<int>(this, &PlayerSkillView::onButton);
    UiFactory::creatScale3Button(panel.get(), 130, dialog::buttonY(kH), "buttonImg1", press, 240,
                                 LanguageBag::getWords(kCancel), 0, 0x1B2F52, -10, 30);
    upgrade_ = UiFactory::creatScale3Button(panel.get(), 450, dialog::buttonY(kH), "buttonImg2", press, 240,
                                            LanguageBag::getWords(kUpgrade), 1, 0xFFFFFF, -10, 30);
    // Each registration needs its matching removal in close, with the same event and method.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &PlayerSkillView::onChange));
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(this, &PlayerSkillView::onChange));
    EventDrive::registerEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &PlayerSkillView::onProps));
    // Comes last, because it runs refresh, which writes to the fields and the button made above.
    setTeamPlayer(gm.newPlayerInfoManager ? gm.newPlayerInfoManager->skillCard : nullptr);
}

void PlayerSkillView::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    refresh();
}

void PlayerSkillView::refresh() {
    if (!card_ || !level_) return;
    // At the highest level there is no next one to show, so the dialog closes itself. With a
    // maximum of 5, level 4 still shows the step to 5, and a refresh at level 5 closes.
    if (card_->shootSkill >= card_->maxShootSkill) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    int lv = card_->shootSkill;
    level_->setText(LanguageBag::levelText(lv) + "  →  " + LanguageBag::levelText(lv + 1));
    int fp = gm.playerManager ? gm.playerManager->team->fp : 0;
    cost_->setText(colored(ConfigCofObj::getSkillUpgradePoint(lv), fp));
    refreshBooks();
    chance_->setText(std::to_string(ConfigCofObj::getNeedSkillPercent(lv)) + "%");
    // Without the upgrade setting there is no price to show or pay.
    upgrade_->setEnabled(!ConfigCofObj::get(SKILL_SETTING).isNull());
}

// Kept apart from refresh so that a change of items rewrites the book line alone.
void PlayerSkillView::refreshBooks() {
    if (!card_ || !books_) return;
    int owned = gm.itemManager ? gm.itemManager->getUserPropNum(SKILL_BOOK) : 0;
    books_->setText(colored(ConfigCofObj::getNeedSkillBookCount(card_->shootSkill), owned));
}

void PlayerSkillView::onChange(const EventPayload&) {
    // The manager may hold another object for the same card by now, so it is looked up again by
    // id. If none is found, the dialog keeps the card it was given.
    if (card_ && gm.playerManager)
        if (auto own = gm.playerManager->getTeamPlayerById(card_->id)) card_ = own;
    refresh();
}

void PlayerSkillView::onProps(const EventPayload&) {
    refreshBooks();
}

void PlayerSkillView::onButton(int id) {
    if (id != 1) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    if (!card_ || !gm.playerManager) return;
    int lv = card_->shootSkill;
    // Coins are judged before books, so a player short of both never reaches the book message.
    if (!gm.playerManager->judgeFP(ConfigCofObj::getSkillUpgradePoint(lv))) return;
    int owned = gm.itemManager ? gm.itemManager->getUserPropNum(SKILL_BOOK) : 0;
    if (ConfigCofObj::getNeedSkillBookCount(lv) > owned) {
        // Books are bought in the shop or won in the all-star circuits.
        if (booksBox_) booksBox_->dispose();
        // A fresh owner for this message's two callbacks; the previous owner is disposed first, so
        // only the latest message stays bound to a live one.
        booksBox_ = std::make_shared<Object>();
        Alert::show(LanguageBag::getWords(kNoBooks),
                    Callback<>::bind(booksBox_,
                                     [] {
                                         auto& g = GameManager::getInstance();
                                         if (g.storeManager) g.storeManager->buyPropById(SKILL_BOOK);
                                     }),
                    LanguageBag::getWords(kBuyBooks), LanguageBag::getWords(kWinBooks), 0, true, "SimHei",
                    Callback<>::bind(booksBox_,
                                     [] {
                                         auto& g = GameManager::getInstance();
                                         if (g.viewManager) g.viewManager->openView(kAllStars);
                                     }),
                    true);
        return;
    }
    if (!NetManager::teamPlayerService) return;
    // Bound to the player manager: the toast shows even when the dialog has closed meanwhile.
    std::weak_ptr<PlayerSkillView> self = std::static_pointer_cast<PlayerSkillView>(sharedFrom(this));
    NetManager::teamPlayerService->upgradeSkill(
        card_->id, 0, BaseService::Reply::bind(gm.playerManager, [self](const Value& reply) {
            UpClew::addClew(LanguageBag::getWords(reply["rsp"]["isSuccess"].asBool() ? kRaised : kFailed));
            // The locked pointer also holds the view while refresh runs, since refresh may close
            // it at the highest level.
            if (auto v = self.lock(); v && !v->isDisposed()) v->refresh();
        }));
}

void PlayerSkillView::close() {
    // Disposed before the base class closes, which cuts the message's callbacks off from the shop
    // and the circuits.
    if (booksBox_) booksBox_->dispose();
    booksBox_.reset();
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &PlayerSkillView::onChange));
    EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &PlayerSkillView::onChange));
    EventDrive::removeEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &PlayerSkillView::onProps));
    BaseView::close();
}

}  // namespace dugout
