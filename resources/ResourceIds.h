#pragma once

// Ids of the program's resources.
#define IDD_ABOUTBOX 100       // the About box
#define IDS_ABOUTBOX 101       // the About item of the system menu
#define IDD_VOSTREL_DIALOG 102 // the main dialog
#define IDR_MAINFRAME 128      // the application icon

// The About item's command, as the system menu reports it (the low four bits are the system's).
#define IDM_ABOUTBOX 0x0010
