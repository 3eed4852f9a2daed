/*
 * Draws the shared union widgets and fills them from a Union record. Each create() runs build()
 * straight after construction, and the update methods rely on that, because they use the child
 * pointers without checking them. The bar keeps a copy of the last record it was given, and the
 * reputation event feeds a freshly parsed record through the same update(). UnionManager's myUnion
 * decides whether the shown union is the player's own, which changes both the member count and the
 * touch tip.
 */
#include "game/modules/view/union/UnionWidgets.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/Ordinals.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Touch.h"

namespace dugout {

// ---- the level icon

std::shared_ptr<UnionGradeIcon> UnionGradeIcon::create() {
    auto icon = std::make_shared<UnionGradeIcon>();
    icon->build();
    return icon;
}

void UnionGradeIcon::build() {
    setTouchable(false);
    // Grade 1's picture is only a starting image: badge_ stays empty until the first updateIcon(),
    // so shownBadge() returns an empty string before then.
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture(badgeOf(1)), false, kSize, kSize);
    abbreviation_ =
        UiFactory::creatTextField(this, 0, kSize * 0.22, kSize, kSize * 0.5, "", 64, 0xFFFFFF, true, "center");
}

std::string UnionGradeIcon::badgeOf(int grade) {
    // The clamp also covers grades of 0 or less, which give "unionImg_1", so the name stays within
    // the range of badges.
    return "unionImg_" + std::to_string(std::clamp(grade, 1, Union::UNION_GRADE_LIMITED));
}

void UnionGradeIcon::updateIcon(int grade, const std::string& abbreviation) {
    badge_ = badgeOf(grade);
    // If the texture can't be had, the previous picture stays up while badge_ already holds the
    // new name.
    if (auto t = UiFactory::texture(badge_)) bg_->setTexture(t);
    abbreviation_->setText(abbreviation);
}

// ---- the union's top bar

std::shared_ptr<TeamInfoFaceUnion> TeamInfoFaceUnion::create() {
    auto bar = std::make_shared<TeamInfoFaceUnion>();
    bar->build();
    return bar;
}

void TeamInfoFaceUnion::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionTopBar"), false, 1136, kHeight);
    touchArea_ = std::make_shared<Sprite>();
    touchArea_->setName("unionExp");
    addChild(touchArea_);
    // The sprite has no picture of its own, so this almost invisible quad gives it an area that
    // can be touched.
    UiFactory::creatQuad(touchArea_.get(), 96, 8, 560, 80, 0.01, 0x000000, true);
    icon_ = UnionGradeIcon::create();
    icon_->setScale(0.45);
    icon_->setPosition(Core::leftEdge(110), 12);
    addChild(icon_);
    const double x = Core::leftEdge(194);
    grade_ = UiFactory::creatTextField(this, x, 10, 90, 34, "Lv.", 26, 0xFFD34D, true);
    name_ = UiFactory::creatTextField(this, x + 90, 8, 300, 36, "", 28, 0xFFFFFF, true);
    // Where a squarer window brings the member count in, the bar gives way so that its figure stays clear of it.
    const double barW = std::clamp(Core::rightEdge(660) - x - 150, 120.0, 300.0);
    // With the member icon 400 units to the right of x, 400 - 150 gives a bar 250 wide. From 450
    // units on it stays at 300, and at 270 or fewer it stays at 120. The figure starts 10 units
    // after the bar's end, so it moves with the width.
    bar_ = UiFactory::creatBar(this, x, 52, "progressBg", "progressGold", barW, 3, 3);
    reputation_ = UiFactory::creatTextField(this, x + barW + 10, 48, 160, 30, "", 22, 0xFFE27A);
    UiFactory::creatImage(this, Core::rightEdge(660), 24, UiFactory::texture("unionMembersIcon"));
    count_ = UiFactory::creatTextField(this, Core::rightEdge(704), 26, 120, 40, "", 28, 0xFFFFFF, true);
    UiFactory::creatTextField(this, Core::rightEdge(840), 10, 90, 26, "排名", 20, 0x7FA6D9, true);
    rank_ = UiFactory::creatTextField(this, Core::rightEdge(840), 30, 200, 60, "", 50, 0xFFD34D, true);

    // Until a union is given, the club's own name and experience.
    if (auto& pm = GameManager::getInstance().playerManager) {
        name_->setText(pm->team->teamName);
        grade_->setText(LanguageBag::levelText(pm->team->grade));
        // The floor of 1 keeps the bar's maximum above zero when the record holds none.
        bar_->update(pm->team->exp, std::max(1, pm->team->maxExp), false);
    }
    touchArea_->addEventListener(Event::kTouch, EventListener(this, &TeamInfoFaceUnion::onTouch));
    EventDrive::registerEvent(UnionManager::UPDATE_REPUTATION, EventHandler(this, &TeamInfoFaceUnion::onReputation));
}

