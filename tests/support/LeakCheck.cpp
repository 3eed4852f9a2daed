// Runs the leak check when the tests are done, before the process exits. At exit the graphics driver's
// and the libraries' threads are being torn down, and the leak checker's scan of a thread that is
// going away can crash it; now every thread is still in place.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class LeakCheck : public ::testing::Environment {
public:
    void TearDown() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();  // also turns the check at exit off
#endif
    }
};

[[maybe_unused]] const ::testing::Environment* const kLeakCheck = ::testing::AddGlobalTestEnvironment(new LeakCheck);

}  // namespace
