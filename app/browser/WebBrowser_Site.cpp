/*
 * Answers the control's questions about where it lives: which window holds it, whether it may
 * activate in place, and which frame and rectangles it gets. GetWindow and GetWindowContext hand
 * out real data based on m_hostWindow. The activation, layout and undo notifications answer S_OK
 * and change no state, so nothing here depends on the order in which they arrive.
 */
#include "WebBrowser.h"

// --- IOleClientSite ---

HRESULT STDMETHODCALLTYPE WebBrowser::SaveObject() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    // Nulled although the call fails, so a caller that looks at the pointer anyway finds no stale
    // object.
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetContainer(IOleContainer** container) {
    if (container)
        *container = nullptr;
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::ShowObject() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnShowWindow(BOOL) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::RequestNewObjectLayout() {
    return S_OK;
}

// --- IOleWindow ---

HRESULT STDMETHODCALLTYPE WebBrowser::GetWindow(HWND* window) {
    if (!window)
        return E_POINTER;
    *window = m_hostWindow;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

// --- IOleInPlaceSite ---

// The control may ask before the host has decided to activate it: it then stays a plain object.
HRESULT STDMETHODCALLTYPE WebBrowser::CanInPlaceActivate() {
    return m_active ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnInPlaceActivate() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnUIActivate() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetWindowContext(IOleInPlaceFrame** frame,
                                                       IOleInPlaceUIWindow** document,
                                                       LPRECT position, LPRECT clip,
                                                       LPOLEINPLACEFRAMEINFO info) {
    // Checked together before anything is written: a call refused here fills in nothing and takes
    // no reference.
    if (!frame || !document || !position || !clip || !info)
        return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The caller gets a counted pointer and releases it later, so the count must rise here. The
    // null document window set next tells the control that the document window is the frame
    // itself.
    AddRef();
    *document = nullptr;
    *position = TakeClientRect();
    *clip = *position;
    info->cb = sizeof(OLEINPLACEFRAMEINFO);
    info->fMDIApp = FALSE;
    // For the pop-up control window this is its owner.
    info->hwndFrame = ::GetParent(m_hostWindow);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::Scroll(SIZE) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnUIDeactivate(BOOL) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnInPlaceDeactivate() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::DiscardUndoState() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::DeactivateAndUndo() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::OnPosRectChange(LPCRECT) {
    return S_OK;
}
