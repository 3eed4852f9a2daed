/*
 * Stores a dynamically typed value in a variant and converts between its types on reading. Const
 * accessors look at the held alternative and fall back to a neutral result or a shared empty
 * object, while the building methods replace a value of the wrong type and then return a reference
 * into the container. Object members live in a vector that gives their order; lookups by key go
 * through Object::find(), which adds a hash index for larger objects. Text becomes a number in
 * parseNumber() alone, so the numeric and boolean readers agree on what counts as one.
 */
#include "platform/data/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/core/Num.h"

namespace dugout {

// Members in order, with a hash index built on first lookup once an object is large enough for a linear
// search to matter (configuration tables hold thousands of members).
struct Value::Object {
    Members members;
    // Maps a key to its position in members. It is mutable because find() is const, so even a
    // const lookup may write here. It means something only while indexed is true.
    mutable std::unordered_map<std::string, std::size_t> index;
    mutable bool indexed = false;

    static constexpr std::size_t kIndexFrom = 16;

    // Gives the position of a key. Both ways of searching yield the first match, since emplace()
    // does not overwrite an entry that is already there.
    std::optional<std::size_t> find(std::string_view key) const {
        if (members.size() < kIndexFrom) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].key == key) return i;
            }
            return std::nullopt;
        }
        if (!indexed) {
            index.clear();
            index.reserve(members.size());
            for (std::size_t i = 0; i < members.size(); ++i) index.emplace(members[i].key, i);
            indexed = true;
        }
        auto it = index.find(std::string(key));
        if (it == index.end()) return std::nullopt;
        return it->second;
    }

    // Appends without looking for the key, so callers must have called find() first to keep keys
    // unique. An index that exists is extended at once; otherwise the next find() on 16 or more
    // members builds it from the whole list.
    Value& add(std::string_view key, Value value) {
        members.push_back({std::string(key), std::move(value)});
        if (indexed) index.emplace(members.back().key, members.size() - 1);
        return members.back().value;
    }

    void remove(std::size_t i) {
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
        // Erasing shifts each later member down by one, so the stored positions are stale. The
        // index is dropped here and rebuilt by a later lookup if the object is still large enough.
        indexed = false;
        index.clear();
    }
};

Value::ObjectPtr::ObjectPtr() : p(std::make_unique<Object>()) {}
Value::ObjectPtr::ObjectPtr(const ObjectPtr& other) : p(std::make_unique<Object>()) {
    // Only the members are copied; the copy builds its own index when it needs one. A moved-from
    // source holds a null pointer and is copied as an empty object.
    p->members = other.p ? other.p->members : Members{};
}
Value::ObjectPtr& Value::ObjectPtr::operator=(const ObjectPtr& other) {
    // The copy is complete before the old object is released, so assigning from a value nested
    // inside this one works.
    if (this != &other) *this = ObjectPtr(other);
    return *this;
}
// These are defaulted here rather than in the header because unique_ptr needs the complete Object
// type to destroy it.
Value::ObjectPtr::ObjectPtr(ObjectPtr&&) noexcept = default;
Value::ObjectPtr& Value::ObjectPtr::operator=(ObjectPtr&&) noexcept = default;
Value::ObjectPtr::~ObjectPtr() = default;

namespace {

// Accessors that return references point at these when there is nothing to return, so they need no
// temporary that would dangle.
const Value kNull;
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Members kEmptyMembers;
const Value::Bytes kEmptyBytes;

std::string_view trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A number written as text: an exact integer when it is one, else a finite double.
struct Parsed {
    bool ok = false;
    // Check this before using i: for "3.7" the integer attempt stops at the point and leaves 3 in
    // i, while the real value is in d.
    bool integer = false;
    std::int64_t i = 0;
    double d = 0;
};

// Tries an exact integer first, then a double, and demands that the whole trimmed text is used. "
// +42 " gives the integer 42, "1e3" the double 1000, and "12px" fails. "9223372036854775808" is
// one too large for 64 bits and so becomes a double.
Parsed parseNumber(std::string_view text) {
    std::string_view s = trimmed(text);
    // from_chars() accepts a minus sign but not a leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return {};
    const char* end = s.data() + s.size();
    Parsed p;
    auto [ip, iec] = std::from_chars(s.data(), end, p.i);
    if (iec == std::errc() && ip == end) {
        p.ok = p.integer = true;
        p.d = static_cast<double>(p.i);
        return p;
    }
    // from_chars takes "inf" and "nan", which no server value means.
    for (char c : s) {
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return {};
    }
    auto [dp, dec] = std::from_chars(s.data(), end, p.d);
    // Text too large for a double, such as "1e400", ends here as an error instead of becoming
    // infinity.
    if (dec != std::errc() || dp != end || !std::isfinite(p.d)) return {};
    p.ok = true;
    return p;
}

std::string numberText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    if (d == 0) return "0";  // also for -0
    char buf[64];
    // Without a precision, to_chars() writes the shortest text that reads back as the same double:
    // 5.0 gives "5" and 0.1 gives "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

}  // namespace

