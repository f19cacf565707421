#!/usr/bin/python3
"""End-to-end: the browser host in a pop-up control window over a layered owner, under Wine.

Runs BrowserHostProgram with the stand-in browser control registered for CLSID_WebBrowser in
the e2e prefix. Checks the stand-in's call record (creation, in-place activation with the
host's answers, event connection, navigation to the given address), scripts page navigations
through the stand-in's command file and reads them back through GetControlWindowUrl, resizes
the control window as the launcher's two layouts do, and checks on the screen, in each layout
and after the restore, that the pop-up lies above its layered owner exactly over its rectangle.
"""

import argparse
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

TITLE = "Browser host test"
HOME = "https://www.example.com/client/brak-v4/index.html"
LOGIN = "http://www.example.com/client/gamelogin/game/214/server/?from=test&server=12"
# StandInView.h and BrowserHostProgram.cpp.
STANDIN_COLOUR = (0xD0, 0x38, 0xB0)
OWNER_COLOUR = (0x20, 0x3C, 0x78)
# Screen rows of the stand-in's address text, which the colour checks stay below.
TEXT_ROWS = 30
SETTLE_SECONDS = 10

E_NOINTERFACE = "0x80004002"
E_NOTIMPL = "0x80004001"
S_OK = "0x00000000"
S_FALSE = "0x00000001"


class Files:
    def __init__(self, work_dir):
        self.log = os.path.join(work_dir, "standin-log.txt")
        self.standin_commands = os.path.join(work_dir, "standin-commands.txt")
        self.host_commands = os.path.join(work_dir, "host-commands.txt")
        self.addresses = os.path.join(work_dir, "addresses.txt")
        for path in (self.log, self.standin_commands, self.host_commands, self.addresses):
            if os.path.exists(path):
                os.remove(path)
            if path != self.log and path != self.addresses:
                open(path, "w").close()


def read_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except OSError:
        return []


def append(path, line):
    with open(path, "a", encoding="utf-8") as f:
        f.write(line + "\n")


def find_in_order(lines, patterns, start=0):
    """The index after the last match when each regex matches a line after the previous one's,
    else None."""
    at = start
    for pattern in patterns:
        regex = re.compile(pattern)
        while at < len(lines) and not regex.search(lines[at]):
            at += 1
        if at == len(lines):
            return None
        at += 1
    return at


def expect_log(s, files, what, patterns, start=0, timeout=20):
    """Waits until the stand-in's log holds the patterns in order; returns the index after."""
    found = [None]

    def probe():
        found[0] = find_in_order(read_lines(files.log), patterns, start)
        return found[0] is not None

    try:
        s.wait_for(what, probe, timeout)
    except harness.HarnessError:
        lines = read_lines(files.log)
        raise harness.CheckFailed("the stand-in's log lacks %s: expected in order\n  %s\n"
                                  "log from line %d:\n  %s" %
                                  (what, "\n  ".join(patterns), start,
                                   "\n  ".join(lines[start:start + 60])))
    s.check(True, "the stand-in's log shows %s" % what)
    return found[0]


def wait_address(s, files, address):
    want = 'address="%s"' % address
    s.wait_for("the address %r read through GetControlWindowUrl" % address,
               lambda: read_lines(files.addresses)[-1:] == [want], timeout=20)
    s.check(True, "GetControlWindowUrl gives %r" % address)


def hexwindow(window):
    return "0x%08X" % window


def expect_rect(s, tool, window, rect, what):
    s.wait_for("%s at %s" % (what, rect), lambda: tool.rect(window) == rect, timeout=15)
    s.check(True, "%s is at %s" % (what, rect))


