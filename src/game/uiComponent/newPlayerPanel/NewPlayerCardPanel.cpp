#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {
namespace {

constexpr TextId kNamePlaceholder{100900};
constexpr const char* kNumberPlaceholder = "458541";
constexpr double kDigitSpacing = -18;

std::shared_ptr<Texture> art(const std::string& name) {
    return UiFactory::texture(name);
}
// Changing a plain image's texture keeps its size, so each part keeps the size of the art it was built with.
void retexture(Image& img, const std::string& name) {
    if (auto t = art(name)) img.setTexture(t);
}

}  // namespace

std::shared_ptr<NewPlayerCardPanel> NewPlayerCardPanel::borrow() {
    auto card = std::make_shared<NewPlayerCardPanel>(Token{});
    card->build();
    return card;
}

NewPlayerCardPanel::NewPlayerCardPanel(Token) {}

void NewPlayerCardPanel::build() {
    auto* c = this;
    // The face and frames take the card's touches: a list finds the card as the parent of what was touched.
    bg_ = UiFactory::creatImage(c, 0, 0, art("newCardBg_6"), true);
    bg_->setVisible(false);
    goldFrame_ = UiFactory::creatImage(c, 0, 0, art("newCardBgGoldFrame"), true);

    portraitHolder_ = std::make_shared<Sprite>();
    portraitHolder_->setPosition(10, 60);
    portraitHolder_->setTouchable(false);
    portraitHolder_->setVisible(false);
    portrait_ = ImageL::getInstance();
    portrait_->setScale(1.57);
    portraitHolder_->addChild(portrait_);
    addChild(portraitHolder_);

    stars_ = StarStarBar::create();
    stars_->setPosition(7, 10);
    stars_->setVisible(false);
    addChild(stars_);

    number_ = NumberFontUtil::getFontSprite(kNumberPlaceholder, "newCard", kDigitSpacing);
    numberText_ = kNumberPlaceholder;
    number_->setPosition(22, 40);
    number_->setVisible(false);
    addChild(number_);

    equips_ = EquipmentPanel::create();
    equips_->setPosition(10, CARD_H - 10 - equips_->height());
    equips_->setVisible(false);
    addChild(equips_);

    breakFrame_ = UiFactory::creatImage(c, 0, 0, art("breakFrame_3"), true);
    breakFrame_->setVisible(false);
    posBg_ = UiFactory::creatImage(c, 0, 2, art("playerPosBg_6"));
    posBg_->setX(CARD_W - 3 - posBg_->width());
    posBg_->setVisible(false);

    capIcon_ = UiFactory::creatImage(c, 0, 0, art("playerPos_3"));
    expIcon_ = UiFactory::creatImage(c, 0, 0, art("newCard_exp"));
    expIcon_->setScale(0.8);
    moneyIcon_ = UiFactory::creatImage(c, 0, 0, art("newCardgoldicon"));
    moneyIcon_->setScale(1.5);
    for (auto* icon : {capIcon_.get(), expIcon_.get(), moneyIcon_.get()}) {
        placeIcon(*icon);
        icon->setVisible(false);
    }

    mainForce_ = UiFactory::creatImage(c, -BADGE_OVERHANG, 265, art("mainForce_icon"));
    mainForce_->setName("mainForce");
    mainForce_->setVisible(false);
    null_ = UiFactory::creatImage(c, 0, 0, art("nullPlayerCard"), true, CARD_W, CARD_H);

    logo_ = ImageL::getInstance();
    logo_->setPosition(7, 365);
    logo_->setScale(0.5);
    addChild(logo_);

    // The box ends inside the card's gold frame (the card is 304 wide, its frame some 12): a box of 230 from
    // x 80 would let the frame cover the end of a long name.
    name_ = UiFactory::creatTextField(c, 80, 380, NAME_W, 80, LanguageBag::getWords(kNamePlaceholder), 40);
    name_->setVAlign(VAlign::Top);
    // A long name shrinks to one line rather than running into the level below.
    name_->setWordWrap(false);
    name_->setAutoScale(true);
    name_->setVisible(false);
    level_ = UiFactory::creatTextField(c, 20, 430, 150, 40, "Lv.99", 32);
    level_->setVAlign(VAlign::Top);
    level_->setVisible(false);

    selectMark_ = UiFactory::creatImage(c, 0, 0, art("cardSelectedStateIcon"), false, CARD_W, CARD_H);
    selectMark_->setVisible(false);
}

