#pragma once

#include <string_view>

// The decimal number at the start of the text, read as a wide string stream reads an int:
// leading white space (tab, line feed, vertical tab, form feed, carriage return, blank) skipped,
// an optional sign, then ASCII digits up to the first other character. A number beyond the int
// range gives the nearest limit; no number at all gives 0.
int WideStringToInt(std::wstring_view text);
