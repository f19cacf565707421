#!/usr/bin/python3
"""Runs Windows programs under Wine on a private Xvfb display and looks at what they show.

End-to-end tests import this module (Python 3 standard library only):

    with harness.Session(work_dir, prefix_dir, timeout=120) as s:
        proc = s.run(exe, args)
        window = s.wait_window("Title")
        x, y, w, h = s.geometry(window)
        s.click(x + 10, y + 10)
        shot = s.screenshot("after-click")       # work_dir/after-click.png
        s.check(shot.pixel(x, y) == (0, 0, 0), "top-left is black")
        code = proc.wait(10)

Every exit path of a Session (normal end, failed check, exception, timeout, SIGTERM, SIGINT,
SIGHUP) stops the Wine processes of the prefix (`wineserver -k`) and the Xvfb server, by its
process id. A detached watchdog does the same if the test process itself is killed outright.

A failed check raises CheckFailed; the Session then prints what it did (its action log) and the
program's output before it shuts down. As a command, this file runs one program on a private
display: see README.md.
"""

import argparse
import fcntl
import os
import select
import shlex
import signal
import socket
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import png_writer  # noqa: E402


class HarnessError(Exception):
    """Something the harness could not do (start Xvfb, find a window, ...)."""


class CheckFailed(HarnessError):
    """A test's expectation did not hold."""


class SessionTimeout(HarnessError):
    """The session ran out of its time budget."""


# ---------------------------------------------------------------------------------------------
# Images
# ---------------------------------------------------------------------------------------------


class Image:
    """An 8-bit RGB image, rows top first: what a screenshot holds."""

    def __init__(self, width, height, rgb):
        if len(rgb) != width * height * 3:
            raise HarnessError("image data does not match its size")
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise HarnessError("pixel (%d, %d) is outside the %dx%d image" %
                               (x, y, self.width, self.height))
        o = (y * self.width + x) * 3
        return tuple(self.rgb[o:o + 3])

    def crop(self, x, y, width, height):
        """The part (x, y, width, height); it must lie inside the image."""
        if x < 0 or y < 0 or width < 0 or height < 0 or \
                x + width > self.width or y + height > self.height:
            raise HarnessError("region (%d, %d, %d x %d) is outside the %dx%d image" %
                               (x, y, width, height, self.width, self.height))
        rows = []
        for row in range(y, y + height):
            o = (row * self.width + x) * 3
            rows.append(self.rgb[o:o + width * 3])
        return Image(width, height, b"".join(rows))

    def save_png(self, path):
        write_png(path, self.width, self.height, self.rgb)


def write_png(path, width, height, rgb):
    """Writes 8-bit RGB rows as a PNG file, so screenshots can be looked at; unfiltered and
    quickly compressed, as a whole screen is large."""
    stride = width * 3
    rows = [rgb[row * stride:(row + 1) * stride] for row in range(height)]
    with open(path, "wb") as f:
        f.write(png_writer.encode(width, height, 8, 2, rows, filters=0,
                                  compress=lambda data: zlib.compress(data, 6)))


# ---------------------------------------------------------------------------------------------
# Wine prefix
# ---------------------------------------------------------------------------------------------

# tools/wine-run is the project's one prefix manager: it creates a prefix on first use (no
# Mono or Gecko dialogs) and runs programs in it. The harness runs every program through it.
REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_RUN = os.path.join(REPO_ROOT, "tools", "wine-run")


def wine_env(prefix, display=None):
    env = dict(os.environ)
    env["WINEPREFIX"] = os.path.abspath(prefix)
    env["WINEDEBUG"] = "-all"
    if display is not None:
        env["DISPLAY"] = display
    else:
        env.pop("DISPLAY", None)
    return env


