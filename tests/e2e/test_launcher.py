#!/usr/bin/python3
"""End-to-end: the unmodified launcher under Wine, with the stand-in browser control.

Each session (--session) starts the launcher in the e2e prefix on a private Xvfb display and
drives it with the pointer and with posted keys and system commands (without a window manager
focus is unreliable), checking windows as Windows sees them (the window helper), the stand-in's
call record, the screen against the frames of the expected-frames program, and the exit code.

  start  a launch watched from its start (never a plain window); caption, geometry, pop-up,
         the stand-in's record, the first frame, skin buttons and their hover images, the
         About box (the system menu's command) seen, centred and readable, its four ways out,
         the launcher's mouse after it; Enter
  mouse  dragging the window, a press on a button released elsewhere, Escape; the minimise
         button and the system's restore, the quit button; Alt+F4
  game   the scripted login and the in-game layout, its buttons and their hover images,
         restore and maximise, the forum, the reload, home then login again, the minimise
         button, the exit question (seen over the browser, readable) with Cancel then OK;
         the hide button
  soak   random moves, presses and drags off the buttons that end, hide or minimise, in both
         layouts, failing if the program dies
"""

import argparse
import os
import random
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
import launcher as lx  # noqa: E402
import test_present as present  # noqa: E402

# Skin buttons: (window x, y, width, height, normal image, hover image).
LAUNCHER_BUTTONS = {
    5: (1115, 148, 31, 31, "btns.png", "btnson.png"),
    6: (1083, 148, 31, 31, "btnc.png", "btncon.png"),
}
# The frame's buttons after the switch on the 1920 x 1080 screen; 7 to 9 move by ten pixels
# after a later resize.
GAME_BUTTONS = {
    7: (1838, 0, 27, 30, "btnmin.png", "btnminon.png"),
    8: (1862, 0, 24, 30, "btnmax.png", "btnmaxon.png"),
    9: (1886, 0, 24, 30, "btnclose.png", "btncloseon.png"),
    10: (1644, 2, 92, 31, "btn_09.png", "btnon_09.png"),
    11: (1736, 2, 92, 31, "btn_10.png", "btnon_10.png"),
}
LAUNCHER_BROWSER = (454, 203, 1098, 622)
# Off every button: where the pointer rests while the screen is read.
AWAY = (1919, 1079)
# Off the launcher layout's buttons on an opaque part of the background, as the expected frames
# have it: where the window is transparent, Wine passes the pointer through to the root.
LAUNCHER_AWAY = (700, 150)
# The same on the frame's title bar in the in-game layout.
GAME_AWAY = (1000, 20)


class Test:
    def __init__(self, s, options):
        self.s = s
        self.options = options
        self.tool = s.wintool(options.wintool)
        self.frames = lx.ExpectedFrames(s, options.expected_frames)
        s.register_standin_browser(options.standin)

    def start(self, name):
        return lx.Launcher(self.s, self.tool, self.options.exe, name)

    def click_button(self, launcher, spec, what):
        x, y = launcher.button_centre(*spec[:4])
        launcher.wait_shown_at(x, y, what)
        self.s.log("click %s" % what)
        self.s.click(x, y)

    def rest_pointer(self, launcher=None, away=None):
        """The pointer off the window. With a launcher, first over its point `away` (window
        coordinates, off the buttons), so a button that was left hovered (the window moved or
        changed under the pointer) hears the pointer leave."""
        if launcher:
            x, y, _, _ = launcher.rect()
            self.s.move(x + away[0], y + away[1])
            # Wine keeps only the last of the pointer moves waiting in the queue: give this one
            # time to arrive before the pointer leaves the window.
            time.sleep(0.3)
        self.s.move(*AWAY)

    def hover(self, launcher, index, spec, frame_name, away):
        """The pointer over the button: the expected hover frame, the hover image's opaque
        pixels; then the pointer goes to `away` (window coordinates), as the frames had it."""
        x, y = launcher.button_centre(*spec[:4])
        self.s.move(x, y)
        shot = lx.expect_frame(self.s, launcher, frame_name, self.frames.frame(frame_name))
        wx, wy, _, _ = launcher.rect()
        lx.expect_skin_pixels(self.s, shot, lx.SkinImage(spec[5]), wx + spec[0], wy + spec[1],
                              "button %d hovered" % index, launcher.popup_rect())
        self.rest_pointer(launcher, away)


