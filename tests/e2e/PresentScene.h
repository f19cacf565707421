#pragma once

#include "dBitmapData.h"
#include "dPtr.h"
#include "dSprite.h"

// The sprite tree that the presentation test shows, from the embedded skin: the background, a
// button image over it, a child lying partly outside its parent, and a half-transparent sprite
// over the background's bottom-right corner. The window is a margin larger than the background,
// so that sprite also lies over pixels nothing else covers (half-transparent on the screen)
// and partly outside the window. Needs g_interface installed.
class PresentScene {
public:
    // Loads the skin images; false when one of them is missing.
    bool LoadImages();
    // The window's size.
    int Width() { return m_backgroundImage->GetWidth() + kMargin; }
    int Height() { return m_backgroundImage->GetHeight() + kMargin; }

    // Puts the sprites under the platform's root.
    void Build();
    // The change of the second frame: the button moves to another place.
    void MoveButton();

private:
    static constexpr int kMargin = 48;

    dPtr<dBitmapData> LoadImage(const char* name);
    dPtr<dSprite> AddSprite(dPtr<dSprite> parent, dPtr<dBitmapData> bitmap, int x, int y);

    bool m_missingImage{false};
    dPtr<dBitmapData> m_backgroundImage;
    dPtr<dBitmapData> m_buttonImage;
    dPtr<dBitmapData> m_boxImage;
    dPtr<dBitmapData> m_boxChildImage;
    dPtr<dBitmapData> m_shadeImage;
    dPtr<dSprite> m_background;
    dPtr<dSprite> m_button;
    dPtr<dSprite> m_box;
    dPtr<dSprite> m_boxChild;
    dPtr<dSprite> m_shade;
};
