#pragma once

#include "_dInterface.h"
#include "dUITileImageT9.h"

#include <cstdint>
#include <vector>

// The platform, noting every piece a tile image draws into its sprite (source and rectangles)
// while asked to, so the oracle can compose the very same draws.
class DrawRecordingPlatform : public _dInterface {
public:
    struct Draw {
        dPtr<_dBitmapData> source;
        dRect destination;
        dRect sourceRect;
    };

    void DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr, int db,
                      int sl, int st, int sr, int sb, dPtr<dRect> clip) override;

    bool recording{false};
    std::vector<Draw> draws;
};

// The launcher window in its in-game layout on a 1920 x 1080 screen, built as the widget
// toolkit builds it: a UI layer 40 pixels shorter than the window, the hidden launcher
// background with its two buttons, the nine-slice frame filling the layer (the toolkit's
// dUITileImageT9 with the eight bk*.png border pieces and the empty centre), the six frame
// buttons and the server label. Images come from the embedded skin through the product's PNG
// reader, the label through the text rasteriser.
class InGameScene {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    InGameScene();
    ~InGameScene();
    InGameScene(const InGameScene&) = delete;
    InGameScene& operator=(const InGameScene&) = delete;

    // Marks the rectangle dirty and repaints it into the window's pixels.
    void Repaint(int left, int top, int right, int bottom);
    // The same repaint of the whole window with the compositor tests' per-pixel oracle, into
    // `out` (kWidth x kHeight words): the plain reference, and the pixels the repaint must give.
    void RepaintWithOracle(uint32_t* out) const;

    // Composes the frame's bitmap again at its size, as every resize of the window does.
    void RebuildFrame();
    // The same composition by the oracle: the frame's recorded piece draws into a clear
    // FrameWidth() x FrameHeight() `out`.
    void ComposeFrameWithOracle(uint32_t* out) const;
    const uint32_t* FramePixels() const;
    int FrameWidth() const { return kWidth; }
    int FrameHeight() const { return kHeight - 40; }

    const std::vector<uint32_t>& Window() const { return window; }
    // The sprite tree, for references that draw it their own way.
    const _dSprite& Root() const { return *platform.GetRoot(); }
    // Skin images that did not load: the scene is then not the launcher's.
    int MissingImages() const { return missingImages; }

private:
    dPtr<dObject> Sprite(const dPtr<dObject>& parent, int x, int y);
    dPtr<dObject> ImageSprite(const dPtr<dObject>& parent, const char* image, int x, int y);
    dPtr<_dBitmapData> LoadSkin(const char* name);
    void CountMissingPieces();

    std::vector<uint32_t> window;
    DrawRecordingPlatform platform;
    dInterface* previousInterface{nullptr};
    int missingImages{0};
    dPtr<dUITileImageT9> frame;
};
