#pragma once

#include "CWnd.h"

// A dialog made from a dialog template and run modally by DoModal.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the dialog from its template and runs its message loop until EndDialog, the
    // dialog manager's IDOK or IDCANCEL, or WM_QUIT (posted again for the loop outside); then
    // destroys the window. Answers the id the dialog ended with, or -1 when the window could
    // not be made (OnCreate answering -1, for instance) or on WM_QUIT.
    //
    // Order of events: OnCreate (the object is bound to the window before WM_NCCREATE), then
    // OnInitDialog, then the window shows: by the dialog manager if its template says
    // WS_VISIBLE, else here, unless OnInitDialog called EndDialog; a dialog shown here that has
    // an owner and that OnInitDialog did not move is first centred over its owner. Windows that
    // OnCreate makes stay unbound. The owner is the parent, else the application's main window
    // unless that is this dialog; the loop disables the owner and enables it again at the end.
    INT_PTR DoModal();

    // WM_INITDIALOG. The base answers TRUE: the dialog manager gives the first control focus.
    virtual BOOL OnInitDialog();

    // Ends the modal loop with the result once the current message has been handled.
    void EndDialog(int result);

    // Keyboard messages of the dialog and its controls go to IsDialogMessageW: Enter sends
    // IDOK (or the default button's id), Escape IDCANCEL.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // IDOK and IDCANCEL end the dialog with their id.
    void OnOK();
    void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    static void DisarmCreationHook();
    HWND FindOwner() const;
    void RunModalLoop();

    UINT m_templateId{0};
    CWnd* m_pParentWnd{nullptr};
    bool m_continueModal{false};
    int m_modalResult{-1};
    bool m_movedByInitDialog{false};
};
