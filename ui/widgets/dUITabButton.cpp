/*
 * Forwards calls made on a tab button to the one widget it holds. SetContent is the only place
 * that stores that widget, and its check keeps the chain of contents free of loops, which the
 * recursive forwards rely on. Size travels both ways: SetSize pushes it to the content,
 * SetTextIfChanged takes it back.
 */
#include "dUITabButton.h"

namespace dUITabControl {

namespace {

// Whether `widget`, or a widget reached from it through the contents of tab buttons, is `tab`.
bool ContentChainReaches(dUIImage* widget, const dUITabButton* tab) {
    // A null widget ends the walk at once with false, so SetContent accepts null and thereby
    // detaches the content. The walk also stops at the first widget that is not a tab button.
    while (widget) {
        if (widget == tab)
            return true;
        const dUITabButton* next = dynamic_cast<dUITabButton*>(widget);
        widget = next ? next->GetContent().Get() : nullptr;
    }
    return false;
}

} // namespace

dUITabButton::dUITabButton(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_TAB_BUTTON);
    SetMouseEnabled(true);
    SetHoverEvents(true);
}

dUITabButton::~dUITabButton() {
    m_content.Release();
}

void dUITabButton::SetSize(int width, int height) {
    if (m_content)
        m_content->SetSize(width, height);
    dUIImage::SetSize(width, height);
}

void dUITabButton::SetTextIfChanged(String text) {
    if (!m_content)
        return;
    m_content->SetTextIfChanged(std::move(text));
    // Calls the base version on purpose: the tab's own SetSize would send the size back to the
    // content it was just read from.
    dUIImage::SetSize(m_content->GetWidth(), m_content->GetHeight());
}

void dUITabButton::StartFlash(int count, int period, int ignoredA, int ignoredB) {
    if (m_content)
        m_content->StartFlash(count, period, ignoredA, ignoredB);
}

void dUITabButton::StopFlash(int ignoredA, int ignoredB) {
    if (m_content)
        m_content->StopFlash(ignoredA, ignoredB);
}

String dUITabButton::GetText() {
    return m_content ? m_content->GetText() : String("");
}

void dUITabButton::SetStyle(String name, bool on) {
    if (m_content)
        m_content->SetStyle(std::move(name), on);
}

void dUITabButton::SetCursorStyle(int style) {
    dUIImage::SetCursorStyle(style);
    if (m_content)
        m_content->SetCursorStyle(style);
}

void dUITabButton::SetContent(dPtr<dUIImage> content) {
    // Every forward follows the chain of contents: one that led back here would never end.
    if (ContentChainReaches(content.Get(), this))
        return;
    m_content = std::move(content);
}

} // namespace dUITabControl
