// The skin atlas: reading the atlas text into records, the rectangle reader, and lookups that
// miss without inserting anything.
#include "Bounds.h"
#include "UiFixture.h"

#include "dUIImageSet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks how dUIImageSet turns atlas text into two maps keyed by name, one of texts and one of
// rectangles. The Load cases run through Records(), which flattens both maps into a single list,
// so a test compares the whole atlas at once. The lookup tests hold on to returned pointers to
// tell a shared rectangle from a fresh one. The last group calls ParseRect directly, to test the
// reading of numbers apart from the splitting into lines.
struct Record {
    std::string name;
    std::string text;
    Bounds rect;
    bool operator==(const Record& o) const {
        return name == o.name && text == o.text && rect == o.rect;
    }
};
// gtest prints both lists through this operator when a comparison fails; without it a mismatch
// would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Record& r) {
    return os << "{\"" << r.name << "\", \"" << r.text << "\", " << r.rect << "}";
}

// Every record of the atlas in key order; a name stored in only one of the two maps shows up
// with "<missing>".
std::vector<Record> Records(const dUIImageSet& atlas) {
    std::vector<Record> records;
    for (const auto& [name, text] : *atlas.groups) {
        // Find gives null for a name that has no rectangle; four times -1 then marks the gap, a
        // value no expected record uses.
        const dPtr<dRect> rect = atlas.rects->Find(name);
        records.push_back({name.CStr(), text.CStr(), rect ? Of(*rect) : Bounds{-1, -1, -1, -1}});
    }
    // The first pass cannot see a rectangle whose name has no text, so this one appends those
    // after the key-ordered part.
    for (const auto& entry : *atlas.rects) {
        if (!atlas.groups->Contains(entry.first))
            records.push_back({entry.first.CStr(), "<missing>", Of(*entry.second)});
    }
    return records;
}

// The label becomes part of the test's name, so it must be unique in its list and hold only
// letters, digits and underscores. The expected records stand in key order, not text order: in
// six_line_example the second record of the text comes first.
struct LoadCase {
    const char* label;
    std::string text;
    std::vector<Record> expected;
};
std::ostream& operator<<(std::ostream& os, const LoadCase& c) {
    return os << c.label;
}

class SkinAtlasLoad : public UiFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SkinAtlasLoad, StoresTheCompleteRecords) {
    const auto atlas = MakePtr<dUIImageSet>();
    atlas->Load(String(GetParam().text));
    EXPECT_EQ(Records(*atlas), GetParam().expected);
    EXPECT_EQ(atlas->bitmaps->Length(), 0);
}

const Record kAB1234{"a", "b", {1, 2, 3, 4}};

// Lines are taken in threes: name, text, rectangle. An incomplete group at the end is dropped, as
// c and d are in five_lines. CRs vanish wherever they stand. The rectangle line is read as if a
// comma followed it: "5,6" gives 5, 6, 0, 0, while "1,2,3,4," gains an empty fifth number, which
// overwrites the fourth with 0. A number without digits is 0, and letters after the digits are
// ignored, so "+10px" is 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinAtlasLoad,
    ::testing::Values(
        LoadCase{"last_line_without_lf", "a\nb\n1,2,3,4", {kAB1234}},
        LoadCase{"crlf", "a\r\nb\r\n1,2,3,4\r\n", {kAB1234}},
        LoadCase{"cr_inside_rectangle", "a\nb\n1,\r2,3,4\n", {kAB1234}},
        LoadCase{"cr_inside_name_and_text", "\ra\r\nb\r\r\n1,2,3,4", {kAB1234}},
        LoadCase{"two_lines", "a\nb", {}},
        // The LF appended to the text ends an empty third line.
        LoadCase{"two_lines_and_lf", "a\nb\n", {{"a", "b", {0, 0, 0, 0}}}},
        LoadCase{"empty_text", "", {}},
        LoadCase{"two_numbers", "a\nb\n5,6", {{"a", "b", {5, 6, 0, 0}}}},
        LoadCase{
            "empty_fifth_number_replaces_bottom", "a\nb\n1,2,3,4,", {{"a", "b", {1, 2, 3, 0}}}},
        LoadCase{"later_numbers_go_to_bottom", "a\nb\n1,2,3,4,5,6", {{"a", "b", {1, 2, 3, 6}}}},
        LoadCase{"blanks_signs_and_letters", "a\nb\n 7,x,-9,+10px", {{"a", "b", {7, 0, -9, 10}}}},
        LoadCase{"five_lines", "a\nb\n1,2,3,4\nc\nd", {kAB1234}},
        LoadCase{"same_name_twice_last_wins", "a\nold.png\n9,9,9,9\na\nb\n1,2,3,4", {kAB1234}},
        LoadCase{"empty_lines_are_lines", "\n\n\n", {{"", "", {0, 0, 0, 0}}}},
        LoadCase{"names_keep_blanks_and_case", " A \n b \n1,2,3,4", {{" A ", " b ", {1, 2, 3, 4}}}},
        LoadCase{"six_line_example",
                 "按钮正常1\nbtn_03.png\n0,0,12,12\n"
                 "#默认按钮\n按钮正常1,按钮正常2,按钮正常3\n0,0,0,0",
                 {{"#默认按钮", "按钮正常1,按钮正常2,按钮正常3", {0, 0, 0, 0}},
                  {"按钮正常1", "btn_03.png", {0, 0, 12, 12}}}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.label); });

