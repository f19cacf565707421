/*
 * Checks a list box cell on its own: which text it answers, what disposing it does to its content,
 * and how it behaves with and without an owning list box. The cells are made through the root's
 * factory or directly, as children of the fixture's main layer.
 */
#include "UiFixture.h"

#include "dUIListBox.h"
#include "dUIListBoxObj.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListBoxCellTest : public UiSystemFixture {};

TEST_F(ListBoxCellTest, CellReadsItsContentsText) {
    dPtr<dUIListBox::dUIListBoxObj> cell =
        root->CreateImage(UITYPE_LIST_BOX_OBJ, MainLayer(), true, 10)
            .Cast<dUIListBox::dUIListBoxObj>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetType(), UITYPE_LIST_BOX_OBJ);
    EXPECT_TRUE(cell->GetHoverEvents());
    cell->SetText("own");
    EXPECT_STREQ(cell->GetText().CStr(), "own");
    dPtr<dUISuperText> label = MakePtr<dUISuperText>(cell);
    label->SetText("label text");
    // Content takes over the text: GetText answered the cell's own string until here and answers
    // the label's from now on.
    cell->SetContent(label);
    EXPECT_STREQ(cell->GetText().CStr(), "label text");
    // Disposing the cell takes its content along; the cell goes back to the pool empty.
    cell->Dispose();
    EXPECT_TRUE(label->IsDisposed());
    EXPECT_EQ(cell->GetContent(), nullptr);
}

TEST_F(ListBoxCellTest, CellWithoutOwnerPassesNothingOn) {
    dPtr<dUIListBox::dUIListBoxObj> cell = MakePtr<dUIListBox::dUIListBoxObj>(MainLayer());
    cell->SetSize(50, 20);
    cell->SetMouseEnabled(true);
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    cell->SetEventListener(listener);
    Move(10, 10);
    Press(10, 10);
    Release(10, 10);
    Move(200, 200);
    cell->OnDrag(1, 1);
    cell->OnDoubleClick(1, 1);
    EXPECT_FALSE(listener->records.empty());
    EXPECT_FALSE(cell->IsDisposed());
}

TEST_F(ListBoxCellTest, CellTakesTheMouseWhenItsListBoxDoes) {
    dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
    dPtr<dUIListBox::dUIListBoxObj> cell = MakePtr<dUIListBox::dUIListBoxObj>(MainLayer());
    // Only the list box gets the mouse. A new cell starts without it, so the true answer below has
    // to come through the owner.
    list->SetMouseEnabled(true);
    cell->SetOwner(list);
    EXPECT_TRUE(cell->IsMouseEnabled());
    EXPECT_EQ(cell->GetOwner(), list);
}

} // namespace
