/*
 * Carries the game's requests, answers and pushes over one socket. invoke numbers each call, files
 * its callbacks under that number and writes the request as a JSON line or a packed AMF frame.
 * Arriving bytes are gathered until a line or frame is complete, then decoded and passed to
 * handleMessage, which finds the callback by number or the push handlers by service. pollTimer
 * drives the connection attempts and ends a connection whose answers stay out too long. connect
 * first drops the pending calls and partial input, so nothing carries over from an earlier
 * connection.
 */
#include "net/ServiceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>

#include "game/gameConfigData/LanguageBag.h"
#include "game/net/NetUi.h"
#include "net/JSONFormatter.h"
#include "net/JSONUtil.h"
#include "net/SecretMask.h"
#include "platform/anim/Clock.h"
#include "platform/core/Log.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"
#include "platform/io/Clock.h"

namespace dugout {
namespace {

constexpr std::string_view kTag = "ServiceManager";
constexpr TextId kConnectFailed{50000332};
constexpr TextId kBackToLogin{100321};

// The message as the log shows it: indented, with its credentials hidden.
std::string logText(const Value& message) {
    // Masking has to come first, because it goes by member names, which are gone once the message
    // is text.
    return JSONFormatter::format(JSONUtil::encode(SecretMask::mask(message)));
}

// The code may come as a number or as text, so 0 and "0" both mean success. Any other type, null
// included, counts as a failure.
bool isSuccess(const Value& sc) {
    if (sc.isNumber()) return sc.asNumber() == 0;
    if (sc.isString()) return sc.stringRef() == "0";
    return false;
}

}  // namespace

std::int64_t ServiceManager::loopMillis() {
    return Clock::main().millis();
}

std::shared_ptr<ServiceManager> ServiceManager::create(int messageType, std::shared_ptr<NetUi> ui, TimeSource clock) {
    std::shared_ptr<ServiceManager> sm(new ServiceManager(messageType, std::move(ui), std::move(clock)));
    // The socket's events are bound here, once, when a shared_ptr already owns the object.
    sm->wire();
    return sm;
}

ServiceManager::ServiceManager(int type, std::shared_ptr<NetUi> ui, TimeSource clock)
    : messageType(type), ui_(std::move(ui)), connectionType_(type), clock_(clock), socket_(clock) {
    log::info(kTag, "[ServiceManager]::MessageType:{}", type == MESSAGE_TYPE_AMF ? "amf" : "json");
}

ServiceManager::~ServiceManager() = default;

void ServiceManager::wire() {
    socket_.connectedEvent.add(Callback<>(this, &ServiceManager::onConnected));
    socket_.closedEvent.add(Callback<>(this, &ServiceManager::onClosed));
    socket_.errorEvent.add(Callback<std::string>(this, &ServiceManager::onError));
    socket_.dataEvent.add(Callback<>(this, &ServiceManager::onData));
}

bool ServiceManager::connected() const {
    return socket_.connected();
}

bool ServiceManager::connectedTo(std::string_view addr, int port) const {
    // messageType is the format wanted for the next connection, connectionType_ the one in use.
    // Changing messageType makes this false even for the same address and port.
    return connected() && serverAddr_ == addr && serverPort_ == port && connectionType_ == messageType;
}

// Flattens one argument to text. Arrays lose their brackets at every level, so [1,[2,3]] becomes
// 1,2,3. Objects and byte arrays go through the JSON encoder.
std::string ServiceManager::paramText(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: return "null";
        case Value::Type::Bool: return v.asBool() ? "true" : "false";
        case Value::Type::Number:
        case Value::Type::Date: return v.isInteger() ? std::to_string(v.asInt64()) : JSONUtil::numberText(v.asNumber());
        case Value::Type::String: return v.stringRef();
        case Value::Type::Array: {
            std::string out;
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) out += ',';
                out += paramText(v[i]);
            }
            return out;
        }
        default: return JSONUtil::encode(v);
    }
}

