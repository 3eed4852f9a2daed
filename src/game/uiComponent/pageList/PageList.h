// A list of rows cut into pages: a horizontal swipe turns the page (the rows slide out, then the next
// page's rows slide in) and a vertical drag scrolls a page taller than the window. Rows are pooled.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "game/uiComponent/pageList/PageBaseItem.h"
#include "game/uiComponent/pageList/PagedLayer.h"

namespace dugout {

class PageList : public PagedLayer {
public:
    static constexpr std::string_view CHANGE_PAGE = "change_page";
    using Data = std::vector<std::any>;
    using RowFactory = std::function<std::shared_ptr<PageBaseItem>()>;

    template <class Row>
    static std::shared_ptr<PageList> create(double w, int h, int gap, int pageItemCount, Callback<> changPage = {}) {
        return make(
            w, h, [] { return std::make_shared<Row>(); }, gap, pageItemCount, std::move(changPage));
    }
    static std::shared_ptr<PageList> make(double w, int h, RowFactory factory, int gap, int pageItemCount,
                                          Callback<> changPage);
    // For lists made with make_shared: sets the list up once it is held by a shared pointer.
    void initList(double w, int h, RowFactory factory, int gap, int pageItemCount, Callback<> changPage);

    void updateDatas(Data value, int showPage = 1);
    void setCurrentPage(int page);
    int dataCount() const { return static_cast<int>(data_.size()); }
    const std::vector<std::shared_ptr<PageBaseItem>>& shownRows() const { return shown_; }
    // How many times a page has been laid out.
    int layouts() const { return layouts_; }

protected:
    // The elements of the current page, as [first, last).
    virtual std::pair<int, int> pageRange() const;
    void turn(bool forward) override;
    void show(bool forward);
    Data data_;
    Callback<> changPage_;
    bool announce_ = true;
    Callback<> netChangPage_;
    void updateVisibility() override;
    void onDispose() override;

private:
    void layOutPage(bool forward);
    RowFactory factory_;
    int gap_ = 1;
    int perPage_ = 1;
    std::vector<std::shared_ptr<PageBaseItem>> shown_, free_;
    int layouts_ = 0;
};

}  // namespace dugout
