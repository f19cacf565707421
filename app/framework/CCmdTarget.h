#pragma once

#include "MessageMap.h"

// The base of everything with a message map: the window classes and the application.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the ON_COMMAND handler for the command from this object's map or its bases'.
    // FALSE when none of them has one.
    BOOL OnCmdMsg(UINT commandId);

protected:
    // The table of this class: empty, the end of every chain.
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for the message (and, for WM_COMMAND, the command id), searching the
    // object's own class first and then each base class; null when there is none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT commandId) const;
};
