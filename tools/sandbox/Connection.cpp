/*
 * Serves one client over a socket: it greets it, cuts the incoming bytes into requests, runs the
 * matching service and writes back pushes and a reply. Bytes gather in `in_`, consume takes whole
 * messages out, and handle records each one and may apply a fault before answer calls the service.
 * Outgoing messages pass through send and the `out_` queue, one write at a time. The first byte
 * received fixes the session as JSON lines or length-prefixed AMF. The connection has to be owned
 * by a shared_ptr before start, because pending reads and writes keep it alive through
 * shared_from_this.
 */
#include "Connection.h"

#include "Amf3.h"
#include "Clubs.h"
#include "Equipment.h"
#include "Sweep.h"
#include "World.h"
#include "Zlib.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

using nlohmann::json;

// Parses one request line, refusing deep nesting rather than recursing on it.
std::optional<json> parseLine(std::string_view line) {
    try {
        // The parser calls this as it goes, so a throw at depth 65 stops it early; the catch below
        // turns that and any syntax error into an empty result. Returning true keeps the value.
        auto depthLimit = [](int depth, json::parse_event_t, json&) {
            if (depth > 64) {
                throw std::runtime_error("nested too deep");
            }
            return true;
        };
        return json::parse(line, depthLimit);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Most significant byte first, as consume reads it: 300 becomes 00 00 01 2C.
std::string bigEndian(std::uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

}  // namespace

// `world` is kept by reference and must outlive the connection. Reading waits for start, since
// shared_from_this does not work inside a constructor.
Connection::Connection(asio::ip::tcp::socket socket, World& world, std::uint64_t id,
                       std::function<void(std::uint64_t)> onClosed)
    : socket_(std::move(socket)), world_(world), onClosed_(std::move(onClosed)) {
    session_.connection = id;
}

// Pads with spaces to exactly kGreetingSize bytes, the newline included; a longer text would be
// cut.
std::string Connection::greeting() {
    std::string text = "<?xml version='1.0'?><greeting server=\"dugout-sandbox\"/>";
    text.resize(kGreetingSize - 1, ' ');
    return text + "\n";
}

// The AMF length counts the compressed bytes without its own four. The JSON dump has no line
// breaks, so the newline marks the end, and bytes that are not valid UTF-8 are replaced instead of
// making dump throw.
std::string Connection::encode(int messageType, const json& message) {
    if (messageType == kAmf) {
        auto packed = Zlib::compress(Amf3::encode(json{{"msg", message}}));
        return bigEndian(static_cast<std::uint32_t>(packed.size())) + packed;
    }
    return message.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

void Connection::start() {
    send(greeting());
    read();
}

void Connection::read() {
    auto self = shared_from_this();
    // `self` keeps the connection alive until the handler has run. The next read starts only after
    // consume is done, so `chunk_` is never filled by two reads at once.
    socket_.async_read_some(asio::buffer(chunk_), [this, self](std::error_code ec, std::size_t n) {
        if (ec) {
            close(nullptr);
            return;
        }
        in_.append(chunk_, n);
        consume();
        if (!closed_) {
            read();
        }
    });
}

void Connection::consume() {
    // One read may bring several messages or part of one, so this loops until a message is
    // incomplete and leaves the rest in `in_`.
    while (!closed_ && !in_.empty()) {
        if (session_.messageType == 0) {
            // '{' is 0x7B, which as the top byte of a length would mean over two billion bytes, so
            // the two kinds do not get confused. The choice holds for the whole session, and a
            // JSON client must not send a space or newline first.
            session_.messageType = in_.front() == '{' ? kJson : kAmf;
        }
        if (session_.messageType == kJson) {
            auto end = in_.find('\n');
            if (end == std::string::npos) {
                if (in_.size() > kMaxLine) {
                    close("line too long");
                }
                return;
            }
            std::string line = in_.substr(0, end);
            in_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.empty()) {
                continue;
            }
            if (auto request = parseLine(line)) {
                handle(*request);
            } else {
                std::cerr << "sandbox: skipped a line that is not JSON\n";
            }
            continue;
        }
        if (in_.size() < 4) {
            return;
        }
        // The cast through unsigned char stops a byte such as 0x80 from being sign-extended and
        // filling the upper bits of the length.
        auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(in_[i])); };
        auto length = static_cast<std::int32_t>(b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3));
        // A length with its top bit set turns negative and is caught here too. The connection has
        // to end, since without a usable length the start of the next frame is unknown; a frame
        // that merely fails to decode is skipped.
        if (length <= 0 || static_cast<std::size_t>(length) > kMaxFrame) {
            close("frame length out of range");
            return;
        }
        // The four length bytes stay in `in_` as well, and are read again when more arrives.
        if (in_.size() < 4 + static_cast<std::size_t>(length)) {
            return;
        }
        std::string frame = in_.substr(4, static_cast<std::size_t>(length));
        in_.erase(0, 4 + static_cast<std::size_t>(length));
        // kMaxInflated bounds the unpacked size, as a small frame can expand to a very large one.
        auto plain = Zlib::inflate(frame, kMaxInflated);
        auto request = plain ? Amf3::decode(*plain) : std::nullopt;
        if (request) {
            handle(*request);
        } else {
            std::cerr << "sandbox: skipped a frame that does not decode\n";
        }
    }
}

