#include "Afx.h"

// Part of the program itself rather than of the framework's library: the C runtime's start-up
// code refers to WinMain only after the program's libraries have been searched.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    AfxWinMain(instance);
    return 0;
}
