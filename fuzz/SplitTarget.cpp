// Split on arbitrary bytes. Input: the text, a NUL byte, the delimiter.
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "Split.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlatformForFuzzing();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    const String text(input.substr(0, nul));
    const String delimiter(nul == std::string::npos ? std::string() : input.substr(nul + 1));

    const dPtr<dMap<Integer, String>> parts = Split(text, delimiter);
    FUZZ_CHECK(parts && parts->Length() >= 1);
    // The parts are numbered 0 to n - 1 and are cut from the text: together they are never
    // longer than it.
    std::vector<bool> seen(size_t(parts->Length()), false);
    size_t bytes = 0;
    for (const auto& entry : *parts) {
        const int key = entry.first.Value();
        FUZZ_CHECK(key >= 0 && key < parts->Length() && !seen[size_t(key)]);
        seen[size_t(key)] = true;
        FUZZ_CHECK(!entry.second.IsNull());
        bytes += std::strlen(entry.second.CStr());
    }
    FUZZ_CHECK(bytes <= std::strlen(text.CStr()));
    return 0;
}
