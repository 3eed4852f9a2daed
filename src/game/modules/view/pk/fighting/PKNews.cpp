#include "game/modules/view/pk/fighting/PKNews.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

// The symbol beside an event: a foul flag, a card, a ball in the net.
std::string symbolOf(int eventId) {
    switch (eventId) {
        case 11:
        case 12: return "pkImg26";
        case 10:
        case 26:
        case 31: return "pkImg28";
        case 18: return "pkImg27";
        default: return {};
    }
}
}  // namespace

void PKNews::init() {
    setTouchable(false);
    setName("pk_ticker");
    bg_ = pkdraw::image(this, "pkImg24");
    bg_->setScaleX(0);
    leftIcon = pkdraw::image(this, "nullImg", 4, -22);
    leftIcon->setName("portrait");
    leftQImg = pkdraw::image(this, "", 4, -22);
    leftQImg->setVisible(false);
    postionTxt = pkdraw::text(this, 64, -20, 30, 30, "", 18, 0xFFFFFF, true, HAlign::Center);
    postionTxt->setVisible(false);
    // The name starts a blank after the portrait's box and ends on the dark plate; a long one is set smaller.
    leftName = pkdraw::text(this, kNameX, 14, kPlateEnd - 4 - kNameX, 42, "", 28, 0xFFFFFF, true);
    // What the player does stands after the whole width of the name's box.
    infoName = pkdraw::text(this, kInfoX, 6, kInfoW, 58, "", 28, 0x3a3a3a, true);
    // A long event ("点球大战，主罚队员站上罚球点") takes two lines of its box rather than being cut; the box
    // takes most of the band's height, so that two lines stay readable (18 px, not 15).
    TextFormat wrapped = infoName->format();
    wrapped.wordWrap = true;
    infoName->setFormat(wrapped);
    // The event's symbol stands after the text's box, on the band's middle, not at x 390 inside it: there it
    // covered the end of "球进了！！！" and the second line of any event text that takes two.
    rightIcon = pkdraw::image(this, "", kInfoX + kInfoW + 2, 15);
    rightIcon->setVisible(false);
    teamLogoImg = pkdraw::image(this, "", 440, 4);
    teamLogoImg->setScale(0.7);
    teamLogoImg->setVisible(false);
}

void PKNews::open() {
    setVisible(true);
    openState_ = true;
    for (DisplayObject* d : {static_cast<DisplayObject*>(postionTxt.get()), static_cast<DisplayObject*>(leftQImg.get()),
                             static_cast<DisplayObject*>(leftName.get()), static_cast<DisplayObject*>(infoName.get()),
                             static_cast<DisplayObject*>(rightIcon.get())}) {
        d->setVisible(false);
    }
    auto& j = Juggler::main();
    j.removeTweens(bg_.get());
    std::weak_ptr<PKNews> weak = sharedFrom(this);
    j.tween(bg_, 0.2)->animate(TweenProperty::ScaleX, 1).onComplete(Callback<>::bind(sharedFrom(this), [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->leftName->setVisible(true);
        self->infoName->setVisible(true);
        self->rightIcon->setVisible(!self->symbol_.empty());
    }));
}

void PKNews::clearTexts() {
    leftName->setText("");
    infoName->setText("");
}

void PKNews::showPlayer(int order, bool home) {
    auto* m = manager();
    const PKPlayer* p = m && m->pkCenter ? m->pkCenter->getPkCharDataByOrder(order, home) : nullptr;
    if (!p) return;
    leftName->setText(p->name());
    if (auto t = pkdraw::texture(PictureName::portrait(p->logoId))) leftIcon->setTexture(t);
    int colour = DataModules::TeamPlayer::getColorByBreakCount(p->quality, p->breakCount);
    leftQImg->setTexture(pkdraw::texture("pkImgq_" + std::to_string(colour)));
    leftQImg->readjustSize();
    leftQImg->setVisible(true);
    postionTxt->setText(LanguageBag::getPostionStr(p->position));
    postionTxt->setVisible(true);
}

void PKNews::update(const PKSoccerVideoFrame& f) {
    bg_->setTexture(pkdraw::texture("pkImg24"));
    auto* m = manager();
    if (f.isEventFrame && f.eventId != 34) {
        teamLogoImg->setVisible(false);
        auto it = LanguageBag::pkEventLanguage.find(f.eventId);
        if (it == LanguageBag::pkEventLanguage.end() || it->second.empty() || f.senderPlayerName.empty()) return;
        clearTexts();
        leftQImg->setVisible(false);
        postionTxt->setVisible(false);
        if (!openState_) open();
        setVisible(true);
        infoName->setText(it->second);
        if (f.senderPlayerId > 0) {
            bool home = f.senderTeamId == PKLinks::get().userTeamId();
            leftName->setText(f.senderPlayerName);
            showPlayer(f.senderPlayerOrder, home);
            leftName->setText(f.senderPlayerName);
        } else {
            leftName->setText("");
            leftIcon->setTexture(pkdraw::texture("nullImg"));
        }
        symbol_ = symbolOf(f.eventId);
        rightIcon->setVisible(!symbol_.empty() && leftName->visible());
        if (!symbol_.empty()) {
            rightIcon->setTexture(pkdraw::texture(symbol_));
            rightIcon->readjustSize();
        }
    } else if (f.homeControlPlayerOrder != 0 || f.awayControlPlayerOrder != 0) {
        clearTexts();
        if (!openState_) open();
        setVisible(true);
        infoName->setText("控球");
        symbol_.clear();
        rightIcon->setVisible(false);
        bool home = f.homeControlPlayerOrder > 0;
        int order = home ? f.homeControlPlayerOrder : f.awayControlPlayerOrder;
        if (m && m->pkMain) {
            const PKClub& club = home ? m->pkMain->homeClub : m->pkMain->awayClub;
            if (auto t = pkdraw::texture(PictureName::crest(club.clubLogo))) {
                teamLogoImg->setTexture(t);
                teamLogoImg->readjustSize();
                teamLogoImg->setVisible(true);
            }
        }
        showPlayer(order, home);
    } else {
        return;
    }
    leftIcon->readjustSize();
}

void PKNews::onDispose() {
    for (const auto& c : children()) Juggler::main().removeTweens(c.get());
    Sprite::onDispose();
}

}  // namespace dugout
