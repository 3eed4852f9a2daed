// The common part of the paged lists and the paged grid: a clipped content layer, the gesture that
// locks to an axis after 20 x scale design pixels, the page turn once the layer is dragged past a third
// of the window (at most 100), the vertical settle of a tall page, the tap, and the page turn's delayed
// layout, of which only the latest is ever pending.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/core/Callback.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;

class PagedLayer : public BaseSprint {
public:
    using ClassTest = std::function<bool(const DisplayObject&)>;

    int currentPage() const { return page_; }
    int maxPage() const { return maxPage_; }
    Sprite& content() { return *content_; }

    void addClickFunction(Callback<DisplayObject&> fun, ClassTest clickClass) {
        clickFun_ = std::move(fun);
        clickClass_ = std::move(clickClass);
    }
    template <class T>
    void addClickFunction(Callback<DisplayObject&> fun) {
        addClickFunction(std::move(fun), [](const DisplayObject& o) { return dynamic_cast<const T*>(&o) != nullptr; });
    }
    bool layoutPending() const { return pending_ != nullptr; }
    // The line the pager shows in its middle while it has nothing to list ("none yet" rather than a blank);
    // empty shows nothing.
    void setEmptyText(const std::string& text);
    // Whether that line is on show.
    bool showsEmptyText() const;
    // Turns to the next page or the previous one, as a swipe does (the arrows beside a pager); nothing at
    // either end.
    void turnPage(bool forward);

protected:
    void setUp(double w, int h, bool gridLock);
    // Shows the current page: leaving rows slide out, then `layOut` runs after `wait` seconds.
    void scheduleLayout(double wait, std::function<void()> layOut);
    void cancelLayout();
    virtual void turn(bool forward) = 0;
    // Shows or hides the empty line for the number of entries now listed.
    void markEmpty(bool empty);
    // After a vertical settle: which rows show.
    virtual void updateVisibility() = 0;
    // A hand-off across the axis, for the grid's move callback; false when there is none.
    virtual bool handOff(DisplayObject*, const Touch&) { return false; }
    void onDispose() override;

    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<TextField> emptyText_;
    bool empty_ = false;
    double w_ = 0;
    int h_ = 0;
    int page_ = 1;
    int maxPage_ = 1;

private:
    void onContentTouch(Event& event);
    void onStageTouch(Event& event);
    void release();
    void stopStage();
    Point designPoint(const Touch& t) const;

    bool gridLock_ = false;
    bool locked_ = false;
    bool horizontal_ = false;
    Point down_, current_;
    std::int64_t downTime_ = 0;
    bool pressed_ = false;
    Stage* stageListened_ = nullptr;
    std::shared_ptr<DelayedCall> pending_;
    std::function<void()> layOut_;
    Callback<DisplayObject&> clickFun_;
    ClassTest clickClass_;
};

}  // namespace dugout
