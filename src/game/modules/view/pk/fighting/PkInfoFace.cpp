/*
 * Lays out the bar once in init, then refills it from each frame given to update. The presses act
 * on the shared PKManager and its PKCenter, so the step time and the scene scale live there and
 * the bar reads them back rather than keep copies. init has to run before update or a speed press,
 * because both use the texts and buttons it creates without testing them. The user's grade and
 * guide steps from PKLinks decide when the speed button appears and when the skip hint breaks in.
 */
#include "game/modules/view/pk/fighting/PkInfoFace.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pk/PKutil.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

namespace {
constexpr int kAddSpeedStep = 2004;
constexpr int kDefendHint = 1, kShotHint = 2;  // the kinds of in-match hint
constexpr int kJumpStep = 2005;
constexpr double kButton = 64;  // the bar's round buttons

// The pointer is borrowed and may be null, so callers test it before use.
PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

std::shared_ptr<Button> button(Sprite& parent, const char* texture, double x, double y) {
    auto b = Button::create(pkdraw::texture(texture));
    b->setPosition(x, y);
    b->setScaleWhenDown(0.9);
    parent.addChild(b);
    return b;
}
}  // namespace

void PkInfoFace::init() {
    pkdraw::image(this, "pkImg4");
    pkdraw::image(this, "pkImg5", 418, 8);
    half_ = pkdraw::image(this, "pkImg2", 520, 60);
    // The club names end before the bar's buttons, which a squarer window brings towards them; a long name
    // shrinks to its room.
    const double homeX = std::max(160.0, Core::leftEdge(20) + kButton + 8);
    // Where rightEdge(990) stays 990 the room is 166 and the cap makes it 160; if it moved in to
    // 950, the name would get 126.
    const double awayW = std::min(160.0, Core::rightEdge(990) - 8 - 816);
    // The box ends at 320 whatever its start: a leftEdge(20) of 20 gives homeX 160 and a width of
    // 160, one of 120 gives homeX 192 and a width of 128.
    homeName_ = pkdraw::text(this, homeX, 22, 320 - homeX, 40, "", 22, 0xFFFFFF, true, HAlign::Right);
    awayName_ = pkdraw::text(this, 816, 22, awayW, 40, "", 22, 0xFFFFFF, true, HAlign::Left);
    homeName_->setAutoScale(true);
    awayName_->setAutoScale(true);
    homeGoals_ = pkdraw::text(this, 430, 14, 60, 44, "0", 28, 0xFFFFFF, true, HAlign::Center);
    awayGoals_ = pkdraw::text(this, 646, 14, 60, 44, "0", 28, 0xFFFFFF, true, HAlign::Center);
    time_ = pkdraw::text(this, 493, 14, 150, 44, "00:00", 28, 0xFFD34D, true, HAlign::Center);
    // The crests are set only here, while the names are written again by each update. Without a
    // match the bar is still built, just without crests.
    if (auto* m = manager(); m && m->pkMain) {
        for (auto [logo, x] :
             {std::pair{m->pkMain->homeClub.clubLogo, 336.0}, std::pair{m->pkMain->awayClub.clubLogo, 736.0}}) {
            auto crest = pkdraw::image(this, PictureName::crest(logo), x, 4);
            crest->setScale(0.5);
        }
    }
    // The bar's buttons keep to the window's edges, which a squarer window moves in.
    zoomBtn_ = button(*this, "pkImg30", Core::rightEdge(990), 10);
    addSpeedGameBtn = button(*this, "pkImg33", Core::rightEdge(1062), 10);
    jumpBtn_ = button(*this, "pkImg29", Core::leftEdge(20), 10);
    // Hidden until update finds the round past the manager's jumpRound.
    jumpBtn_->setVisible(false);
    zoomBtn_->setName("pk_zoom");
    addSpeedGameBtn->setName("pk_speed");
    jumpBtn_->setName("pk_skip");
    time_->setName("pk_clock");
    zoomBtn_->onTriggered.add(Callback<>(this, &PkInfoFace::onZoom));
    addSpeedGameBtn->onTriggered.add(Callback<>(this, &PkInfoFace::onSpeed));
    jumpBtn_->onTriggered.add(Callback<>(this, &PkInfoFace::onSkip));
    refreshSpeed();
    addSpeedGameBtn->setVisible(speedAllowed());
    if (auto* m = manager(); m && m->pkMain) {
        homeName_->setText(m->pkMain->homeClub.clubName);
        awayName_->setText(m->pkMain->awayClub.clubName);
    }
}

