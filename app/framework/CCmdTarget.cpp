/*
 * Finds handlers by walking message maps from the object's own class towards its bases, and runs
 * the one found for a command. The virtual GetMessageMap picks the first table; baseMap leads to
 * the next.
 */
#include "CCmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(UINT commandId) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, commandId);
    if (!entry)
        return FALSE;
    entry->handler(this, commandId, 0);
    return TRUE;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT commandId) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->baseMap ? map->baseMap() : nullptr) {
        // Only a null handler ends a table, so every real row needs one.
        for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->handler; ++entry) {
            if (entry->message == message && entry->commandId == commandId)
                return entry;
        }
    }
    return nullptr;
}
