#pragma once

#include "LauncherLayout.h"

class dUIGroup;
class dUIImageBox;
class dUIImageButton;
class dUISuperText;
class dUISystem;

// The main dialog's widgets and flags, one instance each. The widgets are made once by the
// dialog's creation and each pointer holds one reference that is never given back: they live
// until the process ends. The platform interface is g_interface, the window buffer
// g_windowBuffer; the browser's pop-up is the dialog's own (Windows only).

extern dUISystem* g_uiSystem;
extern dUIImageBox* g_background;
// The nine-slice frame of the in-game layout; it fills the UI and starts hidden.
extern dUIGroup* g_frameGroup;
// The skin buttons by SkinButtonIndex; the other slots stay null.
extern dUIImageButton* g_buttons[kButtonSlots];
extern dUISuperText* g_serverLabel;

// The in-game layout has been entered; cleared when the browser is back on the home page, so
// that the next game-login address switches again.
extern bool g_inGame;
// The launcher's own maximise is in force (the system's maximised state is never used).
extern bool g_maximized;
// A press that no widget took is dragging the window.
extern bool g_draggingWindow;
// Client position of the last left press or release.
extern int g_mouseDownX;
extern int g_mouseDownY;
