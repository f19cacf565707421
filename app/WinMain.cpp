#include <windows.h>

// Entry point of the Windows program until the application itself is in place.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return 0;
}
