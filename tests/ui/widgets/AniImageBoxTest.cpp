// The animated image box: how an image list becomes frames, readiness over the frames, the frame
// steps of the root's loop, and what disposal and recycling leave.
#include "UiFixture.h"

#include "dUIAniImageBox.h"
#include "dUIAniImageBoxObj.h"
#include "dUIConfig.h"

#include <ostream>
#include <string>

namespace {

// Each test gets a fresh 800 x 600 system from the base SetUp and steps time itself with Frame, so
// no animation moves between two lines of a test.
class AniImageBox : public UiSystemFixture {
protected:
    // The listener goes on before a list is set, because readiness can be reported inside
    // SetImageList. Without a parent the box lies on the main layer.
    dPtr<dUIAniImageBox> Box(dPtr<dUIImage> parent = nullptr) {
        dPtr<dUIAniImageBox> box = MakePtr<dUIAniImageBox>(parent ? parent : MainLayer());
        box->SetEventListener(listener);
        return box;
    }
    // Gives one entry per frame, so comparing it with Only checks the number of frames as well as
    // which one shows.
    static std::vector<int> Visible(const dPtr<dUIAniImageBox>& box) {
        std::vector<int> shown;
        dPtr<dVector<dPtr<dUIAniImageBox::dUIAniImageBoxObj>>> frames = box->GetFrames();
        for (int i = 0; i < frames->Count(); ++i)
            shown.push_back(frames->At(i)->IsVisible() ? 1 : 0);
        return shown;
    }
    // The expected picture of a box at rest on one frame: Only(1, 3) is {0, 1, 0}. The frame must
    // lie in 0 to count - 1, as the index is not checked.
    static std::vector<int> Only(int frame, int count) {
        std::vector<int> shown(size_t(count), 0);
        shown[size_t(frame)] = 1;
        return shown;
    }

    // Records pile up over the whole test; a test that counts later events calls Clear first.
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

struct SpecCase {
    const char* label;
    const char* spec;
    // The image list expected of each frame, in order. Empty means no frames, and then the box
    // must not play either.
    std::vector<std::string> frameLists;
};
// PrintToStringParamName turns this output into the test's name, so a label may hold only letters,
// digits and underscores and must be unique in its table.
std::ostream& operator<<(std::ostream& os, const SpecCase& c) {
    return os << c.label;
}

class AniImageBoxSpecs : public AniImageBox, public ::testing::WithParamInterface<SpecCase> {};

TEST_P(AniImageBoxSpecs, MakeTheseFrames) {
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList(GetParam().spec);
    std::vector<std::string> lists;
    dPtr<dVector<dPtr<dUIAniImageBox::dUIAniImageBoxObj>>> frames = box->GetFrames();
    for (int i = 0; i < frames->Count(); ++i)
        lists.push_back(frames->At(i)->GetImageList().CStr());
    EXPECT_EQ(lists, GetParam().frameLists);
    EXPECT_EQ(box->IsPlaying(), !lists.empty());
}

// A sheet cell is written name^-1^columns^rows^index: "bk.png,2,2" has 2 * 2 = 4 cells, indexed 0
// to 3. In "a.png,0" the zero is no column count, so the text is read as a list of files and "0"
// becomes a frame of its own. 65 * 64 is 4160, past the limit of 4096.
INSTANTIATE_TEST_SUITE_P(
    Specs, AniImageBoxSpecs,
    ::testing::Values(
        SpecCase{"sheet_cols_rows",
                 "bk.png,2,2",
                 {"bk.png^-1^2^2^0", "bk.png^-1^2^2^1", "bk.png^-1^2^2^2", "bk.png^-1^2^2^3"}},
        SpecCase{
            "sheet_one_row", "a.png,3", {"a.png^-1^3^1^0", "a.png^-1^3^1^1", "a.png^-1^3^1^2"}},
        SpecCase{"list_of_files", "a.png,b.png,c.png", {"a.png", "b.png", "c.png"}},
        // A part with "." or a value of 0 or less counts nothing.
        SpecCase{"second_part_a_file", "a.png,b.png", {"a.png", "b.png"}},
        SpecCase{"zero_columns", "a.png,0", {"a.png", "0"}},
        SpecCase{"bad_rows_mean_one_row", "a.png,2,x", {"a.png^-1^2^1^0", "a.png^-1^2^1^1"}},
        // More than 4096 frames, either way, make none.
        SpecCase{"too_many_cells", "a.png,65,64", {}},
        SpecCase{"cells_beyond_32_bits", "a.png,100000,100000", {}}),
    ::testing::PrintToStringParamName());

// The list is one name plus 4096 more, so 4097 frames, one past the limit. The two-cell list set
// first shows that a refused list still removes the old frames, from the children too.
TEST_F(AniImageBox, TooManyFramesMakeNoneAndPlayNothing) {
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,2,1");
    // Drops the first list's ready event, so the empty record below speaks for the refused list
    // alone.
    listener->Clear();
    std::string list = "a.png";
    for (int i = 0; i < 4096; ++i)
        list += ",a.png";
    box->SetImageList(list.c_str());
    EXPECT_EQ(box->GetFrames()->Count(), 0);
    EXPECT_FALSE(box->IsPlaying());
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(box->GetChildren()->Count(), 0);
}

// Cell sizes are whole pixels: 1379 / 4 is 344.75 and becomes 344. Eight cells raise one ready
// event between them, carrying the cell size.
TEST_F(AniImageBox, ASheetBecomesCellsAndTheBoxTakesTheirSize) {
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,4,2");
    ASSERT_EQ(box->GetFrames()->Count(), 8);
    // 1379 / 4 and 702 / 2.
    EXPECT_EQ(box->GetWidth(), 344);
    EXPECT_EQ(box->GetHeight(), 351);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, 344);
    EXPECT_EQ(listener->records[0].b, 351);
    EXPECT_EQ(listener->records[0].text, "");
    EXPECT_EQ(Visible(box), Only(0, 8));
}

// Failed loads still count towards readiness, so a box whose files are all missing reports once
// instead of waiting for ever.
TEST_F(AniImageBox, FailedFramesReportAsOnePixel) {
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("none1.png,none2.png");
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, 1);
    EXPECT_EQ(box->GetWidth(), 1);
}