// Recording comes before the fault and the service lookup, so stalled, dropped and unknown
// requests are recorded too. The account noted is the one held before this request ran.
void Connection::handle(const json& request) {
    if (!request.is_object() || !request.contains("si") || !request["si"].is_string()) {
        std::cerr << "sandbox: skipped a message without a service id\n";
        return;
    }
    const auto si = request["si"].get<std::string>();
    const json rps = request.contains("rps") && request["rps"].is_object() ? request["rps"] : json::object();
    const auto* entry = Services::find(si);

    json seen = {{"si", si},
                 {"rps", rps},
                 {"ri", request.value("ri", json())},
                 {"d", request.value("d", json())},
                 {"messageType", session_.messageType},
                 {"connection", session_.connection},
                 {"account", session_.account}};
    if (!entry) {
        seen["unknown"] = true;
    }
    world_.record(std::move(seen));

    if (auto fault = world_.takeFault(si)) {
        // A stalled request gets no reply, while the connection goes on serving others.
        if (fault->kind == "stall") {
            return;
        }
        if (fault->kind == "late") {
            // Answered as usual once the delay has passed, unless the connection has gone meanwhile.
            auto timer = std::make_shared<asio::steady_timer>(socket_.get_executor());
            timer->expires_after(std::chrono::milliseconds(fault->delay));
            // The handler holds the timer itself, because destroying a timer cancels its wait. It
            // calls answer rather than handle, so the request is neither recorded nor given a
            // fault a second time.
            timer->async_wait([this, self = shared_from_this(), timer, request](std::error_code ec) {
                if (!ec && !closed_) {
                    answer(request);
                }
            });
            return;
        }
        if (fault->kind == "drop") {
            close(nullptr);
            return;
        }
        if (fault->kind == "garble") {
            sendGarbled(si);
            return;
        }
        // Any other kind is a refusal with the fault's code, or kRefusedByTest when that is 0. For
        // Control.auth a `success` of false is also put at the top level of the message.
        reply(request, {{"code", fault->code ? fault->code : ErrorCode::kRefusedByTest}}, 1, "refused by the test",
              si == "Control.auth" ? json{{"success", false}} : json::object());
        return;
    }
    answer(request);
}

