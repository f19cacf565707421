#include "WebBrowser.h"

// Out-parameters of the refused operations are left as the control passed them.

HRESULT STDMETHODCALLTYPE WebBrowser::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) {
    // The control shows its own menu.
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetHostInfo(DOCHOSTUIINFO* info) {
    if (!info)
        return E_POINTER;
    info->cbSize = sizeof(DOCHOSTUIINFO);
    // The page fills the pop-up edge to edge, without a frame or scroll bars of the control.
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                             IOleInPlaceFrame*, IOleInPlaceUIWindow*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::HideUI() {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::UpdateUI() {
    return E_NOTIMPL;
}

// Also the active object's.
HRESULT STDMETHODCALLTYPE WebBrowser::OnDocWindowActivate(BOOL) {
    return E_NOTIMPL;
}

// Also the active object's.
HRESULT STDMETHODCALLTYPE WebBrowser::OnFrameWindowActivate(BOOL) {
    return E_NOTIMPL;
}

// Also the active object's.
HRESULT STDMETHODCALLTYPE WebBrowser::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::TranslateAccelerator(LPMSG, const GUID*, DWORD) {
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetOptionKeyPath(LPOLESTR*, DWORD) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetDropTarget(IDropTarget*, IDropTarget**) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetExternal(IDispatch**) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::TranslateUrl(DWORD, LPWSTR, LPWSTR*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::FilterDataObject(IDataObject*, IDataObject**) {
    return E_NOTIMPL;
}
