// Everything the sandbox knows: the saved state (accounts, clubs, web settings), the clock, the chance
// source, the table sources, what was received and which faults are armed. One thread owns it; the web
// threads reach it through the server's loop.
#pragma once

#include "Tables.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace sandbox {

class Sweep;

class World {
public:
    World(std::filesystem::path statePath, Tables tables, std::uint64_t seed);
    ~World();

    // Reads the state file, or starts a new one; false (with the reason on stderr) when the file is
    // there but is not a state, which is never overwritten.
    bool load();
    nlohmann::json& state() { return state_; }
    void changed() { dirty_ = true; }
    void saveIfChanged();
    // A settings row's value as an object (the state keeps each as JSON text, as the login snapshot sends
    // it); an empty object when the row is absent or its value is not an object.
    nlohmann::json setting(int id) const;
    // The same row's value whatever its kind (some settings are lists); null when absent or unreadable.
    nlohmann::json settingValue(int id) const;

    // Server clock in milliseconds since 1970: real time unless a test has set it, and then frozen
    // until it is set or advanced again.
    std::int64_t now() const;
    void setClock(std::int64_t ms) { fixedClock_ = ms; }
    void advanceClock(std::int64_t ms) { fixedClock_ = now() + ms; }
    void realClock() { fixedClock_.reset(); }

    void seed(std::uint64_t seed) { rng_.seed(seed); }
    // Uniform in [lo, hi].
    long long random(long long lo, long long hi);
    // Runs `make` with draws of a stream of its own, seeded by `stream`, and leaves the world's stream where it
    // was: what it makes is the same whenever it is made, and the draws that follow are those they would be.
    template <class Make>
    void drawApart(std::uint64_t stream, Make&& make) {
        const auto kept = rng_;
        rng_.seed(stream);
        make();
        rng_ = kept;
    }
    const Tables& tables() const { return tables_; }

    // "http://127.0.0.1:port" of the web side, known once it listens; a URL in the state that begins
    // with "/" is below it.
    void setWebRoot(std::string root) { webRoot_ = std::move(root); }
    const std::string& webRoot() const { return webRoot_; }
    std::string absoluteUrl(const std::string& url) const;
    // A club's portrait is kept below the web side and goes out as a full address, as the real server's do:
    // every "figureurl" (and a chat line's "userTeamFigureURL") member in the message, at any depth.
    void absolutePortraits(nlohmann::json& message) const;

    // Accounts and clubs. An account appears the first time it authenticates, with no club.
    nlohmann::json& account(const std::string& name);
    nlohmann::json* club(std::int64_t teamId);
    std::int64_t createClub(const std::string& account, const std::string& teamName, int lineupId);

    // Sends a push to every logged-in connection; set by the game server once it listens.
    std::function<void(const std::string& serviceId, const nlohmann::json& payload)> broadcast;

    // What peers sent, for tests to assert on.
    void record(nlohmann::json entry);
    nlohmann::json received(const std::string& serviceId) const;
    void clearReceived() { received_.clear(); }

    // Faults that tests arm for the next requests.
    struct Fault {
        std::string kind;     // "refuse", "stall", "late", "garble" or "drop"
        std::string service;  // only requests with this service id; empty for any
        int count = 1;
        int code = 0;     // the error code of a refusal
        int delay = 500;  // how long a late answer is held, in milliseconds of real time
    };
    void arm(Fault fault) { faults_.push_back(std::move(fault)); }
    void disarm() { faults_.clear(); }
    std::optional<Fault> takeFault(const std::string& serviceId);

    // How bytes go to game clients, so that a client meets every way its messages can be split:
    // as they are made; each byte in a write of its own; or held and written in one piece with the
    // next reply (the greeting too, on a connection made meanwhile).
    enum class Delivery { Normal, ByteByByte, Together };
    void setDelivery(Delivery delivery) { delivery_ = delivery; }
    Delivery delivery() const { return delivery_; }

    // The reply sweep, off until a test starts it.
    Sweep& sweep() { return *sweep_; }

private:
    void seedDefaults();

    std::filesystem::path statePath_;
    Tables tables_;
    nlohmann::json state_;
    bool dirty_ = false;
    std::optional<std::int64_t> fixedClock_;
    std::mt19937_64 rng_;
    std::deque<nlohmann::json> received_;
    std::deque<Fault> faults_;
    std::int64_t receivedSeq_ = 0;
    std::string webRoot_;
    Delivery delivery_ = Delivery::Normal;
    std::unique_ptr<Sweep> sweep_;
};

}  // namespace sandbox
