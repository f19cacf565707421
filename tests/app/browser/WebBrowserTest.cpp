#include "WebBrowser.h"
#include "StandInControl.h"
#include "TestPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Tests write EXPECT_TRUE(a == b) for rectangles: RECT is a global type, so the templates behind
// EXPECT_EQ would not find an operator that lives in this unnamed namespace.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The host's own faces, without a control: OLE is already initialised on the test thread, so
// the host's OleInitialize answers S_FALSE and it makes none.
class HostFaces : public testing::Test {
protected:
    // GoogleTest constructs the fixture's members before it calls SetUp, so the windows and the
    // browser exist by now. This checks that OLE is usable on the thread and that the host window
    // was made.
    void SetUp() override {
        const HRESULT initialised = OleInitialize(nullptr);
        ASSERT_TRUE(initialised == S_OK || initialised == S_FALSE);
        ASSERT_NE(host.Handle(), nullptr) << "no window: is DISPLAY set?";
    }

    // The order matters: the host window needs the owner's handle and the browser needs the
    // host's. Destruction runs the other way, so the browser goes before its window and the host
    // before its owner.
    TestPopup owner{100, 50, 400, 300};
    TestPopup host{120, 80, 320, 200, owner.Handle()};
    WebBrowser browser{host.Handle()};
};

} // namespace

