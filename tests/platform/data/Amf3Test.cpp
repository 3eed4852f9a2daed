#include "platform/data/Amf3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace dugout {
namespace {

using Bytes = std::vector<std::uint8_t>;

Value decoded(const Bytes& b) {
    auto r = amf3::decode(b);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

// The writer's 29-bit integer, for streams built by hand.
void u29(Bytes& out, std::uint32_t v) {
    if (v < 0x80) {
        out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out.insert(out.end(), {static_cast<std::uint8_t>((v >> 7) | 0x80), static_cast<std::uint8_t>(v & 0x7F)});
    } else if (v < 0x200000) {
        out.insert(out.end(),
                   {static_cast<std::uint8_t>((v >> 14) | 0x80), static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80),
                    static_cast<std::uint8_t>(v & 0x7F)});
    } else {
        out.insert(out.end(),
                   {static_cast<std::uint8_t>((v >> 22) | 0x80), static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80),
                    static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80), static_cast<std::uint8_t>(v & 0xFF)});
    }
}
void text(Bytes& out, const std::string& s) {
    u29(out, static_cast<std::uint32_t>(s.size() << 1) | 1);
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace
}  // namespace dugout

// The most memory held at once while a function runs, as the address sanitizer's allocator counts it; the
// counting needs the sanitizer, and the tests that use it are skipped without one.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*)) __attribute__((weak));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p) __attribute__((weak));

namespace dugout {
namespace {

std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gHeld{0}, gPeak{0};

void onMalloc(const volatile void*, std::size_t n) {
    if (!gCounting.load(std::memory_order_relaxed)) return;
    const std::int64_t held = gHeld.fetch_add(static_cast<std::int64_t>(n)) + static_cast<std::int64_t>(n);
    for (std::int64_t peak = gPeak.load(); held > peak && !gPeak.compare_exchange_weak(peak, held);) {
    }
}
void onFree(const volatile void* p) {
    if (gCounting.load(std::memory_order_relaxed) && p)
        gHeld.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
}

std::optional<std::int64_t> peakHeldBy(const std::function<void()>& run) {
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size &&
                               __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    if (!hooked) return std::nullopt;
    gHeld = 0;
    gPeak = 0;
    gCounting = true;
    run();
    gCounting = false;
    return gPeak.load();
}

TEST(Amf3, ReadsEachKindFromKnownBytes) {
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    const Case cases[] = {
        {"int 0", {0x04, 0x00}, Value(0)},
        {"int 128", {0x04, 0x81, 0x00}, Value(128)},
        {"int 16384", {0x04, 0x81, 0x80, 0x00}, Value(16384)},
        {"int max", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}, Value(268435455)},
        {"int -1", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}, Value(-1)},
        {"int min", {0x04, 0xC0, 0x80, 0x80, 0x00}, Value(-268435456)},
        {"double", {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, Value(1.5)},
        {"undefined", {0x00}, Value()},
        {"true", {0x03}, Value(true)},
        {"string", {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}, Value("hello")},
        {"string ref", {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}, Value::array({"ab", "ab"})},
        {"date", {0x08, 0x01, 0x40, 0x97, 0x70, 0, 0, 0, 0, 0}, Value::date(1500)},
        {"bytes", {0x0C, 0x05, 0x01, 0x02}, Value(Value::Bytes{1, 2})},
        {"xml", {0x0B, 0x07, '<', 'a', '>'}, Value("<a>")},
        {"dynamic object", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}, Value::object({{"a", 1}})},
        {"dense and named array",
         {0x09, 0x03, 0x03, 'k', 0x06, 0x03, 'v', 0x01, 0x04, 0x07},
         Value::object({{"0", 7}, {"k", "v"}})},
        // A sealed typed object, a second one through its trait reference, then a reference to the first.
        {"trait and object refs",
         {0x09, 0x07, 0x01, 0x0A, 0x13, 0x03, 'T', 0x03, 'x', 0x04, 0x05, 0x0A, 0x01, 0x04, 0x06, 0x0A, 0x02},
         Value::array({Value::object({{"x", 5}}), Value::object({{"x", 6}}), Value::object({{"x", 5}})})},
        {"vector int", {0x0D, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}, Value::array({-1, 2})},
        {"dictionary", {0x11, 0x03, 0x00, 0x04, 0x07, 0x06, 0x03, 'x'}, Value::object({{"7", "x"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded(c.bytes), c.expected);
    }
}

TEST(Amf3, WritesKnownBytesAndReadsItsOwnOutput) {
    EXPECT_EQ(amf3::encode(Value::object({{"a", 1}})), (Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}));
    EXPECT_EQ(amf3::encode(Value(268435456)), (Bytes{0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(amf3::encode(Value(-268435456)), (Bytes{0x04, 0xC0, 0x80, 0x80, 0x00}));

    Value request = Value::object({{"si", "TeamService.heartbeat"},
                                   {"rps", Value::object({{"teamId", "8"}, {"si", "x"}})},
                                   {"d", "1700000000000"},
                                   {"ri", "7"}});
    Value frame = Value::object({{"msg", request},
                                 {"list", Value::array({request, -5, 1e300, 16383, 16384, 2097152, true})},
                                 {"when", Value::date(1.7e12)},
                                 {"raw", Value(Value::Bytes{0, 255})},
                                 {"big", std::int64_t{1} << 40}});
    const Bytes bytes = amf3::encode(frame);
    EXPECT_EQ(decoded(bytes), frame);
    // Member names and repeated texts go out once and by reference after.
    auto count = [&](std::string_view s) {
        std::size_t n = 0;
        for (std::size_t i = 0; i + s.size() <= bytes.size(); ++i) {
            if (std::equal(s.begin(), s.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i))) ++n;
        }
        return n;
    };
    EXPECT_EQ(count("TeamService.heartbeat"), 1u);
    EXPECT_EQ(count("teamId"), 1u);

    // NaN goes out as NaN, as a number and as a date.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(amf3::encode(Value(nan)), (Bytes{0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(amf3::encode(Value::date(nan)), (Bytes{0x08, 0x01, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(decoded(amf3::encode(Value(nan))).isNaN());
}

TEST(Amf3, RefusesDamagedAndHostileStreams) {
    Bytes deep;
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // Each array holds two references to the one before it: 2^40 values if the references were copied.
    Bytes doubling = {0x09, 0x51, 0x01, 0x09, 0x03, 0x01, 0x04, 0x01};
    for (std::uint8_t i = 1; i < 40; ++i) {
        doubling.insert(doubling.end(), {0x09, 0x05, 0x01, 0x09, static_cast<std::uint8_t>(i << 1), 0x09,
                                         static_cast<std::uint8_t>(i << 1)});
    }
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"unknown marker", {0x20}},
        {"bad string ref", {0x06, 0x02}},
        {"bad object ref", {0x0A, 0x00}},
        {"bad trait ref", {0x0A, 0x05}},
        {"externalizable", {0x0A, 0x07, 0x03, 'E'}},
        {"huge string", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge array", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"huge vector", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"huge sealed count", {0x0A, 0xF3, 0xFF, 0xFF, 0xFF, 0x01}},
        {"deep", deep},
        {"doubling references", doubling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = amf3::decode(c.bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.empty());
    }
    // Every cut of a valid stream is refused, never read past its end.
    const Bytes whole = amf3::encode(Value::object({{"a", Value::array({1.5, "text", Value::object({{"b", 2}})})}}));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(amf3::decode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n))).ok()) << n;
    }
}

