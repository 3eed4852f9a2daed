/*
 * Shows one exclusive row with the materials it costs and sends the compose request when the club
 * has enough of each. openView stores the footballer, the row's id and the return view in static
 * members, because the screen does not exist yet at that point; initView reads them and close
 * clears them. The row's material is decoded once into material_, and the counters, the button and
 * the final check all work from it. Three events redraw the counters while the screen is open.
 */
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/pdparticle/ParticleEffect.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "platform/anim/Juggler.h"

namespace dugout {

namespace {

constexpr std::int64_t kTitle = 90000045, kTeamCap = 90000031, kCost = 90000046, kProperties = 90000047,
                       kShort = 90000049, kDone = 90000050, kStorageFull = 102451;

// With no manager or no list this is an empty map, so the lookup in initView misses and takes the
// fallback path.
const EquipRules::Catalogue& catalogue() {
    static const EquipRules::Catalogue none;
    auto& gm = GameManager::getInstance();
    return gm.equipManager && gm.equipManager->allEquipmentList ? *gm.equipManager->allEquipmentList : none;
}

// The held amount is not capped by the need: 7 held of 5 needed reads "7/5".
std::string ratio(long long have, long long need) {
    return std::to_string(have) + "/" + std::to_string(need);
}

}  // namespace

// The three values must be set before the view manager opens the screen, since initView reads
// them. Taking the footballer by value and moving it avoids one more reference count change.
void EquipSynthesisView::openView(std::shared_ptr<Player> footballer, int catalogueId, int returnView) {
    player = std::move(footballer);
    equipId = catalogueId;
    _currViewId = returnView;
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_SYNTHESIS);
}

// Counts the pieces that can go in as material: exact type and exact quality, in one of the two
// states named here. A piece of higher quality does not stand in for a lower one, and pieces in
// other states, such as STATE_EQUIP_OVER, are left out. Each match adds 1, since the condition
// converts to 0 or 1.
int EquipSynthesisView::checkMyEquipNum(int type, int quality) {
    auto& gm = GameManager::getInstance();
    if (!gm.equipManager) return 0;
    int n = 0;
    for (const auto& p : gm.equipManager->userEquipmentList)
        n += p->type == type && p->quality == quality &&
             (p->state == UserEquipment::STATE_BACK_ING || p->state == UserEquipment::STATE_CACHE_ING);
    return n;
}

EquipSynthesisView::EquipSynthesisView() : BaseView(UIType::EQUIP_SYNTHESIS) {
    setName("equipSynthesis");
    addAtlas("equipHandbook");
    addAtlas("newCard");
    isDestroyAts = true;
}

