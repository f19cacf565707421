// The scroll view's geometry under random sizes and events. Input: operations, each an opcode
// byte and its numbers (sizes of the view, the client pane, the arrows and the bar thicknesses;
// scroll targets, wheel deltas, thumb drags, arrow presses, styles).
// After every operation the client offset is never positive, each shown thumb lies inside its
// track, and right after ScrollTo the offset is not past ScrollTo's own bound; the sanitizers
// check the arithmetic on the way.
#include "ClampToInt.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PlatformForFuzzing.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIImageButton.h"
#include "dUIScroll.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

class Reader : public FuzzInput {
public:
    using FuzzInput::FuzzInput;
    // Lengths are small or beyond the platform's pixel cap once multiplied by a thickness, so
    // no input makes the tile images allocate much.
    int Length() {
        static const int kFar[] = {INT_MAX,       INT_MAX - 1, INT_MAX - 15, 1 << 30,
                                   (1 << 30) + 7, INT_MIN,     -1,           -(1 << 30)};
        const uint8_t kind = Byte();
        if (kind < 224)
            return (int(kind) << 3 | Byte() >> 5) & 2047;
        return kFar[kind % 8];
    }
    int Thickness() { return Byte() & 63; }
};

const char* const kStyles[] = {"ShowVScroll",       "ShowHScroll",   "AlwaysShowVScroll",
                               "AlwaysShowHScroll", "VScrollMirror", "HScrollMirror",
                               "CanMouseWheel"};

dPtr<dUIImage> Part(const dPtr<dUIScroll>& scroll, int index) {
    return scroll->GetChildren()->At(index);
}

void CheckThumb(const dPtr<dUIImage>& track, const dPtr<dUIImage>& thumb, bool vertical) {
    if (!track->IsVisible())
        return;
    const int64_t at = vertical ? thumb->GetY() : thumb->GetX();
    const int64_t room = int64_t(vertical ? track->GetHeight() : track->GetWidth()) -
                         (vertical ? thumb->GetHeight() : thumb->GetWidth());
    FUZZ_CHECK(at >= 0);
    FUZZ_CHECK(at <= std::max<int64_t>(room, 0));
}

void CheckInvariants(const dPtr<dUIScroll>& scroll) {
    const dPtr<dUIImage> client = scroll->GetSelf();
    FUZZ_CHECK(client->GetX() <= 0);
    FUZZ_CHECK(client->GetY() <= 0);
    CheckThumb(Part(scroll, 5), Part(scroll, 6)->GetChildren()->At(0), true);
    CheckThumb(Part(scroll, 7), Part(scroll, 8)->GetChildren()->At(0), false);
}

// One view for the whole run, put back into its first state before every input.
struct View {
    dPtr<dUIScroll> scroll;
    int trackThickness[2]{};
    int thumbThickness[2]{};
};

View& TheView() {
    static View view = [] {
        PlatformForFuzzing();
        View v;
        // Without a root the scroll view reads the empty atlas.
        v.scroll = MakePtr<dUIScroll>(nullptr);
        v.trackThickness[0] = Part(v.scroll, 5)->GetWidth();
        v.trackThickness[1] = Part(v.scroll, 7)->GetHeight();
        v.thumbThickness[0] = Part(v.scroll, 6)->GetChildren()->At(0)->GetWidth();
        v.thumbThickness[1] = Part(v.scroll, 8)->GetChildren()->At(0)->GetHeight();
        return v;
    }();
    return view;
}

