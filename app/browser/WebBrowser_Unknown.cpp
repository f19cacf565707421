/*
 * Lets the control move between the interfaces of the host object and keeps a reference count that
 * does not govern the object's lifetime. A successful QueryInterface takes a reference through
 * AddRef, and Release only lowers the number, so a count of 0 destroys nothing. The IDispatch
 * operations are all refused.
 */
#include "WebBrowser.h"

HRESULT STDMETHODCALLTYPE WebBrowser::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    // IUnknown is answered through the IDispatch base: several bases carry an IUnknown, so a
    // direct cast would be ambiguous, and COM expects the same IUnknown pointer from every query.
    if (riid == IID_IUnknown || riid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else if (riid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleInPlaceSite)
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (riid == IID_IOleInPlaceFrame || riid == IID_IOleInPlaceUIWindow)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (riid == IID_IDocHostUIHandler)
        *object = static_cast<IDocHostUIHandler*>(this);
    else if (riid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE WebBrowser::AddRef() {
    return InterlockedIncrement(&m_refCount);
}

// The control may release its last reference while the host still drives it: never delete.
ULONG STDMETHODCALLTYPE WebBrowser::Release() {
    return InterlockedDecrement(&m_refCount);
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetTypeInfoCount(UINT*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

// The launcher watches the address on its timer instead of listening to the events.
HRESULT STDMETHODCALLTYPE WebBrowser::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                             EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}
