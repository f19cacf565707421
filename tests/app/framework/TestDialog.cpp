/*
 * Runs a test's code inside a dialog's message handlers and keeps a text log of the messages that
 * arrive. The message map routes each message to a handler, which typically appends a line to the
 * shared event list and passes the message on to CDialog. Creation and position changes also write
 * a closing line that starts with a slash, so lines between the two were recorded while that
 * handler was still running. After the dialog ends, a test filters the list with EventsOf.
 */
#include "TestDialog.h"

#include <sstream>

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

std::vector<std::string> TestDialog::EventsOf(const std::vector<std::string>& kinds) const {
    std::vector<std::string> out;
    for (const std::string& event : events) {
        // An event without a blank is its own kind: find gives npos and substr then takes the
        // whole line, so "paint" matches "paint".
        const std::string kind = event.substr(0, event.find(' '));
        for (const std::string& wanted : kinds) {
            // The search goes on after a match, so a kind listed twice returns its events twice.
            if (kind == wanted)
                out.push_back(event);
        }
    }
    return out;
}

void TestDialog::RecordMouse(const char* kind, UINT flags, POINT point) {
    Record(std::string(kind) + ' ' + std::to_string(flags) + ' ' + std::to_string(point.x) + ' ' +
           std::to_string(point.y));
}

int TestDialog::OnCreate(CREATESTRUCT* createStruct) {
    std::ostringstream line;
    line << "create popup=" << ((createStruct->style & WS_POPUP) != 0);
    Record(line.str());
    // A failed default creation ends here: the hook does not run and no "/create" line is written.
    if (CDialog::OnCreate(createStruct) == -1)
        return -1;
    const int answer = onCreate ? onCreate(*this) : 0;
    Record("/create");
    return answer;
}

BOOL TestDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    Record(std::string("initdialog visible=") + (IsWindowVisible(m_hWnd) ? "1" : "0"));
    // The watchdog starts before the hook, so it also covers a dialog whose hook sets up no
    // ending. It fires after 10000 milliseconds.
    SetTimer(m_hWnd, kWatchdogTimer, 10000, nullptr);
    if (onInitDialog)
        onInitDialog(*this);
    return TRUE;
}

void TestDialog::OnSysCommand(UINT id, LPARAM lParam) {
    std::ostringstream line;
    // std::hex stays set on the stream, so lParam is written in hexadecimal too: id 0xF060 with
    // lParam 16 gives "syscommand f060 10".
    line << "syscommand " << std::hex << id << ' ' << lParam;
    Record(line.str());
    CDialog::OnSysCommand(id, lParam);
}

void TestDialog::OnPaint() {
    Record("paint");
    CDialog::OnPaint();
}

HCURSOR TestDialog::OnQueryDragIcon() {
    Record("querydragicon");
    return dragIcon;
}

void TestDialog::OnTimer(UINT_PTR id) {
    // The watchdog's own tick is taken before recording, so it neither appears among the events
    // nor reaches onTimer.
    if (id == kWatchdogTimer) {
        EndDialog(kTimedOut);
        return;
    }
    Record("timer " + std::to_string(id));
    if (onTimer)
        onTimer(*this, id);
    CDialog::OnTimer(id);
}

void TestDialog::OnMouseMove(UINT flags, POINT point) {
    RecordMouse("mousemove", flags, point);
    CDialog::OnMouseMove(flags, point);
}

void TestDialog::OnLButtonDown(UINT flags, POINT point) {
    RecordMouse("lbuttondown", flags, point);
    CDialog::OnLButtonDown(flags, point);
}

void TestDialog::OnLButtonUp(UINT flags, POINT point) {
    RecordMouse("lbuttonup", flags, point);
    CDialog::OnLButtonUp(flags, point);
}

void TestDialog::OnSize(UINT type, int cx, int cy) {
    Record("size " + std::to_string(type) + ' ' + std::to_string(cx) + ' ' + std::to_string(cy));
    CDialog::OnSize(type, cx, cy);
}

void TestDialog::OnWindowPosChanged(WINDOWPOS* position) {
    // The "shown" line comes before the "poschanged" line of the same message.
    if (position->flags & SWP_SHOWWINDOW)
        Record("shown");
    Record("poschanged " + std::to_string(position->x) + ' ' + std::to_string(position->y) + ' ' +
           std::to_string(position->cx) + ' ' + std::to_string(position->cy));
    if (onWindowPosChanged)
        onWindowPosChanged(*this);
    // The default handling of this message in Windows is what sends WM_SIZE, so a "size" line can
    // land between "poschanged" and "/poschanged".
    CDialog::OnWindowPosChanged(position);
    Record("/poschanged");
}
