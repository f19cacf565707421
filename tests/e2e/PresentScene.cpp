/*
 * Loads the bitmaps of the test picture and hangs one sprite on each, in a small tree. LoadImages
 * has to succeed first, because the window size and the size and place of the sprites are computed
 * from the bitmaps. Build then creates the sprites, and MoveButton works on the button sprite that
 * Build stored.
 */
#include "PresentScene.h"

namespace {

// Records a failed load; loads finish inside the call on this platform.
class LoadError : public dInterface::dLoadFunction {
public:
    explicit LoadError(bool* failed) : m_failed(failed) {}
    void OnError(dPtr<dObject>, int) override { *m_failed = true; }

private:
    // Points at a local variable of LoadImage, so OnError may run only while that call is active.
    bool* m_failed{nullptr};
};

} // namespace

dPtr<dBitmapData> PresentScene::LoadImage(const char* name) {
    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>();
    bool failed = false;
    bitmap->Load(String(name), nullptr, nullptr, MakePtr<LoadError>(&failed));
    // An empty bitmap counts as missing too, even if no error was reported. The flag is never
    // cleared, so one bad image fails LoadImages although the others are still tried.
    if (failed || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0)
        m_missingImage = true;
    return bitmap;
}

bool PresentScene::LoadImages() {
    m_backgroundImage = LoadImage("bk.png");
    m_buttonImage = LoadImage("btnclose.png");
    m_boxImage = LoadImage("btn_09.png");
    m_boxChildImage = LoadImage("btnon_09.png");
    m_shadeImage = MakePtr<dBitmapData>();
    // Alpha 0x80 is 128 of 255, about half. The value is above the largest int, hence the cast.
    m_shadeImage->Create(160, 90, int(0x80FF8020u));
    return !m_missingImage;
}

dPtr<dSprite> PresentScene::AddSprite(dPtr<dSprite> parent, dPtr<dBitmapData> bitmap, int x,
                                      int y) {
    dPtr<dSprite> sprite = MakePtr<dSprite>();
    sprite->SetBitmap(bitmap);
    sprite->SetSize(bitmap->GetWidth(), bitmap->GetHeight());
    sprite->SetPosition(x, y);
    sprite->SetParent(parent, -1);
    return sprite;
}

void PresentScene::Build() {
    const int backgroundWidth = m_backgroundImage->GetWidth();
    const int backgroundHeight = m_backgroundImage->GetHeight();
    m_background = AddSprite(nullptr, m_backgroundImage, 0, 0);
    m_button = AddSprite(m_background, m_buttonImage, backgroundWidth - 80, 12);
    m_box = AddSprite(m_background, m_boxImage, backgroundWidth / 2, backgroundHeight / 2);
    // Two thirds of the child lie outside its parent; drawing does not clip children.
    m_boxChild = AddSprite(m_box, m_boxChildImage, 60, 20);
    // 160 x 90, reaching 12 pixels past the window's right edge and 2 past its bottom.
    m_shade = AddSprite(nullptr, m_shadeImage, backgroundWidth - 100, backgroundHeight - 40);
}

void PresentScene::MoveButton() {
    // Relative to the background, which sits at (0, 0). With an 800 x 600 background the window is
    // 848 x 648, and the button goes from (720, 12) to (282, 162).
    m_button->SetPosition(Width() / 3, Height() / 4);
}
