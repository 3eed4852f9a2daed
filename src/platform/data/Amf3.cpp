#include "platform/data/Amf3.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dugout::amf3 {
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
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;

struct Traits {
    std::vector<std::string> sealed;
    bool dynamic = false;
};

class Decoder {
public:
    // Without copies, finished objects are not kept for references, and the first reference to one stops
    // the decoder with needsCopies(); most streams hold none, and are read without copying each object.
    Decoder(std::span<const std::uint8_t> bytes, const Limits& limits, bool keepCopies)
        : in_(bytes), limits_(limits), keepCopies_(keepCopies) {}

    bool value(Value& out, int depth) {
        if (depth > limits_.maxDepth) return fail("nesting too deep");
        if (!count(1)) return false;
        std::uint8_t marker;
        if (!byte(marker)) return false;
        switch (marker) {
            case kUndefined:
            case kNull: out = Value(); return true;
            case kFalse: out = Value(false); return true;
            case kTrue: out = Value(true); return true;
            case kInteger: {
                std::uint32_t u;
                if (!u29(u)) return false;
                // Sign-extend from bit 28.
                std::int32_t i = static_cast<std::int32_t>(u << 3) >> 3;
                out = Value(i);
                return true;
            }
            case kDouble: {
                double d;
                if (!float64(d)) return false;
                out = Value(d);
                return true;
            }
            case kString: {
                std::string s;
                if (!string(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case kXml:
            case kXmlDoc: return xml(out);
            case kDate: return date(out);
            case kArray: return array(out, depth);
            case kObject: return object(out, depth);
            case kByteArray: return byteArray(out);
            case kVectorInt:
            case kVectorUint:
            case kVectorDouble:
            case kVectorObject: return vector(marker, out, depth);
            case kDictionary: return dictionary(out, depth);
            default: return fail("unknown marker " + std::to_string(marker));
        }
    }

    const std::string& error() const { return error_; }
    std::size_t position() const { return pos_; }
    bool needsCopies() const { return needsCopies_; }

private:
    bool fail(std::string why) {
        if (error_.empty()) error_ = "amf3: " + std::move(why) + " at byte " + std::to_string(pos_);
        return false;
    }
    std::size_t remaining() const { return in_.size() - pos_; }

    // Charges the budgets; every produced value and every byte of text or byte array, copies made by
    // references included, counts.
    bool count(std::size_t n) {
        if (n > limits_.maxValues - produced_) return fail("too many values");
        produced_ += n;
        return true;
    }
    bool countBytes(std::size_t n) {
        if (n > limits_.maxBytes - producedBytes_) return fail("too much text");
        producedBytes_ += n;
        return true;
    }

    bool byte(std::uint8_t& b) {
        if (remaining() < 1) return fail("unexpected end");
        b = in_[pos_++];
        return true;
    }
    bool u29(std::uint32_t& out) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!byte(b)) return false;
            if (i == 3) {
                out = (v << 8) | b;
                return true;
            }
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        out = v;
        return true;
    }
    bool float64(double& d) {
        if (remaining() < 8) return fail("unexpected end");
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | in_[pos_++];
        d = std::bit_cast<double>(bits);
        return true;
    }
    bool uint32(std::uint32_t& v) {
        if (remaining() < 4) return fail("unexpected end");
        v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | in_[pos_++];
        return true;
    }
    // A length read from the stream, checked against the bytes that can hold it.
    bool length(std::uint32_t n, std::size_t bytesEach) {
        if (bytesEach && n > remaining() / bytesEach) return fail("length " + std::to_string(n) + " beyond the data");
        return true;
    }

    bool string(std::string& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) {
            std::uint32_t ref = h >> 1;
            if (ref >= strings_.size()) return fail("bad string reference");
            if (!countBytes(strings_[ref].size())) return false;
            out = strings_[ref];
            return true;
        }
        std::uint32_t n = h >> 1;
        if (!length(n, 1) || !countBytes(n)) return false;
        out.assign(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        if (n > 0) strings_.push_back(out);
        return true;
    }

    // Objects, arrays, dates, byte arrays and XML share one reference table, in order of appearance.
    struct Entry {
        Value value;
        std::size_t cost = 1;
        std::size_t bytes = 0;
        bool done = false;
    };
    bool reference(std::uint32_t h, Value& out) {
        std::uint32_t ref = h >> 1;
        if (ref >= objects_.size()) return fail("bad object reference");
        const Entry& e = objects_[ref];
        if (!e.done) {
            out = Value();
            return true;
        }
        if (!keepCopies_) {
            needsCopies_ = true;
            return fail("object reference");
        }
        if (!count(e.cost) || !countBytes(e.bytes)) return false;
        out = e.value;
        return true;
    }
    std::size_t open() {
        objects_.push_back({});
        return objects_.size() - 1;
    }
    struct Mark {
        std::size_t values, bytes;
    };
    Mark mark() const { return {produced_, producedBytes_}; }
    void close(std::size_t slot, const Value& v, Mark before) {
        Entry& e = objects_[slot];
        if (keepCopies_) e.value = v;
        e.cost = produced_ - before.values + 1;
        e.bytes = producedBytes_ - before.bytes;
        e.done = true;
    }
    bool leaf(Value& out, Value v, std::size_t bytes) {
        if (!countBytes(bytes)) return false;
        out = std::move(v);
        objects_.push_back({keepCopies_ ? out : Value(), 1, bytes, true});
        return true;
    }

    bool xml(Value& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        if (!length(n, 1)) return false;
        Value text(std::string(reinterpret_cast<const char*>(in_.data() + pos_), n));
        pos_ += n;
        return leaf(out, std::move(text), n);
    }

    bool date(Value& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        double ms;
        if (!float64(ms)) return false;
        return leaf(out, Value::date(ms), 0);
    }

    bool byteArray(Value& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        if (!length(n, 1)) return false;
        Value bytes(Value::Bytes(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                 in_.begin() + static_cast<std::ptrdiff_t>(pos_ + n)));
        pos_ += n;
        return leaf(out, std::move(bytes), n);
    }

    bool array(Value& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t dense = h >> 1;
        Mark before = mark();
        std::size_t slot = open();
        Value assoc = Value::object();
        for (;;) {
            std::string key;
            if (!string(key)) return false;
            if (key.empty()) break;
            Value v;
            if (!value(v, depth + 1)) return false;
            assoc.set(key, std::move(v));
        }
        if (!length(dense, 1)) return false;
        Value result;
        if (assoc.empty()) {
            result = Value::array();
            for (std::uint32_t i = 0; i < dense; ++i) {
                Value v;
                if (!value(v, depth + 1)) return false;
                result.push(std::move(v));
            }
        } else {
            result = Value::object();
            for (std::uint32_t i = 0; i < dense; ++i) {
                Value v;
                if (!value(v, depth + 1)) return false;
                result.set(std::to_string(i), std::move(v));
            }
            for (const Value::Member& m : assoc.members()) result.set(m.key, m.value);
        }
        close(slot, result, before);
        out = std::move(result);
        return true;
    }

    bool object(Value& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        const Traits* traits;
        Traits inlineTraits;
        if (!(h & 2)) {
            std::uint32_t ref = h >> 2;
            if (ref >= traits_.size()) return fail("bad trait reference");
            traits = &traits_[ref];
        } else {
            if (h & 4) return fail("externalizable objects are not supported");
            inlineTraits.dynamic = (h & 8) != 0;
            std::uint32_t sealedCount = h >> 4;
            std::string className;
            if (!string(className)) return false;
            if (!length(sealedCount, 1)) return false;
            for (std::uint32_t i = 0; i < sealedCount; ++i) {
                std::string name;
                if (!string(name)) return false;
                inlineTraits.sealed.push_back(std::move(name));
            }
            traits_.push_back(std::move(inlineTraits));
            traits = &traits_.back();
        }
        // Copied: reading members may add traits and move the table.
        Traits t = *traits;
        Mark before = mark();
        std::size_t slot = open();
        Value result = Value::object();
        for (const std::string& name : t.sealed) {
            Value v;
            if (!value(v, depth + 1)) return false;
            result.set(name, std::move(v));
        }
        if (t.dynamic) {
            for (;;) {
                std::string key;
                if (!string(key)) return false;
                if (key.empty()) break;
                Value v;
                if (!value(v, depth + 1)) return false;
                result.set(key, std::move(v));
            }
        }
        close(slot, result, before);
        out = std::move(result);
        return true;
    }

    bool vector(std::uint8_t marker, Value& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        std::uint8_t fixed;
        if (!byte(fixed)) return false;
        Mark before = mark();
        std::size_t slot = open();
        Value result = Value::array();
        if (marker == kVectorObject) {
            std::string typeName;
            if (!string(typeName)) return false;
            if (!length(n, 1)) return false;
            for (std::uint32_t i = 0; i < n; ++i) {
                Value v;
                if (!value(v, depth + 1)) return false;
                result.push(std::move(v));
            }
        } else {
            std::size_t each = marker == kVectorDouble ? 8 : 4;
            if (!length(n, each) || !count(n)) return false;
            for (std::uint32_t i = 0; i < n; ++i) {
                if (marker == kVectorDouble) {
                    double d;
                    float64(d);
                    result.push(d);
                } else {
                    std::uint32_t u;
                    uint32(u);
                    if (marker == kVectorInt) {
                        result.push(static_cast<std::int32_t>(u));
                    } else {
                        result.push(u);
                    }
                }
            }
        }
        close(slot, result, before);
        out = std::move(result);
        return true;
    }

    bool dictionary(Value& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        std::uint8_t weak;
        if (!byte(weak)) return false;
        if (!length(n, 2)) return false;
        Mark before = mark();
        std::size_t slot = open();
        Value result = Value::object();
        for (std::uint32_t i = 0; i < n; ++i) {
            Value key, v;
            if (!value(key, depth + 1) || !value(v, depth + 1)) return false;
            result.set(key.asString(), std::move(v));
        }
        close(slot, result, before);
        out = std::move(result);
        return true;
    }

    std::span<const std::uint8_t> in_;
    Limits limits_;
    std::size_t pos_ = 0;
    std::size_t produced_ = 0;
    std::size_t producedBytes_ = 0;
    std::vector<std::string> strings_;
    std::vector<Entry> objects_;
    std::vector<Traits> traits_;
    std::string error_;
    bool keepCopies_;
    bool needsCopies_ = false;
};

class Encoder {
public:
    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Null: out_.push_back(kNull); return;
            case Value::Type::Bool: out_.push_back(v.asBool() ? kTrue : kFalse); return;
            case Value::Type::Number: {
                if (v.isInteger() && v.asInt64() >= kIntMin && v.asInt64() <= kIntMax) {
                    out_.push_back(kInteger);
                    u29(static_cast<std::uint32_t>(v.asInt64()) & 0x1FFFFFFF);
                } else {
                    out_.push_back(kDouble);
                    float64(v.isNaN() ? std::numeric_limits<double>::quiet_NaN() : v.asNumber());
                }
                return;
            }
            case Value::Type::String:
                out_.push_back(kString);
                string(v.stringRef());
                return;
            case Value::Type::Date:
                out_.push_back(kDate);
                out_.push_back(0x01);
                float64(v.isNaN() ? std::numeric_limits<double>::quiet_NaN() : v.asNumber());
                return;
            case Value::Type::Bytes:
                out_.push_back(kByteArray);
                u29(static_cast<std::uint32_t>(v.size() << 1) | 1);
                out_.insert(out_.end(), v.bytes().begin(), v.bytes().end());
                return;
            case Value::Type::Array:
                out_.push_back(kArray);
                u29(static_cast<std::uint32_t>(v.size() << 1) | 1);
                out_.push_back(0x01);  // no named members
                for (const Value& e : v.elements()) value(e);
                return;
            case Value::Type::Object:
                out_.push_back(kObject);
                if (wroteTraits_) {
                    u29(0x01);  // trait reference 0: the anonymous dynamic traits written first
                } else {
                    u29(0x0B);  // inline object, inline traits, dynamic, no sealed members
                    string("");
                    wroteTraits_ = true;
                }
                for (const Value::Member& m : v.members()) {
                    if (m.key.empty()) continue;
                    string(m.key);
                    value(m.value);
                }
                string("");
                return;
        }
    }

    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void u29(std::uint32_t v) {
        v &= 0x1FFFFFFF;
        if (v < 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v));
        } else if (v < 0x4000) {
            out_.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out_.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else {
            out_.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }
    void float64(double d) {
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int i = 7; i >= 0; --i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void string(const std::string& s) {
        if (s.empty()) {
            out_.push_back(0x01);
            return;
        }
        if (auto it = strings_.find(s); it != strings_.end()) {
            u29(static_cast<std::uint32_t>(it->second << 1));
            return;
        }
        // A length must fit in 28 bits; a longer string goes out cut at that length.
        std::size_t n = std::min<std::size_t>(s.size(), 0x0FFFFFFF);
        u29(static_cast<std::uint32_t>(n << 1) | 1);
        out_.insert(out_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
        strings_.emplace(s.substr(0, n), strings_.size());
    }

    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::size_t> strings_;
    bool wroteTraits_ = false;
};

}  // namespace

Result<Value> decode(std::span<const std::uint8_t> bytes, const Limits& limits, std::size_t* consumed) {
    Decoder fast(bytes, limits, false);
    Value v;
    if (fast.value(v, 0)) {
        if (consumed) *consumed = fast.position();
        return Result<Value>::success(std::move(v));
    }
    if (!fast.needsCopies()) return Result<Value>::failure(fast.error());
    Decoder d(bytes, limits, true);
    v = Value();
    if (!d.value(v, 0)) return Result<Value>::failure(d.error());
    if (consumed) *consumed = d.position();
    return Result<Value>::success(std::move(v));
}

std::vector<std::uint8_t> encode(const Value& value) {
    Encoder e;
    e.value(value);
    return e.take();
}

}  // namespace dugout::amf3
