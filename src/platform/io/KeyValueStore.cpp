#include "platform/io/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/io/Files.h"

namespace dugout {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    auto text = files::readText(file_);
    if (!text) return;
    auto parsed = json::parse(*text);
    if (parsed.ok() && parsed.value.isObject()) {
        data_ = std::move(parsed.value);
    } else {
        log::warn("settings", "ignoring damaged {}: {}", file_.string(), parsed.ok() ? "not an object" : parsed.error);
    }
}

void KeyValueStore::set(std::string_view key, Value value) {
    data_.set(key, std::move(value));
}

void KeyValueStore::remove(std::string_view key) {
    data_.erase(key);
}

bool KeyValueStore::flush() {
    return files::writeText(file_, json::write(data_));
}

bool KeyValueStore::clear() {
    data_ = Value::object();
    return files::removeFile(file_);
}

}  // namespace dugout