// Runs the service between two recounts of the club's strength, then sends pushes, broadcasts and
// the reply in that order. It reads `si` and `rps` afresh because a delayed request comes straight
// here.
void Connection::answer(const json& request) {
    const auto si = request["si"].get<std::string>();
    const json rps = request.contains("rps") && request["rps"].is_object() ? request["rps"] : json::object();
    const auto* entry = Services::find(si);
    if (!entry) {
        std::cerr << "sandbox: unknown service id " << si << "\n";
        reply(request, {{"code", ErrorCode::kUnknownService}}, 1, "unknown service id: " + si, json::object());
        return;
    }
    if (!entry->openBeforeAuth && session_.account.empty()) {
        reply(request, {{"code", ErrorCode::kNotAuthenticated}}, 1, "not authenticated", json::object());
        return;
    }

    Call call(world_, session_, rps);
    // The club's pieces carry the attributes they have, and its strength follows whatever changed its
    // eleven, its equipment or its coach, so every answer sends the figures the client's screens reckon.
    auto recountStrength = [this] {
        // A teamId of 0 means the session has no club yet.
        auto* club = session_.teamId ? world_.club(session_.teamId) : nullptr;
        if (!club || !club->contains("team") || !club->contains("players")) return;
        // Copies taken before the recount, so that the world is marked changed only when a figure
        // really differs, not on every request.
        const json before = {club->value("equipments", json()), (*club)["team"].value("cap", json())};
        Equipment::settleAll(world_, *club);
        Clubs::countLineupInUse(world_, *club);
        const json after = {club->value("equipments", json()), (*club)["team"].value("cap", json())};
        if (after != before) world_.changed();
    };
    try {
        // A morale boost whose half hour is over leaves the club's strength.
        auto* club = session_.teamId ? world_.club(session_.teamId) : nullptr;
        const bool boostOver = club && club->contains("team") && Clubs::endBoost(*club, world_.now(), false);
        // Has to follow endBoost and precede the pushes below, so that they carry the strength
        // without the boost.
        recountStrength();
        if (boostOver) {
            world_.changed();
            call.push("TeamService.userTeamUpdated", (*club)["team"]);
            if (club->contains("coach")) call.push("CoachService.userCoachUpdated", json::array({(*club)["coach"]}));
        }
        // Taken after the first recount, so tellStrength sees only what the handler changed. It
        // stays null when the session had no club before the call, as at login, and then nothing
        // extra is told.
        const json capBefore = club && club->contains("team") ? (*club)["team"].value("cap", json()) : json();
        auto rsp = entry->handler(call);
        recountStrength();
        tellStrength(call, capBefore);
        // Pushes gathered by the call go out on this connection ahead of its reply.
        for (const auto& [pushId, payload] : call.pushes) {
            push(pushId, payload);
        }
        for (const auto& [pushId, payload] : call.broadcasts) {
            if (world_.broadcast) world_.broadcast(pushId, payload);
        }
        if (world_.sweep().on()) {
            sweptReply(request, rsp.is_object() ? std::move(rsp) : json::object(), std::move(call.top));
        } else {
            reply(request, rsp.is_object() ? std::move(rsp) : json::object(), 0, "", std::move(call.top));
        }
    } catch (const ServiceError& error) {
        // A throw from the handler skips the loops above, so pushes it had gathered are not sent.
        // Changes it made to the state before throwing remain and may be saved below.
        reply(request, {{"code", error.code}}, error.status, error.message, std::move(call.top));
    } catch (const std::exception& error) {
        // A malformed value in the state or the request: refuse rather than crash the sandbox.
        reply(request, {{"code", ErrorCode::kBadParameter}}, 1, error.what(), std::move(call.top));
    }
    world_.saveIfChanged();
}

void Connection::tellStrength(Call& call, const json& capBefore) {
    // A club's strength changes with its cards, and the client refreshes the figure it shows (the face, and
    // the stored one the stage list heads its cards with) on a club update. The grants push the club's part
    // before its cards, so a strength that changed with them is told again once the cards are out.
    auto* club = session_.teamId ? world_.club(session_.teamId) : nullptr;
    if (!club || !club->contains("team")) return;
    const auto& team = (*club)["team"];
    const json cap = team.value("cap", json());
    if (capBefore.is_null() || cap == capBefore || cap.is_null()) return;
    // A last push that already shows the new strength is enough. If the strength went from 900 to
    // 950 and a card push followed the team's, it is told once more.
    if (!call.pushes.empty() && call.pushes.back().first == "TeamService.userTeamUpdated" &&
        call.pushes.back().second.value("cap", json()) == cap)
        return;
    call.push("TeamService.userTeamUpdated", {{"cap", cap}, {"maxCap", team.value("maxCap", cap)}});
}

// An `sc` of 0 means success. `top` is merged last, so a key in it replaces one of the same name.
// The closing flush releases pushes held back for Together delivery along with the reply.
void Connection::reply(const json& request, json rsp, int sc, const std::string& sm, json top) {
    json message = {{"t", "response"},  {"si", request["si"]},   {"ri", request.value("ri", json(""))},
                    {"sc", sc},         {"rsp", std::move(rsp)}, {"sm", sm},
                    {"d", world_.now()}};
    for (auto& [key, value] : top.items()) {
        message[key] = value;
    }
    world_.absolutePortraits(message);
    send(encode(session_.messageType, message));
    flush();
}

void Connection::sweptReply(const json& request, json rsp, json top) {
    const auto si = request["si"].get<std::string>();
    // `false` marks a reply; push passes true. With no spoil the answer goes out as usual.
    auto spoil = world_.sweep().next(si, rsp, false);
    if (!spoil) {
        reply(request, std::move(rsp), 0, "", std::move(top));
        return;
    }
    switch (spoil->kind) {
        case Spoil::Kind::Garble: sendGarbled(si); return;
        case Spoil::Kind::UnknownError:
            reply(request, {{"code", Sweep::kUnknownCode}}, 1, "spoiled by the sweep", json::object());
            return;
        // Nothing is flushed either, so with Together delivery the call's pushes stay in `held_`
        // until a later flush.
        case Spoil::Kind::NoAnswer: return;
        case Spoil::Kind::CutOff: {
            // Half the message reaches the client, then the connection ends.
            json message = {{"t", "response"},
                            {"si", si},
                            {"ri", request.value("ri", json(""))},
                            {"sc", 0},
                            {"rsp", std::move(rsp)},
                            {"sm", ""},
                            {"d", world_.now()}};
            std::string bytes = encode(session_.messageType, message);
            // Held pushes go first to keep the order. The half message is then queued directly,
            // since send could hold it back. The write handler closes the connection once the
            // queue is empty.
            flush();
            enqueue(bytes.substr(0, bytes.size() / 2));
            closeWhenWritten_ = true;
            if (!writing_) close(nullptr);
            return;
        }
        default: reply(request, Sweep::apply(*spoil, std::move(rsp)), 0, "", std::move(top)); return;
    }
}

