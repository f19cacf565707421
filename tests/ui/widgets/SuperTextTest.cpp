// The label as the Windows platform runs it: renders draw at once and never call back, so the
// label keeps its size and the text image the place the last placement gave it.
#include "UiFixture.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the label's parsing, placement, style names and drawn pixels through its public calls.
// Apart from the one test that passes a null parent, the tests build a label on the fixture's main
// layer. SetText parses and draws but does not move the text image, so a test that expects a new
// position must follow it with a SetSize to a different size. The pixel tests call Render() and
// then read the frame the fixture keeps.
class SuperTextTest : public UiSystemFixture {
protected:
    dPtr<dUISuperText> NewLabel() { return MakePtr<dUISuperText>(MainLayer()); }
};

TEST_F(SuperTextTest, NewLabelIs100By20WithItsTextImageCentred) {
    const dPtr<dUISuperText> label = NewLabel();
    EXPECT_EQ(label->GetType(), UITYPE_SUPER_TEXT);
    EXPECT_EQ(label->GetWidth(), 100);
    EXPECT_EQ(label->GetHeight(), 20);
    EXPECT_FALSE(label->IsEditable());
    EXPECT_FALSE(label->GetParsed());
    ASSERT_EQ(label->GetChildren()->Count(), 1);
    EXPECT_EQ(label->GetChildren()->At(0), label->GetTextImage());
    // Half of 100 and half of 20: the placement counts the empty text image as 0 by 0, not as the
    // 4 by 4 reported below, which would give 48 and 8.
    EXPECT_EQ(label->GetTextX(), 50);
    EXPECT_EQ(label->GetTextY(), 10);
    // An empty text image still answers the smallest text size.
    EXPECT_EQ(label->GetTextWidth(), 4);
    EXPECT_EQ(label->GetTextHeight(), 4);
}

TEST_F(SuperTextTest, WithoutRenderDoneTheLabelKeepsItsSizeAndTheTextItsPlace) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetStyle("AutoSetSize", true);
    label->SetText("abc");
    EXPECT_EQ(label->GetWidth(), 100);
    EXPECT_EQ(label->GetHeight(), 20);
    const dPtr<dUIImage> text = label->GetTextImage();
    EXPECT_GT(text->GetWidth(), 0);
    // The drawn text is 15 high, so a fresh centring would put it at y = (20 - 15) / 2 = 2; the 10
    // below is still the place computed for the empty image.
    EXPECT_EQ(text->GetHeight(), 15);
    EXPECT_EQ(text->GetX(), 50);
    EXPECT_EQ(text->GetY(), 10);
    EXPECT_FALSE(label->GetCharRects());
    EXPECT_FALSE(label->GetCharRect(0)) << "no rectangles ever come";
}

TEST_F(SuperTextTest, NullTextIsTheEmptyText) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText(String());
    EXPECT_STREQ(label->GetText().CStr(), "");
    // A new label has no parse result, so this shows that a null text is still parsed, into an
    // empty text with no runs.
    ASSERT_TRUE(label->GetParsed());
    EXPECT_STREQ(label->GetParsed()->text.CStr(), "");
    EXPECT_EQ(label->GetParsed()->runs->Count(), 0);
}

TEST_F(SuperTextTest, OutsideARootTheDefaultsApplyAndNoObjectIsMade) {
    const dPtr<dUISuperText> label = MakePtr<dUISuperText>(nullptr);
    // The inline image adds a run of its own and stands in the text as one ideographic space, the
    // three bytes E3 80 80. The colour code 00000000 leaves the first run with the default white.
    label->SetText("&C00000000a&I00000000'file=bk.png|width=4|height=4'");
    const dPtr<dUISuperText::ConvertFormatBuffer> parsed = label->GetParsed();
    ASSERT_EQ(parsed->runs->Count(), 2);
    EXPECT_STREQ(parsed->runs->At(0)->fontName.CStr(), "Arial");
    EXPECT_EQ(parsed->runs->At(0)->textColor, 0xFFFFFFFFu);
    EXPECT_STREQ(parsed->text.CStr(), "a\xE3\x80\x80");
    ASSERT_EQ(label->GetInlineObjects()->Count(), 1);
    EXPECT_FALSE(label->GetInlineObjects()->At(0)->object);
    EXPECT_EQ(label->GetPendingLoads(), 0);
    // A label and its text image hold each other until it is disposed.
    label->Dispose();
}

