#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Gives the tests a browser control to host: the end-to-end tests' stand-in control, which
// OleCreate(CLSID_WebBrowser) finds through an activation context (a manifest beside the test
// program), so nothing is written to the registry. Its call record goes to a file in the
// working folder.
class StandInControl {
public:
    // The host makes a control only when it initialises OLE on its thread: each test with a
    // control runs on a fresh thread, with the stand-in's activation context active there.
    static void RunOnFreshThread(const std::function<void()>& body);

    // The stand-in's log from `from` (a byte offset); LogSize() before a step, LogSince() after.
    static size_t LogSize();
    static std::string LogSince(size_t from);
    // Appends a line to the stand-in's command file; Pump() lets its view carry it out.
    static void Command(const std::string& line);
    // Runs the thread's messages until `done` holds or about five seconds have passed.
    static bool PumpUntil(const std::function<bool()>& done);
};
