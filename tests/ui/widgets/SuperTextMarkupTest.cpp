// The markup parser through dUISuperText::SetText: plain text, format runs, inline objects and
// the label state the parse leaves, over a real system on the Windows-like platform (renders
// never answer, so nothing but the parse acts on the label).
#include "UiFixture.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Encodes the table's char32_t text for the label. It writes at most three bytes per character, so
// the input must stay at or below U+FFFF.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The shifts bind tighter than the bitwise or. U+3000 gives 0xE0 | 3, then two bytes
            // of 0x80: E3 80 80.
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Pads to eight digits, so colours with leading zeros line up with the expected text;
// IntToHexString, tested below, drops them.
std::string Hex(uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(value));
    return buffer;
}

// "[first,end) c=colour s=size f=font", then only what differs from a plain run of the default
// configuration: edge (e=), third colour (r=), run option (g=), the flags, the link and its
// text, the object size.
std::string Describe(const dTextFormat& run) {
    // The end is exclusive and both bounds count characters, so "[0,3)" covers the three
    // characters of "abc".
    std::string d = "[" + std::to_string(run.first) + "," + std::to_string(run.end) +
                    ") c=" + Hex(run.textColor) + " s=" + std::to_string(run.size) +
                    " f=" + run.fontName.CStr();
    // From here on a field is printed only when it isn't the default, which keeps the table rows
    // short. A field that changes by mistake still shows up as extra text and fails the row.
    if (run.edgeColor != 0xFF000000u)
        d += " e=" + Hex(run.edgeColor);
    if (run.thirdColor != 0)
        d += " r=" + Hex(run.thirdColor);
    if (run.runOption != 1)
        d += " g=" + std::to_string(run.runOption);
    if (run.styleB)
        d += " B";
    if (run.styleT)
        d += " T";
    if (run.link)
        d += " link";
    // A null link text means no link; an empty one is printed as ''. The two must stay apart,
    // because an unquoted D token with no closing token gives a link with empty text.
    if (!run.linkText.IsNull())
        d += std::string(" '") + run.linkText.CStr() + "'";
    if (run.objectWidth != 0 || run.objectHeight != 0)
        d += " obj=" + std::to_string(run.objectWidth) + "x" + std::to_string(run.objectHeight);
    return d;
}

// "type WxH @char/run", then the file, tooltip (with the mouse on), text and user data.
std::string Describe(const dUISuperText::SpriteData& record) {
    std::string d;
    const dPtr<dUIImage> object = record.object;
    // The object is null when the factory can't make the type asked for. The record still exists
    // with its indexes and file, because the placeholder character stays in the text.
    if (object)
        d = "type" + std::to_string(object->GetType()) + " " + std::to_string(object->GetWidth()) +
            "x" + std::to_string(object->GetHeight());
    else
        d = "none";
    d += " @" + std::to_string(record.charIndex) + "/" + std::to_string(record.runIndex);
    if (!record.file.IsNull())
        d += std::string(" file=") + record.file.CStr();
    // Everything below reads from the object, so a record without one ends here.
    if (!object)
        return d;
    const String tooltip = object->GetTooltip();
    // "mouse" is added only when the object also takes the mouse, so a row with a tooltip checks
    // that the tooltip switched it on.
    if (!tooltip.IsNull())
        d += std::string(" tip=") + tooltip.CStr() + (object->IsMouseEnabled() ? " mouse" : "");
    if (!object->GetText().Equals(""))
        d += std::string(" text=") + object->GetText().CStr();
    // User data can be any object; the cast picks out strings, which is what a bare value in the
    // description becomes.
    if (const auto* data = dynamic_cast<const String*>(object->GetUserData().Get()))
        d += std::string(" data=") + data->CStr();
    return d;
}

// One row of the table: the markup, and what the parse must leave. The text is UTF-32, so bounds
// can be counted by eye in characters. The last three fields have defaults, so that ordinary rows
// can stop after wantCharRects.
struct ParseCase {
    const char* name;
    std::u32string text;
    std::u32string plain;
    std::vector<std::string> runs;
    std::vector<std::string> objects;
    int pendingLoads;
    bool wantCharRects;
    const char* skin = "";
    bool noSign = false;
    bool editable = false;
};

// The tokens, written out: "&" + letter + eight hex digits.
#define TOK(letter, digits) U"&" #letter #digits