// The steps add up to 40, 80, 120, 160 and 200. Frame 1 first shows at 120 and frame 2 at 200, so
// the time past a change must carry over: counted afresh from 120, the fifth step would have only
// 80, which was too little for the first change.
TEST_F(AniImageBox, FramesAdvanceWithTheFrameDelta) {
    Frame(40); // the loops read the previous step's delta
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,3");
    const std::vector<std::vector<int>> expected = {Only(0, 3), Only(0, 3), Only(1, 3), Only(1, 3),
                                                    Only(2, 3)};
    for (size_t step = 0; step < expected.size(); ++step) {
        Frame(40);
        EXPECT_EQ(Visible(box), expected[step]) << "step " << step;
    }
    // A second list with fewer frames drops the others and starts again at frame 0.
    dPtr<dVector<dPtr<dUIAniImageBox::dUIAniImageBoxObj>>> old = box->GetFrames();
    // Held by the test so that it can still be asked whether it was disposed after the box has
    // dropped it.
    dPtr<dUIImage> third = old->At(2);
    box->SetImageList("bk.png,2");
    EXPECT_EQ(box->GetFrames()->Count(), 2);
    EXPECT_TRUE(third->IsDisposed());
    EXPECT_EQ(box->GetCurrentFrame(), 0);
    EXPECT_EQ(Visible(box), Only(0, 2));
}

TEST_F(AniImageBox, AHiddenBoxOrParentHoldsItsFrame) {
    // Primes the delta, so each later step counts 100 and moves a visible box by one frame.
    Frame(100);
    dPtr<dUIImage> parent = MakePtr<dUIImage>(MainLayer());
    dPtr<dUIAniImageBox> box = Box(parent);
    box->SetVisible(false);
    box->SetImageList("bk.png,3");
    // Exactly the first frame shows, hidden box or not.
    EXPECT_EQ(Visible(box), Only(0, 3));
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 0);
    box->SetVisible(true);
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 1);
    parent->SetVisible(false);
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 1);
    // Hidden time is not made up: the next step moves one frame, from 1 to 2, although a step
    // passed while the parent was hidden.
    parent->SetVisible(true);
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 2);
}

// Two frames make a cycle of two steps, so each run of four steps ends two cycles. The first run
// stays silent and the second reports twice, which leaves the box at frame 0.
TEST_F(AniImageBox, CycleEndsAreReportedWithHoverEvents) {
    Frame(100);
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,2");
    listener->Clear();
    for (int i = 0; i < 4; ++i)
        Frame(100);
    EXPECT_TRUE(listener->records.empty());
    box->SetHoverEvents(true);
    for (int i = 0; i < 4; ++i)
        Frame(100);
    EXPECT_EQ(listener->Codes(), std::vector<int>(2, UIEVENT_ANIMATION_CYCLE));
    EXPECT_EQ(box->GetCurrentFrame(), 0);
}

