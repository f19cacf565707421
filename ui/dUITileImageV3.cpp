/*
 * Fits three pieces to the bar's current height: SetImage takes only the width from the skin,
 * ApplyLoadedImages stores the pieces through the base, and DrawPieces cuts and places them.
 */
#include "dUITileImageV3.h"

#include "ClampToInt.h"
#include "dUIImageBitmapData.h"

#include <algorithm>

dUITileImageV3::dUITileImageV3(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {}

void dUITileImageV3::SetImage(String spec) {
    dUIImage::SetImage(spec);
    if (dPtr<dRect> part = FindAtlasRectOfFirstEntry(spec))
        SetSize(part->Width(), 0);
}

void dUITileImageV3::ApplyLoadedImages(String list,
                                       dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    TakePieces(std::move(list), std::move(bitmaps), 3);
}

void dUITileImageV3::DrawPieces() {
    if (!m_pieces)
        return;
    const int W = GetWidth(), H = GetHeight();
    const int ph0 = PieceHeight(0), ph1 = PieceHeight(1), ph2 = PieceHeight(2);
    const int h0 = std::min(H / 2, ph0);
    const int h2 = std::min(ClampToInt((int64_t(H) + 1) / 2), ph2);
    DrawPiece(0, dRect(0, 0, PieceWidth(0), h0), dRect(0, 0, W, h0));
    DrawPiece(1, dRect(0, 0, PieceWidth(1), ph1), dRect(0, h0, W, H - h2));
    // A shortened bottom cap loses its upper rows: with H = 7 and ph2 = 10, h2 is 4, so source
    // rows 6 to 10 land on rows 3 to 7.
    DrawPiece(2, dRect(0, ph2 - h2, PieceWidth(2), ph2), dRect(0, H - h2, W, H));
}
