/*
 * Turns one browser address and the layout flag into an action, keeping no state of its own, so it
 * is the caller that must update the flag.
 */
#include "AddressWatch.h"

#include "WebAddresses.h"
#include "WideStringToInt.h"

namespace {

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

AddressWatchResult WatchAddress(std::wstring_view address, bool inGame) {
    if (inGame) {
        if (StartsWith(address, kHomePageAddress))
            return {AddressWatchAction::LeaveGame, 0};
        return {};
    }
    if (!StartsWith(address, kGameLoginPrefix))
        return {};
    const size_t equals = address.rfind(L'=');
    // An address ending in "=12" gives server 12; one without "=" is parsed from its leading "h"
    // and gives 0.
    const std::wstring_view number =
        equals == std::wstring_view::npos ? address : address.substr(equals + 1);
    return {AddressWatchAction::EnterGame, WideStringToInt(number)};
}