bool PkInfoFace::speedAllowed() const {
    auto& links = PKLinks::get();
    // Grade 4 and above have the button from the start, lower grades once guide step 2004 is
    // complete.
    return links.userGrade() > 3 || links.guideComplete(kAddSpeedStep);
}

void PkInfoFace::refreshSpeed() {
    auto* m = manager();
    // Any step time other than 40 counts as fast; with no center the normal picture is shown.
    bool fast = m && m->pkCenter && m->pkCenter->pk_step_time != 40;
    addSpeedGameBtn->setUpState(pkdraw::texture(fast ? "pkImg34" : "pkImg33"));
}

void PkInfoFace::update(const PKSoccerVideoFrame& f) {
    auto* m = manager();
    if (!m || !m->pkMain) return;
    homeName_->setText(m->pkMain->homeClub.clubName);
    awayName_->setText(m->pkMain->awayClub.clubName);
    // Null when there is no center, which sends the frame down the ordinary score and clock
    // branch.
    const PKCenter::ShootOut* shootOut = m->pkCenter ? &m->pkCenter->shootOut() : nullptr;
    if (shootOut && shootOut->started) {
        // From the spot the score of play stands, and the clock's place counts the shoot-out's goals.
        homeGoals_->setText(std::to_string(shootOut->levelHome));
        awayGoals_->setText(std::to_string(shootOut->levelAway));
        // The frame's scores include the goals of play, so the level score is taken off: level at
        // 2:2 with a frame at 5:4 shows 2 and 2 as goals and 3:2 here.
        time_->setText(fmt::format("点球 {}:{}", f.homeScore - shootOut->levelHome, f.awayScore - shootOut->levelAway));
    } else {
        homeGoals_->setText(std::to_string(f.homeScore));
        awayGoals_->setText(std::to_string(f.awayScore));
        // The clock stands still on the two kick-off rounds.
        if (f.round != 1 && f.round != 1001) time_->setText(PKutil::getTimeTxtByRound(f.round));
    }
    // Nothing in the bar sets the first picture again, so pkImg3 stays from this event on.
    if (f.isEventFrame && f.eventId == 19) {
        half_->setTexture(pkdraw::texture("pkImg3"));
        half_->readjustSize();
    }
    // Only ever switched on here, since the grade or the guide step may be reached while the match
    // runs.
    if (!addSpeedGameBtn->visible() && speedAllowed()) addSpeedGameBtn->setVisible(true);
    jumpBtn_->setVisible(f.round > m->jumpRound || Config::debug != 0);
    auto& links = PKLinks::get();
    // Tests the visibility set just above, so the hint cannot point at a hidden button. It is
    // limited to circuit 1 and to users below grade 3 who have not completed step 2005.
    if (jumpBtn_->visible() && links.userGrade() < 3 && !links.guideComplete(kJumpStep) && m->curCircuit &&
        m->curCircuit->circuitId == 1) {
        m->pkCenter->stopOrPlay(true, true);
        links.startJumpGuide();
    }
}

void PkInfoFace::onSpeed() {
    // The press ends the speed hint it answers. A defend or shot hint that paused the match in the same
    // moment stays: ended by this press, it would leave the match waiting for it for good.
    auto& links = PKLinks::get();
    // The hook may be unset, so it is tested before it is called.
    const bool otherHint = links.isPkGuideing && (links.isPkGuideing(kDefendHint) || links.isPkGuideing(kShotHint));
    if (!otherHint) links.overPkGuide();
    if (auto* m = manager()) m->pkCenter->changSpeed();
    // Must follow changSpeed, because the picture is chosen from the step time that the center now
    // holds.
    refreshSpeed();
}

void PkInfoFace::onZoom() {
    auto* m = manager();
    if (!m) return;
    // Switches between 1 and 0.5; any scale other than 1 goes back to 1. It is stored before the
    // event goes out, so a listener that reads the center finds the same value as the payload.
    m->pkCenter->sceneScale = m->pkCenter->sceneScale == 1 ? 0.5 : 1;
    EventDrive::doEvent(PKCenter::SET_SCENE_SCALE, m->pkCenter->sceneScale);
}

void PkInfoFace::onSkip() {
    auto& links = PKLinks::get();
    // The press counts as guide step 2005, closes the hint and then opens the skip view; the match
    // itself is not ended here.
    links.setCurrentStep(kJumpStep);
    links.overPkGuide();
    if (auto* m = manager()) m->pkCenter->cancelAddspeedAndJumpGuide();
    links.openView(UIType::JUMP_PK_VIEW, false);
}

}  // namespace dugout
