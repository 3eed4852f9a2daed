// The content of the combinations screen: the pager of combination pages, the detail block that follows the
// page on show, the page dots, and the kind and effect filters, which always filter the whole table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class Image;
class LineupCard;
class PageSprint;
class TextField;
struct PlayerGropData;
namespace DataModules {
class TeamPlayer;
}

using GropPtr = std::shared_ptr<PlayerGropData>;

// One combination on the screen: its members (four at most) in a staggered row, owned ones lit and joined by
// beams, the others under a dark veil. A tap on a member asks where to get him.
class LineGrropInfoItem : public PageBaseItem {
public:
    void update(const std::any& value) override;
    void removeEffect();
    // The combination id and the owned count; empty until filled with a record.
    std::vector<int> gropIndexs;
    const std::vector<std::shared_ptr<LineupCard>>& cards() const { return cards_; }
    int beamCount() const { return beams_; }

    // Where the card of `index` of `count` shown members stands on the page.
    static Point memberPoint(std::size_t count, std::size_t index);

protected:
    void onDispose() override;

private:
    std::vector<std::shared_ptr<LineupCard>> cards_;
    std::vector<std::shared_ptr<DisplayObject>> effects_;
    int beams_ = 0;
};

// The row of page dots; a dot glows when its page holds a combination.
class LineGrropSelecter {
public:
    LineGrropSelecter(std::string selectedTexture, std::string unselectedTexture, std::string lightTexture,
                      std::shared_ptr<DisplayObjectContainer> container, double offesetY, double centerX);

    void showLightIndexs(std::vector<GropPtr> list) { lights_ = std::move(list); }
    void reflesh(int curPage, int totalPage);
    void dispose();

    // The distance from one dot to the next for `total` dots of width `dotWidth` about `centerX`.
    static double dotStep(int total, double dotWidth, double centerX);
    std::size_t dotCount() const { return dots_.size(); }
    bool lit(std::size_t index) const;
    Sprite& row() { return *row_; }

private:
    std::string selected_, unselected_, light_;
    std::shared_ptr<Sprite> row_ = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Image>> dots_, glows_;
    std::vector<GropPtr> lights_;
    std::weak_ptr<DisplayObjectContainer> container_;
    double offesetY_, centerX_;
    int shown_ = 0;  // dots in use
    int lastPage_ = 0;
};

class QQualitySelect;
class TypeSelect;

class LineGrropPanle : public BaseSprint {
public:
    static std::shared_ptr<LineGrropPanle> create();

    // The combinations of `all` that pass the effect filter (0 all, 1 attack, 2 organise, 3 defence, 4 the
    // others) and then the kind filter (0 all, 1 several members, 2 one peak member, 3 one legend member).
    static std::vector<GropPtr> filter(const std::vector<GropPtr>& all, int kind, int effect);
    // The name as the detail block shows it: without its first opening and first closing quotation mark.
    static std::string plainName(std::string name);
    // The effect text broken after its first full-width comma.
    static std::string effectLines(std::string text);

    void init();
    void setQuality(int index);
    void setZuzhi(int index);

    int currQualityType = 0;
    int currZuzhiType = 0;
    std::vector<GropPtr> pagesData;  // the whole table, taken when the screen opens
    std::shared_ptr<QQualitySelect> colorSelect;
    std::shared_ptr<TypeSelect> typeSelect;
    PageSprint& pager() { return *pager_; }
    LineGrropSelecter& selecter() { return *selecter_; }
    const std::vector<GropPtr>& shown() const { return shown_; }
    TextField& nameText() { return *name_; }
    TextField& ownedText() { return *owned_; }
    TextField& needText() { return *need_; }
    TextField& effectText() { return *effect_; }

protected:
    void onDispose() override;

private:
    void handleData();
    void updateCurGrop(PageBaseItem& item);

    std::vector<GropPtr> shown_;
    std::shared_ptr<PageSprint> pager_;
    std::unique_ptr<LineGrropSelecter> selecter_;
    std::shared_ptr<TextField> name_, desc_, owned_, need_, effect_;
};

}  // namespace dugout