# ---------------------------------------------------------------------------------------------
# Sessions
# ---------------------------------------------------------------------------------------------


def startup_shows_no_plain_window(t):
    """From the launch until the skin shows, the main window is never seen without its first
    frame: neither by its style, looked at from inside Wine as often as it can be by the startup
    timer (which starts this launcher and closes it), nor on the screen, in screenshots taken as
    fast as they come. A screen without the window is allowed, also with the browser's pop-up
    alone: it is shown a few milliseconds before the window."""
    s = t.s
    frame = t.frames.frame("launcher")
    s.move(*AWAY)
    watch = s.run(t.options.startup_timer,
                  ["--watch", "3000", harness.windows_path(t.options.exe)], name="startup-watch")
    # The window at (0, 0) by its template, the pop-up over the browser's rectangle.
    region = (0, 0, frame.width, frame.height)
    popup = (LAUNCHER_BROWSER[0], LAUNCHER_BROWSER[1], LAUNCHER_BROWSER[2] - LAUNCHER_BROWSER[0],
             LAUNCHER_BROWSER[3] - LAUNCHER_BROWSER[1])
    skin = lx.blank(frame.rgb(), frame.width, popup)
    nothing = bytes(len(skin))
    shots = empty = 0
    plain = None
    deadline = time.monotonic() + 30
    while True:
        shot = s.grab(region)
        shots += 1
        seen = lx.blank(shot.rgb, frame.width, popup)
        if seen == skin:
            break
        if seen != nothing:
            plain = shots
            shot.save_png(os.path.join(s.work_dir, "startup-plain-window.png"))
            break
        empty += 1
        if time.monotonic() > deadline or not watch.running():
            raise harness.CheckFailed("no screenshot showed the skin (%d taken)" % shots)
    code = watch.wait(lx.EXIT_SECONDS)
    report = watch.stdout().strip()
    s.log("startup timer: %s; screenshots: %d, %d without the window, then %s" %
          (report, shots, empty, "the skin" if plain is None else "a plain window"))
    s.check(code == 0, "looked at from its start, the main window was never visible without "
            "the layered style (startup timer: %s)" % report)
    s.check(plain is None, "%d screenshots from the launch: %d without the window, then the "
            "skin%s" % (shots, empty, "" if plain is None else
                        "; but screenshot %d shows the window neither absent nor with its skin "
                        "(kept as startup-plain-window.png)" % plain))


