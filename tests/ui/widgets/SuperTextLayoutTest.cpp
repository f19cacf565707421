// What the label does with a renderer that calls back: character rectangles, sizing, text and
// object placement, link objects and their events, inline images, re-entrant listeners. The
// cell-text platform draws every character as a white 8 x 15 cell.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "_dSprite.h"
#include "dUIEvent.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds one markup token: an ampersand, the letter and the digits. The digits must be eight hex
// characters, because the parser treats a shorter or malformed sequence as ordinary text. The zero
// default suits tokens whose number these tests don't use, such as D and I.
std::string Tok(char letter, const char* digits = "00000000") {
    return std::string("&") + letter + digits;
}
// A link over `words` whose link text is `target`.
std::string Link(const std::string& target, const std::string& words) {
    // The quoted form keeps the target out of the shown text, so Link("go", "abc") displays three
    // characters. The second D token closes the link; text appended after it is plain again.
    return Tok('D') + "'" + target + "'" + words + Tok('D');
}

// Copies each listed rectangle into a heap object of its own, because the renderer hook hands back
// a vector of shared pointers rather than values.
dPtr<dVector<dPtr<dRect>>> Rects(std::initializer_list<dRect> list) {
    dPtr<dVector<dPtr<dRect>>> rects = MakePtr<dVector<dPtr<dRect>>>();
    for (const dRect& r : list)
        rects->Push(MakePtr<dRect>(r.Left(), r.Top(), r.Right(), r.Bottom()));
    return rects;
}

// Plain numbers for one link object, so that a whole list can be compared with a single EXPECT_EQ.
struct Box {
    int x, y, w, h;
    bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Box. Without it a failed comparison would print raw bytes instead of positions and sizes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ") " << b.w << " x " << b.h;
}

// Supplies labels with a recording listener attached. NewLabel sets no size, so the expected
// numbers below rest on the label's default of 100 x 20 until a test calls SetSize or turns on
// AutoSetSize.
class SuperTextLayoutTest : public CellTextFixture {
protected:
    // A label at (100, 100) whose text image sits at (2, 3) by padding and left-top alignment.
    dPtr<dUISuperText> NewLabel() {
        dPtr<dUISuperText> label = MakePtr<dUISuperText>(MainLayer());
        label->SetPosition(100, 100);
        label->SetPadding(2, 3, 0, 0);
        label->SetAlign(UIALIGN_LEFT | UIALIGN_TOP, 0);
        label->SetEventListener(listener);
        return label;
    }
    // Lists the link objects that are shown, in label coordinates and in the label's own order.
    // Hidden ones must be skipped because the label keeps spare objects after a text with fewer
    // links. A label without a link list gives an empty result.
    static std::vector<Box> VisibleLinks(const dPtr<dUISuperText>& label) {
        std::vector<Box> boxes;
        if (const auto links = label->GetLinkObjects())
            for (int i = 0; i < links->Count(); ++i) {
                const auto link = links->At(i);
                if (link->IsVisible())
                    boxes.push_back(
                        {link->GetX(), link->GetY(), link->GetWidth(), link->GetHeight()});
            }
        return boxes;
    }
    // Returns copies, so a result taken between a press and its release isn't changed by what the
    // listener records later.
    std::vector<RecordingListener::Record> EventsWith(int code) const {
        std::vector<RecordingListener::Record> found;
        for (const auto& r : listener->records)
            if (r.code == code)
                found.push_back(r);
        return found;
    }

    // Records pile up for the whole test unless it calls Clear, so a count taken late includes
    // everything since the label was made.
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// ---- Sizing and placement ---------------------------------------------------------------------

TEST_F(SuperTextLayoutTest, RendersHandBackOneRectanglePerCharacter) {
    // The link is there to make the label ask for rectangles; plain text doesn't. With 8-pixel
    // cells the third character starts at 2 * 8 = 16 and the text is 3 * 8 = 24 wide.
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("go", "abc"));
    const auto rects = label->GetCharRects();
    ASSERT_TRUE(rects);
    ASSERT_EQ(rects->Count(), 3);
    EXPECT_EQ(rects->At(2)->Left(), 16);
    EXPECT_EQ(label->GetTextX(), 2);
    EXPECT_EQ(label->GetTextY(), 3);
    EXPECT_EQ(label->GetTextWidth(), 24);
    EXPECT_EQ(label->GetTextHeight(), 15);
}

