#include "game/manager/FlyManager.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <optional>

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/LoadManager.h"
#include "game/manager/SoundManager.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr int kHeadingDefault = 50000305;
constexpr int kHeadingCurrency = 50000306;
constexpr int kHeadingProp = 50000307;
constexpr int kHeadingPlayer = 50000308;
constexpr int kHeadingExp = 50000343;
constexpr int kHeadingEquip = 103250;
// The currencies a counter names: "获得" above a bare "x2000" would leave coins and coupons told apart by
// their icon alone, so their line names them as a prop's line does ("金币 x2000").
constexpr int kCoinsName = 102458;
constexpr int kCouponsName = 102459;
// The names a task's reward line gives them ("球队经验x100", "训练点x30", "战术点x15"): every pop-up's line
// says what came under the heading of its kind, the club's experience too, not a bare "x100".
constexpr const char* kClubExpName = "球队经验";
constexpr const char* kTrainPointsName = "训练点";
constexpr const char* kTacticalPointsName = "战术点";
constexpr const char* kPlayerExpName = "球员经验";
constexpr int kStaminaName = 102514;
constexpr int kPrestigeName = 50000021;  // "声望"
// The stamina pack's own picture (体力药剂), for the stamina it refills.
constexpr const char* kStaminaIcon = "item_p_189";

std::shared_ptr<Image> picture(const char* name) {
    auto texture = AssetManager::main().getTexture(name);
    return texture ? std::make_shared<Image>(texture) : nullptr;
}

std::string words(int id) {
    return LanguageBag::getWords(static_cast<std::int64_t>(id));
}

// The records that server updates build, as the layer shows them. A prop without its catalogue row
// shows without a name rather than not at all.
FlyGain fromProp(const std::shared_ptr<UserProp>& p) {
    FlyGain g;
    g.kind = FlyGain::Kind::Prop;
    g.identity = p.get();
    g.id = p->propId;
    g.name = p->baseProp ? p->baseProp->name : std::string();
    g.count = p->count;
    return g;
}

FlyGain fromEquipment(const std::shared_ptr<UserEquipment>& e) {
    FlyGain g;
    g.kind = FlyGain::Kind::Equipment;
    g.identity = e.get();
    g.id = e->equipmentId;
    g.name = e->name;
    g.type = e->type;
    g.quality = e->quality;
    return g;
}

FlyGain fromPlayer(const std::shared_ptr<DataModules::TeamPlayer>& t) {
    FlyGain g;
    g.kind = FlyGain::Kind::Player;
    g.identity = t.get();
    g.id = t->playerId;
    g.name = t->name();
    g.updateType = t->updateType;
    return g;
}

FlyGain fromChip(const std::shared_ptr<PlayerChip>& c) {
    FlyGain g;
    g.kind = FlyGain::Kind::Chip;
    g.identity = c.get();
    g.id = c->playerId;
    auto player = c->player();
    g.name = player ? player->name : std::string();
    g.count = c->count;
    return g;
}

// A gain from either a record or a ready gain; null for anything else.
template <class Record>
std::optional<FlyGain> gainOf(const EventPayload& p, FlyGain (*convert)(const std::shared_ptr<Record>&)) {
    if (const auto* record = std::any_cast<std::shared_ptr<Record>>(&p); record && *record) return convert(*record);
    if (const auto* gain = std::any_cast<FlyGain>(&p)) return *gain;
    return std::nullopt;
}

int exclusiveOf(int equipmentId) {
    if (FlyManager::exclusivePlayerOf) return FlyManager::exclusivePlayerOf(equipmentId);
    auto it = EquipCofObj::dataHash.find(equipmentId);
    return it != EquipCofObj::dataHash.end() && it->second ? it->second->exclusivePlayerId : 0;
}

}  // namespace

FlyManager::~FlyManager() = default;

void FlyManager::init() {
    build();
    EventDrive::registerEvent(FLAY_PROP_ITEM, EventHandler(this, &FlyManager::onProps));
    EventDrive::registerEvent(FLAY_EQUIP_ITEM, EventHandler(this, &FlyManager::onEquip));
    EventDrive::registerEvent(UPDATE_PLAYER, EventHandler(this, &FlyManager::onPlayer));
    EventDrive::registerEvent(FLAY_CHIPS, EventHandler(this, &FlyManager::onChips));
    EventDrive::registerEvent(BOX_FLY_EVENT, EventHandler(this, &FlyManager::onBox));
    EventDrive::registerEvent(UPDATE_TEAM, EventHandler(this, &FlyManager::onTeam));
}