void NewPlayerCardPanel::render(Painter& painter) {
    // The scale the card is drawn at on the stage: its own and its parents', the stage's root aside.
    double drawn = scaleY();
    for (const DisplayObjectContainer* up = rawParent(); up && up->rawParent(); up = up->rawParent())
        drawn *= up->scaleY();
    if (drawn != fittedScale_ || name_->text() != fittedName_) fitTexts(drawn);
    BaseSprint::render(painter);
}

void NewPlayerCardPanel::fitTexts(double drawn) {
    constexpr double kNameSize = 40, kLevelSize = 32, kReadable = 12;
    // The strength digits stand some 48 px tall in their 60 px cells.
    constexpr double kDigitHeight = 48;
    fittedScale_ = drawn;
    // How far the name shrinks in its box beside the crest, measured once for each name.
    const bool newName = name_->text() != fittedName_;
    if (newName) {
        fittedName_ = name_->text();
        name_->setSize(NAME_W, 80);
        nameShrink_ = name_->layout().scale();
    }
    const bool thumbnail = drawn > 0 && kNameSize * drawn < kReadable;
    // The level grows to read on the stage wherever the card is drawn small, in whole pixels, so that a card
    // whose parents tween their scale lays its texts out again only when what it shows changes.
    const double size = drawn > 0 ? std::max(kLevelSize, std::ceil(kReadable / drawn)) : kLevelSize;
    // A long name that would shrink below a readable size in its box right of the crest takes the plate's
    // whole width, and the crest, a speck at that size, gives way to it.
    const bool wideName = !thumbnail && drawn > 0 && kNameSize * nameShrink_ * drawn < kReadable;
    if (!newName && thumbnail == thumbnail_ && size == fittedSize_ && wideName == wideName_) return;
    thumbnail_ = thumbnail;
    fittedSize_ = size;
    wideName_ = wideName;
    level_->setFontSize(static_cast<float>(size));
    level_->setBold(size > kLevelSize);
    level_->setAutoScale(thumbnail_);
    name_->setAlpha(thumbnail_ ? 0 : 1);
    // The worn-pieces strip shares the plate's foot with the level; in a thumbnail its icons are specks.
    equips_->setAlpha(thumbnail_ ? 0 : 1);
    if (thumbnail_) {
        // The plate right of the crest holds the level alone, on one line.
        level_->setPosition(70, CARD_H - 18 - size * 1.2);
        level_->setSize(CARD_W - 70 - 14, size * 1.2);
    } else {
        // At its own size the level keeps the place the card was built with; only a grown one rises.
        const bool grown = size > kLevelSize;
        level_->setPosition(20, grown ? std::min(430.0, CARD_H - 18 - size * 1.2) : 430.0);
        level_->setSize(150, grown ? std::max(40.0, size * 1.2) : 40.0);
    }
    // So do the strength digits, the one figure a thumbnail keeps beside its level.
    number_->setScale(drawn > 0 ? std::max(1.0, std::ceil(kReadable / (kDigitHeight * drawn) * 10) / 10) : 1.0);

    name_->setPosition(wideName ? kNameInset : 80, 380);
    name_->setSize(wideName ? CARD_W - 2 * kNameInset : NAME_W, 80);
    logo_->setAlpha(wideName ? 0 : 1);
    // A grown level, or a long name set at its full size across the plate, would run the two lines together:
    // the name stands on the top of the level's line.
    if ((size > kLevelSize || wideName) && !level_->layout().lines().empty() && !name_->layout().lines().empty()) {
        const double levelTop = level_->y() + level_->layout().lines()[0].top;
        name_->setY(std::min(380.0, levelTop - name_->layout().lines()[0].baseline));
    }
}