TEST_F(SuperTextLayoutTest, AutoSetSizeTakesTheTextSize) {
    struct Case {
        const char* text;
        bool wrap;
        int width, height;
    };
    // Without wrapping the width follows the text: 5 * 8 = 40. With wrapping the label keeps its
    // width of 100 and only the height follows: twenty characters need 160 pixels, twelve fit on a
    // line (96), so two lines of 15 give 30. Empty text still leaves a 4 x 4 label.
    const Case cases[] = {
        {"abcde", false, 40, 15},
        {"abcde", true, 100, 15},
        {"", false, 4, 4},
        {"abcdefghijklmnopqrst", true, 100, 30},
    };
    for (const Case& c : cases) {
        // Made directly rather than through NewLabel, so neither padding nor alignment is set on
        // these labels.
        const dPtr<dUISuperText> label = MakePtr<dUISuperText>(MainLayer());
        label->SetStyle("AutoEnterLine", c.wrap);
        label->SetStyle("AutoSetSize", true);
        label->SetText(c.text);
        EXPECT_EQ(label->GetWidth(), c.width) << c.text << (c.wrap ? " wrapped" : "");
        EXPECT_EQ(label->GetHeight(), c.height) << c.text << (c.wrap ? " wrapped" : "");
    }
}

TEST_F(SuperTextLayoutTest, LayoutStylesSetTheTextAgainOnlyWhenTheyChange) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("ab");
    // The platform logs every render, so the growth of this list tells how often the label set its
    // text again.
    const size_t before = platform.renders.size();
    // Both styles are off already, so storing the same value must cost no render.
    label->SetStyle("AutoSetSize", false);
    label->SetStyle("PassWord", false);
    EXPECT_EQ(platform.renders.size(), before);
    label->SetStyle("AutoSetSize", true);
    EXPECT_EQ(platform.renders.size(), before + 1);
    label->SetStyle("AutoEnterLine", true);
    ASSERT_EQ(platform.renders.size(), before + 2);
    // The expected width is read back from the label instead of being written as 100, since
    // AutoSetSize is on by now and may have changed it.
    EXPECT_EQ(platform.renders.back().wrapWidth, label->GetWidth());
    // The stored flag takes effect with a later render; the editable text test below sees it after
    // its next SetText.
    label->SetStyle("PassWord", true);
    EXPECT_EQ(platform.renders.size(), before + 2) << "stored only";
}

TEST_F(SuperTextLayoutTest, SizeRendersAgainWhenWrappingOrEditable) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("ab");
    size_t before = platform.renders.size();
    label->SetSize(60, 20);
    // Unwrapped text looks the same at any label size, so the finished bitmap only has to be
    // placed again.
    EXPECT_EQ(platform.renders.size(), before) << "only placed";
    label->SetStyle("AutoEnterLine", true);
    // Counted afresh because turning on wrapping has itself caused a render.
    before = platform.renders.size();
    label->SetSize(70, 20);
    ASSERT_EQ(platform.renders.size(), before + 1);
    EXPECT_EQ(platform.renders.back().wrapWidth, 70);
}

TEST_F(SuperTextLayoutTest, CharRectIsACopyOrNull) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("abc");
    EXPECT_FALSE(label->WantsCharRects());
    EXPECT_FALSE(label->GetCharRects()) << "plain text asks for no rectangles";

    // The first request for a rectangle switches the label to wanting them and gets them by a
    // further render. Character 1 fills the second cell, from 8 to 16.
    const dPtr<dRect> rect = label->GetCharRect(1);
    EXPECT_TRUE(label->WantsCharRects());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Left(), 8);
    EXPECT_EQ(rect->Right(), 16);
    EXPECT_EQ(rect->Bottom(), 15);
    // A different object from the one in the label's list, so a caller who changes the result
    // can't disturb the label's layout.
    EXPECT_NE(rect, label->GetCharRects()->At(1));
    // Three characters have the indexes 0 to 2; one step outside on either side answers null.
    EXPECT_FALSE(label->GetCharRect(-1));
    EXPECT_FALSE(label->GetCharRect(3));
}

