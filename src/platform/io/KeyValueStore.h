// The device's local key-value store: settings and one-time flags that outlive the process.
//
// Changes stay in memory until flush(), which writes the whole store atomically, so a crash mid-write
// keeps the previous store. A damaged file reads as an empty store.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/data/Value.h"

namespace dugout {

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    const Value& get(std::string_view key) const { return data_[key]; }
    bool has(std::string_view key) const { return data_.has(key); }
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    const Value& all() const { return data_; }

    // Writes the store to the device now; false when that failed (the store in memory is kept).
    bool flush();
    // Removes every key, in memory and on the device.
    bool clear();

private:
    std::filesystem::path file_;
    Value data_ = Value::object();
};

}  // namespace dugout
