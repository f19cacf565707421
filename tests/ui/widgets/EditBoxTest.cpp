// The edit box: its parts and defaults, styles, sizing to its text, and typing driven as a
// platform with keys would drive it, through the key handler stored on the label's text image.
// The cell-text platform draws every character as an 8 x 15 cell and answers selections.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "_dSprite.h"
#include "dUIEditBox.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIScroll.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EditBoxTest : public CellTextFixture {
protected:
    dPtr<dUIEditBox> NewBox() {
        dPtr<dUIEditBox> box = MakePtr<dUIEditBox>(MainLayer());
        box->SetEventListener(listener);
        return box;
    }
    // An editable box, as typing needs.
    dPtr<dUIEditBox> NewEditableBox(std::initializer_list<const char*> styles) {
        dPtr<dUIEditBox> box = NewBox();
        box->SetStyle("CanEdit", true);
        for (const char* style : styles)
            box->SetStyle(style, true);
        return box;
    }
    // What the platform does when the user types: selection after the keystroke, then the
    // field's whole new text.
    int Type(const dPtr<dUIEditBox>& box, const char* text, int begin, int end) {
        box->GetTextWidget()->SetSelection(begin, end);
        return KeyHandler(box)->OnKey(nullptr, kSpriteTextInput, 0, text);
    }
    int Key(const dPtr<dUIEditBox>& box, int key) {
        return KeyHandler(box)->OnKey(nullptr, kSpriteKey, key, "");
    }
    static dPtr<dInterface::dSpriteFunction> KeyHandler(const dPtr<dUIEditBox>& box) {
        const dPtr<_dSprite> sprite(
            _dSprite::From(box->GetTextWidget()->GetTextImage()->GetImpl()));
        return sprite->GetKeyHandler();
    }
    static std::pair<int, int> Selection(const dPtr<dUIEditBox>& box) {
        return {box->GetTextWidget()->GetSelectionBegin(), box->GetTextWidget()->GetSelectionEnd()};
    }
    static std::string Text(const dPtr<dUIImage>& widget) { return widget->GetText().CStr(); }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// ---- Parts and defaults -------------------------------------------------------------------------

TEST_F(EditBoxTest, NewBoxIsLeftAlignedWithBothBarsOffAndTheDropButtonHidden) {
    const dPtr<dUIEditBox> box = NewBox();
    EXPECT_EQ(box->GetType(), UITYPE_EDIT_BOX);
    EXPECT_EQ(box->GetWidth(), 100);
    EXPECT_EQ(box->GetHeight(), 20);
    EXPECT_EQ(box->GetAlign(0), UIALIGN_LEFT);
    EXPECT_EQ(box->GetTextWidget()->GetAlign(0), UIALIGN_LEFT);
    EXPECT_TRUE(box->IsMouseEnabled());
    EXPECT_FALSE(box->GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetStyle("ShowHScroll"));
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowHScroll"));
    EXPECT_FALSE(box->GetDropButton()->IsVisible());
    EXPECT_EQ(box->GetTextWidget()->GetParentImage(), box->GetScroll()->GetSelf());
    EXPECT_EQ(box->GetMaxLength(), -1);
    EXPECT_TRUE(box->GetDropItems().IsNull());
}

TEST_F(EditBoxTest, TheRootKeepsAHiddenSelfSizingEditBox) {
    const dPtr<dUIEditBox> hidden = root->GetHiddenEditBox();
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetType(), UITYPE_EDIT_BOX);
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(hidden->GetStyle("AutoSetSize"));
    EXPECT_EQ(hidden->GetParentImage(), root->GetTopLayer());
}

TEST_F(EditBoxTest, NegativeLimitsMeanNoLimit) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetMaxLength(-7);
    EXPECT_EQ(box->GetMaxLength(), -1);
    box->SetDropListMaxHeight(-3);
    EXPECT_EQ(box->GetDropListMaxHeight(), 0);
    box->SetMaxLength(4);
    EXPECT_EQ(box->GetMaxLength(), 4);
}

// ---- Styles -------------------------------------------------------------------------------------

TEST_F(EditBoxTest, CanEditTurnsTheBarsOffAndKeepsThemOff) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetStyle("CanEdit", true);
    EXPECT_TRUE(box->GetTextWidget()->IsEditable());
    EXPECT_TRUE(box->GetWheelEnabled());
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowHScroll"));

    // Stored on the box, but the scroll view's bar stays off and is what the box answers.
    box->SetStyle("ShowVScroll", true);
    EXPECT_TRUE(box->dUIImage::GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetStyle("ShowVScroll"));

    box->SetStyle("CanEdit", false);
    EXPECT_FALSE(box->GetTextWidget()->IsEditable());
    EXPECT_FALSE(box->GetWheelEnabled());
    EXPECT_TRUE(box->GetScroll()->GetStyle("ShowVScroll"));
    EXPECT_TRUE(box->GetScroll()->GetStyle("ShowHScroll"));
}

