#pragma once

#include "Afx.h"

// The About box of the system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    DECLARE_MESSAGE_MAP()
};
