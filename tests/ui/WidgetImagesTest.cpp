// Images without a root: the image-list grammar over the embedded skin files, applying what was
// loaded, lists replaced while loading, direct loads, the bitmap accessors, rotation, pixels
// through Render, and the list splitters. Under a root: skin atlas parts and groups with the
// shared bitmap cache, and image loads through the root's loader.
#include "HeldImageLoader.h"
#include "UiFixture.h"

#include "dByteArray.h"
#include "dUIImageSet.h"

#include <string>
#include <vector>

namespace {

using Images = UiFixture;

// Checks how a widget turns an image-list string into bitmaps and shows the first of them.
// SetImageList splits the list at commas, starts a load for each slot that names a file, and hands
// the finished slots together to ApplyLoadedImages, where SlotProbe notes their sizes before the
// base class applies them. HoldingPlatform counts the loads and can delay them, so a test can
// replace the list or dispose the widget in between. Loads that are not held finish inside the
// call, and expectations follow at once. Pixels are read from a bitmap's own words or, after
// Render, from the window.
struct Slot {
    int width, height;
    bool operator==(const Slot& o) const { return width == o.width && height == o.height; }
};
// Lets a failed comparison of slots print sizes such as 182x50 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Slot& s) {
    return os << s.width << "x" << s.height;
}

