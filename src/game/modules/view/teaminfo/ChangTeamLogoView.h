// The logo chooser: every logo of the table in a scrolling grid, the locked ones dimmed. The player
// chooses an unlocked logo and confirms; a long press on any logo tells its name and story.
#pragma once

#include <map>
#include <memory>

#include "game/core/BaseView.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Image.h"

namespace dugout {

class ScrollSprint;

class TeamLogoItem : public BaseSprint {
public:
    static constexpr int LONG_PRESS_MS = 500;
    static std::shared_ptr<TeamLogoItem> create(std::shared_ptr<TeamLogoCofObj> row);
    bool isCanUse() const;
    void select() { selectImg_->setVisible(true); }
    void unSelect() { selectImg_->setVisible(false); }
    bool selected() const { return selectImg_->visible(); }
    int logoId() const { return row_->logoId; }
    const TeamLogoCofObj& row() const { return *row_; }

protected:
    void onDispose() override;

private:
    void onTouch(Event& event);
    void watch();
    std::shared_ptr<TeamLogoCofObj> row_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<Image> selectImg_;
    std::int64_t beginTime_ = 0;
    double touchGlobalX_ = 0, touchGlobalY_ = 0;
    bool watching_ = false;
};

class ChangTeamLogoView : public BaseView {
public:
    static constexpr int COLUMNS = 6, PITCH = 142;
    ChangTeamLogoView();
    // Unlocked logos first, then the locked ones, each by row id.
    static std::vector<std::shared_ptr<TeamLogoCofObj>> orderedRows(const std::vector<int>& owned);
    void onButton(int id);
    void choose(TeamLogoItem& item);
    int curSelectLogoId = 0;
    const std::map<int, std::shared_ptr<TeamLogoItem>>& logos() const { return logos_; }
    ScrollSprint* grid() const { return scroll_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void onGrown();
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<ScrollSprint> scroll_;
    std::map<int, std::shared_ptr<TeamLogoItem>> logos_;
    bool closing_ = false;
};

}  // namespace dugout
