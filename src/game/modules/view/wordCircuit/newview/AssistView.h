// The away summary shown once after a login: the coins that the club's best player earned helping
// friends, the coins lost to friends who beat the club, and the arena points gained. Each amount is
// cleared as it is shown, and the button goes on to the next start-up pop-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class ScrollSprint;
class TextField;

class AssistView : public BaseView {
public:
    AssistView();

    // The loss line: the friends named in double quotes, the second joined by "、" when there is one.
    static std::string lossText(const std::string& first, const std::string& second);

    // The blocks shown, top to bottom: "assist", "lose", "arena".
    const std::vector<std::string>& blocks() const { return blocks_; }

protected:
    void initView() override;

private:
    double addBlock(double y, const std::string& label, const std::string& amount, std::uint32_t colour, bool coin,
                    const std::string& text);
    void onOk(int);
    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::string> blocks_;
};

}  // namespace dugout