TEST_F(EditBoxTest, AutoSetSizeSwitchesTheBarsAndWrappingOffAndFitsTheText) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetPadding(3, 2, 3, 2);
    box->SetText("abcd");
    box->SetStyle("AutoEnterLine", true);
    box->SetStyle("AutoSetSize", false); // already off: nothing, wrapping stays on
    EXPECT_TRUE(box->GetStyle("AutoEnterLine"));

    box->SetStyle("AutoSetSize", true);
    EXPECT_TRUE(box->GetStyle("AutoSetSize"));
    EXPECT_FALSE(box->GetStyle("AutoEnterLine"));
    EXPECT_FALSE(box->GetStyle("ShowVScroll"));
    EXPECT_FALSE(box->GetStyle("ShowHScroll"));
    EXPECT_EQ(box->GetWidth(), 4 * 8 + 6);
    EXPECT_EQ(box->GetHeight(), 15 + 4);

    box->SetText("abcdef");
    EXPECT_EQ(box->GetWidth(), 6 * 8 + 6);
    // Turning bars on while the box sizes itself stores them, the scroll view keeps them off.
    box->SetStyle("ShowHScroll", true);
    EXPECT_FALSE(box->GetScroll()->GetStyle("ShowHScroll"));
}

TEST_F(EditBoxTest, WithoutAutoSetSizeTheTextScrollsInsideTheClientPane) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetText("abcdefghijklmnop"); // 128 pixels
    EXPECT_EQ(box->GetWidth(), 100);
    EXPECT_EQ(box->GetHeight(), 20);
    const dPtr<dUIImage> client = box->GetScroll()->GetSelf();
    EXPECT_EQ(client->GetWidth(), 128);
    EXPECT_EQ(client->GetHeight(), 20);
    EXPECT_EQ(box->GetTextWidget()->GetWidth(), 128);

    box->SetText("ab"); // shorter than the viewport: the pane keeps the viewport's size
    EXPECT_EQ(client->GetWidth(), 100);
    EXPECT_EQ(box->GetTextWidget()->GetWidth(), 100);
}

TEST_F(EditBoxTest, WrappingSelfSizingBoxTakesTheHeightOfItsWrappedText) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetText("abcdefghij"); // 80 pixels on one line
    box->SetStyle("AutoSetSize", true);
    box->SetStyle("AutoEnterLine", true);
    box->SetSize(40, 20); // five cells a line, two lines
    EXPECT_EQ(box->GetWidth(), 40);
    EXPECT_EQ(box->GetHeight(), 30);
}

TEST_F(EditBoxTest, KeepsOnlyItsOwnStyleNames) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetStyle("CanDrag", true);
    EXPECT_FALSE(box->GetStyle("CanDrag"));
    box->SetStyle(String(), true);
    box->SetStyle("NumberOnly", true);
    EXPECT_TRUE(box->GetStyle("NumberOnly"));
}

TEST_F(EditBoxTest, DownListButtonShowsTheDropButtonAtTheRightEdge) {
    const dPtr<dUIEditBox> box = NewBox();
    box->SetStyle("DownListButton", true);
    const dPtr<dUIImageButton> button = box->GetDropButton();
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetX(), 100 - button->GetWidth());
    EXPECT_EQ(button->GetY(), (20 - button->GetHeight()) / 2);
    EXPECT_EQ(box->GetScroll()->GetWidth(), 100 - button->GetWidth());
    box->SetStyle("DownListButton", false);
    EXPECT_FALSE(button->IsVisible());
}

TEST_F(EditBoxTest, DisposeEmptiesTheCurrentEditBoxOnlyWhenItHoldsTheBox) {
    const dPtr<dUIEditBox> a = NewBox();
    const dPtr<dUIEditBox> b = NewBox();
    g_currentEditBox = a;
    b->Dispose();
    EXPECT_EQ(g_currentEditBox, a);
    a->Dispose();
    EXPECT_FALSE(g_currentEditBox);
}

TEST_F(EditBoxTest, ADisposedBoxTakesTextAndSizesWithoutItsPanes) {
    const dPtr<dUIEditBox> box = NewBox();
    box->Dispose();
    box->SetText("abc");
    box->SetSize(60, 30);
    EXPECT_EQ(box->GetWidth(), 60);
    EXPECT_STREQ(box->GetText().CStr(), "abc");
}