class PrefixLock:
    """Held for a whole session: a session ends with `wineserver -k`, so two sessions must not
    share a prefix at the same time. (wine-run's own PREFIX.lock guards only the creation.)"""

    def __init__(self, prefix):
        self.path = os.path.abspath(prefix) + ".session.lock"
        self.fd = None

    def acquire(self, timeout):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        self.fd = os.open(self.path, os.O_RDWR | os.O_CREAT, 0o644)
        deadline = time.monotonic() + timeout
        while True:
            try:
                fcntl.flock(self.fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > deadline:
                    os.close(self.fd)
                    self.fd = None
                    raise HarnessError("prefix %s stayed locked for %d s" % (self.path, timeout))
                time.sleep(0.2)

    def release(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None


def ensure_prefix(prefix, timeout=120):
    """Has wine-run create the prefix if it is not there yet (`wine --version` starts nothing)."""
    env = wine_env(prefix)
    try:
        done = subprocess.run([WINE_RUN, prefix, "--version"], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=timeout)
    except subprocess.TimeoutExpired:
        kill_wine(prefix)
        raise HarnessError("creating the Wine prefix %s took longer than %d s" %
                           (prefix, timeout))
    if done.returncode != 0:
        raise HarnessError("no Wine prefix %s: %s" % (prefix,
                                                      done.stdout.decode(errors="replace")))


def kill_wine(prefix):
    """Ends every Wine process of the prefix; harmless when none runs."""
    try:
        subprocess.run(["wineserver", "-k"], env=wine_env(prefix), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=30)
    except subprocess.TimeoutExpired:
        pass


# ---------------------------------------------------------------------------------------------
# Xvfb
# ---------------------------------------------------------------------------------------------


class Xvfb:
    """A private X server; it picks a free display number itself (-displayfd)."""

    def __init__(self, size="1920x1080x24"):
        self.size = size
        self.process = None
        self.display = None

    def start(self, timeout=20):
        read_end, write_end = os.pipe()
        try:
            # -br: a black root window, so a window's pixels can be read off the screen.
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-br",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            text = b""
            deadline = time.monotonic() + timeout
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise HarnessError("Xvfb did not start")
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    part = os.read(read_end, 64)
                    if not part:
                        raise HarnessError("Xvfb exited before it reported its display")
                    text += part
            self.display = ":" + text.decode().strip()
        except BaseException:
            self.stop()
            raise
        finally:
            if write_end is not None:
                os.close(write_end)
            os.close(read_end)

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class XScreen:
    """Reads the screen of a local X server straight from the protocol (GetImage of the root
    window): a few milliseconds a picture, fast enough to see a window's first frames."""

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            self.sock.connect("/tmp/.X11-unix/X" + number)
            # Little-endian, protocol 11.0, no authorisation (the harness's Xvfb asks none).
            self.sock.sendall(struct.pack("<BxHHHH2x", 0x6C, 11, 0, 0, 0))
            head = self._read(8)
            extra = self._read(struct.unpack("<H", head[6:8])[0] * 4)
        except OSError as error:
            self.sock.close()
            raise HarnessError("no X connection to %s: %s" % (display, error))
        if head[0] != 1:
            self.sock.close()
            raise HarnessError("the X server %s refused the connection" % display)
        vendor_length, = struct.unpack("<H", extra[16:18])
        format_count, image_byte_order = extra[21], extra[22]
        formats = extra[32 + ((vendor_length + 3) & ~3):]
        bits = {formats[i]: formats[i + 1] for i in range(0, 8 * format_count, 8)}
        screen = formats[8 * format_count:]
        self.root, = struct.unpack("<I", screen[0:4])
        self.width, self.height = struct.unpack("<HH", screen[20:24])
        depth = screen[38]
        if depth != 24 or bits.get(24) != 32 or image_byte_order != 0:
            self.sock.close()
            raise HarnessError("the X screen is not 24-bit colour in little-endian 32-bit pixels")

    def _read(self, count):
        data = bytearray()
        while len(data) < count:
            part = self.sock.recv(count - len(data))
            if not part:
                raise HarnessError("the X server closed the connection")
            data += part
        return bytes(data)

    def grab(self, x, y, width, height):
        """The rectangle's pixels as an Image; it must lie on the screen."""
        self.sock.sendall(struct.pack("<BBHIhhHHI", 73, 2, 5, self.root, x, y, width, height,
                                      0xFFFFFFFF))  # GetImage, ZPixmap, all planes
        head = self._read(32)
        if head[0] != 1:
            raise HarnessError("GetImage of (%d, %d, %d x %d) failed (X error %d)" %
                               (x, y, width, height, head[1]))
        data = self._read(struct.unpack("<I", head[4:8])[0] * 4)
        rgb = bytearray(width * height * 3)
        rgb[0::3] = data[2::4]  # pixels are B, G, R, unused
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return Image(width, height, rgb)

    def close(self):
        self.sock.close()


# ---------------------------------------------------------------------------------------------
# Watchdog: cleans up when the test process dies without running its own cleanup (SIGKILL).
# ---------------------------------------------------------------------------------------------


def _start_watchdog(xvfb_pid, prefix):
    """A detached process that waits for its stdin to close. "done" before the close means the
    session cleaned up itself; a bare close means it died."""
    r, w = os.pipe()
    # The intermediate shell exits at once, so the watchdog is not a child of the test process
    # and survives whoever kills the test's process tree.
    command = "%s %s watchdog --xvfb-pid %d --prefix %s <&%d >/dev/null 2>&1 &" % (
        shlex.quote(sys.executable), shlex.quote(os.path.abspath(__file__)), xvfb_pid,
        shlex.quote(os.path.abspath(prefix)), r)
    subprocess.run(["sh", "-c", command], pass_fds=(r,), start_new_session=True,
                   stdin=subprocess.DEVNULL, check=True)
    os.close(r)
    return w


def _watchdog_main(xvfb_pid, prefix):
    data = b""
    while True:
        part = os.read(0, 64)
        if not part:
            break
        data += part
    if b"done" in data:
        return 0
    try:
        with open("/proc/%d/cmdline" % xvfb_pid, "rb") as f:
            is_ours = f.read().startswith(b"Xvfb")
    except OSError:
        is_ours = False
    if is_ours:
        os.kill(xvfb_pid, signal.SIGTERM)
    kill_wine(prefix)
    return 0


# ---------------------------------------------------------------------------------------------
# Programs under Wine
# ---------------------------------------------------------------------------------------------


class WineProcess:
    """One Windows program started by a Session; its output goes to files in the work dir."""

    def __init__(self, session, exe, args, cwd, name, env):
        self.session = session
        self.exe = exe
        self.stdout_path = os.path.join(session.work_dir, name + ".stdout.txt")
        self.stderr_path = os.path.join(session.work_dir, name + ".stderr.txt")
        self.returncode = None
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.popen = subprocess.Popen([WINE_RUN, session.prefix, exe] + list(args), cwd=cwd,
                                          env=env, stdin=subprocess.DEVNULL,
                                          stdout=out, stderr=err, start_new_session=True)

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout):
        """The exit code; raises HarnessError when the program is still running after timeout."""
        try:
            self.returncode = self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError("%s still running after %g s" % (os.path.basename(self.exe),
                                                                timeout))
        self.session.log("%s exited with code %d" % (os.path.basename(self.exe),
                                                     self.returncode))
        return self.returncode

    def stdout(self):
        return _read_text(self.stdout_path)

    def stderr(self):
        return _read_text(self.stderr_path)

    def kill(self):
        if self.popen.poll() is None:
            try:
                os.killpg(self.popen.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.popen.wait()


def _read_text(path):
    try:
        with open(path, "rb") as f:
            return f.read().decode(errors="replace")
    except OSError:
        return ""


# ---------------------------------------------------------------------------------------------
# Session
# ---------------------------------------------------------------------------------------------


class Session:
    """Xvfb, the locked Wine prefix and the programs of one test, with an action log."""

    def __init__(self, work_dir, prefix, timeout=120, verbose=False):
        self.work_dir = os.path.abspath(work_dir)
        self.prefix = os.path.abspath(prefix)
        self.timeout = timeout
        self.verbose = verbose
        self.xvfb = Xvfb()
        self.lock = PrefixLock(self.prefix)
        self.processes = []
        self.env = None
        self.display = None
        self._log = []
        self._started = time.monotonic()
        self._watchdog = None
        self._old_handlers = {}
        self._screen = None

    # --- life cycle --------------------------------------------------------------------------

    def __enter__(self):
        os.makedirs(self.work_dir, exist_ok=True)
        self._install_signal_handlers()
        try:
            self.lock.acquire(self.timeout)
            started = time.monotonic()
            ensure_prefix(self.prefix, self.timeout)
            self.log("Wine prefix %s ready (%.1f s)" % (self.prefix, time.monotonic() - started))
            # A server left by a killed run would hold the desktop of a display that is gone.
            kill_wine(self.prefix)
            self.xvfb.start()
            self.display = self.xvfb.display
            self.env = wine_env(self.prefix, self.display)
            self._watchdog = _start_watchdog(self.xvfb.process.pid, self.prefix)
            self.log("Xvfb on %s (pid %d)" % (self.display, self.xvfb.process.pid))
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None and kind is not SystemExit:
            self.log("FAILED: %s: %s" % (kind.__name__, value))
            self.report()
        elif self.verbose:
            self.report()
        self.close()
        return False

    def close(self):
        """Stops everything the session started. Safe to call more than once."""
        signal.alarm(0)
        if self._screen is not None:
            self._screen.close()
            self._screen = None
        for process in self.processes:
            process.kill()
        if self.lock.fd is not None:
            # Holding the lock, every Wine process of the prefix is this session's.
            kill_wine(self.prefix)
        self.xvfb.stop()
        if self._watchdog is not None:
            try:
                os.write(self._watchdog, b"done\n")
            except OSError:
                pass
            os.close(self._watchdog)
            self._watchdog = None
        self.lock.release()
        self._restore_signal_handlers()

    def _install_signal_handlers(self):
        def on_signal(number, frame):
            raise SessionTimeout("session stopped by signal %d" % number)

        def on_alarm(number, frame):
            raise SessionTimeout("session took longer than %d s" % self.timeout)

        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            self._old_handlers[number] = signal.signal(number, on_signal)
        self._old_handlers[signal.SIGALRM] = signal.signal(signal.SIGALRM, on_alarm)
        signal.alarm(int(self.timeout))

    def _restore_signal_handlers(self):
        for number, handler in self._old_handlers.items():
            signal.signal(number, handler)
        self._old_handlers = {}

    # --- reporting ---------------------------------------------------------------------------

    def log(self, message):
        line = "[%7.2f] %s" % (time.monotonic() - self._started, message)
        self._log.append(line)
        if self.verbose:
            print(line, flush=True)

    def report(self):
        """Prints the action log and the output of every program started."""
        if not self.verbose:
            print("\n".join(self._log))
        for process in self.processes:
            for label, text in (("stdout", process.stdout()), ("stderr", process.stderr())):
                if text.strip():
                    print("--- %s %s ---\n%s" % (os.path.basename(process.exe), label,
                                               text.rstrip()))
        sys.stdout.flush()

    def check(self, condition, message):
        """Logs the check; raises CheckFailed when it does not hold."""
        if not condition:
            raise CheckFailed(message)
        self.log("ok: " + message)

    # --- programs ----------------------------------------------------------------------------

    def run(self, exe, args=(), cwd=None, name=None, env=None):
        """Starts a program: a Linux path to an .exe, or a Wine program such as "reg". `env`
        adds variables (a recording xdg-open first on PATH, say)."""
        if os.path.exists(exe):
            exe = os.path.abspath(exe)
        name = name or os.path.splitext(os.path.basename(exe))[0]
        cwd = cwd or self.work_dir
        self.log("run %s %s (in %s)" % (exe, " ".join(args), cwd))
        process = WineProcess(self, exe, args, cwd, name, dict(self.env, **(env or {})))
        self.processes.append(process)
        return process

    def wait_for(self, what, probe, timeout=30, interval=0.1, process=None):
        """Polls probe() until it returns something true, and returns that."""
        deadline = time.monotonic() + timeout
        while True:
            value = probe()
            if value:
                return value
            if process is not None and not process.running():
                raise HarnessError("%s: the program exited (code %s) first" %
                                   (what, process.popen.returncode))
            if time.monotonic() > deadline:
                raise HarnessError("timed out after %g s waiting for %s" % (timeout, what))
            time.sleep(interval)

    def run_sync(self, exe, args=(), timeout=60):
        """Runs a Windows program to its end in the session's prefix and display; returns its
        exit code and its standard output."""
        self.log("run to the end: %s %s" % (os.path.basename(exe), " ".join(args)))
        # Output through a file, not a pipe: Wine's helper processes that a program may start
        # inherit its handles and would hold a pipe open after the program ended.
        name = os.path.splitext(os.path.basename(exe))[0]
        out_path = os.path.join(self.work_dir, name + ".last-stdout.txt")
        err_path = os.path.join(self.work_dir, name + ".last-stderr.txt")
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            popen = subprocess.Popen([WINE_RUN, self.prefix, exe] + list(args), env=self.env,
                                     cwd=self.work_dir, stdin=subprocess.DEVNULL, stdout=out,
                                     stderr=err, start_new_session=True)
            try:
                code = popen.wait(timeout)
            except subprocess.TimeoutExpired:
                os.killpg(popen.pid, signal.SIGKILL)
                popen.wait()
                raise HarnessError("%s still running after %g s" %
                                   (os.path.basename(exe), timeout))
        with open(out_path, "rb") as f:
            return code, f.read().decode("utf-8", errors="replace")

    def register_standin_browser(self, dll):
        """Sends CLSID_WebBrowser of this session's prefix to the stand-in control `dll`."""
        key = "HKCR\\CLSID\\%s\\InprocServer32" % CLSID_WEB_BROWSER
        for values in (["/ve", "/d", windows_path(dll)],
                       ["/v", "ThreadingModel", "/d", "Apartment"]):
            code, _ = self.run_sync("reg", ["add", key] + values + ["/f"])
            if code != 0:
                raise HarnessError("reg add %s failed with code %d" % (key, code))
        self.log("stand-in browser %s registered for %s" % (dll, CLSID_WEB_BROWSER))

    def wintool(self, exe):
        """The Windows helper (WinTool.cpp) at `exe`, run in this session."""
        return WinTool(self, exe)

    def wait_file(self, path, timeout=30, process=None):
        path = os.path.join(self.work_dir, path)
        self.wait_for("file " + path, lambda: os.path.exists(path), timeout, process=process)
        self.log("found " + path)
        return path

    # --- X: windows, mouse, screen -----------------------------------------------------------

    def xdotool(self, *args):
        done = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        return done.returncode, done.stdout.decode(errors="replace")

    def find_windows(self, title):
        """Ids of the mapped windows whose title is exactly `title`."""
        pattern = "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in title) + "$"
        code, out = self.xdotool("search", "--onlyvisible", "--name", pattern)
        return [int(w) for w in out.split()] if code == 0 else []

    def wait_window(self, title, timeout=30, process=None):
        """The id of the mapped window titled `title`, once there is one."""
        windows = self.wait_for("a window titled %r" % title, lambda: self.find_windows(title),
                                timeout, process=process)
        self.log("window %r is mapped: id %d" % (title, windows[0]))
        return windows[0]

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        code, out = self.xdotool("getwindowgeometry", "--shell", window)
        if code != 0:
            raise HarnessError("no geometry for window %d" % window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        result = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        self.log("window %d geometry: x %d, y %d, %d x %d" % ((window,) + result))
        return result

    def pointer(self):
        """(x, y) of the pointer on the screen."""
        code, out = self.xdotool("getmouselocation", "--shell")
        if code != 0:
            raise HarnessError("no pointer location")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move(self, x, y):
        # `mousemove --sync` to where the pointer already is waits 15 s for a motion that
        # never comes.
        if self.pointer() == (x, y):
            self.log("mouse already at (%d, %d)" % (x, y))
            return
        self.log("mouse to (%d, %d)" % (x, y))
        self._xdotool_ok("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.log("click button %d" % button)
        self._xdotool_ok("click", button)

    def mouse_down(self, button=1):
        self.log("button %d down" % button)
        self._xdotool_ok("mousedown", button)

    def mouse_up(self, button=1):
        self.log("button %d up" % button)
        self._xdotool_ok("mouseup", button)

    def _xdotool_ok(self, *args):
        code, _ = self.xdotool(*args)
        if code != 0:
            raise HarnessError("xdotool %s failed" % " ".join(str(a) for a in args))

    def screenshot(self, name):
        """The whole screen; also written to work_dir/name.png for people to look at."""
        image = self.grab()
        png = os.path.join(self.work_dir, name + ".png")
        image.save_png(png)
        self.log("screenshot %s" % png)
        return image

    def grab(self, region=None):
        """The screen, or its part (x, y, width, height), as fast as it can be had (a few
        milliseconds): nothing is written or logged."""
        if self._screen is None:
            self._screen = XScreen(self.display)
        x, y, width, height = region or (0, 0, self._screen.width, self._screen.height)
        return self._screen.grab(x, y, width, height)


# ---------------------------------------------------------------------------------------------
# Windows seen from inside Wine
# ---------------------------------------------------------------------------------------------

CLSID_WEB_BROWSER = "{8856F961-340A-11D0-A96B-00C04FD705A2}"

WS_VISIBLE = 0x10000000
WS_CLIPSIBLINGS = 0x04000000
WS_POPUP = 0x80000000
WS_EX_LAYERED = 0x00080000
WM_CLOSE = 0x0010
WM_COMMAND = 0x0111
WM_SYSCOMMAND = 0x0112
SC_MINIMIZE = 0xF020
SC_MAXIMIZE = 0xF030
SC_CLOSE = 0xF060
SC_RESTORE = 0xF120
VK_RETURN = 0x0D
VK_ESCAPE = 0x1B
COLOR_3DFACE = 15
IDOK = 1
IDCANCEL = 2


def windows_path(path):
    """The path as a Windows program in the prefix names it (drive Z: is the Unix root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WinTool:
    """Runs the Windows helper (WinTool.cpp) of the tests: it finds top-level windows by title,
    class and owner, reads their state and posts messages to them. Without a window manager
    focus is unreliable, so dialogs are driven by posted keys, commands and system commands."""

    def __init__(self, session, exe):
        self.session = session
        self.exe = os.path.abspath(exe)

    def run(self, *args):
        code, out = self.session.run_sync(self.exe, [str(a) for a in args])
        if code != 0:
            raise HarnessError("wintool %s failed with code %d" %
                               (" ".join(str(a) for a in args), code))
        return out.splitlines()

    def find(self, title=None, cls=None, owner=None):
        """Handles of the top-level windows that match everything given, in z-order."""
        args = ["find"]
        if title is not None:
            args += ["--title", title]
        if cls is not None:
            args += ["--class", cls]
        if owner is not None:
            args += ["--owner", "0x%X" % owner]
        return [int(line, 16) for line in self.run(*args) if line.strip()]

    def info(self, window):
        """A dict: exists, x, y, width, height, client_x, client_y (the client area's origin on
        the screen), client_width, client_height, visible, iconic, zoomed, enabled (numbers),
        style, exstyle, owner (integers), class, title (texts)."""
        lines = self.run("info", "0x%X" % window)
        fields = dict(item.split("=", 1) for item in shlex.split(lines[0]))
        result = {}
        for key, value in fields.items():
            if key in ("class", "title"):
                result[key] = value
            else:
                result[key] = int(value, 0)
        return result

    def rect(self, window):
        """(x, y, width, height) of the window as Windows has it."""
        info = self.info(window)
        return info["x"], info["y"], info["width"], info["height"]

    def text(self, dialog, control_id):
        return shlex.split(self.run("text", "0x%X" % dialog, control_id)[0])[0]

    def child_windows(self, window):
        """A dict (window, id, class, text) for each child window, in z-order."""
        out = []
        for line in self.run("children", "0x%X" % window):
            fields = dict(item.split("=", 1) for item in shlex.split(line))
            out.append({"window": int(fields["window"], 16), "id": int(fields["id"]),
                        "class": fields["class"], "text": fields["text"]})
        return out

    def children(self, window):
        """(id, class, text) of each child window, in z-order."""
        return [(c["id"], c["class"], c["text"]) for c in self.child_windows(window)]

    def syscolor(self, index):
        """The system colour (GetSysColor) as (r, g, b)."""
        return tuple(int(v) for v in self.run("syscolor", index)[0].split())

    def above(self, window, other):
        """True when `window` lies above `other` in the z-order."""
        return self.run("above", "0x%X" % window, "0x%X" % other)[0] == "1"

    def _post(self, *args):
        if self.run(*args)[0] != "posted=1":
            raise HarnessError("wintool %s: nothing posted" % " ".join(str(a) for a in args))

    def post(self, window, message, wparam=0, lparam=0):
        self.session.log("post message 0x%X (%d, %d) to 0x%X" % (message, wparam, lparam, window))
        self._post("post", "0x%X" % window, message, wparam, lparam)

    def key(self, window, vk):
        self.session.log("post key 0x%X to 0x%X" % (vk, window))
        self._post("key", "0x%X" % window, vk)

    def syscommand(self, window, command):
        self.session.log("post system command 0x%X to 0x%X" % (command, window))
        self._post("syscommand", "0x%X" % window, command)

    def command(self, dialog, control_id):
        """Clicks a dialog's button by posting its WM_COMMAND."""
        self.session.log("post button %d of dialog 0x%X" % (control_id, dialog))
        self._post("command", "0x%X" % dialog, control_id)


# ---------------------------------------------------------------------------------------------
# Command line
# ---------------------------------------------------------------------------------------------


def _main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)

    run = commands.add_parser("run", help="run one program on a private display; exit with "
                              "its exit code")
    run.add_argument("--prefix", required=True)
    run.add_argument("--work-dir", default=".")
    run.add_argument("--timeout", type=int, default=300)
    run.add_argument("program", nargs=argparse.REMAINDER)

    shot = commands.add_parser("shot", help="run a windowed program on a private display, "
                               "save a screenshot once its window shows, then end it")
    shot.add_argument("--prefix", required=True)
    shot.add_argument("--work-dir", default=".")
    shot.add_argument("--title", required=True, help="the title of the window to wait for")
    shot.add_argument("--settle", type=float, default=3, help="seconds between the window's "
                      "appearance and the screenshot")
    shot.add_argument("--out", required=True, help="the PNG file to write")
    shot.add_argument("--timeout", type=int, default=120)
    shot.add_argument("program", nargs=argparse.REMAINDER)

    watchdog = commands.add_parser("watchdog", help=argparse.SUPPRESS)
    watchdog.add_argument("--xvfb-pid", type=int, required=True)
    watchdog.add_argument("--prefix", required=True)

    options = parser.parse_args(argv)
    if options.command == "watchdog":
        return _watchdog_main(options.xvfb_pid, options.prefix)
    program = options.program[1:] if options.program[:1] == ["--"] else options.program
    if not program:
        parser.error("%s: no program given" % options.command)
    if options.command == "shot":
        return _shot_main(options, program)
    return _run_main(options, program)


def _shot_main(options, program):
    """Runs a windowed program until its window has shown for a while, saves the screen and
    ends the program (the session's cleanup). Exit code 0 when the screenshot was saved."""
    try:
        with Session(options.work_dir, options.prefix, options.timeout) as session:
            process = session.run(program[0], program[1:], cwd=os.getcwd())
            session.wait_window(options.title, timeout=60, process=process)
            time.sleep(options.settle)
            shot = session.screenshot("screen")
            shot.save_png(options.out)
        return 0
    except HarnessError as error:
        print("harness: %s" % error, file=sys.stderr)
        return 125


def _run_main(options, program):
    """Runs a console-style program (a unit-test executable), passing its output through."""
    try:
        with Session(options.work_dir, options.prefix, options.timeout) as session:
            process = session.run(program[0], program[1:], cwd=os.getcwd())
            try:
                code = process.popen.wait()
            finally:
                sys.stdout.write(process.stdout())
                sys.stderr.write(process.stderr())
                sys.stdout.flush()
            return code
    except HarnessError as error:
        print("harness: %s" % error, file=sys.stderr)
        return 125


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