def session_start(t):
    s, tool = t.s, t.tool
    startup_shows_no_plain_window(t)
    launcher = t.start("start")
    info = launcher.info()
    s.check(info["title"] == lx.CAPTION, "the caption is %r" % lx.CAPTION)
    s.check((info["width"], info["height"]) == (1379, 702) and
            (info["client_width"], info["client_height"]) == (1379, 702),
            "the window has the background's size, 1379 x 702 (%d x %d)" %
            (info["width"], info["height"]))
    s.check(info["style"] & harness.WS_POPUP and info["style"] & lx.WS_SYSMENU and
            not info["style"] & lx.WS_CAPTION,
            "a pop-up with a system menu and no caption bar (style 0x%08X)" % info["style"])
    s.check(info["exstyle"] & lx.WS_EX_APPWINDOW, "it has a taskbar button (WS_EX_APPWINDOW)")
    s.check(info["visible"] and not info["zoomed"] and not info["iconic"],
            "visible, neither zoomed nor minimised")
    popup = launcher.info(launcher.popup)
    s.check(popup["title"] == "Control Window" and popup["class"] == "ControlClass",
            "the pop-up is the control window")
    launcher.expect_popup_over(LAUNCHER_BROWSER, "launcher layout")

    launcher.expect_log("the control's creation, activation and the home page", [
        r"^IOleObject::GetMiscStatus ",
        r"^IPersistStorage::InitNew storage=set -> ",
        r"^IOleObject::DoVerb verb=-5 index=0 parent=%s site=set rect=\(0,0\)-\(644,419\)$" %
        lx.host.hexwindow(launcher.popup),
        r"^  site\.CanInPlaceActivate -> %s$" % lx.host.S_OK,
        r"^  site\.GetWindowContext -> %s frame=set document=null position=\(0,0\)-\(644,419\) "
        r"clip=\(0,0\)-\(644,419\) info\.cb=20 mdi=0 frameWindow=%s accelerators=0$" %
        (lx.host.S_OK, lx.host.hexwindow(launcher.window)),
        r"^  site\.GetHostInfo -> %s cbSize=20 flags=12 doubleClick=0$" % lx.host.S_OK,
        r"^IConnectionPoint::Advise -> %s$" % lx.host.S_OK,
        r'^IWebBrowser2::Navigate2 flags=null target=null postData=null headers=null url="%s"$'
        % lx.re.escape(lx.HOME),
        r'^IWebBrowser2::get_LocationURL -> %s url="%s"$' % (lx.host.S_OK,
                                                            lx.re.escape(lx.HOME)),
    ])

    t.rest_pointer()
    frame = t.frames.frame("launcher")
    shot = lx.expect_frame(s, launcher, "launcher", frame, keep_as="layout-launcher.png")
    # The comparison itself: one bit of one pixel is found, and nothing else.
    x, y, w, h = launcher.rect()
    spoilt = bytearray(frame.rgb())
    spoilt[(20 * w + 30) * 3] ^= 1
    s.check(lx.frame_differences(launcher, bytes(spoilt), shot) == [(30, 20)],
            "the frame comparison finds one wrong pixel")
    for index, spec in sorted(LAUNCHER_BUTTONS.items()):
        lx.expect_skin_pixels(s, shot, lx.SkinImage(spec[4]), x + spec[0], y + spec[1],
                              "button %d at rest" % index)
    for index, spec in sorted(LAUNCHER_BUTTONS.items()):
        t.hover(launcher, index, spec, "launcher-hover-%d" % index, LAUNCHER_AWAY)
    lx.expect_frame(s, launcher, "launcher-after-hover", frame)

    about_box(t, launcher)

    tool.key(launcher.window, harness.VK_RETURN)
    launcher.wait_exit("Enter")


def expect_over_browser(t, launcher, dialog, what):
    """The dialog's visible part lies inside the browser's pop-up: were the pop-up above it, the
    screen would show the stand-in's colour instead."""
    px, py, pw, ph = launcher.popup_rect()
    client, _ = lx.dialog_layout(t.tool, dialog)
    t.s.check(px <= client[0] and client[0] + client[2] <= px + pw and
              py <= client[1] and client[1] + client[3] <= py + ph,
              "%s lies over the browser's pop-up" % what)


