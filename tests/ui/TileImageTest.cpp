// The nine- and three-slice tile images by their pixels: each case gives the pieces and, by
// hand, where each piece must land; the expected canvas is drawn from those rectangles by the
// compositor's per-pixel oracle, so interpolated edges compare exactly too.
#include "Bounds.h"
#include "RecordingListener.h"
#include "TilePieces.h"
#include "UiFixture.h"

#include "dUITileImageH3.h"
#include "dUITileImageT9.h"
#include "dUITileImageV3.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace tile_pieces;

namespace {

// Feeds synthetic pieces, whose pixels encode their piece and position, to the tile widgets and
// compares the composed canvas with one built from hand-written rectangles. The image list is set
// first; ApplyLoadedImages then gets the widget's own current list along with the pieces, because
// a completion for another list is ignored. Further tests pin single pixels, then start from one
// prepared T9 tile to check resizing, late completions, the sharing and padding of pieces, and
// canvases too large to have pixels.
enum class Kind { T9, H3, V3 };

// H3 and V3 are returned through the T9 pointer, so one test body can drive all three kinds. The
// default branch serves T9 and leaves no path without a return value.
dPtr<dUITileImageT9> MakeTile(Kind kind) {
    switch (kind) {
    case Kind::H3:
        return MakePtr<dUITileImageH3>(nullptr);
    case Kind::V3:
        return MakePtr<dUITileImageV3>(nullptr);
    default:
        return MakePtr<dUITileImageT9>(nullptr);
    }
}

// A list of names without "." loads nothing; the test hands the pieces over itself.
const char* ListFor(Kind kind) {
    // One name for each slot: nine for T9, three for H3 and V3.
    return kind == Kind::T9 ? "p0,p1,p2,p3,p4,p5,p6,p7,p8" : "p0,p1,p2";
}

// The cases fill this by position, so the order of the members matters. An index into pieces is
// also the number coded into that piece's pixels and the number a Draw refers to.
struct TileCase {
    const char* label;
    Kind kind;
    int w, h;
    std::vector<Size> pieces;
    std::vector<Draw> draws; // empty rectangles left out
};
// PrintToStringParamName builds the test names through this operator, so it may print nothing but
// the label, and labels must be unique and made of letters, digits and underscores.
std::ostream& operator<<(std::ostream& os, const TileCase& c) {
    return os << c.label;
}

std::vector<Size> Nine(int w, int h) {
    return std::vector<Size>(9, Size{w, h});
}

class TileImagePixels : public UiFixture, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileImagePixels, PiecesLandWhereTheRectanglesSay) {
    const TileCase& c = GetParam();
    dPtr<dUITileImageT9> tile = MakeTile(c.kind);
    auto listener = MakePtr<RecordingListener>();
    tile->SetEventListener(listener);
    tile->SetSize(c.w, c.h);
    tile->SetImageList(ListFor(c.kind));
    // SetImageList can announce UIEVENT_IMAGE_READY itself, even for a list that loads nothing.
    // That record has to go, or the check for exactly one event below would count it.
    listener->Clear();
    auto pieces = Pieces(c.pieces);
    // Passing back the widget's current list makes the completion count as up to date. The widget
    // keeps this very vector and may pad it, but the given pieces keep their indices, so Compose
    // can still read it afterwards.
    tile->ApplyLoadedImages(tile->GetImageList(), pieces);

    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, 0);
    EXPECT_EQ(listener->records[0].b, 0);
    const std::vector<uint32_t> canvas = Words(tile->GetDisplayBitmap());
    // Has to hold before the loop indexes the canvas: Words gives an empty vector for a bitmap
    // without pixels, and ASSERT leaves the test here.
    ASSERT_EQ(canvas.size(), size_t(c.w) * c.h);
    const std::vector<uint32_t> expected = Compose(c.w, c.h, c.draws, pieces);
    // ASSERT rather than EXPECT, so a misplaced piece reports its first wrong pixel and not up to
    // 20000 of them in the 200 x 100 case.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            ASSERT_EQ(canvas[size_t(y) * c.w + x], expected[size_t(y) * c.w + x])
                << "pixel (" << x << ", " << y << ")";
}