void ServiceManager::invoke(std::string_view serviceId, Value parameters, Reply callback, Reply errorCallback,
                            bool isShowWait) {
    // Without a connection the call is not queued and neither of its callbacks runs; only
    // disconnectHandler is told.
    if (!connected()) {
        log::info(kTag, "[ServiceManager]::socket already disconnected.");
        if (disconnectHandler) disconnectHandler();
        return;
    }
    Value rps = Value::object();
    for (const auto& m : parameters.members()) rps.set(m.key, paramText(m.value));
    if (isShowWait && ui_) ui_->showWait(std::string(kWaitRequest));

    // The number under which handleMessage finds the call again when the answer brings it back.
    std::string ri = std::to_string(msgCounter++);
    Value request =
        Value::object({{"si", serviceId}, {"d", std::to_string(wallMillis())}, {"ri", ri}, {"rps", std::move(rps)}});
    // Filed before the request is sent, so that an answer cannot find its call missing. The time
    // comes from clock_, not from the wall clock used for "d", because checkAnswers measures
    // against clock_.
    callbackList[ri] = Pending{std::move(callback), isShowWait, clock_()};
    // With no entry here, a failed answer goes to globalExceptionHandler instead.
    if (errorCallback.live()) errorCallbackList[ri] = std::move(errorCallback);
    sendMessage(request);
}

void ServiceManager::sendMessage(const Value& request) {
    if (connectionType_ == MESSAGE_TYPE_AMF) {
        auto packed = zlib::compress(amf3::encode(request));
        auto n = static_cast<std::uint32_t>(packed.size());
        // The length of the compressed bytes goes ahead of them, highest byte first: 300 is sent
        // as 00 00 01 2C.
        std::uint8_t head[4] = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
        socket_.write(std::span<const std::uint8_t>(head, 4));
        socket_.write(packed);
        log::debug(kTag, "[ServiceManager]::send message AMF\n{}", logText(request));
    } else {
        // The line feed marks the end of the message. The encoder escapes line feeds inside
        // strings, so none can come earlier.
        socket_.write(JSONUtil::encode(request) + "\n");
        log::debug(kTag, "[ServiceManager]::send message JSON\n{}", logText(request));
    }
}

void ServiceManager::addPushHandler(std::string_view serviceId, const Reply& handler) {
    log::debug(kTag, "[ServiceManager]::add push handler for service:{}", serviceId);
    auto it = pushHandlerList.find(serviceId);
    if (it == pushHandlerList.end()) it = pushHandlerList.emplace(std::string(serviceId), std::vector<Reply>{}).first;
    // Duplicates are kept: a handler added twice runs twice for each push, and removePushHandler
    // takes out one entry at a time.
    it->second.push_back(handler);
}

void ServiceManager::removePushHandler(std::string_view serviceId, const Reply& handler) {
    auto it = pushHandlerList.find(serviceId);
    if (it == pushHandlerList.end()) {
        log::info(kTag, "[ServiceManager]::can not found server handler:{}", serviceId);
        return;
    }
    log::debug(kTag, "[ServiceManager]::remove push handler for service:{}", serviceId);
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), handler);
    if (found != list.end()) list.erase(found);
}

void ServiceManager::handleException(const Value& message) {
    if (globalExceptionHandler) globalExceptionHandler(message);
}

void ServiceManager::sendRawData(std::string_view text) {
    log::debug(kTag, "[ServiceManager]::send raw data:{}", text);
    socket_.write(text);
}

void ServiceManager::destroy() {
    // The overlay that a dropped call held up goes with it: nothing would ever hide it, and it swallows
    // every touch, the login screen's included.
    bool waited = std::any_of(callbackList.begin(), callbackList.end(), [](const auto& e) { return e.second.wait; });
    // The calls are dropped without running either callback. `waited` is worked out beforehand, as
    // the flags go with the list.
    callbackList.clear();
    errorCallbackList.clear();
    theSocketData.clear();
    if (waited && ui_) ui_->hideWait();
}

void ServiceManager::resetReceive() {
    // Half a message from an earlier connection must never be joined to the first one of this.
    socketContent.clear();
    amfWaiting_.clear();
    theSocketData.clear();
    isReadHeader = false;
    msgLength = 0;
    // Counting from zero makes receiveAmfMessage skip the preamble again on the new connection.
    reveiveCounter = 0;
}

void ServiceManager::connect(const std::string& addr, int port) {
    // The answers to calls made on an earlier connection can never come; left pending they would keep the
    // wait overlay up through every later answer.
    destroy();
    serverAddr_ = addr;
    serverPort_ = port;
    connectCount = kConnectTries;
    stopRetry();
    // The first attempt is made at once; the timer set up below covers the later ones.
    attempt();
    retryRunning_ = true;
    nextRetryAt_ = clock_() + kRetryIntervalMs;
}