TEST_F(SuperTextLayoutTest, CharRectWithARendererThatGivesNoneRendersOnceAndAnswersNull) {
    // A null vector stands for a renderer that has no rectangles to give, although the link and
    // the inline object below both need them.
    platform.rectsFor = [](const String&, int) { return dPtr<dVector<dPtr<dRect>>>(); };
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("go", "ab") + Tok('I') + "'width=4|height=4'");
    const size_t before = platform.renders.size();
    EXPECT_FALSE(label->GetCharRect(0));
    // Exactly one more attempt: the label must not keep rendering in the hope of rectangles that
    // don't come. Without them the link has no place, so no link object is shown.
    EXPECT_EQ(platform.renders.size(), before + 1);
    EXPECT_TRUE(VisibleLinks(label).empty());
}

TEST_F(SuperTextLayoutTest, InlineObjectSitsOnItsPlaceholder) {
    platform.rectsFor = [](const String&, int) {
        return Rects({dRect(0, 0, 10, 20), dRect(10, 0, 26, 20), dRect(26, 0, 34, 20)});
    };
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("a" + Tok('I') + "'width=16|height=16'b");
    const auto records = label->GetInlineObjects();
    ASSERT_TRUE(records && records->Count() == 1);
    const dPtr<dUIImage> object = records->At(0)->object;
    // Padding plus the placeholder's left edge gives x = 12. The object stands on the bottom of
    // the cell, so y = 3 + 20 - 16 = 7.
    EXPECT_EQ(object->GetX(), 2 + 10);
    EXPECT_EQ(object->GetY(), 3 + 20 - 16);
    // The render carried the object's size in its run.
    ASSERT_FALSE(platform.renders.empty());
    const auto runs = platform.renders.back().runs.Cast<dVector<dPtr<dTextFormat>>>();
    // One run each for "a", the placeholder and "b". The placeholder's run has font size 0, so its
    // room comes from the object's size.
    ASSERT_EQ(runs->Count(), 3);
    EXPECT_EQ(runs->At(1)->objectWidth, 16);
    EXPECT_EQ(runs->At(1)->size, 0);
}

TEST_F(SuperTextLayoutTest, PlacementSumsAreHeldToThe32BitRange) {
    platform.rectsFor = [](const String&, int) {
        // Edges at the limits of int make each sum overflow if it is done in 32 bits. The first
        // rectangle belongs to the object's placeholder, the second to the link's "b".
        return Rects({dRect(INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN + 15),
                      dRect(INT_MAX - 1, INT_MIN, INT_MAX, INT_MAX)});
    };
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Tok('I') + "'width=5|height=2147483647'" + Link("x", "b"));
    const dPtr<dUIImage> object = label->GetInlineObjects()->At(0)->object;
    EXPECT_EQ(object->GetHeight(), INT_MAX) << "the size stays as given";
    // INT_MAX - 1 plus the padding of 2 is held at INT_MAX. For y, the bottom INT_MIN + 15 plus 3
    // minus a height of INT_MAX falls far below the range and is held at INT_MIN.
    EXPECT_EQ(object->GetX(), INT_MAX);
    EXPECT_EQ(object->GetY(), INT_MIN);
    // The link's left edge is held in the same way. Its top, INT_MIN + 3, still fits, while the
    // distance from INT_MIN to INT_MAX doesn't and is held at INT_MAX.
    ASSERT_EQ(VisibleLinks(label), (std::vector<Box>{{INT_MAX, INT_MIN + 3, 2, INT_MAX}}));
}

TEST_F(SuperTextLayoutTest, AlignmentPlacesTheTextAfterTheRender) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("abcd");
    label->SetAlign(UIALIGN_RIGHT | UIALIGN_BOTTOM, 0);
    // The label is 100 x 20 and the text 32 x 15, so the text lands at (70, 8). Padding is added
    // on top of the aligned position.
    EXPECT_EQ(label->GetTextX(), 2 + 100 - 32);
    EXPECT_EQ(label->GetTextY(), 3 + 20 - 15);
    // With no alignment flag the text is centred both ways. The spare height of 5 is halved as an
    // integer, which gives y = 3 + 2 = 5.
    label->SetAlign(0, 0);
    EXPECT_EQ(label->GetTextX(), 2 + (100 - 32) / 2);
    EXPECT_EQ(label->GetTextY(), 3 + (20 - 15) / 2);
}

