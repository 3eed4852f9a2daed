/*
 * Turns a JSON tree into AMF3 bytes and back. Writing is one recursive walk that appends to a
 * single buffer and spells out each string, array and object in full, so it keeps no tables.
 * Reading moves one cursor through the input and fills three tables (strings, objects, traits),
 * since later bytes may name an earlier entry by its index; the order in which entries are added
 * is therefore part of the format. Bad input throws inside the reader, and decode turns that into
 * an empty result.
 */
#include "Amf3.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace sandbox {
namespace {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
};

// The range of a signed 29-bit integer, -268435456 to 268435455. Whole numbers outside it travel
// as doubles.
constexpr std::int64_t kIntMin = -(1 << 28);
constexpr std::int64_t kIntMax = (1 << 28) - 1;

class Writer {
public:
    std::string out;

    // Seven bits go in each byte, high bits first, with 0x80 meaning that another byte follows.
    // 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44.
    void u29(std::uint32_t v) {
        // Cuts a negative number to its 29-bit two's complement: -1 becomes 0x1FFFFFFF.
        v &= 0x1FFFFFFF;
        if (v < 0x80) {
            out += static_cast<char>(v);
        } else if (v < 0x4000) {
            out += static_cast<char>((v >> 7) | 0x80);
            out += static_cast<char>(v & 0x7F);
        } else if (v < 0x200000) {
            out += static_cast<char>((v >> 14) | 0x80);
            out += static_cast<char>(((v >> 7) & 0x7F) | 0x80);
            out += static_cast<char>(v & 0x7F);
        } else {
            // A fourth byte needs no continuation flag and carries eight bits, so the shifts here
            // are 22, 15 and 8 rather than multiples of seven.
            out += static_cast<char>((v >> 22) | 0x80);
            out += static_cast<char>(((v >> 15) & 0x7F) | 0x80);
            out += static_cast<char>(((v >> 8) & 0x7F) | 0x80);
            out += static_cast<char>(v & 0xFF);
        }
    }

    void text(std::string_view s) {  // a string without its marker, always inline
        // The low bit 1 says that the bytes follow here, and the length sits above it: "abc" gets
        // the header 7.
        u29(static_cast<std::uint32_t>(s.size() << 1) | 1);
        out += s;
    }

    // Writes its own marker, unlike text(), then the IEEE bits with the most significant byte
    // first.
    void number(double d) {
        out += static_cast<char>(kDouble);
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) {
            out += static_cast<char>((bits >> shift) & 0xFF);
        }
    }

    void integral(std::int64_t v) {
        if (v >= kIntMin && v <= kIntMax) {
            out += static_cast<char>(kInteger);
            u29(static_cast<std::uint32_t>(v));
        } else {
            number(static_cast<double>(v));
        }
    }

    void value(const nlohmann::json& v) {
        switch (v.type()) {
            case nlohmann::json::value_t::null:
            case nlohmann::json::value_t::discarded: out += static_cast<char>(kNull); break;
            case nlohmann::json::value_t::boolean: out += static_cast<char>(v.get<bool>() ? kTrue : kFalse); break;
            case nlohmann::json::value_t::number_integer: integral(v.get<std::int64_t>()); break;
            case nlohmann::json::value_t::number_unsigned: {
                auto u = v.get<std::uint64_t>();
                // Compared while still unsigned: a value above the signed 64-bit maximum would
                // turn negative in the cast and could pass for a small integer.
                if (u <= static_cast<std::uint64_t>(kIntMax)) {
                    integral(static_cast<std::int64_t>(u));
                } else {
                    number(static_cast<double>(u));
                }
                break;
            }
            case nlohmann::json::value_t::number_float: number(v.get<double>()); break;
            case nlohmann::json::value_t::string:
                out += static_cast<char>(kString);
                text(v.get_ref<const std::string&>());
                break;
            case nlohmann::json::value_t::binary:
            case nlohmann::json::value_t::array:
                out += static_cast<char>(kArray);
                u29(static_cast<std::uint32_t>(v.size() << 1) | 1);
                text("");  // no associative part
                for (const auto& item : v) {
                    value(item);
                }
                break;
            case nlohmann::json::value_t::object:
                out += static_cast<char>(kObject);
                // 0x0B is binary 1011: inline object, inline traits, not externalizable, dynamic.
                // The sealed count above those four bits is zero, so each member follows as a key
                // and a value.
                u29(0x0B);  // inline traits, dynamic, no sealed members
                text("");   // anonymous class
                for (const auto& [key, item] : v.items()) {
                    if (key.empty()) {
                        continue;  // the empty key ends the member list, so it cannot be sent
                    }
                    text(key);
                    value(item);
                }
                text("");
                break;
        }
    }
};