int TeamInfoFaceUnion::memberCount(const Union& u) {
    auto& um = GameManager::getInstance().unionManager;
    // The unions are matched by id, not by address, since u may be a copy parsed from an event.
    if (um && um->myUnion && um->myUnion->unionId == u.unionId) return um->getUnionNumber();
    return u.teamCount;
}

std::optional<LevelExp> TeamInfoFaceUnion::tipRecord(const std::optional<Union>& shown) {
    auto& um = GameManager::getInstance().unionManager;
    if (!shown || !um || !um->myUnion || um->myUnion->unionId != shown->unionId) return std::nullopt;
    // The figures come from the manager's record and not from the copy the bar was drawn with.
    return LevelExp{um->myUnion->grade, um->myUnion->reputation, um->myUnion->upgradReputation};
}

void TeamInfoFaceUnion::update(const Union& u) {
    // The copy is kept for onTouch(), which needs to know later which union is on show.
    shown_ = u;
    icon_->update(u);
    grade_->setText(LanguageBag::levelText(u.grade));
    name_->setText(u.unionName);
    // Only the bar gets the floor of 1; the text below prints the raw figures, so 50 of 0 fills
    // against 1 but reads "50/0".
    bar_->update(u.reputation, std::max(1, u.upgradReputation), false);
    reputation_->setText(std::to_string(u.reputation) + "/" + std::to_string(u.upgradReputation));
    count_->setText(std::to_string(memberCount(u)) + "/" + std::to_string(u.maxTeamCount));
    rank_->setText(std::to_string(u.rank));
}

void TeamInfoFaceUnion::onReputation(const EventPayload& payload) {
    if (const auto* v = std::any_cast<Value>(&payload)) update(Union::getData(*v));
}

void TeamInfoFaceUnion::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    if (const Touch* t = te->getTouch(*touchArea_, TouchPhase::Began)) {
        // Touch and bar positions are divided by the scale to get unscaled units: at scale 2, a
        // touch at 300 becomes 150. The last argument is the bar's lower edge.
        TipsManager::showUnionExpTips(tipRecord(shown_), static_cast<int>(t->globalX / Core::scale),
                                      static_cast<int>(t->globalY / Core::scale),
                                      localToGlobal({0, kHeight}).y / Core::scale);
    } else if (te->getTouch(*touchArea_, TouchPhase::Ended)) {
        // The tip lasts only as long as the touch that opened it.
        if (auto& tips = GameManager::getInstance().tipsManager) tips->destroy();
    }
}

void TeamInfoFaceUnion::onDispose() {
    // This has to name the same event and method as the registration in build(), or the event
    // would still be bound to a disposed bar.
    EventDrive::removeEvent(UnionManager::UPDATE_REPUTATION, EventHandler(this, &TeamInfoFaceUnion::onReputation));
    if (touchArea_) touchArea_->removeEventListener(Event::kTouch, EventListener(this, &TeamInfoFaceUnion::onTouch));
    BaseSprint::onDispose();
}

// ---- helpers

namespace unionui {

std::shared_ptr<ImageL> logo(DisplayObjectContainer* parent, int logoId, double x, double y, double scale) {
    auto img = ImageL::getInstance();
    img->updateTextureByUrl(PictureName::url(PictureName::crest(logoId)));
    img->setScale(scale);
    img->setPosition(x, y);
    img->setTouchable(false);
    // With a null parent the image is left unattached, and the returned pointer is the caller's
    // means of placing it.
    if (parent) parent->addChild(img);
    return img;
}

std::string listRankLabel(int rank) {
    if (rank == 1) return "";
    return std::to_string(rank) + ordinalSuffix(rank);
}

std::string ordinal(int place) {
    // First place gets its label here, which is the one difference from listRankLabel().
    return std::to_string(place) + ordinalSuffix(place);
}

void title(DisplayObjectContainer* parent, double x, double y, const std::string& text) {
    // All three parts are offset from the given corner: a title at 100, 20 has its icon at 110, 26
    // and its text at 162, 28.
    UiFactory::creatImage(parent, x, y, UiFactory::texture("unionTitleBg"));
    UiFactory::creatImage(parent, x + 10, y + 6, UiFactory::texture("unionTitleIcon"));
    UiFactory::creatTextField(parent, x + 62, y + 8, 300, 40, text, 30, 0xFFFFFF, true);
}

}  // namespace unionui

}  // namespace dugout
