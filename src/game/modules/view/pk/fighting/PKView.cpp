#include "game/modules/view/pk/fighting/PKView.h"

#include <algorithm>
#include <array>
#include <functional>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pk/fighting/PKBtnFace.h"
#include "game/modules/view/pk/fighting/PKNews.h"
#include "game/modules/view/pk/fighting/PKScene.h"
#include "game/modules/view/pk/fighting/PkInfoFace.h"
#include "game/modules/view/pk/fighting/char/Char.h"
#include "game/modules/view/pk/fighting/eventClew/EventClewTxt.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Num.h"
#include "platform/display/Button.h"

namespace dugout {

namespace {
constexpr double kKickOffShown = 3.0;
// A kick-off's crests that wait for its banner still stand this long once it has gone.
constexpr double kCrestsAfterBanner = 1.5;
constexpr double kBannerPoll = 0.1;

PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}
}  // namespace

PKView::PKView() : BaseView(UIType::PK) {
    auto& links = PKLinks::get();
    const PKManager* m = manager();
    int bg = m && m->pkMain && m->pkMain->gameType == PKMain::GAME_TYPE_ALL_STAR ? toInt(links.random() * 4) + 1 : 1;
    addAtlas("pkResource1");
    addAtlas("pkBgResource" + std::to_string(bg));
    addAtlas("pkRole1");
    if (!links.isLowEnd()) {
        addAtlas("newCard");
        addAtlas("InGoalEffect" + std::to_string(toInt(links.random() * 3) + 1));
    }
    isDestroyAts = true;
}

void PKView::loadResourceOver() {
    if (!openState) return;
    // The portraits of both elevens and the two crests, before anything is built.
    auto& assets = AssetManager::main();
    std::vector<std::string> names;
    if (const PKManager* m = manager(); m && m->pkMain) {
        for (const PKClub* club : {&m->pkMain->homeClub, &m->pkMain->awayClub}) {
            for (const PKPlayer& p : club->playerList) names.push_back(PictureName::portrait(p.logoId));
            names.push_back(PictureName::crest(club->clubLogo));
        }
    }
    imgNames = names;
    // The counter holds the requests really made: a picture already loaded, or without a file, is none.
    for (const auto& name : names) {
        if (!assets.findTexture(name)) ++loadImgNum;
    }
    // The player waits behind the loading overlay until every portrait is in or has failed.
    if (loadImgNum > 0) holdLoadingOverlay();
    pkdraw::loadImages(names, Callback<double>(this, &PKView::onPortraits));
}

void PKView::onPortraits(double ratio) {
    if (ratio < 1 || portraitsDone_ || !openState) return;
    portraitsDone_ = true;
    loadImgNum = 0;
    BaseView::loadResourceOver();
}

void PKView::initView() {
    EventDrive::doEvent("close_system_notice");
    Char::initResource();
    scene = std::make_shared<PKScene>();
    addChild(scene);
    scene->init();
    infoFace = std::make_shared<PkInfoFace>();
    addChild(infoFace);
    infoFace->init();
    clewV = std::make_shared<PKNews>();
    // The ticker stands 80 from the stage's left; where the window cuts the stage's sides it moves in by the
    // part cut off, so that the portrait at its left end shows whole.
    clewV->setPosition(Core::leftEdge(80), 520);
    addChild(clewV);
    clewV->init();
    clewV->setVisible(false);
    pkBtnFace = std::make_shared<PKBtnFace>();
    // The buttons keep to the window's right edge where a squarer window cuts the stage; in a wider window
    // they keep their place on the stage, since nothing is drawn in the bars beside it.
    pkBtnFace->setPosition(Core::rightEdge(0), 409);
    addChild(pkBtnFace);
    pkBtnFace->init();
    pkBtnFace->skillLevel = PKLinks::get().teamShootSkill();
    EventDrive::registerEvent(PKCenter::ADD_CHAR, EventHandler(this, &PKView::onAddChar));
    EventDrive::registerEvent(PKCenter::UPDATE_PKVIEW_STATUS, EventHandler(this, &PKView::onStatus));
    EventDrive::registerEvent(PKCenter::UPDATE_STEP, EventHandler(this, &PKView::onStep));
    EventDrive::registerEvent(PKCenter::UPDATE_ENERGY, EventHandler(this, &PKView::onEnergy));
    if (PKManager* m = manager(); m && m->pkCenter) m->pkCenter->loadPkData();
}

void PKView::onAddChar(const EventPayload& payload) {
    auto sprite = payloadAs<std::shared_ptr<DisplayObject>>(payload);
    if (sprite && scene) scene->charLayer->addChild(sprite);
}

void PKView::cancelStatusTimer() {
    if (statusTimerId) Juggler::main().remove(statusTimerId.get());
    statusTimerId.reset();
}

void PKView::onStatus(const EventPayload& payload) {
    applyStatus(payloadAs<int>(payload));
}

