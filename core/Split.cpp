/*
 * Walks the text once, comparing platform character codes with the delimiter's and gathering the
 * current part until a match or the end closes it.
 */
#include "Split.h"

#include "dInterface.h"

#include <vector>

dPtr<dMap<Integer, String>> Split(const String& text, const String& delimiter) {
    dInterface& platform = *g_interface;
    dPtr<dMap<Integer, String>> parts = MakePtr<dMap<Integer, String>>();

    const int n = platform.StringLength(delimiter);
    if (n <= 0) {
        // Nothing to cut at; the walk below would never advance.
        parts->Set(Integer(0), text);
        return parts;
    }
    // The delimiter's codes are fetched once, as every text position is compared with them.
    std::vector<int> codes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        codes[static_cast<size_t>(i)] = platform.StringCharCodeAt(delimiter, i, 1);

    const int length = platform.StringLength(text);
    String part("");
    int key = 0;
    int p = 0;
    // Includes p == length, so the end closes a part too: "a," cut at "," gives "a" at p = 1 and
    // "" at p = 2.
    while (p <= length) {
        bool atDelimiter = true;
        for (int i = 0; i < n && atDelimiter; ++i)
            atDelimiter =
                platform.StringCharCodeAt(text, p + i, 1) == codes[static_cast<size_t>(i)];
        if (atDelimiter || p == length) {
            parts->Set(Integer(key++), part);
            part = "";
            p += atDelimiter ? n : 1;
        } else {
            // Character by character, so multi-byte characters stay whole.
            part.Append(text.CharAt(p));
            ++p;
        }
    }
    return parts;
}
