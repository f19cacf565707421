#pragma once

#include "ClampToInt.h"
#include "dObject.h"

#include <cstdint>

// Left, top, right, bottom in pixels; right and bottom are exclusive where a rectangle bounds
// pixels.
class dRect : public dObject {
public:
    dRect() = default;
    dRect(int left, int top, int right, int bottom)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom) {}

    void Set(int left, int top, int right, int bottom) {
        m_left = left;
        m_top = top;
        m_right = right;
        m_bottom = bottom;
    }
    // A rectangle read from a skin may span more than the int range: its extent ends there.
    int Width() const { return ClampToInt(int64_t{m_right} - m_left); }
    int Height() const { return ClampToInt(int64_t{m_bottom} - m_top); }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }

private:
    int m_left{0};
    int m_top{0};
    int m_right{0};
    int m_bottom{0};
};
