// The in-process server: a class factory for CLSID_WebBrowser, for a test prefix whose
// registry sends that class here.
#include "StandInBrowser.h"
#include "StandInLog.h"

// Set in DllMain; the view needs it to register its window class and create its window.
HINSTANCE g_standInModule = nullptr;
LONG g_standInObjects = 0;

namespace {

class StandInFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            // No AddRef is needed before the pointer goes out: the one factory lives as long as
            // the module.
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // A static object: counts are not kept.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // An outer object would have to own the browser's IUnknown, which the class does not
        // support.
        if (outer) {
            LogLine(L"IClassFactory::CreateInstance outer=set -> 0x80040110");
            return CLASS_E_NOAGGREGATION;
        }
        auto* browser = new StandInBrowser;
        // The count starts at zero. This reference makes it 1, a successful QueryInterface 2, and
        // the Release below leaves 1 for the caller. If the interface is refused, that Release
        // gives back the last reference.
        browser->AddRef();
        const HRESULT result = browser->QueryInterface(riid, object);
        browser->Release();
        LogLine(L"IClassFactory::CreateInstance iid=" + InterfaceName(riid) + L" -> " +
                HresultText(result));
        return result;
    }
    // A lock has nothing to add, since DllCanUnloadNow refuses every time.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

StandInFactory g_factory;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_standInModule = module;
        // DllMain does nothing for threads, so their start and end need not be reported to it.
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) HRESULT WINAPI
    DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // InterfaceName has no class IDs in its table, so another class is logged as a GUID in braces.
    if (!IsEqualCLSID(clsid, CLSID_WebBrowser)) {
        LogLine(L"DllGetClassObject clsid=" + InterfaceName(clsid) + L" -> 0x80040111");
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    const HRESULT result = g_factory.QueryInterface(riid, object);
    LogLine(L"DllGetClassObject clsid=CLSID_WebBrowser iid=" + InterfaceName(riid) + L" -> " +
            HresultText(result));
    return result;
}

// Windows and timers of the view live in this module: it stays loaded.
extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
