// Its own program: the window class is registered by the first successful call, after which
// registration can no longer fail.
#include "ControlWindow.h"
#include "TestPopup.h"

#include <gtest/gtest.h>

TEST(ControlClassRegistration, FailingRegistrationGivesNoRecordAndIsTriedAgain) {
    ASSERT_EQ(OleInitialize(nullptr), S_OK);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    TestPopup owner(100, 50, 1379, 702);
    ASSERT_NE(owner.Handle(), nullptr) << "no window: is DISPLAY set?";

    // A class of that name is already there: registering it fails.
    WNDCLASSW taken{};
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = instance;
    taken.lpszClassName = L"ControlClass";
    ASSERT_NE(RegisterClassW(&taken), 0);
    EXPECT_EQ(CreateControlWindow(owner.Handle(), POINT{454, 203}, POINT{1098, 622},
                                  L"https://www.example.com/", instance),
              nullptr);
    EXPECT_TRUE(g_controlWindows.empty());
    EXPECT_EQ(FindWindowW(L"ControlClass", nullptr), nullptr) << "no window was made";

    ASSERT_TRUE(UnregisterClassW(L"ControlClass", instance));
    ControlWindow* control = CreateControlWindow(owner.Handle(), POINT{454, 203}, POINT{1098, 622},
                                                 L"https://www.example.com/", instance);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(g_controlWindows.size(), 1u);
}