void ServiceManager::attempt() {
    if (ui_) ui_->showWait(std::string(kWaitConnect));
    resetReceive();
    // Fixed for the whole connection, so that a later change of messageType does not switch
    // formats in the middle of a stream.
    connectionType_ = messageType;
    // Clamped before it is narrowed, since 70000 would otherwise wrap round to 4464.
    socket_.connect(serverAddr_, static_cast<std::uint16_t>(std::clamp(serverPort_, 0, 65535)));
    log::info(kTag, "[ServiceManager]::try to connect to {}:{}", serverAddr_, serverPort_);
}

void ServiceManager::stopRetry() {
    if (!retryRunning_) return;
    retryRunning_ = false;
    log::debug(kTag, "[ServiceManager]::cancel reconnect");
}

void ServiceManager::pollTimer() {
    // A frame that covers several periods runs each tick it covers, as the loop's timers do.
    while (retryRunning_ && clock_() >= nextRetryAt_) {
        // Counted from the time that was due, not from now, so a late frame does not shift the
        // ticks after it.
        nextRetryAt_ += kRetryIntervalMs;
        onRetryTick();
    }
    checkAnswers();
}

void ServiceManager::checkAnswers() {
    // The socket is polled before this timer, so an answer that has arrived is handled before its call
    // can be taken for lost.
    if (!connected()) return;
    const std::int64_t now = clock_();
    for (const auto& [ri, pending] : callbackList) {
        // Only calls that hold up the wait overlay are timed; one made without it may stay
        // unanswered.
        if (pending.wait && now - pending.sentAt >= kAnswerTimeoutMs) {
            // The loop must not go on after this, because the handlers it sets off may clear
            // callbackList.
            return endBrokenConnection(fmt::format("no answer to request {} in {} ms", ri, now - pending.sentAt));
        }
    }
}

void ServiceManager::onRetryTick() {
    // Success ends the timer here, at the next tick; onConnected leaves it running.
    if (connected()) {
        stopRetry();
        return;
    }
    // The attempt made by connect counts as the first: with a count of 3, two ticks try again and
    // the third shows the failure. The count then starts over and the timer runs on, so attempts
    // continue behind the alert until the player answers it.
    if (--connectCount < 1) {
        connectCount = kConnectTries;
        showConnectFailure();
        return;
    }
    log::info(kTag, "[ServiceManager]::try to reconnect...");
    attempt();
}

void ServiceManager::showConnectFailure() {
    if (!ui_) return;
    ui_->alert(LanguageBag::getWords(kConnectFailed), LanguageBag::getWords(kBackToLogin),
               Callback<>(this, &ServiceManager::openLoginFromAlert));
    // attempt put the overlay up, and no connection has come to take it down.
    ui_->hideWait();
}

void ServiceManager::openLoginFromAlert() {
    // The player gave up on this server: no attempt may start behind the login screen.
    stopRetry();
    if (ui_) ui_->openLogin();
}

void ServiceManager::onConnected() {
    if (ui_) ui_->hideWait();
    log::info(kTag, "[ServiceManager]::connect success.");
    serviceEvent.emit(ServiceEvent{ServiceEvent::EVENT_CONNECT});
}

// Tells whether there was a connection to close. The retry timer stops in either case, so closing
// also calls off a connection still being tried.
bool ServiceManager::close() {
    stopRetry();
    if (!connected()) return false;
    log::info(kTag, "[ServiceManager]::try to close from {}:{}", serverAddr_, serverPort_);
    socket_.close();
    return true;
}

void ServiceManager::onClosed() {
    log::info(kTag, "[ServiceManager]::connection closed.");
    // A lost connection is never made again: the retry timer of the attempt that made it, which would
    // stop at its next tick, must not find it gone at that tick and connect behind the session's end.
    stopRetry();
    // Nothing sent on the closed connection will be answered, wherever the player was (the server list's
    // login as much as a screen of the game): its calls, and the overlay they hold up, go now.
    destroy();
    serviceEvent.emit(ServiceEvent{ServiceEvent::EVENT_CLOSE});
}

void ServiceManager::onError(std::string why) {
    log::info(kTag, "[ServiceManager]::connection io error. {}", why);
    serviceEvent.emit(ServiceEvent{ServiceEvent::EVENT_IOERROR});
    // Unlike a run of failed tries, an I/O error ends the retries, so no attempt starts while the
    // alert is up.
    stopRetry();
    showConnectFailure();
}

void ServiceManager::onData() {
    log::debug(kTag, "[ServiceManager]::receiveMessage");
    auto bytes = socket_.read();
    if (connectionType_ == MESSAGE_TYPE_AMF) {
        receiveAmfMessage(std::move(bytes));
    } else {
        receiveJsonMessage(std::move(bytes));
    }
}

