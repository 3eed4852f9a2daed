// The morale-boost dialog over the coaches screen: the coach in use, the strength before the boost and what
// the boost rate reached adds, the costs and boosts left of each kind, and the club's coins and coupons. Each
// boost asks the server to raise the rate; closing tells it the boosting is over.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class TextField;
namespace coach {
class Coach;
}
namespace DataModules {
class Team;
}

class AddMoraleView : public BaseView {
public:
    static constexpr int MODE_FK = 1;  // paid with coupons
    static constexpr int MODE_FP = 2;  // paid with coins

    // The strength without the coach's boost and the gain the boost rate brings.
    struct Values {
        int before = 0;
        int gain = 0;
    };
    static Values values(const DataModules::Team& team, const coach::Coach& coach);

    AddMoraleView();

    void close() override;
    // The close button: tells the server the boosting is over, then closes.
    void closeHandler(int = 0);
    // A boost button, by mode.
    void boost(int mode);
    TextField& beforeText() { return *before_; }
    TextField& gainText() { return *gain_; }
    TextField& rateText() { return *rate_; }

protected:
    void initView() override;

private:
    void update(const EventPayload& = {});
    void onBoosted(const Value& rsp);
    void unlisten();

    std::shared_ptr<coach::Coach> coach_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<TextField> name_, before_, gain_, rate_, fpLeft_, fkLeft_, fp_, fk_;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace dugout
