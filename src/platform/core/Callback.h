// The one callback type of the game: a function bound to an owner.
//
// A callback does nothing once its owner is destroyed or disposed, so a reply that arrives after its screen
// has closed, or a tween that outlives its sprite, is harmless. Two callbacks bound to the same owner and
// the same member function compare equal, which lets an event bus refuse a second registration and remove
// a handler by naming it again. Callbacks made from lambdas compare equal only to their own copies.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace dugout {

namespace detail {
inline std::uint64_t nextCallbackId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;

    // A member function of an owner already held by a shared pointer.
    template <class T, class R>
    Callback(const std::shared_ptr<T>& owner, R (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, T>, "a callback's owner must be a dugout::Object");
        bindOwner(owner);
        static_assert(sizeof(method) <= sizeof(methodKey_));
        std::memcpy(methodKey_.data(), &method, sizeof(method));
        T* raw = owner.get();
        fn_ = [raw, method](Args... args) { (raw->*method)(std::forward<Args>(args)...); };
    }

    // A member function of `this`, from inside the owner (after construction).
    template <class T, class R>
    Callback(T* owner, R (T::*method)(Args...)) : Callback(sharedFrom(owner), method) {}

    // Any function, alive as long as the owner is. Each call to bind makes a distinct handler.
    template <class T, class F>
    static Callback bind(const std::shared_ptr<T>& owner, F&& function) {
        static_assert(std::is_base_of_v<Object, T>, "a callback's owner must be a dugout::Object");
        Callback cb;
        cb.bindOwner(owner);
        cb.lambdaId_ = detail::nextCallbackId();
        cb.fn_ = adapt(std::forward<F>(function));
        return cb;
    }
    template <class T, class F>
    static Callback bind(T* owner, F&& function) {
        return bind(sharedFrom(owner), std::forward<F>(function));
    }

    // A function with no owner: for the process-wide parts that outlive every screen.
    template <class F>
    static Callback unowned(F&& function) {
        Callback cb;
        cb.unowned_ = true;
        cb.lambdaId_ = detail::nextCallbackId();
        cb.fn_ = adapt(std::forward<F>(function));
        return cb;
    }

    // True when calling would run the function.
    bool live() const {
        if (!fn_) return false;
        if (unowned_) return true;
        auto owner = owner_.lock();
        return owner && !owner->isDisposed();
    }
    explicit operator bool() const { return live(); }

    // Runs the function unless the owner has gone. The owner is kept alive for the length of the call.
    void operator()(Args... args) const {
        if (!fn_) return;
        std::shared_ptr<Object> keep;
        if (!unowned_) {
            keep = owner_.lock();
            if (!keep || keep->isDisposed()) return;
        }
        auto fn = fn_;  // the call may reassign this callback
        fn(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        return ownerKey_ == other.ownerKey_ && lambdaId_ == other.lambdaId_ && methodKey_ == other.methodKey_;
    }

    // What identifies a handler: its owner and method (or its own id, for one made from a lambda).
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        std::uint64_t lambda = 0;
        bool operator==(const Key&) const = default;
    };
    Key key() const { return fn_ ? Key{ownerKey_, methodKey_, lambdaId_} : Key{}; }

    // The owner this callback is bound to, or null.
    const void* ownerKey() const { return ownerKey_; }
    void reset() { *this = Callback(); }

private:
    template <class T>
    void bindOwner(const std::shared_ptr<T>& owner) {
        owner_ = std::static_pointer_cast<Object>(owner);
        ownerKey_ = static_cast<const Object*>(owner.get());
    }

    // Lets a handler that takes fewer arguments (or none) stand where more are given.
    template <class F>
    static std::function<void(Args...)> adapt(F&& function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return [f = std::forward<F>(function)](Args... args) mutable { f(std::forward<Args>(args)...); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a callback must take its arguments or none");
            return [f = std::forward<F>(function)](Args...) mutable { f(); };
        }
    }

    std::weak_ptr<Object> owner_;
    const void* ownerKey_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodKey_{};
    std::uint64_t lambdaId_ = 0;
    bool unowned_ = false;
    std::function<void(Args...)> fn_;
};

}  // namespace dugout
