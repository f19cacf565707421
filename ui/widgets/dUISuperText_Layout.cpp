/*
 * Takes the renderer's answers and puts the text image, the inline objects and the link areas in
 * place. OnRenderDone keeps the character rectangles in m_charRects and ends in PlaceText, which
 * moves the text image first because the rest is placed relative to it. Once the last inline image
 * has reported its size, UpdateObjectSizes writes the sizes into the runs and renders again, so
 * the same path is taken a second time. Events of links and objects leave as events of the label.
 */
#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIEvent.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"

#include <algorithm>
#include <cstdint>

class dUISuperText::U5 : public EventRelay<dUISuperText, &dUISuperText::OnLinkEvent> {
public:
    using EventRelay::EventRelay;
};

// ---- Render done --------------------------------------------------------------------------------

void dUISuperText::OnRenderDone(dPtr<dObject> rects, bool loadObjects) {
    // Loading an image may run listeners that let go of the label; this keeps it alive to the end
    // of the method.
    const dPtr<dUISuperText> self(this);
    // Null when the renderer sent no rectangles or some other object; objects then stay where they
    // are and all link areas are hidden.
    m_charRects = dynamic_cast<dVector<dPtr<dRect>>*>(rects.Get());

    if (loadObjects && m_inlineObjects) {
        // A loaded image may end in a listener that sets a new text, which replaces these
        // records: the walk goes over a copy and stops there.
        const dPtr<ConvertFormatBuffer> parsed = m_parsed;
        const dVector<dPtr<SpriteData>> records(*m_inlineObjects);
        for (int i = 0; i < records.Count() && m_parsed == parsed && !IsDisposed(); ++i) {
            const dPtr<SpriteData> record = records.At(i);
            if (record && record->object && !record->file.IsNull())
                record->object->SetImageList(record->file);
        }
    }

    // Calls the base's SetSize directly: the label's own could render again, and that answer would
    // arrive here once more.
    if (GetStyle("AutoSetSize")) {
        // Wrapped text keeps the label's width, at least 4, and only the height follows the text.
        if (GetStyle("AutoEnterLine"))
            dUIImage::SetSize(std::max(4, GetWidth()), GetTextHeight());
        else
            dUIImage::SetSize(GetTextWidth(), GetTextHeight());
    }
    PlaceText();
}

// ---- Placement ----------------------------------------------------------------------------------

void dUISuperText::PlaceText() {
    // An editable text image is as large as the label, so there is nothing to align and it starts
    // at the padding.
    if (m_editable)
        m_textImage->SetPosition(PadLeft(), PadTop());
    else
        m_textImage->AlignIn(GetAlign(0), GetWidth(), GetHeight(), PadLeft(), PadTop());
    PlaceObjects();
    PlaceLinks();
}

// The rectangles are read directly here and in PlaceLinks: GetCharRect renders again when
// there are none, and a renderer that answers at once would place again without end.
void dUISuperText::PlaceObjects() {
    if (!m_inlineObjects || !m_charRects)
        return;
    const dPtr<dVector<dPtr<dRect>>> rects = m_charRects;
    const dVector<dPtr<SpriteData>> records(*m_inlineObjects);
    for (int i = 0; i < records.Count(); ++i) {
        const dPtr<SpriteData> record = records.At(i);
        if (!record || !record->object)
            continue;
        const dPtr<dRect> rect = rects->At(record->charIndex);
        if (!rect)
            continue;
        // Left edge on the placeholder's left, bottom on its bottom.
        record->object->SetPosition(
            ClampToInt(int64_t{GetTextX()} + rect->Left()),
            ClampToInt(int64_t{GetTextY()} + rect->Bottom() - record->object->GetHeight()));
    }
}

void dUISuperText::PlaceLinks() {
    const dPtr<dUISuperText> self(this);
    // Counts the hit objects taken so far over all runs; the objects from this index on are spare.
    int used = 0;
    const dPtr<ConvertFormatBuffer> parsed = m_parsed;
    const dPtr<dVector<dPtr<dRect>>> rects = m_charRects;
    if (parsed && rects) {
        const dVector<dPtr<dTextFormat>> runs(*parsed->runs);
        for (int r = 0; r < runs.Count(); ++r) {
            const dPtr<dTextFormat> run = runs.At(r);
            if (!run || !run->link)
                continue;
            dPtr<dRect> previous;
            dPtr<dUISuperTextUnderLineObj> segment;
            // The renderer may have returned fewer rectangles than the run has characters.
            const int end = std::min(run->end, rects->Count());
            for (int i = std::max(0, run->first); i < end; ++i) {
                const dPtr<dRect> rect = rects->At(i);
                // A character without a rectangle leaves previous as it was, so the next one can
                // still join the segment.
                if (!rect)
                    continue;
                // Characters spanning 10 to 18 and 18 to 26 with equal top and bottom share one
                // segment; a gap, a new line or another height starts the next.
                const bool continues = previous && rect->Left() == previous->Right() &&
                                       rect->Top() == previous->Top() &&
                                       rect->Bottom() == previous->Bottom();
                if (!continues) {
                    if (!m_linkObjects)
                        m_linkObjects = MakePtr<dVector<dPtr<dUISuperTextUnderLineObj>>>();
                    // Objects from earlier texts are used first, and a new one is made only when
                    // they run out.
                    if (m_linkObjects->Count() <= used)
                        m_linkObjects->Push(MakePtr<dUISuperTextUnderLineObj>(self));
                    segment = m_linkObjects->At(used);
                    ++used;
                    segment->SetVisible(true);
                    // Position, listener and tooltip are set anew because a reused object still
                    // has those of its former link.
                    segment->SetEventListener(MakePtr<U5>(self));
                    segment->SetPosition(ClampToInt(int64_t{GetTextX()} + rect->Left()),
                                         ClampToInt(int64_t{GetTextY()} + rect->Top()));
                    segment->SetCursorStyle(1);
                    segment->SetTooltip(run->linkText);
                }
                // The segment now reaches from its first character to this one.
                segment->SetSize(ClampToInt(int64_t{GetTextX()} + rect->Right() - segment->GetX()),
                                 ClampToInt(int64_t{rect->Bottom()} - rect->Top()));
                previous = rect;
            }
        }
    }
    if (!m_linkObjects)
        return;
    const dVector<dPtr<dUISuperTextUnderLineObj>> links(*m_linkObjects);
    // Spare areas are hidden but kept for a later text. Without a parse or rectangles, used is 0
    // and this hides them all.
    for (int k = used; k < links.Count(); ++k)
        links.At(k)->SetVisible(false);
}

