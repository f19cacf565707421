#pragma once

#include <windows.h>

class StandInBrowser;

// The control's window: a child of the host window in one solid colour, showing the address.
// Every 100 ms it reads the command file and carries out the lines it has not seen yet:
//   navigate ADDRESS   go to ADDRESS as a page would (address changes, events fired)
//   no-address         answer no address from now on (S_FALSE)
//   address            answer the address again
HWND CreateStandInView(HWND parent, const RECT& position, StandInBrowser* browser);
// Repaints after the address changed.
void RefreshStandInView(HWND view);

// The view's colour: what a screenshot finds inside the browser rectangle.
constexpr COLORREF kStandInColour = RGB(0xD0, 0x38, 0xB0);
