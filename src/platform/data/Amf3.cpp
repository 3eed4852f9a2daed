#include "platform/data/Amf3.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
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

// The stream is read into a table first: every text once, every class definition once, and every
// container, date, byte array and XML once, each referred to by index wherever the stream uses it. The value
// is then built from the table. What the stream reads is charged to the budget as it is read; what the build
// copies (a value reached through a reference, a member name given by a shared definition or a repeated
// text) is charged as it is copied, so that a small stream cannot make a large value uncounted.
struct Item {
    enum class Kind : std::uint8_t { Scalar, Text, Entry };
    Kind kind = Kind::Scalar;
    bool copy = false;        // reached through a reference to what was read before
    std::uint32_t index = 0;  // of the text or the entry
    Value scalar;
};

struct Named {
    std::uint32_t key = 0;  // a text
    bool keyCopy = false;
    Item item;
};

// Values and bytes, adding up without wrapping: what a chain of references would copy can pass any count.
struct Cost {
    std::size_t values = 0, bytes = 0;
    static std::size_t sum(std::size_t a, std::size_t b) { return a > SIZE_MAX - b ? SIZE_MAX : a + b; }
    Cost& operator+=(const Cost& o) {
        values = sum(values, o.values);
        bytes = sum(bytes, o.bytes);
        return *this;
    }
    friend Cost operator+(Cost a, const Cost& b) { return a += b; }
};

struct Entry {
    enum class Kind : std::uint8_t { Leaf, List, Object, Mixed };
    Kind kind = Kind::Leaf;
    bool done = false;
    Value leaf;
    std::size_t leafBytes = 0;
    std::vector<Item> dense;
    std::vector<Named> named;
    Cost cost;  // of building it whole
};

struct Text {
    std::string s;
    std::uint32_t uses = 0;  // the places that hold it, yet to be built
};

struct Traits {
    struct Name {
        std::uint32_t text;
        bool copy;
    };
    std::vector<Name> sealed;
    bool dynamic = false;
};

class Decoder {
public:
    Decoder(std::span<const std::uint8_t> bytes, const Limits& limits) : in_(bytes), limits_(limits) {
        texts_.push_back({});  // text 0: the empty text, which the stream never sends by reference
    }

    bool read(Value& out) {
        Item root;
        if (!value(root, 0)) return false;
        return build(root, false, out, 0);
    }

    const std::string& error() const { return error_; }
    std::size_t position() const { return pos_; }

private:
    bool fail(std::string why) {
        if (error_.empty()) error_ = "amf3: " + std::move(why) + " at byte " + std::to_string(pos_);
        return false;
    }
    std::size_t remaining() const { return in_.size() - pos_; }

    // Charges the budgets: every value and every byte of text or byte array read, and every one that a
    // build copies.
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

