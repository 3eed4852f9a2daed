// The squad list's fragments tab: the club's own fragment stacks, five to a page, each as a fragment card
// with its count and the wildcards it could use, and a button that composes the footballer's card when the
// stack is ready or else shows where to get more of his fragments.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;
class FragmentPanel;
class PageShowSp;
class Scale3ButtonL;

// One slot of the tab: a stack, or an empty place that shows only its background.
class ChipPanleItem : public BaseSprint {
public:
    static std::shared_ptr<ChipPanleItem> create();
    void update(std::shared_ptr<PlayerChip> chip);
    const std::shared_ptr<PlayerChip>& chip() const { return chip_; }
    void clear();
    // Readiness and usable wildcards as the slot shows them.
    bool ready() const;
    int usableWildcards() const;
    Scale3ButtonL& button() { return *button_; }
    TextField& countText() { return *countTxt_; }
    TextField& wildcardText() { return *allMatchTxt_; }
    void onButton(int id);

protected:
    void onDispose() override;

private:
    std::shared_ptr<PlayerChip> chip_;
    std::shared_ptr<Image> bg_;
    std::shared_ptr<Quad> backing_;
    std::shared_ptr<FragmentPanel> card_;
    std::shared_ptr<TextField> countTxt_, allMatchTxt_;
    std::shared_ptr<Scale3ButtonL> button_;
};

// The paged row of slots: swiped a page at a time, with the slots sliding out and in.
class ChipListSprint : public Sprite {
public:
    using Entry = std::shared_ptr<PlayerChip>;
    static std::shared_ptr<ChipListSprint> create(double width, int height, int gap, int pageItemCount, int rows = 1,
                                                  double itemScale = 0.5, Callback<> changPage = {});
    void updateDatas(std::vector<Entry> datas, int showPage = 1, bool isShow = true);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    int maxPage() const { return maxPage_; }
    int dataCount() const { return static_cast<int>(datas_.size()); }
    const std::vector<Entry>& datas() const { return datas_; }
    const std::vector<std::shared_ptr<ChipPanleItem>>& rows() const { return shown_; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<ChipPanleItem> takeRow();
    void release(const std::shared_ptr<ChipPanleItem>& row);
    void showNow();
    void turn(int page, bool backwards);
    void build();
    void onTouch(Event& event);
    void onStageTouch(Event& event);
    void stopFollowing();

    double width_ = 0, height_ = 0;
    int gap_ = 1, perPage_ = 5, columns_ = 5;
    double scale_ = 1;
    Callback<> changPage_;
    std::vector<Entry> datas_;
    int currentPage_ = 1, maxPage_ = 1;
    bool backwards_ = false, dragging_ = false, horizontal_ = false;
    int downX_ = 0, downY_ = 0, lastX_ = 0;
    std::vector<std::shared_ptr<ChipPanleItem>> shown_, leaving_, pool_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<DelayedCall> pending_;
    Stage* stage_ = nullptr;
};

class ChipPanle : public BaseSprint {
public:
    static std::shared_ptr<ChipPanle> create();
    // A display quality and a position, each -1 for all.
    void update(int quality, int position);
    ChipListSprint& list() { return *list_; }
    PageShowSp& dots() { return *dots_; }

protected:
    void onDispose() override;

private:
    void onPage();
    std::shared_ptr<ChipListSprint> list_;
    std::shared_ptr<PageShowSp> dots_;
};

}  // namespace dugout
