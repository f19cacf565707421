#pragma once

#include "String.h"
#include "dObject.h"
#include "dPtr.h"

#include <cstdint>

// The UI-wide defaults that widgets read when they start a text run, an animation or a drag.
// One instance per root; nothing changes it after construction, so readers take the fields
// directly.
class dUIConfig : public dObject {
public:
    // The proposed position of a dragged widget, relative to its parent. ("Outsize" is the
    // class's name as the rest of the toolkit spells it.)
    class ImageDragOutsizeWindowObj : public dObject {
    public:
        ImageDragOutsizeWindowObj() = default;
        ImageDragOutsizeWindowObj(int x, int y) : x(x), y(y) {}

        int x{0};
        int y{0};
    };

    // Keeps a dragged widget from leaving its parent.
    class OnImageDragOutsideWindowFun : public dObject {
    public:
        // Corrects `pos` in place so that at least 10 pixels of a w x h widget stay inside a
        // parentW x parentH parent on each axis. The lower bound is tested first: when the
        // bounds cross (widget and parent together narrower than 20), a position below the
        // lower bound ends there.
        void Clamp(dPtr<ImageDragOutsizeWindowObj> pos, int w, int h, int parentW, int parentH);
    };

    dUIConfig();
    ~dUIConfig() override;

    String fontName{"Arial"}; // first run of a rich-text label
    int fontSize{12};
    uint32_t textColor{0xFFFFFFFFu}; // 0xAARRGGBB
    uint32_t edgeColor{0xFF000000u};
    int frameInterval{100}; // milliseconds per frame of an animated image box
    int runOption{1};       // initial run option of the markup parser
    dPtr<OnImageDragOutsideWindowFun> dragClamp;
};
