#pragma once

// The application framework: message maps, the application object, windows and dialogs.
#include "AfxIds.h"
#include "CCmdTarget.h"
#include "CDialog.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "MessageMap.h"

// The program's start, called by WinMain: runs the application object's InitInstance. There is
// no message loop of the framework's own: the application runs its dialogs inside
// InitInstance, and the program ends when it returns.
void AfxWinMain(HINSTANCE instance);

// The module holding the program's resources (dialog templates, strings, icons).
HINSTANCE AfxGetInstanceHandle();

// A message box with the OK button over the main window, titled with the application's title.
int AfxMessageBox(const wchar_t* text);

// Hosting ActiveX controls needs nothing more here. It must not initialise COM: the browser host
// relies on its own OleInitialize being the first, which answers S_OK.
void AfxEnableControlContainer();
