#pragma once

#include "dUIImage.h"

class dUIImageBox;
class dUISuperText;

// An icon slot: a framed square with one icon image and a caption. It reports clicks, right
// clicks, double clicks and presses, and can be dragged onto other widgets: while it is dragged
// the root's shared drag icon shows a copy under the pointer, and the drop reports the event ids
// of what lies beneath. Empty means the image list is the empty text.
class dUIDragIcon : public dUIImage {
public:
    class U1; // listener of the icon image -> OnIconBoxEvent

    explicit dUIDragIcon(dPtr<dUIImage> parent);
    ~dUIDragIcon() override;

    bool IsEmpty();
    // True: the placeholder frame "默认图标" (until an image is ready); false: the normal
    // frame, shown when "ShowBackImage" is on.
    void SetDefaultBack(bool placeholder);
    void Clear();
    void CopyFrom(dPtr<dUIDragIcon> source);
    void OnIconBoxEvent(dPtr<dUIEvent> event);

    // ---- Replaced widget operations -------------------------------------------------------------
    // Lays the parts out also when the size does not change.
    void SetSize(int width, int height) override;
    void Dispose() override;
    void SetImageList(String list) override;
    void LoadBitmapFromBytes(dPtr<dByteArray> bytes) override;
    void LoadBitmapFrom(dPtr<dBitmapData> source) override;
    // "图标" is ignored.
    void SetText(String text) override;
    void SetMouseEnabled(bool on) override;
    // Keeps only "CopyDrag", "ShowBackImage", "CanDrag", "Select" and "AlwaysShowCoolImage".
    void SetStyle(String name, bool on) override;
    void OnLeftDown(int x, int y) override;
    void OnDoubleClick(int x, int y) override;
    void OnLeftUp(int x, int y) override;
    void OnRightUp(int x, int y) override;
    void OnDrag(int dx, int dy) override;
    // Only the icon image turns grey.
    void SetGray(bool on) override;
    bool IsGray() override;
    void SetAlign(int flags, int index) override;

    // ---- Parts, for tests -----------------------------------------------------------------------
    dPtr<dUIImage> GetBackImage() const { return m_backImage; }
    dPtr<dUIImageBox> GetIconBox() const;
    dPtr<dUISuperText> GetLabel() const;
    bool IsPressed() const { return m_pressed; }
    bool IsDragging() const { return m_dragging; }

private:
    void Layout();

    dPtr<dUIImage> m_backImage;
    dPtr<dUIImageBox> m_iconBox;
    dPtr<dUISuperText> m_label;
    dPtr<dRect> m_contentOffset;
    bool m_pressed{false};
    bool m_dragging{false};
};