void FlyManager::show() {
    delyCall = false;
    showNext();
}

void FlyManager::build() {
    // A display built anew (every entry into the game) replaces the old one; an old one still up would stay
    // over the screen for good, with no pop-up that a tap could take away.
    if (container_) {
        stopAnimations();
        container_->removeFromParent();
        flying_ = false;
    }
    built_ = true;
    container_ = std::make_shared<Sprite>();
    container_->setName("flyLayer");
    // The dim takes every touch: nothing beneath can be touched while the layer is up.
    auto dim = std::make_shared<Quad>(1136, 640, 0x000000);
    dim->setAlpha(0.3);
    container_->addChild(dim);

    panel_ = std::make_shared<Sprite>();
    light_ = picture("getgiftbglight");
    if (light_) {
        light_->setSize(796, 800);
        // The turning point lies at (199, 200) of the picture's own pixels; the image is measured drawn.
        light_->setPivot(199 * 796 / std::max(1.0, light_->texture()->width()),
                         200 * 800 / std::max(1.0, light_->texture()->height()));
        light_->setPosition(214, 202);
        panel_->addChild(light_);
    }
    auto background = picture("getrewardbg");
    if (background) panel_->addChild(background);
    TextFormat headingFormat;
    headingFormat.style.size = 32;
    headingFormat.style.color = 0xAC741A;
    headingFormat.hAlign = HAlign::Center;
    heading_ = std::make_shared<TextField>(110, 32, words(kHeadingDefault), headingFormat);
    heading_->setPosition(169, 154);
    panel_->addChild(heading_);
    icon_ = std::make_shared<Image>(nullptr);
    icon_->setPosition(30, 187);
    panel_->addChild(icon_);
    TextFormat lineFormat;
    lineFormat.style.size = 32;
    lineFormat.style.color = 0x000000;
    lineFormat.autoScale = true;
    // Centred beside the icon, so that a short line ("x50") does not leave the card's right half bare.
    lineFormat.hAlign = HAlign::Center;
    line_ = std::make_shared<TextField>(260, 50, "", lineFormat);
    line_->setPosition(162, 230);
    panel_->addChild(line_);
    star1_ = picture("getrewardstar");
    star2_ = picture("getrewardstar");
    if (star1_) {
        star1_->setPosition(113, -10);
        panel_->addChild(star1_);
    }
    if (star2_) {
        star2_->setPosition(264, 8);
        panel_->addChild(star2_);
    }
    double w = background ? background->width() : 0, h = background ? background->height() : 0;
    panel_->setPivot(w / 2, h / 2);
    panel_->setPosition(578, 295);
    container_->addChild(panel_);
}

bool FlyManager::isUp() const {
    return container_ && container_->parent() != nullptr;
}

std::string FlyManager::heading() const {
    return heading_ ? heading_->text() : std::string();
}

std::string FlyManager::line() const {
    return line_ ? line_->text() : std::string();
}

void FlyManager::onProps(const EventPayload& p) {
    if (flyType == 1) return;
    std::vector<FlyGain> props;
    if (const auto* records = std::any_cast<std::vector<std::shared_ptr<UserProp>>>(&p)) {
        for (const auto& r : *records) {
            if (r) props.push_back(fromProp(r));
        }
    } else {
        props = payloadAs<std::vector<FlyGain>>(p);
    }
    if (currPage == LUCKY_BOARD_PAGE) {
        waitQueue.props = props;
        return;
    }
    if (props.empty()) {
        showNext();
        return;
    }
    // One list is the gains of one update, and a prop stands in it once. Should a list name one prop over
    // and over (a spoiled update), the prop shows once with the counts added up, rather than in a run of
    // pop-ups that no player would tap through.
    std::vector<FlyGain> merged;
    for (const auto& prop : props) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const FlyGain& g) { return g.id == prop.id; });
        if (same == merged.end()) {
            merged.push_back(prop);
        } else {
            same->count = static_cast<int>(std::clamp<long long>(
                static_cast<long long>(same->count) + std::max(0, prop.count), 0, std::numeric_limits<int>::max()));
        }
    }
    for (const auto& prop : merged) enqueue(prop);
}

