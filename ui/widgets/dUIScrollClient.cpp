/*
 * Passes each size given to the content pane on to its scroll view, which lays out its bars before
 * the two thumbs are clamped.
 */
#include "dUIScrollClient.h"

dUIScroll::dUIScrollClient::dUIScrollClient(dPtr<dUIImage> parent, dPtr<dUIScroll> scroll)
    : dUIImage(std::move(parent)), m_scroll(std::move(scroll)) {}

dUIScroll::dUIScrollClient::~dUIScrollClient() {
    m_scroll.Release();
}

void dUIScroll::dUIScrollClient::SetSize(int width, int height) {
    dUIImage::SetSize(width, height);
    if (!m_scroll)
        return;
    m_scroll->Layout(false, false);
    m_scroll->ClampVerticalThumb();
    m_scroll->ClampHorizontalThumb();
}
