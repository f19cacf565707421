#pragma once

#include "dUIScroll.h"

// The content pane of a scroll view, a child of its viewport; its position is the scroll
// offset. Every size it is given, changed or not, lays its scroll view's bars out again: this is
// how content growth reaches the bars. Pane and scroll view hold each other until disposed.
class dUIScroll::dUIScrollClient : public dUIImage {
public:
    dUIScrollClient(dPtr<dUIImage> parent, dPtr<dUIScroll> scroll);
    ~dUIScrollClient() override;

    void SetSize(int width, int height) override;
    // Lets go of the scroll view when it is disposed; later sizes lay nothing out.
    void ReleaseScroll() { m_scroll.Release(); }

private:
    dPtr<dUIScroll> m_scroll;
};
