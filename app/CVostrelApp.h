#pragma once

#include "Afx.h"

// The launcher's application object.
class CVostrelApp : public CWinApp {
public:
    CVostrelApp() = default;
    ~CVostrelApp() override = default;

    // Prepares the common controls and control hosting, then runs the main dialog modally;
    // answers FALSE, so the program ends when the dialog does.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CVostrelApp g_theApp;
