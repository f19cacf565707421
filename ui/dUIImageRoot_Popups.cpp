#include "dUIImageRoot.h"

#include "EventRelay.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIMenuComboBox.h"

// Every event of a modal pop-up comes here instead of to its own listener.
class dUIImageRoot::U1 : public EventRelay<dUIImageRoot, &dUIImageRoot::OnPopupEvent> {
public:
    using EventRelay::EventRelay;
};

namespace {

int IndexOf(const dUIImageRoot::PopupList& popups, const dUIImage* popup) {
    for (int i = 0; i < popups.Count(); ++i)
        if (popups.At(i).Get() == popup)
            return i;
    return -1;
}

} // namespace

int dUIImageRoot::ShowModal(dPtr<dUIMenuComboBox> popup) {
    if (!popup)
        return 0;
    dPtr<dUIImageRoot> self(this);
    // Registered already: its saved listener is the one to give back, not the relay below.
    if (IndexOf(*m_popups, popup.Get()) < 0) {
        m_popups->Push(popup);
        popup->savedListener = popup->GetEventListener();
        popup->SetEventListener(MakePtr<U1>(self));
    }
    UpdateModalLayer();
    return popup->GetEventId();
}

void dUIImageRoot::OnPopupEvent(dPtr<dUIEvent> event) {
    if (!event || event->code != UIEVENT_POPUP_CLOSE)
        return;
    dPtr<dUIMenuComboBox> popup(dynamic_cast<dUIMenuComboBox*>(event->sender.Get()));
    if (!popup)
        return;
    dPtr<dUIImageRoot> self(this);
    popup->SetEventListener(popup->savedListener);
    // Out of the list before its listener hears of the close: it has had its answer, and a
    // later close of all must not send it a second one.
    const int index = IndexOf(*m_popups, popup.Get());
    if (index >= 0)
        m_popups->RemoveAt(index);
    popup->FireEvent(UIEVENT_POPUP_CLOSE, event->a, event->b, event->text, event->extra);
    popup->Dispose();
    UpdateModalLayer();
}

void dUIImageRoot::ClosePopups(dPtr<dUIMenuComboBox> popup) {
    dPtr<dUIImageRoot> self(this);
    if (!popup) {
        // Pop-ups that a listener opens meanwhile are not part of this close and stay
        // registered.
        const PopupList closing = *m_popups;
        for (int i = 0; i < closing.Count(); ++i)
            if (dPtr<dUIMenuComboBox> entry = closing.At(i))
                entry->Fire(UIEVENT_POPUP_CLOSE, -1, 0);
        for (int i = 0; i < closing.Count(); ++i)
            if (dPtr<dUIMenuComboBox> entry = closing.At(i))
                entry->Dispose();
        for (int i = 0; i < closing.Count(); ++i) {
            const int index = IndexOf(*m_popups, closing.At(i).Get());
            if (index >= 0)
                m_popups->RemoveAt(index);
        }
    } else if (IndexOf(*m_popups, popup.Get()) >= 0) {
        popup->Fire(UIEVENT_POPUP_CLOSE, -1, 0);
    }
    UpdateModalLayer();
}

void dUIImageRoot::RemovePopup(dPtr<dUIMenuComboBox> popup) {
    const int index = IndexOf(*m_popups, popup.Get());
    if (index >= 0)
        m_popups->RemoveAt(index);
}
