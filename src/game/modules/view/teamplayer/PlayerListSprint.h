// A clipped, paged list of player cards that the player swipes sideways a page at a time. Only the page on
// show has cards; cards that leave are cleared and kept for the next page, so paging through a squad of
// hundreds makes no new cards once a page's worth exists.
#pragma once

#include <memory>
#include <vector>

#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

class DelayedCall;

class PlayerListSprint : public Sprite {
public:
    using Entry = std::shared_ptr<DataModules::TeamPlayer>;  // null for an empty place
    using CardCallback = Callback<NewPlayerCardPanel&>;
    using DragOutCallback = Callback<NewPlayerCardPanel&, const Touch&>;
    static constexpr std::string_view CHANGE_PAGE = "change_page";
    static constexpr double ROW_PITCH = 250;
    static constexpr double SLIDE_SECONDS = 0.15, STEP_SECONDS = 0.05, SETTLE_SECONDS = 0.2;
    static constexpr int TAP_MS = 500, TAP_SLOP = 20;

    static std::shared_ptr<PlayerListSprint> create(double width, int height, int gap, int pageItemCount, int rows = 1,
                                                    double itemScale = 0.5, Callback<> changPage = {});

    void updateDatas(std::vector<Entry> datas, int showPage = 1, bool isShow = true);
    const std::vector<Entry>& datas() const { return datas_; }
    int dataCount() const { return static_cast<int>(datas_.size()); }
    int currentPage() const { return currentPage_; }
    // Changes page with the slide; the same page replays the forwards slide.
    void setCurrentPage(int page);
    int maxPage() const { return maxPage_; }
    const std::vector<std::shared_ptr<NewPlayerCardPanel>>& showItems() const { return showItems_; }
    const std::vector<std::shared_ptr<NewPlayerCardPanel>>& getItemList() const { return showItems_; }
    void addClickFunction(CardCallback receiver) { clickFun_ = std::move(receiver); }
    void addMoveFunction(DragOutCallback receiver) { moveHandler_ = std::move(receiver); }
    // Redraws the page on show at once, empty places included.
    void updateCurrentPage();

    // How many cards the list has made in all, for the checks that paging reuses them.
    int cardsMade() const { return made_; }
    Sprite& content() { return *content_; }
    bool animating() const { return pending_ != nullptr; }

protected:
    void onDispose() override;

private:
    struct Range {
        int from, to;
    };
    Range pageRange(int page) const;
    std::shared_ptr<NewPlayerCardPanel> takeCard();
    void release(const std::shared_ptr<NewPlayerCardPanel>& card);
    void releaseShown();
    void layoutPage(bool withEmpty);
    double columnX(int k) const { return (k % rowCount_) * static_cast<double>(gap_); }
    double rowY(int k) const { return (k / rowCount_) * ROW_PITCH; }
    void changePage(int page, bool backwards);
    void buildPage();
    void settle(double releaseDy);
    void cull();
    void onContentTouch(Event& event);
    void onStageTouch(Event& event);
    void stopFollowing();
    NewPlayerCardPanel* cardOf(const Touch& t) const;
    Point designPoint(const Touch& t) const;

    double showWidth_ = 0, showHeight_ = 0;
    int gap_ = 1, pageItemCount_ = 1, rowCount_ = 1;
    double itemScale_ = 0.5;
    int currentPage_ = 1, maxPage_ = 0;
    std::vector<Entry> datas_;
    std::vector<std::shared_ptr<NewPlayerCardPanel>> showItems_, freeItems_, leaving_;
    int changPageOffxy_ = 100, moveR_ = 20;
    CardCallback clickFun_;
    DragOutCallback moveHandler_;
    Callback<> changPage_;
    bool line_ = false, moveing_ = false, backwards_ = false;
    int touchDownX = 0, touchDownY = 0, curX = 0, curY = 0;
    std::int64_t touchDownTime = 0;
    Stage* stage_ = nullptr;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<DelayedCall> pending_;
    int made_ = 0;
};

}  // namespace dugout
