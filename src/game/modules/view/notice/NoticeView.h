// The text notice: a framed panel with the notice's subject, its formatted text in a scrolling area, and a
// button that closes it. It fills itself from the "noticview_update" event.
#pragma once

#include <any>
#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class ScrollSprint;
class TextField;

class NoticeView : public BaseView {
public:
    static constexpr const char* UPDATA = "noticview_update";

    NoticeView();

    const TextField& titleField() const { return *title_; }
    const TextField& contentField() const { return *content_; }

protected:
    void initView() override;
    void onDispose() override;

private:
    void onUpdate(const std::any& payload);
    void onClose(int);

    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> content_;
    std::shared_ptr<ScrollSprint> scroll_;
};

}  // namespace dugout