// ---- Links ------------------------------------------------------------------------------------

TEST_F(SuperTextLayoutTest, LinkObjectsCoverEachStraightSegment) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("x" + Link("go", "abc") + "y");
    // The "x" takes the first cell, so the link starts at 2 + 8 = 10 and spans three cells. The
    // "y" after it isn't covered.
    ASSERT_EQ(VisibleLinks(label), (std::vector<Box>{{10, 3, 24, 15}}));
    const auto link = label->GetLinkObjects()->At(0);
    EXPECT_EQ(link->GetType(), UITYPE_UNDERLINE_OBJ);
    EXPECT_EQ(link->GetCursorStyle(), 1);
    EXPECT_STREQ(link->GetTooltip().CStr(), "go");
    EXPECT_TRUE(link->IsMouseEnabled());
    EXPECT_FALSE(link->HasBitmap());

    // Wrapped after its second character: one object per line.
    label->SetStyle("AutoEnterLine", true);
    // A width of 20 holds two 8-pixel cells but not a third. The last character moves to the next
    // line, at y = 3 + 15 = 18.
    label->SetSize(20, 40);
    label->SetText(Link("go", "abc"));
    EXPECT_EQ(VisibleLinks(label), (std::vector<Box>{{2, 3, 16, 15}, {2, 18, 8, 15}}));
}

TEST_F(SuperTextLayoutTest, ALargerSizeInsideALinkStartsANewSegment) {
    platform.rectsFor = [](const String&, int) {
        // All three characters share the top 0; the later two are taller. "a" therefore forms one
        // segment, and "b" and "c" join into another, 12 + 12 = 24 wide, starting at 2 + 8 = 10.
        return Rects({dRect(0, 0, 8, 15), dRect(8, 0, 20, 20), dRect(20, 0, 32, 20)});
    };
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Tok('D') + "'go'a" + Tok('S', "00000018") + "bc" + Tok('D'));
    EXPECT_EQ(VisibleLinks(label), (std::vector<Box>{{2, 3, 8, 15}, {10, 3, 24, 20}}));
}

TEST_F(SuperTextLayoutTest, SpareLinkObjectsAreHiddenAndReused) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("a", "x") + " " + Link("b", "y") + " " + Link("c", "z"));
    ASSERT_EQ(VisibleLinks(label).size(), 3u);
    // Kept so that the same object can be recognised after the next text.
    const auto first = label->GetLinkObjects()->At(0);

    label->SetText("q" + Link("d", "w"));
    // The new text needs one link object, yet the list still holds three: the first is given the
    // new place and tooltip, the other two are hidden.
    EXPECT_EQ(label->GetLinkObjects()->Count(), 3);
    EXPECT_EQ(VisibleLinks(label), (std::vector<Box>{{10, 3, 8, 15}}));
    EXPECT_EQ(label->GetLinkObjects()->At(0), first);
    EXPECT_STREQ(first->GetTooltip().CStr(), "d");

    label->SetText("plain");
    EXPECT_TRUE(VisibleLinks(label).empty());
}