def about_box(t, launcher):
    """The About item of the system menu (the menu itself lives in the launcher's process): the
    box is seen, centred over the launcher and above the browser, across ticks too, with its
    Chinese texts; each way of closing it gives the launcher back, which then takes the mouse."""
    s, tool = t.s, t.tool
    caption = lx.TEXTS["LAUNCHER_ABOUT_CAPTION"]
    endings = (("OK", lambda box: tool.command(box, harness.IDOK)),
               ("Escape", lambda box: tool.key(box, harness.VK_ESCAPE)),
               ("Enter", lambda box: tool.key(box, harness.VK_RETURN)),
               ("the close box", lambda box: tool.syscommand(box, harness.SC_CLOSE)))
    for index, (name, end) in enumerate(endings):
        first = index == 0
        tool.post(launcher.window, harness.WM_SYSCOMMAND, lx.IDM_ABOUTBOX, 0)
        about = s.wait_for("the About box", lambda: tool.find(title=caption), 20,
                           process=launcher.process)[0]
        s.wait_for("the About box visible", lambda: launcher.info(about)["visible"], 10)
        if first:
            s.check(launcher.info(about)["owner"] == launcher.window,
                    "the About box is the launcher's")
            s.check(not launcher.info()["enabled"],
                    "the launcher waits while the About box is open")
            children = tool.child_windows(about)
            texts = [c["text"] for c in children]
            for key in ("LAUNCHER_ABOUT_VERSION", "LAUNCHER_ABOUT_COPYRIGHT"):
                s.check(lx.TEXTS[key] in texts, "the About box says %r" % lx.TEXTS[key])
            s.check((harness.IDOK, "Button", "OK") in tool.children(about),
                    "it has its OK button")

            box, owner = tool.rect(about), launcher.rect()
            s.check(abs((2 * box[0] + box[2]) - (2 * owner[0] + owner[2])) <= 2 and
                    abs((2 * box[1] + box[3]) - (2 * owner[1] + owner[3])) <= 2,
                    "the About box at %s is centred over the launcher at %s" % (box, owner))
            expect_over_browser(t, launcher, about, "the About box")
            lx.expect_dialog_on_screen(s, tool, about, "about")
            # Ten ticks, each raising the pop-up if Wine put it below its owner.
            time.sleep(1)
            shot = lx.expect_dialog_on_screen(s, tool, about, "about-after-ticks", timeout=0)
            face = tool.syscolor(harness.COLOR_3DFACE)
            for child in children:
                if child["text"] in (lx.TEXTS["LAUNCHER_ABOUT_VERSION"],
                                     lx.TEXTS["LAUNCHER_ABOUT_COPYRIGHT"]):
                    lx.expect_chinese_text(s, shot, tool.rect(child["window"]), face,
                                           child["text"], "the About box's line")
        end(about)
        s.wait_for("the About box to close (%s)" % name, lambda: not tool.find(title=caption), 20)
        s.wait_for("the launcher enabled again", lambda: launcher.info()["enabled"], 10)
        s.check(launcher.running(), "%s closed the About box; the launcher runs on" % name)
        if first:
            t.click_button(launcher, LAUNCHER_BUTTONS[6], "the minimise button")
            s.wait_for("the window minimised", lambda: launcher.info()["iconic"], 15)
            s.check(True, "after the About box the launcher takes the mouse: its minimise "
                    "button minimises it")
            tool.syscommand(launcher.window, harness.SC_RESTORE)
            s.wait_for("the window restored", lambda: not launcher.info()["iconic"], 15)
            t.rest_pointer(launcher, LAUNCHER_AWAY)


def opaque_point(frame, avoid):
    """A fully opaque pixel of the frame outside the rectangles (x, y, w, h) to avoid."""
    for y in range(frame.height - 60, 0, -7):
        for x in range(40, frame.width, 11):
            if frame.alpha(x, y) == 255 and not any(
                    ax <= x < ax + aw and ay <= y < ay + ah for ax, ay, aw, ah in avoid):
                return x, y
    raise harness.HarnessError("no opaque background pixel")