// With several base interfaces, each face has its own address inside the object, and a caller
// handed the wrong one would call through the wrong method table. IUnknown has to be the same
// pointer every time by COM's identity rule; here it is the IDispatch face. IOleInPlaceUIWindow is
// a base of IOleInPlaceFrame, so those two share a pointer.
TEST_F(HostFaces, QueryInterfaceAnswersEachFaceWithAReference) {
    void* dispatch = static_cast<IDispatch*>(&browser);
    void* frame = static_cast<IOleInPlaceFrame*>(&browser);
    const struct {
        const char* name;
        const IID& iid;
        void* face;
    } cases[] = {
        {"IUnknown", IID_IUnknown, dispatch},
        {"IDispatch", IID_IDispatch, dispatch},
        {"IOleClientSite", IID_IOleClientSite, static_cast<IOleClientSite*>(&browser)},
        {"IOleInPlaceSite", IID_IOleInPlaceSite, static_cast<IOleInPlaceSite*>(&browser)},
        {"IOleInPlaceFrame", IID_IOleInPlaceFrame, frame},
        {"IOleInPlaceUIWindow", IID_IOleInPlaceUIWindow, frame},
        {"IDocHostUIHandler", IID_IDocHostUIHandler, static_cast<IDocHostUIHandler*>(&browser)},
        {"IOleInPlaceActiveObject", IID_IOleInPlaceActiveObject,
         static_cast<IOleInPlaceActiveObject*>(&browser)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* answer = nullptr;
        // AddRef returns the new count, 1 here. The query raises it to 2, the first Release brings
        // it back to 1, which equals this value, and the second Release leaves the count as it was
        // found.
        const ULONG before = browser.AddRef();
        EXPECT_EQ(static_cast<IOleClientSite*>(&browser)->QueryInterface(c.iid, &answer), S_OK);
        EXPECT_EQ(answer, c.face);
        // One reference more than before the query.
        EXPECT_EQ(browser.Release(), before);
        browser.Release();
    }
}

// IOleWindow is refused although three of the faces derive from it, and the browser's event
// interface is refused although IDispatch is answered.
TEST_F(HostFaces, QueryInterfaceRefusesEverythingElse) {
    const struct {
        const char* name;
        const IID& iid;
    } cases[] = {{"IWebBrowser2", IID_IWebBrowser2},
                 {"IOleObject", IID_IOleObject},
                 {"IOleWindow", IID_IOleWindow},
                 {"IOleCommandTarget", IID_IOleCommandTarget},
                 {"DWebBrowserEvents2", DIID_DWebBrowserEvents2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a non-null pointer so that the check below can tell a cleared result from an
        // untouched one.
        void* answer = &browser;
        const ULONG before = browser.AddRef();
        EXPECT_EQ(static_cast<IDocHostUIHandler*>(&browser)->QueryInterface(c.iid, &answer),
                  E_NOINTERFACE);
        EXPECT_EQ(answer, nullptr);
        // A refused query must not count: 1 after the AddRef, 0 after this Release.
        EXPECT_EQ(browser.Release(), before - 1);
    }
}

// The count starts at 0 and runs 1, 2, 1, 0 through four different faces. The browser here is a
// fixture member and not a heap object, so deleting itself at 0 would destroy memory it does not
// own.
TEST_F(HostFaces, EveryFaceSharesOneCountThatNeverDeletes) {
    EXPECT_EQ(static_cast<IDispatch*>(&browser)->AddRef(), 1u);
    EXPECT_EQ(static_cast<IOleInPlaceSite*>(&browser)->AddRef(), 2u);
    EXPECT_EQ(static_cast<IOleInPlaceActiveObject*>(&browser)->Release(), 1u);
    EXPECT_EQ(static_cast<IDocHostUIHandler*>(&browser)->Release(), 0u);
    // Released to nothing, the object still answers.
    HWND window = nullptr;
    EXPECT_EQ(static_cast<IOleInPlaceSite*>(&browser)->GetWindow(&window), S_OK);
    EXPECT_EQ(window, host.Handle());
    EXPECT_EQ(browser.GetHostWindow(), host.Handle());
}

// The table records which notifications the host accepts with S_OK and which requests it declines
// with E_NOTIMPL. Several interfaces have methods of the same name, such as EnableModeless, so
// calls go through a pointer to the interface under test. S_FALSE from the TranslateAccelerator
// methods means that the key was not handled, so the caller goes on processing it; S_OK would
// swallow it.
TEST_F(HostFaces, FixedAnswers) {
    IOleClientSite* site = &browser;
    IOleInPlaceSite* inPlace = &browser;
    IOleInPlaceFrame* frame = &browser;
    IDocHostUIHandler* doc = &browser;
    IOleInPlaceActiveObject* active = &browser;
    MSG message{};
    RECT rect{1, 2, 3, 4};
    const struct {
        const char* name;
        std::function<HRESULT()> call;
        HRESULT expected;
    } cases[] = {
        {"IDispatch::GetTypeInfoCount",
         [&] {
             UINT count = 7;
             return browser.GetTypeInfoCount(&count);
         },
         E_NOTIMPL},
        {"IDispatch::Invoke",
         [&] {
             // A well-formed empty argument list, so the refusal cannot be put down to bad
             // parameters.
             DISPPARAMS none{nullptr, nullptr, 0, 0};
             return static_cast<IDispatch*>(&browser)->Invoke(259, IID_NULL, 0, DISPATCH_METHOD,
                                                              &none, nullptr, nullptr, nullptr);
         },
         E_NOTIMPL},
        {"IOleClientSite::SaveObject", [&] { return site->SaveObject(); }, S_OK},
        {"IOleClientSite::ShowObject", [&] { return site->ShowObject(); }, S_OK},
        {"IOleClientSite::OnShowWindow", [&] { return site->OnShowWindow(TRUE); }, S_OK},
        {"IOleClientSite::RequestNewObjectLayout", [&] { return site->RequestNewObjectLayout(); },
         S_OK},
        {"IOleInPlaceSite::ContextSensitiveHelp",
         [&] { return inPlace->ContextSensitiveHelp(TRUE); }, E_NOTIMPL},
        {"IOleInPlaceSite::OnInPlaceActivate", [&] { return inPlace->OnInPlaceActivate(); }, S_OK},
        {"IOleInPlaceSite::OnUIActivate", [&] { return inPlace->OnUIActivate(); }, S_OK},
        {"IOleInPlaceSite::Scroll",
         [&] {
             return inPlace->Scroll(SIZE{1, 1});
         },
         E_NOTIMPL},
        {"IOleInPlaceSite::OnUIDeactivate", [&] { return inPlace->OnUIDeactivate(FALSE); }, S_OK},
        {"IOleInPlaceSite::OnInPlaceDeactivate", [&] { return inPlace->OnInPlaceDeactivate(); },
         S_OK},
        {"IOleInPlaceSite::DiscardUndoState", [&] { return inPlace->DiscardUndoState(); }, S_OK},
        {"IOleInPlaceSite::DeactivateAndUndo", [&] { return inPlace->DeactivateAndUndo(); }, S_OK},
        {"IOleInPlaceSite::OnPosRectChange", [&] { return inPlace->OnPosRectChange(&rect); }, S_OK},
        {"IOleInPlaceFrame::RequestBorderSpace", [&] { return frame->RequestBorderSpace(&rect); },
         S_OK},
        {"IOleInPlaceFrame::SetBorderSpace", [&] { return frame->SetBorderSpace(&rect); }, S_OK},
        {"IOleInPlaceFrame::SetActiveObject", [&] { return frame->SetActiveObject(active, L"x"); },
         S_OK},
        {"IOleInPlaceFrame::InsertMenus", [&] { return frame->InsertMenus(nullptr, nullptr); },
         E_NOTIMPL},
        {"IOleInPlaceFrame::SetMenu", [&] { return frame->SetMenu(nullptr, nullptr, nullptr); },
         E_NOTIMPL},
        {"IOleInPlaceFrame::RemoveMenus", [&] { return frame->RemoveMenus(nullptr); }, E_NOTIMPL},
        {"IOleInPlaceFrame::SetStatusText", [&] { return frame->SetStatusText(L"x"); }, E_NOTIMPL},
        {"IOleInPlaceFrame::EnableModeless", [&] { return frame->EnableModeless(TRUE); },
         E_NOTIMPL},
        {"IOleInPlaceFrame::ContextSensitiveHelp",
         [&] { return frame->ContextSensitiveHelp(TRUE); }, E_NOTIMPL},
        {"IOleInPlaceFrame::TranslateAccelerator",
         [&] { return frame->TranslateAccelerator(&message, 0); }, S_FALSE},
        {"IDocHostUIHandler::ShowContextMenu",
         [&] { return doc->ShowContextMenu(0, nullptr, nullptr, nullptr); }, E_NOTIMPL},
        {"IDocHostUIHandler::ShowUI",
         [&] { return doc->ShowUI(0, nullptr, nullptr, nullptr, nullptr); }, E_NOTIMPL},
        {"IDocHostUIHandler::HideUI", [&] { return doc->HideUI(); }, E_NOTIMPL},
        {"IDocHostUIHandler::UpdateUI", [&] { return doc->UpdateUI(); }, E_NOTIMPL},
        {"IDocHostUIHandler::EnableModeless", [&] { return doc->EnableModeless(TRUE); }, E_NOTIMPL},
        {"IDocHostUIHandler::OnDocWindowActivate", [&] { return doc->OnDocWindowActivate(TRUE); },
         E_NOTIMPL},
        {"IDocHostUIHandler::OnFrameWindowActivate",
         [&] { return doc->OnFrameWindowActivate(TRUE); }, E_NOTIMPL},
        {"IDocHostUIHandler::ResizeBorder", [&] { return doc->ResizeBorder(&rect, nullptr, TRUE); },
         E_NOTIMPL},
        {"IDocHostUIHandler::TranslateAccelerator",
         [&] { return doc->TranslateAccelerator(&message, nullptr, 0); }, S_FALSE},
        {"IOleInPlaceActiveObject::TranslateAccelerator",
         [&] { return active->TranslateAccelerator(&message); }, S_FALSE},
        {"IOleInPlaceActiveObject::OnFrameWindowActivate",
         [&] { return active->OnFrameWindowActivate(TRUE); }, E_NOTIMPL},
        {"IOleInPlaceActiveObject::OnDocWindowActivate",
         [&] { return active->OnDocWindowActivate(TRUE); }, E_NOTIMPL},
        {"IOleInPlaceActiveObject::ResizeBorder",
         [&] { return active->ResizeBorder(&rect, nullptr, FALSE); }, E_NOTIMPL},
        {"IOleInPlaceActiveObject::EnableModeless", [&] { return active->EnableModeless(TRUE); },
         E_NOTIMPL},
        {"IOleInPlaceActiveObject::ContextSensitiveHelp",
         [&] { return active->ContextSensitiveHelp(TRUE); }, E_NOTIMPL},
    };
    // The lambdas run only here, one after the other on the same browser, so an answer may not
    // depend on the calls before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
    }
}

TEST_F(HostFaces, RefusedOperationsLeaveTheirOutParametersAlone) {
    IDocHostUIHandler* doc = &browser;
    // The address is only a recognisable value and is never dereferenced. If it comes back
    // unchanged, the method wrote nothing.
    auto* marker = reinterpret_cast<IDispatch*>(0x1234);
    IDispatch* external = marker;
    EXPECT_EQ(doc->GetExternal(&external), E_NOTIMPL);
    EXPECT_EQ(external, marker);
    LPOLESTR key = reinterpret_cast<LPOLESTR>(0x1234);
    EXPECT_EQ(doc->GetOptionKeyPath(&key, 0), E_NOTIMPL);
    EXPECT_EQ(key, reinterpret_cast<LPOLESTR>(0x1234));
    LPWSTR translated = reinterpret_cast<LPWSTR>(0x1234);
    EXPECT_EQ(doc->TranslateUrl(0, const_cast<LPWSTR>(L"http://a"), &translated), E_NOTIMPL);
    EXPECT_EQ(translated, reinterpret_cast<LPWSTR>(0x1234));
}

// These two differ from the refused operations above: they fail as well, but set the out parameter
// to null, so a caller that looks at the pointer finds nothing to release.
TEST_F(HostFaces, ClientSiteGivesNoMonikerAndNoContainer) {
    IMoniker* moniker = reinterpret_cast<IMoniker*>(0x1234);
    EXPECT_EQ(browser.GetMoniker(OLEGETMONIKER_ONLYIFTHERE, OLEWHICHMK_OBJFULL, &moniker),
              E_NOTIMPL);
    EXPECT_EQ(moniker, nullptr);
    IOleContainer* container = reinterpret_cast<IOleContainer*>(0x1234);
    EXPECT_EQ(browser.GetContainer(&container), E_FAIL);
    EXPECT_EQ(container, nullptr);
}

TEST_F(HostFaces, EveryWindowFaceIsTheHostWindow) {
    // The casts are required: IOleWindow is a base of each of these three interfaces, so a direct
    // conversion from the browser would be ambiguous.
    const std::vector<IOleWindow*> faces = {static_cast<IOleInPlaceSite*>(&browser),
                                            static_cast<IOleInPlaceFrame*>(&browser),
                                            static_cast<IOleInPlaceActiveObject*>(&browser)};
    for (IOleWindow* face : faces) {
        HWND window = nullptr;
        EXPECT_EQ(face->GetWindow(&window), S_OK);
        EXPECT_EQ(window, host.Handle());
    }
}

TEST_F(HostFaces, WindowContextIsTheClientAreaInTheOwnersFrame) {
    // A rectangle unlike the client area, so that the check further down shows it being replaced
    // by the call.
    browser.SetRect(RECT{5, 6, 7, 8});
    IOleInPlaceFrame* frame = nullptr;
    // This and the frame information below start with wrong values on purpose; a field that the
    // host left alone would keep them and fail the checks.
    auto* document = reinterpret_cast<IOleInPlaceUIWindow*>(0x1234);
    RECT position{}, clip{};
    OLEINPLACEFRAMEINFO info{};
    info.fMDIApp = TRUE;
    info.cAccelEntries = 9;
    const ULONG before = browser.AddRef();
    ASSERT_EQ(browser.GetWindowContext(&frame, &document, &position, &clip, &info), S_OK);

    EXPECT_EQ(frame, static_cast<IOleInPlaceFrame*>(&browser));
    EXPECT_EQ(browser.Release(), before) << "the frame comes with a reference";
    browser.Release();
    // A null document window tells the control that there is none apart from the frame.
    EXPECT_EQ(document, nullptr);
    // The host is a pop-up without borders, so its client area is its full size, 320 x 200,
    // counted from its own corner and not from the screen.
    const RECT client{0, 0, 320, 200};
    EXPECT_TRUE(position == client);
    EXPECT_TRUE(clip == client);
    EXPECT_TRUE(browser.GetRect() == client) << "the client rectangle is kept";
    // The size of OLEINPLACEFRAMEINFO in a 32-bit build: five members of 4 bytes each. With 64-bit
    // handles the structure is larger.
    EXPECT_EQ(info.cb, 20u);
    EXPECT_FALSE(info.fMDIApp);
    EXPECT_EQ(info.hwndFrame, owner.Handle()) << "a pop-up's parent is its owner";
    EXPECT_EQ(info.haccel, nullptr);
    EXPECT_EQ(info.cAccelEntries, 0u);
}

// Asking for the border is not a pure query: it replaces the rectangle stored by SetRect with the
// client area.
TEST_F(HostFaces, BorderIsTheClientAreaAndIsKept) {
    browser.SetRect(RECT{5, 6, 7, 8});
    RECT border{};
    EXPECT_EQ(browser.GetBorder(&border), S_OK);
    EXPECT_TRUE(border == (RECT{0, 0, 320, 200}));
    EXPECT_TRUE(browser.GetRect() == (RECT{0, 0, 320, 200}));
}

TEST_F(HostFaces, HostInfoAsksForNoBorderAndNoScrollBars) {
    DOCHOSTUIINFO info{};
    // The default for double clicks is 0, so a zeroed structure alone would not show that the host
    // sets the field.
    info.dwDoubleClick = 99;
    EXPECT_EQ(browser.GetHostInfo(&info), S_OK);
    // Three 4-byte numbers and two 4-byte pointers in a 32-bit build.
    EXPECT_EQ(info.cbSize, 20u);
    // 12 is 4 for no 3D border plus 8 for no scroll bars; the next line ties the number to the
    // names.
    EXPECT_EQ(info.dwFlags, 12u);
    EXPECT_EQ(info.dwFlags, static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO));
    EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_DEFAULT));
}