// Follows the path of onData with bytes from the caller instead of the socket. The given type
// stays in force afterwards, for sending as well.
void ServiceManager::receiveBytes(int type, std::vector<std::uint8_t> bytes) {
    connectionType_ = type;
    if (type == MESSAGE_TYPE_AMF)
        receiveAmfMessage(std::move(bytes));
    else
        receiveJsonMessage(std::move(bytes));
}

void ServiceManager::endBrokenConnection(std::string_view why) {
    log::warn(kTag, "[ServiceManager]::{}; ending the connection", why);
    // Cleared before the close, so that no half-read message is left when the handlers run.
    resetReceive();
    socket_.close();
    if (disconnectHandler) disconnectHandler();
}

void ServiceManager::receiveJsonMessage(std::vector<std::uint8_t> bytes) {
    socketContent.append(bytes.begin(), bytes.end());
    // The lines to handle are moved out of socketContent, because a handler may reset the buffers
    // while `piece` still points into this text.
    std::string text;
    if (socketContent.size() > kMaxLineBytes) {
        auto lastBreak = socketContent.rfind('\n');
        if (lastBreak == std::string::npos) return endBrokenConnection("line beyond the size limit");
        // A peer that never ends an arrival with a line feed must not grow the buffer without bound.
        text = socketContent.substr(0, lastBreak + 1);
        // The unfinished tail stays: of "a\nb\nc", the first two lines are handled and "c" waits
        // for its end.
        socketContent.erase(0, lastBreak + 1);
    } else if (!socketContent.empty() && socketContent.back() == '\n') {
        // Lines wait until an arrival ends with a line feed, then go out together in their order.
        text = std::move(socketContent);
        // A moved-from string has no specified content, so it is emptied explicitly.
        socketContent.clear();
    } else {
        return;
    }

    std::size_t start = 0;
    while (start < text.size()) {
        // Both branches above leave `text` ending in a line feed, so this search cannot fail.
        std::size_t end = text.find('\n', start);
        std::string_view piece(text.data() + start, end - start);
        start = end + 1;
        // Lines that end in CR LF are accepted too.
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (piece.empty() || piece.front() == '<') continue;
        JSONParseError error;
        auto decoded = JSONUtil::decode(piece, &error);
        if (!decoded) {
            log::warn(kTag, "[ServiceManager]::skipped a line that does not read: {} at {}", error.what(),
                      error.location());
            // A bad line costs only itself, since the next line feed shows where to go on.
            continue;
        }
        log::debug(kTag, "[ServiceManager]::reveive message\n{}", logText(decoded.value));
        handleMessage(decoded.value);
        if (!connected()) return;  // a handler ended the session; the rest came on a dead connection
    }
}