def session_mouse(t):
    s, tool = t.s, t.tool
    frame = t.frames.frame("launcher")
    buttons = [spec[:4] for spec in LAUNCHER_BUTTONS.values()]
    browser = (454, 203, 644, 419)

    launcher = t.start("drag")
    x0, y0, w, h = launcher.rect()
    px, py = opaque_point(frame, buttons + [browser])
    s.move(x0 + px, y0 + py)
    s.mouse_down()
    for step in range(1, 5):
        s.move(x0 + px + 30 * step, y0 + py + 15 * step)
    s.mouse_up()
    launcher.wait_rect((x0 + 120, y0 + 60, w, h), "the dragged window")
    launcher.expect_popup_over(LAUNCHER_BROWSER, "after the drag")
    t.rest_pointer()
    lx.expect_frame(s, launcher, "after-drag", frame)

    # A press on the quit button released elsewhere does nothing, not even a drag.
    x0, y0, w, h = launcher.rect()
    bx, by = launcher.button_centre(*LAUNCHER_BUTTONS[5][:4])
    s.move(bx, by)
    s.mouse_down()
    s.move(bx - 200, by + 100)
    s.mouse_up()
    time.sleep(1)
    s.check(launcher.running() and launcher.rect() == (x0, y0, w, h),
            "a press on the quit button released elsewhere neither quits nor drags")
    t.rest_pointer()
    lx.expect_frame(s, launcher, "after-release-outside", frame)
    tool.key(launcher.window, harness.VK_ESCAPE)
    launcher.wait_exit("Escape")

    launcher = t.start("minimise")
    rect = launcher.rect()
    t.click_button(launcher, LAUNCHER_BUTTONS[6], "the minimise button")
    s.wait_for("the window minimised", lambda: launcher.info()["iconic"], 15)
    s.check(True, "the minimise button minimises the window")
    tool.syscommand(launcher.window, harness.SC_RESTORE)
    s.wait_for("the window restored", lambda: not launcher.info()["iconic"], 15)
    s.check(launcher.rect()[2:] == rect[2:] and not launcher.info()["zoomed"],
            "the system's restore brings it back at its size, not zoomed")
    launcher.expect_popup_over(LAUNCHER_BROWSER, "after the system's restore")
    t.rest_pointer(launcher, LAUNCHER_AWAY)
    lx.expect_frame(s, launcher, "after-minimise-restore", frame)
    t.click_button(launcher, LAUNCHER_BUTTONS[5], "the quit button")
    launcher.wait_exit("the quit button")

    launcher = t.start("alt-f4")
    tool.syscommand(launcher.window, harness.SC_CLOSE)
    launcher.wait_exit("Alt+F4 (SC_CLOSE)")


