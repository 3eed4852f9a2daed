// The row of page dots under a pager: one dot per page, the current page's dot in the selected texture.
// Bound to a paged list it follows the list's page changes; otherwise the screen drives it.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

class PageList;

class PageSelecter : public Sprite {
public:
    static std::shared_ptr<PageSelecter> create(const std::shared_ptr<PageList>& pageList,
                                                std::shared_ptr<Texture> selected, std::shared_ptr<Texture> unselected,
                                                DisplayObjectContainer& container, double offesetY, double centerX);

    void reflesh(int curPage, int totalPage);
    // The most dots the strip lays out: one a pixel across the width it may use.
    int mostDots() const;
    const std::vector<std::shared_ptr<Image>>& dots() const { return dots_; }

protected:
    void onDispose() override;

private:
    void onChangePage(Event& event);
    std::weak_ptr<PageList> list_;
    std::weak_ptr<DisplayObjectContainer> container_;
    std::shared_ptr<Texture> selected_, unselected_;
    std::vector<std::shared_ptr<Image>> dots_;
    double offY_ = 0, centerX_ = 0;
    int previous_ = 1;
};

}  // namespace dugout
