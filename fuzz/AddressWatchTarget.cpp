// The address watch over any wide text. Input: a flag byte (bit 0: in the in-game layout), then
// the address as UTF-16 code units, little-endian (an odd last byte is dropped). Checked against
// a plain reference parse, and the number reading also against a wide string stream where the
// text is plain ASCII (whose reading every library agrees on).
#include "AddressWatch.h"
#include "FuzzCheck.h"
#include "WebAddresses.h"
#include "WideStringToInt.h"

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Reads the digits as text and compares that with the limits, rather than accumulating.
int ReferenceInt(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    std::string digits;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
        digits += char(text[i++]);
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        return 0;
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return negative ? INT_MIN : INT_MAX;
    const long long value = std::stoll(digits);
    return int(negative ? -value : value);
}

bool ReferenceStartsWith(const std::wstring& text, const wchar_t* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size() || text[i] != prefix[i])
            return false;
    }
    return true;
}

AddressWatchResult ReferenceWatch(const std::wstring& address, bool inGame) {
    if (inGame) {
        return ReferenceStartsWith(address, kHomePageAddress)
                   ? AddressWatchResult{AddressWatchAction::LeaveGame, 0}
                   : AddressWatchResult{};
    }
    if (!ReferenceStartsWith(address, kGameLoginPrefix))
        return {};
    size_t start = 0;
    for (size_t i = 0; i < address.size(); ++i) {
        if (address[i] == L'=')
            start = i + 1;
    }
    return {AddressWatchAction::EnterGame, ReferenceInt(address.substr(start))};
}

bool IsPlainAscii(const std::wstring& text) {
    for (wchar_t c : text) {
        if (!IsBlank(c) && (c < 0x20 || c > 0x7E))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const bool inGame = data[0] & 1;
    std::wstring address;
    for (size_t i = 1; i + 1 < size; i += 2)
        address += wchar_t(data[i] | data[i + 1] << 8);

    const int number = WideStringToInt(address);
    FUZZ_CHECK(number == ReferenceInt(address));
    if (IsPlainAscii(address)) {
        std::wistringstream stream(address);
        int streamed = 0;
        stream >> streamed;
        FUZZ_CHECK(number == streamed);
    }

    const AddressWatchResult result = WatchAddress(address, inGame);
    const AddressWatchResult expected = ReferenceWatch(address, inGame);
    FUZZ_CHECK(result.action == expected.action);
    FUZZ_CHECK(result.server == expected.server);
    return 0;
}