void FlyManager::onEquip(const EventPayload& p) {
    if (flyType == 1) return;
    auto gain = gainOf<UserEquipment>(p, &fromEquipment);
    if (!gain) return;
    if (currPage == LUCKY_BOARD_PAGE) {
        waitQueue.equips.push_back(*gain);
        return;
    }
    if (currPage == EQUIP_MAKE_PAGE && gain->quality < 5) return;
    enqueue(*gain);
}

void FlyManager::onPlayer(const EventPayload& p) {
    auto gain = gainOf<DataModules::TeamPlayer>(p, &fromPlayer);
    if (!gain || gain->updateType != 1 || flyType != 2) return;
    if (currPage == LUCKY_BOARD_PAGE) {
        waitQueue.players.push_back(*gain);
        return;
    }
    enqueue(*gain);
}

void FlyManager::onChips(const EventPayload& p) {
    auto gain = gainOf<PlayerChip>(p, &fromChip);
    if (!gain || flyType != 2) return;
    if (currPage == LUCKY_BOARD_PAGE) {
        waitQueue.playerChips.push_back(*gain);
        return;
    }
    enqueue(*gain);
}

void FlyManager::onBox(const EventPayload& p) {
    const auto* gain = std::any_cast<FlyGain>(&p);
    if (!gain || currPage == LUCKY_BOARD_PAGE) return;
    enqueue(*gain);
}

void FlyManager::onTeam(const EventPayload&) {
    // A counter on show stays until it is tapped away: a second update of the club in the same moment (the
    // appointment award's coins, then its coupons) would otherwise replace it before it was ever seen.
    if (flying_ && counterUp_) return;
    counters();
}

void FlyManager::staminaRefilled(int points) {
    if (flyType != 2 || points <= 0) return;
    powerNum += points;
    // A pop-up on show keeps its place; the stamina follows it at the tap that takes it away.
    if (!isUp() && queue_.empty()) counters();
}

void FlyManager::elevenGainedExp(int experience) {
    if (flyType != 2 || experience <= 0) return;
    playerExpNum += experience;
    if (!isUp() && queue_.empty()) counters();
}

void FlyManager::enqueue(const FlyGain& gain) {
    if (!built_) build();
    auto same = [&](const Entry& e) {
        if (e.gain.kind != gain.kind) return false;
        if (gain.kind == FlyGain::Kind::Equipment || gain.kind == FlyGain::Kind::Player) return e.gain.id == gain.id;
        return gain.identity != nullptr && e.gain.identity == gain.identity;
    };
    auto it = std::find_if(queue_.begin(), queue_.end(), same);
    if (it == queue_.end()) {
        queue_.push_back({gain, 1});
    } else if (gain.kind == FlyGain::Kind::Equipment || gain.kind == FlyGain::Kind::Player) {
        ++it->count;
    }
    showNext();
}

bool FlyManager::showNext() {
    if (flying_ || delyCall) return false;
    if (!queue_.empty()) {
        cancelClose();
        Entry entry = queue_.front();
        queue_.erase(queue_.begin());
        fillGain(entry);
        present();
        counterUp_ = false;
        return false;
    }
    if (moneyNum > 0 || expNum > 0 || cashNum > 0 || trainNum > 0 || tacticNum > 0 || prestigeNum > 0 || powerNum > 0 ||
        playerExpNum > 0) {
        if (flyType == 2) {
            counters();
            return false;
        }
        // Counters outside the reward mode are not shown; the layer must still come down.
    }
    armClose();
    return true;
}