// A class definition is read once and shared by the objects that use it: one definition whose 250 sealed
// members are all named by one long text, then objects of that class nested in one another ("0a01"). Copied
// for each object, the names would take 250 times the text a level.
TEST(Amf3, AClassDefinitionIsSharedByItsObjectsNotCopiedForEach) {
    const std::string name(16 * 1024, 'n');
    const int levels = 8, members = 250;
    Bytes b = {0x0A};
    u29(b, static_cast<std::uint32_t>(members << 4) | 0x03);  // inline object, inline sealed traits
    b.push_back(0x01);                                        // no class name
    text(b, name);
    for (int i = 1; i < members; ++i) b.push_back(0x00);  // the same text, by reference
    // Each object's first member is the next object of the class, through the definition's reference; the
    // innermost object's members and then the other members of each level are null.
    for (int level = 1; level < levels; ++level) b.insert(b.end(), {0x0A, 0x01});
    b.insert(b.end(), members, 0x01);
    for (int level = 1; level < levels; ++level) b.insert(b.end(), members - 1, 0x01);
    Result<Value> r;
    auto peak = peakHeldBy([&] { r = amf3::decode(b); });
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.size(), 1u) << "250 members of one name are one member";
    EXPECT_TRUE(r.value.has(name));
    if (!peak) GTEST_SKIP() << "no allocator count without the address sanitizer";
    EXPECT_LT(*peak, std::int64_t{4} << 20) << "copies of the definition would take " << levels * members * name.size();
}