void PKView::applyStatus(int status) {
    cancelStatusTimer();
    if (status != PKCenter::PKVIEW_STATUS_KICKOFF) {
        kickOffCrestsStood_ = false;
        holdPlay(false);
    }
    switch (status) {
        case PKCenter::PKVIEW_STATUS_INGOAL:
        case PKCenter::PKVIEW_STATUS_HALFOVER:
            // A kick-off's crests still standing go: "上半结束" printed over them after a goal at 45′.
            scene->setLogoShowStatus(false);
            infoFace->setVisible(false);
            pkBtnFace->setVisible(false);
            clewV->setVisible(false);
            scene->setScale(0.5);
            break;
        case PKCenter::PKVIEW_STATUS_KICKOFF:
            scene->center();
            scene->setScale(0.5);
            infoFace->setVisible(true);
            pkBtnFace->setVisible(true);
            showKickOffCrests(kKickOffShown);
            break;
        case PKCenter::PKVIEW_STATUS_OVER:
            scene->giangQuan->setVisible(false);
            scene->charLayer->setVisible(false);
            scene->setLogoShowStatus(false);
            infoFace->setVisible(false);
            pkBtnFace->setVisible(false);
            clewV->setVisible(false);
            break;
        default:
            scene->setScale(0.5);
            infoFace->setVisible(true);
            pkBtnFace->setVisible(true);
            clewV->setVisible(true);
            scene->setLogoShowStatus(false);
            break;
    }
}

void PKView::showKickOffCrests(double seconds) {
    // The kick-off banner crosses the middle of the pitch where the crests and big scores stand: the
    // caption "开球" printed over the score. Crests that have not stood yet (the second half's kick-off
    // comes with its banner) wait for it, then take the middle. Crests that stood before the banner came
    // (a kick-off's banner follows its whistle by 1.5 s) give it the middle and stay gone: brought back
    // after it they showed, vanished and showed again, which read as a flicker.
    const PKManager* m = manager();
    const EventClewTxt* captions = m && m->pkCenter ? m->pkCenter->eventCaptions().get() : nullptr;
    if (captions && captions->showing()) {
        scene->setLogoShowStatus(false);
        if (kickOffCrestsStood_) {
            statusTimerId = Juggler::main().delayCall(
                Callback<>::bind(this, [this] { applyStatus(PKCenter::PKVIEW_STATUS_NO); }), seconds);
            return;
        }
        statusTimerId = Juggler::main().delayCall(
            Callback<>::bind(
                this, [this, seconds] { showKickOffCrests(std::max(seconds - kBannerPoll, kCrestsAfterBanner)); }),
            kBannerPoll);
        return;
    }
    scene->setLogoShowStatus(true);
    // Crests that waited for a banner stand once play would have gone on: it waits for them.
    holdPlay(!kickOffCrestsStood_ && seconds < kKickOffShown);
    kickOffCrestsStood_ = true;
    statusTimerId =
        Juggler::main().delayCall(Callback<>::bind(this, [this] { applyStatus(PKCenter::PKVIEW_STATUS_NO); }), seconds);
}

void PKView::holdPlay(bool hold) {
    if (PKManager* m = manager(); m && m->pkCenter) m->pkCenter->holdPlayForCrests(hold);
}

void PKView::onStep(const EventPayload& payload) {
    auto frame = payloadAs<std::shared_ptr<PKSoccerVideoFrame>>(payload);
    if (!frame) return;
    if (frame->homeControlPlayerOrder != 0) {
        if (PKManager* m = manager(); m && m->pkCenter) {
            if (const PKPlayer* p = m->pkCenter->getPkCharDataByOrder(frame->homeControlPlayerOrder, true)) {
                auto& links = PKLinks::get();
                pkBtnFace->setSkillLevel(links.ownCardShootSkill ? links.ownCardShootSkill(p->id) : 0);
            }
        }
    }
    infoFace->update(*frame);
    // The count of a half's last seconds stands in the middle of the pitch, where a kick-off sets the crests
    // and big scores: the count wins, the ghosted crests would only print through its numeral.
    if (PKManager* m = manager(); m && m->pkCenter && m->pkCenter->halfCountDown()) scene->setLogoShowStatus(false);
    if (pkBtnFace->visible() && !pkBtnFace->pkShootCD->visible()) {
        clewV->update(*frame);
    } else {
        clewV->setVisible(false);
    }
}

void PKView::onEnergy(const EventPayload& payload) {
    auto state = payloadAs<std::array<int, 2>>(payload);
    pkBtnFace->changeStatue(state);
    if (state[0] == 2) clewV->setVisible(false);
}

void PKView::close() {
    cancelStatusTimer();
    holdPlay(false);
    if (PKManager* m = manager(); m && m->pkCenter) m->pkCenter->screenClosed();
    EventDrive::removeEvent(PKCenter::ADD_CHAR, EventHandler(this, &PKView::onAddChar));
    EventDrive::removeEvent(PKCenter::UPDATE_PKVIEW_STATUS, EventHandler(this, &PKView::onStatus));
    EventDrive::removeEvent(PKCenter::UPDATE_STEP, EventHandler(this, &PKView::onStep));
    EventDrive::removeEvent(PKCenter::UPDATE_ENERGY, EventHandler(this, &PKView::onEnergy));
    BaseView::close();
    auto& assets = AssetManager::main();
    for (const auto& name : imgNames) assets.removeTexture(name);
}

// The round buttons of the top bar and the action buttons carry no words, but their pictures say what they
// do: a lesson's arrow or caption laid over the zoom button reads as pointing at it.
std::vector<Rectangle> PKView::labelAreas() {
    std::vector<Rectangle> out = BaseView::labelAreas();
    std::function<void(const DisplayObject&)> add = [&](const DisplayObject& o) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (dynamic_cast<const Button*>(&o)) {
            out.push_back(o.bounds(this));
            return;
        }
        if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
            for (const auto& c : box->children()) add(*c);
    };
    for (const DisplayObject* part :
         {static_cast<const DisplayObject*>(infoFace.get()), static_cast<const DisplayObject*>(pkBtnFace.get())})
        if (part) add(*part);
    return out;
}

}  // namespace dugout