def session_game(t):
    s, tool = t.s, t.tool
    launcher = t.start("game")
    launcher.navigate(lx.login_address(12))
    launcher.wait_rect((0, 0) + lx.SCREEN, "the window in the in-game layout")
    s.check(not launcher.info()["zoomed"], "in game, the window is not zoomed")
    launcher.expect_popup_over((13, 31, 1907, 1027), "in-game layout")
    launcher.expect_log("the control resized to the in-game rectangle", [
        r"^IOleObject::SetExtent aspect=1 size=1894x996 -> ",
        r"^IOleInPlaceObject::SetObjectRects position=\(0,0\)-\(1894,996\) "
        r"clip=\(0,0\)-\(1894,996\) -> ",
    ])
    t.rest_pointer()
    lx.expect_frame(s, launcher, "ingame", t.frames.frame("ingame"), keep_as="layout-ingame.png")
    for index, spec in sorted(GAME_BUTTONS.items()):
        t.hover(launcher, index, spec, "ingame-hover-%d" % index, GAME_AWAY)

    # The launcher's own restore and maximise, as the system commands.
    # Centred in the work area, the whole screen here: (left + right) / 2 - width / 2.
    restored = (lx.SCREEN[0] // 2 - 1379 // 2, lx.SCREEN[1] // 2 - 702 // 2, 1379, 702)
    tool.syscommand(launcher.window, harness.SC_RESTORE)
    launcher.wait_rect(restored, "the restored window, centred")
    s.check(not launcher.info()["zoomed"], "restored, not zoomed")
    launcher.expect_popup_over((13, 31, 1366, 649), "restored")
    t.rest_pointer()
    lx.expect_frame(s, launcher, "restored", t.frames.frame("restored"))
    tool.syscommand(launcher.window, harness.SC_MAXIMIZE)
    launcher.wait_rect((0, 0) + lx.SCREEN, "the maximised window")
    s.check(not launcher.info()["zoomed"], "maximised by the launcher, not zoomed")
    launcher.expect_popup_over((13, 31, 1907, 1027), "maximised again")
    t.rest_pointer()
    lx.expect_frame(s, launcher, "maximized", t.frames.frame("maximized"))

    # The maximise button: restore, then maximise again (7 to 9 sit ten pixels further right
    # after a resize).
    after_resize = lambda index: (GAME_BUTTONS[index][0] + 10,) + GAME_BUTTONS[index][1:]
    t.click_button(launcher, after_resize(8), "the maximise button (restores)")
    launcher.wait_rect(restored, "the window restored by the maximise button")
    restored_8 = (1379 - 48, 0, 24, 30)
    t.click_button(launcher, restored_8, "the maximise button (maximises)")
    launcher.wait_rect((0, 0) + lx.SCREEN, "the window maximised by the maximise button")
    s.check(not launcher.info()["zoomed"], "never zoomed")
    t.rest_pointer(launcher, GAME_AWAY)

    t.click_button(launcher, GAME_BUTTONS[11], "the reload button")
    launcher.expect_log("the reload", [r'^IWebBrowser2::Refresh url="%s" -> ' %
                                       lx.re.escape(lx.login_address(12))])
    t.click_button(launcher, GAME_BUTTONS[10], "the forum button")
    opened = s.wait_for("the forum address at xdg-open", launcher.opened_addresses, 30)
    # Wine's browser launcher drops the final blank on the way; the native tests check that the
    # program passes it.
    s.check(opened[0] in (lx.FORUM, lx.FORUM.rstrip(" ")),
            "the forum button opens %r in the user's browser (xdg-open got %r)" %
            (lx.FORUM, opened[0]))
    t.rest_pointer(launcher, GAME_AWAY)

    # Back on the home page the switch re-arms; the next login switches again.
    launcher.navigate(lx.HOME)
    launcher.expect_log("the home page read back",
                        [r'^IWebBrowser2::get_LocationURL -> 0x00000000 url="%s"$' %
                         lx.re.escape(lx.HOME)])
    time.sleep(0.5)
    s.check(launcher.rect() == (0, 0) + lx.SCREEN, "the home page changes no layout")
    launcher.navigate(lx.login_address(5))
    lx.expect_frame(s, launcher, "second-login", t.frames.frame("ingame", server=5))

    t.click_button(launcher, GAME_BUTTONS[7], "the frame's minimise button")
    s.wait_for("the window minimised", lambda: launcher.info()["iconic"], 15)
    tool.syscommand(launcher.window, harness.SC_RESTORE)
    s.wait_for("the window back from the taskbar", lambda: not launcher.info()["iconic"], 15)
    s.check(launcher.rect() == (0, 0) + lx.SCREEN, "the system's restore brings back its size")
    t.rest_pointer(launcher, GAME_AWAY)
    # Its size handling places buttons 7 to 9 by the resize rule, as after a maximise.
    lx.expect_frame(s, launcher, "after-taskbar-restore",
                    t.frames.frame("maximized", server=5))

    for answer, name in ((harness.IDCANCEL, "Cancel"), (harness.IDOK, "OK")):
        t.click_button(launcher, GAME_BUTTONS[9], "the close button")
        box = s.wait_for("the exit question", lambda: [
            w for w in tool.find(title=lx.CAPTION) if launcher.info(w)["owner"] == launcher.window
        ], 20, process=launcher.process)[0]
        s.check(any(text == lx.EXIT_QUESTION for _, _, text in tool.children(box)),
                "the exit question asks %r" % lx.EXIT_QUESTION)
        if answer == harness.IDCANCEL:
            exit_question_seen(t, launcher, box)
        tool.command(box, answer)
        if answer == harness.IDCANCEL:
            s.wait_for("the question to close", lambda: not launcher.info(box)["exists"], 15)
            time.sleep(0.5)
            s.check(launcher.running(), "Cancel keeps the launcher running")
            t.rest_pointer(launcher, GAME_AWAY)
    launcher.wait_exit("OK in the exit question")

    launcher = t.start("hide")
    launcher.navigate(lx.login_address(3))
    launcher.wait_rect((0, 0) + lx.SCREEN, "the window in the in-game layout")
    launcher.wait_shown_at(1828, 2, "the hide button's one pixel")
    s.click(1828, 2)
    s.wait_for("the window hidden", lambda: not launcher.info()["visible"], 15)
    time.sleep(2)
    s.check(launcher.running() and launcher.info()["iconic"],
            "the hide button minimises and hides the window; the program runs on")


def exit_question_seen(t, launcher, box):
    """The exit question is seen over the in-game browser, across ticks too, with its Chinese
    text."""
    s, tool = t.s, t.tool
    expect_over_browser(t, launcher, box, "the exit question")
    lx.expect_dialog_on_screen(s, tool, box, "exit-question")
    time.sleep(1)
    shot = lx.expect_dialog_on_screen(s, tool, box, "exit-question-after-ticks", timeout=0)
    text = [c for c in tool.child_windows(box) if c["text"] == lx.EXIT_QUESTION][0]
    lx.expect_chinese_text(s, shot, tool.rect(text["window"]),
                           tool.syscolor(harness.COLOR_3DFACE), lx.EXIT_QUESTION,
                           "the exit question")


def session_soak(t):
    s, tool = t.s, t.tool
    rng = random.Random(t.options.seed)
    launcher = t.start("soak")
    # Window rectangles (x, y, w, h) of the buttons that end, hide or minimise.
    avoid_launcher = [(1083 - 6, 148 - 6, 31 + 12 + 32, 31 + 12)]
    avoid_game = lambda w: [(w - 82 - 6, 0, 82 + 6, 40), (w - 92 - 6, 0, 13, 10)]
    actions = 0

    def soak(seconds, avoid):
        nonlocal actions
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            x, y, w, h = launcher.rect()

            def point():
                for _ in range(100):
                    px, py = rng.randrange(w), rng.randrange(h)
                    sx, sy = x + px, y + py
                    if 0 <= sx < lx.SCREEN[0] and 0 <= sy < lx.SCREEN[1] and not any(
                            ax - 8 <= px < ax + aw + 8 and ay - 8 <= py < ay + ah + 8
                            for ax, ay, aw, ah in avoid(w)):
                        return sx, sy
                return None

            start = point()
            if start is None:
                break
            kind = rng.choice(("move", "click", "drag"))
            s.move(*start)
            if kind == "click":
                s.mouse_down()
                s.mouse_up()
            elif kind == "drag":
                s.mouse_down()
                for _ in range(rng.randint(1, 3)):
                    end = point()
                    if end:
                        s.move(end[0], min(max(end[1], 0), lx.SCREEN[1] - 1))
                s.mouse_up()
            actions += 1
            if not launcher.running():
                raise harness.CheckFailed("the launcher died after %d actions" % actions)

    soak(t.options.soak_seconds / 2, lambda w: avoid_launcher)
    launcher.navigate(lx.login_address(9))
    s.wait_for("the in-game layout", lambda: launcher.rect()[2:] == lx.SCREEN, 15)
    soak(t.options.soak_seconds / 2, avoid_game)
    s.check(launcher.running(), "the launcher ran through %d random actions" % actions)
    tool.key(launcher.window, harness.VK_ESCAPE)
    launcher.wait_exit("Escape after the soak")


SESSIONS = {"start": session_start, "mouse": session_mouse, "game": session_game,
            "soak": session_soak}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--session", required=True, choices=sorted(SESSIONS))
    parser.add_argument("--exe", required=True)
    parser.add_argument("--expected-frames", required=True)
    parser.add_argument("--standin", required=True)
    parser.add_argument("--wintool", required=True)
    parser.add_argument("--startup-timer", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--timeout", type=int, default=330)
    parser.add_argument("--soak-seconds", type=float, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("-v", "--verbose", action="store_true")
    options = parser.parse_args(argv)

    os.makedirs(options.work_dir, exist_ok=True)
    first_frame = os.path.join(options.work_dir, "first-frame.txt")
    if os.path.exists(first_frame):
        os.remove(first_frame)
    try:
        with harness.Session(options.work_dir, options.prefix, options.timeout,
                             options.verbose) as s:
            SESSIONS[options.session](Test(s, options))
        return 0
    except harness.HarnessError as error:
        print("FAILED: %s" % error)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
