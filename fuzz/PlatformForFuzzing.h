#pragma once

#include "_dInterface.h"

// The platform whose text services Strings use, installed once for the whole fuzzing process.
inline _dInterface& PlatformForFuzzing() {
    static _dInterface* platform = [] {
        _dInterface* p = new _dInterface();
        p->Init();
        g_interface = p;
        return p;
    }();
    return *platform;
}
