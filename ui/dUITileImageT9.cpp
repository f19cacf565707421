/*
 * Composes a stretchable frame from separate skin images into one sprite bitmap. Loaded images
 * arrive in ApplyLoadedImages, TakePieces pads and stores them, and Relayout makes the bitmap, has
 * DrawPieces fill it and puts alpha and colour transform back on. A size change runs the same
 * Relayout, so size and pieces may come in either order: while one is missing it stops early, and
 * the later arrival completes the frame. Subclasses change the arrangement by overriding
 * DrawPieces and passing their own piece count to TakePieces.
 */
#include "dUITileImageT9.h"

#include "dUIColorTransform.h"
#include "dUIImageBitmapData.h"
#include "dUIImageSet.h"

#include <algorithm>
#include <string>

dUITileImageT9::dUITileImageT9(dPtr<dUIImage> parent) : dUIImageCanDrag(std::move(parent)) {}

dUITileImageT9::~dUITileImageT9() {
    m_pieces.Release();
}

void dUITileImageT9::SetSize(int width, int height) {
    if (width == GetWidth() && height == GetHeight())
        return;
    dUIImage::SetSize(width, height);
    Relayout();
}

void dUITileImageT9::DrawBitmap(dPtr<dBitmapData> target, int dl, int dt, int dr, int db, int sl,
                                int st, int sr, int sb, dPtr<dRect> clip) {
    DrawToSprite2(std::move(target), dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
}

dPtr<dRect> dUITileImageT9::GetBitmapBounds(int index) {
    dPtr<dUIImageBitmapData> piece = GetBitmapAt(index);
    dPtr<dRect> bounds = piece ? piece->GetRect() : nullptr;
    // A missing piece gives a default rectangle instead of null, and a present one gives a new
    // rectangle, so a caller's changes do not reach the piece.
    if (!bounds)
        return MakePtr<dRect>();
    return MakePtr<dRect>(bounds->Left(), bounds->Top(), bounds->Right(), bounds->Bottom());
}

dPtr<dUIImageBitmapData> dUITileImageT9::GetBitmapAt(int index) {
    return m_pieces ? m_pieces->At(index) : nullptr;
}

dPtr<dVector<dPtr<dUIImageBitmapData>>> dUITileImageT9::GetBitmaps() {
    return m_pieces;
}

dPtr<dUIImageBitmapData> dUITileImageT9::GetDisplayBitmap() {
    dPtr<dUIImageBitmapData> frame = MakePtr<dUIImageBitmapData>();
    frame->Assign(GetSpriteBitmap());
    return frame;
}

int dUITileImageT9::GetBitmapWidth() {
    return GetWidth();
}

int dUITileImageT9::GetBitmapHeight() {
    return GetHeight();
}

void dUITileImageT9::SetRenderEnabled(bool on) {
    if (on)
        Relayout();
    else
        ReleaseBitmap();
}

void dUITileImageT9::ApplyLoadedImages(String list,
                                       dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    TakePieces(std::move(list), std::move(bitmaps), 9);
}

void dUITileImageT9::CountImageUse(dPtr<dMap<String, int>> counts) {
    if (!m_pieces || !counts)
        return;
    // Padded slots count too: a nine-piece frame loaded from two images counts the second one
    // eight times.
    for (int i = 0; i < m_pieces->Count(); ++i) {
        dPtr<dUIImageBitmapData> piece = m_pieces->At(i);
        if (piece)
            counts->Set(piece->fileName, counts->Get(piece->fileName) + 1);
    }
}

void dUITileImageT9::Relayout() {
    const int w = GetWidth(), h = GetHeight();
    if (w <= 0 || h <= 0) {
        CreateSpriteBitmap(0, 0);
        m_bitmap.Release();
        return;
    }
    // Without pieces the sprite is left as it is; TakePieces calls Relayout again once they are
    // there.
    if (!m_pieces || m_pieces->Count() == 0)
        return;
    // Above the platform's pixel cap the canvas has no pixels, and drawing into it does nothing.
    CreateSpriteBitmap(w, h);
    DrawPieces();
    // Alpha and colour transform are applied to the finished pixels, so they have to follow
    // DrawPieces on every rebuild.
    if (m_alpha != 255)
        SetSpriteAlpha(m_alpha);
    if (m_colorTransform)
        SetColorTransform(m_colorTransform);
}

void dUITileImageT9::DrawPieces() {
    if (!m_pieces)
        return;
    const int W = GetWidth(), H = GetHeight();
    // With 32 x 32 corners in a 100 x 60 widget, halfH is 30, so a corner is cropped to 32 x 30.
    // The top edge then spans x 32 to 68, and the left edge runs from 30 to 30 and is empty.
    const int halfW = W / 2, halfH = H / 2;
    int pw[9], ph[9];
    for (int i = 0; i < 9; ++i) {
        pw[i] = PieceWidth(i);
        ph[i] = PieceHeight(i);
    }
    // Corners at their own size, at most half the widget; the edges take the thickness of their
    // neighbouring corner (top and bottom) or their own (left and right).
    const int w0 = std::min(halfW, pw[0]), h0 = std::min(halfH, ph[0]);
    const int w2 = std::min(halfW, pw[2]), h2 = std::min(halfH, ph[2]);
    const int w6 = std::min(halfW, pw[6]), h6 = std::min(halfH, ph[6]);
    const int w8 = std::min(halfW, pw[8]), h8 = std::min(halfH, ph[8]);
    const int w3 = std::min(halfW, pw[3]), w5 = std::min(halfW, pw[5]);
    DrawPiece(0, dRect(0, 0, w0, h0), dRect(0, 0, w0, h0));
    DrawPiece(1, dRect(0, 0, pw[1], h0), dRect(w0, 0, W - w2, h0));
    DrawPiece(2, dRect(pw[2] - w2, 0, pw[2], h2), dRect(W - w2, 0, W, h2));
    DrawPiece(3, dRect(0, 0, w3, ph[3]), dRect(0, h0, w3, H - h6));
    DrawPiece(4, dRect(0, 0, pw[4], ph[4]), dRect(w3, h0, W - w5, H - h6));
    DrawPiece(5, dRect(pw[5] - w5, 0, pw[5], ph[5]), dRect(W - w5, h2, W, H - h8));
    // A cropped bottom corner keeps its lowest rows: with ph 32 and h6 30 the source starts at row
    // 2, so the outer border stays whole.
    DrawPiece(6, dRect(0, ph[6] - h6, w6, ph[6]), dRect(0, H - h6, w6, H));
    DrawPiece(7, dRect(0, ph[7] - h6, pw[7], ph[7]), dRect(w6, H - h6, W - w8, H));
    DrawPiece(8, dRect(pw[8] - w8, ph[8] - h8, pw[8], ph[8]), dRect(W - w8, H - h8, W, H));
}

void dUITileImageT9::DrawPiece(int index, dRect source, dRect destination) {
    dPtr<dUIImageBitmapData> piece = GetBitmapAt(index);
    if (!piece)
        return;
    DrawToSprite(piece, destination.Left(), destination.Top(), destination.Right(),
                 destination.Bottom(), source.Left(), source.Top(), source.Right(), source.Bottom(),
                 nullptr);
}

int dUITileImageT9::PieceWidth(int index) {
    dPtr<dUIImageBitmapData> piece = GetBitmapAt(index);
    return piece ? piece->GetWidth() : 0;
}

int dUITileImageT9::PieceHeight(int index) {
    dPtr<dUIImageBitmapData> piece = GetBitmapAt(index);
    return piece ? piece->GetHeight() : 0;
}

void dUITileImageT9::TakePieces(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps,
                                int count) {
    // A load can finish after the widget was disposed or given another list; its images are
    // dropped then, and m_imagesPending stays as it is for the list now wanted.
    if (IsDisposed() || !list.Equals(m_imageList))
        return;
    m_imagesPending = false;
    m_pieces = bitmaps ? bitmaps : MakePtr<dVector<dPtr<dUIImageBitmapData>>>();
    // The last entry of an empty vector is a missing piece.
    const dPtr<dUIImageBitmapData> last = m_pieces->At(m_pieces->Count() - 1);
    while (m_pieces->Count() < count)
        m_pieces->Push(last);
    // The frame is composed before the event goes out, so a listener already finds the new
    // picture.
    Relayout();
    Fire(UIEVENT_IMAGE_READY, 0, 0);
}

dPtr<dRect> dUITileImageT9::FindAtlasRectOfFirstEntry(String spec) {
    // Without a comma, find gives npos and substr takes the whole text; a null spec is looked up
    // as an empty name.
    const std::string text = spec.IsNull() ? std::string() : std::string(spec.CStr());
    return GetImageSetOrEmpty()->FindRect(String(text.substr(0, text.find(','))), true);
}
