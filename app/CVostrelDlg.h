#pragma once

#include "Afx.h"

struct ControlWindow;
class _dInterface;

// The launcher's one window: a modal dialog whose client area the system never paints. Its
// creation builds the skinned UI, the back buffer it is drawn into and the browser's pop-up,
// and presents the first frame before the window is shown; a 100 ms timer then watches the
// browser's address and presents what changed. The widget work lives in LauncherScene, the
// state in LauncherState.
class CVostrelDlg : public CDialog {
public:
    explicit CVostrelDlg(CWnd* parent = nullptr);

    // Adds the About item to the system menu, sets the icons and the caption.
    BOOL OnInitDialog() override;
    // The pop-ups follow a position change; then the dialog manager's keys.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // Builds everything and presents it; -1 only when the default creation fails.
    int OnCreate(CREATESTRUCT* createStruct);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnWindowPosChanged(WINDOWPOS* position);
    // The About item, and the launcher's own maximise and restore.
    void OnSysCommand(UINT id, LPARAM lParam);
    // Keeps back buffer, UI, browser and frame buttons in step with the window.
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);

    DECLARE_MESSAGE_MAP()

private:
    HICON iconHandle{nullptr};
};

// The pop-up window with the browser; null when its window class could not be registered.
extern ControlWindow* g_browserHost;

// g_interface as the Windows platform that the dialog's creation installs.
_dInterface* Platform();

// The switch to the in-game layout with the chosen server; once while g_inGame stays set.
// Answers 0.
int EnterGameLayout(int server);