dPtr<dRect> dUISuperText::GetCharRect(int index) {
    if (!m_charRects) {
        // The flag must be set before rendering, since RenderParsed passes it on; it stays set for
        // later renders.
        m_wantCharRects = true;
        Rerender();
    }
    // Still null when the renderer has not answered yet; a later call can then succeed.
    if (!m_charRects)
        return nullptr;
    const dPtr<dRect> rect = m_charRects->At(index);
    if (!rect)
        return nullptr;
    return MakePtr<dRect>(rect->Left(), rect->Top(), rect->Right(), rect->Bottom());
}

void dUISuperText::UpdateObjectSizes() {
    if (m_parsed && m_inlineObjects) {
        const dPtr<dVector<dPtr<dTextFormat>>> runs = m_parsed->runs;
        const dVector<dPtr<SpriteData>> records(*m_inlineObjects);
        for (int i = 0; i < records.Count(); ++i) {
            const dPtr<SpriteData> record = records.At(i);
            if (!record || !record->object)
                continue;
            const dPtr<dTextFormat> run = runs->At(record->runIndex);
            if (!run)
                continue;
            // The run describes the placeholder character, so the next render can leave room for
            // the object's real size.
            run->objectWidth = record->object->GetWidth();
            run->objectHeight = record->object->GetHeight();
        }
    }
    // Rerender, not SetText: a new parse would dispose the objects just measured and build them
    // afresh.
    Rerender();
}

// ---- Events of inline objects and links ---------------------------------------------------------

void dUISuperText::OnObjectEvent(dPtr<dUIEvent> event) {
    const dPtr<dUISuperText> self(this);
    const dPtr<dUIImage> sender = event->sender;
    switch (event->code) {
    case UIEVENT_IMAGE_READY:
        // Only the last object's report counts; the object's own event goes no further.
        if (--m_pendingLoads == 0) {
            // With three loads pending, the first two reports only count down and the third gets
            // here. The sizes go in before the label reports ready, so its listeners do not run
            // ahead of them.
            UpdateObjectSizes();
            Fire(UIEVENT_IMAGE_READY, 0, 0);
        }
        return;
    case UIEVENT_TOOLTIP: {
        // The object's tooltip replaces the event's own extra value, and stays null without a
        // sender.
        dPtr<dObject> tooltip;
        if (sender)
            tooltip = sender->GetTooltip().Clone();
        FireEvent(event->code, event->a, event->b, event->text, tooltip);
        return;
    }
    default:
        // The extra value is the object's user data, by which a listener can tell the objects
        // apart.
        FireEvent(event->code, event->a, event->b, event->text,
                  sender ? sender->GetUserData() : nullptr);
        return;
    }
}

// The link text travels as the link object's tooltip.
void dUISuperText::OnLinkEvent(dPtr<dUIEvent> event) {
    const dPtr<dUISuperText> self(this);
    switch (event->code) {
    case UIEVENT_LEFT_DOWN:
    case UIEVENT_LEFT_UP: {
        const String linkText = event->sender ? event->sender->GetTooltip() : String("");
        // A link sends these codes in place of the plain button ones, so listeners see no left
        // press or release from it.
        FireEvent(event->code == UIEVENT_LEFT_DOWN ? UIEVENT_LINK_PRESS : UIEVENT_LINK_RELEASE,
                  event->a, event->b, linkText, nullptr);
        return;
    }
    case UIEVENT_MOUSE_OVER:
    case UIEVENT_MOUSE_OUT:
        // Only the two hover events depend on the label's mouse setting here; presses and the
        // other events pass regardless.
        if (!IsMouseEnabled())
            return;
        break;
    default:
        break;
    }
    FireEvent(event->code, event->a, event->b, event->text, event->extra);
}