// The look of a run that no token has changed. It has to be defined above the table: both are
// built at start-up in order of definition, and the rows append to this string.
const std::string kWhite = "c=ffffffff s=12 f=Arial";

// clang-format off
// Columns: name; text; plain text; runs; objects; pendingLoads; wantCharRects; then optionally
// the skin atlas text, "NoSign", editable.
const ParseCase kCases[] = {
    {"colour token", TOK(C, 00FF0000) U"abc", U"abc",
     {"[0,3) c=ffff0000 s=12 f=Arial"}, {}, 0, false},
    {"colour between letters", U"a" TOK(C, 00FF0000) U"b", U"ab",
     {"[0,1) " + kWhite, "[1,2) c=ffff0000 s=12 f=Arial"}, {}, 0, false},
    {"colour 0 is the configuration's", TOK(C, 00000000) U"x", U"x",
     {"[0,1) " + kWhite}, {}, 0, false},
    {"colour keeps only rgb", TOK(C, 01000000) U"x", U"x",
     {"[0,1) c=ff000000 s=12 f=Arial"}, {}, 0, false},
    {"colour from the atlas", TOK(C, 00FF0000) U"x", U"x",
     {"[0,1) c=ff12ab34 s=12 f=Arial"}, {}, 0, false, "colorff0000\nsheet.png\n1223476,0,0,0"},
    {"lower-case letter", U"&c00FF0000abc", U"&c00FF0000abc",
     {"[0,13) " + kWhite}, {}, 0, false},
    {"letter outside the table", U"&X00FF0000abc", U"&X00FF0000abc",
     {"[0,13) " + kWhite}, {}, 0, false},
    {"non-hex digit", U"&C00FG0000abc", U"&C00FG0000abc",
     {"[0,13) " + kWhite}, {}, 0, false},
    {"multi-byte digit", U"&C00F\u30000000a", U"&C00F\u30000000a",
     {"[0,11) " + kWhite}, {}, 0, false},
    {"token cut by the end", U"a&C00FF000", U"a&C00FF000",
     {"[0,10) " + kWhite}, {}, 0, false},
    {"token at the very end", U"a" TOK(C, 00FF0000), U"a",
     {"[0,1) " + kWhite}, {}, 0, false},
    {"no sign: markup is text", TOK(C, 00FF0000) U"abc", TOK(C, 00FF0000) U"abc",
     {"[0,13) " + kWhite}, {}, 0, false, "", true},
    {"size", TOK(S, 00000018) U"ab", U"ab",
     {"[0,2) c=ffffffff s=24 f=Arial"}, {}, 0, false},
    {"huge and negative sizes", TOK(S, 7FFFFFFF) U"a" TOK(S, FFFFFFFF) U"b", U"ab",
     {"[0,1) c=ffffffff s=2147483647 f=Arial", "[1,2) c=ffffffff s=-1 f=Arial"}, {}, 0, false},
    {"style B toggles", TOK(B, 00000000) U"abcd" TOK(B, 00000000) U"ef", U"abcdef",
     {"[0,4) " + kWhite + " B", "[4,6) " + kWhite}, {}, 0, false},
    {"style T, run option, third and edge colours",
     TOK(T, 00000000) TOK(G, 00000007) TOK(R, 00123456) TOK(E, 00654321) U"x", U"x",
     {"[0,1) " + kWhite + " e=00654321 r=00123456 g=7 T"}, {}, 0, false},
    {"edge ffffffff is the text colour", TOK(E, FFFFFFFF) U"x", U"x",
     {"[0,1) " + kWhite + " e=ffffffff"}, {}, 0, false},
    {"quoted font", TOK(F, 00000000) U"'Tahoma'ab", U"ab",
     {"[0,2) c=ffffffff s=12 f=Tahoma"}, {}, 0, false},
    {"unquoted font runs to the next link token",
     TOK(F, 00000000) U"Sans" TOK(D, 00000000) U"x", U"Sansx",
     {"[0,4) c=ffffffff s=12 f=Sans", "[4,5) c=ffffffff s=12 f=Sans link ''"}, {}, 0, true},
    {"unquoted font without a following token is empty", TOK(F, 00000000) U"ab", U"ab",
     {"[0,2) c=ffffffff s=12 f="}, {}, 0, false},
    {"unterminated quote reads unquoted", TOK(F, 00000000) U"'Tah" TOK(D, 00000000) U"x",
     U"'Tahx",
     {"[0,4) c=ffffffff s=12 f='Tah", "[4,5) c=ffffffff s=12 f='Tah link ''"}, {}, 0, true},
    {"quoted link", TOK(D, 00000000) U"'go'ab" TOK(D, 00000000) U"c", U"abc",
     {"[0,2) " + kWhite + " link 'go'", "[2,3) " + kWhite}, {}, 0, true},
    {"unquoted link shows its words", TOK(D, 00000000) U"two words" TOK(D, 00000000),
     U"two words", {"[0,9) " + kWhite + " link 'two words'"}, {}, 0, true},
    {"link never closed", TOK(D, 00000000) U"'u'ab", U"ab",
     {"[0,2) " + kWhite + " link 'u'"}, {}, 0, true},
    {"tokens and line feeds leave an unquoted argument",
     TOK(D, 00000000) U"a\n" TOK(C, 00FF0000) U"b" TOK(D, 00000000), U"a\nb",
     {"[0,2) " + kWhite + " link 'ab'", "[2,3) c=ffff0000 s=12 f=Arial link 'ab'"}, {}, 0, true},
    {"empty text", U"", U"", {}, {}, 0, false},
    {"empty editable text has one run", U"", U"",
     {"[0,0) " + kWhite}, {}, 0, false, "", false, true},
    {"image object", TOK(I, 00000000) U"'file=bk.png|width=16|height=16'x", U"\u3000x",
     {"[0,1) c=ffffffff s=0 f=Arial obj=16x16", "[1,2) " + kWhite},
     {"type26 16x16 @0/0 file=bk.png"}, 1, true},
    {"object after text inside a link",
     TOK(D, 00000000) U"'k'a" TOK(I, 00000000) U"'width=3|height=4'b", U"a\u3000b",
     {"[0,1) " + kWhite + " link 'k'", "[1,2) c=ffffffff s=0 f=Arial link 'k' obj=3x4",
      "[2,3) " + kWhite + " link 'k'"},
     {"type26 3x4 @1/1"}, 0, true},
    {"bare value is user data", TOK(I, 00000000) U"'hello'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial"}, {"type26 0x0 @0/0 data=hello"}, 0, true},
    {"factory type, tooltip and text",
     TOK(I, 00000000) U"'type=7|width=5|height=6|tooltip=tip|text=t'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial obj=5x6"}, {"type7 5x6 @0/0 tip=tip mouse text=t"}, 0, true},
    {"a label as inline object", TOK(I, 00000000) U"'type=6|text=hi|width=30|height=9'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial obj=30x9"}, {"type6 30x9 @0/0 text=hi"}, 0, true},
    {"type the factory cannot make keeps its placeholder",
     TOK(I, 00000000) U"'type=99|file=bk.png|width=5|height=5'y", U"\u3000y",
     {"[0,1) c=ffffffff s=0 f=Arial", "[1,2) " + kWhite}, {"none @0/0 file=bk.png"}, 0, true},
    {"parts with more than one '=' are dropped, a later key wins",
     TOK(I, 00000000) U"'width=1=2|width=7|height=2|width=8'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial obj=8x2"}, {"type26 8x2 @0/0"}, 0, true},
    {"11+ parts are read in order",
     TOK(I, 00000000) U"'width=1|width=2|width=3|width=4|width=5|width=6|width=7|width=8|"
                      U"width=9|width=10|width=11|height=3'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial obj=11x3"}, {"type26 11x3 @0/0"}, 0, true},
    {"width without height sets no size", TOK(I, 00000000) U"'width=9'", U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial"}, {"type26 0x0 @0/0"}, 0, true},
    {"huge and negative object sizes", TOK(I, 00000000) U"'width=-5|height=99999999999'",
     U"\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial obj=0x2147483647"}, {"type26 0x2147483647 @0/0"}, 0, true},
    {"unquoted description", TOK(I, 00000000) U"width=2|height=2" TOK(F, 00000000) U"'x'",
     U"\u3000width=2|height=2",
     {"[0,1) c=ffffffff s=0 f=Arial obj=2x2", "[1,17) " + kWhite}, {"type26 2x2 @0/0"}, 0, true},
    {"two objects with files",
     TOK(I, 00000000) U"'file=bk.png'" TOK(I, 00000000) U"'file=bk1.png'", U"\u3000\u3000",
     {"[0,1) c=ffffffff s=0 f=Arial", "[1,2) c=ffffffff s=0 f=Arial"},
     {"type26 0x0 @0/0 file=bk.png", "type26 0x0 @1/1 file=bk1.png"}, 2, true},
};
// clang-format on
#undef TOK