void ServiceManager::receiveAmfMessage(std::vector<std::uint8_t> bytes) {
    // What is left of the preamble, limited to what has arrived. If it were 10 bytes long and came
    // as 6 and then 8, the first call would skip 6 and the second 4. The inner min keeps the
    // unsigned subtraction from wrapping once the counter has passed the preamble.
    std::size_t skip = std::min(kAmfPreambleBytes - std::min(kAmfPreambleBytes, reveiveCounter), bytes.size());
    reveiveCounter += bytes.size();
    amfWaiting_.insert(amfWaiting_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
    std::size_t pos = 0;
    // Header and body take turns. isReadHeader, msgLength and theSocketData outlive the call, so a
    // frame may be split anywhere between arrivals.
    for (;;) {
        if (!isReadHeader) {
            // A header cut short stays in amfWaiting_ until the rest of it arrives.
            if (amfWaiting_.size() - pos < 4) break;
            const std::uint8_t* p = amfWaiting_.data() + pos;
            auto n = static_cast<std::int32_t>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                               (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
            pos += 4;
            // A first byte of 0x80 or more makes the length negative. A refused length ends the
            // connection, as without it there is no telling where the next frame starts.
            if (n < 0 || n > kMaxFrameBytes) return endBrokenConnection(fmt::format("frame length {} refused", n));
            msgLength = n;
            isReadHeader = true;
            theSocketData.clear();
        }
        // Earlier arrivals may have brought part of the body: with 60 of 100 bytes held, 40 are
        // still needed.
        std::size_t need = static_cast<std::size_t>(msgLength) - theSocketData.size();
        std::size_t take = std::min(need, amfWaiting_.size() - pos);
        theSocketData.insert(theSocketData.end(), amfWaiting_.begin() + static_cast<std::ptrdiff_t>(pos),
                             amfWaiting_.begin() + static_cast<std::ptrdiff_t>(pos + take));
        pos += take;
        if (theSocketData.size() < static_cast<std::size_t>(msgLength)) break;
        isReadHeader = false;
        // The used bytes are removed and pos is zeroed before any handler runs. A handler may
        // clear amfWaiting_, and an older pos would then point past its end.
        amfWaiting_.erase(amfWaiting_.begin(), amfWaiting_.begin() + static_cast<std::ptrdiff_t>(pos));
        pos = 0;
        // A frame of length zero is passed over.
        if (msgLength > 0) decodeFrame();
        if (!connected()) return;
    }
    // Drops what this arrival has used up; a partial header stays for the next one.
    amfWaiting_.erase(amfWaiting_.begin(), amfWaiting_.begin() + static_cast<std::ptrdiff_t>(pos));
}

void ServiceManager::decodeFrame() {
    // Moved out, so that a handler that resets the receive state leaves the frame in hand alone.
    std::vector<std::uint8_t> frame = std::move(theSocketData);
    theSocketData.clear();
    Result<Value> decoded;
    // A frame that needs more memory than there is to read is a frame that does not read.
    try {
        auto inflated = zlib::inflate(frame, kMaxInflatedBytes);
        if (!inflated) {
            log::warn(kTag, "[ServiceManager]::uncompress error.{}", inflated.error);
            // The size limit is told from other failures by this word in the error text, so the
            // wording of zlib::inflate and this test have to change together. Every other failure
            // falls through to the uncompressed case.
            if (inflated.error.find("exceeds") != std::string::npos)
                return endBrokenConnection("frame inflates beyond the size limit");
            inflated.value = std::move(frame);  // a server may send a frame uncompressed
        }
        decoded = amf3::decode(inflated.value);
    } catch (const std::bad_alloc&) {
        decoded = Result<Value>::failure("out of memory");
    }
    if (!decoded) {
        log::warn(kTag, "[ServiceManager]::skipped a frame that does not read: {}", decoded.error);
        return;
    }
    // An AMF frame wraps the message in "msg", while a JSON line is the message itself.
    const Value& msg = decoded.value["msg"];
    log::debug(kTag, "[ServiceManager]::receive message\n{}", logText(msg));
    handleMessage(msg);
}

void ServiceManager::handleMessage(const Value& message) {
    std::string t = message["t"].asString();
    std::string ri = message["ri"].asString();
    log::debug(kTag, "[ServiceManager]::handle message {}/{}", t, message["si"].asString());

    // The answered call itself is left out of the count. With calls 5 and 6 waiting, the answer to
    // 5 leaves the overlay up and the answer to 6 takes it down. This is settled before the
    // callbacks run, so an overlay raised by a callback's new call stays.
    bool othersWait = std::any_of(callbackList.begin(), callbackList.end(),
                                  [&](const auto& e) { return e.second.wait && e.first != ri; });
    if (!othersWait && ui_) ui_->hideWait();

    if (t == "ctrl" || t == "response") {
        if (isSuccess(message["sc"])) {
            auto it = callbackList.find(ri);
            // The call was answered before or dropped by destroy, so nobody is waiting for this.
            if (it == callbackList.end()) return;
            // Taken out of the list before it runs, because the callback may make new calls or
            // drop them all, and `it` would not survive that.
            Reply callback = std::move(it->second.callback);
            callbackList.erase(it);
            errorCallbackList.erase(ri);
            if (callback) callback(message);
        } else {
            // The success callback goes unused. The failure is given to the call's own error
            // callback or else to the global handler, even when no call of that number is known.
            callbackList.erase(ri);
            auto it = errorCallbackList.find(ri);
            if (it != errorCallbackList.end()) {
                Reply onError = std::move(it->second);
                errorCallbackList.erase(it);
                onError(message);
            } else if (globalExceptionHandler) {
                globalExceptionHandler(message);
            }
        }
    } else if (t == "push") {
        auto it = pushHandlerList.find(message["si"].stringRef());
        if (it == pushHandlerList.end()) return;
        std::vector<Reply> handlers = it->second;  // a handler may add or remove handlers
        // Handlers run in the order they were added. One removed by an earlier handler during this
        // push still receives it, as the copy holds it.
        for (const Reply& h : handlers) h(message);
    }
}

}  // namespace dugout