    // A text: read and entered in the string table, or taken from it (`copy`).
    bool string(std::uint32_t& text, bool& copy) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) {
            std::uint32_t ref = h >> 1;
            if (ref >= strings_.size()) return fail("bad string reference");
            text = strings_[ref];
            copy = true;
            return true;
        }
        std::uint32_t n = h >> 1;
        copy = false;
        if (!length(n, 1) || !countBytes(n)) return false;
        if (n == 0) {
            text = 0;
            return true;
        }
        texts_.push_back({std::string(reinterpret_cast<const char*>(in_.data() + pos_), n)});
        pos_ += n;
        text = static_cast<std::uint32_t>(texts_.size() - 1);
        strings_.push_back(text);
        return true;
    }
    // A text that a built value will hold.
    std::uint32_t use(std::uint32_t text) {
        ++texts_[text].uses;
        return text;
    }

    bool value(Item& out, int depth) {
        if (depth > limits_.maxDepth) return fail("nesting too deep");
        if (!count(1)) return false;
        std::uint8_t marker;
        if (!byte(marker)) return false;
        switch (marker) {
            case kUndefined:
            case kNull: out.scalar = Value(); return true;
            case kFalse: out.scalar = Value(false); return true;
            case kTrue: out.scalar = Value(true); return true;
            case kInteger: {
                std::uint32_t u;
                if (!u29(u)) return false;
                // Sign-extend from bit 28.
                std::int32_t i = static_cast<std::int32_t>(u << 3) >> 3;
                out.scalar = Value(i);
                return true;
            }
            case kDouble: {
                double d;
                if (!float64(d)) return false;
                out.scalar = Value(d);
                return true;
            }
            case kString: {
                std::uint32_t text;
                bool copy;
                if (!string(text, copy)) return false;
                out.kind = Item::Kind::Text;
                out.index = use(text);
                out.copy = copy;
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

    // Objects, arrays, dates, byte arrays and XML share one reference table, in order of appearance.
    bool reference(std::uint32_t h, Item& out) {
        std::uint32_t ref = h >> 1;
        if (ref >= entries_.size()) return fail("bad object reference");
        Entry& e = entries_[ref];
        if (!e.done) return true;  // still being read: a cycle, which reads as null
        ++references_;
        out.kind = Item::Kind::Entry;
        out.index = ref;
        out.copy = true;
        return true;
    }
    std::uint32_t open() {
        entries_.emplace_back();
        return static_cast<std::uint32_t>(entries_.size() - 1);
    }
    void close(std::uint32_t slot, Entry::Kind kind, std::vector<Item> dense, std::vector<Named> named, Item& out) {
        Entry& e = entries_[slot];
        e.kind = kind;
        e.dense = std::move(dense);
        e.named = std::move(named);
        e.done = true;
        price(e);
        out.kind = Item::Kind::Entry;
        out.index = slot;
    }
    bool leaf(Item& out, Value v, std::size_t bytes) {
        if (!countBytes(bytes)) return false;
        std::uint32_t slot = open();
        Entry& e = entries_[slot];
        e.leaf = std::move(v);
        e.leafBytes = bytes;
        e.done = true;
        price(e);
        out.kind = Item::Kind::Entry;
        out.index = slot;
        return true;
    }

    bool xml(Item& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        if (!length(n, 1)) return false;
        Value text(std::string(reinterpret_cast<const char*>(in_.data() + pos_), n));
        pos_ += n;
        return leaf(out, std::move(text), n);
    }

    bool date(Item& out) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        double ms;
        if (!float64(ms)) return false;
        return leaf(out, Value::date(ms), 0);
    }

    bool byteArray(Item& out) {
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

    // Named members until the empty name.
    bool members(std::vector<Named>& named, int depth) {
        for (;;) {
            Named m;
            if (!string(m.key, m.keyCopy)) return false;
            if (m.key == 0) return true;
            use(m.key);
            if (!value(m.item, depth + 1)) return false;
            named.push_back(std::move(m));
        }
    }

    bool array(Item& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t denseCount = h >> 1;
        std::uint32_t slot = open();
        std::vector<Named> named;
        if (!members(named, depth)) return false;
        if (!length(denseCount, 1)) return false;
        std::vector<Item> dense;
        for (std::uint32_t i = 0; i < denseCount; ++i) {
            dense.emplace_back();
            if (!value(dense.back(), depth + 1)) return false;
        }
        // With named members the array becomes an object whose elements take the keys "0", "1", ...
        const auto kind = named.empty() ? Entry::Kind::List : Entry::Kind::Mixed;
        close(slot, kind, std::move(dense), std::move(named), out);
        return true;
    }

    bool object(Item& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::size_t traits;
        bool sharedTraits = !(h & 2);
        if (sharedTraits) {
            std::uint32_t ref = h >> 2;
            if (ref >= traits_.size()) return fail("bad trait reference");
            traits = ref;
        } else {
            if (h & 4) return fail("externalizable objects are not supported");
            Traits inlineTraits;
            inlineTraits.dynamic = (h & 8) != 0;
            std::uint32_t sealedCount = h >> 4;
            std::uint32_t className;
            bool copy;
            if (!string(className, copy)) return false;
            if (!length(sealedCount, 1)) return false;
            for (std::uint32_t i = 0; i < sealedCount; ++i) {
                Traits::Name name{};
                if (!string(name.text, name.copy)) return false;
                inlineTraits.sealed.push_back(name);
            }
            traits_.push_back(std::move(inlineTraits));
            traits = traits_.size() - 1;
        }
        // The definition is read once and referred to by index: reading members may add definitions.
        std::uint32_t slot = open();
        std::vector<Named> named;
        for (std::size_t i = 0; i < traits_[traits].sealed.size(); ++i) {
            const Traits::Name name = traits_[traits].sealed[i];
            Named m;
            m.key = use(name.text);
            // A member name given by a definition read before is a copy of it.
            m.keyCopy = sharedTraits || name.copy;
            if (!value(m.item, depth + 1)) return false;
            named.push_back(std::move(m));
        }
        if (traits_[traits].dynamic && !members(named, depth)) return false;
        close(slot, Entry::Kind::Object, {}, std::move(named), out);
        return true;
    }

    bool vector(std::uint8_t marker, Item& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        std::uint8_t fixed;
        if (!byte(fixed)) return false;
        std::uint32_t slot = open();
        std::vector<Item> dense;
        if (marker == kVectorObject) {
            std::uint32_t typeName;
            bool copy;
            if (!string(typeName, copy)) return false;
            if (!length(n, 1)) return false;
            for (std::uint32_t i = 0; i < n; ++i) {
                dense.emplace_back();
                if (!value(dense.back(), depth + 1)) return false;
            }
        } else {
            std::size_t each = marker == kVectorDouble ? 8 : 4;
            if (!length(n, each) || !count(n)) return false;
            dense.resize(n);
            for (Item& e : dense) {
                if (marker == kVectorDouble) {
                    double d;
                    float64(d);
                    e.scalar = Value(d);
                } else {
                    std::uint32_t u;
                    uint32(u);
                    if (marker == kVectorInt) {
                        e.scalar = Value(static_cast<std::int32_t>(u));
                    } else {
                        e.scalar = Value(u);
                    }
                }
            }
        }
        close(slot, Entry::Kind::List, std::move(dense), {}, out);
        return true;
    }

    bool dictionary(Item& out, int depth) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out);
        std::uint32_t n = h >> 1;
        std::uint8_t weak;
        if (!byte(weak)) return false;
        if (!length(n, 2)) return false;
        std::uint32_t slot = open();
        std::vector<Named> named;
        for (std::uint32_t i = 0; i < n; ++i) {
            Item key;
            Named m;
            if (!value(key, depth + 1) || !value(m.item, depth + 1)) return false;
            // A key is its value's text.
            if (key.kind == Item::Kind::Text) {
                m.key = key.index;
                m.keyCopy = key.copy;
            } else {
                std::string text =
                    key.kind == Item::Kind::Scalar ? key.scalar.asString() : entries_[key.index].leaf.asString();
                if (!countBytes(text.size())) return false;
                texts_.push_back({std::move(text), 1});
                m.key = static_cast<std::uint32_t>(texts_.size() - 1);
            }
            named.push_back(std::move(m));
        }
        close(slot, Entry::Kind::Object, {}, std::move(named), out);
        return true;
    }

    // What building an item costs, in values and bytes of text: charged at once when a reference copies it,
    // before anything of the copy is made.
    Cost costOf(const Item& item) const {
        switch (item.kind) {
            case Item::Kind::Scalar: return {1, 0};
            case Item::Kind::Text: return {1, texts_[item.index].s.size()};
            case Item::Kind::Entry: return entries_[item.index].cost;
        }
        return {1, 0};
    }
    static std::size_t digits(std::size_t n) {
        std::size_t d = 1;
        for (; n >= 10; n /= 10) ++d;
        return d;
    }
    void price(Entry& e) const {
        Cost c{1, e.leafBytes};
        for (std::size_t i = 0; i < e.dense.size(); ++i) {
            c += costOf(e.dense[i]);
            if (e.kind == Entry::Kind::Mixed) c += Cost{0, digits(i)};
        }
        for (const Named& m : e.named) c += costOf(m.item) + Cost{0, texts_[m.key].s.size()};
        e.cost = c;
    }

    // The value of what was read. A reference's copy is charged whole where it begins (`charged` below it);
    // what the stream holds in place was charged as it was read.
    bool build(Item& item, bool charged, Value& out, int depth) {
        if (depth > limits_.maxDepth) return fail("nesting too deep");
        if (item.copy && !charged) {
            const Cost c = costOf(item);
            if (!count(c.values) || !countBytes(c.bytes)) return false;
            charged = true;
        }
        switch (item.kind) {
            case Item::Kind::Scalar: out = item.scalar; return true;
            case Item::Kind::Text: {
                Text& t = texts_[item.index];
                // Without references each place is built once, and the text's last place takes it.
                out = references_ == 0 && --t.uses == 0 ? Value(std::move(t.s)) : Value(t.s);
                return true;
            }
            case Item::Kind::Entry: break;
        }
        Entry& e = entries_[item.index];
        switch (e.kind) {
            case Entry::Kind::Leaf:
                if (references_ == 0) {
                    out = std::move(e.leaf);
                } else {
                    out = e.leaf;
                }
                return true;
            case Entry::Kind::List: {
                Value::Array elements;
                elements.reserve(e.dense.size());
                for (Item& element : e.dense) {
                    elements.emplace_back();
                    if (!build(element, charged, elements.back(), depth + 1)) return false;
                }
                out = Value(std::move(elements));
                return true;
            }
            case Entry::Kind::Object:
            case Entry::Kind::Mixed: break;
        }
        out = Value::object();
        for (std::size_t i = 0; i < e.dense.size(); ++i) {
            std::string key = std::to_string(i);
            Value v;
            // Keys that the stream does not hold, charged as the text they become.
            if ((!charged && !countBytes(key.size())) || !build(e.dense[i], charged, v, depth + 1)) return false;
            out.set(key, std::move(v));
        }
        for (Named& m : e.named) {
            Text& key = texts_[m.key];
            Value v;
            // A name given by a definition or a text read before is a copy of it.
            if ((!charged && m.keyCopy && !countBytes(key.s.size())) || !build(m.item, charged, v, depth + 1))
                return false;
            out.set(key.s, std::move(v));
            if (references_ == 0 && --key.uses == 0) key.s = std::string();
        }
        return true;
    }

    std::span<const std::uint8_t> in_;
    Limits limits_;
    std::size_t pos_ = 0;
    std::size_t produced_ = 0;
    std::size_t producedBytes_ = 0;
    std::vector<Text> texts_;
    std::vector<std::uint32_t> strings_;  // the string table: texts in order of appearance
    std::vector<Entry> entries_;
    std::vector<Traits> traits_;
    std::size_t references_ = 0;  // references to finished entries
    std::string error_;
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
    // A stream within the budget can still need more memory than the machine has: that too is a stream
    // that does not read, not a failure of the program.
    try {
        Decoder d(bytes, limits);
        Value v;
        if (!d.read(v)) return Result<Value>::failure(d.error());
        if (consumed) *consumed = d.position();
        return Result<Value>::success(std::move(v));
    } catch (const std::bad_alloc&) {
        return Result<Value>::failure("amf3: out of memory");
    } catch (const std::length_error&) {
        return Result<Value>::failure("amf3: out of memory");
    }
}

std::vector<std::uint8_t> encode(const Value& value) {
    Encoder e;
    e.value(value);
    return e.take();
}

}  // namespace dugout::amf3
