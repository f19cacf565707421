#pragma once

#include <string_view>

// What one timer tick makes of the browser's current address.
enum class AddressWatchAction {
    None,      // nothing changes
    LeaveGame, // clear the in-game flag; the layout stays
    EnterGame, // switch to the in-game layout with `server`
};

struct AddressWatchResult {
    AddressWatchAction action{AddressWatchAction::None};
    int server{0};
};

// In the in-game layout the home page address (at the start of the address) re-arms the switch.
// Otherwise the game-login prefix at the start switches, with the number after the address's
// last "=" (the whole address when it has none) read by WideStringToInt.
AddressWatchResult WatchAddress(std::wstring_view address, bool inGame);