// Each draw is piece, destination, source; rectangles are left, top, right, bottom, with right and
// bottom exclusive. Where T9 corners do not fit, each is cut to half the side, rounded down, and
// an odd pixel goes to the middle: 61 is 30 + 1 + 30, and 1 is 0 + 1 + 0. H3 and V3 give the odd
// pixel to the second cap instead: 7 is 3 + 4, and 9 is 4 + 5. Cuts remove the side facing the
// middle, so a right corner of 50 columns cut to 30 reads columns 20 to 49.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileImagePixels,
    ::testing::Values(
        // Corners 50 x 50, top and bottom edges from 50 to 150; the centre row is empty.
        TileCase{"t9_200x100",
                 Kind::T9,
                 200,
                 100,
                 Nine(50, 50),
                 {{0, {0, 0, 50, 50}, {0, 0, 50, 50}},
                  {1, {50, 0, 150, 50}, {0, 0, 50, 50}},
                  {2, {150, 0, 200, 50}, {0, 0, 50, 50}},
                  {6, {0, 50, 50, 100}, {0, 0, 50, 50}},
                  {7, {50, 50, 150, 100}, {0, 0, 50, 50}},
                  {8, {150, 50, 200, 100}, {0, 0, 50, 50}}}},
        // Each corner cut to 30 x 30, the part nearest its own corner; nothing else has room.
        TileCase{"t9_60x60_corners_cut",
                 Kind::T9,
                 60,
                 60,
                 Nine(50, 50),
                 {{0, {0, 0, 30, 30}, {0, 0, 30, 30}},
                  {2, {30, 0, 60, 30}, {20, 0, 50, 30}},
                  {6, {0, 30, 30, 60}, {0, 20, 30, 50}},
                  {8, {30, 30, 60, 60}, {20, 20, 50, 50}}}},
        // One-pixel edges and centre: each takes its source's first column or row.
        TileCase{"t9_61x41_one_pixel_edges",
                 Kind::T9,
                 61,
                 41,
                 Nine(50, 50),
                 {{0, {0, 0, 30, 20}, {0, 0, 30, 20}},
                  {1, {30, 0, 31, 20}, {0, 0, 50, 20}},
                  {2, {31, 0, 61, 20}, {20, 0, 50, 20}},
                  {3, {0, 20, 30, 21}, {0, 0, 30, 50}},
                  {4, {30, 20, 31, 21}, {0, 0, 50, 50}},
                  {5, {31, 20, 61, 21}, {20, 0, 50, 50}},
                  {6, {0, 21, 30, 41}, {0, 30, 30, 50}},
                  {7, {30, 21, 31, 41}, {0, 30, 50, 50}},
                  {8, {31, 21, 61, 41}, {20, 30, 50, 50}}}},
        TileCase{"t9_1x1_centre_only",
                 Kind::T9,
                 1,
                 1,
                 Nine(50, 50),
                 {{4, {0, 0, 1, 1}, {0, 0, 50, 50}}}},
        TileCase{"t9_2x2_corner_pixels",
                 Kind::T9,
                 2,
                 2,
                 Nine(50, 50),
                 {{0, {0, 0, 1, 1}, {0, 0, 1, 1}},
                  {2, {1, 0, 2, 1}, {49, 0, 50, 1}},
                  {6, {0, 1, 1, 2}, {0, 49, 1, 50}},
                  {8, {1, 1, 2, 2}, {49, 49, 50, 50}}}},
        // The top edge is 8 rows but takes the corner's 20: its rows 8 to 19 stay clear.
        TileCase{"t9_edge_thinner_than_corner",
                 Kind::T9,
                 100,
                 100,
                 {{20, 20},
                  {10, 8},
                  {20, 20},
                  {20, 20},
                  {10, 10},
                  {20, 20},
                  {20, 20},
                  {10, 20},
                  {20, 20}},
                 {{0, {0, 0, 20, 20}, {0, 0, 20, 20}},
                  {1, {20, 0, 80, 20}, {0, 0, 10, 20}},
                  {2, {80, 0, 100, 20}, {0, 0, 20, 20}},
                  {3, {0, 20, 20, 80}, {0, 0, 20, 20}},
                  {4, {20, 20, 80, 80}, {0, 0, 10, 10}},
                  {5, {80, 20, 100, 80}, {0, 0, 20, 20}},
                  {6, {0, 80, 20, 100}, {0, 0, 20, 20}},
                  {7, {20, 80, 80, 100}, {0, 0, 10, 20}},
                  {8, {80, 80, 100, 100}, {0, 0, 20, 20}}}},
        // Pieces 4 to 8 are the fourth image again.
        TileCase{"t9_four_images",
                 Kind::T9,
                 40,
                 40,
                 {{10, 10}, {10, 10}, {10, 10}, {10, 10}},
                 {{0, {0, 0, 10, 10}, {0, 0, 10, 10}},
                  {1, {10, 0, 30, 10}, {0, 0, 10, 10}},
                  {2, {30, 0, 40, 10}, {0, 0, 10, 10}},
                  {3, {0, 10, 10, 30}, {0, 0, 10, 10}},
                  {3, {10, 10, 30, 30}, {0, 0, 10, 10}},
                  {3, {30, 10, 40, 30}, {0, 0, 10, 10}},
                  {3, {0, 30, 10, 40}, {0, 0, 10, 10}},
                  {3, {10, 30, 30, 40}, {0, 0, 10, 10}},
                  {3, {30, 30, 40, 40}, {0, 0, 10, 10}}}},
        // Missing pieces draw nothing: a clear canvas of the widget's size.
        TileCase{"t9_empty_vector", Kind::T9, 30, 20, {}, {}},
        // The left cap takes 3 columns, the right one its rightmost 4, the middle none.
        TileCase{"h3_7_wide",
                 Kind::H3,
                 7,
                 5,
                 {{10, 5}, {4, 5}, {10, 5}},
                 {{0, {0, 0, 3, 5}, {0, 0, 3, 5}}, {2, {3, 0, 7, 5}, {6, 0, 10, 5}}}},
        // Caps scaled from 30 rows to 20; the middle from x 10 to 90.
        TileCase{"h3_100x20",
                 Kind::H3,
                 100,
                 20,
                 {{10, 30}, {4, 30}, {10, 30}},
                 {{0, {0, 0, 10, 20}, {0, 0, 10, 30}},
                  {1, {10, 0, 90, 20}, {0, 0, 4, 30}},
                  {2, {90, 0, 100, 20}, {0, 0, 10, 30}}}},
        // The top cap takes 4 rows, the bottom cap its last 5.
        TileCase{"v3_20x9",
                 Kind::V3,
                 20,
                 9,
                 {{20, 6}, {20, 3}, {20, 6}},
                 {{0, {0, 0, 20, 4}, {0, 0, 20, 4}}, {2, {0, 4, 20, 9}, {0, 1, 20, 6}}}},
        TileCase{"h3_one_image_for_all",
                 Kind::H3,
                 30,
                 4,
                 {{8, 4}},
                 {{0, {0, 0, 8, 4}, {0, 0, 8, 4}},
                  {0, {8, 0, 22, 4}, {0, 0, 8, 4}},
                  {0, {22, 0, 30, 4}, {0, 0, 8, 4}}}}),
    ::testing::PrintToStringParamName());

