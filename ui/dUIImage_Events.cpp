// Events: the record, the effective event id and delivery to a widget's own listener or, through
// the root, to the root's listener.
#include "dUIEvent.h"
#include "dUIImage.h"
#include "dUIImageRoot.h"

dPtr<dUIEvent> dUIEvent::Init(int eventId, int eventCode, int valueA, int valueB, String eventText,
                              dPtr<dUIImage> eventSender, dPtr<dObject> eventExtra) {
    id = eventId;
    code = eventCode;
    a = valueA;
    b = valueB;
    text = std::move(eventText);
    sender = std::move(eventSender);
    extra = std::move(eventExtra);
    return dPtr<dUIEvent>(this);
}

void dUIImage::SetEventListener(dPtr<dUIEventFun> listener) {
    m_listener = std::move(listener);
}

dPtr<dUIImage::dUIEventFun> dUIImage::GetEventListener() {
    return m_listener;
}

void dUIImage::SetEventId(int id) {
    m_eventId = id;
}

int dUIImage::GetEventId() {
    return m_eventId;
}

int dUIImage::GetEffectiveEventId() {
    for (dUIImage* node = this; node; node = node->m_parent.Get())
        if (node->m_eventId != 0)
            return node->m_eventId;
    return 0;
}

void dUIImage::Fire(int code, int a, int b) {
    FireEvent(code, a, b, "", nullptr);
}

void dUIImage::FireEvent(int code, int a, int b, String text, dPtr<dObject> extra) {
    if (GetType() == UITYPE_ROOT)
        return;
    // The listener may dispose the widget or replace itself while it runs.
    const dPtr<dUIImage> self(this);
    const dPtr<dUIImageRoot> root = GetRoot();
    const int id = GetEffectiveEventId();
    if (const dPtr<dUIEventFun> listener = m_listener) {
        const dPtr<dUIEvent> event = MakePtr<dUIEvent>();
        listener->OnEvent(event->Init(id, code, a, b, std::move(text), self, std::move(extra)));
        return;
    }
    // Widgets that only inherit the root's id never reach the root's listener.
    if (root && id != root->GetEventId())
        root->RelayEvent(id, code, a, b, std::move(text), std::move(extra));
}
