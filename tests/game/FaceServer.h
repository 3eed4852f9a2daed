// The faces that a real server links a club to: the pack's manager portraits, served over loopback at full
// web addresses, so that a screen test's clubs show their faces as they do in play.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "../platform/net/LoopbackHttpServer.h"
#include "game/core/Config.h"
#include "game/load/LoadManager.h"
#include "platform/app/App.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"

namespace dugout::test {

class FaceServer {
public:
    // The web address of manager face n, as a club's "figureurl" carries it.
    std::string face(int n) {
        const std::string name = "manager_" + std::to_string(n);
        const std::string path = "/img/" + name + ".png";
        if (served_.insert(n).second) {
            auto png = files::read(Config::localPath(Config::getLoadResourceUrl(name)));
            if (png) server_.serve(path, std::string(png->begin(), png->end()));
        }
        return server_.url(path);
    }

private:
    Server server_;
    std::set<int> served_;
};

// Steps the stage until every download has ended; their answers arrive on the I/O poll.
inline void waitForDownloads(App& app) {
    for (int i = 0; i < 400 && LoadManager::getInstance().busy(); ++i) {
        IoReactor::poll();
        app.step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    app.step(1.0 / 30);
}

}  // namespace dugout::test
