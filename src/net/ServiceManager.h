// The one connection to the game server: it turns calls into requests, matches replies to their calls
// by request number, hands pushes to the handlers of their service id, keeps the wait overlay up while
// a flagged request is pending, and retries a connection attempt that does not complete.
//
// Two message types: JSON lines, or frames of a 4-byte big-endian length and a zlib-compressed binary
// object. Request numbers are never reused in the life of the process. Every callback runs inside
// poll(), on the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/data/Value.h"
#include "platform/io/Clock.h"
#include "platform/io/IoReactor.h"
#include "platform/net/TcpSocket.h"

namespace dugout {

class NetUi;

// A change of the connection: its type names it.
struct ServiceEvent {
    static constexpr std::string_view EVENT_CONNECT = "connect";
    static constexpr std::string_view EVENT_CLOSE = "close";
    static constexpr std::string_view EVENT_IOERROR = "ioerror";
    // Raised by transports that check a security policy; plain TCP has none.
    static constexpr std::string_view EVENT_SECURITY_ERROR = "security_error";

    std::string_view type;
};

class ServiceManager : public Object {
public:
    static constexpr int MESSAGE_TYPE_JSON = 1;
    static constexpr int MESSAGE_TYPE_AMF = 2;

    static constexpr std::int64_t kRetryIntervalMs = 5000;
    // Ticks of the retry timer without a connection before the player is told.
    static constexpr int kConnectTries = 4;
    // The binary type's server opens every connection with a preamble of this many bytes.
    static constexpr std::size_t kAmfPreambleBytes = 111;
    // Beyond these a peer is broken or hostile and the connection ends.
    static constexpr std::size_t kMaxLineBytes = 8u << 20;
    static constexpr std::int64_t kMaxFrameBytes = 16 << 20;
    static constexpr std::size_t kMaxInflatedBytes = 64u << 20;
    // A call that holds the wait overlay and has had no answer for this long was lost with a connection
    // that is dead although the socket has not noticed: the session ends as on a lost connection, or the
    // overlay would hold the player forever.
    static constexpr std::int64_t kAnswerTimeoutMs = 30000;

    static constexpr std::string_view kWaitRequest = "正在请求数据...";
    static constexpr std::string_view kWaitConnect = "正在连接服务器...";

    using Reply = Callback<const Value&>;

    // The loop's clock in milliseconds: the default for the retry timer.
    static std::int64_t loopMillis();

    static std::shared_ptr<ServiceManager> create(int messageType, std::shared_ptr<NetUi> ui,
                                                  TimeSource clock = loopMillis);
    ~ServiceManager() override;

    // 1 or 2: the type of the next connection. A connection speaks the type it was opened with to its end,
    // so that picking a server of the other type while connected cannot garble it.
    int messageType = MESSAGE_TYPE_JSON;
    // The type of the connection open or being opened.
    int connectionType() const { return connectionType_; }

    bool connected() const;
    // Whether the socket is connected to exactly this address and port, in the type now asked for.
    bool connectedTo(std::string_view addr, int port) const;
    const std::string& serverAddr() const { return serverAddr_; }
    int serverPort() const { return serverPort_; }

    // Starts a connection attempt under the wait overlay, retried every 5 s until it completes. The calls
    // still pending on an earlier connection are dropped.
    void connect(const std::string& addr, int port);
    // Closes from this side, without a close event. False when there was no connection.
    bool close();

    // Sends one request; every parameter value goes out as text. While disconnected nothing is sent,
    // no callback ever runs and the disconnect handler ends the session. A call with the wait overlay
    // that stays unanswered for kAnswerTimeoutMs ends the connection and the session the same way.
    void invoke(std::string_view serviceId, Value parameters = Value::object(), Reply callback = {},
                Reply errorCallback = {}, bool isShowWait = true);

    void addPushHandler(std::string_view serviceId, const Reply& handler);
    void removePushHandler(std::string_view serviceId, const Reply& handler);
    void handleException(const Value& message);
    // Writes text as it is, without newline or frame.
    void sendRawData(std::string_view text);
    // Drops every pending call at a session teardown, with the wait overlay they held up. Push handlers and
    // the request counter stay.
    void destroy();

    // Where error replies go when their call gave no error callback.
    Reply globalExceptionHandler;
    // Ends the session with the disconnect message: run on a call while disconnected and when the peer
    // sends what no honest server would.
    Callback<> disconnectHandler;

    // Connected, closed by the peer, failed; a close from this side raises nothing.
    Signal<const ServiceEvent&> serviceEvent;

    // The text form of a parameter value as the server expects it; arrays are joined by ",".
    static std::string paramText(const Value& v);

    // Reads bytes as the socket delivers them, in message type `type`, without a connection of its own:
    // the decoders' fuzzing target feeds it what a hostile server could send.
    void receiveBytes(int type, std::vector<std::uint8_t> bytes);

    // For diagnostics and tests.
    std::int64_t nextRequestNumber() const { return msgCounter; }
    std::size_t pendingCount() const { return callbackList.size(); }
    bool retrying() const { return retryRunning_; }

private:
    struct Pending {
        Reply callback;
        bool wait = false;
        std::int64_t sentAt = 0;
    };

    ServiceManager(int type, std::shared_ptr<NetUi> ui, TimeSource clock);
    void wire();
    void attempt();
    void stopRetry();
    void pollTimer();
    void onRetryTick();
    void checkAnswers();
    void showConnectFailure();
    void openLoginFromAlert();

    void onConnected();
    void onClosed();
    void onError(std::string why);
    void onData();
    void sendMessage(const Value& request);
    void receiveJsonMessage(std::vector<std::uint8_t> bytes);
    void receiveAmfMessage(std::vector<std::uint8_t> bytes);
    void decodeFrame();
    void endBrokenConnection(std::string_view why);
    void handleMessage(const Value& message);
    void resetReceive();

    std::shared_ptr<NetUi> ui_;
    int connectionType_ = MESSAGE_TYPE_JSON;
    TimeSource clock_;
    TcpSocket socket_;

    std::int64_t msgCounter = 0;
    std::map<std::string, Pending> callbackList;
    std::map<std::string, Reply> errorCallbackList;
    std::map<std::string, std::vector<Reply>, std::less<>> pushHandlerList;

    std::string socketContent;
    std::size_t reveiveCounter = 0;  // bytes since the connect, for skipping the preamble
    std::vector<std::uint8_t> amfWaiting_;
    bool isReadHeader = false;
    std::int64_t msgLength = 0;
    std::vector<std::uint8_t> theSocketData;

    int connectCount = kConnectTries;
    bool retryRunning_ = false;
    std::int64_t nextRetryAt_ = 0;
    std::string serverAddr_;
    int serverPort_ = 0;

    IoReactor::Registration timer_{[this] { pollTimer(); }};
};

}  // namespace dugout