// A few pixels by their codes, independent of the oracle.
TEST_F(UiFixture, NineSliceOnePixelEdgesCopyKnownPiecePixels) {
    auto tile = MakePtr<dUITileImageT9>(nullptr);
    // 61 is 30 + 1 + 30 and 41 is 20 + 1 + 20, so column 30 and row 20 are the only middle ones.
    tile->SetSize(61, 41);
    tile->SetImageList(ListFor(Kind::T9));
    tile->ApplyLoadedImages(tile->GetImageList(), Pieces(Nine(50, 50)));
    const std::vector<uint32_t> canvas = Words(tile->GetDisplayBitmap());
    ASSERT_EQ(canvas.size(), size_t(61 * 41));
    auto at = [&](int x, int y) { return canvas[size_t(y) * 61 + x]; };
    EXPECT_EQ(at(0, 0), Code(0, 0, 0));
    EXPECT_EQ(at(30, 0), Code(1, 0, 0));
    // The right corner starts at x 31 and has lost its 20 inner columns, so its first pixel comes
    // from source column 20.
    EXPECT_EQ(at(31, 19), Code(2, 20, 19));
    // Row 20 squeezes 50 source rows into one and takes the first, hence y 0 here and in the next
    // two checks.
    EXPECT_EQ(at(29, 20), Code(3, 29, 0));
    EXPECT_EQ(at(30, 20), Code(4, 0, 0));
    EXPECT_EQ(at(60, 20), Code(5, 49, 0));
    // The bottom pieces start at canvas row 21 and source row 30, so canvas row 40 reads 30 + 19 =
    // 49.
    EXPECT_EQ(at(30, 40), Code(7, 0, 49));
    EXPECT_EQ(at(60, 40), Code(8, 49, 49));
}