void NewPlayerCardPanel::placeIcon(Image& icon) {
    icon.setPosition(posBg_->x() + posBg_->width() / 2 - icon.width() / 2 + 15,
                     posBg_->y() + posBg_->height() / 2 - icon.height() / 2 - 5);
}

// Screens free and reload atlases, so every fixed picture is looked up again before a player is shown.
void NewPlayerCardPanel::refreshArt() {
    retexture(*bg_, "newCardBg_6");
    retexture(*goldFrame_, "newCardBgGoldFrame");
    NumberFontUtil::getFontSprite(kNumberPlaceholder, "newCard", kDigitSpacing, number_);
    numberText_ = kNumberPlaceholder;
    retexture(*posBg_, "playerPosBg_6");
    retexture(*capIcon_, "playerPos_3");
    retexture(*expIcon_, "newCard_exp");
    retexture(*moneyIcon_, "newCardgoldicon");
    retexture(*mainForce_, "mainForce_icon");
    retexture(*selectMark_, "cardSelectedStateIcon");
    retexture(*null_, "nullPlayerCard");
    equips_->changeTexture();
}

std::string NewPlayerCardPanel::logoName() const {
    auto catalogue = player_->player();
    int logo = catalogue ? catalogue->teamid : 0;
    if (logo == 0 && gm.playerManager) logo = gm.playerManager->team->logoId;
    return PictureName::crest(logo);
}

void NewPlayerCardPanel::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> value) {
    auto catalogue = value ? value->player() : nullptr;
    bool baby = catalogue && catalogue->type == Player::TYPE_EXP;
    setTeamPlayer(std::move(value), true, baby ? TYPE_EXP : TYPE_CAP);
}

void NewPlayerCardPanel::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> value, bool loadPortarit,
                                       std::string_view type) {
    player_ = std::move(value);
    refreshArt();
    bool shown = player_ != nullptr;
    null_->setVisible(!shown);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{
             bg_.get(), portraitHolder_.get(), number_.get(), posBg_.get(), equips_.get(), name_.get(), level_.get(),
             mainForce_.get(), breakFrame_.get(), stars_.get()})
        part->setVisible(shown);
    if (!shown) {
        for (auto* icon : {capIcon_.get(), expIcon_.get(), moneyIcon_.get()}) icon->setVisible(false);
        portrait_->clear();
        logo_->clear();
        return;
    }
    auto catalogue = player_->player();
    if (type == TYPE_CAP && catalogue && catalogue->type == Player::TYPE_EXP) type = TYPE_EXP;
    if (loadPortarit) {
        // A card whose face the catalogue does not know (no id, or one no footballer has) is drawn without one,
        // rather than ask for a picture the pack does not hold.
        if (PictureName::isPortrait(player_->logoId)) {
            portrait_->updateTextureByUrl(Config::getPortraitResourceUrl("portrait" + std::to_string(player_->logoId)));
        } else {
            portrait_->clear();
        }
    }
    // A footballer missing from the catalogue has no club of his own: his crest is left out.
    logo_->setVisible(catalogue != nullptr);
    if (catalogue) logo_->updateTextureByUrl(PictureName::url(logoName()));
    const std::string color = std::to_string(player_->color());
    retexture(*bg_, "newCardBg_" + color);
    stars_->setCount(player_->starCount());
    showInfoByType(type);
    retexture(*posBg_, "playerPosBg_" + color);
    equips_->setTeamPlayer(player_.get());
    retexture(*breakFrame_, "breakFrame_" + std::to_string(player_->breakCount));
    name_->setText(player_->name());
    level_->setText(LanguageBag::levelText(player_->grade));
    retexture(*goldFrame_, "newCardBgGoldFrame");
    mainForce_->setVisible(player_->isMainPlayer());
}

std::string NewPlayerCardPanel::shortNumber(int value) {
    if (value <= 9999) return std::to_string(value);
    return std::to_string(static_cast<long long>(std::floor(value / 1000.0 + 0.5))) + "K";
}

void NewPlayerCardPanel::setNumber(int value, const std::string& prefix, bool shorten) {
    numberText_ = shorten ? shortNumber(value) : std::to_string(value);
    NumberFontUtil::getFontSprite(numberText_, prefix, kDigitSpacing, number_);
}