// Activate fails without changing any state, which is why CanInPlaceActivate is asked again after
// it. SetRect still reports success, because storing the rectangle is all it has to do while
// nothing is active.
TEST_F(HostFaces, WithoutAControlNothingActivatesAndSetRectOnlyStores) {
    EXPECT_FALSE(browser.HasControl());
    EXPECT_EQ(browser.CanInPlaceActivate(), S_FALSE);
    EXPECT_FALSE(browser.Activate());
    EXPECT_FALSE(browser.IsActive());
    EXPECT_EQ(browser.CanInPlaceActivate(), S_FALSE);
    EXPECT_EQ(browser.GetWebBrowser2(), nullptr);
    EXPECT_TRUE(browser.SetRect(RECT{10, 20, 30, 40}));
    EXPECT_TRUE(browser.GetRect() == (RECT{10, 20, 30, 40}));
}

// Create returns an object even when no control could be made, so a null check does not tell a
// caller whether there is a browser; HasControl does.
TEST_F(HostFaces, CreateOnAThreadWithOleGivesAnEmptyHost) {
    WebBrowser* created = WebBrowser::Create(host.Handle(), L"https://www.example.com/");
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->HasControl());
    EXPECT_EQ(created->GetHostWindow(), host.Handle());
}

// --- with the stand-in control ---

