// The general scroll area: a clipped window onto a content layer that the player drags along one axis
// (a row scrolls horizontally, a column vertically). On release the layer is thrown, settles within its
// limits, optionally on whole steps, and reports the step reached. Items more than a window length
// outside the view are hidden.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "game/uiComponent/ScrollWindow.h"
#include "platform/core/Callback.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

class DelayedCall;
class TextField;

class ScrollSprint : public BaseSprint, public ScrollWindow {
public:
    using ClassTest = std::function<bool(const DisplayObject&)>;

    static std::shared_ptr<ScrollSprint> create(double w, int h, bool line = true, double homeOffSize = 0,
                                                double endOffSize = 0, double childW = -1, double childH = -1,
                                                bool hasBg = true, double mover = 20);

    // Items go into the content layer; the screen positions them.
    std::shared_ptr<DisplayObject> addItem(std::shared_ptr<DisplayObject> child);
    Sprite& content() { return *content_; }
    double contentXY() const;
    void setContentXY(double v);
    void setWindowSize(double w, double h);
    double windowWidth() const { return w_; }
    double windowHeight() const { return h_; }
    bool scrollsAcross() const override { return line_; }
    void shortenWindow(double by) override;
    double windowLength() const override { return line_ ? w_ : h_; }

    void addClickFunction(Callback<DisplayObject&> fun, ClassTest clickClass);
    template <class T>
    void addClickFunction(Callback<DisplayObject&> fun) {
        addClickFunction(std::move(fun), [](const DisplayObject& o) { return dynamic_cast<const T*>(&o) != nullptr; });
    }
    void addMoveFunction(Callback<DisplayObject&, const Touch&> fun, ClassTest moveClass);
    void setScrollSize(int size, Callback<int> changSizeFun = {});
    void openOrCloseTouch(bool open);
    void moveToLast();
    // Scrolls the least that brings the stretch [start, start + length] of the content into the window
    // (the next of a row of items), within the content's ends.
    void bringIntoView(double start, double length);
    void clear(bool resetPoint = true, bool dispose = false);
    // Whether some of the content lies before the window's start or beyond its end.
    bool moreBefore() const;
    bool moreAfter() const;
    // Moves the content `by` design pixels onward (back when negative) in a short glide, within its ends.
    void stepBy(double by);
    // Called whenever the content has moved or changed, once it stands where it is going.
    void setMovedFunction(Callback<> fun);
    // A line in the middle of the window that shows while the list holds no item, saying why it is empty.
    void setEmptyText(const std::string& text);
    bool showsEmptyLine() const;

    int scrollLimit() const { return static_cast<int>(limit_); }
    bool dragging() const { return dragging_; }

protected:
    void onDispose() override;

private:
    void onContentTouch(Event& event);
    void onStageTouch(Event& event);
    void sample();
    void settle();
    void endGesture();
    void stopListening();
    void applyVisibility();
    void updateEmptyLine();
    void notifyMoved();
    void applyVisibility(DisplayObject& child);
    void moveBy(double d);
    double contentLength() const;
    double clipLength() const;
    Point designPoint(const Touch& t) const;
    DisplayObject* pick(DisplayObject* touched, const ClassTest& test) const;

    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<TextField> emptyLine_;
    double w_ = 0, h_ = 0;
    bool line_ = true;
    double childW_ = -1, childH_ = -1;
    double mover_ = 20;
    int size_ = 0;
    Callback<int> changSizeFun_;
    Callback<> movedFun_;
    Callback<DisplayObject&> clickFun_;
    ClassTest clickClass_;
    Callback<DisplayObject&, const Touch&> moveFun_;
    ClassTest moveClass_;
    std::shared_ptr<DelayedCall> sampler_;
    bool listeningContent_ = false;
    Stage* stageListened_ = nullptr;
    Point down_, current_, previous_;
    double lastSample_ = 0;
    int speed_ = 0;
    std::int64_t downTime_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    double limit_ = 0;
};

}  // namespace dugout
