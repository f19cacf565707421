#pragma once

#include "Integer.h"
#include "String.h"
#include "dTextFormat.h"
#include "dUIImage.h"

class dUIConfig;
class dUIEvent;

// The toolkit's one text widget: a text, optionally written in the rich-text markup (colours,
// sizes, fonts, links, inline objects), rendered into a child image. The label keeps what sits
// on the rendered text: inline objects on their placeholder characters and invisible hit
// objects over each straight segment of a link.
//
// Everything that depends on the rendered text runs when the renderer calls back; a renderer
// that never calls back (the Windows platform) leaves the label at its size, the text image
// where the last placement put it, and no inline image or link area.
//
// Sources by concern: dUISuperText.cpp (text, styles, rendering), _Markup (parsing, inline
// objects, colours), _Layout (render results, placement, links, object events).
class dUISuperText : public dUIImage {
public:
    // Plain text and the format runs that cover it, in text order.
    class ConvertFormatBuffer : public dObject {
    public:
        String text;
        dPtr<dVector<dPtr<dTextFormat>>> runs{MakePtr<dVector<dPtr<dTextFormat>>>()};
    };
    // One inline object of the current text. The object is null when the factory had no class
    // for the description's "type": the record and its placeholder stay, nothing acts on it.
    class SpriteData : public dObject {
    public:
        dPtr<dUIImage> object;
        String file; // image list set after the render; null without "file"
        int runIndex{0};
        int charIndex{0};
    };
    class dUISuperTextUnderLineObj; // link hit object (dUISuperTextUnderLineObj.h)

    class U2; // listener of the text image -> OnTextImageEvent
    class U3; // render done after SetText -> OnTextRendered
    class U4; // render done after Rerender -> OnTextRerendered
    class U5; // listener of each link object -> OnLinkEvent
    class U6; // listener of each inline object -> OnObjectEvent

    explicit dUISuperText(dPtr<dUIImage> parent);
    ~dUISuperText() override;

    // ---- Replaced widget operations -------------------------------------------------------------
    void SetSize(int width, int height) override;
    // The label has no images of its own.
    void SetImageList(String list) override;
    void SetText(String text) override;
    void SetInputResult(int value) override;
    // Only the label's eight names are kept; any other is ignored.
    void SetStyle(String name, bool on) override;
    void SetAlign(int flags, int index) override;
    void SetSpriteOption(int value) override;

    // ---- Added operations, in slot order --------------------------------------------------------
    virtual void OnLinkEvent(dPtr<dUIEvent> event);
    virtual void SetEditable(bool on);
    // The text image's size, each at least 4.
    virtual int GetTextWidth();
    virtual int GetTextHeight();
    virtual int GetTextX();
    virtual int GetTextY();
    // The platform's selection on the text image's own (editable) text.
    virtual int GetSelectionBegin();
    virtual int GetSelectionEnd();
    virtual void SetSelection(int begin, int end);
    virtual void PlaceLinks();
    virtual void PlaceText();
    // A copy of the character's rectangle in text-image coordinates, or null. Without
    // rectangles it asks for them and renders again first.
    virtual dPtr<dRect> GetCharRect(int index);
    // The colour the skin atlas keeps for this value ("color" + its hex digits), else the value.
    virtual int LookupColor(int value);
    // Also makes the inline objects, sets pendingLoads and, for links and objects,
    // wantCharRects.
    virtual dPtr<ConvertFormatBuffer> ParseMarkup(String text);

    // ---- Not in the slot table ------------------------------------------------------------------
    // Renders the held parse result again (nothing without one).
    void Rerender();
    void PlaceObjects();
    // Writes the objects' current sizes into their runs, then renders again.
    void UpdateObjectSizes();
    void OnTextImageEvent(dPtr<dUIEvent> event);
    void OnObjectEvent(dPtr<dUIEvent> event);
    // Render done: keeps the rectangles, loads the inline images (after SetText only), takes
    // the text's size with "AutoSetSize" and places the text.
    void OnRenderDone(dPtr<dObject> rects, bool loadObjects);
    // The renderer's answers after SetText and after Rerender; the bitmap is not used.
    void OnTextRendered(dPtr<dObject>, dPtr<dObject> rects) {
        OnRenderDone(std::move(rects), true);
    }
    void OnTextRerendered(dPtr<dObject>, dPtr<dObject> rects) {
        OnRenderDone(std::move(rects), false);
    }
    static dPtr<dTextFormat> CloneFormat(dPtr<dTextFormat> format);

    dPtr<dUIImage> GetTextImage() const { return m_textImage; }
    bool IsEditable() const { return m_editable; }
    dPtr<ConvertFormatBuffer> GetParsed() const { return m_parsed; }
    dPtr<dVector<dPtr<SpriteData>>> GetInlineObjects() const { return m_inlineObjects; }
    dPtr<dVector<dPtr<dUISuperTextUnderLineObj>>> GetLinkObjects() const { return m_linkObjects; }
    int GetPendingLoads() const { return m_pendingLoads; }
    bool WantsCharRects() const { return m_wantCharRects; }
    dPtr<dVector<dPtr<dRect>>> GetCharRects() const { return m_charRects; }

protected:
    // The root's configuration, or the defaults for a label outside a root.
    dPtr<dUIConfig> GetConfigOrDefault();

private:
    // "NoSign": the whole text as one run in the default format.
    dPtr<ConvertFormatBuffer> PlainTextBuffer(const String& text);
    void RenderParsed(dPtr<dInterface::dBitmapDataFunction> done);
    void DisposeInlineObjects();
    // Builds the inline object of an "I" description and appends its record.
    dPtr<SpriteData> MakeInlineObject(const String& description);

    dPtr<dUIImage> m_textImage;
    dPtr<dVector<dPtr<SpriteData>>> m_inlineObjects;
    dPtr<dVector<dPtr<dUISuperTextUnderLineObj>>> m_linkObjects;
    int m_pendingLoads{0};
    bool m_wantCharRects{false};
    dPtr<dVector<dPtr<dRect>>> m_charRects;
    dPtr<ConvertFormatBuffer> m_parsed;
    bool m_editable{false};
};

// 0 when no complete token starts at character pos; else the letter's code (C 1, D 2, I 3, S 4,
// B 5, F 6, T 7, E 8, G 9, R 10) with the token's value stored as element 0 of values.
int ReadMarkupToken(String text, int pos, dPtr<dVector<Integer>> values);
// The argument of a D, F or I token that starts at character pos; element 0 of values receives
// the characters consumed (a quoted argument's length + 2, else 0).
String ReadMarkupArgument(String text, int pos, dPtr<dVector<Integer>> values);
// Lower-case hex digits of the 32-bit pattern, without leading zeros.
String IntToHexString(int value);