TEST(HostWithControl, CreateActivatesInTheClientAreaConnectsAndNavigates) {
    StandInControl::RunOnFreshThread([] {
        TestPopup owner(100, 50, 400, 300);
        TestPopup host(120, 80, 320, 200, owner.Handle());
        // Taken before Create, so that activation, event connection and navigation all fall into
        // the part of the log that is read.
        const size_t from = StandInControl::LogSize();
        WebBrowser* browser = WebBrowser::Create(host.Handle(), L"https://www.example.com/a");
        ASSERT_TRUE(browser->HasControl())
            << "no stand-in control: " << StandInControl::LogSince(0);
        EXPECT_TRUE(browser->IsActive());
        EXPECT_EQ(browser->CanInPlaceActivate(), S_OK);
        EXPECT_TRUE(browser->GetRect() == (RECT{0, 0, 320, 200}));
        const std::string log = StandInControl::LogSince(from);
        // Verb -5 is OLEIVERB_INPLACEACTIVATE: the control is activated in place, without asking
        // for its user interface. The rectangle is the host's client area, since none was set
        // before.
        EXPECT_NE(log.find("IOleObject::DoVerb verb=-5 index=0"), std::string::npos) << log;
        EXPECT_NE(log.find("site=set rect=(0,0)-(320,200)"), std::string::npos) << log;
        EXPECT_NE(log.find("IConnectionPoint::Advise -> 0x00000000"), std::string::npos) << log;
        EXPECT_NE(log.find("IWebBrowser2::Navigate2 flags=null target=null postData=null "
                           "headers=null url=\"https://www.example.com/a\""),
                  std::string::npos)
            << log;
        ASSERT_NE(browser->GetWebBrowser2(), nullptr);
        // Asking twice must give the same pointer, as the interface is fetched once and then held.
        EXPECT_EQ(browser->GetWebBrowser2(), browser->GetWebBrowser2()) << "kept";
        // Only the first host of a thread initialises OLE.
        WebBrowser second(host.Handle());
        EXPECT_FALSE(second.HasControl());
    });
}

