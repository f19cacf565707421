#pragma once

// Ids the framework gives meaning to; also read by resource scripts.

// The command that asks for help (F1 in a frame window).
#define ID_HELP 0xE146
// The string resource holding the application's title, used when the application object is made
// without a name.
#define AFX_IDS_APP_TITLE 0xE000
