// UTF-8 to UTF-16 and back on arbitrary bytes, and UTF-16 to UTF-8 and back on arbitrary units.
#include "FuzzCheck.h"
#include "TextConversion.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The converters read NUL-terminated texts; the bytes after a NUL are never seen.
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::unique_ptr<char16_t[]> buffer;
    int byteCount = -1;
    const bool decoded = Utf8ToUtf16Buffer(bytes.c_str(), buffer, byteCount);
    const std::u16string units = Utf8ToUtf16(bytes.c_str());
    if (decoded) {
        FUZZ_CHECK(buffer && byteCount >= 2 && byteCount % 2 == 0);
        const size_t written = size_t(byteCount) / 2 - 1;
        FUZZ_CHECK(written <= std::strlen(bytes.c_str()));
        FUZZ_CHECK(buffer[written] == 0);
        // The wide text stops at the first 0 unit (C0 80 decodes to one).
        FUZZ_CHECK(units == std::u16string(buffer.get()));
    } else {
        FUZZ_CHECK(units.empty());
    }

    // Every unit re-encodes one at a time and decodes back to itself.
    const std::string encoded = Utf16ToUtf8(units);
    FUZZ_CHECK(encoded.size() <= 3 * units.size());
    FUZZ_CHECK(Utf8ToUtf16(encoded.c_str()) == units);

    // The same input read as units: encoding, then decoding, gives them back.
    std::u16string wide(size / 2, u'\0');
    std::memcpy(&wide[0], data, wide.size() * 2);
    wide.resize(std::u16string(wide.c_str()).size());
    int encodedCount = -1;
    const std::unique_ptr<char[]> wideEncoded = Utf16ToUtf8Buffer(wide.c_str(), encodedCount);
    FUZZ_CHECK(encodedCount >= 0 && size_t(encodedCount) == std::strlen(wideEncoded.get()));
    FUZZ_CHECK(Utf16ToUtf8(wide) == std::string(wideEncoded.get()));
    FUZZ_CHECK(Utf8ToUtf16(wideEncoded.get()) == wide);
    return 0;
}
