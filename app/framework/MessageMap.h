#pragma once

#include <windows.h>
#include <windowsx.h>

class CCmdTarget;

// One row of a message map: the message, for WM_COMMAND the command id, and the function that
// unpacks the message's arguments and calls the class's handler with them.
struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT commandId;
    LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

// A class's own table and the way to its base class's, searched after it.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*baseMap)();
    const AFX_MSGMAP_ENTRY* entries; // ends with a row whose handler is null
};

// In the class body: the class's table and the virtual that finds it. Leaves the access at
// protected, as the handlers usually are.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// At namespace scope in the class's source: BEGIN_MESSAGE_MAP, the entries, END_MESSAGE_MAP.
// The entries are lambdas inside a member function, so they may call protected handlers.
// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
            {0, 0, nullptr}};                                                                      \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries};                 \
        return &map;                                                                               \
    }

// One entry: `body` runs with `self` (the object as the map's class), wParam and lParam, and
// returns the message's result.
#define AFX_MSG_HANDLER(message, id, body)                                                         \
    {message, static_cast<UINT>(id),                                                               \
     [](CCmdTarget* target, [[maybe_unused]] WPARAM wParam,                                        \
        [[maybe_unused]] LPARAM lParam) -> LRESULT {                                               \
         ThisClass* self = static_cast<ThisClass*>(target);                                        \
         body                                                                                      \
     }},
// clang-format on

// A menu command, an accelerator or a button's click: void handler().
#define ON_COMMAND(id, memberFxn) AFX_MSG_HANDLER(WM_COMMAND, id, (self->*(memberFxn))(); return 0;)

// Mouse points are signed: while the window holds the capture they lie anywhere.
#define AFX_MSG_POINT                                                                              \
    POINT {                                                                                        \
        GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)                                                 \
    }

#define ON_WM_CREATE()                                                                             \
    AFX_MSG_HANDLER(WM_CREATE, 0, return self->OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));)
#define ON_WM_SYSCOMMAND()                                                                         \
    AFX_MSG_HANDLER(WM_SYSCOMMAND, 0, self->OnSysCommand(static_cast<UINT>(wParam), lParam);       \
                    return 0;)
#define ON_WM_PAINT() AFX_MSG_HANDLER(WM_PAINT, 0, self->OnPaint(); return 0;)
#define ON_WM_QUERYDRAGICON()                                                                      \
    AFX_MSG_HANDLER(WM_QUERYDRAGICON, 0, return reinterpret_cast<LRESULT>(self->OnQueryDragIcon());)
#define ON_WM_TIMER()                                                                              \
    AFX_MSG_HANDLER(WM_TIMER, 0, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_MOUSEMOVE()                                                                          \
    AFX_MSG_HANDLER(WM_MOUSEMOVE, 0, self->OnMouseMove(static_cast<UINT>(wParam), AFX_MSG_POINT);  \
                    return 0;)
#define ON_WM_LBUTTONDOWN()                                                                        \
    AFX_MSG_HANDLER(WM_LBUTTONDOWN, 0,                                                             \
                    self->OnLButtonDown(static_cast<UINT>(wParam), AFX_MSG_POINT);                 \
                    return 0;)
#define ON_WM_LBUTTONUP()                                                                          \
    AFX_MSG_HANDLER(WM_LBUTTONUP, 0, self->OnLButtonUp(static_cast<UINT>(wParam), AFX_MSG_POINT);  \
                    return 0;)
#define ON_WM_SIZE()                                                                               \
    AFX_MSG_HANDLER(WM_SIZE, 0,                                                                    \
                    self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));       \
                    return 0;)
#define ON_WM_WINDOWPOSCHANGED()                                                                   \
    AFX_MSG_HANDLER(WM_WINDOWPOSCHANGED, 0,                                                        \
                    self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam));                \
                    return 0;)