// Setting the rectangle first is allowed: it is stored while the control is inactive and then
// handed over on activation in place of the 320 x 200 client area.
TEST(HostWithControl, ARectangleSetBeforeActivationIsTheActivationsPosition) {
    StandInControl::RunOnFreshThread([] {
        TestPopup host(120, 80, 320, 200);
        WebBrowser browser(host.Handle());
        ASSERT_TRUE(browser.HasControl());
        EXPECT_TRUE(browser.SetRect(RECT{10, 20, 110, 70}));
        const size_t from = StandInControl::LogSize();
        EXPECT_TRUE(browser.Activate());
        EXPECT_TRUE(browser.Activate()) << "a second activation only answers";
        const std::string log = StandInControl::LogSince(from);
        EXPECT_NE(log.find("rect=(10,20)-(110,70)"), std::string::npos) << log;
        // The search starts one character past the start of the logged result of the first DoVerb,
        // so only a further DoVerb entry can match. If no result was logged, npos + 1 wraps to 0
        // and the search covers the whole text, where it finds the call itself and fails.
        EXPECT_EQ(log.find("DoVerb", log.find("DoVerb -> ") + 1), std::string::npos)
            << "one DoVerb: " << log;
    });
}

TEST(HostWithControl, SetRectOnceActiveGivesTheControlPixelsAndBothRectangles) {
    StandInControl::RunOnFreshThread([] {
        TestPopup host(120, 80, 320, 200);
        WebBrowser browser(host.Handle());
        // Activated first, because before that SetRect only stores the rectangle and the log would
        // show neither call.
        ASSERT_TRUE(browser.Activate());
        const size_t from = StandInControl::LogSize();
        EXPECT_TRUE(browser.SetRect(RECT{3, 4, 203, 104}));
        EXPECT_TRUE(browser.GetRect() == (RECT{3, 4, 203, 104}));
        const std::string log = StandInControl::LogSince(from);
        // The extent is the size alone, in pixels: 203 - 3 = 200 by 104 - 4 = 100. Aspect 1 is
        // DVASPECT_CONTENT.
        const size_t extent = log.find("IOleObject::SetExtent aspect=1 size=200x100 -> ");
        // Position and clip are the same rectangle, with its offset kept, so no part of the
        // control is cut off.
        const size_t rects = log.find(
            "IOleInPlaceObject::SetObjectRects position=(3,4)-(203,104) clip=(3,4)-(203,104)");
        EXPECT_NE(extent, std::string::npos) << log;
        EXPECT_NE(rects, std::string::npos) << log;
        // The positions found in the log stand for the order of the calls: the control learns its
        // size before it is told where to lie.
        EXPECT_LT(extent, rects) << "the extent first";
    });
}