// ---- Typing -------------------------------------------------------------------------------------

TEST_F(EditBoxTest, ALetterInANumberBoxFiresNothingAndKeepsTheCaretAfterTheDigits) {
    const dPtr<dUIEditBox> box = NewEditableBox({"NumberOnly"});
    box->SetText("12");
    listener->Clear();
    Type(box, "12a", 3, 3);
    EXPECT_EQ(Text(box), "12");
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(Selection(box), std::make_pair(2, 2));
}

TEST_F(EditBoxTest, AChangedTextFiresTextInputWithTheOldText) {
    const dPtr<dUIEditBox> box = NewEditableBox({"NumberOnly", "NumberAutoSplit"});
    box->SetText("123");
    listener->Clear();
    Type(box, "1234", 4, 4);
    EXPECT_EQ(Text(box), "1,234");
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_TEXT_INPUT});
    EXPECT_EQ(listener->records[0].text, "123");
    EXPECT_EQ(listener->records[0].sender, box.Get());
    // One character more than typed: the caret moves on by one.
    EXPECT_EQ(Selection(box), std::make_pair(5, 5));
}

TEST_F(EditBoxTest, TypingBeyondTheLengthLimitDropsTheCharactersJustTyped) {
    const dPtr<dUIEditBox> box = NewEditableBox({});
    box->SetMaxLength(5);
    box->SetText("abcde");
    listener->Clear();
    Type(box, "abcXde", 4, 4);
    EXPECT_EQ(Text(box), "abcde");
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(Selection(box), std::make_pair(3, 3));
}

TEST_F(EditBoxTest, EnterGivesEnterThenTheKeyEvent) {
    const dPtr<dUIEditBox> box = NewEditableBox({});
    listener->Clear();
    EXPECT_EQ(Key(box, 13), 1);
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_ENTER, UIEVENT_KEY}));
    EXPECT_EQ(listener->records[0].a, 13);
    EXPECT_EQ(listener->records[1].a, 13);
}

TEST_F(EditBoxTest, BackspaceBehindAGroupCommaSelectsTheComma) {
    const dPtr<dUIEditBox> box = NewEditableBox({"NumberOnly", "NumberAutoSplit"});
    box->SetText("1,234");
    box->GetTextWidget()->SetSelection(2, 2);
    Key(box, 8);
    EXPECT_EQ(Selection(box), std::make_pair(1, 2));
    EXPECT_EQ(listener->Codes().back(), UIEVENT_KEY);

    // Not behind a comma, and at the start: the selection stays.
    box->GetTextWidget()->SetSelection(4, 4);
    Key(box, 8);
    EXPECT_EQ(Selection(box), std::make_pair(4, 4));
    box->GetTextWidget()->SetSelection(0, 0);
    Key(box, 8);
    EXPECT_EQ(Selection(box), std::make_pair(0, 0));

    // Only with both number styles.
    const dPtr<dUIEditBox> plain = NewEditableBox({"NumberOnly"});
    plain->SetText("1,2");
    plain->GetTextWidget()->SetSelection(2, 2);
    Key(plain, 8);
    EXPECT_EQ(Selection(plain), std::make_pair(2, 2));
}

TEST_F(EditBoxTest, OtherLabelEventsPassOnAndCode51IsDropped) {
    const dPtr<dUIEditBox> box = NewEditableBox({});
    listener->Clear();
    KeyHandler(box)->OnKey(nullptr, kSpriteKey11, 65, "A");
    KeyHandler(box)->OnKey(nullptr, kSpriteKey16, 0, "");
    box->OnTextEvent(MakePtr<dUIEvent>()->Init(0, 51, 1, 2, "x", nullptr, nullptr));
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_KEY_11, UIEVENT_KEY_16}));
    EXPECT_EQ(listener->records[0].a, 65);
    EXPECT_EQ(listener->records[0].text, "A");
}

TEST_F(EditBoxTest, AListenerMayDisposeTheBoxInsideEnter) {
    const dPtr<dUIEditBox> box = NewEditableBox({});
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_ENTER)
            box->Dispose();
    };
    listener->Clear();
    Key(box, 13);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_ENTER});
    EXPECT_TRUE(box->IsDisposed());
}

TEST_F(EditBoxTest, AListenerMayRetextTheBoxInsideTextInput) {
    const dPtr<dUIEditBox> box = NewEditableBox({});
    listener->onEvent = [&](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_TEXT_INPUT)
            box->SetText("zz");
    };
    Type(box, "ab", 2, 2);
    EXPECT_EQ(Text(box), "zz");
}

} // namespace
