#pragma once

#include "dUIImage.h"

// Lengths and positions of a widget along one axis of a scroll view: y and height for the
// vertical bar, x and width for the horizontal one.
namespace scroll_axis {

inline int Length(dUIImage& w, bool vertical) {
    return vertical ? w.GetHeight() : w.GetWidth();
}
inline int Thickness(dUIImage& w, bool vertical) {
    return vertical ? w.GetWidth() : w.GetHeight();
}
inline int Position(dUIImage& w, bool vertical) {
    return vertical ? w.GetY() : w.GetX();
}
// Moves along the axis, keeping the other coordinate.
inline void MoveTo(dUIImage& w, bool vertical, int position) {
    if (vertical)
        w.SetPosition(w.GetX(), position);
    else
        w.SetPosition(position, w.GetY());
}

} // namespace scroll_axis
