#include "InGameScene.h"

#include "CompositorOracle.h"
#include "dUIImageBitmapData.h"

#include <algorithm>

namespace {

_dSprite* AsSprite(const dPtr<dObject>& object) {
    return static_cast<_dSprite*>(object.Get());
}

// The frame's image list as the launcher gives it: eight border pieces, no centre.
const char* const kFrameList = "bk1.png,bk2.png,bk3.png,bk4.png,,bk6.png,bk7.png,bk8.png,bk9.png";
// Counted from 0 in the list above: bk1 to bk4 take 0 to 3, and the empty entry between the two
// commas is 4.
constexpr int kFrameCentre = 4;

// Draws a sprite before its children, so that children blend over their parent and later siblings
// over earlier ones.
void DrawWithOracle(const _dSprite& sprite, int64_t parentX, int64_t parentY,
                    const oracle::Rect& clip, uint32_t* out) {
    // Leaving here drops the whole subtree: the launcher background's two buttons are not hidden
    // themselves, yet they must not appear.
    if (!sprite.IsVisible())
        return;
    // Positions are relative to the parent, so each level adds its own.
    const int64_t gx = parentX + sprite.GetX(), gy = parentY + sprite.GetY();
    const dPtr<_dBitmapData>& bitmap = sprite.GetBitmap();
    const int32_t w = sprite.GetWidth(), h = sprite.GetHeight();
    // A sprite without pixels or area draws nothing itself, but its children are still visited.
    // Source and destination are both w x h, so nothing is scaled even if the bitmap has another
    // size.
    if (bitmap && bitmap->HasPixels() && w > 0 && h > 0)
        oracle::BlitScaled(out, InGameScene::kWidth, InGameScene::kHeight,
                           oracle::Rect{int32_t(gx), int32_t(gy), int32_t(gx + w), int32_t(gy + h)},
                           bitmap->GetPixels(), bitmap->GetWidth(), bitmap->GetHeight(),
                           oracle::Rect{0, 0, w, h}, &clip);
    for (const dPtr<_dSprite>& child : sprite.GetChildren())
        DrawWithOracle(*child, gx, gy, clip, out);
}

} // namespace

InGameScene::InGameScene() : window(size_t(kWidth) * kHeight) {
    // Strings reach the platform's services through the one installed interface.
    previousInterface = g_interface;
    g_interface = &platform;
    platform.Init();
    // Later repaints pass no buffer, so the vector must never be reallocated once its pointer is
    // handed over here.
    platform.Resize(window.data(), kWidth, kHeight);

    const int layerHeight = kHeight - 40;
    dPtr<dObject> layer = Sprite(nullptr, 0, 0);
    platform.SetSpriteSize(layer, kWidth, layerHeight);

    // The launcher layout stays in the tree, hidden.
    dPtr<dObject> background = ImageSprite(layer, "bk.png", 0, 0);
    ImageSprite(background, "btns.png", 1115, 148);
    ImageSprite(background, "btnc.png", 1083, 148);
    platform.SetSpriteVisible(background, false);

    // The frame widget's own sprite stands in the layer.
    this->frame = MakePtr<dUITileImageT9>(nullptr);
    // This local is the widget's sprite and hides the member of the same name, which is why the
    // widget is reached through this->frame.
    dPtr<dObject> frame = this->frame->GetImpl();
    platform.AddSpriteChild(frame, layer, -1);
    // The size comes before the image list, so the draws recorded below are laid out for 1920 x
    // 1040.
    this->frame->SetSize(kWidth, layerHeight);
    platform.recording = true;
    this->frame->SetImageList(kFrameList);
    platform.recording = false;
    CountMissingPieces();

    // Button positions after the switch to the in-game layout.
    ImageSprite(frame, "btnmin.png", kWidth - 82, 0);
    ImageSprite(frame, "btnmax.png", kWidth - 58, 0);
    ImageSprite(frame, "btnclose.png", kWidth - 34, 0);
    ImageSprite(frame, "btn_09.png", kWidth - 276, 2);
    ImageSprite(frame, "btn_10.png", kWidth - 184, 2);
    // The hide button's images are not in the skin: its failed loads leave a transparent 1 x 1
    // bitmap.
    dPtr<dObject> hidden = Sprite(frame, kWidth - 92, 2);
    platform.CreateSpriteBitmap(hidden, 1, 1);
    platform.SetSpriteSize(hidden, 1, 1);

    dPtr<dObject> label = Sprite(frame, 80, 0);
    dPtr<_dBitmapData> text = MakePtr<_dBitmapData>();
    text->RasterizeText(String("双线12服"));
    platform.SetSpriteSize(label, text->GetWidth(), text->GetHeight());
    platform.SetSpriteBitmap(label, text);

    // Window() holds a painted scene as soon as the constructor returns.
    Repaint(0, 0, kWidth, kHeight);
}

