/*
 * Turns the label's text into render requests to a child text image and keeps the parse result, so
 * that a later change can render again without parsing. SetText parses, stores the text and
 * renders; Rerender repeats the last step from m_parsed. Changes of size, style, alignment and
 * editing end in one of these two or in a mere placement. The renderer answers through a callback
 * object, possibly before the request returns, so SetText and Rerender hold a pointer to the label
 * while they run.
 */
#include "dUISuperText.h"

#include "EventRelay.h"
#include "IsOneOf.h"
#include "dUIConfig.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"
#include "dUISuperTextUnderLineObj.h"

#include <algorithm>

// ---- Callback objects ---------------------------------------------------------------------------

class dUISuperText::U2 : public EventRelay<dUISuperText, &dUISuperText::OnTextImageEvent> {
public:
    using EventRelay::EventRelay;
};

// SetText and Rerender pass different relays because the answer itself does not say who asked, and
// only the one after SetText may load the inline images.
class dUISuperText::U3 : public BitmapDataRelay<dUISuperText, &dUISuperText::OnTextRendered> {
public:
    using BitmapDataRelay::BitmapDataRelay;
};

class dUISuperText::U4 : public BitmapDataRelay<dUISuperText, &dUISuperText::OnTextRerendered> {
public:
    using BitmapDataRelay::BitmapDataRelay;
};

// ---- Construction -------------------------------------------------------------------------------