void NewPlayerCardPanel::showInfoByType(std::string_view type) {
    if (expBand_) expBand_->setVisible(false);
    if (chipBand_) chipBand_->setVisible(false);
    if (!player_) return;
    for (auto* icon : {capIcon_.get(), expIcon_.get(), moneyIcon_.get()}) icon->setVisible(false);
    Image* icon = nullptr;
    if (type == TYPE_CAP) {
        icon = capIcon_.get();
        retexture(*icon, "playerPos_" + std::to_string(player_->position));
        int cap = player_->displayCapValue();
        setNumber(cap, "newCard", false);
        number_->setVisible(cap > 0);
    } else if (type == TYPE_EXP) {
        icon = expIcon_.get();
        retexture(*icon, "newCard_exp");
        setNumber(player_->outExp, "newCardExp", true);
        number_->setVisible(player_->outExp > 0);
    } else if (type == TYPE_MONEY) {
        icon = moneyIcon_.get();
        retexture(*icon, "newCardgoldicon");
        // The price keeps the number's visibility: a card whose strength was hidden stays without a number.
        setNumber(player_->price, "newCardMoney", true);
    } else {
        return;
    }
    type_ = std::string(type);
    icon->setVisible(true);
    placeIcon(*icon);
}

void NewPlayerCardPanel::showMiddleExp() {
    if (!expBand_) {
        expBand_ = std::make_shared<Sprite>();
        expBand_->setTouchable(false);
        auto mask = UiFactory::creatImage(expBand_.get(), 0, 0, art("expMask"));
        if (mask->width() > 0) mask->setScale(CARD_W / mask->width());
        expText_ = UiFactory::creatTextField(expBand_.get(), 60, 15, 200, mask->height() * mask->scaleY(), "", 48,
                                             0x000000, true, "left", "");
        expText_->setSkewY(-10 * std::numbers::pi / 180);
        expBand_->setY(250);
        addChild(expBand_);
    }
    expText_->setText("+" + std::to_string(player_ ? player_->outExp : 0));
    expBand_->setVisible(true);
}

void NewPlayerCardPanel::hideMiddleExp() {
    if (expBand_) expBand_->setVisible(false);
}

void NewPlayerCardPanel::showAllMatchChipsInfo() {
    if (!player_) return hideAllMatchChipsInfo();
    if (!chipBand_) {
        chipBand_ = std::make_shared<Sprite>();
        chipBand_->setTouchable(false);
        auto mask = UiFactory::creatImage(chipBand_.get(), 0, 0, art("allMatchChipTips"));
        if (mask->width() > 0) mask->setScale(CARD_W / mask->width());
        chipText_ = UiFactory::creatTextField(chipBand_.get(), 0, 0, CARD_W - 10, mask->height() * mask->scaleY(), "",
                                              36, 0x000000, false, "right");
        chipBand_->setY(325);
        addChild(chipBand_);
    }
    chipText_->setText("+" + std::to_string(PlayerConfigCofobj::getGainChipCount(player_->quality())));
    chipBand_->setVisible(true);
}

void NewPlayerCardPanel::hideAllMatchChipsInfo() {
    if (chipBand_) chipBand_->setVisible(false);
}

void NewPlayerCardPanel::select() {
    if (!player_) return;
    selectMark_->setVisible(true);
    selected_ = true;
    setChildIndex(selectMark_.get(), numChildren() - 1);
}

void NewPlayerCardPanel::unSelect() {
    if (!player_) return;
    selectMark_->setVisible(false);
    selected_ = false;
}

void NewPlayerCardPanel::disposePortraitTexture() {
    portrait_->clear();
    logo_->clear();
}

void NewPlayerCardPanel::clear() {
    disposePortraitTexture();
    unSelect();
    setScale(1);
    setAlpha(1);
}

void NewPlayerCardPanel::onDispose() {
    portrait_->clear();
    removeFromParent();
    removeChildren(0, -1, true);
    BaseSprint::onDispose();
}

}  // namespace dugout
