/*
 * Plays the part of an embedded web browser control towards an OLE host and logs the host's calls
 * with the results. A host obtains the interfaces through QueryInterface, hands over its client
 * site, and activates the object with DoVerb, which questions the site and creates the view
 * window. Navigate2 then passes an address to GoTo, which stores it, refreshes the view and fires
 * the navigation events through m_events. Reference counting governs the lifetime: the last
 * Release deletes the object.
 */
#include "StandInBrowser.h"

#include "StandInEvents.h"
#include "StandInLog.h"
#include "StandInView.h"

#include <mshtmhst.h>

// Raised in the constructor and lowered in the destructor, so each living browser counts as one.
extern LONG g_standInObjects;

// The events object gets a pointer back to this browser and belongs to it: the destructor deletes
// it directly instead of releasing it.
StandInBrowser::StandInBrowser() : m_events(new StandInEvents(this)) {
    InterlockedIncrement(&g_standInObjects);
}

StandInBrowser::~StandInBrowser() {
    // A host that never called SetClientSite with null leaves a reference here, which has to be
    // given back.
    if (m_site)
        m_site->Release();
    delete m_events;
    InterlockedDecrement(&g_standInObjects);
}

// The address is stored before the events are fired, so an event handler that asks get_LocationURL
// already gets the new one. m_view may still be null if the host navigates before activating.
void StandInBrowser::GoTo(const std::wstring& address) {
    m_address = address;
    m_answerAddress = true;
    RefreshStandInView(m_view);
    m_events->FireNavigation(static_cast<IWebBrowser2*>(this), address);
}

// --- IUnknown ---

HRESULT STDMETHODCALLTYPE StandInBrowser::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Several base interfaces each contain an IUnknown, so a plain cast would be ambiguous. COM
    // identity also demands the same pointer for every IUnknown query; it is the IOleObject one
    // here.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleObject))
        *object = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IPersist) || IsEqualIID(riid, IID_IPersistStorage))
        *object = static_cast<IPersistStorage*>(this);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceObject))
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IWebBrowser) ||
             IsEqualIID(riid, IID_IWebBrowserApp) || IsEqualIID(riid, IID_IWebBrowser2))
        *object = static_cast<IWebBrowser2*>(this);
    else if (IsEqualIID(riid, IID_IConnectionPointContainer))
        *object = static_cast<IConnectionPointContainer*>(this);
    const HRESULT result = *object ? S_OK : E_NOINTERFACE;
    // The returned pointer carries a reference that the caller must release; a refused query
    // leaves null and adds none.
    if (*object)
        AddRef();
    LogLine(L"QueryInterface iid=" + InterfaceName(riid) + L" -> " + HresultText(result));
    return result;
}

ULONG STDMETHODCALLTYPE StandInBrowser::AddRef() {
    return InterlockedIncrement(&m_refCount);
}

ULONG STDMETHODCALLTYPE StandInBrowser::Release() {
    const LONG count = InterlockedDecrement(&m_refCount);
    if (count == 0)
        delete this;
    // Uses the local copy of the count, since the members are gone after the delete.
    return count;
}

// --- IOleObject ---

