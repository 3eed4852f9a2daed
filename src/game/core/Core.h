// Session globals that every screen reads: the screen metrics, the system type, the session status, the
// chosen server and account, and the server clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dugout {

namespace GameStatus {
inline constexpr int LOGIN = 101;
inline constexpr int GAME = 102;  // the data of a match has arrived
inline constexpr int NORMAL = 103;
}  // namespace GameStatus

// Where the game area lies on a screen of a given size; see Core::computeMetrics.
struct ScreenMetrics {
    int fullScreenWidth = 0;
    int fullScreenHeight = 0;
    double scale = 1;
    double gameWidth = 0;
    double gameHeight = 0;
    int viewportX = 0;
    int viewportY = 0;
    int viewOffx = 0;
    int viewOffy = 1;
    bool hasFrameBars() const { return viewOffy > 0; }
};

class Core {
public:
    static constexpr int SYSTEMTYPE_WIN = 0;
    static constexpr int SYSTEMTYPE_IOS = 1;
    static constexpr int SYSTEMTYPE_ANDROID = 2;
    static constexpr int maxWidth = 1136;
    static constexpr int maxHeight = 640;

    static inline int fullScreenWidth = 0;
    static inline int fullScreenHeight = 0;
    static inline double scale = 1;
    static inline double gameWidth = 0;
    static inline double gameHeight = 0;
    static inline int viewOffx = 0;
    static inline int viewOffy = 1;
    static inline int systemType = 0;
    static inline int status = GameStatus::LOGIN;
    static inline std::string serverId = "1";
    static inline std::string userName;
    static inline std::string passWord;
    static inline int LOGINRECORD = -1;
    static inline bool ShakeBindingStatus = false;
    static inline bool CutToGuestLogin = false;

    // The metrics of a screen of width x height (either orientation): the middle 960 x 640 design pixels
    // always fit, and on screens narrower than 1136:640 the game area is cut at both sides.
    static ScreenMetrics computeMetrics(int width, int height);
    // Computes the metrics and stores them in the fields above.
    static ScreenMetrics applyMetrics(int width, int height);
    // The x of a control kept to the screen's left or right edge, given as on the full 1136-wide stage: where
    // the screen cuts the stage at both sides the control moves in by the part cut off; where the screen is
    // wider, the bars beside the stage stay empty and the control keeps its place.
    static double leftEdge(double x) { return x + (viewOffx < 0 ? -viewOffx : 0); }
    static double rightEdge(double x) { return x - (viewOffx < 0 ? -viewOffx : 0); }

    // The local millisecond counter (time since the program started) that the server clock runs on.
    // The application points it at the loop's clock; tests point it at a virtual one.
    static void setLocalClock(std::function<std::int64_t()> millisSinceStart);
    // Sets the server clock to `value`, milliseconds since 1970.
    static void updateServerTime(std::int64_t value);
    // The server time now: the last value set plus the local time since.
    static std::int64_t getServerTime();
};

}  // namespace dugout