def expect_on_screen(s, tool, name, owner, popup):
    """The stand-in's colour fills the pop-up's rectangle on the screen and the owner's colour
    lies around it: the pop-up is above its layered owner, exactly where Windows puts it."""
    ox, oy, ow, oh = tool.rect(owner)
    px, py, pw, ph = tool.rect(popup)
    inside = [(px + pw // 2, py + ph // 2), (px + 2, py + TEXT_ROWS + 2),
              (px + pw - 1, py + TEXT_ROWS + 2), (px + 2, py + ph - 1), (px + pw - 1, py + ph - 1)]
    outside = [(px - 1, py + ph // 2), (px + pw, py + ph // 2), (px + pw // 2, py - 1),
               (ox + 3, oy + 3)]
    # Only the points that lie on the owner and on the screen.
    outside = [(x, y) for x, y in outside
               if ox <= x < ox + ow and oy <= y < oy + oh and 0 <= x < 1920 and 0 <= y < 1080]
    if py + ph < oy + oh and py + ph < 1080:
        outside.append((px + pw // 2, py + ph))
    s.move(1919, 1079)
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        shot = s.screenshot(name)
        wrong = [("inside", p, shot.pixel(*p)) for p in inside
                 if shot.pixel(*p) != STANDIN_COLOUR]
        wrong += [("outside", p, shot.pixel(*p)) for p in outside
                  if shot.pixel(*p) != OWNER_COLOUR]
        if not wrong:
            break
        if time.monotonic() > deadline:
            raise harness.CheckFailed(
                "%s: the pop-up does not show over its owner: %s (stand-in %s, owner %s)" %
                (name, wrong, STANDIN_COLOUR, OWNER_COLOUR))
        time.sleep(0.3)
    s.check(True, "%s: the stand-in's colour fills the pop-up (%d, %d, %d x %d) above the "
            "owner's" % (name, px, py, pw, ph))
    s.check(tool.above(popup, owner), "%s: the pop-up lies above its owner" % name)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--standin", required=True)
    parser.add_argument("--wintool", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--timeout", type=int, default=300)
    parser.add_argument("-v", "--verbose", action="store_true")
    options = parser.parse_args(argv)

    os.makedirs(options.work_dir, exist_ok=True)
    files = Files(options.work_dir)
    try:
        with harness.Session(options.work_dir, options.prefix, options.timeout,
                             options.verbose) as s:
            tool = s.wintool(options.wintool)
            s.register_standin_browser(options.standin)
            program = s.run(options.exe, [HOME, os.path.basename(files.host_commands),
                                          os.path.basename(files.addresses)],
                            env={"STANDIN_BROWSER_LOG": harness.windows_path(files.log),
                                 "STANDIN_BROWSER_COMMANDS":
                                     harness.windows_path(files.standin_commands)})

            # --- the windows ---
            owners = s.wait_for("the owner window", lambda: tool.find(title=TITLE), 30,
                                interval=0.3, process=program)
            s.check(len(owners) == 1, "one owner window")
            owner = owners[0]
            s.wait_for("the owner turning layered",
                       lambda: tool.info(owner)["exstyle"] & harness.WS_EX_LAYERED, 30,
                       interval=0.3, process=program)
            popups = tool.find(cls="ControlClass", owner=owner)
            s.check(len(popups) == 1, "one ControlClass window owned by the owner: %s" % popups)
            popup = popups[0]
            info = tool.info(popup)
            s.check(info["title"] == "Control Window", "the pop-up's title is 'Control Window'")
            # The system adds WS_CLIPSIBLINGS to every top-level window.
            plain = info["style"] & ~(harness.WS_VISIBLE | harness.WS_CLIPSIBLINGS)
            s.check(plain == harness.WS_POPUP and info["visible"],
                    "the pop-up is a visible plain WS_POPUP (style 0x%08X)" % info["style"])
            s.check(info["exstyle"] == 0, "the pop-up has no extended style (0x%08X)" %
                    info["exstyle"])
            s.check(tool.rect(owner) == (100, 50, 1379, 702), "the owner is where it was made")
            s.check(tool.rect(popup) == (554, 253, 644, 419),
                    "the pop-up covers (454, 203)-(1098, 622) of the owner")

            # --- creation, activation, connection and the first navigation ---
            at = expect_log(s, files, "the control's creation and activation", [
                r"^IOleObject::GetMiscStatus ",
                r"^IPersistStorage::InitNew storage=set -> ",
                r"^IOleObject::DoVerb verb=-5 index=0 parent=%s site=set rect=\(0,0\)-\(644,419\)$"
                % hexwindow(popup),
                r"^  site\.QueryInterface iid=IOleInPlaceSite -> %s$" % S_OK,
                r"^  site\.CanInPlaceActivate -> %s$" % S_OK,
                r"^  site\.GetWindow -> %s window=%s$" % (S_OK, hexwindow(popup)),
                r"^  site\.OnInPlaceActivate -> %s$" % S_OK,
                r"^  site\.GetWindowContext -> %s frame=set document=null "
                r"position=\(0,0\)-\(644,419\) clip=\(0,0\)-\(644,419\) info\.cb=20 mdi=0 "
                r"frameWindow=%s accelerators=0$" % (S_OK, hexwindow(owner)),
                r"^  frame\.GetWindow -> %s window=%s$" % (S_OK, hexwindow(popup)),
                r"^  site\.QueryInterface iid=IDocHostUIHandler -> %s$" % S_OK,
                r"^  site\.GetHostInfo -> %s cbSize=20 flags=12 doubleClick=0$" % S_OK,
                r"^IOleObject::DoVerb -> %s " % S_OK,
                r"^QueryInterface iid=IConnectionPointContainer -> %s$" % S_OK,
                r"^IConnectionPointContainer::FindConnectionPoint iid=DWebBrowserEvents2 -> %s$"
                % S_OK,
                r"^  sink\.QueryInterface iid=DWebBrowserEvents2 -> %s$" % E_NOINTERFACE,
                r"^  sink\.QueryInterface iid=IDispatch -> %s$" % S_OK,
                r"^IConnectionPoint::Advise -> %s$" % S_OK,
                r'^IWebBrowser2::Navigate2 flags=null target=null postData=null headers=null '
                r'url="%s"$' % re.escape(HOME),
                r"^  events\.BeforeNavigate2 -> %s$" % E_NOTIMPL,
                r"^  events\.NavigateComplete2 -> %s$" % E_NOTIMPL,
                r"^  events\.DocumentComplete -> %s$" % E_NOTIMPL,
            ])
            lines = read_lines(files.log)
            s.check(any(re.match(r"^IOleObject::SetClientSite site=set -> ", line)
                        for line in lines), "the control got the host as its client site")
            s.check(any(re.match(r"^QueryInterface iid=IRunnableObject -> %s$" % E_NOINTERFACE,
                                 line) for line in lines),
                    "OleCreate asked for IRunnableObject and was refused")
            wait_address(s, files, HOME)
            expect_on_screen(s, tool, "launcher-layout", owner, popup)

            # --- a page navigates, then the control answers no address ---
            append(files.standin_commands, "navigate " + LOGIN)
            at = expect_log(s, files, "the scripted navigation and its events", [
                r"^command navigate %s$" % re.escape(LOGIN),
                r"^  events\.BeforeNavigate2 -> %s$" % E_NOTIMPL,
                r"^  events\.NavigateComplete2 -> %s$" % E_NOTIMPL,
                r"^  events\.DocumentComplete -> %s$" % E_NOTIMPL,
                r'^IWebBrowser2::get_LocationURL -> %s url="%s"$' % (S_OK, re.escape(LOGIN)),
            ], start=at)
            wait_address(s, files, LOGIN)
            append(files.standin_commands, "no-address")
            at = expect_log(s, files, "an address answered with S_FALSE", [
                r"^command no-address$",
                r"^IWebBrowser2::get_LocationURL -> %s url=null$" % S_FALSE,
            ], start=at)
            wait_address(s, files, "")
            append(files.standin_commands, "address")
            wait_address(s, files, LOGIN)

            # --- the in-game layout: the owner covers the screen, the browser its frame ---
            append(files.host_commands, "bounds 0 0 1920 1080")
            append(files.host_commands, "rect 13 31 1907 1027")
            expect_rect(s, tool, popup, (13, 31, 1894, 996), "the pop-up in the in-game layout")
            at = expect_log(s, files, "the control resized in pixels to the new rectangle", [
                r"^IOleObject::SetExtent aspect=1 size=1894x996 -> ",
                r"^IOleInPlaceObject::SetObjectRects position=\(0,0\)-\(1894,996\) "
                r"clip=\(0,0\)-\(1894,996\) -> ",
            ], start=at)
            expect_on_screen(s, tool, "in-game-layout", owner, popup)

            # --- restored: the owner at the background's size, centred ---
            append(files.host_commands, "bounds 270 189 1379 702")
            append(files.host_commands, "rect 13 31 1366 649")
            expect_rect(s, tool, popup, (283, 220, 1353, 618), "the pop-up after the restore")
            at = expect_log(s, files, "the control resized for the restore", [
                r"^IOleObject::SetExtent aspect=1 size=1353x618 -> ",
                r"^IOleInPlaceObject::SetObjectRects position=\(0,0\)-\(1353,618\) ",
            ], start=at)
            expect_on_screen(s, tool, "restored", owner, popup)

            # --- the owner moves: the pop-up follows ---
            append(files.host_commands, "bounds 300 120 1379 702")
            expect_rect(s, tool, popup, (313, 151, 1353, 618), "the pop-up after a move")
            expect_on_screen(s, tool, "moved", owner, popup)

            append(files.host_commands, "refresh")
            expect_log(s, files, "the reload", [
                r'^IWebBrowser2::Refresh url="%s" -> ' % re.escape(LOGIN)], start=at)

            append(files.host_commands, "quit")
            code = program.wait(15)
            s.check(code == 0, "the program ended with exit code 0 (got %d)" % code)
        return 0
    except harness.HarnessError as error:
        print("FAILED: %s" % error)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
