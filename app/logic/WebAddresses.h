#pragma once

// The launcher's web addresses. The host names are reserved example.com names.

// The launcher page of the game's site: the embedded browser's first page; seeing it again in
// the in-game layout re-arms the switch.
inline constexpr wchar_t kHomePageAddress[] =
    L"https://launcher.example.com/client/brak-v4/index.html";
// The game-login service: an address starting with it carries the chosen server after its last
// "=" and switches to the in-game layout.
inline constexpr wchar_t kGameLoginPrefix[] =
    L"http://www.example.com/client/gamelogin/game/214/server/";
// A board of the game's forum, opened in the user's own browser. The final blank is part of it:
// the shell request receives the address with it.
inline constexpr wchar_t kForumPageAddress[] = L"http://bbs.example.com/forum-1090-1.html ";
