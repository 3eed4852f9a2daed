// The paged list for data the server sends a page at a time: a swipe only turns the page number and asks
// the screen for that page; the rows change when the screen hands them over.
#pragma once

#include "game/uiComponent/pageList/PageList.h"

namespace dugout {

class NetPageList : public PageList {
public:
    template <class Row>
    static std::shared_ptr<NetPageList> create(double w, int h, int gap, Callback<> changPage = {}) {
        auto list = std::make_shared<NetPageList>();
        list->setUpNet(
            w, h, [] { return std::make_shared<Row>(); }, gap, std::move(changPage));
        return list;
    }

    void setMaxPage(int n) { maxPage_ = std::max(1, n); }
    // Stores the page only; nothing is shown until the rows arrive.
    void setCurrentPage(int page) { page_ = std::clamp(page, 1, maxPage_); }
    // The shown page's rows: they slide in from the side of the last turn.
    void updateDatas(Data value);

protected:
    std::pair<int, int> pageRange() const override { return {0, dataCount()}; }
    void turn(bool forward) override;

private:
    void setUpNet(double w, int h, RowFactory factory, int gap, Callback<> changPage);
    bool forward_ = true;
};

}  // namespace dugout
