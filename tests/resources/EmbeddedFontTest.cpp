// The embedded font as FreeType sees it: metrics, TrueType outlines without hinting or
// bitmaps, and a character map holding exactly the launcher's characters.
#include "EmbeddedFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <gtest/gtest.h>

#include <set>

namespace {

// Latin-1 printable, the Windows-1252 extras and the usual typographic signs, and the
// ideographs of the launcher's own texts.
std::set<FT_ULong> ExpectedCharacters() {
    // A set gives both directions of the mapping test a quick lookup, and a code entered twice
    // would still count once.
    std::set<FT_ULong> chars;
    for (FT_ULong c = 0x20; c <= 0x7E; ++c)
        chars.insert(c);
    // The range starts at 0xA0, so the control codes 0x7F to 0x9F stay out while the no-break
    // space 0xA0 and the soft hyphen 0xAD are in.
    for (FT_ULong c = 0xA0; c <= 0xFF; ++c)
        chars.insert(c);
    const FT_ULong extras[] = {
        0x0131, 0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, // letters
        0x02C6, 0x02C7, 0x02D8, 0x02D9, 0x02DA, 0x02DB, 0x02DC, 0x02DD,         // accents
        0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,         // dashes, quotes
        0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x2044,         // daggers ...
        0x20AC, 0x2122, 0x2126, 0x2212, 0x221E, 0x2248, 0x2260, 0x2264, 0x2265, // symbols
        0xFB01, 0xFB02,                                                         // ligatures
        0x4E0D, 0x4F53, 0x5185, 0x5220, 0x53CC, 0x670D, 0x6863, 0x6D4B, 0x7EBF, 0x8BD5, 0x9A8C,
    };
    chars.insert(std::begin(extras), std::end(extras));
    return chars;
}

// Opens the font afresh for each test, so a glyph loaded by one test cannot influence another.
class EmbeddedFont : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs; that is why both handles start as null.
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
        // FreeType reads the array in place and makes no copy, so the bytes must outlive the face.
        ASSERT_EQ(
            FT_New_Memory_Face(library, g_embeddedFont, FT_Long(g_embeddedFontSize), 0, &face), 0);
    }
    void TearDown() override {
        // The face goes before the library: FT_Done_FreeType also destroys the faces still open,
        // and a later FT_Done_Face would release this one twice.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // With no buffer and a length of 0, FreeType only reports the table's size. A table of zero
    // bytes counts as absent, like one that isn't there.
    bool HasTable(FT_ULong tag) {
        FT_ULong length = 0;
        return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TEST_F(EmbeddedFont, HasTheLineMetricsTheTextIsLaidOutFor) {
    EXPECT_TRUE(FT_IS_SFNT(face));
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    // Metrics are in font units, 2048 to the em: 1716 above and 418 below the baseline make 2134
    // units, about 1.04 em.
    EXPECT_EQ(face->units_per_EM, 2048);
    EXPECT_EQ(face->ascender, 1716);
    EXPECT_EQ(face->descender, -418);
    // The returned table belongs to the face and must not be freed. It is null when the font has
    // no such table, hence the ASSERT before it is read.
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    ASSERT_NE(os2, nullptr);
    EXPECT_EQ(os2->sTypoAscender, 1716);
    EXPECT_EQ(os2->sTypoDescender, -418);
}

TEST_F(EmbeddedFont, IsTrueTypeOutlinesWithoutHintingOrBitmaps) {
    EXPECT_TRUE(HasTable(TTAG_glyf));
    EXPECT_TRUE(HasTable(TTAG_loca));
    // A tag packs four characters with the first in the highest byte, so the shifts in the message
    // spell out the table's name.
    for (FT_ULong tag : {TTAG_CFF, TTAG_CFF2, TTAG_fpgm, TTAG_prep, TTAG_cvt, TTAG_EBDT, TTAG_EBLC,
                         TTAG_CBDT, TTAG_sbix, TTAG_bdat})
        EXPECT_FALSE(HasTable(tag))
            << "table " << char(tag >> 24) << char(tag >> 16) << char(tag >> 8) << char(tag);
    EXPECT_EQ(face->num_fixed_sizes, 0);
}

TEST_F(EmbeddedFont, MapsExactlyTheListedCharacters) {
    std::set<FT_ULong> mapped;
    FT_UInt glyph = 0;
    // The walk ends when the glyph index becomes 0; the returned character code is not the end
    // mark.
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
         c = FT_Get_Next_Char(face, c, &glyph))
        mapped.insert(c);
    std::set<FT_ULong> expected = ExpectedCharacters();
    // Two one-way passes instead of one comparison of the sets, so a failure names each missing or
    // surplus character.
    for (FT_ULong c : expected)
        EXPECT_TRUE(mapped.count(c)) << "missing U+" << std::hex << c;
    for (FT_ULong c : mapped)
        EXPECT_TRUE(expected.count(c)) << "unexpected U+" << std::hex << c;
}

// Every listed character draws (the blanks excepted) with quadratic outlines only.
TEST_F(EmbeddedFont, EveryListedCharacterHasAQuadraticOutline) {
    for (FT_ULong c : ExpectedCharacters()) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << c);
        // Index 0 is the missing-glyph shape, so it means the character isn't mapped.
        FT_UInt index = FT_Get_Char_Index(face, c);
        ASSERT_NE(index, 0u);
        // No pixel size is set on the face, so the glyph is loaded unscaled, in font units.
        ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0);
        ASSERT_EQ(face->glyph->format, FT_GLYPH_FORMAT_OUTLINE);
        const FT_Outline& outline = face->glyph->outline;
        bool blank = c == 0x20 || c == 0xA0;
        // Checks both ways: a blank with a contour fails, and so does any other character without
        // one.
        EXPECT_EQ(outline.n_contours == 0, blank);
        for (int i = 0; i < outline.n_points; ++i)
            EXPECT_NE(FT_CURVE_TAG(outline.tags[i]), FT_CURVE_TAG_CUBIC);
        EXPECT_GT(face->glyph->metrics.horiAdvance, 0);
    }
}

} // namespace
