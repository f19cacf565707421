#pragma once

#include "String.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"

class dBitmapData;

// Handle on one platform sprite. It keeps its own copy of position, size, visibility and parent
// so they read without asking the platform, and forwards everything else to g_interface with
// its platform sprite first. Make it only after g_interface is installed.
class dSprite : public dObject {
public:
    dSprite();
    ~dSprite() override;

    virtual dPtr<dObject> GetImpl();
    // Refused (nothing changes) when the parent is this sprite or one of its descendants.
    virtual void SetParent(dPtr<dSprite> parent, int index);
    // Leaves the stored parent as it is.
    virtual void RemoveFromParent();
    virtual dPtr<dSprite> GetParent();
    virtual void SetPosition(int x, int y);
    virtual int GetX();
    virtual int GetY();
    virtual int GetGlobalX();
    virtual int GetGlobalY();
    virtual void SetSize(int width, int height);
    virtual int GetWidth();
    virtual int GetHeight();
    virtual void SetVisible(bool visible);
    virtual bool IsVisible();
    virtual void SetBitmap(dPtr<dBitmapData> bitmap);
    virtual void SetMouseHandler(dPtr<dInterface::dSpriteFunction> handler);
    virtual void SetMoveHandler(dPtr<dInterface::dSpriteFunction> handler);
    virtual void SetKeyHandler(dPtr<dInterface::dSpriteFunction> handler);
    virtual void SetEventHandler(dPtr<dInterface::dSpriteFunction> handler);
    virtual bool SetCapture(bool on);
    virtual int GetMouseX();
    virtual int GetMouseY();
    virtual void SetCursorStyle(int style);
    virtual void SetSpriteAlpha(int alpha);
    virtual void SetSpriteColorTransform(int brightness, int contrast, int saturation, int hue);
    virtual bool Reserved2(int value);
    virtual void ApplyCircleMask();
    virtual void CreateSpriteBitmap(int width, int height);
    virtual dPtr<dBitmapData> GetSpriteBitmap();
    // Nothing happens without a source that has a platform bitmap.
    virtual void DrawToSprite(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl,
                              int st, int sr, int sb, dPtr<dRect> clip);
    virtual void DrawToSprite2(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl,
                               int st, int sr, int sb, dPtr<dRect> clip);
    virtual void SetSpriteText(int a, String text, int b, int c,
                               dPtr<dInterface::dBitmapDataFunction> callback, dPtr<dObject> object,
                               int d);
    virtual void ClearSpriteText();
    virtual void SetSpriteTextSelection(int begin, int end);
    virtual int GetSpriteTextSelectionBegin();
    virtual int GetSpriteTextSelectionEnd();
    virtual void Reserved3(int value);

    // Lets go of the stored parent without touching the platform sprite (SetParent with null
    // would attach it under the platform's root). A widget taken out of use calls it: a part
    // whose owner holds it in a field would otherwise keep the owner alive through this link.
    void ForgetParent() { m_parent.Release(); }

private:
    int m_x{0};
    int m_y{0};
    int m_width{0};
    int m_height{0};
    bool m_visible{true};
    dPtr<dSprite> m_parent;
    dPtr<dObject> m_impl;
};
