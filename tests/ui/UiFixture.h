#pragma once

#include "PlatformFixture.h"

#include <cstdint>
#include <vector>

// The widget toolkit's tests run on the real platform: a fresh _dInterface installed as the
// global interface, its back buffer an 800 x 600 window of zeroed pixels.
class UiFixture : public PlatformFixture {
protected:
    static constexpr int kWindowWidth = 800;
    static constexpr int kWindowHeight = 600;

    void SetUp() override {
        PlatformFixture::SetUp();
        platform.Resize(window.data(), kWindowWidth, kWindowHeight);
    }

    // Only Render reads it, and only inside a test; the platform outlives it.
    std::vector<uint32_t> window = std::vector<uint32_t>(size_t(kWindowWidth) * kWindowHeight, 0u);
};