// Keeps what each application of a list delivered, slot by slot.
class SlotProbe : public dUIImage {
public:
    explicit SlotProbe(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override {
        // Counts only what belongs to the current list of a live widget; a late result for a
        // replaced list leaves `applied` and `slots` as they were. The base class is called in
        // either case, so its own handling of late results is still exercised.
        if (!IsDisposed() && list.Equals(m_imageList)) {
            ++applied;
            slots.clear();
            for (int i = 0; i < bitmaps->Count(); ++i) {
                const dPtr<dUIImageBitmapData> b = bitmaps->At(i);
                // A null slot is noted as -1x-1, which keeps it apart from an empty bitmap's 0x0.
                slots.push_back(b ? Slot{b->GetWidth(), b->GetHeight()} : Slot{-1, -1});
            }
        }
        dUIImage::ApplyLoadedImages(std::move(list), std::move(bitmaps));
    }
    bool IsPending() const { return m_imagesPending; }
    // Read through the override below when the widget asks for its default images, so a test sets
    // it before it sets an empty list.
    String DefaultList{""};
    String GetDefaultImageList() override { return DefaultList; }
    // Makes the widget show a bitmap object that someone else holds too.
    void Adopt(dPtr<dUIImageBitmapData> bitmap) {
        // Sets the member as well as handing the bitmap to SetBitmap, so the widget's current
        // bitmap is the very object the caller still holds.
        m_bitmap = bitmap;
        SetBitmap(bitmap);
    }
    int applied{0};
    std::vector<Slot> slots;
};

uint32_t Word(const dPtr<dBitmapData>& b, int x, int y) {
    const _dBitmapData* p = _dBitmapData::From(b->GetImpl());
    // Pixels lie row by row, so (x, y) is at y * width + x: in a bitmap 50 wide, (3, 2) is word
    // 103. Nothing checks the range; the caller must stay inside the bitmap.
    return p->GetPixels()[size_t(y) * size_t(p->GetWidth()) + size_t(x)];
}

dPtr<dBitmapData> Embedded(const char* name) {
    const dPtr<dBitmapData> b = MakePtr<dBitmapData>();
    // No callbacks are passed and the bitmap is returned at once, which relies on an embedded
    // image being loaded by the time Load returns.
    b->Load(name, nullptr, nullptr, nullptr);
    return b;
}

TEST_F(Images, TheGrammar) {
    struct Case {
        const char* list;
        std::vector<Slot> slots;
        int loads;
    };
    // btnc.png is 31 x 31, and grid cells use integer division: 2 columns give 31 / 2 = 15, 4 give
    // 7, and 64 would give 0 but the cell stays 1 wide. A column or row count of 0 or less yields
    // the whole image. A plain rectangle is left, top, right, bottom, so 10^10^30^20 is 30 - 10 =
    // 20 wide and 20 - 10 = 10 high. From -2147483647 to 2147483647 the width does not fit an int,
    // and the whole image is expected.
    const Case cases[] = {
        {"bk.png", {{1379, 702}}, 1},
        {"bk1.png, bk2.png", {{182, 50}, {50, 50}}, 2},
        {" bk1.png\t,\r\nbk2.png ", {{182, 50}, {50, 50}}, 2},
        {"bk1.png,,bk2.png", {{182, 50}, {0, 0}, {50, 50}}, 2},
        {",,", {{0, 0}, {0, 0}, {0, 0}}, 0},
        {"color^-16777216", {{1, 1}}, 0},
        {"color", {{1, 1}}, 0},
        {"null", {{0, 0}}, 0},
        {"bk1png", {{0, 0}}, 0},
        {"#group", {{0, 0}}, 0}, // no atlas here: the name itself, without "."
        {"nothere.png", {{1, 1}}, 1},
        // Rectangles: without an area the whole image; extra fields ignored; numbers read as
        // far as their digits go.
        {"bk1.png^10^10^10^20", {{182, 50}}, 1},
        {"bk1.png^10^10^30^20", {{20, 10}}, 1},
        {"bk1.png^10^10^30^20^1^1", {{20, 10}}, 1},
        {"bk1.png^0^0^5x^5", {{5, 5}}, 1},
        {"bk1.png^30^20^10^10", {{182, 50}}, 1},
        {"bk1.png^-2147483647^0^2147483647^10", {{182, 50}}, 1},
        // Grid cells (left -1: columns, rows, index).
        {"btnc.png^-1^2^2^3", {{15, 15}}, 1},
        {"btnc.png^-1^4^4^0", {{7, 7}}, 1},
        {"btnc.png^-1^0^2^0", {{31, 31}}, 1},
        {"btnc.png^-1^2^-1^0", {{31, 31}}, 1},
        {"btnc.png^-1^64^1^0", {{1, 31}}, 1},
        {"btnc.png^-1^2^2^2147483647", {{15, 15}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const dPtr<SlotProbe> w = Make<SlotProbe>();
        // The platform's counter runs on through all cases, so each one compares against its value
        // at the start.
        const int before = platform.loads;
        w->SetImageList(c.list);
        EXPECT_EQ(w->applied, 1);
        EXPECT_EQ(w->slots, c.slots);
        EXPECT_EQ(platform.loads - before, c.loads);
        EXPECT_FALSE(w->IsPending());
        EXPECT_EQ(w->GetBitmapWidth(), c.slots[0].width);
        // The sprite must show the very object in slot 0, not a copy with the same size.
        EXPECT_EQ(SpriteOf(w)->GetBitmap().Get(), PixelsOf(w->GetBitmapAt(0)));
    }
}

TEST_F(Images, ColoursAndFailuresArePixels) {
    struct Case {
        const char* list;
        uint32_t word;
    };
    // The number after color^ is the pixel word written as a signed decimal: -16777216 is
    // 0xFF000000, -1 is 0xFFFFFFFF and 2130706687 is 0x7F0000FF. The last one shows that a
    // translucent colour is stored as given, not weighted by its alpha. A file that cannot be
    // found gives a single transparent pixel.
    const Case cases[] = {
        {"color^-16777216", 0xFF000000u},
        {"color^-1", 0xFFFFFFFFu},
        {"color^2130706687", 0x7F0000FFu},
        {"nothere.png", 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const dPtr<dUIImage> w = Make();
        w->SetImageList(c.list);
        EXPECT_EQ(Word(w->GetBitmapAt(0), 0, 0), c.word);
    }
}

TEST_F(Images, GridCellsAndRectanglesCutTheRightPixels) {
    // btnc.png is opaque, so a one-to-one cut copies its words.
    const dPtr<dBitmapData> sheet = Embedded("btnc.png");
    struct Case {
        const char* list;
        int left, top, width, height;
    };
    // Cells are numbered along the rows. Index 3 of a 2 x 2 grid is column 1, row 1, so its corner
    // is (15, 15). Index 2 of 3 columns and 1 row is column 2; with 31 / 3 = 10 per column it
    // starts at x 20 and keeps the full height of 31.
    const Case cases[] = {
        {"btnc.png^-1^2^2^3", 15, 15, 15, 15},
        {"btnc.png^-1^3^1^2", 20, 0, 10, 31},
        {"btnc.png^4^5^9^30", 4, 5, 5, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const dPtr<dUIImage> w = Make();
        w->SetImageList(c.list);
        const dPtr<dUIImageBitmapData> cut = w->GetBitmapAt(0);
        ASSERT_EQ(cut->GetWidth(), c.width);
        ASSERT_EQ(cut->GetHeight(), c.height);
        // The steps of height - 1 and width - 1 visit just the four corners, which is enough to
        // catch a shifted or scaled cut. Each case needs both sizes to be at least 2: a size of 1
        // would make the step 0 and the loop endless.
        for (int y = 0; y < c.height; y += c.height - 1)
            for (int x = 0; x < c.width; x += c.width - 1)
                EXPECT_EQ(Word(cut, x, y), Word(sheet, c.left + x, c.top + y)) << x << "," << y;
    }
    // Beyond the image the cut is transparent.
    const dPtr<dUIImage> w = Make();
    // The cut is 20 x 20 but the sheet ends at 31, so only cut pixels 0 to 10 in each direction
    // have a source. Pixel (19, 19) would come from (39, 39).
    w->SetImageList("btnc.png^20^20^40^40");
    EXPECT_EQ(Word(w->GetBitmapAt(0), 0, 0), Word(sheet, 20, 20));
    EXPECT_EQ(Word(w->GetBitmapAt(0), 19, 19), 0u);
}

TEST_F(Images, ACutOfATranslucentPixelHoldsThatPixelDrawnOverNothing) {
    // The first translucent pixel of an embedded image whose right neighbour differs, so that a
    // cut sampling between pixels would show.
    const char* names[] = {"btnclose.png", "bk1.png", "bk2.png", "btn_03.png"};
    std::string found;
    int fx = -1, fy = -1;
    for (const char* name : names) {
        const dPtr<dBitmapData> sheet = Embedded(name);
        // The `fx < 0` conditions end both loops at the first hit. Stopping x one short of the
        // width keeps the right neighbour inside the row.
        for (int y = 0; y < sheet->GetHeight() && fx < 0; ++y)
            for (int x = 0; x + 1 < sheet->GetWidth() && fx < 0; ++x) {
                const uint32_t p = Word(sheet, x, y);
                if ((p >> 24) > 0 && (p >> 24) < 255 && p != Word(sheet, x + 1, y)) {
                    fx = x;
                    fy = y;
                }
            }
        if (fx >= 0) {
            found = name;
            break;
        }
    }
    // Without this check the test would go on with coordinates of -1 and an empty name if the skin
    // images no longer had a suitable pixel.
    ASSERT_FALSE(found.empty()) << "no embedded image has a translucent pixel";
    const uint32_t pixel = Word(Embedded(found.c_str()), fx, fy);

    const dPtr<dUIImage> w = Make();
    // Right and bottom are exclusive, so a pixel at (3, 7) becomes name^3^7^4^8, a cut of 1 x 1.
    const std::string list = found + "^" + std::to_string(fx) + "^" + std::to_string(fy) + "^" +
                             std::to_string(fx + 1) + "^" + std::to_string(fy + 1);
    w->SetImageList(list.c_str());
    const dPtr<dUIImageBitmapData> cut = w->GetBitmapAt(0);
    ASSERT_EQ(cut->GetWidth(), 1);
    ASSERT_EQ(cut->GetHeight(), 1);
    // The cut is the pixel blended over the cleared pixel of the new bitmap: its alpha, and each
    // colour weighted by it.
    const uint32_t a = pixel >> 24;
    // Takes one colour byte, multiplies it by alpha / 255 with the fraction dropped, and puts it
    // back in its place. With alpha 128, a byte of 200 becomes 200 * 128 / 255 = 100. The rounding
    // has to match the platform's blend exactly, because the words are compared for equality.
    const auto weighted = [&](int shift) { return ((pixel >> shift & 0xFFu) * a / 255u) << shift; };
    EXPECT_EQ(Word(cut, 0, 0), a << 24 | weighted(16) | weighted(8) | weighted(0))
        << std::hex << "pixel " << pixel << " of " << found;
}

TEST_F(Images, TheSameListTwiceLoadsOnceAndAppliesAgain) {
    const dPtr<SlotProbe> w = Make<SlotProbe>();
    w->SetImageList("bk2.png");
    w->SetImageList("bk2.png");
    // The second call applies the bitmaps already there: two applications, one load.
    EXPECT_EQ(platform.loads, 1);
    EXPECT_EQ(w->applied, 2);
    EXPECT_TRUE(w->GetImageList().Equals("bk2.png"));
    // An empty list, set twice, applies once (the default list's images).
    const dPtr<SlotProbe> d = Make<SlotProbe>();
    // Has to be set before the empty list, since the widget asks for its default images while
    // handling that call.
    d->DefaultList = "bk2.png,bk3.png";
    d->SetImageList("");
    d->SetImageList("");
    EXPECT_EQ(d->applied, 1);
    EXPECT_EQ(d->slots, (std::vector<Slot>{{50, 50}, {50, 50}}));
    EXPECT_TRUE(d->GetImageList().Equals(""));
    // A null list changes nothing.
    d->SetImageList(String());
    EXPECT_EQ(d->applied, 1);
}

TEST_F(Images, AListReplacedWhileLoadingIsNeverApplied) {
    // From here each load is parked in `held` with its callbacks, so the widget stays pending
    // until the test releases it.
    platform.holding = true;
    const dPtr<SlotProbe> w = Make<SlotProbe>();
    w->SetImageList("bk1.png");
    EXPECT_TRUE(w->IsPending());
    EXPECT_EQ(w->applied, 0);
    w->SetImageList("bk2.png");
    // The same list again while it loads: nothing applied yet.
    w->SetImageList("bk2.png");
    EXPECT_EQ(w->applied, 0);
    platform.holding = false;
    // This also completes the load of bk1.png, the replaced list. Its 182 x 50 image must not show
    // up, neither as a second application nor as the widget's bitmap.
    platform.ReleaseLoads();
    EXPECT_EQ(w->applied, 1);
    EXPECT_EQ(w->slots, (std::vector<Slot>{{50, 50}}));
    EXPECT_EQ(w->GetBitmapWidth(), 50);
    EXPECT_FALSE(w->IsPending());
}

TEST_F(Images, ALoadFinishingAfterDisposalIsNotApplied) {
    platform.holding = true;
    const dPtr<SlotProbe> w = Make<SlotProbe>();
    w->SetImageList("bk1.png,bk2.png");
    w->Dispose();
    // The parked load still has its callbacks and runs them on a widget that is disposed, though
    // `w` keeps the object itself alive.
    platform.ReleaseLoads();
    EXPECT_EQ(w->applied, 0);
    // The probe does not count on a disposed widget, so this line is the one that checks the base
    // class: it must not have given the widget a bitmap.
    EXPECT_FALSE(w->HasBitmap());
}

TEST_F(Images, AListWaitsForItsLastLoad) {
    platform.holding = true;
    const dPtr<SlotProbe> w = Make<SlotProbe>();
    w->SetImageList("color^-1,bk1.png,bk2.png");
    // The colour slot needs no load, so only the two files are waiting.
    ASSERT_EQ(platform.held.size(), 2u);
    // One load done, one still out: nothing yet.
    std::vector<HoldingPlatform::Load> loads;
    // Takes the loads out of the platform so that they can be finished one at a time. Holding must
    // be off before they are passed back in, or LoadBitmapByName would only park them again.
    loads.swap(platform.held);
    platform.holding = false;
    platform.LoadBitmapByName(loads[0].bitmap, loads[0].name, loads[0].onComplete, nullptr,
                              loads[0].onError);
    EXPECT_EQ(w->applied, 0);
    platform.LoadBitmapByName(loads[1].bitmap, loads[1].name, loads[1].onComplete, nullptr,
                              loads[1].onError);
    EXPECT_EQ(w->applied, 1);
    // Slots keep the order of the list, whichever of them was ready first; the colour comes first
    // because it is listed first.
    EXPECT_EQ(w->slots, (std::vector<Slot>{{1, 1}, {182, 50}, {50, 50}}));
}

// Replaces SetImageList, as buttons and the drag icon do.
class ListRecorder : public dUIImage {
public:
    explicit ListRecorder(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    // Does not call the base class, so nothing is loaded and the name in the test need not exist.
    // The text is copied into a std::string to outlive the argument.
    void SetImageList(String list) override { lists.push_back(list.CStr()); }
    std::vector<std::string> lists;
};

TEST_F(Images, ApplyImageListReachesTheReplacedSetImageList) {
    const dPtr<ListRecorder> w = Make<ListRecorder>();
    // ApplyImageList has to go through the virtual SetImageList; if it did the work itself, a
    // derived widget's replacement would be bypassed and `lists` would stay empty.
    w->ApplyImageList("a.png");
    EXPECT_EQ(w->lists, (std::vector<std::string>{"a.png"}));
}

TEST_F(Images, DirectLoadsNeverChangeASharedBitmap) {
    const dPtr<dBitmapData> red = MakePtr<dBitmapData>();
    red->Create(2, 2, int(0xFFFF0000u));
    const dPtr<dUIImageBitmapData> shared = MakePtr<dUIImageBitmapData>();
    shared->Create(3, 3, int(0xFF00FF00u));
    const dPtr<SlotProbe> w = Make<SlotProbe>();
    // Gives the widget a list and a first application, so the checks below can see that a direct
    // load clears the list and raises `applied` to 2.
    w->SetImageList("color^-1");
    w->Adopt(shared);

    w->LoadBitmapFrom(red);
    EXPECT_EQ(shared->GetWidth(), 3);
    EXPECT_EQ(Word(shared, 0, 0), 0xFF00FF00u);
    // The widget must let go of the shared object and take another one. Loading into the object it
    // holds would also change it for the other holder.
    EXPECT_NE(w->GetBitmapAt(0).Get(), shared.Get());
    EXPECT_EQ(w->GetBitmapWidth(), 2);
    // The sprite shows the pixel object of `red` itself, so those pixels are not copied on this
    // path.
    EXPECT_EQ(SpriteOf(w)->GetBitmap().Get(), PixelsOf(red));
    EXPECT_TRUE(w->GetImageList().Equals("")); // null, read as empty
    EXPECT_EQ(w->applied, 2);

    // From bytes: this platform calls nothing back, the widget shows a new empty bitmap.
    w->Adopt(shared);
    w->LoadBitmapFromBytes(nullptr);
    EXPECT_EQ(Word(shared, 0, 0), 0xFF00FF00u);
    EXPECT_NE(w->GetBitmapAt(0).Get(), shared.Get());
    EXPECT_EQ(w->GetBitmapWidth(), 0);
    EXPECT_EQ(w->applied, 2);
}

TEST_F(Images, BitmapAccessors) {
    const dPtr<dUIImage> w = Make();
    EXPECT_FALSE(w->HasBitmap());
    // A widget without images still returns a vector of one element, and that element is null;
    // callers must test the element, not the count.
    EXPECT_EQ(w->GetBitmaps()->Count(), 1);
    EXPECT_FALSE(w->GetBitmaps()->At(0));
    EXPECT_EQ(w->GetBitmapWidth(), 0);
    const auto bounds = [&](int index) {
        const dPtr<dRect> r = w->GetBitmapBounds(index);
        return std::vector<int>{r->Left(), r->Top(), r->Right(), r->Bottom()};
    };
    EXPECT_EQ(bounds(0), (std::vector<int>{0, 0, 0, 0}));

    // CreateBitmap sizes the sprite only: no layout, no event.
    w->SetEventId(4);
    const dPtr<RecordingListener> events = Listen(w);
    w->CreateBitmap(4, 3, int(0xFF123456u));
    EXPECT_TRUE(events->records.empty());
    EXPECT_EQ(w->GetWidth(), 4);
    EXPECT_EQ(w->GetBitmapHeight(), 3);
    // Index 7 is past the end of the single bitmap and yields the one on display instead of null.
    EXPECT_EQ(w->GetDisplayBitmap().Get(), w->GetBitmapAt(7).Get());
    EXPECT_EQ(w->GetBitmaps()->At(0).Get(), w->GetBitmapAt(0).Get());
    // This platform gives bitmaps no rectangle.
    EXPECT_EQ(bounds(3), (std::vector<int>{0, 0, 0, 0}));

    w->ReleaseBitmap();
    EXPECT_FALSE(w->HasBitmap());
    // Releasing must reach the sprite too, otherwise it would go on showing a bitmap the widget no
    // longer has.
    EXPECT_FALSE(SpriteOf(w)->GetBitmap());
}

TEST_F(Images, CountImageUse) {
    const dPtr<dMap<String, int>> counts = MakePtr<dMap<String, int>>();
    const dPtr<dUIImage> a = Make();
    const dPtr<dUIImage> b = Make();
    const dPtr<dUIImage> none = Make();
    a->SetImageList("bk2.png");
    // The rectangle is not part of the key: both widgets count under "bk2.png", which makes 2. The
    // widget without images adds no key, so the map keeps a length of 1.
    b->SetImageList("bk2.png^0^0^5^5");
    a->CountImageUse(counts);
    b->CountImageUse(counts);
    none->CountImageUse(counts);
    EXPECT_EQ(counts->Get("bk2.png"), 2);
    EXPECT_EQ(counts->Length(), 1);
}

TEST_F(Images, DrawBitmapIntoAnother) {
    const dPtr<dUIImage> w = Make();
    w->SetImageList("color^-65536"); // opaque red
    const dPtr<dBitmapData> target = MakePtr<dBitmapData>();
    target->Create(2, 1, 0);
    // The target is 2 x 1 and the draw starts at x 1, so pixel 0 has to stay clear while pixel 1
    // turns red.
    w->DrawBitmap(target, 1, 0, 2, 1, 0, 0, 1, 1, nullptr);
    EXPECT_EQ(Word(target, 0, 0), 0u);
    EXPECT_EQ(Word(target, 1, 0), 0xFFFF0000u);
    // Through a (here ineffective) colour transform on a copy: the widget's bitmap stays.
    w->SetGray(true);
    // Clears the red of the draw before, so that what is read next can only come from this one.
    target->Fill(0);
    w->DrawBitmap(target, 0, 0, 1, 1, 0, 0, 1, 1, nullptr);
    EXPECT_EQ(Word(target, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Word(w->GetBitmapAt(0), 0, 0), 0xFFFF0000u);
    // An empty bitmap draws nothing.
    w->SetImageList("null");
    target->Fill(0);
    w->DrawBitmap(target, 0, 0, 1, 1, 0, 0, 1, 1, nullptr);
    EXPECT_EQ(Word(target, 0, 0), 0u);
}

TEST_F(Images, ColourWidgetsStackAndHideOnScreen) {
    const dPtr<dUIImage> back = Make(nullptr, 0, 0, 20, 20);
    back->SetImageList("color^-65536"); // red
    const dPtr<dUIImage> middle = Make(nullptr, 5, 5, 20, 20);
    middle->SetImageList("color^-16711936"); // green
    // Positions are relative to the parent: 5 + 5 puts the child at window (10, 10), where its
    // single pixel is expected.
    const dPtr<dUIImage> child = Make(middle, 5, 5, 20, 20);
    child->SetImageList("color^-16776961"); // blue
    // A 1 x 1 bitmap shows as one pixel: a sprite shows its bitmap unscaled.
    Render();
    EXPECT_EQ(Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(Pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(Pixel(1, 1), 0u);

    const std::vector<dPtr<dUIImage>> all = {back, middle, child};
    // Refills each widget to 20 x 20 in its own colour so that they overlap. Back then covers 0 to
    // 19, middle 5 to 24 and child 10 to 29 in both directions: (7, 7) lies in back and middle,
    // (12, 12) in all three.
    for (const dPtr<dUIImage>& w : all)
        w->CreateBitmap(20, 20, int(0xFF000000u | Word(w->GetBitmapAt(0), 0, 0)));
    Render();
    EXPECT_EQ(Pixel(7, 7), 0xFF00FF00u);
    EXPECT_EQ(Pixel(12, 12), 0xFF0000FFu);
    child->SetVisible(false);
    Render();
    EXPECT_EQ(Pixel(12, 12), 0xFF00FF00u);
    middle->SetVisible(false);
    // The child is made visible again while its parent is hidden, so red at (12, 12) is owed to
    // the parent alone.
    child->SetVisible(true);
    Render();
    EXPECT_EQ(Pixel(12, 12), 0xFFFF0000u); // a hidden parent hides its subtree
    middle->SetVisible(true);
    middle->MoveToBack(); // no parent: only the event
    child->MoveToBack();  // the only child
    Render();
    EXPECT_EQ(Pixel(12, 12), 0xFF0000FFu);
}

TEST_F(Images, Rotation) {
    const dPtr<SlotProbe> w = Make<SlotProbe>(nullptr, 0, 0, 2, 2);
    struct Case {
        int degrees, stored;
    };
    // Angles are brought into 0 to 359, negative ones too: -90 + 360 = 270, 725 - 2 * 360 = 5, and
    // 360 and -720 both become 0.
    const Case cases[] = {{-90, 270}, {725, 5}, {360, 0}, {-720, 0}, {359, 359}};
    for (const Case& c : cases) {
        w->SetRotation(c.degrees, false, false);
        EXPECT_EQ(w->GetRotation(), c.stored) << c.degrees;
    }
    // With a bitmap the sprite shows the rotated rendering, which this platform leaves
    // transparent; the widget keeps the unrotated image.
    w->SetImageList("color^-1");
    w->SetRotation(90, true, false);
    EXPECT_TRUE(w->GetRotationFlagA());
    EXPECT_FALSE(w->GetRotationFlagB());
    const dPtr<dUIImageBitmapData> image = w->GetBitmapAt(0);
    ASSERT_TRUE(image->rotated);
    // The rotated picture is a separate bitmap hanging on the widget's image. The sprite shows
    // that one, while GetBitmapAt still returns the unrotated image.
    EXPECT_EQ(SpriteOf(w)->GetBitmap().Get(), PixelsOf(image->rotated));
    EXPECT_EQ(Word(image, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Word(image->rotated, 0, 0), 0u);
    Render();
    EXPECT_EQ(Pixel(0, 0), 0u);
    // The same rotation again does nothing; a new list is rotated again.
    w->SetRotation(450, true, false);
    EXPECT_EQ(w->GetBitmapAt(0).Get(), image.Get());
    w->SetImageList("bk2.png");
    EXPECT_EQ(w->GetRotation(), 90);
    ASSERT_TRUE(w->GetBitmapAt(0)->rotated);
    EXPECT_EQ(w->GetBitmapAt(0)->GetWidth(), 50);
    EXPECT_EQ(SpriteOf(w)->GetBitmap().Get(), PixelsOf(w->GetBitmapAt(0)->rotated));
}

// Copies the parts into standard strings, so that whole lists can be compared at once and a
// failure prints their text.
std::vector<std::string> Texts(const dPtr<dVector<String>>& parts) {
    std::vector<std::string> out;
    for (int i = 0; i < parts->Count(); ++i)
        out.push_back(parts->At(i).CStr());
    return out;
}

TEST_F(Images, SplitBy) {
    struct Case {
        const char* text;
        int maxParts;
        const char* delimiter;
        bool dropBlanks;
        std::vector<std::string> parts;
    };
    // A maxParts above 0 fixes the number of parts: surplus text is dropped, not joined to the
    // last part, and missing parts are empty. -1 means no limit and 0 gives no parts. Dropping
    // blanks also removes those inside a part, so " b c " becomes "bc". A delimiter of several
    // bytes matches only as a whole. The expected "\xF9\xF9" "1" is written as two literals
    // because a hex escape would swallow the digit after it.
    const Case cases[] = {
        {"a|b|c", 2, "|", false, {"a", "b"}},
        {"a", 3, "|", false, {"a", "", ""}},
        {"a|b|", -1, "|", false, {"a", "b", ""}},
        {"a||b", -1, "|", false, {"a", "", "b"}},
        {"", -1, "|", false, {""}},
        {" a \t| b c ", -1, "|", true, {"a", "bc"}},
        {" a \t| b c ", -1, "|", false, {" a \t", " b c "}},
        {"a,b", 0, ",", false, {}},
        {"按钮，正常，1", -1, "，", false, {"按钮", "正常", "1"}},
        {"a^b", -1, "^^", false, {"a^b"}},
        // Bytes that are no UTF-8 neither end the text nor hide what follows them.
        {"\xF9\xF9 1|\x80|y",
         -1,
         "|",
         true,
         {"\xF9\xF9"
          "1",
          "\x80", "y"}},
    };
    const dPtr<dUIImage> w = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Texts(w->SplitBy(c.text, c.maxParts, c.delimiter, c.dropBlanks)), c.parts);
    }
    // A null string splits like an empty one, into one empty part and not into none.
    EXPECT_EQ(Texts(w->SplitBy(String(), -1, "|", false)), (std::vector<std::string>{""}));
    EXPECT_EQ(Texts(w->SplitByBar("x|y")), (std::vector<std::string>{"x", "y"}));
}

TEST_F(Images, SplitList) {
    struct Case {
        const char* text;
        int count;
        bool repeatLast;
        std::vector<std::string> parts;
    };
    // The result has exactly `count` parts. "a,b" with count 4 is filled up with "b" when the last
    // part is repeated and with empty parts otherwise, while "a,b,c" with count 2 loses "c". For
    // an empty text the part repeated is itself empty. Blanks are dropped without being asked for,
    // also inside a part.
    const Case cases[] = {
        {"a,b", 4, true, {"a", "b", "b", "b"}},
        {"a,b", 4, false, {"a", "b", "", ""}},
        {"a,b,c", 2, false, {"a", "b"}},
        {" a\t,\r\nb c,", 3, false, {"a", "bc", ""}},
        {"", 2, true, {"", ""}},
        {"a", 0, true, {}},
        {"\xF9,\xF9 ,", 3, false, {"\xF9", "\xF9", ""}},
    };
    const dPtr<dUIImage> w = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Texts(w->SplitList(c.text, c.count, c.repeatLast)), c.parts);
    }
}

TEST_F(Images, ParseImageEntry) {
    struct Case {
        const char* entry;
        const char* name;
        std::vector<int> rect;
    };
    // Fields that are absent or hold no number read as 0, and a fifth number is ignored. In
    // "^-1^x^07" the name is empty, x gives 0, 07 gives 7 and the absent bottom is 0.
    const Case cases[] = {
        {"a.png", "a.png", {0, 0, 0, 0}},
        {"a.png^1", "a.png", {1, 0, 0, 0}},
        {"a.png^1^2^3^4^5", "a.png", {1, 2, 3, 4}},
        {"^-1^x^07", "", {-1, 0, 7, 0}},
    };
    const dPtr<dUIImage> w = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Starts with 9 in each field, so a field that ParseImageEntry failed to write would show
        // up where 0 is expected.
        const dPtr<dRect> r = MakePtr<dRect>(9, 9, 9, 9);
        EXPECT_TRUE(w->ParseImageEntry(c.entry, r).Equals(c.name));
        EXPECT_EQ((std::vector<int>{r->Left(), r->Top(), r->Right(), r->Bottom()}), c.rect);
    }
}

// ---- Skin atlas and loader, under a root --------------------------------------------------------

using ImagesUnderRoot = UiSystemFixture;

// The skin example: a part cut from btn_03.png and the nine-slice button's group, plus a part
// with a zero rectangle.
const char kSkin[] = "按钮正常1\nbtn_03.png\n0,0,12,12\n"
                     "#默认按钮\n按钮正常1,按钮正常2,按钮正常3\n0,0,0,0\n"
                     "整张\nbtn_03.png\n0,0,0,0";

// Keeps the bitmaps that the last application of its current list delivered.
class LastApplied : public dUIImage {
public:
    explicit LastApplied(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override {
        if (list.Equals(m_imageList))
            last = bitmaps;
        dUIImage::ApplyLoadedImages(std::move(list), std::move(bitmaps));
    }
    dPtr<dVector<dPtr<dUIImageBitmapData>>> last;
};

TEST_F(ImagesUnderRoot, AtlasPartsAreCutFromTheirSheetAndShared) {
    Build(800, 600, kSkin);
    const dPtr<dUIImageSet> atlas = root->GetImageSet();
    const dPtr<dUIImage> a = MouseWidget(0, 0, 12, 12);
    a->SetImageList("按钮正常1");
    const dPtr<dUIImageBitmapData> part = a->GetBitmapAt(0);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetWidth(), 12);
    EXPECT_EQ(part->GetHeight(), 12);
    EXPECT_TRUE(part->fromAtlas);
    EXPECT_TRUE(part->fileName.Equals("btn_03.png"));
    EXPECT_TRUE(part->partText.Equals("按钮正常1"));
    EXPECT_EQ(atlas->GetBitmapCache()->Find("按钮正常1").Get(), part.Get());

    // A second widget with the part takes the cached bitmap without loading.
    const dPtr<dUIImage> b = MouseWidget(20, 0, 12, 12);
    b->SetImageList("按钮正常1");
    EXPECT_EQ(b->GetBitmapAt(0).Get(), part.Get());

    // A direct load into one of them leaves the shared bitmap alone.
    const uint32_t before = Word(part, 5, 5);
    const dPtr<dBitmapData> red = MakePtr<dBitmapData>();
    red->Create(12, 12, int(0xFFFF0000u));
    a->LoadBitmapFrom(red);
    EXPECT_NE(a->GetBitmapAt(0).Get(), part.Get());
    EXPECT_EQ(Word(b->GetBitmapAt(0), 5, 5), before);
    Render();
    EXPECT_EQ(Pixel(5, 5), 0xFFFF0000u);
    a->LoadBitmapFromBytes(nullptr);
    EXPECT_EQ(Word(b->GetBitmapAt(0), 5, 5), before);

    // The part with a rectangle of its own is cut by it, and cached under the entry's text.
    const dPtr<dUIImage> c = MouseWidget(40, 0, 5, 5);
    c->SetImageList("按钮正常1^0^0^5^3");
    EXPECT_EQ(c->GetBitmapWidth(), 5);
    EXPECT_EQ(c->GetBitmapHeight(), 3);
    EXPECT_TRUE(atlas->GetBitmapCache()->Find("按钮正常1^0^0^5^3"));
    EXPECT_EQ(atlas->GetBitmapCache()->Find("按钮正常1").Get(), part.Get());

    // A zero rectangle keeps the whole sheet.
    const dPtr<dUIImage> d = MouseWidget(60, 0, 5, 5);
    d->SetImageList("整张");
    EXPECT_EQ(d->GetBitmapWidth(), 174);
    EXPECT_EQ(d->GetBitmapHeight(), 44);
}

TEST_F(ImagesUnderRoot, AGroupListIsReplacedByItsRecordText) {
    Build(800, 600, kSkin);
    const dPtr<LastApplied> w = MakePtr<LastApplied>(MainLayer());
    w->SetImageList("#默认按钮");
    EXPECT_TRUE(w->GetImageList().Equals("#默认按钮"));
    ASSERT_TRUE(w->last);
    ASSERT_EQ(w->last->Count(), 3);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 12);
    // Names the atlas lacks have no "." and give no image.
    EXPECT_EQ(w->last->At(1)->GetWidth(), 0);
    EXPECT_EQ(w->last->At(2)->GetWidth(), 0);

    // A "#" name without a group is the name itself.
    w->SetImageList("#没有");
    ASSERT_EQ(w->last->Count(), 1);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 0);
}

TEST_F(ImagesUnderRoot, TheEmptyAtlasOfTheLauncherGivesNoPart) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 5, 5);
    w->SetImageList("按钮正常1");
    EXPECT_EQ(w->GetBitmapWidth(), 0);
    EXPECT_FALSE(w->GetBitmapAt(0)->fromAtlas);
    EXPECT_EQ(root->GetImageSet()->GetBitmapCache()->Length(), 0);
}

TEST_F(ImagesUnderRoot, LoadsGoThroughTheRootsLoader) {
    const dPtr<HeldImageLoader> loader = MakePtr<HeldImageLoader>();
    Build(800, 600, kSkin, loader);
    const dPtr<LastApplied> w = MakePtr<LastApplied>(MainLayer());
    w->SetImageList("bk2.png,按钮正常1,nothere.png");
    ASSERT_EQ(loader->held.size(), 3u);
    EXPECT_TRUE(loader->held[1].name.Equals("btn_03.png"));
    EXPECT_FALSE(w->last);
    // A list replaced meanwhile is never applied; the held loads of the first still finish.
    w->SetImageList("bk3.png");
    loader->FinishAll();
    ASSERT_TRUE(w->last);
    ASSERT_EQ(w->last->Count(), 1);
    EXPECT_EQ(w->GetBitmapWidth(), 50);
    // The first list's atlas part was cached all the same.
    EXPECT_TRUE(root->GetImageSet()->GetBitmapCache()->Find("按钮正常1"));

    w->SetImageList("bk2.png,nothere.png");
    loader->FinishAll();
    ASSERT_EQ(w->last->Count(), 2);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 50);
    EXPECT_EQ(w->last->At(1)->GetWidth(), 1); // failed: a transparent pixel
}

} // namespace
