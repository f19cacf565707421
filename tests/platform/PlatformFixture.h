#pragma once

#include "Bounds.h"
#include "_dInterface.h"
#include "dRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh platform installed as the global interface for one test. It is declared first, so
// every sprite and bitmap a test makes is gone before it is.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous = g_interface;
        g_interface = &platform;
        platform.Init();
    }
    void TearDown() override { g_interface = previous; }

    static _dSprite* S(const dPtr<dObject>& sprite) { return static_cast<_dSprite*>(sprite.Get()); }
    static _dBitmapData* B(const dPtr<dObject>& bitmap) {
        return static_cast<_dBitmapData*>(bitmap.Get());
    }

    // A sprite placed under `parent` (null: the root) at (x, y), size w x h.
    dPtr<dObject> Sprite(const dPtr<dObject>& parent, int x, int y, int w, int h) {
        dPtr<dObject> sprite = platform.CreateSprite();
        platform.AddSpriteChild(sprite, parent, -1);
        platform.SetSpritePosition(sprite, x, y);
        platform.SetSpriteSize(sprite, w, h);
        return sprite;
    }
    // Only Render empties the dirty rectangle, and only a rectangle with area makes it repaint.
    void ResetDirty() {
        platform.Update(MakePtr<dRect>(0, 0, 1, 1));
        platform.Render();
    }

    _dInterface platform;
    dInterface* previous{nullptr};
};
