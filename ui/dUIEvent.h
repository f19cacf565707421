#pragma once

#include "String.h"
#include "dObject.h"
#include "dPtr.h"

class dUIImage;

// The record a widget hands to its listener. Fields are public data: listeners read them.
class dUIEvent : public dObject {
public:
    dUIEvent() = default;
    ~dUIEvent() override = default;

    dPtr<dUIEvent> Init(int id, int code, int a, int b, String text, dPtr<dUIImage> sender,
                        dPtr<dObject> extra);

    int id{0};
    int code{0};
    int a{0};
    int b{0};
    String text{""};
    // Null when the event reached the root's listener.
    dPtr<dUIImage> sender;
    dPtr<dObject> extra;
};
