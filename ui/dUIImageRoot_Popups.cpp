#include "dUIImageRoot.h"

#include "dUIEvent.h"

// Until the menu class exists no pop-up can be registered, so these have nothing to act on.
int dUIImageRoot::ShowModal(dPtr<dUIMenuComboBox>) {
    return 0;
}
void dUIImageRoot::OnPopupEvent(dPtr<dUIEvent>) {}
void dUIImageRoot::ClosePopups(dPtr<dUIMenuComboBox>) {
    UpdateModalLayer();
}
void dUIImageRoot::RemovePopup(dPtr<dUIMenuComboBox>) {}