// Every test starts with a composed 100 x 40 tile of nine 10 x 10 pieces and a listener without
// records. The listener is made with the fixture object, so it exists before SetUp attaches it.
class TileImage : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tile = MakePtr<dUITileImageT9>(nullptr);
        tile->SetEventListener(listener);
        tile->SetSize(100, 40);
        tile->SetImageList(ListFor(Kind::T9));
        tile->ApplyLoadedImages(tile->GetImageList(), Pieces(Nine(10, 10)));
        listener->Clear();
    }
    // The bitmap the sprite holds at the moment, or null. The raw pointer keeps nothing alive: it
    // is good for comparing identity, but must not be followed once the tile has dropped that
    // bitmap.
    _dBitmapData* SpriteBitmap() { return _dSprite::From(tile->GetImpl())->GetBitmap().Get(); }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUITileImageT9> tile;
};

TEST_F(TileImage, SameSizeKeepsTheBitmapAndSizeZeroDropsIt) {
    _dBitmapData* first = SpriteBitmap();
    ASSERT_NE(first, nullptr);
    tile->SetSize(100, 40);
    EXPECT_EQ(SpriteBitmap(), first);
    // One side of 0 is enough to drop the canvas; the height is still 40.
    tile->SetSize(0, 40);
    EXPECT_EQ(SpriteBitmap(), nullptr);
    EXPECT_FALSE(tile->HasBitmap());
    // The pieces outlive the canvas, so growing back composes it again without another
    // ApplyLoadedImages. The new bitmap is not compared with first, because its memory may be
    // reused.
    tile->SetSize(100, 40);
    ASSERT_NE(SpriteBitmap(), nullptr);
    EXPECT_EQ(SpriteBitmap()->GetWidth(), 100);
    EXPECT_EQ(Words(tile->GetDisplayBitmap())[0], Code(0, 0, 0));
}

TEST_F(TileImage, LateAndDisposedCompletionsAreIgnored) {
    const String old = tile->GetImageList();
    // From here on a completion that carries the old list is late. Its pieces must neither replace
    // the current ones nor raise an event.
    tile->SetImageList("q0,q1,q2,q3,q4,q5,q6,q7,q8");
    listener->Clear();
    auto stale = Pieces(Nine(20, 20));
    tile->ApplyLoadedImages(old, stale);
    EXPECT_TRUE(listener->records.empty());
    EXPECT_NE(tile->GetBitmapAt(0), stale->At(0));

    // This time the list does match, so only the disposal can make the tile refuse the pieces.
    const String current = tile->GetImageList();
    tile->Dispose();
    listener->Clear();
    tile->ApplyLoadedImages(current, stale);
    EXPECT_TRUE(listener->records.empty());
    EXPECT_NE(tile->GetBitmapAt(0), stale->At(0));
}

