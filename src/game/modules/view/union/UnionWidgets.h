// The pieces the union screens share: the union's level icon (its grade's badge with the abbreviation
// written over it), the union's top bar (the union's counterpart of the club bar), a club logo and the
// place labels of the union lists.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Union.h"
#include "game/modules/view/tips/TipsManager.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class BarL;
class Image;
class ImageL;
class TextField;

// A union's badge: "unionImg_" and its grade (grades above the top one share the top badge), with the
// abbreviation in large white letters across it. Not touchable.
class UnionGradeIcon : public Sprite {
public:
    static constexpr double kSize = 160;
    static std::shared_ptr<UnionGradeIcon> create();
    void update(const Union& u) { updateIcon(u.grade, u.unionAbbreviation); }
    void updateIcon(int grade, const std::string& abbreviation);
    // The badge name a grade shows.
    static std::string badgeOf(int grade);
    const std::string& shownBadge() const { return badge_; }
    TextField& abbreviation() { return *abbreviation_; }

private:
    void build();
    std::shared_ptr<Image> bg_;
    std::shared_ptr<TextField> abbreviation_;
    std::string badge_;
};

// The union's card across the top of the union screens: badge, level, name, reputation bar and figure,
// members and the place. Until it is given a union it shows the club's name and experience.
class TeamInfoFaceUnion : public BaseSprint {
public:
    static constexpr double kHeight = 96;
    static std::shared_ptr<TeamInfoFaceUnion> create();

    void update(const Union& u);
    // The member count shown: the live member list for the own union, the record's count for another.
    static int memberCount(const Union& u);
    // What the experience tip is given: the own union's figures, nothing for another union or none.
    static std::optional<LevelExp> tipRecord(const std::optional<Union>& shown);

    TextField& nameText() { return *name_; }
    TextField& countText() { return *count_; }
    TextField& reputationText() { return *reputation_; }
    const std::optional<Union>& shown() const { return shown_; }

protected:
    void onDispose() override;

private:
    void build();
    void onReputation(const EventPayload& payload);
    void onTouch(Event& event);

    std::shared_ptr<UnionGradeIcon> icon_;
    std::shared_ptr<TextField> grade_, name_, reputation_, count_, rank_;
    std::shared_ptr<BarL> bar_;
    std::shared_ptr<Sprite> touchArea_;
    std::optional<Union> shown_;
};

namespace unionui {

// A club's logo, the loaded image "t_" and its id, at the given scale.
std::shared_ptr<ImageL> logo(DisplayObjectContainer* parent, int logoId, double x, double y, double scale);
// A place in the union list: nothing for the first (its row marks it), then "2.ND", "3.RD", "4.TH" ...
// The union screens write their suffixes in capitals too, as the rankings and the friends list do, rather
// than in small letters of their own, so that a place reads alike on every screen.
std::string listRankLabel(int rank);
// A place in the union-match panels: "1.ST", "2.ND", "3.RD", then ".TH" for every other place.
std::string ordinal(int place);
// A title plate with a badge, as the union screens head their pages.
void title(DisplayObjectContainer* parent, double x, double y, const std::string& text);

}  // namespace unionui

}  // namespace dugout
