#pragma once

#include "dUIImage.h"

class dUISuperText;

// The base of every button: four state images stacked as children (normal, hover, pressed,
// disabled, later ones drawn above earlier ones) and a rich-text caption above them. It switches
// the state images on mouse input and reports presses (UIEVENT_BUTTON_PRESS), releases over it
// (UIEVENT_BUTTON_CLICK) and elsewhere (UIEVENT_BUTTON_RELEASE_OUTSIDE), drags
// (UIEVENT_BUTTON_DRAG), and UIEVENT_IMAGE_READY once all four state images report their images.
//
// Styles: "AlwaysPushDown" (a press latches the pressed image on and off), "AutoSetSize" (the
// button fits its caption), "AnimateLight" (the hover image flashes, and an opaque hover image
// hides the normal one). Other names are not stored.
//
// The concrete classes build the state images and split the image list among them; each
// constructor runs Init.
class dUIButtonBase : public dUIImage {
public:
    class U1; // listener of a state image -> OnStateImageEvent

    explicit dUIButtonBase(dPtr<dUIImage> parent);
    ~dUIButtonBase() override;

    void SetSize(int width, int height) override;
    void SetVisible(bool show) override;
    // Lets go of the state images and the caption (a pooled button keeps them for its next
    // use). A disposed button takes no image list.
    void Dispose() override;
    // Stores the list and expects four readiness reports; loads nothing (the concrete classes
    // split and load it).
    void SetImageList(String list) override;
    // The caption takes the text; with "AutoSetSize" the button fits it.
    void SetText(String text) override;
    // The hover fade lands here: it shows the hover image at that opacity.
    void SetAlphaF(float fraction) override;
    void SetEnabled(bool on) override;
    void SetMouseEnabled(bool on) override;
    void SetStyle(String name, bool on) override;
    void OnMouseOver(int x, int y) override;
    void OnMouseOut(int x, int y) override;
    void OnLeftDown(int x, int y) override;
    void OnLeftUp(int x, int y) override;
    void OnDrag(int dx, int dy) override;
    void SetAlign(int flags, int index) override;
    // Places the caption again.
    void SetPadding(int left, int top, int right, int bottom) override;

    // ---- Own operations, in slot order ----------------------------------------------------------
    // Flashes the hover image without end (on) or stops its flash.
    virtual void AnimateHover(bool on);
    // Makes the four state images; nothing in the base.
    virtual void BuildStateImages();
    virtual void SetPressed(bool on);
    virtual void SetCaptionAlpha(int alpha);
    virtual bool IsPressed();
    // Sizes the caption to its text and the button to the caption plus the padding.
    virtual void FitToCaption();
    // Counts the state images' readiness reports.
    virtual void OnStateImageEvent(dPtr<dUIEvent> event);

    // The hover-image switch of every state change.
    void ShowHover(bool on);

protected:
    // The shared set-up every concrete constructor runs after building the base, under its
    // ConstructionHold: the set-up takes and drops references to the button.
    void Init();
    // The list a concrete SetImageList splits: a "#" group resolved, an empty one replaced by
    // the class's default.
    String ResolveOrDefault(String list);
    // Four new state images of one class, children of the button in the order normal, hover,
    // pressed, disabled.
    template <class Image> void MakeStateImages() {
        m_normalImage = MakePtr<Image>(this);
        m_hoverImage = MakePtr<Image>(this);
        m_pressedImage = MakePtr<Image>(this);
        m_disabledImage = MakePtr<Image>(this);
    }
    // The one list behaviour of the three-slice buttons: twelve names ordered slice first (slice
    // k of state s is name 4k + s); the button then takes the normal image's size.
    void SetThreeSliceImageList(String list);

    dPtr<dUIImage> m_normalImage;
    dPtr<dUIImage> m_hoverImage;
    dPtr<dUIImage> m_pressedImage;
    dPtr<dUIImage> m_disabledImage;
    dPtr<dUISuperText> m_caption;
    bool m_mouseDown{false};
    int m_pendingImages{0};

private:
    // The caption's part of the operations above (dUIButtonBase_Caption.cpp).
    void CreateCaption();
    void ReleaseCaption();
    void PlaceCaption(int width, int height);
    void SetCaptionText(String text);
    void MoveCaptionToPadding();
    void AlignCaption(int flags, int index);
    void SetCaptionAutoSize(bool on);
};
