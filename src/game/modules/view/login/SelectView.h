// The enter-game screen: the chosen server with its load, a button to choose another, and the button
// that connects and logs in.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class Image;
class TextField;
struct ServerInfoVO;

class SelectView : public BaseView {
public:
    SelectView();

    void close() override;
    // Makes the entry the session's server: its address, port, message type and payment base.
    static void applyServer(const ServerInfoVO& server);

protected:
    void initView() override;

private:
    void addServerButton();
    void onServerSelected(const EventPayload& payload);
    void showServer();
    void onEnter();
    void openServerList();

    std::shared_ptr<ServerInfoVO> current_;
    std::shared_ptr<TextField> serverName_;
    std::shared_ptr<Image> serverStatus_;
};

}  // namespace dugout
