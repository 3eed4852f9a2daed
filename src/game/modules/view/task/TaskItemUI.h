// One row of the task list: the mission's kind, name, progress and state, lit and pulsing while its reward
// waits, or a dimmed empty row where the list has fewer missions than it shows.
#pragma once

#include <memory>
#include <optional>

#include "game/modules/DataModules/TaskVo.h"
#include "game/uiComponent/list/ListPoolItem.h"

namespace dugout {

class Image;
class Scale3Image;
class TextField;
class Tween;

class TaskItemUI : public ListPoolItem {
public:
    // The tutorial frames the first row in (328, 75) to (1050, 203), the list's place included: the row keeps
    // inside that frame.
    static constexpr double kWidth = 680, kHeight = 106;

    // An empty row that keeps the list's height, with the line it says, if any.
    struct Filler {
        const char* line = nullptr;
    };

    TaskItemUI();
    // A TaskVo, or a Filler (or nothing) for an empty row.
    void update(const std::any& value) override;
    void clear() override;

    // The shown mission; none on an empty row.
    const std::optional<TaskVo>& data() const { return data_; }

    TextField& titleText() { return *title_; }
    TextField& progressText() { return *progress_; }
    TextField& statusText() { return *status_; }
    TextField& labelText() { return *label_; }
    // The row's picture: the mission's kind, or an empty row's clipboard.
    const Image& iconImage() const { return *icon_; }
    bool glowing() const;

protected:
    void onDispose() override;

private:
    void stopGlow();

    std::optional<TaskVo> data_;
    std::shared_ptr<Image> bg_, icon_, labelBg_, finish_;
    std::shared_ptr<Scale3Image> glow_;
    std::shared_ptr<TextField> label_, title_, line_, progress_, status_;
    std::shared_ptr<TextField> emptyLine_;  // what a filler row says
    std::shared_ptr<Tween> glowTween_;
};

}  // namespace dugout
