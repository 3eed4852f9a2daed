// Reusable objects of one type: borrowing gives back the oldest returned object, or makes a new one.
// Nothing resets an object on its way back, so a borrower takes it as it was returned.
#pragma once

#include <deque>
#include <memory>
#include <utility>

namespace dugout {

template <class T>
class ObjectPool {
public:
    // The one pool of T for the process.
    static ObjectPool& getObjectPool() {
        static ObjectPool pool;
        return pool;
    }

    // The oldest returned object (the arguments are then unused), else a new one made from them.
    template <class... Args>
    std::shared_ptr<T> borrowObject(Args&&... args) {
        if (!list_.empty()) {
            auto object = std::move(list_.front());
            list_.pop_front();
            return object;
        }
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    // No check for an object returned twice: it then comes back twice.
    void returnObject(std::shared_ptr<T> value) { list_.push_back(std::move(value)); }
    template <class List>
    void returnObjectList(const List& arr) {
        for (const auto& v : arr) list_.push_back(v);
    }
    std::size_t length() const { return list_.size(); }
    void clear() { list_.clear(); }

private:
    std::deque<std::shared_ptr<T>> list_;
};

}  // namespace dugout
