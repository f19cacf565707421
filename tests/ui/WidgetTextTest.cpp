// Text, attributes, styles, tag, cursor, tooltips without a root, and text drawn into the
// widget's bitmap; under a root, the delayed tooltip.
#include "UiFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Text = UiFixture;
using Codes = std::vector<int>;

// Counts the SetText calls that reach the widget.
class CountingText : public dUIImage {
public:
    explicit CountingText(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    // SetTextIfChanged goes through this virtual method when it decides to write, so the counter
    // tells a skipped write from one that stored an equal text.
    void SetText(String text) override {
        ++calls;
        dUIImage::SetText(std::move(text));
    }
    int calls{0};
};

// A null String reads back as the empty text, and SetTextIfChanged treats the two as equal, so
// neither reaches SetText on an empty widget.
TEST_F(Text, TextAndTag) {
    const dPtr<CountingText> w = Make<CountingText>();
    EXPECT_TRUE(w->GetText().Equals(""));
    w->SetText(String());
    EXPECT_TRUE(w->GetText().Equals(""));
    // The direct SetText above was counted too; the counter restarts so that only calls made by
    // SetTextIfChanged are seen.
    w->calls = 0;
    w->SetTextIfChanged("");
    w->SetTextIfChanged(String());
    EXPECT_EQ(w->calls, 0);
    w->SetTextIfChanged("a");
    w->SetTextIfChanged("a");
    EXPECT_EQ(w->calls, 1);
    EXPECT_TRUE(w->GetText().Equals("a"));

    EXPECT_TRUE(w->GetTag().Equals(""));
    w->SetTag("t");
    EXPECT_TRUE(w->GetTag().Equals("t"));
}

// SetTextKey looks the attribute up and makes its value the widget's text. A key without an
// attribute does not keep the old text: it replaces it with the empty one.
TEST_F(Text, TheTextKeyTakesTheAttribute) {
    const dPtr<dUIImage> w = Make();
    EXPECT_TRUE(w->GetAttribute("k").Equals(""));
    EXPECT_TRUE(w->GetTextKey().Equals(""));
    w->SetAttribute("name", "价格");
    EXPECT_TRUE(w->GetAttribute("name").Equals("价格"));
    w->SetTextKey("name");
    EXPECT_TRUE(w->GetText().Equals("价格"));
    EXPECT_TRUE(w->GetTextKey().Equals("name"));
    w->SetTextKey("missing");
    EXPECT_TRUE(w->GetText().Equals(""));
    // The read entered the key; it still reads empty.
    EXPECT_TRUE(w->GetAttribute("missing").Equals(""));
}

// Counts the names a widget keeps.
class Named : public dUIImage {
public:
    explicit Named(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    int Styles() const { return m_styles->Length(); }
    // The attribute table may be null, which counts as no names; the style table is used without
    // such a check and must exist from construction.
    int Attributes() const { return m_attributes ? m_attributes->Length() : 0; }
};

// Reading an unknown style answers false and also stores the name. Later writes reuse that entry,
// so the count stays 1 however often the style is switched.
TEST_F(Text, StylesAndTheNamesReadingEnters) {
    const dPtr<Named> w = Make<Named>();
    EXPECT_FALSE(w->GetStyle("CanDrag"));
    EXPECT_EQ(w->Styles(), 1); // the read entered the name
    w->SetStyle("CanDrag", true);
    EXPECT_TRUE(w->GetStyle("CanDrag"));
    w->SetStyle("CanDrag", false);
    EXPECT_FALSE(w->GetStyle("CanDrag"));
    EXPECT_EQ(w->Styles(), 1);

    w->GetAttribute("a"); // no attributes yet: nothing entered
    EXPECT_EQ(w->Attributes(), 0);
    w->SetAttribute("b", "1");
    w->GetAttribute("a");
    // One name is "b", which was set; the other is "a", entered by the read now that a table
    // exists. The same read before SetAttribute entered nothing.
    EXPECT_EQ(w->Attributes(), 2);
}

TEST_F(Text, CursorStyleChangesOnlyWhenDifferent) {
    const dPtr<dUIImage> w = Make();
    EXPECT_EQ(w->GetCursorStyle(), 0);
    w->SetCursorStyle(3);
    w->SetCursorStyle(3);
    EXPECT_EQ(w->GetCursorStyle(), 3);
}

// g_tooltipOwner names the widget whose tooltip is showing. No root is here to run the delay, so
// the test sets the owner by hand and then watches what ends the showing.
TEST_F(Text, TooltipHideProtocol) {
    const dPtr<dUIImage> w = Make(nullptr, 0, 0, 10, 10);
    w->SetMouseEnabled(true);
    const dPtr<RecordingListener> events = Listen(w);
    EXPECT_TRUE(w->GetTooltip().IsNull());
    w->SetTooltip("tip");
    EXPECT_TRUE(w->GetTooltip().Equals("tip"));

    // Shown (as the root's delayed call would leave it): another text keeps it shown.
    g_tooltipOwner = w;
    w->SetTooltip("other");
    EXPECT_TRUE(events->records.empty());
    EXPECT_EQ(g_tooltipOwner.Get(), w.Get());
    // The null text hides it.
    w->SetTooltip(String());
    ASSERT_EQ(events->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_EQ(events->records[0].text, "hide");
    EXPECT_EQ(events->records[0].a, 0);
    EXPECT_EQ(events->records[0].b, 0);
    EXPECT_FALSE(g_tooltipOwner);

    // Leaving the widget hides it too; the empty text counts as a tooltip.
    events->Clear();
    w->SetTooltip("");
    // The pointer has to enter the 10 by 10 widget first, since the hide comes from leaving it.
    // The owner is set in between, as if the tooltip had appeared while the pointer rested there.
    Move(5, 5);
    g_tooltipOwner = w;
    Move(50, 50);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_FALSE(g_tooltipOwner);
    // Not the owner: leaving hides nothing.
    events->Clear();
    Move(5, 5);
    Move(50, 50);
    EXPECT_TRUE(events->records.empty());
}

// Disposal clears the owner in both cases, but the hide event is sent only when the widget has a
// tooltip text.
TEST_F(Text, DisposingTheOwnerHidesItsTooltip) {
    struct Case {
        const char* what;
        bool hasTooltip;
        Codes codes;
    };
    const Case cases[] = {{"with a tooltip", true, {UIEVENT_TOOLTIP}}, {"without", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> w = Make();
        const dPtr<RecordingListener> events = Listen(w);
        if (c.hasTooltip)
            w->SetTooltip("tip");
        g_tooltipOwner = w;
        w->Dispose();
        EXPECT_EQ(events->Codes(), c.codes);
        EXPECT_FALSE(g_tooltipOwner);
    }
}

TEST_F(Text, AHideListenerThatDisposesTheWidgetEndsOnce) {
    const dPtr<dUIImage> w = Make(nullptr, 0, 0, 10, 10);
    w->SetMouseEnabled(true);
    w->SetTooltip("tip");
    const dPtr<RecordingListener> events = Listen(w);
    // The listener keeps a raw pointer: a counted one inside the lambda would close a ring, with
    // the widget holding its listener and the listener holding the widget.
    dUIImage* widget = w.Get();
    events->onEvent = [widget](dPtr<dUIEvent>) { widget->Dispose(); };
    Move(5, 5);
    g_tooltipOwner = w;
    Move(50, 50);
    // Disposing a tooltip's owner normally sends a hide of its own. Here disposal runs inside the
    // hide already under way, and the single code shows that no second one is sent.
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_TRUE(w->IsDisposed());
    EXPECT_FALSE(g_tooltipOwner);
}

// Only the parent holds the widget, as when it clears its own tooltip: the hide's listener
// disposes it, and clearing the text must not outlive it.
TEST_F(Text, ClearingTheShownTooltipOfAWidgetTheHideDisposes) {
    const dPtr<dUIImage> parent = Make();
    // The temporary pointer ends with this statement, which leaves the widget to its parent. From
    // the SetTooltip call that hides the tooltip onward w may dangle, so the checks below look
    // only at the events, the owner and the parent.
    dUIImage* w = MakePtr<dUIImage>(parent).Get();
    w->SetTooltip("tip");
    const dPtr<RecordingListener> events = MakePtr<RecordingListener>();
    w->SetEventListener(events);
    events->onEvent = [w](dPtr<dUIEvent>) { w->Dispose(); };
    g_tooltipOwner = dPtr<dUIImage>(w);
    w->SetTooltip(String());
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_FALSE(g_tooltipOwner);
    EXPECT_TRUE(Children(parent).empty());
}

// RenderText of "ab": this platform draws one 15-pixel cell per character.
TEST_F(Text, RenderTextIntoTheBitmapSizesTheWidget) {
    // The first argument false draws into the widget's bitmap, and the widget takes the bitmap's
    // size: two cells of 15 make 30 by 15. It is an ordinary resize, reported once and only
    // because an id is set.
    const dPtr<dUIImage> w = Make(nullptr, 10, 10, 1, 1);
    w->SetEventId(9);
    const dPtr<RecordingListener> events = Listen(w);
    w->RenderText(false, "ab", 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(w->GetWidth(), 30);
    EXPECT_EQ(w->GetHeight(), 15);
    EXPECT_EQ(w->GetBitmapWidth(), 30);
    EXPECT_EQ(w->GetBitmapHeight(), 15);
    ASSERT_EQ(events->Codes(), (Codes{UIEVENT_RESIZED}));
    EXPECT_EQ(events->records[0].a, 30);
    EXPECT_EQ(events->records[0].b, 15);
    EXPECT_EQ(events->records[0].id, 9);
    ASSERT_TRUE(w->HasBitmap());
    // The sprite shows the very bitmap object in slot 0, not a copy of it.
    EXPECT_EQ(SpriteOf(w)->GetBitmap().Get(), PixelsOf(w->GetBitmapAt(0)));

    // Some white ink reaches the window.
    Render();
    // The loops cover the 30 by 15 pixels at (10, 10) and keep the largest top byte found.
    // Anything above 0 is enough, so the test does not depend on the glyphs' shapes.
    uint32_t brightest = 0;
    for (int y = 10; y < 25; ++y)
        for (int x = 10; x < 40; ++x)
            brightest = std::max(brightest, Pixel(x, y) >> 24);
    EXPECT_GT(brightest, 0u);

    // The empty text leaves nothing of the old one.
    w->RenderText(false, "", 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(w->GetWidth(), 0);
    EXPECT_EQ(w->GetHeight(), 0);
    EXPECT_EQ(w->GetBitmapWidth(), 0);
    ASSERT_EQ(events->records.size(), 2u);
    EXPECT_EQ(events->records[1].a, 0);
}

TEST_F(Text, RenderTextOnTheSpriteDropsTheBitmap) {
    const dPtr<dUIImage> w = Make(nullptr, 0, 0, 10, 10);
    // The bitmap is made first so that there is one to drop. Drawing on the sprite leaves the
    // widget 10 wide, where drawing into the bitmap would have made it 30.
    w->CreateBitmap(10, 10, -1);
    w->RenderText(true, "ab", 0, nullptr, nullptr, 0, 0);
    EXPECT_FALSE(w->HasBitmap());
    EXPECT_FALSE(SpriteOf(w)->GetBitmap());
    EXPECT_EQ(w->GetWidth(), 10);
}

// ---- Tooltips, under a root ---------------------------------------------------------------------

using TextUnderRoot = UiSystemFixture;

// Entering the widget starts a delay counted in frames: five pass without an event and the sixth
// shows the tooltip. The event arrives at the root's listener with the widget's type in b.
TEST_F(TextUnderRoot, TheTooltipShowsInTheSixthFrameAfterThePointerCame) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> w = MouseWidget(100, 100, 50, 20);
    w->SetEventId(3);
    w->SetType(UITYPE_BUTTON);
    w->SetTooltip("说明");
    Move(110, 110);
    for (int i = 0; i < 5; ++i)
        Frame(10);
    EXPECT_TRUE(rootEvents->records.empty());
    Frame(10);
    ASSERT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[0].text, "show");
    EXPECT_EQ(rootEvents->records[0].b, UITYPE_BUTTON);
    EXPECT_EQ(g_tooltipOwner.Get(), w.Get());

    // No frame runs after this move: hiding happens at once, only showing is delayed.
    Move(300, 300);
    ASSERT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP, UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[1].text, "hide");
    EXPECT_FALSE(g_tooltipOwner);
}

TEST_F(TextUnderRoot, NoTooltipForAPointerGoneOrForListBoxes) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> w = MouseWidget(100, 100, 50, 20);
    w->SetEventId(3);
    w->SetTooltip("tip");
    Move(110, 110);
    Move(300, 300);
    // Eight frames are more than the six a tooltip needs, so silence means the delayed show was
    // given up, not that it is still waiting.
    for (int i = 0; i < 8; ++i)
        Frame(10);
    EXPECT_TRUE(rootEvents->records.empty());

    // Same widget and same text, only the type changes. The pointer leaves at the end of each pass
    // so that the next one enters afresh and would start a new delay.
    for (const int type : {UITYPE_LIST_BOX, UITYPE_LIST_BOX_OBJ}) {
        w->SetType(type);
        Move(110, 110);
        for (int i = 0; i < 8; ++i)
            Frame(10);
        Move(300, 300);
        EXPECT_TRUE(rootEvents->records.empty()) << type;
    }
}

} // namespace