HRESULT STDMETHODCALLTYPE StandInBrowser::SetClientSite(IOleClientSite* site) {
    // The new site is referenced before the old one is released. If both are the same object, the
    // other order could drop its last reference. Null detaches the site.
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    LogLine(Format(L"IOleObject::SetClientSite site=%ls -> 0x00000000", site ? L"set" : L"null"));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::GetClientSite(IOleClientSite** site) {
    if (!site)
        return E_POINTER;
    *site = m_site;
    // Without a site the caller gets S_OK and a null pointer, so it must check the pointer too.
    if (m_site)
        m_site->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::SetHostNames(LPCOLESTR, LPCOLESTR) {
    LogLine(L"IOleObject::SetHostNames -> 0x00000000");
    return S_OK;
}

// Only logged: neither the view window nor the client site is let go here.
HRESULT STDMETHODCALLTYPE StandInBrowser::Close(DWORD option) {
    LogLine(Format(L"IOleObject::Close option=%lu -> 0x00000000", option));
    return S_OK;
}

// In-place activation as a control does it: ask the site, tell it, take the window context,
// make the window, then ask the document host for its wishes.
HRESULT STDMETHODCALLTYPE StandInBrowser::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG index,
                                                 HWND parent, LPCRECT position) {
    LogLine(Format(L"IOleObject::DoVerb verb=%ld index=%ld parent=0x%08lX site=%ls rect=", verb,
                   index, static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(parent)),
                   site ? L"set" : L"null") +
            RectText(position));
    // Serves in-place activation only, and uses the site passed as an argument; m_site is not
    // consulted.
    if (verb != OLEIVERB_INPLACEACTIVATE || !site) {
        LogLine(L"IOleObject::DoVerb -> 0x80004001");
        return E_NOTIMPL;
    }
    IOleInPlaceSite* inPlaceSite = nullptr;
    HRESULT result =
        site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlaceSite));
    LogLine(L"  site.QueryInterface iid=IOleInPlaceSite -> " + HresultText(result));
    if (FAILED(result)) {
        LogLine(L"IOleObject::DoVerb -> " + HresultText(E_FAIL));
        return E_FAIL;
    }

    result = inPlaceSite->CanInPlaceActivate();
    LogLine(L"  site.CanInPlaceActivate -> " + HresultText(result));
    // Compared with S_OK rather than tested with FAILED, because a site refuses with S_FALSE,
    // which is a success code.
    if (result != S_OK) {
        inPlaceSite->Release();
        LogLine(L"IOleObject::DoVerb -> " + HresultText(E_FAIL));
        return E_FAIL;
    }
    HWND siteWindow = nullptr;
    // This result and that of OnInPlaceActivate are only logged; a failure does not stop the
    // activation. The view is parented to the parent argument, not to siteWindow.
    result = inPlaceSite->GetWindow(&siteWindow);
    LogLine(Format(L"  site.GetWindow -> %ls window=0x%08lX", HresultText(result).c_str(),
                   static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(siteWindow))));
    result = inPlaceSite->OnInPlaceActivate();
    LogLine(L"  site.OnInPlaceActivate -> " + HresultText(result));

    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* document = nullptr;
    // Starting at -1 makes a rectangle that the host left untouched distinguishable in the log
    // from one it set to zeros.
    RECT framePosition{-1, -1, -1, -1};
    RECT clip{-1, -1, -1, -1};
    OLEINPLACEFRAMEINFO info{};
    info.cb = 0;
    result = inPlaceSite->GetWindowContext(&frame, &document, &framePosition, &clip, &info);
    LogLine(Format(L"  site.GetWindowContext -> %ls frame=%ls document=%ls position=",
                   HresultText(result).c_str(), frame ? L"set" : L"null",
                   document ? L"set" : L"null") +
            RectText(&framePosition) + L" clip=" + RectText(&clip) +
            Format(L" info.cb=%u mdi=%d frameWindow=0x%08lX accelerators=%u", info.cb, info.fMDIApp,
                   static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(info.hwndFrame)),
                   info.cAccelEntries));
    // The host may leave frame and document null. When set, each comes with a reference, which is
    // given back at once because neither is kept.
    if (frame) {
        HWND frameWindow = nullptr;
        const HRESULT asked = frame->GetWindow(&frameWindow);
        LogLine(Format(L"  frame.GetWindow -> %ls window=0x%08lX", HresultText(asked).c_str(),
                       static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(frameWindow))));
        frame->Release();
    }
    if (document)
        document->Release();

    // Created on the first activation only; a later DoVerb keeps the window and does not move it.
    // Without a position argument the rectangle from GetWindowContext is used, so that call has to
    // come first.
    if (!m_view)
        m_view = CreateStandInView(parent, position ? *position : framePosition, this);

    IDocHostUIHandler* host = nullptr;
    result = site->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&host));
    LogLine(L"  site.QueryInterface iid=IDocHostUIHandler -> " + HresultText(result));
    // The document host interface is optional: without it the activation still succeeds. The
    // answers are logged and not applied.
    if (SUCCEEDED(result) && host) {
        DOCHOSTUIINFO hostInfo{};
        hostInfo.cbSize = sizeof hostInfo;
        result = host->GetHostInfo(&hostInfo);
        LogLine(Format(L"  site.GetHostInfo -> %ls cbSize=%lu flags=%lu doubleClick=%lu",
                       HresultText(result).c_str(), hostInfo.cbSize, hostInfo.dwFlags,
                       hostInfo.dwDoubleClick));
        host->Release();
    }
    inPlaceSite->Release();
    LogLine(Format(L"IOleObject::DoVerb -> %ls window=0x%08lX", HresultText(S_OK).c_str(),
                   static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(m_view))));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::GetUserClassID(CLSID* clsid) {
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_WebBrowser;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::SetExtent(DWORD aspect, SIZEL* size) {
    if (!size)
        return E_POINTER;
    // Kept only for GetExtent to hand back, whatever the aspect. The view window is sized by
    // SetObjectRects instead.
    m_extent = *size;
    LogLine(Format(L"IOleObject::SetExtent aspect=%lu size=%ldx%ld -> 0x00000000", aspect, size->cx,
                   size->cy));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::GetExtent(DWORD, SIZEL* size) {
    if (!size)
        return E_POINTER;
    *size = m_extent;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::GetMiscStatus(DWORD aspect, DWORD* status) {
    // OLEMISC_SETCLIENTSITEFIRST asks the container to call SetClientSite before it initializes
    // the object. The flags add up to 0x20191, the status shown in the log.
    if (!status)
        return E_POINTER;
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT |
              OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;
    LogLine(Format(L"IOleObject::GetMiscStatus aspect=%lu -> 0x00000000 status=0x%lX", aspect,
                   *status));
    return S_OK;
}

// --- IPersistStorage ---

HRESULT STDMETHODCALLTYPE StandInBrowser::GetClassID(CLSID* clsid) {
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_WebBrowser;
    return S_OK;
}

// The storage is neither used nor referenced.
HRESULT STDMETHODCALLTYPE StandInBrowser::InitNew(IStorage* storage) {
    LogLine(
        Format(L"IPersistStorage::InitNew storage=%ls -> 0x00000000", storage ? L"set" : L"null"));
    return S_OK;
}

// --- IOleInPlaceObject ---

HRESULT STDMETHODCALLTYPE StandInBrowser::GetWindow(HWND* window) {
    if (!window)
        return E_POINTER;
    *window = m_view;
    // Until DoVerb has created the view, the caller gets a null handle and E_FAIL.
    return m_view ? S_OK : E_FAIL;
}

// Only logged; the view window stays as it is.
HRESULT STDMETHODCALLTYPE StandInBrowser::InPlaceDeactivate() {
    LogLine(L"IOleInPlaceObject::InPlaceDeactivate -> 0x00000000");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::SetObjectRects(LPCRECT position, LPCRECT clip) {
    // Converts edges to a size: left 10, top 20, right 110, bottom 220 gives a window of 100 x 200
    // at (10, 20). Before activation there is nothing to move, and the call still succeeds. The
    // clip rectangle is only logged.
    if (m_view && position)
        MoveWindow(m_view, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    LogLine(L"IOleInPlaceObject::SetObjectRects position=" + RectText(position) + L" clip=" +
            RectText(clip) + L" -> 0x00000000");
    return S_OK;
}

// --- IWebBrowser2 ---

HRESULT STDMETHODCALLTYPE StandInBrowser::Navigate2(VARIANT* url, VARIANT* flags, VARIANT* target,
                                                    VARIANT* postData, VARIANT* headers) {
    // The type must be exactly VT_BSTR; a by-reference string (VT_BYREF | VT_BSTR) is refused as
    // well. A null url is logged as type -1.
    if (!url || url->vt != VT_BSTR) {
        LogLine(Format(L"IWebBrowser2::Navigate2 url.vt=%d -> 0x80070057", url ? url->vt : -1));
        return E_INVALIDARG;
    }
    // Takes the length stored with the BSTR, so an embedded null character does not cut the
    // address short.
    const std::wstring address(url->bstrVal, SysStringLen(url->bstrVal));
    LogLine(Format(L"IWebBrowser2::Navigate2 flags=%ls target=%ls postData=%ls headers=%ls "
                   L"url=\"%ls\"",
                   flags ? L"set" : L"null", target ? L"set" : L"null", postData ? L"set" : L"null",
                   headers ? L"set" : L"null", address.c_str()));
    // Called after the log line above, so anything logged during the navigation follows the call
    // that caused it.
    GoTo(address);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::Refresh() {
    LogLine(L"IWebBrowser2::Refresh url=\"" + m_address + L"\" -> 0x00000000");
    // Fires no navigation events and leaves the address alone, unlike GoTo.
    RefreshStandInView(m_view);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInBrowser::get_LocationURL(BSTR* address) {
    if (!address)
        return E_POINTER;
    // S_FALSE passes a SUCCEEDED test, so a caller has to be ready for the null string. Otherwise
    // it receives a fresh BSTR that it must free.
    if (!m_answerAddress) {
        *address = nullptr;
        LogLine(L"IWebBrowser2::get_LocationURL -> 0x00000001 url=null");
        return S_FALSE;
    }
    *address = SysAllocStringLen(m_address.data(), static_cast<UINT>(m_address.size()));
    LogLine(L"IWebBrowser2::get_LocationURL -> 0x00000000 url=\"" + m_address + L"\"");
    return S_OK;
}

// --- IConnectionPointContainer ---

HRESULT STDMETHODCALLTYPE StandInBrowser::FindConnectionPoint(REFIID riid,
                                                              IConnectionPoint** point) {
    if (!point)
        return E_POINTER;
    HRESULT result = CONNECT_E_NOCONNECTION;
    *point = nullptr;
    // The only event interface on offer. Each request gets the same m_events object, with a
    // reference added for the caller.
    if (IsEqualIID(riid, DIID_DWebBrowserEvents2)) {
        *point = m_events;
        m_events->AddRef();
        result = S_OK;
    }
    LogLine(L"IConnectionPointContainer::FindConnectionPoint iid=" + InterfaceName(riid) + L" -> " +
            HresultText(result));
    return result;
}
