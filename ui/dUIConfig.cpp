/*
 * Keeps a dragged widget within reach of its parent: Clamp corrects x and y in place, each by the
 * same rule, and ignores a null position.
 */
#include "dUIConfig.h"

namespace {

// What stays of a dragged widget inside its parent, on each axis.
constexpr int kVisibleMargin = 10;

// A widget 50 wide in a parent 200 wide may range from -40 to 190: -70 becomes -40 and 195 becomes
// 190.
int ClampAxis(int position, int size, int parentSize) {
    if (position < kVisibleMargin - size)
        return kVisibleMargin - size;
    if (position > parentSize - kVisibleMargin)
        return parentSize - kVisibleMargin;
    return position;
}

} // namespace

dUIConfig::dUIConfig() : dragClamp(MakePtr<OnImageDragOutsideWindowFun>()) {}

dUIConfig::~dUIConfig() = default;

void dUIConfig::OnImageDragOutsideWindowFun::Clamp(dPtr<ImageDragOutsizeWindowObj> pos, int w,
                                                   int h, int parentW, int parentH) {
    if (!pos)
        return;
    pos->x = ClampAxis(pos->x, w, parentW);
    pos->y = ClampAxis(pos->y, h, parentH);
}