void FlyManager::counters() {
    if (flyType != 2 || delyCall) return;
    if (currPage == LUCKY_BOARD_PAGE) {
        if (moneyNum > 0) waitQueue.moneyNum = moneyNum;
        if (expNum > 0) waitQueue.expNum = expNum;
        return;
    }
    cancelClose();
    if (!built_) build();
    if (moneyNum > 0) {
        fillCounter(kHeadingCurrency, "item_fp", moneyNum, words(kCoinsName));
        moneyNum = 0;
    } else if (expNum > 0) {
        fillCounter(kHeadingExp, "item_exp", expNum, kClubExpName);
        expNum = 0;
    } else if (cashNum > 0) {
        fillCounter(kHeadingCurrency, "item_fk", cashNum, words(kCouponsName));
        cashNum = 0;
    } else if (trainNum > 0) {
        fillCounter(kHeadingCurrency, "item_trainPoint", trainNum, kTrainPointsName);
        trainNum = 0;
    } else if (tacticNum > 0) {
        fillCounter(kHeadingCurrency, "item_tactic", tacticNum, kTacticalPointsName);
        tacticNum = 0;
    } else if (prestigeNum > 0) {
        fillCounter(kHeadingCurrency, "item_prestige", prestigeNum, words(kPrestigeName));
        prestigeNum = 0;
    } else if (powerNum > 0) {
        fillCounter(kHeadingCurrency, kStaminaIcon, powerNum, words(kStaminaName));
        powerNum = 0;
    } else if (playerExpNum > 0) {
        fillCounter(kHeadingExp, "item_exp", playerExpNum, kPlayerExpName);
        playerExpNum = 0;
    } else {
        if (showNext()) {
            // The other listeners refresh once more; this handler stands aside for that raise.
            EventHandler self(this, &FlyManager::onTeam);
            EventDrive::removeEvent(UPDATE_TEAM, self);
            EventDrive::doEvent(UPDATE_TEAM);
            EventDrive::registerEvent(UPDATE_TEAM, self);
        }
        return;
    }
    flying_ = false;  // a counter replaces whatever was on screen at once
    present();
    counterUp_ = true;
}

void FlyManager::fillCounter(int textId, const char* icon, int amount, const std::string& name) {
    heading_->setText(words(textId));
    setIcon(icon);
    line_->setText((name.empty() ? "" : name + " ") + LanguageBag::countText(amount));
}

void FlyManager::fillGain(const Entry& entry) {
    const FlyGain& g = entry.gain;
    switch (g.kind) {
        case FlyGain::Kind::Prop:
            heading_->setText(words(kHeadingProp));
            setIcon(PictureName::prop(g.id));
            line_->setText(g.name + " x" + std::to_string(g.count));
            break;
        case FlyGain::Kind::Equipment: {
            heading_->setText(words(kHeadingEquip));
            // A material's picture is named by its id, like the bag's (not by type and quality).
            setIcon(PictureName::equipment(g.id, g.type, g.quality, exclusiveOf(g.id)));
            line_->setText(g.name + " x" + std::to_string(entry.count));
            break;
        }
        case FlyGain::Kind::Player:
            heading_->setText(words(kHeadingPlayer));
            setIcon(PictureName::portrait(g.id));
            line_->setText(g.name + " x" + std::to_string(entry.count));
            break;
        case FlyGain::Kind::Chip:
            heading_->setText(words(kHeadingCurrency));
            if (g.id == 0) {
                setIcon("item_fragment");
                line_->setText("百搭碎片 x" + std::to_string(g.count));
            } else {
                setIcon(PictureName::portrait(g.id));
                line_->setText(g.name + "碎片 x" + std::to_string(g.count));
            }
            break;
        case FlyGain::Kind::Box:
            iconName_.clear();
            if (g.boxTexture) {
                icon_->setTexture(g.boxTexture);
                icon_->readjustSize();
            }
            line_->setText(g.title + " x 1");
            break;
    }
}

void FlyManager::setIcon(const std::string& name) {
    iconName_ = name;
    if (name.empty()) {
        // A gain whose picture no table has: no icon.
        icon_->setTexture(nullptr);
        return;
    }
    std::string url = Config::getLoadResourceUrl(name);
    auto loaded = Callback<LoadFile&>::bind(this, [this, name](LoadFile& file) {
        auto image = file.loadData ? std::dynamic_pointer_cast<Image>(file.loadData->display) : nullptr;
        if (!image || name != iconName_) return;
        icon_->setTexture(image->texture());
        icon_->readjustSize();
    });
    auto failed = Callback<LoadFile&>::bind(this, [name](LoadFile&) { log::missing("texture", name); });
    LoadManager::getInstance().loadFile(
        LoadManager::getFileType(url) == LoadManager::TYPE_BYTE ? LoadManager::TYPE_BYTE : LoadManager::TYPE_IMG, name,
        url, loaded, failed);
}