// Once a stream holds a reference, nothing keeps a copy of every finished container in case another
// reference comes: an array of small integers inside 126 nested arrays, after one early reference, is held
// once while read and once as the value.
TEST(Amf3, AReferenceEarlyInAStreamKeepsNoCopyOfEachContainer) {
    const int nesting = 126, ints = 20000;
    Bytes b = {0x09};
    u29(b, (3 << 1) | 1);
    b.insert(b.end(), {0x01, 0x09, 0x01, 0x01, 0x09, 0x02});  // an empty array, then a reference to it
    for (int i = 0; i < nesting; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x09);
    u29(b, static_cast<std::uint32_t>(ints << 1) | 1);
    b.push_back(0x01);
    for (int i = 0; i < ints; ++i) b.insert(b.end(), {0x04, static_cast<std::uint8_t>(i & 0x7F)});
    Result<Value> r;
    auto peak = peakHeldBy([&] { r = amf3::decode(b); });
    ASSERT_TRUE(r.ok()) << r.error;
    const Value* inner = &r.value[2];
    for (int i = 0; i < nesting; ++i) inner = &(*inner)[std::size_t{0}];
    EXPECT_EQ(inner->size(), static_cast<std::size_t>(ints));
    EXPECT_TRUE(r.value[1].isArray());
    if (!peak) GTEST_SKIP() << "no allocator count without the address sanitizer";
    // A copy at each level would hold some 126 x 20,000 values.
    EXPECT_LT(*peak, std::int64_t{16} << 20);
}

// What a reference copies is charged to the same budget as what is read: member names given by a shared
// definition, texts and containers reached again.
TEST(Amf3, CopiesMadeThroughReferencesAreChargedToTheBudget) {
    // Twenty sealed members of distinct 1 KiB names, then 50 more objects of the class through its reference:
    // the names are read once (20 KiB) and copied into 51 objects (some 1 MiB).
    Bytes b = {0x09};
    u29(b, (51 << 1) | 1);
    b.push_back(0x01);
    b.push_back(0x0A);
    u29(b, (20 << 4) | 0x03);
    b.push_back(0x01);
    for (int i = 0; i < 20; ++i) text(b, std::string(1024, static_cast<char>('a' + i)));
    for (int i = 0; i < 20; ++i) b.push_back(0x01);
    for (int k = 1; k < 51; ++k) {
        b.insert(b.end(), {0x0A, 0x01});
        for (int i = 0; i < 20; ++i) b.push_back(0x01);
    }
    amf3::Limits small;
    small.maxBytes = 512 * 1024;
    EXPECT_FALSE(amf3::decode(b, small).ok()) << "the copied names count";
    amf3::Limits enough;
    enough.maxBytes = 4 << 20;
    auto r = amf3::decode(b, enough);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.size(), 51u);
    EXPECT_EQ(r.value[50].size(), 20u);

    // A 64 KiB text and forty references to it.
    Bytes t = {0x09};
    u29(t, (41 << 1) | 1);
    t.insert(t.end(), {0x01, 0x06});
    text(t, std::string(64 * 1024, 'x'));
    for (int i = 0; i < 40; ++i) t.insert(t.end(), {0x06, 0x00});
    EXPECT_FALSE(amf3::decode(t, small).ok());
    EXPECT_TRUE(amf3::decode(t, enough).ok());
}

// The nesting limit is on the value as built: elements of a vector are one level below it, and a value
// reached through a reference is as deep as it stands. Whatever decodes writes what decodes again.
TEST(Amf3, NestingCountsVectorElementsAndReferencesSoThatWhatReadsIsWrittenAndReadAgain) {
    auto underArrays = [](int arrays) {
        Bytes b;
        for (int i = 0; i < arrays; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
        b.insert(b.end(), {0x0D, 0x03, 0x00, 0, 0, 0, 7});  // a vector of one int
        return b;
    };
    // A chain of arrays, each holding a reference to the one before it, all in one array.
    auto chain = [](int links) {
        Bytes b = {0x09};
        u29(b, static_cast<std::uint32_t>((links + 1) << 1) | 1);
        b.insert(b.end(), {0x01, 0x09, 0x01, 0x01});
        for (int k = 1; k <= links; ++k) {
            b.insert(b.end(), {0x09, 0x03, 0x01, 0x09});
            u29(b, static_cast<std::uint32_t>(k << 1));
        }
        return b;
    };
    const Bytes tooDeep[] = {underArrays(128), chain(200)};
    for (const Bytes& b : tooDeep) EXPECT_FALSE(amf3::decode(b).ok());
    const Bytes deepEnough[] = {underArrays(127), chain(120)};
    for (const Bytes& b : deepEnough) {
        auto r = amf3::decode(b);
        ASSERT_TRUE(r.ok()) << r.error;
        auto again = amf3::decode(amf3::encode(r.value));
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(again.value, r.value);
    }
    // The last link of the chain holds the first array 121 levels down.
    const Value last = decoded(chain(120))[120];
    const Value* v = &last;
    for (int i = 0; i < 119; ++i) v = &(*v)[std::size_t{0}];
    EXPECT_EQ(*v, Value::array({Value::array()}));
}

TEST(Amf3, ACycleReadsAsNull) {
    // An object whose member refers to the object itself.
    const Bytes cycle = {0x0A, 0x0B, 0x01, 0x05, 'm', 'e', 0x0A, 0x00, 0x01};
    Value v = decoded(cycle);
    EXPECT_TRUE(v.isObject());
    EXPECT_TRUE(v.has("me"));
    EXPECT_TRUE(v["me"].isNull());
}

}  // namespace
}  // namespace dugout
