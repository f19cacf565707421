#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <string>

// The control's DWebBrowserEvents2 connection point: one sink, as the launcher connects one.
class StandInEvents final : public IConnectionPoint {
public:
    explicit StandInEvents(IConnectionPointContainer* container) : m_container(container) {}
    StandInEvents(const StandInEvents&) = delete;
    StandInEvents& operator=(const StandInEvents&) = delete;

    // Fires what a page navigation fires, in its order, logging each answer of the sink.
    void FireNavigation(IDispatch* control, const std::wstring& address);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE
    GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    void Fire(const wchar_t* name, DISPID id, DISPPARAMS* parameters);

    // Not counted: the container owns this object and outlives it.
    IConnectionPointContainer* m_container{nullptr};
    IDispatch* m_sink{nullptr};
    LONG m_refCount{1};
};
