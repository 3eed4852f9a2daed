#include <gtest/gtest.h>

#include <thread>

#include "platform/native/Device.h"
#include "platform/native/NativeExtension.h"

namespace dugout {
namespace {

TEST(Device, OpensOnlyWebLinksAndPassesThemAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    device::setLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    // The shell characters must arrive unchanged inside a single argument. The next link shows
    // that the scheme is matched without regard to case.
    EXPECT_TRUE(device::openExternalLink("https://example.com/app?a=1;rm$(x)"));
    EXPECT_TRUE(device::openExternalLink("HTTP://example.com/"));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "-https://x", "https://a b", "https://a\nb", "", "ftp://x"}) {
        EXPECT_FALSE(device::openExternalLink(refused)) << refused;
    }
    // Two launches for two accepted links: the refused ones never got as far as the launcher.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/app?a=1;rm$(x)"}));
    device::setLauncher({});
}

TEST(Device, ReportsADesktopSystemUnlessToldAndItsMemory) {
    EXPECT_EQ(device::systemType(), device::SystemType::Desktop);
    EXPECT_TRUE(device::setSystemType("Android"));
    EXPECT_EQ(static_cast<int>(device::systemType()), 2);
    // An unknown name is refused and leaves the earlier choice, Android, in place.
    EXPECT_FALSE(device::setSystemType("amiga"));
    EXPECT_EQ(device::systemType(), device::SystemType::Android);
    device::setSystemType(device::SystemType::Desktop);
    EXPECT_GT(device::memoryMegabytes(), 0u);
    device::requestGarbageCollection();

    std::vector<std::string> lines;
    device::setTraceSink([&](std::string_view s) { lines.emplace_back(s); });
    device::trace("[ServiceManager]::connect success.");
    device::setTraceSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"[ServiceManager]::connect success."});
}

class EchoExtension : public NativeExtension {
public:
    EchoExtension() : NativeExtension("test.echo") {}
    Value call(std::string_view name, const Value& args) override {
        if (name == "echo") return args;
        if (name == "later") {
            // Posts from another thread, yet joins it before returning. The event is therefore
            // already posted when call returns, which fixes the order of two calls and makes the
            // check for an empty list free of races.
            std::thread([this, args] { post("answer", args); }).join();
            return true;
        }
        return {};
    }
};

TEST(NativeExtension, AnswersCallsAndRaisesEventsOnlyFromPoll) {
    NativeExtensions all;
    all.add(std::make_shared<EchoExtension>());
    EXPECT_EQ(all.find("missing"), nullptr);
    NativeExtension* ext = all.find("test.echo");
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->call("echo", Value::object({{"n", 3}}))["n"].asInt(), 3);
    EXPECT_TRUE(ext->call("unknown", {}).isNull());

    std::vector<std::string> seen;
    ext->events.add(Callback<const NativeExtension::Event&>::unowned(
        [&](const NativeExtension::Event& e) { seen.push_back(e.code + ":" + e.data.asString()); }));
    ext->call("later", "1");
    ext->call("later", "2");
    // Both posts are complete by now, but listeners run only inside pollAll, on the thread that
    // calls it.
    EXPECT_TRUE(seen.empty());
    all.pollAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"answer:1", "answer:2"}));
    // Delivered events are gone from the queue, so a second poll raises nothing.
    all.pollAll();
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace dugout
