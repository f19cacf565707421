#pragma once

#include "String.h"
#include "dObject.h"
#include "dPtr.h"

#include <cstdint>

// The format of one run of rich text, as the markup parser fills it.
class dTextFormat : public dObject {
public:
    // Every field takes other's value; texts are copied.
    void CopyFrom(dPtr<dTextFormat> other);

    int first{0};          // index of the run's first character in the plain text
    int end{0};            // one past the run's last character
    String fontName;       //
    String linkText;       // the link the run belongs to
    uint32_t textColor{0}; // 0xAARRGGBB
    uint32_t thirdColor{0};
    int size{0};
    uint32_t edgeColor{0};
    int runOption{0};
    int reserved{0};
    bool styleB{false};
    bool styleT{false};
    bool link{false};   // the run lies inside a link
    int objectWidth{0}; // room for an inline object; 0 for text
    int objectHeight{0};
};
