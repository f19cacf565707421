/*
 * Fits three pieces to the bar's current width: SetImage takes only the height from the skin,
 * ApplyLoadedImages stores the pieces through the base, and DrawPieces cuts and places them.
 */
#include "dUITileImageH3.h"

#include "ClampToInt.h"
#include "dUIImageBitmapData.h"

#include <algorithm>

dUITileImageH3::dUITileImageH3(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {}

void dUITileImageH3::SetImage(String spec) {
    dUIImage::SetImage(spec);
    if (dPtr<dRect> part = FindAtlasRectOfFirstEntry(spec))
        SetSize(0, part->Height());
}

void dUITileImageH3::ApplyLoadedImages(String list,
                                       dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    TakePieces(std::move(list), std::move(bitmaps), 3);
}

void dUITileImageH3::DrawPieces() {
    if (!m_pieces)
        return;
    const int W = GetWidth(), H = GetHeight();
    const int pw0 = PieceWidth(0), pw1 = PieceWidth(1), pw2 = PieceWidth(2);
    const int w0 = std::min(W / 2, pw0);
    // The 64-bit sum keeps W + 1 from overflowing. With W = 5 and caps 4 wide, w0 is 2 and w2 is
    // 3, so the middle runs from 2 to 2 and is empty.
    const int w2 = std::min(ClampToInt((int64_t(W) + 1) / 2), pw2);
    DrawPiece(0, dRect(0, 0, w0, PieceHeight(0)), dRect(0, 0, w0, H));
    DrawPiece(1, dRect(0, 0, pw1, PieceHeight(1)), dRect(w0, 0, W - w2, H));
    DrawPiece(2, dRect(pw2 - w2, 0, pw2, PieceHeight(2)), dRect(W - w2, 0, W, H));
}
