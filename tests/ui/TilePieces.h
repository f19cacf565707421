#pragma once

#include "CompositorOracle.h"
#include "_dBitmapData.h"
#include "dUIImage.h"
#include "dUIImageBitmapData.h"

#include <cstdint>
#include <string>
#include <vector>

// Synthetic skin pieces for the tile images and image widgets: every pixel opaque and coding
// its piece and its own coordinates, so a composed canvas shows where each pixel came from.
namespace tile_pieces {

inline uint32_t Code(int piece, int x, int y) {
    return 0xFF000000u | uint32_t(piece & 0xF) << 20 | uint32_t(y & 0x3FF) << 10 |
           uint32_t(x & 0x3FF);
}

// The platform's pixel setters do nothing, so the words are written directly.
inline dPtr<dUIImageBitmapData> Piece(int piece, int w, int h) {
    dPtr<dUIImageBitmapData> bitmap = MakePtr<dUIImageBitmapData>();
    bitmap->Create(w, h, 0);
    uint32_t* pixels = _dBitmapData::From(bitmap->GetImpl())->GetPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * w + x] = Code(piece, x, y);
    bitmap->fileName = String(("piece" + std::to_string(piece) + ".png").c_str());
    return bitmap;
}

struct Size {
    int w, h;
};

inline dPtr<dVector<dPtr<dUIImageBitmapData>>> Pieces(const std::vector<Size>& sizes) {
    dPtr<dVector<dPtr<dUIImageBitmapData>>> pieces = MakePtr<dVector<dPtr<dUIImageBitmapData>>>();
    for (size_t i = 0; i < sizes.size(); ++i)
        pieces->Push(Piece(int(i), sizes[i].w, sizes[i].h));
    return pieces;
}

// The words of a bitmap (empty when it has no pixels).
inline std::vector<uint32_t> Words(const dPtr<dBitmapData>& bitmap) {
    _dBitmapData* b = bitmap ? _dBitmapData::From(bitmap->GetImpl()) : nullptr;
    if (!b || !b->HasPixels())
        return {};
    return std::vector<uint32_t>(b->GetPixels(),
                                 b->GetPixels() + size_t(b->GetWidth()) * b->GetHeight());
}

// One piece drawn as a test expects it: source rectangle scaled into destination.
struct Draw {
    int piece;
    oracle::Rect destination;
    oracle::Rect source;
};

// The canvas the draws give, by the compositor tests' per-pixel oracle, into a clear w x h.
inline std::vector<uint32_t> Compose(int w, int h, const std::vector<Draw>& draws,
                                     const dPtr<dVector<dPtr<dUIImageBitmapData>>>& pieces) {
    std::vector<uint32_t> canvas(size_t(w) * h, 0u);
    for (const Draw& d : draws) {
        dPtr<dUIImageBitmapData> piece = pieces->At(d.piece);
        _dBitmapData* p = piece ? _dBitmapData::From(piece->GetImpl()) : nullptr;
        if (!p || !p->HasPixels())
            continue;
        oracle::BlitScaled(canvas.data(), w, h, d.destination, p->GetPixels(), p->GetWidth(),
                           p->GetHeight(), d.source, nullptr);
    }
    return canvas;
}

} // namespace tile_pieces
