// The one thread that owns the world. Game connections live on it; web handlers, which run on the
// HTTP library's threads, hand their work to it and wait for the result.
#pragma once

#include <asio.hpp>

#include <exception>
#include <future>
#include <type_traits>

namespace sandbox {

class Loop {
public:
    asio::io_context io;

    template <class F>
    auto call(F f) -> std::invoke_result_t<F> {
        using R = std::invoke_result_t<F>;
        std::promise<R> done;
        asio::post(io, [&] {
            try {
                if constexpr (std::is_void_v<R>) {
                    f();
                    done.set_value();
                } else {
                    done.set_value(f());
                }
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        return done.get_future().get();
    }
};

}  // namespace sandbox
