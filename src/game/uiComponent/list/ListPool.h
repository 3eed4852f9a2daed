// A list of data shown as rows of one class at a fixed pitch in a clipped window. A row is made only when
// it comes near the view, at most once for each element, and hidden rather than destroyed when it leaves.
// The player drags the list; on release it is thrown a little, snapped to a row and clamped to its ends.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/ScrollWindow.h"
#include "game/uiComponent/list/ListPoolItem.h"
#include "platform/core/Callback.h"
#include "platform/display/Touch.h"

namespace dugout {

class DelayedCall;
struct PackageCenter;

class ListPool : public BaseSprint, public ScrollWindow {
public:
    using Data = std::vector<std::any>;
    using RowFactory = std::function<std::shared_ptr<ListPoolItem>()>;

    template <class Row>
    static std::shared_ptr<ListPool> create(int w, int h, int gap, int creatNum, int offxy = 0, bool line = true) {
        return make(
            w, h, gap, [] { return std::make_shared<Row>(); },
            [](const DisplayObject& o) { return dynamic_cast<const Row*>(&o) != nullptr; }, creatNum, offxy, line);
    }
    static std::shared_ptr<ListPool> make(int w, int h, int gap, RowFactory factory,
                                          std::function<bool(const DisplayObject&)> isRow, int creatNum, int offxy,
                                          bool line);

    // How a gift-package record is judged receivable (0 not yet, 1 now, 2 done or gone). The gift centre
    // sets it; until then a record keeps the status it has.
    static inline std::function<int(const PackageCenter&)> packageReceiveStatus;

    // Keeps the caller's array itself: the gift-package sort and removeItem change it in place.
    void setDataArr(std::shared_ptr<Data> data, bool resetPosition = false);
    void addClickItemHandler(Callback<ListPoolItem&> fun) { clickFun_ = std::move(fun); }
    void addSelectItemHandler(Callback<int> fun) { selectFun_ = std::move(fun); }
    ListPoolItem* getItemByIndex(int index) const;
    const std::shared_ptr<Data>& getDataList() const { return data_; }
    const std::any* getDataByIndex(int index) const;
    void gotoItemByIndex(int index, double time = 0.2, bool istween = true);
    void showItemByIndex(int index);
    void removeItem(ListPoolItem& row);
    void removeAll(bool resetPoint = true);

    double contentXY() const { return line_ ? content_->x() : content_->y(); }
    bool scrollsAcross() const override { return line_; }
    void shortenWindow(double by) override;
    double windowLength() const override { return line_ ? w_ : h_; }
    int scrollLimit() const { return static_cast<int>(limit_); }
    int createdRows() const;

protected:
    void onDispose() override;

private:
    void setPos(double v);
    void layout();
    void computeLimit();
    void onContentTouch(Event& event);
    void onStageTouch(Event& event);
    void sample();
    void settle();
    void stopStage();
    Point designPoint(const Touch& t) const;

    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<DisplayObject> backdrop_;
    int w_ = 0, h_ = 0, gap_ = 1, creatNum_ = 10;
    bool line_ = true;
    RowFactory factory_;
    std::function<bool(const DisplayObject&)> isRow_;
    std::shared_ptr<Data> data_;
    std::vector<std::shared_ptr<ListPoolItem>> rows_;
    double limit_ = 0;
    Callback<ListPoolItem&> clickFun_;
    Callback<int> selectFun_;
    std::shared_ptr<DelayedCall> sampler_;
    Stage* stageListened_ = nullptr;
    Point down_, current_;
    double lastSample_ = 0;
    int speed_ = 0;
    std::int64_t downTime_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace dugout
