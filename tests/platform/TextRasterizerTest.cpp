#include "EmbeddedFiles.h"
#include "TextFace.h"
#include "_dBitmapData.h"
#include "_dInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Line {
    int32_t width{0}, height{0};
    std::vector<uint32_t> pixels;

    uint32_t At(int32_t x, int32_t y) const {
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    // Columns that some glyph box reached: its pixels are white, even where coverage is 0.
    bool ColumnTouched(int32_t x) const {
        for (int32_t y = 0; y < height; ++y)
            if (At(x, y) != 0)
                return true;
        return false;
    }
    int32_t FirstTouched() const {
        for (int32_t x = 0; x < width; ++x)
            if (ColumnTouched(x))
                return x;
        return -1;
    }
    int32_t LastTouched() const {
        for (int32_t x = width - 1; x >= 0; --x)
            if (ColumnTouched(x))
                return x;
        return -1;
    }
};

Line Draw(const String& text) {
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    bitmap->RasterizeText(text);
    Line line{bitmap->GetWidth(), bitmap->GetHeight(), {}};
    if (bitmap->HasPixels())
        line.pixels.assign(bitmap->GetPixels(),
                           bitmap->GetPixels() + size_t(line.width) * size_t(line.height));
    return line;
}

class TextRasterizer : public ::testing::Test {
protected:
    void TearDown() override { TextFace::UseFontBytes(nullptr, 0); }
};

} // namespace

TEST_F(TextRasterizer, OneWhiteLineFifteenPixelsPerUnit) {
    const Line ab = Draw("ab");
    ASSERT_EQ(ab.width, 30);
    ASSERT_EQ(ab.height, 15);
    int covered = 0;
    for (uint32_t pixel : ab.pixels) {
        // White with coverage as alpha inside glyph boxes, transparent black elsewhere.
        EXPECT_TRUE(pixel == 0 || (pixel & 0x00FFFFFFu) == 0x00FFFFFFu) << std::hex << pixel;
        covered += (pixel >> 24) != 0;
    }
    EXPECT_GT(covered, 20);

    const Line hundred = Draw(String(std::string(100, 'x')));
    EXPECT_EQ(hundred.width, 1500);
    EXPECT_EQ(hundred.height, 15);
    // The glyphs sit close together, so most of the line stays empty at the right.
    EXPECT_LT(hundred.LastTouched(), 1000);

    // 中 (three UTF-8 bytes) is one unit; a character beyond 16 bits is no unit at all.
    EXPECT_EQ(Draw("\xE4\xB8\xAD").width, 15);
    EXPECT_EQ(Draw("a\xF0\x9F\x98\x80").width, 15);
    // A null text is drawn as "null".
    EXPECT_EQ(Draw(String()).width, 60);
}

TEST_F(TextRasterizer, TextWithoutUnitsLeavesTheBitmapAsItWas) {
    for (const char* text : {"", "\xF0\x9F\x98\x80", "A\xC3"}) {
        dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
        bitmap->Resize(4, 3, 0xFF00FF00u);
        bitmap->RasterizeText(text);
        EXPECT_EQ(bitmap->GetWidth(), 4) << text;
        EXPECT_EQ(bitmap->GetHeight(), 3) << text;
        EXPECT_EQ(bitmap->GetPixels()[11], 0xFF00FF00u) << text;
    }
}

TEST_F(TextRasterizer, PenMovesByTheGlyphBitmapWidth) {
    // A space has an empty bitmap: it takes no room.
    const Line a = Draw("a");
    const Line spaceA = Draw(" a");
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 15; ++x)
            ASSERT_EQ(spaceA.At(x, y), a.At(x, y)) << x << "," << y;

    // "b" starts where "a"'s bitmap ends, plus its own left bearing; the later glyph wins.
    const Line b = Draw("b");
    const Line ab = Draw("ab");
    const int32_t aWidth = a.LastTouched() - a.FirstTouched() + 1;
    const int32_t bLeft = b.FirstTouched(), bRight = b.LastTouched();
    ASSERT_GE(bLeft, 0);
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = bLeft; x <= bRight; ++x)
            ASSERT_EQ(ab.At(aWidth + x, y), b.At(x, y)) << x << "," << y;
}

TEST_F(TextRasterizer, GlyphsSitOnTheBaseline) {
    // "x" has no descender: its lowest covered row is just above row 13, never far below it.
    const Line x = Draw("x");
    int32_t lowest = -1, highest = 15;
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t column = 0; column < x.width; ++column)
            if (x.At(column, y) >> 24) {
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
            }
    EXPECT_GE(lowest, 11);
    EXPECT_LE(lowest, 13);
    EXPECT_GE(highest, 2);
}

TEST_F(TextRasterizer, FontCoversTheLaunchersIdeographs) {
    // 双线 ("dual line") as in the server label.
    const Line label = Draw("\xE5\x8F\x8C\xE7\xBA\xBF");
    ASSERT_EQ(label.width, 30);
    int covered = 0;
    for (uint32_t pixel : label.pixels)
        covered += (pixel >> 24) > 128;
    EXPECT_GT(covered, 30);
}

TEST_F(TextRasterizer, DrawBitmapTextIgnoresItsFormatArguments) {
    _dInterface platform;
    dPtr<_dBitmapData> plain = MakePtr<_dBitmapData>();
    dPtr<_dBitmapData> formatted = MakePtr<_dBitmapData>();
    platform.DrawBitmapText(plain, 0, "Tg", 0, 0, nullptr, nullptr);
    platform.DrawBitmapText(formatted, 99, "Tg", 0xFF0000, 40, nullptr, MakePtr<dObject>());
    ASSERT_EQ(formatted->GetWidth(), 30);
    ASSERT_EQ(plain->GetWidth(), 30);
    for (int i = 0; i < 30 * 15; ++i)
        ASSERT_EQ(formatted->GetPixels()[i], plain->GetPixels()[i]) << i;
}

TEST_F(TextRasterizer, AFaceThatCannotBeOpenedDrawsNothing) {
    static const unsigned char notAFont[] = {1, 2, 3, 4, 5, 6, 7, 8};
    TextFace::UseFontBytes(notAFont, sizeof notAFont);
    const Line ab = Draw("ab");
    EXPECT_EQ(ab.width, 30);
    EXPECT_EQ(ab.height, 15);
    EXPECT_EQ(ab.pixels, std::vector<uint32_t>(30 * 15, 0u));

    TextFace::UseFontBytes(nullptr, 0); // the embedded font again
    EXPECT_GT(Draw("ab").LastTouched(), 0);
}
