#pragma once

#include "dUIImageCanDrag.h"

// A frame of any size drawn from nine skin pieces named in reading order (top-left, top,
// top-right, left, centre, right, bottom-left, bottom, bottom-right; an entry may be empty):
// corners at their own size (at most half the widget each way), edges stretched along the
// frame, the centre both ways. Every change of size or pieces composes one bitmap of the
// widget's size on its sprite, so the compositor only copies it. The three-slice images, and
// the windows, groups, list boxes and edit boxes, derive from it.
class dUITileImageT9 : public dUIImageCanDrag {
public:
    explicit dUITileImageT9(dPtr<dUIImage> parent);
    ~dUITileImageT9() override;

    // Rebuilds only when the size changes.
    void SetSize(int width, int height) override;
    // This platform has no second drawing operation, so a tile image draws nothing into another
    // bitmap.
    void DrawBitmap(dPtr<dBitmapData> target, int dl, int dt, int dr, int db, int sl, int st,
                    int sr, int sb, dPtr<dRect> clip) override;
    dPtr<dRect> GetBitmapBounds(int index) override;
    dPtr<dUIImageBitmapData> GetBitmapAt(int index) override;
    dPtr<dVector<dPtr<dUIImageBitmapData>>> GetBitmaps() override;
    // The composed frame, shared with the sprite.
    dPtr<dUIImageBitmapData> GetDisplayBitmap() override;
    int GetBitmapWidth() override;
    int GetBitmapHeight() override;
    void SetRenderEnabled(bool on) override;
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override;
    // One count per piece slot, under the name its image was loaded from.
    void CountImageUse(dPtr<dMap<String, int>> counts) override;

    // Builds the sprite's bitmap at the widget's size and draws the pieces into it; a size of 0
    // either way drops the bitmap.
    virtual void Relayout();
    virtual void DrawPieces();

protected:
    // Piece `index` scaled from source into destination of the sprite's bitmap.
    void DrawPiece(int index, dRect source, dRect destination);
    // Sizes of piece `index`; a missing piece counts as 0 x 0.
    int PieceWidth(int index);
    int PieceHeight(int index);
    // The loader's completion for a widget of `count` pieces: the vector (shared, not copied) is
    // padded to `count` by repeating its last entry, an empty or null one with missing pieces.
    void TakePieces(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps, int count);
    // The skin atlas rectangle named by the list's first entry (its text up to the first ","),
    // or null when the atlas (the empty one without a root) lacks the name.
    dPtr<dRect> FindAtlasRectOfFirstEntry(String spec);

    dPtr<dVector<dPtr<dUIImageBitmapData>>> m_pieces;
};
