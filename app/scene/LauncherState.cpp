/*
 * Storage for the launcher's shared state; the pointers are null until the creation functions in
 * LauncherScene.cpp fill them.
 */
#include "LauncherState.h"

dUISystem* g_uiSystem = nullptr;
dUIImageBox* g_background = nullptr;
dUIGroup* g_frameGroup = nullptr;
dUIImageButton* g_buttons[kButtonSlots] = {};
dUISuperText* g_serverLabel = nullptr;

bool g_inGame = false;
bool g_maximized = false;
bool g_draggingWindow = false;
int g_mouseDownX = 0;
int g_mouseDownY = 0;
