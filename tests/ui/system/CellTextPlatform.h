#pragma once

#include "String.h"
#include "_dBitmapData.h"
#include "_dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dVector.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The real platform with the text services the Windows layer leaves out, in their simplest
// form: every character is drawn as an opaque white 8 x 15 cell, a line wraps before a cell
// that would pass the wrap width, the renderer calls render-done at once with one rectangle per
// character (when they are asked for), and sprites keep their own text, selection and option.
// Tests reach typing by calling the key handler stored on a sprite (_dSprite::GetKeyHandler).
class CellTextPlatform : public _dInterface {
public:
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 15;

    // One render request, as the platform received it.
    struct RenderCall {
        bool onSprite{false};
        std::string text;
        int wrapWidth{0};
        bool wantRects{false};
        dPtr<dObject> runs;
        int password{0};
    };

    // The cells of `text` laid out from (0, 0); no wrapping when wrapWidth is not positive.
    static dPtr<dVector<dPtr<dRect>>> LayOut(const String& text, int wrapWidth) {
        dPtr<dVector<dPtr<dRect>>> rects = MakePtr<dVector<dPtr<dRect>>>();
        const int count = g_interface->StringLength(text);
        int x = 0;
        int y = 0;
        for (int i = 0; i < count; ++i) {
            if (wrapWidth > 0 && x > 0 && x + kCellWidth > wrapWidth) {
                x = 0;
                y += kCellHeight;
            }
            rects->Push(MakePtr<dRect>(x, y, x + kCellWidth, y + kCellHeight));
            x += kCellWidth;
        }
        return rects;
    }

    void DrawBitmapText(dPtr<dObject> bitmap, int, String text, int wrapWidth, int wantRects,
                        dPtr<dBitmapDataFunction> callback, dPtr<dObject> runs) override {
        renders.push_back({false, text.CStr(), wrapWidth, wantRects != 0, runs, 0});
        const dPtr<dVector<dPtr<dRect>>> cells = LayOut(text, wrapWidth);
        if (bitmap)
            Paint(*_dBitmapData::From(bitmap), *cells);
        Answer(bitmap, text, wrapWidth, wantRects != 0, cells, callback);
    }

    void SetSpriteText(dPtr<dObject> sprite, int, String text, int wrapWidth, int wantRects,
                       dPtr<dBitmapDataFunction> callback, dPtr<dObject> runs,
                       int password) override {
        renders.push_back({true, text.CStr(), wrapWidth, wantRects != 0, runs, password});
        state[sprite.Get()].text = text.CStr();
        state[sprite.Get()].hasText = true;
        Answer(nullptr, text, wrapWidth, wantRects != 0, LayOut(text, wrapWidth), callback);
    }
    void ClearSpriteText(dPtr<dObject> sprite) override {
        state[sprite.Get()].text.clear();
        state[sprite.Get()].hasText = false;
    }

    void SetSpriteTextSelection(dPtr<dObject> sprite, int begin, int end) override {
        state[sprite.Get()].selection = {begin, end};
    }
    int GetSpriteTextSelectionBegin(dPtr<dObject> sprite) override {
        return state[sprite.Get()].selection.first;
    }
    int GetSpriteTextSelectionEnd(dPtr<dObject> sprite) override {
        return state[sprite.Get()].selection.second;
    }
    void Reserved3(dPtr<dObject> sprite, int value) override { state[sprite.Get()].option = value; }

    // ---- For tests, by platform sprite (dSprite::GetImpl)
    // ----------------------------------------
    const std::string& SpriteText(const dPtr<dObject>& sprite) { return state[sprite.Get()].text; }
    bool HasSpriteText(const dPtr<dObject>& sprite) { return state[sprite.Get()].hasText; }
    int SpriteOption(const dPtr<dObject>& sprite) { return state[sprite.Get()].option; }
    // Drops what was recorded (a long fuzzing run renders without end).
    void ForgetRenders() {
        renders.clear();
        state.clear();
    }

    // false: render-done is never called, as on Windows.
    bool answerRenders{true};
    // Replaces the cell rectangles that render-done delivers (the drawn cells stay).
    std::function<dPtr<dVector<dPtr<dRect>>>(const String& text, int wrapWidth)> rectsFor;
    std::vector<RenderCall> renders;

private:
    struct SpriteState {
        std::string text;
        bool hasText{false};
        std::pair<int, int> selection{0, 0};
        int option{0};
    };

    static void Paint(_dBitmapData& bitmap, const dVector<dPtr<dRect>>& cells) {
        int width = 0;
        int height = 0;
        for (int i = 0; i < cells.Count(); ++i) {
            width = std::max(width, cells.At(i)->Right());
            height = std::max(height, cells.At(i)->Bottom());
        }
        bitmap.Resize(width, height, 0);
        if (!bitmap.HasPixels())
            return;
        for (int i = 0; i < cells.Count(); ++i) {
            const dPtr<dRect> cell = cells.At(i);
            for (int y = cell->Top(); y < cell->Bottom(); ++y)
                for (int x = cell->Left(); x < cell->Right(); ++x)
                    bitmap.GetPixels()[y * width + x] = 0xFFFFFFFFu;
        }
    }

    void Answer(dPtr<dObject> bitmap, const String& text, int wrapWidth, bool wantRects,
                dPtr<dVector<dPtr<dRect>>> cells, const dPtr<dBitmapDataFunction>& callback) {
        if (!callback || !answerRenders)
            return;
        dPtr<dVector<dPtr<dRect>>> delivered;
        if (wantRects)
            delivered = rectsFor ? rectsFor(text, wrapWidth) : cells;
        callback->OnBitmapData(std::move(bitmap), delivered);
    }

    std::map<const dObject*, SpriteState> state;
};
