// The outcome of reading outside data: a value, or the reason it could not be read.
//
// The platform never throws to the game; a parser, decoder or decompressor returns one of these.
#pragma once

#include <string>
#include <utility>

namespace dugout {

template <class T>
struct Result {
    T value{};
    std::string error;  // empty on success

    static Result success(T v) { return Result{std::move(v), {}}; }
    static Result failure(std::string why) { return Result{T{}, why.empty() ? "failed" : std::move(why)}; }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace dugout
