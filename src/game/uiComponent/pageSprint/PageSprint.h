// One large item per page, the pages side by side at a fixed pitch: the player swipes one page at a time,
// and only the current page and its two neighbours exist.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

class PageSprint : public BaseSprint {
public:
    using Data = std::vector<std::any>;
    using ItemFactory = std::function<std::shared_ptr<PageBaseItem>()>;

    template <class Item>
    static std::shared_ptr<PageSprint> create(double w, int h, int gap, Callback<PageBaseItem&> changPage = {},
                                              bool line = true, double itemOffxy = 0) {
        return make(
            w, h, [] { return std::make_shared<Item>(); }, gap, std::move(changPage), line, itemOffxy);
    }
    static std::shared_ptr<PageSprint> make(double w, int h, ItemFactory factory, int gap,
                                            Callback<PageBaseItem&> changPage, bool line, double itemOffxy);

    void updateDatas(Data value);
    void setCurrentPage(int page);
    int currentPage() const { return page_; }
    int maxPage() const { return maxPage_; }
    void clear();
    PageBaseItem* itemOfPage(int page) const;
    int liveItems() const { return static_cast<int>(items_.size()); }
    Sprite& content() { return *content_; }
    // The hand-off across the axis: when a touch's first move goes more across the axis than along it,
    // the pages slide back and stop following it, and the touched object (or its parent) of class T is
    // handed over with the touch, for the receiver to follow from there.
    template <class T>
    void addMoveFunction(Callback<T&, const Touch&> receiver) {
        moveHandler_ = [receiver](DisplayObject& touched, const Touch& t) {
            auto* item = dynamic_cast<T*>(&touched);
            if (!item && touched.parent()) item = dynamic_cast<T*>(touched.parent().get());
            if (!item) return;
            auto handed = receiver;
            handed(*item, t);
        };
    }

protected:
    void onDispose() override;

private:
    void rebuild();
    void place();
    void onContentTouch(Event& event);
    void onStageTouch(Event& event);
    Point designPoint(const Touch& t) const;
    double along() const;

    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Quad> backdrop_;
    ItemFactory factory_;
    Callback<PageBaseItem&> changPage_;
    Data data_;
    std::map<int, std::shared_ptr<PageBaseItem>> items_;
    double w_ = 0;
    int h_ = 0, gap_ = 1;
    bool line_ = true;
    double itemOff_ = 0;
    int page_ = 1, maxPage_ = 1;
    int threshold_ = 50;
    Point down_, current_;
    Stage* stageListened_ = nullptr;
    std::function<void(DisplayObject&, const Touch&)> moveHandler_;
    bool firstMove_ = false;
};

}  // namespace dugout