void Connection::sendGarbled(const std::string& serviceId) {
    // The AMF frame announces 16 bytes and carries exactly 16, so the client stays in step with
    // later frames though this one cannot be unpacked. The JSON line breaks off inside `rsp` but
    // still ends in a newline.
    send(session_.messageType == kAmf ? bigEndian(16) + std::string("garbled, not zlib", 16)
                                      : R"({"t":"response","si":")" + serviceId + R"(","sc":0,"rsp":{)" + "\n");
}

void Connection::push(const std::string& serviceId, const json& payload) {
    if (session_.messageType == 0) {
        return;  // the client has not yet said which type it speaks
    }
    json spoilt;
    if (world_.sweep().on()) {
        // A spoilt payload replaces the original; null stands for no change. Unlike a reply, a
        // push is not flushed, so with Together delivery it waits for the next reply.
        if (auto spoil = world_.sweep().next(serviceId, payload, true)) {
            if (spoil->kind == Spoil::Kind::Garble) {
                sendGarbled(serviceId);
                return;
            }
            spoilt = Sweep::apply(*spoil, payload);
        }
    }
    json message = {{"t", "push"},
                    {"si", serviceId},
                    {"sc", 0},
                    {"rsp", json::object()},
                    {"sm", ""},
                    {"d", world_.now()},
                    {"payload", spoilt.is_null() ? payload : spoilt}};
    world_.absolutePortraits(message);
    send(encode(session_.messageType, message));
}

void Connection::drop() {
    close(nullptr);
}

void Connection::send(std::string bytes) {
    if (closed_) {
        return;
    }
    // Together delivery collects bytes until flush, so a client may receive several messages in
    // one piece. In the other modes anything still held goes out first, which keeps the order if
    // the mode was switched meanwhile.
    if (world_.delivery() == World::Delivery::Together) {
        held_ += bytes;
        return;
    }
    flush();
    enqueue(std::move(bytes));
}

void Connection::flush() {
    if (!held_.empty() && !closed_) {
        enqueue(std::exchange(held_, {}));
    }
}

void Connection::enqueue(std::string bytes) {
    // Each byte becomes its own queue entry and so its own write: a message of 300 bytes takes 300
    // writes, which tests a client's handling of partial messages.
    if (world_.delivery() == World::Delivery::ByteByByte) {
        for (char c : bytes) {
            out_.emplace_back(1, c);
        }
    } else {
        out_.push_back(std::move(bytes));
    }
    // Writes on one socket must not overlap or their bytes could mix, so a new one starts only
    // when none is running; otherwise the handler in write picks the entry up.
    if (!writing_ && !out_.empty()) {
        write();
    }
}

void Connection::write() {
    writing_ = true;
    auto self = shared_from_this();
    // The buffer points at the front entry without copying it, so that entry is popped only once
    // the write is over.
    asio::async_write(socket_, asio::buffer(out_.front()), [this, self](std::error_code ec, std::size_t) {
        if (closed_) {
            return;  // the queue was dropped with the connection
        }
        out_.pop_front();
        if (ec) {
            close(nullptr);
            return;
        }
        if (out_.empty()) {
            writing_ = false;
            if (closeWhenWritten_) close(nullptr);
        } else {
            write();
        }
    });
}

// Runs its work once. The flag is set first because closing the socket makes pending handlers
// finish with an error and call close again.
void Connection::close(const char* why) {
    if (closed_) {
        return;
    }
    closed_ = true;
    if (why) {
        std::cerr << "sandbox: closing connection " << session_.connection << ": " << why << "\n";
    }
    // The peer may already be gone, so errors from shutdown and close do not matter.
    std::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    if (session_.teamId) {
        if (auto* club = world_.club(session_.teamId)) {
            // The connection's id is passed along with the club, which may have been opened from
            // another connection too.
            Clubs::stopOnlineGift(world_, *club, session_.connection);
            world_.saveIfChanged();
        }
    }
    // Comes last, after the session's final use of the world, since the owner may let go of the
    // connection here.
    if (onClosed_) {
        onClosed_(session_.connection);
    }
}

}  // namespace sandbox