TEST_F(SuperTextLayoutTest, PressesInsideASegmentGiveLinkEventsOutsideNothing) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("go", "abc"));
    // The segment is 24 x 15 at window (102, 103); the platform's hit test counts its right and
    // bottom edges as inside.
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{102, 103, true},  {126, 118, true},  {113, 110, true}, {101, 110, false},
                          {127, 110, false}, {113, 102, false}, {113, 119, false}};
    for (const Case& c : cases) {
        // Records from the case before must go, or a miss would appear to have sent events.
        listener->Clear();
        Move(c.x, c.y);
        Press(c.x, c.y);
        // Collected before the release, so this shows the press event comes from the press itself.
        const auto pressed = EventsWith(UIEVENT_LINK_PRESS);
        Release(c.x, c.y);
        const auto released = EventsWith(UIEVENT_LINK_RELEASE);
        if (!c.hit) {
            // A miss must be wholly silent, clicks and hover included, because the label itself
            // doesn't take the mouse here.
            EXPECT_TRUE(listener->records.empty()) << c.x << ", " << c.y;
            continue;
        }
        ASSERT_EQ(pressed.size(), 1u) << c.x << ", " << c.y;
        ASSERT_EQ(released.size(), 1u) << c.x << ", " << c.y;
        EXPECT_EQ(pressed[0].text, "go");
        EXPECT_EQ(released[0].text, "go");
        // The position is relative to the segment's corner, so a press at (126, 118) reports 24
        // and 15. The sender is the label, not the inner link object.
        EXPECT_EQ(pressed[0].a, c.x - 102);
        EXPECT_EQ(pressed[0].b, c.y - 103);
        EXPECT_EQ(pressed[0].sender, label.Get());
        // The click that follows the release is passed on unchanged.
        EXPECT_EQ(EventsWith(UIEVENT_CLICK).size(), 1u);
    }
}

TEST_F(SuperTextLayoutTest, LinkHoverReachesTheListenerOnlyWhenTheLabelTakesTheMouse) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("go", "abc"));
    // A move onto the link and off again. The link object takes the mouse by itself, so presses
    // report, but hover events are held back while the label doesn't.
    Move(110, 110);
    Move(300, 300);
    EXPECT_TRUE(EventsWith(UIEVENT_MOUSE_OVER).empty());
    EXPECT_TRUE(EventsWith(UIEVENT_MOUSE_OUT).empty());

    label->SetMouseEnabled(true);
    Move(110, 110);
    Move(300, 300);
    // Exactly one of each: the label taking the mouse as well must not double the link's events.
    EXPECT_EQ(EventsWith(UIEVENT_MOUSE_OVER).size(), 1u);
    EXPECT_EQ(EventsWith(UIEVENT_MOUSE_OUT).size(), 1u);
}

TEST_F(SuperTextLayoutTest, LinkObjectsAddNoPixel) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("a" + Link("go", "bc"));
    // Makes sure a link object is on show; otherwise the pixel check would prove nothing about it.
    ASSERT_EQ(VisibleLinks(label).size(), 1u);
    Render();
    // Three white cells at (102, 103), nothing else.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool cell = x >= 102 && x < 126 && y >= 103 && y < 118;
            // ASSERT rather than EXPECT stops at the first wrong pixel instead of reporting
            // thousands.
            ASSERT_EQ(Pixel(x, y), cell ? 0xFFFFFFFFu : 0u) << x << ", " << y;
        }
}

// ---- Inline objects ---------------------------------------------------------------------------

TEST_F(SuperTextLayoutTest, ImageReadyOnceAfterTheLastObjectThenRoomForTheImages) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("a" + Tok('I') + "'file=btnmin.png'b" + Tok('I') + "'file=btnclose.png'");
    // On this platform the files load within SetText, so nothing is pending when it returns.
    EXPECT_EQ(label->GetPendingLoads(), 0);
    const auto ready = EventsWith(UIEVENT_IMAGE_READY);
    // Two images finish but the listener hears once, when the count of pending loads has reached
    // zero.
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].a, 0);
    EXPECT_EQ(ready[0].b, 0);
    EXPECT_EQ(ready[0].sender, label.Get());

    // The runs of the last render carry the loaded sizes; the objects sit on their cells.
    const auto records = label->GetInlineObjects();
    ASSERT_EQ(records->Count(), 2);
    const auto runs = platform.renders.back().runs.Cast<dVector<dPtr<dTextFormat>>>();
    for (int i = 0; i < 2; ++i) {
        const dPtr<dUIImage> object = records->At(i)->object;
        // A loaded image has a real size. Without this check the comparisons below would also pass
        // if both sides were 0.
        ASSERT_GT(object->GetWidth(), 0);
        const auto run = runs->At(records->At(i)->runIndex);
        EXPECT_EQ(run->objectWidth, object->GetWidth());
        EXPECT_EQ(run->objectHeight, object->GetHeight());
        // The characters are "a", placeholder, "b", placeholder, so the objects have the indexes 1
        // and 3 and sit at x = 10 and 26. The test platform's cells stay 8 wide whatever the
        // image's width.
        const int cell = records->At(i)->charIndex;
        EXPECT_EQ(object->GetX(), 2 + cell * 8);
        EXPECT_EQ(object->GetY(), 3 + 15 - object->GetHeight());
    }
}

