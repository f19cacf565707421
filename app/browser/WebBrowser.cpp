#include "WebBrowser.h"

namespace {

bool IsEmpty(const RECT& rect) {
    return rect.right == rect.left || rect.bottom == rect.top;
}

} // namespace

WebBrowser* WebBrowser::Create(HWND hostWindow, const wchar_t* address) {
    auto* browser = new WebBrowser(hostWindow);
    browser->Activate();
    // Navigation is asked for even when activation or the event connection failed.
    if (IWebBrowser2* control = browser->GetWebBrowser2()) {
        VARIANT url;
        VariantInit(&url);
        url.vt = VT_BSTR;
        url.bstrVal = SysAllocString(address);
        control->Navigate2(&url, nullptr, nullptr, nullptr, nullptr);
        VariantClear(&url);
    }
    return browser;
}

WebBrowser::WebBrowser(HWND hostWindow) : m_hostWindow(hostWindow) {
    // S_FALSE (already initialised on this thread) counts as failure: that thread's OLE
    // belongs to someone else, and this host then stays empty.
    if (OleInitialize(nullptr) != S_OK)
        return;
    if (FAILED(StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                &m_storage))) {
        m_storage = nullptr;
        return;
    }
    IOleObject* control = nullptr;
    if (FAILED(OleCreate(CLSID_WebBrowser, IID_IOleObject, OLERENDER_DRAW, nullptr,
                         static_cast<IOleClientSite*>(this), m_storage,
                         reinterpret_cast<void**>(&control)))) {
        return;
    }
    m_oleObject = control;
    if (FAILED(m_oleObject->QueryInterface(IID_IOleInPlaceObject,
                                           reinterpret_cast<void**>(&m_inPlaceObject))))
        m_inPlaceObject = nullptr;
}

bool WebBrowser::Activate() {
    if (!m_oleObject)
        return false;
    if (IsEmpty(m_rect))
        GetClientRect(m_hostWindow, &m_rect);
    if (m_active)
        return true;
    // Set first: the control asks CanInPlaceActivate from inside DoVerb.
    m_active = true;
    if (FAILED(m_oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                                   static_cast<IOleClientSite*>(this), 0, m_hostWindow, &m_rect)))
        return false;

    IWebBrowser2* control = GetWebBrowser2();
    if (!control)
        return false;
    bool connected = false;
    IConnectionPointContainer* container = nullptr;
    if (SUCCEEDED(control->QueryInterface(IID_IConnectionPointContainer,
                                          reinterpret_cast<void**>(&container)))) {
        IConnectionPoint* point = nullptr;
        if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point))) {
            // The connection lasts as long as the process: its cookie is not needed.
            DWORD cookie = 0;
            connected = SUCCEEDED(point->Advise(static_cast<IDispatch*>(this), &cookie));
            point->Release();
        }
        container->Release();
    }
    return connected;
}

bool WebBrowser::SetRect(const RECT& rect) {
    if (!m_active) {
        m_rect = rect;
        return true;
    }
    if (!m_oleObject || !m_inPlaceObject)
        return false;
    // The control is given pixels, not the HIMETRIC units OLE extents are meant to be in.
    SIZEL extent{rect.right - rect.left, rect.bottom - rect.top};
    if (FAILED(m_oleObject->SetExtent(DVASPECT_CONTENT, &extent)))
        return false;
    if (FAILED(m_inPlaceObject->SetObjectRects(&rect, &rect)))
        return false;
    m_rect = rect;
    return true;
}

IWebBrowser2* WebBrowser::GetWebBrowser2() {
    if (!m_browser && m_oleObject) {
        if (FAILED(m_oleObject->QueryInterface(IID_IWebBrowser2,
                                               reinterpret_cast<void**>(&m_browser))))
            m_browser = nullptr;
    }
    return m_browser;
}

HWND WebBrowser::GetHostWindow() {
    return m_hostWindow;
}

RECT WebBrowser::TakeClientRect() {
    GetClientRect(m_hostWindow, &m_rect);
    return m_rect;
}

void SetBrowserRect(WebBrowser* browser, const RECT& rect) {
    browser->SetRect(rect);
}