void FlyManager::present() {
    flying_ = true;
    if (Game* root = gm.word ? gm.word : Game::instance()) {
        root->addChild(container_);  // on top, above every layer
        if (!listeningStage_) {
            root->app().stage().addEventListener(Event::kTouch, EventListener(this, &FlyManager::onStageTouch));
            listeningStage_ = true;
        }
    }
    panel_->setScale(0.1);
    if (star1_) star1_->setAlpha(0);
    if (star2_) star2_->setAlpha(0);
    restartAnimations();
}

void FlyManager::restartAnimations() {
    stopAnimations();
    if (gm.soundManager) gm.soundManager->playSound("showreward");
    auto& juggler = Juggler::main();
    auto add = [&](const std::shared_ptr<Tween>& t) {
        tweens_.push_back(t);
        juggler.add(t);
    };
    if (light_) {
        light_->setRotation(0);
        auto spin = std::make_shared<Tween>(light_, 10.0);
        spin->animate(TweenProperty::Rotation, 2 * std::numbers::pi).setRepeatCount(0);
        add(spin);
    }
    for (auto [star, delay] : {std::pair{star1_, 0.3}, std::pair{star2_, 0.0}}) {
        if (!star) continue;
        auto blink = std::make_shared<Tween>(star, 0.8);
        blink->fadeTo(0.99).setReverse(true).setRepeatCount(0).setRepeatDelay(0.1).setDelay(delay);
        add(blink);
    }
    auto grow = std::make_shared<Tween>(panel_, 0.2);
    grow->scaleTo(1);
    add(grow);
}

void FlyManager::stopAnimations() {
    for (const auto& t : tweens_) Juggler::main().remove(t.get());
    tweens_.clear();
}

void FlyManager::onStageTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (!touch || !flying_) return;
    for (const Touch& t : touch->touches()) {
        if (t.phase == TouchPhase::Ended) {
            tap();
            return;
        }
    }
}

void FlyManager::tap() {
    if (!flying_) return;
    flying_ = false;
    if (flyType == 2) {
        counters();
    } else {
        showNext();
    }
    // Held back (the hold is on, or the lucky board is running): the tap took the pop-up away, nothing comes
    // next for now and no close is pending. The dim would stay over the screen with nothing on it to tap
    // away, so the layer stands aside; the queue, the counters and the mode wait for what lets them go.
    if (!flying_ && !closeTimer_) standAside();
}

void FlyManager::standAside() {
    stopAnimations();
    iconName_.clear();
    if (icon_) icon_->setTexture(nullptr);
    if (container_) container_->removeFromParent();
}

void FlyManager::armClose() {
    cancelClose();
    closeTimer_ = Juggler::main().delayCall(Callback<>(this, &FlyManager::closeLayer), 0.05);
}

void FlyManager::cancelClose() {
    if (closeTimer_) closeTimer_->dispose();
    closeTimer_.reset();
}

void FlyManager::closeLayer() {
    closeTimer_.reset();
    stopAnimations();
    flyType = 0;
    flying_ = false;
    iconName_.clear();
    if (icon_) icon_->setTexture(nullptr);
    if (container_) container_->removeFromParent();
    EventDrive::doEvent(FLY_FINSH);
    EventDrive::doEvent(UPDATE_TEAM);
}

void FlyManager::destroy() {
    queue_.clear();
    cancelClose();
    closeLayer();
    if (container_) container_->removeChildren(0, -1, true);
    built_ = false;
    EventDrive::removeEvent(FLAY_PROP_ITEM, EventHandler(this, &FlyManager::onProps));
    EventDrive::removeEvent(UPDATE_PLAYER, EventHandler(this, &FlyManager::onPlayer));
    EventDrive::removeEvent(UPDATE_TEAM, EventHandler(this, &FlyManager::onTeam));
    EventDrive::removeEvent(FLAY_CHIPS, EventHandler(this, &FlyManager::onChips));
}

}  // namespace dugout
