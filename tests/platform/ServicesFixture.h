#pragma once

#include "_dInterface.h"

#include <gtest/gtest.h>

#include <string>

// A real platform installed as the global interface for one test, so String, Split and the
// handles run on the services they get in the program. Declared first, it outlives every
// object a test makes.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = g_interface;
        g_interface = &platform;
    }
    void TearDown() override { g_interface = previous; }

    _dInterface platform;
    dInterface* previous{nullptr};
};

// A String's bytes, with the null String shown as "<null>" (its bytes read "null").
inline std::string Text(const String& text) {
    return text.IsNull() ? "<null>" : text.CStr();
}
