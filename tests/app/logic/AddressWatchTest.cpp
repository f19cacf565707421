/*
 * Checks how WatchAddress turns a browser address and the in-game flag into an action and a server
 * number. One table-driven test covers both layouts, with addresses built from the program's own
 * home page and game-login constants. A second test checks the form of those constants and of the
 * forum address: scheme, host and the forum's final blank. The table relies on part of that form,
 * since one row replaces the first four letters of the login prefix.
 */
#include "AddressWatch.h"
#include "WebAddresses.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

const std::wstring kHome = kHomePageAddress;
const std::wstring kLogin = kGameLoginPrefix;

// One address with the layout it is seen in and the expected answer. The server is compared for
// each action, so rows that expect None or LeaveGame also require 0.
struct WatchCase {
    const char* name;
    std::wstring address;
    bool inGame;
    AddressWatchAction action;
    int server;
};

// The number is read from the text after the last equals sign. "x=1=2=30" therefore gives 30,
// while "?sid=15&t=x#top" leaves "x#top", which has no leading digits and gives 0. Numbers outside
// the range of int end at INT_MAX or INT_MIN. A number that can't be read still enters the game,
// with server 0.
const WatchCase kWatchCases[] = {
    // Launcher layout: the game-login prefix at the start switches.
    {"server after the last equals", kLogin + L"?a=3&sid=12", false, AddressWatchAction::EnterGame,
     12},
    {"prefix without equals", kLogin + L"12", false, AddressWatchAction::EnterGame, 0},
    {"the prefix alone", kLogin, false, AddressWatchAction::EnterGame, 0},
    {"equals at the end", kLogin + L"?sid=", false, AddressWatchAction::EnterGame, 0},
    {"last of several equals", kLogin + L"x=1=2=30", false, AddressWatchAction::EnterGame, 30},
    {"negative server", kLogin + L"?sid=-4", false, AddressWatchAction::EnterGame, -4},
    {"plus sign", kLogin + L"?sid=+8", false, AddressWatchAction::EnterGame, 8},
    {"leading blanks", kLogin + L"?sid=  \t7", false, AddressWatchAction::EnterGame, 7},
    {"a later parameter without digits", kLogin + L"?sid=15&t=x#top", false,
     AddressWatchAction::EnterGame, 0},
    {"junk after the digits", kLogin + L"?t=x&sid=15abc", false, AddressWatchAction::EnterGame, 15},
    {"no digits", kLogin + L"?sid=abc", false, AddressWatchAction::EnterGame, 0},
    {"overflow", kLogin + L"?sid=99999999999", false, AddressWatchAction::EnterGame, INT_MAX},
    {"negative overflow", kLogin + L"?sid=-99999999999", false, AddressWatchAction::EnterGame,
     INT_MIN},
    {"prefix not at the start", L"http://other.example.org/?next=" + kLogin + L"?sid=3", false,
     AddressWatchAction::None, 0},
    {"prefix cut short", kLogin.substr(0, kLogin.size() - 1), false, AddressWatchAction::None, 0},
    {"prefix in other case", L"HTTP" + kLogin.substr(4) + L"?sid=3", false,
     AddressWatchAction::None, 0},
    {"blank before the prefix", L" " + kLogin + L"?sid=3", false, AddressWatchAction::None, 0},
    {"no address", L"", false, AddressWatchAction::None, 0},
    {"home page in the launcher layout", kHome, false, AddressWatchAction::None, 0},
    // In-game layout: only the home page at the start matters, and it re-arms the switch.
    {"home page while in game", kHome, true, AddressWatchAction::LeaveGame, 0},
    {"home page with a query while in game", kHome + L"?from=game", true,
     AddressWatchAction::LeaveGame, 0},
    {"home page not at the start", L"x" + kHome, true, AddressWatchAction::None, 0},
    {"game login while in game", kLogin + L"?sid=5", true, AddressWatchAction::None, 0},
    {"no address while in game", L"", true, AddressWatchAction::None, 0},
};

TEST(AddressWatchTest, WhatATickMakesOfTheAddress) {
    for (const WatchCase& c : kWatchCases) {
        // Names the row in a failure message, as all rows share the same two expectations.
        SCOPED_TRACE(c.name);
        const AddressWatchResult result = WatchAddress(c.address, c.inGame);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.server, c.server);
    }
}

TEST(AddressWatchTest, AddressesUseReservedHostsAndTheForumKeepsItsFinalBlank) {
    const std::wstring forum = kForumPageAddress;
    // The check of the last character but one needs two characters. With fewer, the unsigned
    // subtraction would wrap, so the test stops here.
    ASSERT_GE(forum.size(), 2u);
    EXPECT_EQ(forum.back(), L' ');
    EXPECT_NE(forum[forum.size() - 2], L' ');
    // find gives the first match and ".html " has 6 characters, so the extension occurs once, at
    // the very end with its blank.
    EXPECT_EQ(forum.find(L".html "), forum.size() - 6);

    for (const std::wstring& address : {kHome, kLogin, forum}) {
        SCOPED_TRACE(testing::PrintToString(address));
        // Skips the three characters of "://" to reach the host, which runs to the next slash.
        const size_t host = address.find(L"://") + 3;
        const std::wstring name = address.substr(host, address.find(L'/', host) - host);
        const std::wstring reserved = L"example.com";
        // Keeps the subtraction below from wrapping when a host is shorter than the reserved name.
        ASSERT_GE(name.size(), reserved.size());
        EXPECT_EQ(name.substr(name.size() - reserved.size()), reserved);
        // The reserved name must be the whole host or follow a dot. "game.example.com" has 16
        // characters, so index 16 - 11 - 1 = 4 is the dot and it passes; "notexample.com" has a
        // "t" there and fails.
        EXPECT_TRUE(name.size() == reserved.size() ||
                    name[name.size() - reserved.size() - 1] == L'.');
    }
    // rfind from position 0 can only match at the start, which makes it a prefix test.
    EXPECT_EQ(kHome.rfind(L"https://", 0), 0u);
    EXPECT_EQ(kLogin.rfind(L"http://", 0), 0u);
    EXPECT_EQ(forum.rfind(L"http://", 0), 0u);
}

} // namespace
