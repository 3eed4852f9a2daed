// A keyed map that remembers the order in which its keys were first stored.
//
// Storing under a present key keeps its place; remove takes it out of the order; changeKey swaps two places.
// Every walk over the map (keys, values, getValueByIndex, containsValue, putAll, toString) follows that order.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace soccerengine {

template <class K, class V>
class HashMap {
public:
    // Stores value under key; a new key takes the last place. Returns the value replaced, if any.
    std::optional<V> put(const K& key, V value) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            keys_.push_back(key);
            values_.emplace(key, std::move(value));
            return std::nullopt;
        }
        std::optional<V> old = std::move(it->second);
        it->second = std::move(value);
        return old;
    }

    V* getValue(const K& key) {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    const V* getValue(const K& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    std::optional<V> remove(const K& key) {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        std::optional<V> old = std::move(it->second);
        values_.erase(it);
        keys_.erase(std::find(keys_.begin(), keys_.end(), key));
        return old;
    }

    bool containsKey(const K& key) const { return values_.count(key) != 0; }

    bool containsValue(const V& value) const {
        for (const K& k : keys_)
            if (values_.at(k) == value) return true;
        return false;
    }

    // The map's own key list, in order.
    const std::vector<K>& keys() const { return keys_; }

    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(keys_.size());
        for (const K& k : keys_) out.push_back(values_.at(k));
        return out;
    }

    // The value under the index-th key; none past the end, and none for the neutral key (0 or the empty text).
    const V* getValueByIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(keys_.size())) return nullptr;
        const K& key = keys_[index];
        if (key == K{}) return nullptr;
        return getValue(key);
    }

    // Makes this map a copy of the other, in the other's order.
    void putAll(const HashMap& other) {
        clear();
        for (const K& k : other.keys_) put(k, other.values_.at(k));
    }

    void changeKey(const K& key1, const K& key2) {
        auto a = std::find(keys_.begin(), keys_.end(), key1);
        auto b = std::find(keys_.begin(), keys_.end(), key2);
        if (a != keys_.end() && b != keys_.end()) std::iter_swap(a, b);
    }

    void clear() {
        keys_.clear();
        values_.clear();
    }

    int length() const { return static_cast<int>(keys_.size()); }
    bool isEmpty() const { return length() < 1; }

    // A debug listing; `text` turns a value into its line.
    template <class F>
    std::string toString(F&& text) const {
        std::string out = "=======HashMap=======\n";
        if (keys_.empty()) out += "Empty";
        for (const K& k : keys_) out += text(values_.at(k)) + "\n";
        out += "============END==============";
        return out;
    }
    std::string toString() const {
        return toString([](const V& v) { return fmt::format("{}", v); });
    }

private:
    std::vector<K> keys_;
    std::unordered_map<K, V> values_;
};

}  // namespace soccerengine
