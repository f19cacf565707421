#pragma once

#include "_dInterface.h"

// The platform whose text services Strings use, installed once for the whole fuzzing process
// (a target may ask for a platform class of its own).
template <class Platform = _dInterface> Platform& PlatformForFuzzing() {
    static Platform* platform = [] {
        Platform* p = new Platform();
        p->Init();
        g_interface = p;
        return p;
    }();
    return *platform;
}