TEST_F(SuperTextLayoutTest, ObjectEventsArePassedOnWithTheTooltipOrTheUserData) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("a" + Tok('I') + "'type=7|width=20|height=20|tooltip=tip|value'");
    const dPtr<dUIImage> object = label->GetInlineObjects()->At(0)->object;
    // The tooltip in the description is what turns the object's mouse on; without it the moves
    // below would pass over it.
    ASSERT_TRUE(object->IsMouseEnabled());
    const int x = object->GetGlobalX() + 5;
    const int y = object->GetGlobalY() + 5;

    std::vector<std::string> seen;
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        // The extra value may be absent or of another type, and a dash then takes its place. The
        // expected strings so check the kind of value as well as its content.
        const auto* text = dynamic_cast<const String*>(e->extra.Get());
        seen.push_back(std::to_string(e->code) + ":" + (text ? text->CStr() : "-"));
    };
    Move(x, y);
    // The tooltip doesn't come at once, so the pointer rests for seven frames before the press;
    // that fixes the order over, tooltip, press.
    for (int i = 0; i < 7; ++i)
        Frame(16);
    Press(x, y);
    EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(UIEVENT_MOUSE_OVER) + ":value",
                                              std::to_string(UIEVENT_TOOLTIP) + ":tip",
                                              std::to_string(UIEVENT_LEFT_DOWN) + ":value"}));
    // Unlike link hover, these events arrive without the label taking the mouse, and the label
    // stands in as sender for the inner object.
    for (const auto& r : listener->records)
        EXPECT_EQ(r.sender, label.Get());
}

// ---- Re-entrant listeners ---------------------------------------------------------------------

TEST_F(SuperTextLayoutTest, ListenerMayDisposeTheLabelOnALinkPress) {
    // The test's own pointer keeps the object alive after Dispose, so its state can still be asked
    // for below.
    dPtr<dUISuperText> label = NewLabel();
    label->SetText(Link("go", "abc"));
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_LINK_PRESS)
            label->Dispose();
    };
    Press(110, 110);
    Release(110, 110);
    EXPECT_TRUE(label->IsDisposed());
    // Disposal happens in the middle of the press, so the release that follows finds no link to
    // report on.
    EXPECT_EQ(EventsWith(UIEVENT_LINK_RELEASE).size(), 0u);
}

TEST_F(SuperTextLayoutTest, ListenerMaySetANewTextWhenImagesAreReadyOrOnALinkPress) {
    dPtr<dUISuperText> label = NewLabel();
    int rounds = 0;
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        // The limit to the first round ends the recursion: the new text has an image too, which is
        // ready inside the nested SetText and fires the event again.
        if (e->code == UIEVENT_IMAGE_READY && ++rounds == 1)
            label->SetText(Link("next", "n") + Tok('I') + "'file=btnmin.png'");
        if (e->code == UIEVENT_LINK_PRESS)
            label->SetText("done");
    };
    // The first text's images make the listener set a second text, whose image is ready too.
    label->SetText(Tok('I') + "'file=btnclose.png'" + Tok('I') + "'file=btnmax.png'");
    EXPECT_EQ(rounds, 2);
    // The bytes are the UTF-8 form of U+3000, the placeholder character. The nested text must win:
    // the outer SetText, finishing later, may not bring back its own two objects.
    EXPECT_STREQ(label->GetParsed()->text.CStr(), "n\xE3\x80\x80");
    ASSERT_EQ(label->GetInlineObjects()->Count(), 1);
    EXPECT_EQ(label->GetInlineObjects()->At(0)->object->GetX(), 2 + 8);
    EXPECT_EQ(VisibleLinks(label), (std::vector<Box>{{2, 3, 8, 15}}));

    // Inside the one-cell link, which covers 102 to 110 across and 103 to 118 down in the window.
    Press(104, 110);
    Release(104, 110);
    EXPECT_STREQ(label->GetText().CStr(), "done");
    EXPECT_TRUE(VisibleLinks(label).empty());
    // The press has already replaced the text and hidden the link, so the release has no link to
    // belong to.
    EXPECT_TRUE(EventsWith(UIEVENT_LINK_RELEASE).empty());
}

