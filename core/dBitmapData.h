#pragma once

#include "String.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dVector.h"

class dByteArray;

// Handle on one platform bitmap; two handles may share one. Operations forward to g_interface
// with the platform bitmap first. Make it only after g_interface is installed.
class dBitmapData : public dObject {
public:
    // Wraps a load's completion so that the caller hears of the handle rather than of the
    // platform's object.
    class U1 : public dInterface::dLoadFunction {
    public:
        U1(dPtr<dBitmapData> bitmap, dPtr<dInterface::dLoadFunction> onComplete);
        void OnComplete(dPtr<dObject> loaded) override;

    private:
        dPtr<dBitmapData> m_bitmap;
        dPtr<dInterface::dLoadFunction> m_onComplete;
    };

    dBitmapData();
    ~dBitmapData() override;

    // Resizes and fills the platform bitmap in place.
    virtual void Create(int width, int height, int fill);
    // Shares the other handle's platform bitmap.
    virtual void Assign(dPtr<dBitmapData> other);
    virtual void Fill(int colour);
    virtual void LoadFromBytes(dPtr<dByteArray> bytes, dPtr<dInterface::dLoadFunction> onComplete,
                               dPtr<dInterface::dLoadFunction> onError);
    // The handle must already be held by a dPtr: the platform may call back before returning.
    virtual void Load(String name, dPtr<dInterface::dLoadFunction> onComplete,
                      dPtr<dInterface::dLoadFunction> onProgress,
                      dPtr<dInterface::dLoadFunction> onError);
    virtual void DrawTextLine(int a, String text, int b, int c,
                              dPtr<dInterface::dBitmapDataFunction> callback, dPtr<dObject> object);
    virtual int GetWidth();
    virtual int GetHeight();
    // Nothing happens without a source that has a platform bitmap.
    virtual void Draw(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl, int st,
                      int sr, int sb, dPtr<dRect> clip);
    virtual void DrawRotated(dPtr<dBitmapData> source, float radians, bool flagA, bool flagB);
    virtual void Reserved4(dPtr<dBitmapData> source, int a, int b);
    virtual dPtr<dVector<int>> GetPixels();
    virtual dPtr<dVector<int>> GetPixels(int x, int y, int width, int height);
    virtual void SetPixels(dPtr<dVector<int>> pixels);
    virtual void SetPixels(dPtr<dVector<int>> pixels, int x, int y, int width, int height);
    virtual dPtr<dObject> Reserved5();
    virtual dPtr<dObject> Reserved5(int a, int b, int c, int d);
    virtual void Reserved6(dPtr<dObject> object, int a, int b, int c, int d);
    virtual dPtr<dRect> GetRect();
    virtual void ApplyColorTransform(int brightness, int contrast, int saturation, int hue);

    // The platform bitmap, for platform code and for handles passed on to the platform.
    dPtr<dObject> GetImpl() const { return m_impl; }
    void SetImpl(dPtr<dObject> impl) { m_impl = std::move(impl); }

private:
    dPtr<dObject> m_impl;
};
