#pragma once

#include "Afx.h"
#include "FrameworkTestIds.h"

#include <functional>
#include <string>
#include <vector>

// A dialog that records what its handlers see, as lines such as "size 0 400 300" ("shown" when a
// position change shows the window), and runs a test's code inside them. Every handler records,
// runs its hook, then takes the default handling. A watchdog timer ends the dialog with kTimedOut
// if a test's ending never comes.
class TestDialog : public CDialog {
public:
    static constexpr int kTimedOut = -99;
    static constexpr UINT_PTR kWatchdogTimer = 0xD06;

    explicit TestDialog(UINT templateId = IDD_TEST_DIALOG, CWnd* parent = nullptr)
        : CDialog(templateId, parent) {}

    // Events whose first word is one of `kinds`, in order.
    std::vector<std::string> EventsOf(const std::vector<std::string>& kinds) const;

    std::vector<std::string> events;
    // Replaces the default creation's answer when it answers something other than 0.
    std::function<int(TestDialog&)> onCreate;
    std::function<void(TestDialog&)> onInitDialog;
    std::function<void(TestDialog&, UINT_PTR)> onTimer;
    std::function<void(TestDialog&)> onWindowPosChanged;
    HCURSOR dragIcon{nullptr};

protected:
    int OnCreate(CREATESTRUCT* createStruct);
    BOOL OnInitDialog() override;
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnSize(UINT type, int cx, int cy);
    void OnWindowPosChanged(WINDOWPOS* position);

    DECLARE_MESSAGE_MAP()

private:
    void Record(const std::string& line) { events.push_back(line); }
    void RecordMouse(const char* kind, UINT flags, POINT point);
};
