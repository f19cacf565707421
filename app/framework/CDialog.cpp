#include "CDialog.h"

#include "Afx.h"
#include "CWinApp.h"

#include <utility>

namespace {

// The dialog whose window DoModal is creating, until the creation hook has bound it.
CDialog* g_dialogBeingCreated = nullptr;
HHOOK g_creationHook = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal() {
    const HWND owner = FindOwner();
    m_modalResult = -1;
    m_continueModal = true;

    g_dialogBeingCreated = this;
    g_creationHook =
        SetWindowsHookExW(WH_CBT, &CDialog::CreationHook, nullptr, GetCurrentThreadId());
    const HWND window =
        CreateDialogParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId), owner,
                           &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    // Still armed when no window was made at all (no such template).
    DisarmCreationHook();
    if (!window) {
        m_continueModal = false;
        return -1;
    }
    // The dialog manager has shown a template that says WS_VISIBLE; any other dialog shows now,
    // unless OnInitDialog ended it. A place that OnInitDialog chose is kept.
    if (m_continueModal && m_hWnd && !IsWindowVisible(m_hWnd)) {
        if (owner && !m_movedByInitDialog)
            CenterWindow();
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
    }

    bool ownerDisabled = false;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }
    RunModalLoop();

    // Hidden first, so activation goes back to the enabled owner rather than elsewhere.
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (ownerDisabled)
        EnableWindow(owner, TRUE);
    if (owner && m_hWnd && GetActiveWindow() == m_hWnd)
        SetActiveWindow(owner);
    // Its owned pop-up windows go with it.
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    return m_modalResult;
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_modalResult = result;
    m_continueModal = false;
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST)
        return FALSE;
    if (!m_hWnd || (message->hwnd != m_hWnd && !IsChild(m_hWnd, message->hwnd)))
        return FALSE;
    return IsDialogMessageW(m_hWnd, message);
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// The dialog manager's side: only WM_INITDIALOG, whose parameter is the object. Everything else
// reaches the object through its window procedure first.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    RECT before{}, after{};
    GetWindowRect(window, &before);
    const BOOL result = dialog->OnInitDialog();
    // Gone when OnInitDialog destroyed the window; then nothing is shown anyway.
    dialog->m_movedByInitDialog =
        GetWindowRect(window, &after) && (after.left != before.left || after.top != before.top);
    return result;
}

// Binds the first window created after DoModal arms the hook, the dialog itself, and disarms at
// once, so windows that OnCreate makes are left alone.
LRESULT CALLBACK CDialog::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = g_creationHook;
    if (code != HCBT_CREATEWND || !g_dialogBeingCreated)
        return CallNextHookEx(hook, code, wParam, lParam);
    std::exchange(g_dialogBeingCreated, nullptr)
        ->SubclassCreatedWindow(reinterpret_cast<HWND>(wParam));
    const LRESULT result = CallNextHookEx(hook, code, wParam, lParam);
    DisarmCreationHook();
    return result;
}

void CDialog::DisarmCreationHook() {
    g_dialogBeingCreated = nullptr;
    if (g_creationHook)
        UnhookWindowsHookEx(std::exchange(g_creationHook, nullptr));
}

HWND CDialog::FindOwner() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWnd* mainWindow = AfxGetMainWnd();
    return mainWindow && mainWindow != this ? mainWindow->m_hWnd : nullptr;
}

void CDialog::RunModalLoop() {
    // The window may also go away under the loop (DestroyWindow from a handler).
    while (m_continueModal && m_hWnd) {
        MSG message{};
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            m_modalResult = -1;
            return;
        }
        if (got == -1) {
            m_modalResult = -1;
            return;
        }
        if (!PreTranslateMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
