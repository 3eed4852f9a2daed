// The paged detail screen: one page per owned card, the cards in the lineup first, swiped sideways, with
// the ways home, back, to the player market and to the squad list along the bottom.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class PageSprint;

class NewPlayerInfosView : public BaseView {
public:
    enum Button { HOME = 1, BACK = 2, COPY = 3, SELL = 4 };
    static constexpr int PAGE_GAP = 890;
    static constexpr double PAGE_X = 140, PAGE_Y = 30, DROP_FROM = -475;

    NewPlayerInfosView();
    // The lineup's cards, then the others, each group by catalogue quality, highest first.
    static std::vector<std::shared_ptr<DataModules::TeamPlayer>> pageList(
        const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& squad);
    void onButton(int id);
    PageSprint* pager() const { return pager_.get(); }

protected:
    void initView() override;
    void onDispose() override;

private:
    std::shared_ptr<PageSprint> pager_;
};

}  // namespace dugout
