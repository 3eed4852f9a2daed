// The one type through which wire and table data is read: null, bool, number, string, array, object,
// and the byte arrays and dates that the binary message format carries.
//
// Every accessor is total. A missing member, an index out of range or a mistyped value gives the neutral
// value (0, false, "", an empty list) instead of failing, so `msg["team"]["fp"].asInt()` is 0 when the
// server left "team" out. The server sends most values as text, so a numeric string reads as its number,
// and a number reads as its shortest text. Integers up to 64 bits are kept exactly; other numbers are
// doubles. Objects keep their members in insertion order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace dugout {

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object, Bytes, Date };

    struct Member;
    using Array = std::vector<Value>;
    using Members = std::vector<Member>;
    using Bytes = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T n) : data_(fromInteger(n)) {}
    Value(double d) : data_(d) {}
    Value(float f) : data_(static_cast<double>(f)) {}
    Value(const char* s) : data_(std::string(s ? s : "")) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Bytes b) : data_(std::move(b)) {}

    // An array of the given elements: Value::array({1, "two", 3.5}).
    static Value array(std::initializer_list<Value> elements = {});
    // An object of the given members, in this order: Value::object({{"id", 7}, {"name", "x"}}).
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> members = {});
    // A date as milliseconds since 1970-01-01 UTC; it reads as that number.
    static Value date(double millisSinceEpoch);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isInteger() const;  // a number held as an exact 64-bit integer
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isDate() const { return type() == Type::Date; }

    // Numbers: a bool reads as 0 or 1, a numeric string (surrounding spaces allowed) as its number,
    // a date as its milliseconds, anything else as 0. asInt() wraps to 32 bits like toInt().
    std::int32_t asInt() const;
    std::int64_t asInt64() const;
    double asNumber() const;
    // True for a number or a date that holds NaN (which asNumber() reads as 0).
    bool isNaN() const;
    // True for true, a non-zero number, or a string that reads "true" or as a non-zero number.
    bool asBool() const;
    // A string as it is; a number as its shortest text (integers without a decimal point); a bool as
    // "true" or "false"; anything else as "".
    std::string asString() const;
    // The held string without copying, or "" for any other type.
    const std::string& stringRef() const;
    const Bytes& bytes() const;

    // Array elements and object members; an empty list for other types.
    const Array& elements() const;
    const Members& members() const;
    // Number of elements, members or bytes; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // A member or element, or a shared null when absent. Never inserts.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;
    bool has(std::string_view key) const;

    // Building. set() and push() turn a null into an object or array first; on any other type they
    // replace the value. set() keeps an existing member's place.
    Value& set(std::string_view key, Value value);
    Value& push(Value value);
    // The member to fill in, added as null when absent (turning this into an object as set() does).
    Value& member(std::string_view key);
    // A mutable member or element, or nullptr when absent.
    Value* find(std::string_view key);
    Value* at(std::size_t index);
    bool erase(std::string_view key);
    void clear();  // an empty container or string of the same type; a null for other values

    // Deep equality; numbers compare by value, object members regardless of order.
    bool operator==(const Value& other) const;

private:
    struct Object;
    struct Date {
        double millis = 0;
    };
    struct ObjectPtr {
        std::unique_ptr<Object> p;
        ObjectPtr();
        ObjectPtr(const ObjectPtr& other);
        ObjectPtr(ObjectPtr&&) noexcept;
        ObjectPtr& operator=(const ObjectPtr& other);
        ObjectPtr& operator=(ObjectPtr&&) noexcept;
        ~ObjectPtr();
    };
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, ObjectPtr, Bytes, Date>;

    Object& ensureObject();
    const Object* objectData() const;

    // The variant is built in place rather than assigned after a default construction: GCC 12 otherwise
    // takes the storage of a temporary Value for uninitialised where it is moved from.
    template <class T>
    static Data fromInteger(T n) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (n > static_cast<T>(INT64_MAX)) return Data(std::in_place_type<double>, static_cast<double>(n));
        }
        return Data(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(n));
    }

    Data data_;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace dugout