Value Value::array(std::initializer_list<Value> elements) {
    Value v;
    v.data_ = Array(elements);
    return v;
}

Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value v;
    v.data_ = ObjectPtr();
    // Going through set() keeps keys unique: {"a", 1}, {"b", 2}, {"a", 3} gives a = 3 followed by
    // b = 2.
    for (const auto& [key, value] : members) v.set(key, value);
    return v;
}

Value Value::date(double millisSinceEpoch) {
    Value v;
    v.data_ = Date{millisSinceEpoch};
    return v;
}

Value::Type Value::type() const {
    // The case numbers are positions in the Data variant. Reordering its alternatives means
    // changing this switch and the other uses of data_.index(). Positions 2 and 3, the integer and
    // the double, are both reported as Number.
    switch (data_.index()) {
        case 0: return Type::Null;
        case 1: return Type::Bool;
        case 2:
        case 3: return Type::Number;
        case 4: return Type::String;
        case 5: return Type::Array;
        case 6: return Type::Object;
        case 7: return Type::Bytes;
        default: return Type::Date;
    }
}

bool Value::isInteger() const {
    return std::holds_alternative<std::int64_t>(data_);
}

const Value::Object* Value::objectData() const {
    const auto* o = std::get_if<ObjectPtr>(&data_);
    return o ? o->p.get() : nullptr;
}

// Whatever non-object value was held is discarded, so this belongs in building methods only.
Value::Object& Value::ensureObject() {
    if (!std::holds_alternative<ObjectPtr>(data_)) data_ = ObjectPtr();
    auto& o = std::get<ObjectPtr>(data_).p;
    if (!o) o = std::make_unique<Object>();  // a moved-from object
    return *o;
}

std::int64_t Value::asInt64() const {
    // Integers skip the detour through double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992. Numeric strings keep the same precision through
    // Parsed::i.
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    if (const auto* b = std::get_if<bool>(&data_)) return *b ? 1 : 0;
    if (const auto* s = std::get_if<std::string>(&data_)) {
        Parsed p = parseNumber(*s);
        if (!p.ok) return 0;
        return p.integer ? p.i : toInt64(p.d);
    }
    return toInt64(asNumber());
}

std::int32_t Value::asInt() const {
    // The cast keeps the low 32 bits: 4294967297 reads as 1, and 3000000000 as -1294967296.
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<std::int32_t>(*i);
    if (const auto* s = std::get_if<std::string>(&data_)) {
        Parsed p = parseNumber(*s);
        if (!p.ok) return 0;
        return p.integer ? static_cast<std::int32_t>(p.i) : toInt(p.d);
    }
    return toInt(asNumber());
}

double Value::asNumber() const {
    switch (data_.index()) {
        case 1: return std::get<bool>(data_) ? 1 : 0;
        case 2: return static_cast<double>(std::get<std::int64_t>(data_));
        case 3: {
            double d = std::get<double>(data_);
            return std::isnan(d) ? 0 : d;
        }
        case 4: {
            Parsed p = parseNumber(std::get<std::string>(data_));
            return p.ok ? p.d : 0;
        }
        case 8: return std::get<Date>(data_).millis;
        default: return 0;
    }
}

bool Value::isNaN() const {
    if (data_.index() == 3) return std::isnan(std::get<double>(data_));
    if (data_.index() == 8) return std::isnan(std::get<Date>(data_).millis);
    return false;
}

bool Value::asBool() const {
    switch (data_.index()) {
        case 1: return std::get<bool>(data_);
        case 2: return std::get<std::int64_t>(data_) != 0;
        // Reading through asNumber() makes NaN false; compared directly, NaN != 0 would be true.
        case 3: return asNumber() != 0;
        case 4: {
            std::string_view s = trimmed(std::get<std::string>(data_));
            // The word must match in lower case. Other text counts only as a number, so "0" and
            // "yes" are false and " 2.5 " is true.
            if (s == "true") return true;
            Parsed p = parseNumber(s);
            return p.ok && p.d != 0;
        }
        default: return false;
    }
}

