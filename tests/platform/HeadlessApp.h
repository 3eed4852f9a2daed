// A hidden application with a real GL context for tests, and a clean loop clock and juggler.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"
#include "platform/core/ReleaseQueue.h"

namespace dugout {

class HeadlessApp : public ::testing::Test {
protected:
    // A stage of the given size whose root is unscaled, so design and window pixels agree.
    void open(int width = 200, int height = 100) {
        AppOptions o;
        o.width = width;
        o.height = height;
        o.designWidth = width;
        o.designHeight = height;
        o.safeWidth = width;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
    }
    void SetUp() override {
        Juggler::main().purge();
        Clock::main().reset();
        releaseDeferred();
    }
    void TearDown() override {
        Juggler::main().purge();
        app.reset();
        releaseDeferred();
    }
    // Frames of 1/30 s until `seconds` have passed.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) app->step(1.0 / 30);
    }
    void tap(double x, double y) {
        app->injectTouch(TouchPhase::Began, x, y);
        app->injectTouch(TouchPhase::Ended, x, y);
        app->step(1.0 / 30);
    }

    std::unique_ptr<App> app;
};

}  // namespace dugout