// The shape of an object, which later objects can reuse by index. The order of the sealed names
// matters, because their values arrive in that order without keys.
struct Traits {
    std::vector<std::string> sealed;
    bool dynamic = false;
    bool externalizable = false;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    // The root is read at depth 0 and each array or object adds one for its children, which bounds
    // the recursion that the input can cause.
    nlohmann::json value(int depth) {
        if (depth > Amf3::kMaxDepth) {
            throw std::runtime_error("nested too deep");
        }
        auto marker = byte();
        switch (marker) {
            case kUndefined:
            case kNull: return nullptr;
            case kFalse: return false;
            case kTrue: return true;
            case kInteger: {
                auto v = u29();
                // Bit 28 is the sign, so it is copied into the three bits above: 0x1FFFFFFF
                // becomes 0xFFFFFFFF, which is -1.
                return static_cast<std::int32_t>(v & 0x10000000 ? v | 0xE0000000 : v);
            }
            case kDouble: return finite(number());
            case kString: return text();
            case kXmlDoc:
            case kXml: return xml();
            case kDate: return date();
            case kArray: return array(depth);
            case kObject: return object(depth);
            case kByteArray: return byteArray();
            default: throw std::runtime_error("unknown marker");
        }
    }

    bool atEnd() const { return pos_ == in_.size(); }

private:
    std::uint8_t byte() {
        if (pos_ >= in_.size()) {
            throw std::runtime_error("cut short");
        }
        return static_cast<std::uint8_t>(in_[pos_++]);
    }

    std::string_view take(std::size_t n) {
        // Compares with what is left instead of adding n to the position, so a large length cannot
        // wrap around. The position never passes the end, so the subtraction cannot either.
        if (n > in_.size() - pos_) {
            throw std::runtime_error("cut short");
        }
        auto s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }

    std::uint32_t u29() {
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            auto b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) {
                return v;
            }
        }
        // After three bytes with the flag set, 21 bits are held; the fourth byte gives all eight
        // of its bits, making 29.
        return (v << 8) | byte();
    }

    double number() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | byte();
        }
        return std::bit_cast<double>(bits);
    }

    nlohmann::json finite(double d) {
        if (!std::isfinite(d)) {
            return nullptr;  // JSON has no NaN or infinity
        }
        return d;
    }

    // A header with low bit 0 is an index into the strings read so far; with low bit 1 it is a
    // length. Keys, class names and string values share this one table.
    std::string text() {
        auto head = u29();
        if (!(head & 1)) {
            return ref(strings_, head >> 1);
        }
        std::string s(take(head >> 1));
        // The empty string takes no place in the table. Storing it would shift the index of each
        // later string.
        if (!s.empty()) {
            strings_.push_back(s);
        }
        return s;
    }

    template <class T>
    const T& ref(const std::vector<T>& table, std::uint32_t index) {
        if (index >= table.size()) {
            throw std::runtime_error("bad reference");
        }
        return table[index];
    }

    // Has the layout of a string but is counted among the objects, and an empty one takes a place
    // too.
    nlohmann::json xml() {
        auto head = u29();
        if (!(head & 1)) {
            return ref(objects_, head >> 1);
        }
        nlohmann::json s = std::string(take(head >> 1));
        objects_.push_back(s);
        return s;
    }

    nlohmann::json date() {
        auto head = u29();
        if (!(head & 1)) {
            return ref(objects_, head >> 1);
        }
        auto ms = number();
        // Milliseconds lose their fraction. A date that is not finite becomes null, yet is still
        // stored below so that later indices hold.
        nlohmann::json v = std::isfinite(ms) ? nlohmann::json(static_cast<std::int64_t>(ms)) : nlohmann::json();
        objects_.push_back(v);
        return v;
    }

    nlohmann::json byteArray() {
        auto head = u29();
        if (!(head & 1)) {
            return ref(objects_, head >> 1);
        }
        auto bytes = take(head >> 1);
        auto v = nlohmann::json::array();
        // Unsigned, so that a byte of 0xFF becomes 255 and not -1.
        for (unsigned char c : bytes) {
            v.push_back(c);
        }
        objects_.push_back(v);
        return v;
    }

    // A referenced value is stored once complete; a reference to a value still being read (a cycle)
    // finds the placeholder, which is null.
    nlohmann::json array(int depth) {
        auto head = u29();
        if (!(head & 1)) {
            return ref(objects_, head >> 1);
        }
        // The place is taken before the children are read, since they append to the same table and
        // the container comes first in the numbering. An index is kept because growth may move the
        // elements.
        auto slot = objects_.size();
        objects_.emplace_back();
        auto count = head >> 1;
        nlohmann::json assoc = nlohmann::json::object();
        for (auto key = text(); !key.empty(); key = text()) {
            assoc[key] = value(depth + 1);
        }
        auto dense = nlohmann::json::array();
        // The count comes from the input and may be far larger than the data, so nothing is
        // reserved for it and the loop stops when the bytes run out.
        for (std::uint32_t i = 0; i < count; ++i) {
            if (in_.size() - pos_ < 1) {
                throw std::runtime_error("cut short");
            }
            dense.push_back(value(depth + 1));
        }
        // With named entries the result is an object, and the dense items join it under their
        // positions: a = 1 with the dense part [5] gives {"a": 1, "0": 5}. A dense item replaces a
        // named entry with the same key.
        nlohmann::json v = assoc.empty() ? dense : assoc;
        if (!assoc.empty()) {
            for (std::size_t i = 0; i < dense.size(); ++i) {
                v[std::to_string(i)] = dense[i];
            }
        }
        objects_[slot] = v;
        return v;
    }

    nlohmann::json object(int depth) {
        auto head = u29();
        if (!(head & 1)) {
            return ref(objects_, head >> 1);
        }
        Traits traits;
        // Bit 1 tells inline traits from a reference. A reference index starts at bit 2, while
        // inline traits use bits 2 and 3 as flags and hold the sealed count from bit 4 up.
        if (!(head & 2)) {
            // Copied, because nested objects may grow the table while this object's sealed names
            // are still being walked.
            traits = ref(traits_, head >> 2);
        } else {
            traits.externalizable = head & 4;
            traits.dynamic = head & 8;
            // The name is dropped but must be read, both to move past it and to give it its place
            // in the string table.
            text();  // class name
            for (std::uint32_t i = 0, n = head >> 4; i < n; ++i) {
                if (in_.size() - pos_ < 1) {
                    throw std::runtime_error("cut short");
                }
                traits.sealed.push_back(text());
            }
            traits_.push_back(traits);
        }
        // The body of such an object has a layout private to its class, so there is no way to tell
        // where it ends.
        if (traits.externalizable) {
            throw std::runtime_error("externalizable objects are not spoken here");
        }
        auto slot = objects_.size();
        objects_.emplace_back();
        nlohmann::json v = nlohmann::json::object();
        for (const auto& name : traits.sealed) {
            v[name] = value(depth + 1);
        }
        if (traits.dynamic) {
            // Dynamic members follow the sealed ones and end at an empty key; one that repeats a
            // sealed name replaces its value.
            for (auto key = text(); !key.empty(); key = text()) {
                v[key] = value(depth + 1);
            }
        }
        objects_[slot] = v;
        return v;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<std::string> strings_;
    // Shared by XML, dates, byte arrays, arrays and objects, numbered in the order in which they
    // begin.
    std::vector<nlohmann::json> objects_;
    std::vector<Traits> traits_;
};

}  // namespace

std::string Amf3::encode(const nlohmann::json& value) {
    Writer w;
    w.value(value);
    // The move is spelled out because a member of a local variable is not moved implicitly on
    // return.
    return std::move(w.out);
}

std::optional<nlohmann::json> Amf3::decode(std::string_view bytes) {
    try {
        Reader r(bytes);
        auto v = r.value(0);
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace sandbox