TEST_F(TileImage, PiecesAreSharedPaddedAndCounted) {
    auto four = Pieces({{10, 10}, {10, 10}, {10, 10}, {10, 10}});
    tile->ApplyLoadedImages(tile->GetImageList(), four);
    // The tile takes the caller's vector itself, not a copy, and pads it in place: four grows from
    // 4 entries to 9, with slots 4 to 8 sharing the pointer in slot 3.
    EXPECT_EQ(tile->GetBitmaps(), four);
    ASSERT_EQ(four->Count(), 9);
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(four->At(i), four->At(3)) << i;
    // Indices just outside 0 to 8 give null instead of reading past the vector.
    EXPECT_EQ(tile->GetBitmapAt(9), nullptr);
    EXPECT_EQ(tile->GetBitmapAt(-1), nullptr);
    // Width and height are those of the composed canvas, not of a 10 x 10 piece.
    EXPECT_EQ(tile->GetBitmapWidth(), 100);
    EXPECT_EQ(tile->GetBitmapHeight(), 40);
    EXPECT_EQ(Of(*tile->GetBitmapBounds(0)), (Bounds{0, 0, 0, 0}));

    auto counts = MakePtr<dMap<String, int>>();
    tile->CountImageUse(counts);
    EXPECT_EQ(counts->Get("piece0.png"), 1);
    // Padded slots count as uses: piece 3 fills slots 3 to 8, which makes six.
    EXPECT_EQ(counts->Get("piece3.png"), 6);

    // A null vector is nine missing pieces, not a crash: a clear canvas.
    tile->ApplyLoadedImages(tile->GetImageList(), nullptr);
    ASSERT_NE(tile->GetBitmaps(), nullptr);
    EXPECT_EQ(tile->GetBitmaps()->Count(), 9);
    const std::vector<uint32_t> canvas = Words(tile->GetDisplayBitmap());
    ASSERT_EQ(canvas.size(), size_t(100 * 40));
    for (uint32_t word : canvas)
        ASSERT_EQ(word, 0u);
}

TEST_F(TileImage, AboveThePixelCapTheCanvasHasNoPixels) {
    // 16384 x 8192 is 134217728 pixels. The sprite still gets a bitmap object, only without pixel
    // memory, so a bitmap that is not null does not prove there are pixels; HasPixels has to be
    // asked.
    tile->SetSize(1 << 14, 1 << 13);
    ASSERT_NE(SpriteBitmap(), nullptr);
    EXPECT_FALSE(SpriteBitmap()->HasPixels());
    auto h3 = MakePtr<dUITileImageH3>(nullptr);
    h3->SetImageList(ListFor(Kind::H3));
    h3->ApplyLoadedImages(h3->GetImageList(), Pieces({{10, 4}, {4, 4}, {10, 4}}));
    // 2147483647 x 4 is 8589934588, more than 32 bits can hold; wrapped to an int it would be -4
    // and pass for a small canvas. The pieces are already in place, so SetSize alone has to cope
    // with this size.
    h3->SetSize(0x7fffffff, 4);
    EXPECT_TRUE(Words(h3->GetDisplayBitmap()).empty());
}

TEST_F(TileImage, ThreeSliceImagesApplyTheSameListAgain) {
    auto h3 = MakePtr<dUITileImageH3>(nullptr);
    auto events = MakePtr<RecordingListener>();
    h3->SetEventListener(events);
    h3->SetImageList(ListFor(Kind::H3));
    // Setting an equal list is not skipped: it announces the images a second time. Both events
    // arrive within the calls, as nothing runs between them and the check.
    h3->SetImageList(ListFor(Kind::H3));
    EXPECT_EQ(events->Codes(), (std::vector<int>{UIEVENT_IMAGE_READY, UIEVENT_IMAGE_READY}));
}

} // namespace
