#pragma once

#include "dUIImage.h"

class dUIEvent;

// The listener of one skin button: on a click it finds which button it was and carries out
// that button's action on the main window.
class CButtonEvent : public dUIImage::dUIEventFun {
public:
    void OnEvent(dPtr<dUIEvent> event) override;
};
