#include "WebBrowser.h"

// The frame and the active object are the host window itself: no menus, tool space, status
// line or accelerators of their own.

// --- IOleInPlaceUIWindow ---

HRESULT STDMETHODCALLTYPE WebBrowser::GetBorder(LPRECT border) {
    if (!border)
        return E_POINTER;
    *border = TakeClientRect();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::RequestBorderSpace(LPCBORDERWIDTHS) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::SetBorderSpace(LPCBORDERWIDTHS) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) {
    return S_OK;
}

// --- IOleInPlaceFrame ---

HRESULT STDMETHODCALLTYPE WebBrowser::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::SetMenu(HMENU, HOLEMENU, HWND) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::RemoveMenus(HMENU) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::SetStatusText(LPCOLESTR) {
    return E_NOTIMPL;
}

// Also the document host's and the active object's.
HRESULT STDMETHODCALLTYPE WebBrowser::EnableModeless(BOOL) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::TranslateAccelerator(LPMSG, WORD) {
    return S_FALSE;
}

// --- IOleInPlaceActiveObject ---
// Its window is GetWindow; its other operations are shared with the document host.

HRESULT STDMETHODCALLTYPE WebBrowser::TranslateAccelerator(LPMSG) {
    return S_FALSE;
}
