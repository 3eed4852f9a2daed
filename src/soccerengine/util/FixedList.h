// A list of at most N elements that lives in place, for the lists a round builds (players near a point,
// candidates for a pass): no heap allocation in the round loop.
#pragma once

#include <array>
#include <cstddef>

namespace soccerengine {

template <class T, std::size_t N>
class FixedList {
public:
    // Elements past the capacity are dropped; the engine's lists are bounded by the eleven starters.
    void push_back(const T& value) {
        if (size_ < N) items_[size_++] = value;
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    int length() const { return static_cast<int>(size_); }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace soccerengine