// ---- Editable text, selection, options --------------------------------------------------------

TEST_F(SuperTextLayoutTest, EditableTextLivesOnTheSpriteAtThePadding) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("ab");
    label->SetEditable(true);
    const dPtr<dUIImage> text = label->GetTextImage();
    // Editable text is drawn by the sprite itself instead of into a bitmap, so the text image has
    // no bitmap while editing is on.
    EXPECT_TRUE(platform.renders.back().onSprite);
    EXPECT_EQ(platform.SpriteText(text->GetImpl()), "ab");
    EXPECT_FALSE(text->HasBitmap());
    EXPECT_EQ(text->GetX(), 2);
    EXPECT_EQ(text->GetY(), 3);
    // The text image takes the label's full 100 x 20; the left and top padding moves it but isn't
    // taken off its size.
    EXPECT_EQ(text->GetWidth(), 100);
    EXPECT_EQ(text->GetHeight(), 20);

    label->SetSize(80, 30);
    EXPECT_EQ(text->GetWidth(), 80);
    EXPECT_EQ(platform.SpriteText(text->GetImpl()), "ab");

    label->SetStyle("PassWord", true);
    label->SetText("cd");
    EXPECT_EQ(platform.renders.back().password, 1);

    label->SetEditable(false);
    // Leaving edit mode has to undo both halves: drop the sprite's text and render a bitmap again.
    EXPECT_FALSE(platform.HasSpriteText(text->GetImpl()));
    EXPECT_TRUE(text->HasBitmap());
}

TEST_F(SuperTextLayoutTest, TextImageEventsAndTypingReachTheLabelsListener) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetEditable(true);
    label->SetText("ab");
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        // The result set during the event becomes the return value of OnKey, which is how a
        // listener answers the typing.
        if (e->code == UIEVENT_TEXT_INPUT)
            label->SetInputResult(5);
    };
    const dPtr<_dSprite> sprite(_dSprite::From(label->GetTextImage()->GetImpl()));
    ASSERT_TRUE(sprite->GetKeyHandler());
    EXPECT_EQ(sprite->GetKeyHandler()->OnKey(nullptr, kSpriteTextInput, 0, "abc"), 5);
    // The listener sets no result for a key, so the answer is 1. The 5 from the text input before
    // it must not carry over.
    EXPECT_EQ(sprite->GetKeyHandler()->OnKey(nullptr, kSpriteKey, 13, ""), 1);
    ASSERT_EQ(listener->records.size(), 2u);
    EXPECT_EQ(listener->records[0].code, UIEVENT_TEXT_INPUT);
    EXPECT_EQ(listener->records[0].text, "abc");
    EXPECT_EQ(listener->records[0].sender, label.Get());
    EXPECT_EQ(listener->records[1].code, UIEVENT_KEY);
    EXPECT_EQ(listener->records[1].a, 13);

    label->SetEditable(false);
    // The handler belongs to edit mode and has to go with it, or keys would still reach the
    // label's listener.
    EXPECT_FALSE(sprite->GetKeyHandler());
}

TEST_F(SuperTextLayoutTest, SelectionAndSpriteOptionGoToTheTextImage) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetSelection(2, 5);
    EXPECT_EQ(label->GetSelectionBegin(), 2);
    EXPECT_EQ(label->GetSelectionEnd(), 5);
    label->SetSpriteOption(7);
    EXPECT_EQ(platform.SpriteOption(label->GetTextImage()->GetImpl()), 7);
    // The label has a sprite of its own, which must keep its option of 0.
    EXPECT_EQ(platform.SpriteOption(label->GetImpl()), 0);
}

} // namespace
