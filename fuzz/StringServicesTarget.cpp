// The character services (length, character at, code at) and the byte search on arbitrary
// bytes. Input: a character index (signed byte), a search start (signed byte), the text, a NUL
// byte, the needle.
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "TextConversion.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every character before the text's length is a non-empty piece of it, in order; none after.
void CheckCharacters(dInterface& platform, const String& text) {
    const int length = platform.StringLength(text);
    const std::string bytes = text.CStr();
    FUZZ_CHECK(length >= 0 && size_t(length) <= bytes.size());

    std::string joined;
    std::vector<std::string> characters;
    for (int i = 0; i < length; ++i) {
        const String c = platform.StringCharAt(text, i);
        FUZZ_CHECK(!c.IsNull() && std::strlen(c.CStr()) > 0);
        characters.push_back(c.CStr());
        joined += c.CStr();
        const std::u16string units = Utf8ToUtf16(c.CStr());
        FUZZ_CHECK(platform.StringCharCodeAt(text, i, 0) == (units.empty() ? 0 : units[0]));
    }
    FUZZ_CHECK(bytes.compare(0, joined.size(), joined) == 0);
    for (int i : {-1000, -1, length, length + 1}) {
        FUZZ_CHECK(std::strlen(platform.StringCharAt(text, i).CStr()) == 0);
        FUZZ_CHECK(platform.StringCharCodeAt(text, i, 0) == 0);
    }

    // The answers do not depend on what the offset cache holds: backwards on a fresh copy
    // (the cache is built by the first question), and once more on the warm text.
    const String copy(text);
    for (int i = length - 1; i >= 0; --i) {
        FUZZ_CHECK(characters[size_t(i)] == platform.StringCharAt(copy, i).CStr());
        FUZZ_CHECK(characters[size_t(i)] == platform.StringCharAt(text, i).CStr());
    }
    FUZZ_CHECK(platform.StringLength(copy) == length);
}

void CheckSearch(dInterface& platform, const String& text, const String& needle, int start) {
    const std::string haystack = text.CStr(), wanted = needle.CStr();
    const int at = platform.StringIndexOf(text, needle, start);
    if (at >= 0) {
        FUZZ_CHECK(at >= start && size_t(at) + wanted.size() <= haystack.size());
        FUZZ_CHECK(haystack.compare(size_t(at), wanted.size(), wanted) == 0);
    } else {
        FUZZ_CHECK(at == -1);
        if (start >= 0 && size_t(start) <= haystack.size())
            FUZZ_CHECK(haystack.find(wanted, size_t(start)) == std::string::npos);
    }
    // String::IndexOf searches from the start; the empty text finds nothing.
    const int first = text.IndexOf(needle);
    if (haystack.empty())
        FUZZ_CHECK(first == -1);
    else
        FUZZ_CHECK(first == platform.StringIndexOf(text, needle, 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dInterface& platform = PlatformForFuzzing();
    if (size < 2)
        return 0;
    const int index = int8_t(data[0]);
    const int start = int8_t(data[1]);
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t nul = rest.find('\0');
    const String text(rest.substr(0, nul));
    const String needle(nul == std::string::npos ? std::string() : rest.substr(nul + 1));

    CheckCharacters(platform, text);
    // The character at a chosen index, straight after construction (an empty cache).
    const String fresh(text);
    const String c = platform.StringCharAt(fresh, index);
    FUZZ_CHECK((index >= 0 && index < platform.StringLength(text)) == (std::strlen(c.CStr()) > 0));
    CheckSearch(platform, text, needle, start);
    // The null String reads as "null" in every service.
    CheckSearch(platform, String(), needle, start);
    CheckSearch(platform, text, String(), start);
    FUZZ_CHECK(platform.StringLength(String()) == 4);
    return 0;
}
