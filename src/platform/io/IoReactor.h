// The one place the application loop drives all I/O from: every socket, HTTP client, sound player and
// native extension registers here while it lives, and IoReactor::poll() polls each of them once.
//
// Main thread only. An object destroyed or created by a handler during a poll is skipped or waits for
// the next poll, never polled after it is gone.
#pragma once

#include <cstdint>
#include <functional>

namespace dugout {

class IoReactor {
public:
    // Polls every registered object once, in the order they registered. Called once a frame.
    static void poll();
    static std::size_t size();

    // Keeps `poll` registered for as long as it lives.
    class Registration {
    public:
        explicit Registration(std::function<void()> poll);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        std::uint64_t id_;
    };
};

}  // namespace dugout
