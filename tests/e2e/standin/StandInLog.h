#pragma once

#include <windows.h>

#include <string>

// The stand-in's call record: one UTF-8 line per call, appended to the file that the variable
// STANDIN_BROWSER_LOG names (nothing is written without it). Calls into the host are logged as
// "site." or "events." lines with the host's answer. The file is opened for every line so a
// test can read it while the program runs.
void LogLine(const std::wstring& line);

std::wstring Format(const wchar_t* format, ...);
// "0x80004001"
std::wstring HresultText(HRESULT result);
// "(0,0)-(644,419)", or "null"
std::wstring RectText(const RECT* rect);
// The name of the interfaces the stand-in knows of, else the GUID in braces.
std::wstring InterfaceName(REFIID riid);

// The command file that the variable STANDIN_BROWSER_COMMANDS names; empty without it.
std::wstring CommandFilePath();
