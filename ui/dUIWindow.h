#pragma once

#include "dUITileImageT9.h"

class dUIImageButton;
class dUISuperText;
class dUIWaitPannel;

// A framed panel: a nine-slice frame with a title line, a close button in the
// top-right corner and a content pane that takes the widgets placed into the
// window; a wait panel covers the content on demand. It never closes itself:
// presses on the close button reach its listener as its own presses, then
// UIEVENT_WINDOW_CLOSE.
class dUIWindow : public dUITileImageT9 {
public:
    class U1; // listener of the title
    class U2; // listener of the close button

    explicit dUIWindow(dPtr<dUIImage> parent);
    ~dUIWindow() override;

    void OnTitleEvent(dPtr<dUIEvent> event);
    void OnCloseButtonEvent(dPtr<dUIEvent> event);

    // ---- Replaced widget operations -------------------------------------------------------------
    void SetSize(int width, int height) override;
    void Dispose() override;
    // Thirteen entries: nine frame pieces, then the close button's four images.
    void SetImage(String spec) override;
    String GetDefaultImageList() override;
    void SetText(String text) override;
    void SetContentShown(bool shown, bool ignored) override;
    void SetWaiting(bool waiting, bool ignored) override;
    // The content pane.
    dPtr<dUIImage> GetSelf() override;
    void SetMouseEnabled(bool on) override;
    // Keeps only "ShowCloseButton" and "CanDrag".
    void SetStyle(String name, bool on) override;
    // Goes to the close button; the window's own sprite keeps its cursor.
    void SetCursorStyle(int style) override;

    // ---- Parts, for tests -----------------------------------------------------------------------
    dPtr<dUIImageButton> GetCloseButton() const;
    dPtr<dUIImage> GetContent() const { return m_content; }
    dPtr<dUISuperText> GetTitle() const;
    dPtr<dUIWaitPannel> GetWaitPanel() const;

private:
    void Layout();

    dPtr<dUIImageButton> m_closeButton;
    dPtr<dUIImage> m_content;
    dPtr<dRect> m_contentOffset;
    dPtr<dRect> m_titleRect;
    dPtr<dUISuperText> m_title;
    dPtr<dUIWaitPannel> m_waitPanel;
};