TEST_F(SuperTextTest, KeepsOnlyItsOwnStyleNames) {
    const dPtr<dUISuperText> label = NewLabel();
    // The third name differs from an accepted one only in its first letter: matching is
    // case-sensitive.
    for (const char* name : {"CanDrag", "CircalMask", "noSign", ""}) {
        label->SetStyle(name, true);
        EXPECT_FALSE(label->GetStyle(name)) << name;
    }
    // Nothing is expected of the null name except that the call returns.
    label->SetStyle(String(), true);
    for (const char* name : {"NoSign", "AutoEnterLine", "AutoSetSize", "PassWord", "CanEdit",
                             "AutoLimitTextLength", "CanInputAND", "MultiLine"}) {
        label->SetStyle(name, true);
        EXPECT_TRUE(label->GetStyle(name)) << name;
    }
}

TEST_F(SuperTextTest, ImageListChangesNothing) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetImageList("bk.png");
    EXPECT_FALSE(label->HasBitmap());
    EXPECT_EQ(label->GetWidth(), 100);
    EXPECT_EQ(label->GetHeight(), 20);
}

TEST_F(SuperTextTest, SameSizeDoesNotPlaceAgainAnotherSizeDoes) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("ab");
    const dPtr<dUIImage> text = label->GetTextImage();
    // Moves the text image to a place no centring would choose, so that (1, 1) surviving the next
    // call proves that no placement ran.
    text->SetPosition(1, 1);
    label->SetSize(100, 20);
    EXPECT_EQ(text->GetX(), 1);
    EXPECT_EQ(text->GetY(), 1);
    label->SetSize(120, 21);
    EXPECT_EQ(text->GetX(), (120 - text->GetWidth()) / 2);
    // Integer division: (21 - 15) / 2 is 3.
    EXPECT_EQ(text->GetY(), (21 - 15) / 2);
}

TEST_F(SuperTextTest, AlignmentAndPaddingPlaceTheText) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetText("ab");
    const dPtr<dUIImage> text = label->GetTextImage();
    // The first two values shift the aligned text right and down, even when it is aligned to the
    // far edges: y becomes 3 + 20 - 15 = 8, past the 5 that bottom alignment alone gives.
    label->SetPadding(2, 3, 0, 0);
    label->SetAlign(UIALIGN_RIGHT | UIALIGN_BOTTOM, 0);
    // Placement comes with the next size change on this platform.
    label->SetSize(101, 20);
    EXPECT_EQ(text->GetAlign(0), UIALIGN_RIGHT | UIALIGN_BOTTOM);
    EXPECT_EQ(text->GetX(), 2 + 101 - text->GetWidth());
    EXPECT_EQ(text->GetY(), 3 + 20 - 15);
}

TEST_F(SuperTextTest, NoSignLabelShowsExactlyTheDrawnText) {
    const dPtr<dUISuperText> label = NewLabel();
    label->SetStyle("NoSign", true);
    label->SetPosition(20, 30);
    label->SetText("ab");
    Render();
    // A copy, because the second Render() below replaces the fixture's pixels.
    const std::vector<uint32_t> shown = pixels;

    // The same text drawn by a plain widget at (70, 40), the label gone.
    label->SetVisible(false);
    // (70, 40) is the label's position (20, 30) plus the text image's offset (50, 10), which
    // SetText left unchanged.
    const dPtr<dUIImage> reference = MakePtr<dUIImage>(MainLayer());
    reference->SetPosition(70, 40);
    reference->RenderText(false, "ab", -1, nullptr, nullptr, 0, 0);
    Render();
    ASSERT_GT(reference->GetWidth(), 0);
    // Two blank frames would also compare equal, so at least one pixel has to be non-zero.
    bool drawn = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(shown[static_cast<size_t>(y) * width + x], Pixel(x, y)) << x << ", " << y;
            drawn = drawn || Pixel(x, y) != 0;
        }
    EXPECT_TRUE(drawn);
}

TEST_F(SuperTextTest, EditableLabelDrawsNothing) {
    const dPtr<dUISuperText> label = NewLabel();
    // Set before the text, so that SetText already finds the label editable and leaves the text
    // image without a bitmap.
    label->SetEditable(true);
    label->SetText("ab");
    EXPECT_TRUE(label->IsEditable());
    EXPECT_FALSE(label->GetTextImage()->HasBitmap());
    EXPECT_EQ(label->GetSelectionBegin(), 0);
    EXPECT_EQ(label->GetSelectionEnd(), 0);
    Render();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(Pixel(x, y), 0u) << x << ", " << y;
}

} // namespace
