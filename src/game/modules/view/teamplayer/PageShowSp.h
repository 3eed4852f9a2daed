// The strip of page dots under a paged list: one dot a page, the current one lit, centred in its width
// and squeezed into it when there are too many pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"

namespace dugout {

class PageShowSp : public BaseSprint {
public:
    static std::shared_ptr<PageShowSp> create(int width = 940, int gap = 30,
                                              std::string normal = "pageSelecterUnselect",
                                              std::string current = "pageSelecterSelect");
    // The current page counts from 0.
    void update(int currentPage, int pageCount);
    int dotsShown() const { return content_->numChildren(); }
    Image& dot(int i) { return *pool_[static_cast<std::size_t>(i)]; }
    Sprite& content() { return *content_; }

protected:
    void onDispose() override;

private:
    int width_ = 940, gap_ = 30;
    std::string normal_, current_;
    std::vector<std::shared_ptr<Image>> pool_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
};

}  // namespace dugout