TEST_F(UiFixture, SkinAtlasLoadAddsToWhatIsThere) {
    const auto atlas = MakePtr<dUIImageSet>();
    atlas->Load(String("a\nold.png\n9,9,9,9\nc\nd.png\n0,0,1,1"));
    // Taken before the second Load, to tell whether that Load puts a new rectangle into the map or
    // overwrites this one in place.
    const dPtr<dRect> old = atlas->GetRect(String("a"));
    atlas->Load(String("a\nb\n1,2,3,4"));

    EXPECT_EQ(Records(*atlas), (std::vector<Record>{kAB1234, {"c", "d.png", {0, 0, 1, 1}}}));
    // The replaced rectangle is let go; whoever still holds it keeps it unchanged.
    EXPECT_EQ(old->RefCount(), 1);
    EXPECT_EQ(Of(*old), (Bounds{9, 9, 9, 9}));
}

TEST_F(UiFixture, SkinAtlasLookupsShareStoredRectanglesAndInsertNothingWhenMissing) {
    const auto atlas = MakePtr<dUIImageSet>();
    atlas->Load(String("a\nb\n1,2,3,4"));

    const dPtr<dRect> stored = atlas->GetRect(String("a"));
    // Pointers are compared, not values: a stored name yields the atlas's own rectangle, so a
    // caller that changes it changes the atlas.
    EXPECT_EQ(stored, atlas->FindRect(String("a"), true));
    EXPECT_EQ(stored, atlas->FindRect(String("a"), false));
    EXPECT_TRUE(atlas->GetGroup(String("a")).Equals("b"));

    // Both results stay held, so the second cannot land on the address of an already freed first.
    const dPtr<dRect> first = atlas->GetRect(String("missing"));
    const dPtr<dRect> second = atlas->GetRect(String("missing"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // a fresh rectangle each time
    EXPECT_EQ(Of(*first), (Bounds{0, 0, 0, 0}));
    EXPECT_EQ(Of(*second), (Bounds{0, 0, 0, 0}));
    // A miss is null here but a zero rectangle from GetRect, so this call can tell a missing name
    // from a stored 0, 0, 0, 0.
    EXPECT_FALSE(atlas->FindRect(String("missing"), true));
    EXPECT_TRUE(atlas->GetGroup(String("missing")).Equals(""));
    EXPECT_FALSE(atlas->GetRect(String("A")) == stored); // names are not case-folded

    EXPECT_EQ(atlas->groups->Length(), 1);
    EXPECT_EQ(atlas->rects->Length(), 1);
}

TEST_F(UiFixture, SkinAtlasOfTheEmptyTextMissesEveryName) {
    const auto atlas = MakePtr<dUIImageSet>();
    atlas->Load(String(""));
    for (const char* name : {"按钮正常1", "#默认按钮", "", "btn_03.png"}) {
        EXPECT_EQ(Of(*atlas->GetRect(String(name))), (Bounds{0, 0, 0, 0})) << name;
        EXPECT_FALSE(atlas->FindRect(String(name), true)) << name;
        EXPECT_TRUE(atlas->GetGroup(String(name)).Equals("")) << name;
    }
    EXPECT_EQ(atlas->groups->Length(), 0);
    EXPECT_EQ(atlas->rects->Length(), 0);
    EXPECT_EQ(atlas->bitmaps->Length(), 0);
    EXPECT_EQ(atlas->GetBitmapCache(), atlas->bitmaps);
}

struct RectCase {
    const char* label;
    const char* text;
    Bounds expected;
};
std::ostream& operator<<(std::ostream& os, const RectCase& c) {
    return os << c.label;
}

class SkinAtlasParseRect : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

// Nothing adds a closing comma here, unlike in Load: "1,2,3,4" has three commas, so three numbers
// are stored and the fourth stays 0.
TEST_P(SkinAtlasParseRect, ReadsNumbersEndedByCommas) {
    const auto atlas = MakePtr<dUIImageSet>();
    const dPtr<dRect> rect = atlas->ParseRect(String(GetParam().text));
    ASSERT_TRUE(rect);
    EXPECT_EQ(Of(*rect), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinAtlasParseRect,
    ::testing::Values(
        RectCase{"four_numbers", "1,2,3,4,", {1, 2, 3, 4}},
        // What follows the last comma is never read.
        RectCase{"last_number_open", "1,2,3,4", {1, 2, 3, 0}},
        RectCase{"empty_fifth_number", "1,2,3,4,,", {1, 2, 3, 0}},
        RectCase{"empty_text", "", {0, 0, 0, 0}}, RectCase{"empty_numbers", ",,,7,", {0, 0, 0, 7}},
        RectCase{"int_limits", "2147483647,-2147483648,", {2147483647, -2147483648, 0, 0}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.label); });

} // namespace