void EquipSynthesisView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    auto it = catalogue().find(equipId);
    equip_ = it != catalogue().end() ? it->second : nullptr;
    // Reached when the catalogue has no row for equipId, for example when the screen was opened
    // without openView. The fallback row then supplies both footballer and id, so that picture,
    // name and request belong together, and the back button leads to the guide's view.
    if (!equip_) {
        equip_ = getSpecailEquip();
        if (equip_) {
            player = PlayerCofObj::get(equip_->exclusivePlayerId);
            equipId = equip_->equipmentId;
        }
        _currViewId = GAME_GUIDE_VIEW;
    }
    // Stays empty when there is no row or its material cannot be decoded; the rest of the screen
    // tests material_ before using it.
    if (equip_) material_ = EquipRules::decodeMaterial(equip_->material);

    UiFactory::creatTextField(this, 100, 92, 400, 44, LanguageBag::getWords(kTitle), 34, 0xFFE27A, true);
    const int cap = gm.playerManager ? gm.playerManager->team->cap : 0;
    UiFactory::creatTextField(this, 420, 100, 300, 32, LanguageBag::getWords(kTeamCap) + std::to_string(cap), 24,
                              0xDFE8F5);
    UiFactory::creatImage(this, 96, 150, UiFactory::texture("synthesisPanel"), false, 420, 370);
    UiFactory::creatImage(this, 540, 150, UiFactory::texture("synthesisPanel"), false, 500, 370);
    UiFactory::creatTextField(this, 96, 160, 420, 48, player ? player->name : "", 36, 0xFFFFFF, true, "center");
    auto icon = ImageL::getInstance();
    icon->setPosition(130, 230);
    icon->setShownSize(130, 130);
    if (player) icon->updateTextureByUrl(PictureName::url(exclusiveIcon(player->playerId)));
    addChild(icon);
    UiFactory::creatTextField(this, 290, 222, 210, 32, LanguageBag::getWords(kProperties), 24, 0xFFE27A, true);
    auto lines =
        UiFactory::creatTextField(this, 290, 262, 210, 180, equip_ ? getPropertyText(*equip_) : "", 22, 0x4CE07A, true);
    lines->setVAlign(VAlign::Top);
    lines->setName("properties");
    UiFactory::creatTextField(this, 120, 470, 140, 34, LanguageBag::getWords(kCost), 24, 0x9FB3CC, true);
    UiFactory::creatImage(this, 250, 466, UiFactory::texture("money"), false, 40, 40);
    UiFactory::creatTextField(this, 296, 470, 180, 34, material_ ? std::to_string(material_->fp) : "-", 26, 0xFFD34D,
                              true);

    // The materials: fragments, the prop, then the two sets of general equipment.
    if (player) {
        auto card = FragmentPanel::create(*player);
        card->setScale(0.7);
        card->setPosition(566, 170);
        addChild(card);
    }
    chipText_ = UiFactory::creatTextField(this, 556, 322, 124, 34, "", 24, 0xFFFFFF, true, "center");
    auto prop = ImageL::getInstance();
    prop->setPosition(720, 200);
    prop->setShownSize(100, 100);
    if (material_) prop->updateTextureByUrl(PictureName::url(PictureName::prop(material_->propId)));
    addChild(prop);
    UiFactory::creatTextField(this, 700, 306, 140, 30, "活力纤维", 22, 0xFFFFFF, true, "center");
    propText_ = UiFactory::creatTextField(this, 700, 340, 140, 34, "", 24, 0xFFFFFF, true, "center");
    // The two sets are stacked 150 apart, pictures at 180 and 330 and counts at 274 and 424. The
    // index i links a text to the same place in types, qualities and counts, which drawSets
    // depends on.
    for (int i = 0; i < 2; ++i) {
        auto set = ImageL::getInstance();
        set->setPosition(870 + i * 0.0, 180 + i * 150.0);
        set->setShownSize(90, 90);
        if (material_) set->updateTextureByUrl(PictureName::url(setIcon(material_->types[i], material_->qualities[i])));
        addChild(set);
        setTexts_[static_cast<std::size_t>(i)] =
            UiFactory::creatTextField(this, 850, 274 + i * 150.0, 130, 34, "", 24, 0xFFFFFF, true, "center");
    }
    // The button is given the id as it is now, so it has to be created after the fallback above
    // may have replaced equipId.
    compose_ = UiFactory::creatButton(this, 700, 530, UiFactory::texture("compose_btn"),
                                      Callback<const Value&>(this, &EquipSynthesisView::composeBtnHandler), {},
                                      Value(equipId));
    compose_->setName("compose");
    // Without a readable material there is nothing to check against: the screen shows what it can.
    compose_->setTouchable(material_.has_value());
    compose_->setAlpha(material_ ? 1 : 0.5);
    auto back = UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>(this, &EquipSynthesisView::onBack));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());
    // The first drawing needs the texts and material_ in place. Later ones come through the events
    // below, each of which redraws just its own counter.
    drawChips();
    drawProp();
    drawSets();
    EventDrive::registerEvent(PlayerManager::UPDATE_CHIPS, EventHandler(this, &EquipSynthesisView::drawChips));
    EventDrive::registerEvent(ItemManager::CHANGE_BAG_PROP_DATA, EventHandler(this, &EquipSynthesisView::drawProp));
    EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipSynthesisView::drawSets));
    if (gm.guideManager) gm.guideManager->setCurrentStep(GUIDE_GROUP);
}

// Shows a dash when the material or the footballer is missing, since the fragments are counted by
// footballer. The cast makes the needed number print as a whole number.
void EquipSynthesisView::drawChips(const EventPayload&) {
    if (!material_ || !player) return chipText_->setText("-");
    chipText_->setText(std::to_string(gm.playerManager->getPlayerChipNum(player->playerId)) + "/" +
                       std::to_string(static_cast<long long>(material_->chipNum)));
}

void EquipSynthesisView::drawProp(const EventPayload&) {
    if (!material_) return propText_->setText("-");
    // Without an item manager the club counts as holding 0 of the prop.
    propText_->setText(
        ratio(gm.itemManager ? gm.itemManager->getUserPropNum(material_->propId) : 0, material_->propCount));
}

// Counts again from the manager's list on each call, so the numbers agree with the check made in
// composeBtnHandler.
void EquipSynthesisView::drawSets(const EventPayload&) {
    for (int i = 0; i < 2; ++i) {
        auto& t = *setTexts_[static_cast<std::size_t>(i)];
        if (!material_) {
            t.setText("-");
            continue;
        }
        t.setText(ratio(checkMyEquipNum(material_->types[i], material_->qualities[i]), material_->counts[i]));
    }
}