// The box is disposed from inside its own frame step. Its first cycle ends at the second step; the
// fourth would end another, so a single event shows that the disposed box no longer steps.
TEST_F(AniImageBox, ACycleListenerMayDisposeTheBox) {
    Frame(100);
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,2");
    box->SetHoverEvents(true);
    listener->Clear();
    // A raw pointer, since a dPtr in the lambda would make the listener keep the box alive.
    dUIAniImageBox* raw = box.Get();
    listener->onEvent = [raw](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_ANIMATION_CYCLE)
            raw->Dispose();
    };
    box = nullptr;
    for (int i = 0; i < 4; ++i)
        Frame(100);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_ANIMATION_CYCLE});
}

// SetImageList already starts the box, so the further Play calls must not add loops. With four
// frames a doubled step would show as frame 2; with two it would wrap round. Stop keeps the frame
// reached.
TEST_F(AniImageBox, StopAndPlayLeaveOneLoop) {
    Frame(100);
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,4");
    box->Play();
    box->Stop();
    box->Play();
    box->Play();
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 1);
    box->Stop();
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 1);
    EXPECT_EQ(Visible(box), Only(1, 4));
}

// The interval is zero only while the box is made and is set back before it plays, so the frame
// holds only because the box took its interval at construction. Three steps would otherwise
// complete a cycle and report it.
TEST_F(AniImageBox, AnIntervalOfZeroHoldsTheFrame) {
    Frame(100);
    root->GetConfig()->frameInterval = 0;
    dPtr<dUIAniImageBox> box = Box();
    root->GetConfig()->frameInterval = 100;
    box->SetHoverEvents(true);
    box->SetImageList("bk.png,3");
    listener->Clear();
    for (int i = 0; i < 3; ++i)
        Frame(100);
    EXPECT_EQ(Visible(box), Only(0, 3));
    EXPECT_TRUE(listener->records.empty());
}

// Only frames made after SetGray are read, so the box has to remember the state and pass it on to
// new frames.
TEST_F(AniImageBox, GreyReachesEveryFrameAndLaterOnes) {
    dPtr<dUIAniImageBox> box = Box();
    box->SetImageList("bk.png,2");
    box->SetGray(true);
    box->SetImageList("bk.png,3");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(box->GetFrames()->At(i)->IsGray()) << i;
}

// A recycled box starts afresh: its old frames are gone and it plays with one loop.
TEST_F(AniImageBox, ARecycledBoxPlaysAgain) {
    Frame(100);
    dPtr<dUIImage> made = root->CreateImage(UITYPE_ANI_IMAGE_BOX, MainLayer(), true, 30);
    dPtr<dUIAniImageBox> box = made.Cast<dUIAniImageBox>();
    box->SetImageList("bk.png,4");
    Frame(100);
    box->Dispose();
    EXPECT_EQ(box->GetFrames()->Count(), 0);
    EXPECT_FALSE(box->IsPlaying());
    EXPECT_EQ(box->GetCurrentFrame(), 0);

    dPtr<dUIImage> again = root->CreateImage(UITYPE_ANI_IMAGE_BOX, MainLayer(), true, 30);
    // The rest goes on using box, which is alive again only if the root handed back the same
    // object.
    ASSERT_EQ(again, made);
    box->SetImageList("bk.png,4");
    ASSERT_EQ(box->GetFrames()->Count(), 4);
    EXPECT_EQ(Visible(box), Only(0, 4));
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 1);
    Frame(100);
    EXPECT_EQ(box->GetCurrentFrame(), 2);
}

// The fixture has a root, but a box with a null parent is not under it. It counts as playing, yet
// even a step called by hand leaves it at frame 0.
TEST_F(AniImageBox, WithoutARootTheDefaultIntervalAndNoLoop) {
    auto box = MakePtr<dUIAniImageBox>(nullptr);
    box->SetImageList("bk.png,2");
    EXPECT_TRUE(box->IsPlaying());
    EXPECT_EQ(box->GetFrames()->Count(), 2);
    box->OnFrame();
    EXPECT_EQ(box->GetCurrentFrame(), 0);
    box->Stop();
    box->Dispose();
}

// ---- Without a root -----------------------------------------------------------------------------

// Without a root nothing registers with a frame loop, so the box does not step on its own.
using AniImageBoxWithoutRoot = UiFixture;

// Unlike the test above, this one disposes the box while it still plays, so Dispose itself has to
// end the playing.
TEST_F(AniImageBoxWithoutRoot, AnimatedBoxTakesTheDefaultIntervalAndNoLoop) {
    auto box = MakePtr<dUIAniImageBox>(nullptr);
    box->SetImageList("btns.png,2");
    EXPECT_TRUE(box->IsPlaying());
    box->OnFrame();
    EXPECT_EQ(box->GetCurrentFrame(), 0);
    box->Dispose();
    EXPECT_FALSE(box->IsPlaying());
}

} // namespace