std::string Value::asString() const {
    switch (data_.index()) {
        case 1: return std::get<bool>(data_) ? "true" : "false";
        case 2: return std::to_string(std::get<std::int64_t>(data_));
        case 3: return numberText(std::get<double>(data_));
        case 4: return std::get<std::string>(data_);
        case 8: return numberText(std::get<Date>(data_).millis);
        default: return {};
    }
}

const std::string& Value::stringRef() const {
    const auto* s = std::get_if<std::string>(&data_);
    return s ? *s : kEmptyString;
}

const Value::Bytes& Value::bytes() const {
    const auto* b = std::get_if<Bytes>(&data_);
    return b ? *b : kEmptyBytes;
}

const Value::Array& Value::elements() const {
    const auto* a = std::get_if<Array>(&data_);
    return a ? *a : kEmptyArray;
}

const Value::Members& Value::members() const {
    const Object* o = objectData();
    return o ? o->members : kEmptyMembers;
}

std::size_t Value::size() const {
    if (const auto* a = std::get_if<Array>(&data_)) return a->size();
    if (const Object* o = objectData()) return o->members.size();
    if (const auto* b = std::get_if<Bytes>(&data_)) return b->size();
    return 0;
}

const Value& Value::operator[](std::string_view key) const {
    const Object* o = objectData();
    if (!o) return kNull;
    auto i = o->find(key);
    return i ? o->members[*i].value : kNull;
}

const Value& Value::operator[](std::size_t index) const {
    const auto* a = std::get_if<Array>(&data_);
    return a && index < a->size() ? (*a)[index] : kNull;
}

bool Value::has(std::string_view key) const {
    const Object* o = objectData();
    return o && o->find(key).has_value();
}

// The value is taken by copy or move before anything changes, so v.set("b", v["a"]) works even
// when the member list reallocates. The returned reference holds only until members are next added
// or removed.
Value& Value::set(std::string_view key, Value value) {
    Object& o = ensureObject();
    if (auto i = o.find(key)) return o.members[*i].value = std::move(value);
    return o.add(key, std::move(value));
}

Value& Value::push(Value value) {
    if (!std::holds_alternative<Array>(data_)) data_ = Array();
    auto& a = std::get<Array>(data_);
    a.push_back(std::move(value));
    return a.back();
}

// Unlike set(), this leaves an existing value untouched, so nested objects can be filled in over
// several calls.
Value& Value::member(std::string_view key) {
    Object& o = ensureObject();
    if (auto i = o.find(key)) return o.members[*i].value;
    return o.add(key, Value());
}

Value* Value::find(std::string_view key) {
    auto* op = std::get_if<ObjectPtr>(&data_);
    // Uses get_if() rather than ensureObject() so that a lookup never changes the type. A
    // moved-from object counts as having no members.
    if (!op || !op->p) return nullptr;
    auto i = op->p->find(key);
    return i ? &op->p->members[*i].value : nullptr;
}

Value* Value::at(std::size_t index) {
    auto* a = std::get_if<Array>(&data_);
    return a && index < a->size() ? &(*a)[index] : nullptr;
}

bool Value::erase(std::string_view key) {
    auto* op = std::get_if<ObjectPtr>(&data_);
    if (!op || !op->p) return false;
    auto i = op->p->find(key);
    if (!i) return false;
    op->p->remove(*i);
    return true;
}

void Value::clear() {
    switch (type()) {
        case Type::Array: data_ = Array(); break;
        case Type::Object: data_ = ObjectPtr(); break;
        case Type::Bytes: data_ = Bytes(); break;
        case Type::String: data_ = std::string(); break;
        default: data_ = std::monostate(); break;
    }
}

bool Value::operator==(const Value& other) const {
    Type t = type();
    if (t != other.type()) return false;
    switch (t) {
        case Type::Null: return true;
        case Type::Bool: return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Type::Number:
            // Two integers are compared exactly. If either is a double both go through double, so
            // 5 equals 5.0. The string "5" has already been ruled out by its type.
            if (isInteger() && other.isInteger()) return asInt64() == other.asInt64();
            return asNumber() == other.asNumber();
        case Type::String: return stringRef() == other.stringRef();
        case Type::Array: return elements() == other.elements();
        case Type::Bytes: return bytes() == other.bytes();
        case Type::Date: return asNumber() == other.asNumber();
        case Type::Object: {
            if (size() != other.size()) return false;
            // Keys are unique and the sizes match, so finding each member of one side in the other
            // is enough. The pointer is null only for a moved-from object; its size is 0, so the
            // loop does not run.
            const Object* o = other.objectData();
            for (const Member& m : members()) {
                auto i = o->find(m.key);
                if (!i || !(o->members[*i].value == m.value)) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace dugout