void Reset(View& view) {
    const dPtr<dUIScroll>& scroll = view.scroll;
    scroll->SetStyle("ShowVScroll", true);
    scroll->SetStyle("ShowHScroll", true);
    scroll->SetStyle("CanMouseWheel", true);
    for (const char* style :
         {"AlwaysShowVScroll", "AlwaysShowHScroll", "VScrollMirror", "HScrollMirror"})
        scroll->SetStyle(style, false);
    for (int i = 1; i <= 4; ++i)
        Part(scroll, i)->SetSize(0, 0);
    Part(scroll, 5)->SetSize(view.trackThickness[0], 0);
    Part(scroll, 7)->SetSize(0, view.trackThickness[1]);
    Part(scroll, 6)->GetChildren()->At(0)->SetSize(view.thumbThickness[0], 0);
    Part(scroll, 8)->GetChildren()->At(0)->SetSize(0, view.thumbThickness[1]);
    scroll->GetSelf()->SetSize(0, 0);
    scroll->SetSize(1, 1);
    scroll->SetSize(0, 0);
    scroll->ScrollTo(0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    View& view = TheView();
    Reset(view);
    Reader in(data, size);
    const dPtr<dUIScroll> scroll = view.scroll;
    const dPtr<dUIImage> client = scroll->GetSelf();
    const dPtr<dUIImage> vTrack = Part(scroll, 5), hTrack = Part(scroll, 7);
    const dPtr<dUIImage> vThumb = Part(scroll, 6)->GetChildren()->At(0);
    const dPtr<dUIImage> hThumb = Part(scroll, 8)->GetChildren()->At(0);

    for (int step = 0; step < 64 && !in.Empty(); ++step) {
        switch (in.Byte() % 12) {
        case 0: {
            const int w = in.Length();
            scroll->SetSize(w, in.Length());
            break;
        }
        case 1: {
            const int w = in.Length();
            client->SetSize(w, in.Length());
            break;
        }
        case 2: { // an arrow's skin
            const dPtr<dUIImage> arrow = Part(scroll, 1 + in.Byte() % 4);
            const int w = in.Thickness();
            arrow->SetSize(w, in.Thickness());
            scroll->Layout(false, false);
            break;
        }
        case 3: { // a bar's thickness: track and thumb
            const bool vertical = in.Byte() & 1;
            const int track = in.Thickness(), thumb = in.Thickness();
            if (vertical) {
                vTrack->SetSize(track, vTrack->GetHeight());
                vThumb->SetSize(thumb, vThumb->GetHeight());
            } else {
                hTrack->SetSize(hTrack->GetWidth(), track);
                hThumb->SetSize(hThumb->GetWidth(), thumb);
            }
            scroll->Layout(false, false);
            break;
        }
        case 4: {
            const int64_t W = scroll->GetWidth(), H = scroll->GetHeight();
            const int64_t barW = vTrack->IsVisible() ? Part(scroll, 1)->GetWidth() : 0;
            const int64_t barH = hTrack->IsVisible() ? Part(scroll, 3)->GetHeight() : 0;
            const int x = in.Int32();
            scroll->ScrollTo(x, in.Int32());
            // Content that fits stays at 0; other content stops at its far edge.
            FUZZ_CHECK(client->GetX() >= std::min(0, ClampToInt(W - barW - client->GetWidth())));
            FUZZ_CHECK(client->GetY() >= std::min(0, ClampToInt(H - barH - client->GetHeight())));
            break;
        }
        case 5:
            scroll->OnWheel(in.Int32());
            break;
        case 6: {
            const dPtr<dUIImage> thumb = in.Byte() & 1 ? vThumb : hThumb;
            const int dx = in.Int32();
            thumb->OnDrag(dx, in.Int32());
            break;
        }
        case 7: { // an arrow or a track pressed and released
            const dPtr<dUIImage> part = Part(scroll, 1 + in.Byte() % 8);
            part->OnLeftDown(0, 0);
            part->OnLeftUp(0, 0);
            break;
        }
        case 8: {
            const char* style = kStyles[in.Byte() % 7];
            scroll->SetStyle(style, in.Byte() & 1);
            break;
        }
        case 9: {
            const int y = in.Int32();
            scroll->ScrollIntoView(0, y, in.Int32());
            break;
        }
        case 10:
            scroll->ScrollToEnd();
            break;
        case 11: { // a thumb's readiness, whose values are its size
            const dPtr<dUIImage> thumb = in.Byte() & 1 ? vThumb : hThumb;
            thumb->FireEvent(UIEVENT_IMAGE_READY, thumb->GetWidth(), thumb->GetHeight(), "",
                             nullptr);
            break;
        }
        }
        CheckInvariants(scroll);
    }
    return 0;
}
