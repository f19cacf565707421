// Text, tag, attributes, styles, the cursor style, tooltips and drawing text into the widget.
#include "dUIImage.h"

#include "dUIImageBitmapData.h"

// ---- Callback objects ---------------------------------------------------------------------------

// The delayed call that shows the tooltip, run by the root a few frames after the pointer came.
class dUIImage::U14 : public dUIImage::ShowTooltipFun {
public:
    explicit U14(dPtr<dUIImage> widget) : m_widget(std::move(widget)) {}
    void Run() override {
        const dPtr<dUIImage> w = m_widget;
        if (w->m_disposed || w->m_tooltip.IsNull() || !w->m_hovered)
            return;
        w->FireEvent(UIEVENT_TOOLTIP, 0, w->GetType(), "show", MakePtr<String>(w->m_tooltip));
        // A listener that disposed the widget leaves no owner behind.
        if (!w->m_disposed)
            g_tooltipOwner = w;
    }
    bool IsFor(const dUIImage* widget) const { return m_widget.Get() == widget; }

private:
    dPtr<dUIImage> m_widget;
};

// Passes the platform's notice that the sprite's text is finished on to the caller's callback.
class dUIImage::U4 : public dInterface::dBitmapDataFunction {
public:
    explicit U4(dPtr<dInterface::dBitmapDataFunction> callback) : m_callback(std::move(callback)) {}
    void OnBitmapData(dPtr<dObject> a, dPtr<dObject> b) override {
        if (const dPtr<dInterface::dBitmapDataFunction> callback = m_callback)
            callback->OnBitmapData(std::move(a), std::move(b));
    }

private:
    dPtr<dInterface::dBitmapDataFunction> m_callback;
};

// The text's bitmap is finished: the widget takes its size and shows it again, then the
// caller's callback hears of it.
class dUIImage::U5 : public dInterface::dBitmapDataFunction {
public:
    U5(dPtr<dUIImage> widget, dPtr<dInterface::dBitmapDataFunction> callback)
        : m_widget(std::move(widget)), m_callback(std::move(callback)) {}
    void OnBitmapData(dPtr<dObject> a, dPtr<dObject> b) override {
        const dPtr<dUIImage> w = m_widget;
        const dPtr<dInterface::dBitmapDataFunction> callback = m_callback;
        if (const dPtr<dUIImageBitmapData> bitmap = w->m_bitmap) {
            w->SetSize(bitmap->GetWidth(), bitmap->GetHeight());
            w->SetBitmap(bitmap);
        }
        if (callback)
            callback->OnBitmapData(std::move(a), std::move(b));
    }

private:
    dPtr<dUIImage> m_widget;
    dPtr<dInterface::dBitmapDataFunction> m_callback;
};

// ---- Text and tag -------------------------------------------------------------------------------

void dUIImage::SetText(String text) {
    m_text = text.IsNull() ? String("") : std::move(text);
}

String dUIImage::GetText() {
    return m_text;
}

void dUIImage::SetTextIfChanged(String text) {
    if (text.IsNull())
        text = "";
    // Text widgets re-render on every SetText; an unchanged text is left alone.
    if (!text.Equals(GetText()))
        SetText(std::move(text));
}

void dUIImage::SetTextKey(String key) {
    m_textKey = key;
    SetTextIfChanged(GetAttribute(std::move(key)));
}

String dUIImage::GetTextKey() {
    return m_textKey.IsNull() ? String("") : m_textKey;
}

void dUIImage::SetTag(String tag) {
    m_tag = std::move(tag);
}

String dUIImage::GetTag() {
    return m_tag.IsNull() ? String("") : m_tag;
}

// ---- Attributes and styles ----------------------------------------------------------------------

void dUIImage::SetAttribute(String key, String value) {
    if (!m_attributes)
        m_attributes = MakePtr<dMap<String, String>>();
    m_attributes->Set(std::move(key), std::move(value));
}

String dUIImage::GetAttribute(String key) {
    if (!m_attributes)
        return "";
    // The read enters a missing key with the null String, which reads as the empty text.
    String value = m_attributes->Get(std::move(key));
    return value.IsNull() ? String("") : value;
}

void dUIImage::SetStyle(String name, bool on) {
    m_styles->Set(std::move(name), on);
}

bool dUIImage::GetStyle(String name) {
    // The read enters a name never set, with false.
    return m_styles->Get(std::move(name));
}

// ---- Cursor -------------------------------------------------------------------------------------

void dUIImage::SetCursorStyle(int style) {
    if (style == m_cursorStyle)
        return;
    m_cursorStyle = style;
    dSprite::SetCursorStyle(style);
}

int dUIImage::GetCursorStyle() {
    return m_cursorStyle;
}

// ---- Tooltips -----------------------------------------------------------------------------------

void dUIImage::SetTooltip(String tooltip) {
    // The hide's listener may dispose the widget; the text is stored after it returns.
    const dPtr<dUIImage> self(this);
    if (!m_tooltip.IsNull() && tooltip.IsNull() && g_tooltipOwner == self)
        HideTooltip();
    m_tooltip = std::move(tooltip);
}

String dUIImage::GetTooltip() {
    return m_tooltip;
}

dPtr<dUIImage::ShowTooltipFun> dUIImage::MakeTooltipCall() {
    return MakePtr<U14>(dPtr<dUIImage>(this));
}

bool dUIImage::IsOwnTooltipCall(const dPtr<ShowTooltipFun>& call) const {
    const U14* own = dynamic_cast<const U14*>(call.Get());
    return own && own->IsFor(this);
}

void dUIImage::HideTooltip() {
    const dPtr<dUIImage> self(this);
    if (g_tooltipOwner == self)
        g_tooltipOwner = nullptr;
    FireEvent(UIEVENT_TOOLTIP, 0, 0, "hide", MakePtr<String>(m_tooltip));
}

// ---- Drawing text -------------------------------------------------------------------------------

void dUIImage::RenderText(bool onSprite, String text, int a,
                          dPtr<dInterface::dBitmapDataFunction> callback, dPtr<dObject> extra,
                          int c, int d) {
    const dPtr<dUIImage> self(this);
    if (onSprite) {
        m_bitmap = nullptr;
        SetBitmap(nullptr);
        SetSpriteText(GetAlign(0), std::move(text), a, c, MakePtr<U4>(std::move(callback)),
                      std::move(extra), d);
        return;
    }
    ClearSpriteText();
    if (!m_bitmap)
        m_bitmap = MakePtr<dUIImageBitmapData>();
    const dPtr<dUIImageBitmapData> bitmap = m_bitmap;
    // The platform leaves the bitmap of an empty text as it was: the old text would stay.
    if (text.Equals(""))
        bitmap->Create(0, 0, 0);
    bitmap->DrawTextLine(GetAlign(0), std::move(text), a, c, MakePtr<U5>(self, std::move(callback)),
                         std::move(extra));
    SetSize(bitmap->GetWidth(), bitmap->GetHeight());
    SetBitmap(bitmap);
}
