#pragma once

#include "dUIImage.h"

// What the scroll view's two sources share: the lengths and positions of a part along one axis
// (y and height for the vertical bar, x and width for the horizontal one) or across it.
namespace scroll_view {

inline int Length(dUIImage& w, bool vertical) {
    return vertical ? w.GetHeight() : w.GetWidth();
}
inline int Thickness(dUIImage& w, bool vertical) {
    return vertical ? w.GetWidth() : w.GetHeight();
}
inline int Position(dUIImage& w, bool vertical) {
    return vertical ? w.GetY() : w.GetX();
}
inline int PositionAcross(dUIImage& w, bool vertical) {
    return vertical ? w.GetX() : w.GetY();
}
// Moves along the axis, keeping the other coordinate.
inline void MoveTo(dUIImage& w, bool vertical, int position) {
    if (vertical)
        w.SetPosition(w.GetX(), position);
    else
        w.SetPosition(position, w.GetY());
}

// Moves across the axis, keeping the coordinate along it.
inline void MoveAcross(dUIImage& w, bool vertical, int position) {
    if (vertical)
        w.SetPosition(position, w.GetY());
    else
        w.SetPosition(w.GetX(), position);
}

} // namespace scroll_view
