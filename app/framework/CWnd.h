#pragma once

#include "CCmdTarget.h"

// A window whose messages go through the object's message map. The object is bound to its
// window while the window is being created (see CDialog) and let go when the window is gone.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // Destroys the window if it still exists, and stops being the application's main window.
    ~CWnd() override;

    // Sees every message of a modal loop before it is translated and dispatched; TRUE keeps it
    // from both. The base takes none.
    virtual BOOL PreTranslateMessage(MSG* message);

    // The default handling of the message whose handler is running: the window's own procedure
    // from before the binding. Each dispatch keeps its own message, so messages sent from
    // inside a handler do not change what its Default() passes on.
    LRESULT Default();

    // Centres the window over alternateOwner, else over its owner, else in the work area of its
    // monitor: x = (left + right) / 2 - width / 2, y alike, then moved inside the work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);

    HWND m_hWnd{nullptr};

protected:
    // The default handlers: each is Default().
    int OnCreate(CREATESTRUCT* createStruct);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnSize(UINT type, int cx, int cy);
    void OnWindowPosChanged(WINDOWPOS* position);

    // Binds the object to a window at its creation (before WM_NCCREATE): the window's messages
    // come to the object's map from then on, and what the map leaves goes to the window's own
    // procedure.
    void SubclassCreatedWindow(HWND window);

private:
    static LRESULT CALLBACK MessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RouteCommand(WPARAM wParam, LPARAM lParam);
    void Detach();

    WNDPROC m_superWindowProc{nullptr};
    MSG m_currentMessage{};
};
