#include "_dBitmapData.h"

#include "ClampToInt.h"
#include "TextConversion.h"
#include "TextFace.h"

#include <cstdint>

namespace {

// One line: a 15-pixel cell per UTF-16 unit, baseline on row 13.
constexpr int32_t kLineHeight = 15;
constexpr int64_t kCellWidth = 15;
constexpr int32_t kBaseline = 13;
// 15 points at 64 dpi in 26.6 fixed point: about 13.3 pixels per em.
constexpr FT_F26Dot6 kCharSize = 15 * 64;
constexpr FT_UInt kResolution = 64;

// Coverage of pixel `column` of one glyph row: 8-bit grey as it is, 1-bit as 0 or 255,
// any other mode 0.
unsigned CoverageAt(const FT_Bitmap& glyph, const unsigned char* line, unsigned column) {
    if (glyph.pixel_mode == FT_PIXEL_MODE_GRAY)
        return line[column];
    if (glyph.pixel_mode == FT_PIXEL_MODE_MONO)
        return (line[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
    return 0;
}

// Writes the glyph's coverage as white pixels with that alpha, replacing what was there, with
// its top-left corner at (left, top) of the line; everything outside the line is cut.
void PutGlyph(uint32_t* pixels, int32_t lineWidth, const FT_Bitmap& glyph, int64_t left,
              int64_t top) {
    if (!glyph.buffer)
        return;
    // With a negative pitch the rows are stored bottom first.
    const unsigned char* firstRow = glyph.buffer;
    if (glyph.pitch < 0)
        firstRow -= ptrdiff_t(glyph.pitch) * ptrdiff_t(glyph.rows ? glyph.rows - 1 : 0);
    for (unsigned j = 0; j < glyph.rows; ++j) {
        const int64_t y = top + j;
        if (y < 0 || y >= kLineHeight)
            continue;
        const unsigned char* line = firstRow + ptrdiff_t(glyph.pitch) * ptrdiff_t(j);
        uint32_t* out = pixels + y * lineWidth;
        for (unsigned k = 0; k < glyph.width; ++k) {
            const int64_t x = left + k;
            if (x >= 0 && x < lineWidth)
                out[x] = uint32_t(CoverageAt(glyph, line, k)) << 24 | 0x00FFFFFFu;
        }
    }
}

} // namespace

void _dBitmapData::RasterizeText(String text) {
    const std::u16string units = Utf8ToUtf16(text.CStr());
    if (units.empty())
        return;
    // A line too wide for an int32 is far above the pixel cap: it gets no pixels either way.
    Resize(ClampToInt(kCellWidth * int64_t(units.size())), kLineHeight, 0);

    FT_Face face = TextFace::Get();
    if (!face || !pixels)
        return;
    int64_t pen = 0;
    for (const char16_t unit : units) {
        // Set anew for every character: nothing caches sizes or glyphs.
        FT_Set_Char_Size(face, kCharSize, kCharSize, kResolution, kResolution);
        FT_Load_Char(face, FT_ULong(unit), FT_LOAD_DEFAULT);
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        const FT_GlyphSlot slot = face->glyph;
        PutGlyph(pixels, width, slot->bitmap, pen + slot->bitmap_left,
                 int64_t(kBaseline) - slot->bitmap_top);
        // The pen moves by the glyph bitmap's width, not its advance: a space takes no room.
        pen += slot->bitmap.width;
    }
}
