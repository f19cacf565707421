#include "InGameScene.h"

#include "CompositorOracle.h"

#include <algorithm>

namespace {

_dSprite* AsSprite(const dPtr<dObject>& object) {
    return static_cast<_dSprite*>(object.Get());
}

// The frame's image list: eight border pieces in reading order, no centre.
const char* const kFramePieces[9] = {"bk1.png", "bk2.png", "bk3.png", "bk4.png", nullptr,
                                     "bk6.png", "bk7.png", "bk8.png", "bk9.png"};

void DrawWithOracle(const _dSprite& sprite, int64_t parentX, int64_t parentY,
                    const oracle::Rect& clip, uint32_t* out) {
    if (!sprite.IsVisible())
        return;
    const int64_t gx = parentX + sprite.GetX(), gy = parentY + sprite.GetY();
    const dPtr<_dBitmapData>& bitmap = sprite.GetBitmap();
    const int32_t w = sprite.GetWidth(), h = sprite.GetHeight();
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
    platform.Resize(window.data(), kWidth, kHeight);

    const int layerHeight = kHeight - 40;
    dPtr<dObject> layer = Sprite(nullptr, 0, 0);
    platform.SetSpriteSize(layer, kWidth, layerHeight);

    // The launcher layout stays in the tree, hidden.
    dPtr<dObject> background = ImageSprite(layer, "bk.png", 0, 0);
    ImageSprite(background, "btns.png", 1115, 148);
    ImageSprite(background, "btnc.png", 1083, 148);
    platform.SetSpriteVisible(background, false);

    dPtr<dObject> frame = Sprite(layer, 0, 0);
    platform.SetSpriteSize(frame, kWidth, layerHeight);
    platform.SetSpriteBitmap(frame, ComposeFrame(kWidth, layerHeight));

    // Button positions after the switch to the in-game layout.
    ImageSprite(frame, "btnmin.png", kWidth - 82, 0);
    ImageSprite(frame, "btnmax.png", kWidth - 58, 0);
    ImageSprite(frame, "btnclose.png", kWidth - 34, 0);
    ImageSprite(frame, "btn_09.png", kWidth - 276, 2);
    ImageSprite(frame, "btn_10.png", kWidth - 184, 2);
    // Button 12's images are not in the skin: its failed loads leave a transparent 1 x 1 bitmap.
    dPtr<dObject> hidden = Sprite(frame, kWidth - 92, 2);
    platform.CreateSpriteBitmap(hidden, 1, 1);
    platform.SetSpriteSize(hidden, 1, 1);

    dPtr<dObject> label = Sprite(frame, 80, 0);
    dPtr<_dBitmapData> text = MakePtr<_dBitmapData>();
    text->RasterizeText(String("双线12服"));
    platform.SetSpriteSize(label, text->GetWidth(), text->GetHeight());
    platform.SetSpriteBitmap(label, text);

    Repaint(0, 0, kWidth, kHeight);
}

InGameScene::~InGameScene() {
    g_interface = previousInterface;
}

void InGameScene::Repaint(int left, int top, int right, int bottom) {
    platform.Update(MakePtr<dRect>(left, top, right, bottom));
    platform.Render();
}

void InGameScene::RepaintWithOracle(uint32_t* out) const {
    std::fill(out, out + size_t(kWidth) * kHeight, 0u);
    const oracle::Rect clip{0, 0, kWidth, kHeight};
    const _dSprite& root = *platform.GetRoot();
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

dPtr<_dBitmapData> InGameScene::LoadSkin(const char* name) {
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    bitmap->LoadEmbeddedPng(String(name), nullptr, nullptr, nullptr);
    if (!bitmap->HasPixels())
        ++missingImages;
    return bitmap;
}

// The nine-slice composition: corners at their own size (at most half the frame), edges
// stretched along the frame, the centre both ways, drawn in reading order into a clear bitmap.
dPtr<_dBitmapData> InGameScene::ComposeFrame(int W, int H) {
    dPtr<_dBitmapData> p[9];
    int pw[9] = {}, ph[9] = {};
    for (int i = 0; i < 9; ++i) {
        if (!kFramePieces[i])
            continue;
        p[i] = LoadSkin(kFramePieces[i]);
        pw[i] = p[i]->GetWidth();
        ph[i] = p[i]->GetHeight();
    }
    const int w0 = std::min(W / 2, pw[0]), h0 = std::min(H / 2, ph[0]);
    const int w2 = std::min(W / 2, pw[2]), h2 = std::min(H / 2, ph[2]);
    const int w6 = std::min(W / 2, pw[6]), h6 = std::min(H / 2, ph[6]);
    const int w8 = std::min(W / 2, pw[8]), h8 = std::min(H / 2, ph[8]);
    const int w3 = std::min(W / 2, pw[3]), w5 = std::min(W / 2, pw[5]);
    const dRect destination[9] = {
        {0, 0, w0, h0},      {w0, 0, W - w2, h0},      {W - w2, 0, W, h2},
        {0, h0, w3, H - h6}, {w3, h0, W - w5, H - h6}, {W - w5, h2, W, H - h8},
        {0, H - h6, w6, H},  {w6, H - h6, W - w8, H},  {W - w8, H - h8, W, H}};
    const dRect source[9] = {{0, 0, w0, h0},
                             {0, 0, pw[1], h0},
                             {pw[2] - w2, 0, pw[2], h2},
                             {0, 0, w3, ph[3]},
                             {0, 0, pw[4], ph[4]},
                             {pw[5] - w5, 0, pw[5], ph[5]},
                             {0, ph[6] - h6, w6, ph[6]},
                             {0, ph[7] - h6, pw[7], ph[7]},
                             {pw[8] - w8, ph[8] - h8, pw[8], ph[8]}};
    dPtr<_dBitmapData> frame = MakePtr<_dBitmapData>();
    frame->Resize(W, H, 0);
    for (int i = 0; i < 9; ++i)
        if (p[i])
            frame->Blit(*p[i], destination[i], source[i], nullptr);
    return frame;
}