InGameScene::~InGameScene() {
    // The widget is released while its platform is still the installed interface; only then is the
    // previous one put back.
    frame = nullptr;
    g_interface = previousInterface;
}

void DrawRecordingPlatform::DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt,
                                         int dr, int db, int sl, int st, int sr, int sb,
                                         dPtr<dRect> clip) {
    // Every sprite's draws pass through here, so the flag is raised only while the frame composes.
    // A draw without a source is forwarded but not noted.
    if (recording && source)
        draws.push_back({_dBitmapData::From(source), dRect(dl, dt, dr, db), dRect(sl, st, sr, sb)});
    _dInterface::DrawToSprite(sprite, source, dl, dt, dr, db, sl, st, sr, sb, clip);
}

// Recording is off by now, so rebuilding any number of times leaves the recorded draws as they
// were.
void InGameScene::RebuildFrame() {
    frame->Relayout();
}

void InGameScene::ComposeFrameWithOracle(uint32_t* out) const {
    const int w = FrameWidth(), h = FrameHeight();
    std::fill(out, out + size_t(w) * h, 0u);
    // The recorded order is kept, because a later piece blends over what earlier ones left.
    for (const DrawRecordingPlatform::Draw& d : platform.draws) {
        if (!d.source->HasPixels())
            continue;
        const dRect& t = d.destination;
        const dRect& s = d.sourceRect;
        oracle::BlitScaled(out, w, h, oracle::Rect{t.Left(), t.Top(), t.Right(), t.Bottom()},
                           d.source->GetPixels(), d.source->GetWidth(), d.source->GetHeight(),
                           oracle::Rect{s.Left(), s.Top(), s.Right(), s.Bottom()}, nullptr);
    }
}

const uint32_t* InGameScene::FramePixels() const {
    const dPtr<_dBitmapData>& bitmap = _dSprite::From(frame->GetImpl())->GetBitmap();
    return bitmap ? bitmap->GetPixels() : nullptr;
}

// Every piece but the empty centre must have come from the skin.
void InGameScene::CountMissingPieces() {
    // Failures here add to the same counter as those in LoadSkin.
    for (int i = 0; i < 9; ++i) {
        const dPtr<dBitmapData> piece = frame->GetBitmapAt(i);
        if (i != kFrameCentre && (!piece || !_dBitmapData::From(piece->GetImpl())->HasPixels()))
            ++missingImages;
    }
}

void InGameScene::Repaint(int left, int top, int right, int bottom) {
    // Right and bottom are edges, not sizes: the whole window is 0, 0, 1920, 1080.
    platform.Update(MakePtr<dRect>(left, top, right, bottom));
    platform.Render();
}

void InGameScene::RepaintWithOracle(uint32_t* out) const {
    std::fill(out, out + size_t(kWidth) * kHeight, 0u);
    const oracle::Rect clip{0, 0, kWidth, kHeight};
    const _dSprite& root = *platform.GetRoot();
    // Negating the root's position cancels it: a root at (5, 3) starts from (-5, -3) and lands on
    // (0, 0).
    DrawWithOracle(root, -int64_t(root.GetX()), -int64_t(root.GetY()), clip, out);
}

dPtr<dObject> InGameScene::Sprite(const dPtr<dObject>& parent, int x, int y) {
    dPtr<dObject> sprite = platform.CreateSprite();
    platform.AddSpriteChild(sprite, parent, -1);
    platform.SetSpritePosition(sprite, x, y);
    return sprite;
}

// An image widget's sprite takes its image's size.
dPtr<dObject> InGameScene::ImageSprite(const dPtr<dObject>& parent, const char* image, int x,
                                       int y) {
    dPtr<dObject> sprite = Sprite(parent, x, y);
    dPtr<_dBitmapData> bitmap = LoadSkin(image);
    platform.SetSpriteSize(sprite, bitmap->GetWidth(), bitmap->GetHeight());
    platform.SetSpriteBitmap(sprite, bitmap);
    return sprite;
}

// Returns a bitmap object even when the load fails, so callers can read its size without a null
// check; the failure shows only in the counter.
dPtr<_dBitmapData> InGameScene::LoadSkin(const char* name) {
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    bitmap->LoadEmbeddedPng(String(name), nullptr, nullptr, nullptr);
    if (!bitmap->HasPixels())
        ++missingImages;
    return bitmap;
}