// Checks in order: something to compose, room in storage, then the materials. The first check that
// fails ends the call, and nothing is sent. The storage and material failures each show their own
// message.
void EquipSynthesisView::composeBtnHandler(const Value& id) {
    if (!material_ || !player || !gm.equipManager) return;
    if (!gm.equipManager->judgeBagNull(1, false)) {
        UpClew::addClew(LanguageBag::getWords(kStorageFull));
        return;
    }
    const auto& m = *material_;
    // All five needs must be met, and an exact amount is enough: 10 held of 10 needed passes, 9
    // does not. The counts are read again here and not taken from the texts on the screen.
    const bool enough = (gm.itemManager ? gm.itemManager->getUserPropNum(m.propId) : 0) >= m.propCount &&
                        checkMyEquipNum(m.types[0], m.qualities[0]) >= m.counts[0] &&
                        checkMyEquipNum(m.types[1], m.qualities[1]) >= m.counts[1] &&
                        gm.playerManager->getPlayerChipNum(player->playerId) >= m.chipNum &&
                        gm.playerManager->team->fp >= m.fp;
    if (!enough) {
        UpClew::addClew(LanguageBag::getWords(kShort));
        return;
    }
    // Locked before the request goes out, so a second tap cannot send it again while the answer is
    // pending. onRefused unlocks it at once, success only when the effect is over.
    compose_->setTouchable(false);
    gm.equipManager->composeExclusiveEquipment(
        id.asInt(), EquipManager::Reply(Callback<const Value&>(this, &EquipSynthesisView::onComposed)),
        EquipManager::Reply(Callback<const Value&>(this, &EquipSynthesisView::onRefused)));
}

std::shared_ptr<Equipment> EquipSynthesisView::getSpecailEquip() {
    return EquipRules::fallbackExclusive(catalogue());
}

// An exclusive piece's picture is named by its footballer alone, whatever its slot.
std::string EquipSynthesisView::exclusiveIcon(int footballer) {
    return PictureName::equipment(0, 1, 0, footballer);
}

std::string EquipSynthesisView::setIcon(int type, int quality) {
    return PictureName::equipment(0, type, quality);
}

std::string EquipSynthesisView::getPropertyText(const Equipment& row) {
    return EquipRules::propertyText(row);
}

// The counters are not touched here; they change when the events registered in initView arrive.
void EquipSynthesisView::onComposed(const Value&) {
    addEffect();
    UpClew::addClew(LanguageBag::getWords(kDone));
}

// The burst over every screen; it stops after its time on its own, and the button takes touches again.
void EquipSynthesisView::addEffect() {
    // The effect is attached to the game object and not to this view, which puts it above the
    // screens. With no game instance only the picture is missing.
    if (Game* game = Game::instance())
        ParticleEffect::create(sharedFrom(game), "particle_com", "particle_com", 400, 320, EFFECT_SECONDS);
    // Runs whether or not the effect was shown, because it is what unlocks the button after a
    // success.
    Juggler::main().delayCall(Callback<>(this, &EquipSynthesisView::onEffectOver), EFFECT_SECONDS);
}

void EquipSynthesisView::onEffectOver() {
    if (compose_) compose_->setTouchable(true);
}

// There is no effect to wait for, so the button is free at once. The reply's content is not read:
// each refusal shows the same text as a shortage found on the screen.
void EquipSynthesisView::onRefused(const Value&) {
    compose_->setTouchable(true);
    UpClew::addClew(LanguageBag::getWords(kShort));
}

void EquipSynthesisView::onBack(const Value&) {
    // A return view of 0 means none was given, and the button then does nothing.
    if (_currViewId != 0 && gm.viewManager) gm.viewManager->openView(_currViewId);
}

// Removes the same three pairs of event and method that initView registered; a new handler there
// needs its partner here. The static members outlive the view, so they are cleared too: otherwise
// an opening without openView would show the previous footballer instead of the fallback.
void EquipSynthesisView::close() {
    EventDrive::removeEvent(PlayerManager::UPDATE_CHIPS, EventHandler(this, &EquipSynthesisView::drawChips));
    EventDrive::removeEvent(ItemManager::CHANGE_BAG_PROP_DATA, EventHandler(this, &EquipSynthesisView::drawProp));
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipSynthesisView::drawSets));
    player.reset();
    equipId = 0;
    _currViewId = 0;
    BaseView::close();
}

}  // namespace dugout
