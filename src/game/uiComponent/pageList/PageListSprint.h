// The paged grid: a page's cells in rows and columns; a horizontal swipe turns the page with the cells
// sliding out and in one after another. Cells are pooled.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "game/uiComponent/pageList/PageBaseItem.h"
#include "game/uiComponent/pageList/PagedLayer.h"

namespace dugout {

// Keeps the whole data set and shows one page of it, with cells moving between shown_ and free_
// instead of being made anew for each page. Data goes in through updateDatas, which also works out
// the page count, and a cell gets its element through setData when its page is laid out.
class PageListSprint : public PagedLayer {
public:
    using Data = std::vector<std::any>;
    using CellFactory = std::function<std::shared_ptr<PageListBaseItem>()>;

    // gap and vGap are the steps from one cell's origin to the next, not the space between them,
    // so they must include the scaled cell's size.
    template <class Cell>
    static std::shared_ptr<PageListSprint> create(double w, int h, int gap, int vGap, int pageItemCount, int rows = 1,
                                                  double itemScale = 0.5, Callback<> changPage = {}) {
        return make(
            w, h, [] { return std::make_shared<Cell>(); }, gap, vGap, pageItemCount, rows, itemScale,
            std::move(changPage));
    }
    static std::shared_ptr<PageListSprint> make(double w, int h, CellFactory factory, int gap, int vGap,
                                                int pageItemCount, int rows, double itemScale, Callback<> changPage);

    // With isShow false the data and page are stored, but the cells stay as they are until a later
    // call lays the page out.
    void updateDatas(Data value, int showPage = 1, bool isShow = true);
    void updateCurrentPage();
    void setCurrentPage(int page);
    int dataCount() const { return static_cast<int>(data_.size()); }
    const Data& datas() const { return data_; }
    // Empty between the start of an animated turn and its layout, since leaving cells are dropped
    // from it at once.
    const std::vector<std::shared_ptr<PageListBaseItem>>& getItemList() const { return shown_; }
    void addMoveFunction(Callback<DisplayObject&, const Touch&> fun, ClassTest moveClass) {
        moveFun_ = std::move(fun);
        moveClass_ = std::move(moveClass);
    }
    int layouts() const { return layouts_; }

protected:
    void turn(bool forward) override;
    void updateVisibility() override;
    bool handOff(DisplayObject* touched, const Touch& touch) override;
    void onDispose() override;

private:
    void show(bool forward);
    void layOutPage(bool forward, bool animate);
    void place(PageListBaseItem& cell, int k) const;
    std::shared_ptr<PageListBaseItem> takeCell();
    CellFactory factory_;
    int gap_ = 1, vGap_ = 1, perPage_ = 1, perRow_ = 1;
    double itemScale_ = 0.5;
    Callback<> changPage_;
    Callback<DisplayObject&, const Touch&> moveFun_;
    ClassTest moveClass_;
    Data data_;
    std::vector<std::shared_ptr<PageListBaseItem>> shown_, free_;
    int layouts_ = 0;
};

}  // namespace dugout
