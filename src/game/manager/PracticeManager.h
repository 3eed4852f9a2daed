// The practice definitions of the practice table and a countdown over the club's practice state, which
// raises "UPDATE_PRATICE_TIME123" each second while a practice runs and once more when it ends.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/MyPractice.h"
#include "game/modules/DataModules/Practice.h"

namespace dugout {

class PracticeManager : public BaseManager {
public:
    static constexpr int LOWPRACTICE = 1, CENTERPRACTICE = 2, HIGHPRACTICE = 3;
    static constexpr std::string_view BEGIN_OR_FINSH_PRACTICE = "BEGIN_OR_FINSH_PRACTICE";
    static constexpr std::string_view UPDATE_PRATICE_TIME123 = "UPDATE_PRATICE_TIME123";
    static constexpr std::string_view UPDATE_PRATICE_STUTS023 = "UPDATE_PRATICE_STUTS023";

    std::map<int, std::shared_ptr<Practice>> practiceList;
    std::optional<MyPractice> myPractice;

    void starTime();
    void stopTime();
    void destroy() override;
    bool counting() const { return counting_; }

private:
    void onSecond(const EventPayload&);
    bool counting_ = false;
};

}  // namespace dugout
