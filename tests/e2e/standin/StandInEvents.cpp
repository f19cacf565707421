/*
 * Holds the single sink that a host connects and sends it the events of a scripted navigation. The
 * sink arrives through Advise, stays in m_sink with one counted reference and leaves through
 * Unadvise. FireNavigation packs the arguments and hands each event to Fire, which calls the sink
 * directly, or only logs when there is none. Nothing is queued: a sink connected later does not
 * get earlier events.
 */
#include "StandInEvents.h"

#include "StandInLog.h"

#include <exdisp.h>
#include <exdispid.h>

namespace {

// One value is enough for one sink; it must not be zero, which COM keeps as an invalid cookie.
const DWORD kCookie = 1;

} // namespace

HRESULT STDMETHODCALLTYPE StandInEvents::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IConnectionPoint)) {
        *object = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE StandInEvents::AddRef() {
    return InterlockedIncrement(&m_refCount);
}

// Lives as long as its container, which deletes it.
ULONG STDMETHODCALLTYPE StandInEvents::Release() {
    return InterlockedDecrement(&m_refCount);
}

HRESULT STDMETHODCALLTYPE StandInEvents::GetConnectionInterface(IID* iid) {
    if (!iid)
        return E_POINTER;
    *iid = DIID_DWebBrowserEvents2;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE
StandInEvents::GetConnectionPointContainer(IConnectionPointContainer** container) {
    if (!container)
        return E_POINTER;
    *container = m_container;
    // The pointer handed out carries a reference, which the caller releases.
    m_container->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInEvents::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie)
        return E_POINTER;
    // As the system's control does: the event interface first, then plain IDispatch.
    IDispatch* dispatch = nullptr;
    HRESULT asked =
        sink->QueryInterface(DIID_DWebBrowserEvents2, reinterpret_cast<void**>(&dispatch));
    LogLine(L"  sink.QueryInterface iid=DWebBrowserEvents2 -> " + HresultText(asked));
    if (FAILED(asked)) {
        asked = sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
        LogLine(L"  sink.QueryInterface iid=IDispatch -> " + HresultText(asked));
    }
    HRESULT result = CONNECT_E_CANNOTCONNECT;
    if (SUCCEEDED(asked) && dispatch) {
        // The reference from QueryInterface is the one kept, so no AddRef follows. The new sink is
        // held before the old one is released, so connecting the same sink again cannot drop its
        // count to zero in between.
        if (m_sink)
            m_sink->Release();
        m_sink = dispatch;
        *cookie = kCookie;
        result = S_OK;
    }
    LogLine(L"IConnectionPoint::Advise -> " + HresultText(result));
    return result;
}

HRESULT STDMETHODCALLTYPE StandInEvents::Unadvise(DWORD cookie) {
    HRESULT result = CONNECT_E_NOCONNECTION;
    // A wrong cookie or a second Unadvise gets CONNECT_E_NOCONNECTION.
    if (cookie == kCookie && m_sink) {
        m_sink->Release();
        m_sink = nullptr;
        result = S_OK;
    }
    LogLine(Format(L"IConnectionPoint::Unadvise cookie=%lu -> ", cookie) + HresultText(result));
    return result;
}

void StandInEvents::FireNavigation(IDispatch* control, const std::wstring& address) {
    // Arguments go last to first, by reference where the event interface says so.
    VARIANT url;
    VariantInit(&url);
    url.vt = VT_BSTR;
    // Both argument lists point to this string, so it is freed only after the last event.
    url.bstrVal = SysAllocString(address.c_str());
    VARIANT empty;
    VariantInit(&empty);
    VARIANT_BOOL cancel = VARIANT_FALSE;

    // BeforeNavigate2 declares object, URL, flags, target frame, post data, headers and cancel;
    // reversed, cancel lands at 0 and the object at 6.
    VARIANT before[7];
    for (VARIANT& argument : before)
        VariantInit(&argument);
    before[0].vt = VT_BOOL | VT_BYREF;
    before[0].pboolVal = &cancel;
    for (int i = 1; i <= 4; ++i) { // headers, post data, target frame, flags
        before[i].vt = VT_VARIANT | VT_BYREF;
        before[i].pvarVal = &empty;
    }
    before[5].vt = VT_VARIANT | VT_BYREF;
    before[5].pvarVal = &url;
    before[6].vt = VT_DISPATCH;
    // Borrowed without AddRef, so the array must not be cleared: VariantClear would release a
    // reference that was not taken here.
    before[6].pdispVal = control;
    DISPPARAMS beforeParameters{before, nullptr, 7, 0};
    Fire(L"BeforeNavigate2", DISPID_BEFORENAVIGATE2, &beforeParameters);

    VARIANT after[2];
    VariantInit(&after[0]);
    VariantInit(&after[1]);
    after[0].vt = VT_VARIANT | VT_BYREF;
    after[0].pvarVal = &url;
    after[1].vt = VT_DISPATCH;
    after[1].pdispVal = control;
    DISPPARAMS afterParameters{after, nullptr, 2, 0};
    Fire(L"NavigateComplete2", DISPID_NAVIGATECOMPLETE2, &afterParameters);
    // This event takes the same object and URL, so the argument list serves twice.
    Fire(L"DocumentComplete", DISPID_DOCUMENTCOMPLETE, &afterParameters);
    VariantClear(&url);
}

void StandInEvents::Fire(const wchar_t* name, DISPID id, DISPPARAMS* parameters) {
    if (!m_sink) {
        LogLine(Format(L"  events.%ls not sent: no sink", name));
        return;
    }
    // The null pointers decline a return value, exception details and the index of a bad argument;
    // only the HRESULT reaches the log.
    const HRESULT result = m_sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                          parameters, nullptr, nullptr, nullptr);
    LogLine(Format(L"  events.%ls -> ", name) + HresultText(result));
}