class SuperTextMarkupTest : public UiSystemFixture,
                            public ::testing::WithParamInterface<ParseCase> {};

// Sets one markup text and compares all the parse leaves. Colour shows how the rows work: a value
// of 0 falls back to the configured white, while 01000000 isn't 0 but has no rgb part, so it gives
// ff000000.
TEST_P(SuperTextMarkupTest, ParsesIntoPlainTextRunsAndObjects) {
    const ParseCase& c = GetParam();
    // Rebuilds the system with the row's atlas before the label exists, since the label hangs on
    // the main layer. In the atlas row the entry colorff0000 holds 1223476, which is hex 12ab34,
    // so the run comes out as ff12ab34 instead of red.
    if (c.skin[0] != '\0')
        Build(800, 600, c.skin);
    const dPtr<dUISuperText> label = MakePtr<dUISuperText>(MainLayer());
    // Both settings must come before SetText for its parse to see them. NoSign leaves tokens as
    // visible text; editable makes an empty text produce one run, [0,0), where it otherwise has
    // none.
    if (c.noSign)
        label->SetStyle("NoSign", true);
    if (c.editable)
        label->SetEditable(true);
    label->SetText(String(Utf8(c.text)));

    EXPECT_EQ(label->GetText().CStr(), Utf8(c.text)) << "the label keeps its text unchanged";
    const dPtr<dUISuperText::ConvertFormatBuffer> parsed = label->GetParsed();
    ASSERT_TRUE(parsed);
    // The text as shown: tokens and quoted arguments are gone, and U+3000 stands where an inline
    // object goes. An unquoted argument stays visible, so "two words" is both the link's text and
    // its target.
    EXPECT_EQ(parsed->text.CStr(), Utf8(c.plain));

    std::vector<std::string> runs;
    for (int i = 0; i < parsed->runs->Count(); ++i)
        runs.push_back(Describe(*parsed->runs->At(i)));
    // Compared as whole lists, so a missing, extra or split run fails too. A token at the very end
    // of the text, for instance, must not open an empty run.
    EXPECT_EQ(runs, c.runs);

    std::vector<std::string> objects;
    // The list may be null for a text without objects; the expected list is then empty as well.
    if (const auto records = label->GetInlineObjects())
        for (int i = 0; i < records->Count(); ++i)
            objects.push_back(Describe(*records->At(i)));
    EXPECT_EQ(objects, c.objects);
    // Loads don't finish on this platform, so the count stays where the parse put it: two objects
    // with files give 2, one with just a size gives 0.
    EXPECT_EQ(label->GetPendingLoads(), c.pendingLoads);
    // Links and inline objects need character rectangles to be placed; colour, size and font
    // tokens don't.
    EXPECT_EQ(label->WantsCharRects(), c.wantCharRects);
}