dUISuperText::dUISuperText(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {
    // Taken before the first dPtr to this object is made, since temporary ones come and go while
    // the constructor runs.
    const ConstructionHold hold(this);
    m_type = UITYPE_SUPER_TEXT;
    m_textImage = MakePtr<dUIImage>(dPtr<dUIImage>(this));
    m_textImage->SetEventListener(MakePtr<U2>(dPtr<dUISuperText>(this)));
    // Must follow the creation of the text image: SetSize places the text, and PlaceText uses
    // m_textImage without a check.
    SetSize(100, 20);
}

dUISuperText::~dUISuperText() {
    m_parsed = nullptr;
    m_charRects = nullptr;
    m_linkObjects = nullptr;
    m_inlineObjects = nullptr;
    m_textImage = nullptr;
}

dPtr<dUIConfig> dUISuperText::GetConfigOrDefault() {
    const dPtr<dUIImageRoot> root = GetRoot();
    if (root) {
        dPtr<dUIConfig> config = root->GetConfig();
        if (config)
            return config;
    }
    return MakePtr<dUIConfig>();
}

// ---- Text ---------------------------------------------------------------------------------------

void dUISuperText::SetText(String text) {
    const dPtr<dUISuperText> self(this);
    // The base would store "" for the null String; parsing it would show "null".
    if (text.IsNull())
        text = "";
    // Has to come before the parse, which fills m_inlineObjects with the new text's objects;
    // afterwards it would dispose those.
    DisposeInlineObjects();
    if (GetStyle("NoSign"))
        m_parsed = PlainTextBuffer(text);
    else
        m_parsed = ParseMarkup(text);
    // The base keeps the text with its markup, which is what lets SetStyle and SetEditable parse
    // it again through SetText(GetText()).
    dUIImage::SetText(text);
    if (m_editable)
        m_textImage->SetSize(GetWidth(), GetHeight());
    RenderParsed(MakePtr<U3>(self));
}

void dUISuperText::Rerender() {
    if (!m_parsed)
        return;
    const dPtr<dUISuperText> self(this);
    if (m_editable)
        m_textImage->SetSize(GetWidth(), GetHeight());
    RenderParsed(MakePtr<U4>(self));
}

void dUISuperText::RenderParsed(dPtr<dInterface::dBitmapDataFunction> done) {
    // Held here: a renderer that answers at once may run listeners that set a new text.
    const dPtr<ConvertFormatBuffer> parsed = m_parsed;
    const dPtr<dUIImage> textImage = m_textImage;
    // The label's width limits the lines only with "AutoEnterLine"; otherwise -1 is passed.
    const int wrapWidth = GetStyle("AutoEnterLine") ? GetWidth() : -1;
    textImage->RenderText(m_editable, parsed->text, wrapWidth, std::move(done), parsed->runs,
                          m_wantCharRects ? 1 : 0, GetStyle("PassWord") ? 1 : 0);
}

dPtr<dUISuperText::ConvertFormatBuffer> dUISuperText::PlainTextBuffer(const String& text) {
    const dPtr<dUIConfig> config = GetConfigOrDefault();
    dPtr<dTextFormat> run = MakePtr<dTextFormat>();
    run->fontName = config->fontName;
    run->size = config->fontSize;
    run->textColor = config->textColor;
    run->edgeColor = config->edgeColor;
    run->runOption = 1;
    run->first = 0;
    // The end is exclusive: a text of three characters gives a run from 0 to 3.
    run->end = g_interface->StringLength(text);

    dPtr<ConvertFormatBuffer> result = MakePtr<ConvertFormatBuffer>();
    result->text = text;
    result->runs->Push(run);
    return result;
}

void dUISuperText::DisposeInlineObjects() {
    // Taken out first: a disposal may reach a listener that sets yet another text.
    const dPtr<dVector<dPtr<SpriteData>>> old = std::move(m_inlineObjects);
    if (!old)
        return;
    for (int i = 0; i < old->Count(); ++i) {
        const dPtr<SpriteData> record = old->At(i);
        // A record may have no object, when the factory knew no class for it.
        if (record && record->object)
            record->object->Dispose();
    }
}

// ---- Size, styles, alignment --------------------------------------------------------------------

void dUISuperText::SetSize(int width, int height) {
    if (width == GetWidth() && height == GetHeight())
        return;
    // The base takes the new size first, because both branches below read it back through GetWidth
    // and GetHeight.
    dUIImage::SetSize(width, height);
    // Line breaks depend on the width, and an editable text image takes the label's size, so both
    // need a new render. Otherwise only the alignment within the label changes.
    if (GetStyle("AutoEnterLine") || m_editable)
        Rerender();
    else
        PlaceText();
}

void dUISuperText::SetImageList(String) {}

void dUISuperText::SetStyle(String name, bool on) {
    // A name whose state stays the same also ends here, so no needless parse and render follow.
    if (!IsOneOf(name, {"NoSign", "AutoEnterLine", "AutoSetSize", "PassWord", "CanEdit",
                        "AutoLimitTextLength", "CanInputAND", "MultiLine"}) ||
        GetStyle(name) == on)
        return;
    dUIImage::SetStyle(name, on);
    // These two set the text again at once. The others only change the stored style; "NoSign", for
    // example, is read at the next SetText and "PassWord" at the next render.
    if (name.Equals("AutoSetSize") || name.Equals("AutoEnterLine"))
        SetText(GetText());
}

void dUISuperText::SetAlign(int flags, int index) {
    dUIImage::SetAlign(flags, index);
    // PlaceText reads the label's own flags, not the image's; it runs again when the render below
    // is answered.
    m_textImage->SetAlign(flags, index);
    Rerender();
}

void dUISuperText::SetEditable(bool on) {
    // Set before SetText, which reads it to size the text image and to choose the kind of render.
    m_editable = on;
    m_textImage->SetKeyEnabled(on);
    SetText(GetText());
    // Placed here as well, since the render's answer may come later or not at all.
    PlaceText();
}

// ---- Text image ---------------------------------------------------------------------------------

int dUISuperText::GetTextWidth() {
    return std::max(4, m_textImage->GetWidth());
}

int dUISuperText::GetTextHeight() {
    return std::max(4, m_textImage->GetHeight());
}

int dUISuperText::GetTextX() {
    return m_textImage->GetX();
}

int dUISuperText::GetTextY() {
    return m_textImage->GetY();
}

int dUISuperText::GetSelectionBegin() {
    return m_textImage->GetSpriteTextSelectionBegin();
}

int dUISuperText::GetSelectionEnd() {
    return m_textImage->GetSpriteTextSelectionEnd();
}

void dUISuperText::SetSelection(int begin, int end) {
    m_textImage->SetSpriteTextSelection(begin, end);
}

void dUISuperText::SetInputResult(int value) {
    m_textImage->SetInputResult(value);
}

void dUISuperText::SetSpriteOption(int value) {
    m_textImage->Reserved3(value);
}

void dUISuperText::OnTextImageEvent(dPtr<dUIEvent> event) {
    const dPtr<dUISuperText> self(this);
    // The child's event goes out again as the label's own, with its code and values unchanged.
    FireEvent(event->code, event->a, event->b, event->text, event->extra);
}