// Runs the test once per row, named after the row so that a failure can be found in the table.
INSTANTIATE_TEST_SUITE_P(Markup, SuperTextMarkupTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// ---- The token and argument readers -------------------------------------------------------------

class MarkupReaderTest : public UiSystemFixture {};

TEST_F(MarkupReaderTest, TokenGivesTheLetterCodeAndTheValue) {
    struct Case {
        const char* text;
        int pos;
        int code;
        int value;
    };
    // The ten letters map to the codes 1 to 10 in the order shown, and 0 means no token at that
    // position. Eight digits fill 32 bits and are read as signed, so FFFFFFFF is -1. In the last
    // row the position 1 lies after a three-byte character: positions count characters, not bytes.
    const Case cases[] = {
        {"&C00FF0000", 0, 1, 0x00FF0000}, {"&DFFFFFFFF", 0, 2, -1},
        {"&I0000000a", 0, 3, 10},         {"&S000000Ff", 0, 4, 255},
        {"&B00000000", 0, 5, 0},          {"&F00000000", 0, 6, 0},
        {"&T00000000", 0, 7, 0},          {"&E00000000", 0, 8, 0},
        {"&G00000000", 0, 9, 0},          {"&R12345678", 0, 10, 0x12345678},
        {"x&C00000001", 1, 1, 1},         {"x&C00000001", 0, 0, -7},
        {"&C0000000", 0, 0, -7},          {"&c00000000", 0, 0, -7},
        {"&C0000000g", 0, 0, -7},         {"&C00000000", -1, 0, -7},
        {"&C00000000", 11, 0, -7},        {"\xE2\x82\xAC&C00000002", 1, 1, 2},
    };
    for (const Case& c : cases) {
        const dPtr<dVector<Integer>> values = MakePtr<dVector<Integer>>();
        // A recognisable start value: a failed read must leave -7 in place, while a successful one
        // overwrites it.
        values->Push(Integer(-7));
        EXPECT_EQ(ReadMarkupToken(c.text, c.pos, values), c.code) << c.text << " at " << c.pos;
        EXPECT_EQ(values->At(0).Value(), c.value) << c.text << " at " << c.pos;
        // The value replaces element 0 instead of being pushed, so a vector can be reused from
        // token to token.
        EXPECT_EQ(values->Count(), 1);
    }
    // An empty vector gets its element; a missing one is no fault.
    const dPtr<dVector<Integer>> empty = MakePtr<dVector<Integer>>();
    // Here there is no element to overwrite, so one is added. Hex 18 is 24.
    EXPECT_EQ(ReadMarkupToken("&S00000018", 0, empty), 4);
    EXPECT_EQ(empty->At(0).Value(), 24);
    // The vector is optional, for callers who need only the code.
    EXPECT_EQ(ReadMarkupToken("&S00000018", 0, nullptr), 4);
}

TEST_F(MarkupReaderTest, ArgumentIsQuotedOrRunsToTheNextLinkFontOrObjectToken) {
    struct Case {
        const char* text;
        int pos;
        const char* argument;
        int consumed;
    };
    const Case cases[] = {
        {"'abc'rest", 0, "abc", 5},
        {"''", 0, "", 2},
        {"'it&D00000000'", 0, "it&D00000000", 14},
        {"'open&D00000000x", 0, "'open", 0},
        {"plain", 0, "", 0},
        {"two\nlines&C00000000 x&I00000000", 0, "twolines x", 0},
        {"a&F00000000b&D00000000", 0, "a", 0},
        {"xx&D00000000", 1, "x", 0},
        {"&D00000000", 0, "", 0},
        {"ab", 5, "", 0},
    };
    for (const Case& c : cases) {
        // Handed over empty on purpose: the reader has to supply element 0 itself, even when it
        // finds no argument.
        const dPtr<dVector<Integer>> values = MakePtr<dVector<Integer>>();
        const String argument = ReadMarkupArgument(c.text, c.pos, values);
        EXPECT_STREQ(argument.CStr(), c.argument) << c.text;
        EXPECT_EQ(values->At(0).Value(), c.consumed) << c.text;
    }
}

TEST_F(MarkupReaderTest, HexTextOfThe32BitPattern) {
    // Leading zeros are dropped, and a negative number is written as its unsigned 32-bit pattern,
    // so -1 gives eight f's without a sign.
    EXPECT_STREQ(IntToHexString(0x00FF0000).CStr(), "ff0000");
    EXPECT_STREQ(IntToHexString(0).CStr(), "0");
    EXPECT_STREQ(IntToHexString(-1).CStr(), "ffffffff");
}

TEST_F(MarkupReaderTest, CloneFormatIsASeparateCopy) {
    dPtr<dTextFormat> format = MakePtr<dTextFormat>();
    format->objectWidth = 20;
    format->objectHeight = 10;
    format->fontName = "Arial";
    const dPtr<dTextFormat> copy = dUISuperText::CloneFormat(format);
    // Different pointers alone don't prove separate contents, so the font name is changed in the
    // original below and must stay "Arial" in the copy.
    ASSERT_NE(copy, format);
    EXPECT_EQ(copy->objectWidth, 20);
    EXPECT_EQ(copy->objectHeight, 10);
    format->fontName = "Other";
    EXPECT_STREQ(copy->fontName.CStr(), "Arial");
}

} // namespace
