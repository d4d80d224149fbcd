#!/usr/bin/python3
"""Plays the Windows game under Wine from its installer, as a player would,
and the Linux build through the same game, then holds their journals side by
side; then the installer itself, as a Windows program's installer must behave.

    windows_game_plays_under_wine.py PROGRAM_FOLDER [--windows-game DIR]

PROGRAM_FOLDER is the Linux build's bin/ (CTest gives its build's); DIR is
the folder scripts/package-windows writes, with the installer
orvane-<version>-setup.exe and the program folder Orvane/ (default
build-windows-game beside the sources; CTest gives the cache variable
ORVANE_WINDOWS_GAME_DIR). Without an installer there the test is skipped
(fails where ORVANE_SYSTEM_TESTS_REQUIRED=1), as it is without a tool it
needs, or without root.

It runs on an Xvfb display of its own, in a work folder in memory, as the
unprivileged user orvane-player (made when missing), who owns the Wine
prefix: the installer, the game, the uninstaller all run as that user. Once
installed, the program's folder is made read-only for that user, as Program
Files is for a player without administrator rights, so the game must keep
its journal in %APPDATA%\\Orvane. A second run with the folder writable keeps
it beside the program, for the uninstaller to remove.

The game: Start Game, a move from the keyboard, three with the mouse, a
capture in two drags, then Cancel Last Move. Cells and buttons are found on a
screenshot: the board's pictures (those of the Linux build's folder) are
searched for, and the board's design places the buttons relative to the
cells.

Then the installer as a player meets it (installer_behaviour): its icon; a
previous version, made here from the program folder through the same
installer script, installed into a folder with spaces and a non-ASCII
letter, and upgraded there by the installer without /D; installs refused
while the game runs, in its pages and silently; its pages driven to the
finish page, whose "Start Orvane" must give the player's game; the quiet
uninstall string's exit codes, an uninstaller that leaves another copy's
shortcut and entry alone, and what waits for the restart. Screenshots of the
frame, the board, the about box and the installer's pages, and both
journals, go to DIR/shots.

Prints each check as it makes it. Ends what it started: its own child
processes and the prefix's Wine processes, nothing else of the user's.
"""

import functools
import glob
import hashlib
import os
import pwd
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time

from harness import outcome, processes, users
from harness.display import Display, plain_session
from harness.folders import SOURCE_DIR, ProgramFolder, work_folder
from harness.outcome import Failed, Missing
from harness.waiting import wait_until
from harness.xdo import keys as xdo_keys, visible_windows, xdotool

JOURNAL = "LastMove.dat"
RECORD_LINES = 8
# The player: no administrator, owner of the Wine prefix, unable to write the
# installed program's folder.
PLAYER = "orvane-player"
# What the play calls, beside Xvfb and the Linux game: ImageMagick's import
# and convert (screenshots), NSIS (a previous version's installer), icoutils
# (the icons and version texts read from the built files), xclip (what the
# pages copy), osslsigncode and openssl (the signatures, and another root).
TOOLS = ["xdotool", "import", "convert", "setpriv", "pgrep", "wine", "wineserver", "makensis",
         "wrestool", "xclip", "osslsigncode", "openssl"]
# The work area's colour set in the prefix's colour scheme: one no default
# scheme has, so a match cannot be luck.
WORK_AREA = (10, 120, 200)
UNAVAILABLE = "System Information Is Unavailable At This Time"

# The board window's design, in pixels from its client area's corner: cell n
# (n = 8 * row + column, row 0 at the bottom) lies at CELL_LEFT + 32 * column,
# CELL_TOP - 32 * row; a button's centre.
CELL_LEFT, CELL_TOP, CELL_PITCH = 248, 376, 32
CANCEL_LAST_MOVE = (96 + 60, 240 + 20)

# The game: (from, to, how). The first move is played from the keyboard, which
# is on Start Game once it is clicked; 27 -> 36 -> 45 is Yellow taking the
# White man on 36 in two drags.
GAME = [(9, 18, "keyboard"), (54, 45, "mouse"), (18, 27, "mouse"), (45, 36, "mouse"),
        (27, 36, "mouse"), (36, 45, "mouse")]

STEP_SECONDS = 15
checked = []
failure_shot = None
# Wine takes keys 40 ms apart.
keys = functools.partial(xdo_keys, delay_ms=40)


def check(ok, text):
    """Prints the check; a failed one fails the test, which goes on."""
    checked.append(text)
    print("  %-4s %s" % ("ok" if ok else "FAIL", text), flush=True)
    if not ok:
        outcome.fail(text)
        if failure_shot and not os.path.exists(failure_shot):
            # What the screen showed when the first check failed.
            try:
                screenshot(failure_shot)
                print("       windows then: %s" % visible_windows("."), flush=True)
            except Exception as error:
                print("       no screenshot of the failure: %r" % error, flush=True)
    return bool(ok)


def require(ok, text):
    """A check the next steps build on: when it fails, the part ends."""
    if not check(ok, text):
        raise Failed(text)


def wait(predicate, seconds=STEP_SECONDS):
    """wait_until at the pace of a screenshot: the first true value, or None."""
    return wait_until(predicate, seconds, 0.1)


class Frame:
    """The game's main frame, known by its window once it has shown: its title
    is "Orvane", followed by the name of a maximised child."""
    window = None

    @classmethod
    def find(cls):
        cls.window = None
        for wid, _ in visible_windows("^Orvane - \\["):
            cls.window = wid
        return cls.window

    @classmethod
    def title(cls):
        return xdotool("getwindowname", cls.window).rstrip("\n") if cls.window else ""


def message_boxes():
    return [wid for wid, _ in visible_windows("^Orvane$") if wid != Frame.window]


def screenshot(path=None):
    """The screen as (width, height, RGB bytes); also saved as PNG at `path`."""
    width, height = map(int, xdotool("getdisplaygeometry").split())
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                         check=True, timeout=30).stdout
    if len(raw) != width * height * 3:
        raise RuntimeError("a screenshot of %d bytes for a %dx%d screen" % (len(raw), width, height))
    if path:
        subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "rgb:-", path],
                       input=raw, check=True, timeout=30)
    return width, height, raw


def bmp_pixels(path):
    """A 24-bit BMP's rows, top first, as RGB bytes."""
    data = open(path, "rb").read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        bgr = data[start:start + width * 3]
        rows.append(bytes(b for i in range(0, len(bgr), 3) for b in (bgr[i + 2], bgr[i + 1], bgr[i])))
    if height > 0:
        rows.reverse()
    return rows


def find_pictures(shot, pictures):
    """(name, left, top) of every place where one of `pictures` (name ->
    rows) shows whole."""
    width, height, pixels = shot
    stride = width * 3
    found = []
    for name, rows in pictures.items():
        first = rows[0]
        for y in range(height - len(rows) + 1):
            line = pixels[y * stride:(y + 1) * stride]
            x = line.find(first)
            while x >= 0:
                if x % 3 == 0 and all(
                        pixels[(y + i) * stride + x:(y + i) * stride + x + len(r)] == r
                        for i, r in enumerate(rows)):
                    found.append((name, x // 3, y))
                x = line.find(first, x + 1)
    return found


def at_100_percent(pictures):
    """The ten pictures of `pictures`, without their drawings for other scales
    ("YellowB-150.bmp"), which a screen at 100 % never shows."""
    return [p for p in pictures if not re.search(r"-\d+\.bmp$", p)]


class Board:
    """Where the board window's cells and buttons are on the screen, found by
    the pictures of `names` in the program's folder `program_dir`."""

    def __init__(self, program_dir, names):
        self.pictures = {p: bmp_pixels(os.path.join(program_dir, p)) for p in names}
        self.origin = None

    def locate(self):
        """Finds the cells from the starting position, where every column's
        bottom cell holds a piece: the leftmost picture is column 0, the
        lowest is row 0."""
        found = find_pictures(screenshot(), self.pictures)
        if not found:
            return False
        left = min(x for _, x, _ in found)
        bottom = max(y for _, _, y in found)
        on_grid = all((x - left) % CELL_PITCH == 0 and (bottom - y) % CELL_PITCH == 0
                      for _, x, y in found)
        self.origin = (left - CELL_LEFT, bottom - CELL_TOP)
        return on_grid and len(found) >= 48

    def cell(self, n):
        return (self.origin[0] + CELL_LEFT + CELL_PITCH * (n % 8) + 16,
                self.origin[1] + CELL_TOP - CELL_PITCH * (n // 8) + 16)

    def pieces(self):
        """Cell number -> the piece's picture, for every piece on the screen."""
        shown = {}
        for name, x, y in find_pictures(screenshot(), self.pictures):
            if name.startswith(("White", "Yellow")):
                column = (x - self.origin[0] - CELL_LEFT) // CELL_PITCH
                row = (self.origin[1] + CELL_TOP - y) // CELL_PITCH
                shown[8 * row + column] = name
        return shown

    def point(self, place):
        return self.origin[0] + place[0], self.origin[1] + place[1]

    def click(self, place):
        x, y = self.point(place)
        xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.1)
        xdotool("click", "1")

    def drag(self, source, target):
        (sx, sy), (tx, ty) = self.cell(source), self.cell(target)
        xdotool("mousemove", "--sync", str(sx), str(sy))
        time.sleep(0.1)
        xdotool("mousedown", "1")
        time.sleep(0.1)
        # A drag starts once the pointer has moved far enough while pressed.
        for step in range(1, 9):
            xdotool("mousemove", str(sx + (tx - sx) * step // 8), str(sy + (ty - sy) * step // 8))
            time.sleep(0.05)
        time.sleep(0.2)
        xdotool("mousemove", str(tx + 1), str(ty + 1))
        time.sleep(0.2)
        xdotool("mouseup", "1")

    def keyboard_move(self, source, target):
        """From the keyboard, with the board's cell cursor: to cell 0, up and
        right to the piece, lift, on to the target, drop."""
        row, col = source // 8, source % 8
        trow, tcol = target // 8, target % 8
        names = ["Down"] * 7 + ["Home"] + ["Up"] * row + ["Right"] * col + ["space"]
        names += ["Up"] * (trow - row) if trow > row else ["Down"] * (row - trow)
        names += ["Right"] * (tcol - col) if tcol > col else ["Left"] * (col - tcol)
        names += ["space"]
        keys(*names)


# The score board's column captions ("While", "Yellow"), in bold, in pixels
# from the board window's client area's corner.
BOLD_CAPTIONS = [(600, 200, 57, 17), (672, 200, 49, 17)]
# How dark the bold captions are in each build's play, by label.
caption_ink = {}


def ink_of(shot, origin, rects):
    """How dark the pixels of `rects` (relative to `origin`) are, summed."""
    width, _, pixels = shot
    total = 0
    for x0, y0, w, h in rects:
        for y in range(origin[1] + y0, origin[1] + y0 + h):
            row = pixels[(y * width + origin[0] + x0) * 3:(y * width + origin[0] + x0 + w) * 3]
            total += sum(255 - (row[i] * 299 + row[i + 1] * 587 + row[i + 2] * 114) // 1000
                         for i in range(0, len(row), 3))
    return total


def journal_lines(path):
    try:
        with open(path, "rb") as f:
            return f.read().count(b"\n")
    except OSError:
        return -1


def play_game(board, journal, label, shot=None):
    """The game on the open board window; its journal's bytes at the end."""
    # The board window opens with the keyboard on Start Game; the pieces
    # show once it is pressed.
    keys("space")
    require(wait(lambda: journal_lines(journal) == 2 * RECORD_LINES),
            "%s: Start Game writes a journal of two records (%s)" % (label, journal))
    require(wait(board.locate), "%s: the board's cells are found on the screen" % label)
    caption_ink[label] = ink_of(screenshot(), board.origin, BOLD_CAPTIONS)
    for source, target, how in GAME:
        before = journal_lines(journal)
        if how == "keyboard":
            # From Start Game the board is two Tabs on, past Cancel Last Move.
            keys("Tab", "Tab")
            board.keyboard_move(source, target)
        else:
            board.drag(source, target)
        require(wait(lambda: journal_lines(journal) == before + RECORD_LINES),
                "%s: %s %d -> %d is written to the journal" % (label, how, source, target))
    if shot:
        time.sleep(0.5)
        screenshot(shot)
    def taken_back():
        shown = board.pieces()
        return shown.get(27) == "YellowB.bmp" and shown.get(36) == "WhiteB.bmp" and 45 not in shown
    require(not taken_back(), "%s: the capture shows on the board" % label)
    board.click(CANCEL_LAST_MOVE)
    require(wait(taken_back), "%s: Cancel Last Move takes both drops of the capture back"
            % label)
    time.sleep(0.5)
    check(not message_boxes(), "%s: Cancel Last Move shows no message" % label)
    with open(journal, "rb") as f:
        return f.read()


def focus_frame():
    xdotool("windowfocus", "--sync", Frame.window)
    time.sleep(0.3)


def open_board():
    """From the frame's own menu bar: Alt highlights Help, Right goes to Start."""
    require(wait(Frame.find, 60), "the main frame is on the screen")
    focus_frame()
    keys("alt", "Right", "Return")
    require(wait(lambda: Frame.title().endswith("[Playing Board]")),
            "Start on the frame's menu bar opens the board window")


def close_board():
    """The board window's own Exit, second on the menu bar."""
    focus_frame()
    keys("alt", "Right", "Return")
    require(wait(lambda: not Frame.title().endswith("[Playing Board]")),
            "Exit on the board's menu bar closes the board")


def exit_game(process_gone, label):
    """The frame's Exit, fourth on its menu bar."""
    focus_frame()
    keys("alt", "Right", "Right", "Right", "Return")
    check(wait(process_gone, 20), "%s: Exit on the frame's menu bar ends the game" % label)


# -- The Linux build -----------------------------------------------------------

def linux_game(program, work):
    print("\n== The Linux build: the same game", flush=True)
    folder = program.copy(work)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    # With no window manager, the frame fills the screen only when told to,
    # as Wine's does: the board's captions are then all on it.
    game = processes.start([os.path.join(folder, "orvane"), "-qwindowgeometry", "1024x768+0+0"],
                           os.path.join(work, "linux-game.log"), env=env, cwd=work)
    try:
        open_board()
        journal = play_game(Board(folder, at_100_percent(program.pictures)), os.path.join(folder, JOURNAL), "Linux")
        close_board()
        exit_game(lambda: game.poll() is not None, "Linux")
        return journal
    finally:
        processes.stop(game)


# -- Wine ----------------------------------------------------------------------

class Wine:
    """Wine commands run as `user` in a fresh prefix of theirs."""

    def __init__(self, user, work):
        self.user = user
        entry = pwd.getpwnam(user)
        self.uid, self.gid = entry.pw_uid, entry.pw_gid
        self.home = tempfile.mkdtemp(prefix="home.", dir=work)
        os.chown(self.home, self.uid, self.gid)
        self.prefix = os.path.join(self.home, "wine")
        self.env = {
            "PATH": os.environ["PATH"], "HOME": self.home, "USER": user, "LOGNAME": user,
            "DISPLAY": os.environ["DISPLAY"], "WINEPREFIX": self.prefix, "WINEDEBUG": "-all",
            # No menu entries on the host; no downloads of .NET or Gecko.
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree,mshtml=",
            "LANG": "C.UTF-8",
        }
        self.log = open(os.path.join(work, "wine.log"), "ab")
        self.c = os.path.join(self.prefix, "drive_c")
        self.started = []

    def command(self, *args):
        return ["setpriv", "--reuid", str(self.uid), "--regid", str(self.gid), "--clear-groups",
                "env", "-i"] + ["%s=%s" % kv for kv in self.env.items()] + list(args)

    def run(self, *args, timeout=180):
        return subprocess.run(self.command(*args), stdout=self.log, stderr=subprocess.STDOUT,
                              timeout=timeout).returncode

    def output(self, *args):
        return subprocess.run(self.command(*args), capture_output=True, text=True,
                              timeout=60).stdout

    def start(self, *args):
        process = subprocess.Popen(self.command(*args), stdout=self.log, stderr=subprocess.STDOUT)
        self.started.append(process)
        return process

    def wait_server(self):
        self.run("wineserver", "-w", timeout=120)

    def reg_add(self, key, name, value, kind="REG_SZ"):
        return self.run("wine", "reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f") == 0

    def reg_has(self, key):
        return self.run("wine", "reg", "query", key) == 0

    def pids(self, pattern):
        """The processes of this prefix whose command line matches `pattern`:
        the user's processes with this WINEPREFIX, so that nothing else the
        user runs on the machine is mistaken for them."""
        found = []
        listed = subprocess.run(["pgrep", "-u", str(self.uid), "-f", pattern], capture_output=True,
                                text=True).stdout.split()
        for pid in listed:
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    environment = f.read().split(b"\0")
            except OSError:
                continue
            if ("WINEPREFIX=" + self.prefix).encode() in environment:
                found.append(int(pid))
        return found

    def game_running(self):
        return bool(self.pids("orvane.exe"))

    def end_all(self):
        """Ends what the play started under Wine: the processes it spawned and
        whatever runs in the prefix, through the prefix's own server."""
        for process in self.started:
            if process.poll() is None:
                process.kill()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                pass
        subprocess.run(self.command("wineserver", "-k"), stdout=self.log, stderr=subprocess.STDOUT,
                       timeout=60)

    def unix(self, *windows_parts):
        return os.path.join(self.c, *windows_parts)


def second_start(wine):
    """The game started again while it runs, from behind another program's
    window: the running game comes to the front, and the second start ends
    at once, without a message."""
    notepad = wine.start("wine", "notepad")
    require(wait(lambda: visible_windows("Notepad"), 30), "another program's window opens")
    focused = lambda: xdotool("getwindowfocus").strip()
    require(wait(lambda: focused() != Frame.window, 10),
            "the other program's window has the keyboard, not the game's")
    started = time.monotonic()
    code = wine.run("wine", r"C:\Program Files\Orvane\orvane.exe", timeout=60)
    took = time.monotonic() - started
    check(code == 0, "a second start of the game ends with 0 (%d, after %.1f s)" % (code, took))
    check(len(wine.pids(r"orvane\.exe")) == 1, "and only the first game runs on")
    check(wait(lambda: focused() == Frame.window, 10),
          "the first game's main frame has come to the front and has the keyboard")
    check(not message_boxes(), "and no message was shown")
    wine.run("wine", "taskkill", "/f", "/im", "notepad.exe")
    wait(lambda: notepad.poll() is not None, 20)
    check(wait(lambda: not visible_windows("Notepad"), 20), "the other program is closed")


def about_box(wine, shots):
    """The about box, over the frame's empty work area; System Info there: the
    message once without the tool's path, the tool itself with it."""
    focus_frame()
    keys("alt", "Right", "Right", "Return")
    require(wait(lambda: len(visible_windows("^Orvane$")) == 1 and Frame.title() == "Orvane"),
            "About on the frame's menu bar opens the about box, not maximised")
    time.sleep(1)
    _, _, pixels = screenshot(os.path.join(shots, "about.png"))
    work_area = bytes(WORK_AREA)
    count = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == work_area)
    check(count > 100000, "around it the frame's work area shows the colour scheme's (%d pixels of "
          "%d %d %d)" % ((count,) + WORK_AREA))
    # The about box opens with the keyboard on OK; System Info is next.
    keys("Tab", "space")
    boxes = wait(message_boxes, 10) or []
    check(len(boxes) == 1, "System Info without the tool's path shows one message box")
    if boxes:
        xdotool("windowfocus", "--sync", boxes[0])
        keys("Return")
        check(wait(lambda: not message_boxes(), 10), "the message box closes with Enter")
        time.sleep(1)
        check(not message_boxes(), "the message appears once")
    tool_key = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
    check(wine.reg_has(tool_key), "a fresh prefix has the System Information tool's key")
    msinfo = wine.unix("windows", "system32", "msinfo32.exe")
    require(os.path.exists(msinfo), "Wine has its msinfo32.exe")
    require(wine.reg_add(tool_key, "PATH", r"C:\windows\system32\msinfo32.exe"),
            "the tool's path is set to Wine's msinfo32.exe")
    focus_frame()
    keys("space")

    def tool_running():
        return bool(wine.pids("msinfo32"))
    check(wait(tool_running, 20), "System Info with the tool's path starts msinfo32.exe")
    time.sleep(1)
    check(not message_boxes(), "and shows no message")
    for pid in wine.pids("msinfo32"):
        os.kill(pid, signal.SIGTERM)
    wait(lambda: not tool_running(), 10)

    # With the tool gone no window is active: a click on the frame's caption
    # makes it so, as for a player.
    xdotool("mousemove", "--sync", "500", "8")
    xdotool("click", "1")
    time.sleep(0.5)
    # The link, the next stop of the Tab order after System Info. Whether the
    # address opens is the prefix's https association's business (a fresh
    # prefix hands it to winebrowser, which answers as soon as it starts some
    # program), so each check makes the association it needs: first a
    # handler that notes the address it is given, then none at all.
    https = r"HKCR\https"
    noted = wine.unix("link.txt")
    require(wine.run("wine", "reg", "add", https + r"\shell\open\command", "/ve", "/t",
                     "REG_SZ", "/d", r"C:\windows\system32\cmd.exe /c echo %1>C:\link.txt",
                     "/f") == 0, "the prefix's https addresses go to a handler that notes them")
    keys("Tab", "Return")

    def noted_address():
        try:
            with open(noted, errors="replace") as f:
                return f.read().strip()
        except OSError:
            return ""
    check(wait(noted_address, 20) == "https://orvane.example.org/",
          "Enter on the about box's link hands its address to the handler (%s)"
          % (noted_address() or "nothing noted"))
    time.sleep(1)
    check(not message_boxes(), "and shows no message")

    require(wine.run("wine", "reg", "delete", https, "/f") == 0 and not wine.reg_has(https),
            "the prefix's https association is removed")
    # Whatever the handler showed has gone: a click on the frame's caption
    # brings the game back, its keyboard still on the link.
    xdotool("mousemove", "--sync", "500", "8")
    xdotool("click", "1")
    time.sleep(0.5)
    keys("Return")
    boxes = wait(message_boxes, 20) or []
    check(len(boxes) == 1, "Enter on the link, whose address nothing here opens, shows one message")
    if boxes:
        screenshot(os.path.join(shots, "link-not-opened.png"))
        # A message box copies its text with Ctrl+C.
        xdotool("windowfocus", "--sync", boxes[0])
        keys("ctrl+c")
        said = wait(lambda: "The address" in clipboard() and clipboard(), 10) or ""
        check("The address https://orvane.example.org/ could not be opened: " in said,
              "which names the address and why it could not be opened (%s)"
              % (" ".join(said.split()) or "nothing copied"))
        keys("Return")
        check(wait(lambda: not message_boxes(), 10), "the message closes with Enter")


# -- The game in German ---------------------------------------------------------

def in_german(wine, *args):
    """A command of `wine` run with German as Windows' display language (Wine
    takes it from LANG)."""
    return [a if not a.startswith("LANG=") else "LANG=de_DE.UTF-8" for a in wine.command(*args)]


def german_game(wine, shots):
    """The installed game in German: --help, the frame's and the board's
    titles, and a message box (its text from the game's message log on
    standard error, which Wine passes on; Wine has no accessibility bus)."""
    print("\n== The game in German", flush=True)
    program = r"C:\Program Files\Orvane\orvane.exe"
    help_text = subprocess.run(in_german(wine, "wine", program, "--help"), capture_output=True,
                               timeout=60).stdout
    check(help_text.startswith(b"Aufruf: orvane.exe [Optionen]"),
          "--help answers in German: %r" % help_text[:40])
    log_path = os.path.join(shots, "german-game.log")
    with open(log_path, "wb") as log:
        wine.started.append(subprocess.Popen(in_german(wine, "wine", program), stdout=log,
                                             stderr=subprocess.STDOUT))
    require(wait(Frame.find, 60), "the German game's frame is on the screen")
    time.sleep(2)
    check(Frame.title() == "Orvane - [Willkommen]",
          "the frame is titled in German (%s)" % Frame.title())
    focus_frame()
    keys("alt", "Right", "Return")
    check(wait(lambda: Frame.title().endswith("[Spielbrett]")),
          "Start opens the board, titled in German (%s)" % Frame.title())
    # The board opens on Start Game: a new game, then Cancel Last Move with
    # no move to take back brings the game's refusal.
    keys("space", "Tab", "space")
    check(wait(lambda: bool(message_boxes())), "Cancel Last Move brings a message box")
    screenshot(os.path.join(shots, "german-box.png"))
    refusal = "Zurücknehmen jetzt nicht möglich"

    def logged():
        with open(log_path, "rb") as f:
            text = f.read()
        return any(refusal.encode(code) in text for code in ("utf-8", "cp1252"))
    check(wait(logged, 10), "the message box says \"%s\"" % refusal)
    keys("Return")
    check(wait(lambda: not message_boxes()), "Return closes the message box")
    close_board()
    exit_game(lambda: not wine.game_running(), "Wine, in German")
    wine.wait_server()


def new_prefix(wine):
    print("\n== Wine: a fresh prefix of %s's" % wine.user, flush=True)
    require(wine.run("wineboot", "--init", timeout=300) == 0, "wineboot makes the prefix")
    wine.wait_server()
    # Without a window manager Wine draws the frames itself, and maximises.
    require(wine.reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "N"), "Wine draws its own frames")
    require(wine.reg_add(r"HKCU\Control Panel\Colors", "AppWorkSpace", " ".join(map(str, WORK_AREA))),
            "the colour scheme's work area is %d %d %d" % WORK_AREA)


def windows_game(wine, setup, shots, pictures):
    user = wine.user
    print("\n== The installer", flush=True)
    installer = os.path.join(wine.home, os.path.basename(setup))
    shutil.copy(setup, installer)
    os.chown(installer, wine.uid, wine.gid)
    require(wine.run("wine", installer, "/S") == 0, "the installer ends with 0 under /S")
    wine.wait_server()
    folder = wine.unix("Program Files", "Orvane")
    shortcut = wine.unix("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Orvane.lnk")
    uninstall_key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
    for name in ["orvane.exe", "Uninstall.exe", "Qt6Widgets.dll", os.path.join("platforms", "qwindows.dll"),
                 "board2.bmp", "LICENSE.txt"]:
        check(os.path.isfile(os.path.join(folder, name)), "installed: Program Files\\Orvane\\%s" % name)
    check(not os.path.exists(os.path.join(folder, "Qt6Network.dll")),
          "no Qt6Network.dll: a second start needs none of Qt Network")
    require(os.path.isfile(shortcut), "installed: the Start-menu shortcut Orvane.lnk")
    check("Orvane" in wine.output("wine", "reg", "query", uninstall_key, "/v", "DisplayName"),
          "the uninstaller is in Windows' list of installed programs")

    print("\n== The game from the Start menu, its folder read-only", flush=True)
    os.chmod(folder, 0o555)
    data = wine.unix("users", user, "AppData", "Roaming", "Orvane")
    wine.start("wine", "start", r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvane.lnk")
    require(wait(Frame.find, 60), "the shortcut starts the game")
    time.sleep(2)
    check(Frame.title() == "Orvane - [Welcome]",
          "the main frame is titled \"Orvane\", with its welcome screen (%s)" % Frame.title())
    screenshot(os.path.join(shots, "frame.png"))
    second_start(wine)
    open_board()
    journal = play_game(Board(folder, at_100_percent(pictures)), os.path.join(data, JOURNAL), "Wine",
                        shot=os.path.join(shots, "board.png"))
    check(not os.path.exists(os.path.join(folder, JOURNAL)),
          "nothing is written into the read-only program folder")
    close_board()
    about_box(wine, shots)
    exit_game(lambda: not wine.game_running(), "Wine")
    wine.wait_server()
    german_game(wine, shots)

    pieces_at_144_dpi(wine, folder, data, shots)

    print("\n== The game with its folder writable keeps its journal there", flush=True)
    os.chmod(folder, 0o755)
    wine.start("wine", r"C:\Program Files\Orvane\orvane.exe")
    open_board()
    keys("space")
    check(wait(lambda: journal_lines(os.path.join(folder, JOURNAL)) == 2 * RECORD_LINES),
          "Start Game writes its journal beside the program")
    # The uninstaller runs on from a copy of itself in %TEMP%, and the server
    # stays up while the game runs: wait for that copy to end.
    wine.run("wine", os.path.join(folder, "Uninstall.exe"), "/S")

    def copy_running():
        return bool(wine.pids(r"~nsu.*Un(_A)?\.exe"))
    wait(copy_running, 5)
    wait(lambda: not copy_running(), 60)
    kept = [n for n in ["orvane.exe", "Qt6Core.dll", "board2.bmp", "Uninstall.exe"]
            if os.path.exists(os.path.join(folder, n))]
    check(len(kept) == 4 and os.path.isfile(shortcut) and wine.reg_has(uninstall_key),
          "while the game runs the uninstaller removes nothing (kept: %s)" % ", ".join(kept))
    close_board()
    exit_game(lambda: not wine.game_running(), "Wine")
    wine.wait_server()
    check(os.path.exists(os.path.join(folder, JOURNAL + ".lock")), "the journal's lock is beside it")

    print("\n== The uninstaller", flush=True)
    check(wine.run("wine", os.path.join(folder, "Uninstall.exe"), "/S") == 0,
          "the uninstaller ends with 0 under /S")
    # It runs on from a copy of itself; the server knows when that ends.
    wine.wait_server()
    left = []
    if os.path.exists(folder):
        for root, dirs, files in os.walk(folder):
            left += [os.path.relpath(os.path.join(root, n), folder) for n in dirs + files]
    check(not os.path.exists(folder), "Program Files\\Orvane is gone%s" % (
        "" if not left else " (left: %s)" % ", ".join(sorted(left))))
    check(not os.path.exists(shortcut), "the Start-menu shortcut is gone")
    check(not wine.reg_has(uninstall_key), "the entry in the list of installed programs is gone")
    check(os.path.isfile(os.path.join(data, JOURNAL)), "the player's own %APPDATA%\\Orvane is left alone")
    wine.run("wineserver", "-k")
    return journal


def enlarged(rows, side):
    """A picture's rows enlarged to `side` pixels, each from the nearest source
    pixel: the 32 pixels stretched."""
    size = len(rows)
    return [b"".join(rows[y * size // side][(x * size // side) * 3:(x * size // side) * 3 + 3]
                     for x in range(side)) for y in range(side)]


def pieces_at_144_dpi(wine, folder, data, shots):
    """At 144 DPI Qt paints at a ratio of 1.5: every piece of the starting
    position must be on the screen pixel for pixel as the picture drawn for
    150 %, which the program folder ships beside the ten, not the 32 pixels
    stretched."""
    print("\n== The board at 144 DPI: the pieces drawn for 150 %", flush=True)
    desktop = r"HKCU\Control Panel\Desktop"
    require(wine.reg_add(desktop, "LogPixels", "144", kind="REG_DWORD"), "Wine's desktop is at 144 DPI")
    # The generator's pictures, as images/ in the sources holds them.
    images = os.path.join(SOURCE_DIR, "images")
    pieces = ["YellowB", "WhiteB", "YellowR", "WhiteR"]
    drawn = {p + "-150.bmp": bmp_pixels(os.path.join(images, p + "-150.bmp")) for p in pieces}
    stretched = {p + ".bmp": enlarged(bmp_pixels(os.path.join(images, p + ".bmp")), 48)
                 for p in pieces}

    def shipped(name):
        try:
            with open(os.path.join(folder, name), "rb") as a, open(os.path.join(images, name),
                                                                   "rb") as b:
                return a.read() == b.read()
        except OSError:
            return False
    missing = [n for n in os.listdir(images) if n.endswith(".bmp") and not shipped(n)]
    check(not missing, "Program Files\\Orvane holds the ten pictures and their drawings for "
          "each scale as images/ does%s" % (" (not: %s)" % ", ".join(sorted(missing))
                                            if missing else ""))
    journal = os.path.join(data, JOURNAL)
    try:
        wine.start("wine", r"C:\Program Files\Orvane\orvane.exe")
        open_board()
        keys("space")
        check(wait(lambda: journal_lines(journal) == 2 * RECORD_LINES),
              "Start Game at 144 DPI writes a journal of two records")
        def shown_as_drawn():
            found = find_pictures(screenshot(), drawn)
            return found if len(found) >= 32 else None
        found = wait(shown_as_drawn, 20) or find_pictures(screenshot(), drawn)
        shot = os.path.join(shots, "board-at-144-dpi.png")
        screenshot(shot)
        print("  the pieces as drawn for 150 %%: %s" % " ".join(
            "%s@%d,%d" % (n.split("-")[0], x, y) for n, x, y in sorted(found, key=lambda f: f[1:])))
        check(len(found) == 32, "at 144 DPI the 32 pieces show exactly as drawn for 150 %% (%d of "
              "32; %s)" % (len(found), shot))
        check(not find_pictures(screenshot(), stretched),
              "at 144 DPI no piece shows as the 32 pixels stretched")
        close_board()
        exit_game(lambda: not wine.game_running(), "Wine at 144 DPI")
    finally:
        wine.reg_add(desktop, "LogPixels", "96", kind="REG_DWORD")
        wine.wait_server()


# -- The installer as a Windows program's installer ------------------------------
#
# Played in the prefix the game was played in, once its copy in Program Files
# has been uninstalled.

UNINSTALL_KEY = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
FILES_KEY = UNINSTALL_KEY + r"\Installed files"
SESSION_KEY = r"HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Session Manager"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvane.lnk"
PROGRAM_FILES = r"C:\Program Files\Orvane"
# A folder of the player's choice, with spaces and a letter outside ASCII,
# which must come through the command line, Wine, the registry and the
# shortcut as they are.
CUSTOM_PARENT = "C:\\Spiele f\u00fcr mich"
CUSTOM = CUSTOM_PARENT + "\\Orvane"
PREVIOUS_VERSION = "1.0.0"
# What the previous version ships and this one does not: a face the game no
# longer draws, and a file in a folder this version has not.
RETIRED = [r"fonts\LiberationSerif-Italic.ttf", r"imageformats\qgif.dll"]
# The font faces the game draws with, the only ones shipped.
DRAWN_FACES = ["Sans-Bold", "Sans-BoldItalic", "Sans-Regular", "Serif-Bold", "Serif-BoldItalic"]
PLAYERS_FILE = CUSTOM + r"\My notes.txt"
# Names planted in the previous version's recorded list, each with the file
# that following it would remove: none of them may go.
PLANTED = [
    (r"..\victim.txt", CUSTOM_PARENT + r"\victim.txt"),
    (r"fonts\..\..\victim.txt", CUSTOM_PARENT + r"\victim.txt"),
    (r"C:\victim.txt", r"C:\victim.txt"),
    (r"\victim-rooted.txt", CUSTOM + r"\victim-rooted.txt"),
    (r"*.txt", PLAYERS_FILE),
    # A file this version ships, in other letters: Windows' names ignore case.
    (r"QT6CORE.DLL", CUSTOM + r"\Qt6Core.dll"),
]
CONTACT = {
    "URLInfoAbout": "https://orvane.example.org/",
    "URLUpdateInfo": "https://orvane.example.org/software/",
    "HelpLink": "https://orvane.example.org/software/",
    "HelpTelephone": "555-555-0142",
    "Contact": "Orvane Games, 210 Elm Street, Ely, NV 89301",
}
# The background of the wizard's picture (cmake/windows/make-installer draws
# it): plenty of it on the screen means the welcome or the finish page.
WIZARD_BACKGROUND = (0x1a, 0x14, 0x16)

# Runs the uninstall entry's QuietUninstallString as written, as a program
# that manages installed programs would, and ends with its exit code (90: no
# such string, 91: it could not be started).
QUIET_UNINSTALL_RUNNER = r"""
Unicode true
Target amd64-unicode
OutFile "${OUTFILE}"
RequestExecutionLevel user
SilentInstall silent
Section
  SetRegView 64
  ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane" "QuietUninstallString"
  StrCmp $0 "" 0 +3
    SetErrorLevel 90
    Quit
  ClearErrors
  ExecWait $0 $1
  IfErrors 0 +3
    SetErrorLevel 91
    Quit
  SetErrorLevel $1
SectionEnd
"""


def windows_words(argument):
    """An argument with spaces, as its words: Wine quotes an argument that
    holds a space, and NSIS reads /D= and _?= only unquoted, to the end of
    the command line. Wine joins the words with single spaces, as written."""
    return argument.split(" ")


def unix_path(wine, windows_path):
    if windows_path[:3].upper() != "C:\\":
        raise ValueError("not on C: %s" % windows_path)
    return os.path.join(wine.c, *windows_path[3:].split("\\"))


def parse_reg(text):
    """A .reg export as {key: {name: value}}: strings as str, DWORDs as int,
    lists of strings (hex(7)) as lists, other data as bytes. Keys as written;
    look them up with reg_values."""
    keys, current, pending = {}, None, ""
    for line in text.replace("\r\n", "\n").split("\n"):
        line = pending + (line.lstrip() if pending else line)
        pending = ""
        if line.startswith("["):
            current = keys.setdefault(line[1:line.rindex("]")], {})
            continue
        match = re.match(r'^(@|"((?:[^"\\]|\\.)*)")=(.*)$', line)
        if not match or current is None:
            continue
        name = "" if match.group(1) == "@" else re.sub(r"\\(.)", r"\1", match.group(2))
        data = match.group(3)
        if data.startswith("hex") and data.endswith("\\"):
            pending = line[:-1]
            continue
        if data.startswith('"'):
            current[name] = re.sub(r"\\(.)", r"\1", data[1:-1])
        elif data.startswith("dword:"):
            current[name] = int(data[6:], 16)
        elif data.startswith("hex"):
            kind, _, hexes = data.partition(":")
            raw = bytes(int(h, 16) for h in hexes.split(",") if h.strip())
            current[name] = raw.decode("utf-16-le").split("\0") if kind == "hex(7)" else raw
    return keys


def reg_export(wine, key):
    """The key and its subkeys, read back through reg's export (UTF-16, so
    every letter arrives as it is); {} when the key is missing."""
    path = os.path.join(wine.home, "export.reg")
    if os.path.exists(path):
        os.remove(path)
    if wine.run("wine", "reg", "export", key, "Z:" + path.replace("/", "\\"), "/y") != 0:
        return {}
    with open(path, "rb") as f:
        return parse_reg(f.read().decode("utf-16"))


def reg_values(export, key):
    for name, values in export.items():
        if name.lower() == key.lower():
            return values
    return None


def entry_values(wine):
    return reg_values(reg_export(wine, UNINSTALL_KEY), UNINSTALL_KEY)


def names_in(wine, windows_folder):
    """Every file and folder inside the folder, by its name there."""
    base = unix_path(wine, windows_folder)
    found = []
    for root, dirs, files in os.walk(base):
        found += [os.path.relpath(os.path.join(root, n), base).replace("/", "\\") for n in dirs + files]
    return sorted(found)


def file_digest(path):
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return None


def fingerprint(wine):
    """What an install may change: every file in the custom folder by its
    bytes, the shortcut's bytes, the uninstall entry with its list of files,
    and whether a copy is in Program Files."""
    base = unix_path(wine, CUSTOM)
    files = {n: file_digest(os.path.join(base, *n.split("\\"))) for n in names_in(wine, CUSTOM)}
    return {"files": files, "shortcut": file_digest(unix_path(wine, SHORTCUT)),
            "entry": reg_export(wine, UNINSTALL_KEY),
            "Program Files": os.path.exists(unix_path(wine, PROGRAM_FILES))}


def changes(before, after):
    found = []
    for name in sorted(set(before["files"]) | set(after["files"])):
        if before["files"].get(name) != after["files"].get(name):
            found.append(name)
    found += [part for part in ("shortcut", "entry", "Program Files") if before[part] != after[part]]
    return ", ".join(found) or "nothing"


def shortcut_names(wine, windows_folder):
    """Whether the Start-menu shortcut's target is in the folder: the
    shortcut keeps the target's path in UTF-16."""
    try:
        with open(unix_path(wine, SHORTCUT), "rb") as f:
            data = f.read()
    except OSError:
        return False
    return (windows_folder + "\\orvane.exe").encode("utf-16-le") in data


def shows_folder(field, folder):
    """Whether the folder page's field names the folder: the page writes a
    folder that exists with a closing "\\", and reads it back without."""
    return field in (folder, folder + "\\")


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-target", "UTF8_STRING"],
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else ""


def icon_images(data):
    """An .ico's images as sorted (width, height, bits per pixel, bytes)."""
    if len(data) < 6:
        return []
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for i in range(count if kind == 1 else 0):
        width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append((width or 256, height or 256, bits, data[offset:offset + size]))
    return sorted(images)


def check_icon(program, label, game_icon):
    """The program's icon resource, extracted from the built file, against
    the game's icon file, image by image."""
    extracted = subprocess.run(["wrestool", "--extract", "--type=14", program], capture_output=True,
                               timeout=30).stdout
    images = icon_images(extracted)
    with open(game_icon, "rb") as f:
        expected = icon_images(f.read())
    check(images and images == expected,
          "%s's icon is the game's: the same %d images (%s pixels), byte for byte" % (
              label, len(images), ", ".join(str(w) for w, _, _, _ in images) or "none"))


class InstallerBuilds:
    """Made while the Linux game plays: a previous version of the game,
    through the same installer script, from the program folder with the
    files only it ships; and the runner of the quiet uninstall string."""

    def __init__(self, program_folder, setup, work):
        match = re.match(r"orvane-(\d+\.\d+\.\d+)-setup\.exe$", os.path.basename(setup))
        if not match:
            raise RuntimeError("the installer's name %s names no version" % setup)
        self.version = match.group(1)
        self.program, self.work = program_folder, work
        # What this version installs, by the names in its folder, and their bytes.
        self.shipped = sorted(os.path.relpath(os.path.join(root, n), program_folder).replace("/", "\\")
                              for root, _, files in os.walk(program_folder) for n in files)
        self.digests = {n: file_digest(os.path.join(program_folder, *n.split("\\")))
                        for n in self.shipped}
        self.folder = os.path.join(work, "installers")
        os.makedirs(self.folder)
        program = os.path.join(self.folder, "Orvane")
        shutil.copytree(program_folder, program)
        # Terms of its own, so that a file of each version can be told apart
        # by its bytes.
        with open(os.path.join(program, "LICENSE.txt"), "ab") as f:
            f.write(b"\r\n(The terms as version %s shipped them.)\r\n" % PREVIOUS_VERSION.encode())
        for name in RETIRED:
            path = os.path.join(program, *name.split("\\"))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(b"shipped by the previous version only\r\n")
        self.previous = os.path.join(self.folder, "orvane-%s-setup.exe" % PREVIOUS_VERSION)
        self.runner = os.path.join(self.folder, "quiet-uninstall.exe")
        runner_script = os.path.join(self.folder, "quiet-uninstall.nsi")
        with open(runner_script, "w") as f:
            f.write(QUIET_UNINSTALL_RUNNER)
        log = open(os.path.join(work, "installers.log"), "ab")
        self.processes = [
            subprocess.Popen([os.path.join(SOURCE_DIR, "cmake", "windows", "make-installer"), "--quick",
                              program, PREVIOUS_VERSION, self.previous,
                              os.path.join(self.folder, "nsis")], stdout=log, stderr=subprocess.STDOUT),
            subprocess.Popen(["makensis", "-V2", "-DOUTFILE=" + self.runner, runner_script], stdout=log,
                             stderr=subprocess.STDOUT)]

    def ready(self, wine):
        """The two programs, copied where the player may run them."""
        codes = [process.wait(300) for process in self.processes]
        require(codes == [0, 0] and os.path.isfile(self.previous) and os.path.isfile(self.runner),
                "the previous version's installer (%s) and the quiet uninstall's runner are made "
                "(exit codes %s; see installers.log)" % (PREVIOUS_VERSION, codes))
        copies = []
        for path in (self.previous, self.runner):
            copy = os.path.join(wine.home, os.path.basename(path))
            shutil.copy(path, copy)
            os.chown(copy, wine.uid, wine.gid)
            copies.append(copy)
        return copies

    def end(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait(10)


class Wizard:
    """The installer's wizard on the screen, as a player drives it with the
    keyboard. Its message boxes share its title."""

    def __init__(self, wine, setup):
        self.process = wine.start("wine", setup)
        found = wait(lambda: visible_windows("^Orvane Setup"), 60)
        self.window = found[0][0] if found else None

    def boxes(self):
        return [wid for wid, _ in visible_windows("^Orvane Setup$") if wid != self.window]

    def key(self, *names, window=None):
        xdotool("windowfocus", window or self.window)
        time.sleep(0.2)
        keys(*names)

    def copy(self, window=None):
        """What Ctrl+C copies from the window's focused control."""
        self.key("ctrl+c", window=window)
        time.sleep(0.3)
        return clipboard()

    def click(self, x, y):
        """A click at (x, y) within the wizard's window."""
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window).split())
        xdotool("mousemove", "--sync", str(int(geometry["X"]) + x), str(int(geometry["Y"]) + y))
        xdotool("click", "1")

    @staticmethod
    def on_picture_page():
        """Whether the welcome or the finish page shows, with the picture."""
        return screenshot()[2].count(bytes(WIZARD_BACKGROUND)) > 5000

    def ended(self, seconds=60):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None


def start_from_shortcut(wine, label):
    wine.start("wine", "start", SHORTCUT)
    require(wait(Frame.find, 60), "%s: the Start-menu shortcut starts the game" % label)


def previous_version(wine, previous):
    print("\n== A previous version, %s, installed into %s" % (PREVIOUS_VERSION, CUSTOM), flush=True)
    require(wine.run("wine", previous, "/S", *windows_words("/D=" + CUSTOM)) == 0,
            "its installer ends with 0 under /S /D=%s" % CUSTOM)
    names = names_in(wine, CUSTOM)
    missing = [n for n in ["orvane.exe", "Uninstall.exe"] + RETIRED if n not in names]
    require(not missing, "it is installed there, with the files only it ships (missing: %s)"
            % (", ".join(missing) or "none"))
    export = reg_export(wine, UNINSTALL_KEY)
    entry = reg_values(export, UNINSTALL_KEY) or {}
    require(entry.get("InstallLocation") == CUSTOM and entry.get("DisplayVersion") == PREVIOUS_VERSION,
            "its entry in the list of installed programs names the folder and version %s, as "
            "read back (%r)" % (PREVIOUS_VERSION, entry.get("InstallLocation")))
    recorded = sorted((reg_values(export, FILES_KEY) or {}).values())
    shipped = [n for n in names if os.path.isfile(os.path.join(unix_path(wine, CUSTOM), *n.split("\\")))
               and n != "Uninstall.exe"]
    check(recorded == shipped, "it recorded in HKLM the %d files it installed, by their names in the "
          "folder (%d recorded)" % (len(shipped), len(recorded)))
    require(shortcut_names(wine, CUSTOM), "its Start-menu shortcut starts %s\\orvane.exe" % CUSTOM)

    # Planted in its list, as if someone had: each must be refused.
    lines = ["Windows Registry Editor Version 5.00", "", "[%s]" % FILES_KEY]
    for n, (name, _) in enumerate(PLANTED, 1):
        lines.append('"planted %d"="%s"' % (n, name.replace("\\", "\\\\")))
    planted = os.path.join(wine.home, "planted.reg")
    with open(planted, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-16"))
    require(wine.run("wine", "reg", "import", "Z:" + planted.replace("/", "\\")) == 0,
            "names leading outside the folder, a wildcard and a shipped file in capitals are "
            "planted in its list")
    for _, target in PLANTED + [(None, PLAYERS_FILE)]:
        path = unix_path(wine, target)
        if not os.path.exists(path):
            with open(path, "w") as f:
                f.write("not the installer's\r\n")
            os.chown(path, wine.uid, wine.gid)


def refused_in_pages(wine, setup, shots):
    """The wizard, to the folder page and Install, while the game runs."""
    wizard = Wizard(wine, setup)
    require(wizard.window, "the installer's wizard shows")
    require(wait(wizard.on_picture_page, 20), "its welcome page shows")
    wizard.key("Return")
    require(wait(lambda: not wizard.on_picture_page()), "Next leads to the licence page")
    wizard.key("Return")
    proposed = wait(lambda: shows_folder(wizard.copy(), CUSTOM), 10)
    check(proposed, "I Agree leads to the folder page, which proposes the installed copy's folder "
          "%s (its field holds %r)" % (CUSTOM, clipboard()))
    wizard.key("Return")
    boxes = wait(wizard.boxes, 20)
    require(boxes, "Install, while the game runs, shows a message box")
    # What it says shows on the screenshot: Wine's message boxes copy no
    # text. That it asks, with Retry and Cancel, before anything is copied,
    # shows in what the buttons do: Install's own error boxes come from the
    # page after this one and offer no Cancel.
    time.sleep(0.5)
    screenshot(os.path.join(shots, "install-while-running.png"))
    wizard.key("Return", window=boxes[0])
    again = wait(lambda: [b for b in wizard.boxes() if b != boxes[0]], 10)
    check(again, "Retry, with the game still running, asks again")
    if again:
        wizard.key("Escape", window=again[0])
    check(wait(lambda: not wizard.boxes(), 10) and wizard.process.poll() is None,
          "Cancel goes back to the folder page")
    wizard.key("Escape")
    asked = wait(wizard.boxes, 10)
    require(asked, "Cancel on the wizard asks whether to quit Setup")
    wizard.key("Return", window=asked[0])
    code = wizard.ended(30)
    check(code == 1, "Yes ends Setup as cancelled by the player (exit code %s)" % code)


# The game runs from the installed folder, its journal beside the program or,
# with the folder read-only when it starts, in the player's %APPDATA%: then
# only its running program shows it.
RUNNING_CASES = [("its journal beside the program", 0o755, "folder"),
                 ("its journal in %APPDATA%\\Orvane", 0o555, "data")]


def install_while_running(wine, setup, shots):
    folder = unix_path(wine, CUSTOM)
    data = wine.unix("users", wine.user, "AppData", "Roaming", "Orvane")
    for label, mode, lock_in in RUNNING_CASES:
        print("\n== The installer while the game runs, %s" % label, flush=True)
        lock = os.path.join(folder if lock_in == "folder" else data, JOURNAL + ".lock")
        # The lock a game before left (a game never removes it): the one
        # found is then this game's.
        if os.path.exists(lock):
            os.remove(lock)
        os.chmod(folder, mode)
        start_from_shortcut(wine, label)
        os.chmod(folder, 0o755)
        require(wait(lambda: os.path.exists(lock), 10), "the game holds its journal's lock %s"
                % lock)
        before = fingerprint(wine)
        if lock_in == "folder":
            refused_in_pages(wine, setup, shots)
            after = fingerprint(wine)
            check(after == before, "the refusal in its pages changes nothing: every installed "
                  "file's bytes, the shortcut, the entry and its list (changed: %s)"
                  % changes(before, after))
        code = wine.run("wine", setup, "/S")
        check(code == 2, "a silent install ends with 2 (%s)" % code)
        after = fingerprint(wine)
        check(after == before, "and changes nothing: every installed file's bytes, the shortcut, "
              "the entry and its list (changed: %s)" % changes(before, after))
        exit_game(lambda: not wine.game_running(), label)


def upgrade(wine, setup, builds, game_icon):
    print("\n== The installer without /D upgrades the previous version where it is", flush=True)
    before = names_in(wine, CUSTOM)
    require(wine.run("wine", setup, "/S") == 0, "the installer ends with 0 under /S")
    check(not os.path.exists(unix_path(wine, PROGRAM_FILES)), "no second copy in Program Files")
    names = names_in(wine, CUSTOM)
    base = unix_path(wine, CUSTOM)
    differing = [n for n in builds.shipped
                 if file_digest(os.path.join(base, *n.split("\\"))) != builds.digests[n]]
    check(not differing, "this version's %d files are there, byte for byte (not: %s)"
          % (len(builds.shipped), ", ".join(differing) or "none"))
    faces = sorted(n for n in names if n.startswith("fonts\\"))
    check(faces == ["fonts\\Liberation%s.ttf" % face for face in DRAWN_FACES],
          "the fonts folder holds the five faces the game draws: %s" % ", ".join(faces))
    gone = [n for n in RETIRED + ["imageformats"] if n in names]
    check(not gone, "what only the previous version shipped is gone, with its folder (left: %s)"
          % (", ".join(gone) or "nothing"))
    kept = [n for n in before if n not in RETIRED + ["imageformats"] and n not in names]
    check(not kept, "everything else stays: this version's files, the player's own file, the "
          "journal beside the program (missing: %s)" % (", ".join(kept) or "nothing"))
    removed = sorted({target for _, target in PLANTED if not os.path.isfile(unix_path(wine, target))})
    check(not removed, "no name planted in the list removed anything (removed: %s)"
          % (", ".join(removed) or "nothing"))
    entry = entry_values(wine) or {}
    check(entry.get("InstallLocation") == CUSTOM and entry.get("DisplayIcon") == CUSTOM + r"\orvane.exe"
          and entry.get("UninstallString") == '"%s\\Uninstall.exe"' % CUSTOM
          and entry.get("QuietUninstallString") == '"%s\\Uninstall.exe" /S _?=%s' % (CUSTOM, CUSTOM)
          and entry.get("DisplayVersion") == builds.version,
          "the entry names the folder, version %s and its uninstall strings (quiet: %r)"
          % (builds.version, entry.get("QuietUninstallString")))
    contact = {name: entry.get(name) for name in CONTACT}
    check(contact == CONTACT, "the entry carries the publisher's addresses, telephone and contact "
          "(%s)" % ", ".join("%s=%r" % kv for kv in contact.items()))
    recorded = sorted((reg_values(reg_export(wine, FILES_KEY), FILES_KEY) or {}).values())
    check(recorded == builds.shipped, "its list in HKLM names this version's %d files and nothing "
          "else (%d names)" % (len(builds.shipped), len(recorded)))
    check(shortcut_names(wine, CUSTOM) and not shortcut_names(wine, PROGRAM_FILES),
          "the Start-menu shortcut starts %s\\orvane.exe" % CUSTOM)
    check_icon(os.path.join(unix_path(wine, CUSTOM), "Uninstall.exe"), "the installed Uninstall.exe",
               game_icon)


def finish_page(wine, setup, shots):
    print("\n== The installer's pages, and Start Orvane on the finish page", flush=True)
    folder = unix_path(wine, CUSTOM)
    data = wine.unix("users", wine.user, "AppData", "Roaming", "Orvane")
    # The player's data of the games before, so that the journal this game
    # writes is seen to land there.
    shutil.rmtree(data, ignore_errors=True)
    wizard = Wizard(wine, setup)
    require(wizard.window, "the installer's wizard shows")
    require(wait(wizard.on_picture_page, 20), "its welcome page shows the game's picture")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-welcome.png"))
    wizard.key("Return")
    require(wait(lambda: not wizard.on_picture_page()), "Next leads to the licence page")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-licence.png"))
    # Into the terms' box (below the page's header and its line of text),
    # then all of it to the clipboard.
    wizard.click(250, 180)
    wizard.key("ctrl+a")
    terms = wizard.copy()
    check("Orvane is freeware" in terms and "charge nothing" in terms and "source code" not in terms,
          "the licence page shows the player's terms, not the source tree's")
    check("Qt " in terms and "Lesser General Public License" in terms and "mingw-w64" in terms
          and "Liberation" in terms, "and then what the folder ships of others: Qt under the LGPL, "
          "the GCC and mingw-w64 runtimes, the Liberation fonts")
    # The end of the terms: what the folder ships of others.
    wizard.key("ctrl+End")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-licence-end.png"))
    wizard.key("alt+a")
    check(wait(lambda: shows_folder(wizard.copy(), CUSTOM), 10),
          "I Agree leads to the folder page, which proposes %s (its field holds %r)"
          % (CUSTOM, clipboard()))
    screenshot(os.path.join(shots, "installer-folder.png"))
    wizard.key("Return")
    require(wait(wizard.on_picture_page, 90), "Install installs and leads to the finish page")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-finish.png"))
    check(not os.path.exists(unix_path(wine, PROGRAM_FILES)), "the pages installed no second copy "
          "into Program Files")
    # The journal's files the games before left there, so that none found
    # later can be theirs; then, as Program Files is for a player without
    # administrator rights, the folder read-only.
    for name in os.listdir(folder):
        if name.startswith(JOURNAL):
            os.remove(os.path.join(folder, name))
    os.chmod(folder, 0o555)
    try:
        wizard.key("Return")
        code = wizard.ended(30)
        check(code == 0, "Finish, with Start Orvane ticked, ends Setup with 0 (%s)" % code)
        require(wait(Frame.find, 60), "and the game starts")
        check(wait(lambda: os.path.exists(os.path.join(data, JOURNAL + ".lock")), 10),
              "as the player: it keeps its journal in %APPDATA%\\Orvane, where an ordinary start "
              "puts it")
        open_board()
        keys("space")
        check(wait(lambda: journal_lines(os.path.join(data, JOURNAL)) == 2 * RECORD_LINES),
              "Start Game writes its journal there")
        check(not [n for n in os.listdir(folder) if n.startswith(JOURNAL)],
              "and nothing into the program's folder")
        close_board()
        exit_game(lambda: not wine.game_running(), "finish page")
    finally:
        os.chmod(folder, 0o755)


def pending_removals(wine):
    """What waits for the restart to be removed, by path."""
    values = reg_values(reg_export(wine, SESSION_KEY), SESSION_KEY) or {}
    names = values.get("PendingFileRenameOperations") or []
    pairs = zip(names[0::2], names[1::2])
    return sorted(source[4:].rstrip("\\") if source.startswith("\\??\\") else source.rstrip("\\")
                  for source, target in pairs if source and not target)


def quiet_uninstall(wine, setup, runner):
    print("\n== The quiet uninstall string while the game runs", flush=True)
    lock = os.path.join(unix_path(wine, CUSTOM), JOURNAL + ".lock")
    if os.path.exists(lock):
        os.remove(lock)
    start_from_shortcut(wine, "quiet uninstall")
    require(wait(lambda: os.path.exists(lock), 10),
            "the game plays from %s, its journal beside it" % CUSTOM)
    before = fingerprint(wine)
    code = wine.run("wine", runner)
    check(code == 2, "the entry's QuietUninstallString ends with 2 (%s)" % code)
    after = fingerprint(wine)
    check(after == before, "and removes nothing (changed: %s)" % changes(before, after))
    exit_game(lambda: not wine.game_running(), "quiet uninstall")

    print("\n== A second copy in Program Files; the first copy's own uninstaller", flush=True)
    # The player's own files in the folder, which an uninstaller leaves, are
    # taken away first: then the folder itself must go.
    for _, target in PLANTED:
        if target.startswith(CUSTOM + "\\") and os.path.exists(unix_path(wine, target)):
            os.remove(unix_path(wine, target))
    require(wine.run("wine", setup, "/S", *windows_words("/D=" + PROGRAM_FILES)) == 0,
            "the installer ends with 0 under /S /D=%s" % PROGRAM_FILES)
    entry = entry_values(wine) or {}
    require(entry.get("InstallLocation") == PROGRAM_FILES and shortcut_names(wine, PROGRAM_FILES),
            "the second copy owns the entry and the shortcut now")
    code = wine.run("wine", CUSTOM + r"\Uninstall.exe", "/S", *windows_words("_?=" + CUSTOM))
    check(code == 0, "the first copy's Uninstall.exe /S _?=%s ends with 0 (%s)" % (CUSTOM, code))
    left = names_in(wine, CUSTOM)
    check(left == ["Uninstall.exe"], "it removes its copy, all but itself, which waits for the "
          "restart (left: %s)" % ", ".join(left))
    entry = entry_values(wine) or {}
    check(entry.get("InstallLocation") == PROGRAM_FILES and shortcut_names(wine, PROGRAM_FILES),
          "and leaves the other copy's shortcut and entry alone")

    print("\n== The quiet uninstall string", flush=True)
    code = wine.run("wine", runner)
    check(code == 0, "the entry's QuietUninstallString ends with 0 (%s)" % code)
    left = names_in(wine, PROGRAM_FILES)
    check(left == ["Uninstall.exe"], "it removes the copy, all but itself (left: %s)" % ", ".join(left))
    check(not os.path.exists(unix_path(wine, SHORTCUT)), "the Start-menu shortcut is gone")
    check(not reg_export(wine, UNINSTALL_KEY), "the entry and its list of files are gone")
    waiting = [CUSTOM + r"\Uninstall.exe", CUSTOM, PROGRAM_FILES + r"\Uninstall.exe", PROGRAM_FILES]
    pending = pending_removals(wine)
    check(all(p in pending for p in waiting),
          "both uninstallers and their folders wait for the restart (%s)" % "; ".join(
              p for p in pending if "Orvane" in p))

    print("\n== The restart", flush=True)
    require(wine.run("wineboot", "--restart") == 0, "wineboot --restart ends with 0")
    left = [f for f in (CUSTOM, PROGRAM_FILES) if os.path.exists(unix_path(wine, f))]
    check(not left, "it removes both folders (left: %s)" % (", ".join(left) or "nothing"))
    check(not [p for p in pending_removals(wine) if p in waiting], "and nothing of them waits any more")
    check(not os.path.exists(unix_path(wine, SHORTCUT)) and not reg_export(wine, UNINSTALL_KEY),
          "nothing of the program is left: no folder, no shortcut, no entry")


# -- Signatures, the uninstaller's own words, what is left behind ---------------
#
# scripts/play-windows (and CI) sign the build with a test certificate that
# scripts/make-test-certificate makes in DIR/test-certificate; its root is
# what every signature is verified against.

TEST_CERTIFICATE = "test-certificate"
# The folder a last install goes to: its parent is made by the installer, so
# its uninstaller must take it away again.
MADE_PARENT = "C:\\Meine Spiele"
MADE_INSTALL = MADE_PARENT + "\\Orvane"
UNINSTALL_TITLE = "Orvane Uninstall"
PUBLIC_DESKTOP_SHORTCUT = ("users", "Public", "Desktop", "Orvane.lnk")

# Writes the texts of a window titled ${TITLE}, of its controls and of its
# pages' controls, one a line, into ${OUT} (UTF-16): Wine's wizards and
# message boxes copy none of their texts, but answer WM_GETTEXT.
WINDOW_TEXTS = r"""
Unicode true
Target amd64-unicode
OutFile "${OUTFILE}"
RequestExecutionLevel user
SilentInstall silent
Section
  FileOpen $9 "${OUT}" w
  FindWindow $0 "" "${TITLE}"
  StrCmp $0 0 done
  System::Call 'user32::SendMessageW(p r0, i 13, i 1024, w .r2)'
  FileWriteUTF16LE $9 "$2$\r$\n"
  StrCpy $1 0
  outer:
    FindWindow $1 "" "" $0 $1
    StrCmp $1 0 done
    System::Call 'user32::SendMessageW(p r1, i 13, i 1024, w .r2)'
    FileWriteUTF16LE $9 "$2$\r$\n"
    StrCpy $3 0
    inner:
      FindWindow $3 "" "" $1 $3
      StrCmp $3 0 outer
      System::Call 'user32::SendMessageW(p r3, i 13, i 1024, w .r4)'
      FileWriteUTF16LE $9 "$4$\r$\n"
      Goto inner
  done:
  FileClose $9
SectionEnd
"""


def test_root(windows_game):
    return os.path.join(windows_game, TEST_CERTIFICATE, "root.pem")


# The icon's sizes: 16, 32, 48 and 256 at 100 %; 20, 24 and 40 for 16 and 32 at
# 125 % and 150 % and the taskbar.
ICON_SIZES = [16, 20, 24, 32, 40, 48, 256]


def icon_sizes(program, label):
    """The icon resource of a built file holds an image of each size."""
    extracted = subprocess.run(["wrestool", "--extract", "--type=14", program], capture_output=True,
                               timeout=30).stdout
    sizes = sorted({w for w, h, _, _ in icon_images(extracted) if w == h})
    check(sizes == ICON_SIZES, "%s's icon has the sizes %s (%s)" % (
        label, ", ".join(map(str, ICON_SIZES)), ", ".join(map(str, sizes)) or "none"))


def signature_verifies(path, root):
    """Whether osslsigncode finds the file's Authenticode signature made by a
    certificate the root issued, over the file as it is."""
    result = subprocess.run(["osslsigncode", "verify", "-CAfile", root, "-in", path],
                            capture_output=True, text=True, timeout=120)
    return result.returncode == 0 and "Signature verification: ok" in result.stdout


def executables_in(base):
    found = []
    for root, _, files in os.walk(base):
        found += [os.path.relpath(os.path.join(root, n), base) for n in files
                  if n.lower().endswith((".exe", ".dll"))]
    return sorted(found)


def check_signed(label, base, root):
    names = executables_in(base)
    unsigned = [n for n in names if not signature_verifies(os.path.join(base, n), root)]
    check(names and not unsigned, "%s: each of its %d programs and DLLs carries a signature that "
          "verifies against the test root (not: %s)" % (label, len(names), ", ".join(unsigned) or "none"))


def signatures(wine, setup, program_folder, work, root):
    """The installer, the program folder it was packed from and the folder it
    installed, the uninstaller included, each file signed by the test
    certificate; a changed file and another root are refused."""
    print("\n== Signatures, against the test root", flush=True)
    if not os.path.isfile(root):
        check(False, "the build is signed with a test certificate: %s is missing (scripts/play-windows "
              "makes one with scripts/make-test-certificate before scripts/package-windows)" % root)
        return
    check(signature_verifies(setup, root), "the installer %s carries a signature that verifies "
          "against the test root" % os.path.basename(setup))
    check_signed("the program folder", program_folder, root)
    installed = unix_path(wine, CUSTOM)
    check_signed("the installed folder %s" % CUSTOM, installed, root)
    check("Uninstall.exe" in executables_in(installed), "the installed folder holds the uninstaller NSIS "
          "wrote, which is among them")
    # The verification itself refuses what it must: one byte changed in the
    # program, and a root that issued nothing of it.
    changed = os.path.join(work, "changed-orvane.exe")
    shutil.copy(os.path.join(installed, "orvane.exe"), changed)
    with open(changed, "r+b") as f:
        f.seek(0x400)
        byte = f.read(1)
        f.seek(0x400)
        f.write(bytes([byte[0] ^ 0xFF]))
    other = os.path.join(work, "other-root")
    os.makedirs(other, exist_ok=True)
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=Another root", "-keyout", os.path.join(other, "key.pem"),
                    "-out", os.path.join(other, "root.pem")], capture_output=True, check=True, timeout=60)
    check(not signature_verifies(changed, root), "a copy of orvane.exe with one byte changed does not verify")
    check(not signature_verifies(setup, os.path.join(other, "root.pem")),
          "nor does the installer against another root")


def version_texts(program):
    """The version information's strings of a built file, by their keys."""
    raw = subprocess.run(["wrestool", "--extract", "--raw", "--type=16", program], capture_output=True,
                         timeout=30).stdout.decode("utf-16-le", "replace")
    return dict(re.findall(r"(FileDescription|Comments|ProductName|FileVersion)\x00+([^\x00]+)", raw))


def window_texts(wine, reader, title):
    """The texts of the window titled `title` and of its controls, read by
    the reader inside the prefix."""
    out = os.path.join(wine.home, "window-texts.txt")
    if os.path.exists(out):
        os.remove(out)
    wine.run("wine", reader)
    try:
        with open(out, "rb") as f:
            return [line for line in f.read().decode("utf-16-le", "replace").split("\r\n") if line]
    except OSError:
        return []


def make_reader(wine, work, title):
    source = os.path.join(work, "window-texts.nsi")
    with open(source, "w") as f:
        f.write(WINDOW_TEXTS)
    reader = os.path.join(wine.home, "window-texts.exe")
    out = "Z:" + os.path.join(wine.home, "window-texts.txt").replace("/", "\\")
    require(subprocess.run(["makensis", "-V2", "-DOUTFILE=" + reader, "-DOUT=" + out, "-DTITLE=" + title,
                            source], capture_output=True, timeout=120).returncode == 0,
            "a reader of the uninstaller's window texts is made")
    os.chown(reader, wine.uid, wine.gid)
    return reader


def nsu_folders(wine):
    """The ~nsu<n>.tmp folders in the player's %TEMP%, as Wine names it."""
    said = wine.output("wine", "cmd", "/c", "echo", "%TEMP%").strip()
    temp = unix_path(wine, said)
    return sorted(os.path.join(temp, n) for n in (os.listdir(temp) if os.path.isdir(temp) else [])
                  if re.match(r"~nsu[0-9A-F]+\.tmp$", n))


class FolderWizard(Wizard):
    """The installer's wizard started with /D=<folder>, which its folder page
    proposes."""

    def __init__(self, wine, setup, folder):
        self.process = wine.start("wine", setup, *windows_words("/D=" + folder))
        found = wait(lambda: visible_windows("^Orvane Setup"), 60)
        self.window = found[0][0] if found else None


def folder_page_field(wine, setup, work, shots):
    """The folder page of an upgrade, where the installed copy's folder comes
    from its entry (which NSIS reads with a closing "\\"): its field, read
    before any key reaches it (Wine's completion of a folder's name adds a
    "\\" once a key is pressed there, as Windows does not)."""
    print("\n== The folder page of an upgrade", flush=True)
    wizard = Wizard(wine, setup)
    require(wizard.window and wait(wizard.on_picture_page, 20), "the installer's wizard shows")
    wizard.key("Return")
    require(wait(lambda: not wizard.on_picture_page()), "Next leads to the licence page")
    wizard.key("alt+a")
    time.sleep(1)
    # The wizard's title on this page, as the reader must name it.
    title = xdotool("getwindowname", wizard.window).rstrip("\n")
    reader = make_reader(wine, work, title)
    wait(lambda: any(t.startswith(MADE_PARENT) for t in window_texts(wine, reader, title)), 10)
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-folder-upgrade.png"))
    texts = window_texts(wine, reader, title)
    check([t for t in texts if t.startswith(MADE_PARENT)] == [MADE_INSTALL],
          "the folder page shows the installed copy's folder %s, without a closing \"\\\" (%r: %s)"
          % (MADE_INSTALL, title, " | ".join(texts)))
    wizard.key("Escape")
    asked = wait(wizard.boxes, 10)
    require(asked, "Cancel asks whether to quit Setup")
    wizard.key("Return", window=asked[0])
    check(wizard.ended(30) == 1, "and Yes quits it")


def uninstaller_words(wine, setup, work, shots):
    """A last install into a folder whose parent the installer makes, with the
    desktop shortcut ticked; its uninstaller's description, its refusal while
    the game runs and its finish page; then nothing left: not the folder, not
    the parent it made, not the shortcuts, and no ~nsu*.tmp in %TEMP% once
    the restart has removed what NSIS leaves for it."""
    print("\n== The uninstaller's own words, and what it leaves", flush=True)
    uninstaller = os.path.join(unix_path(wine, MADE_INSTALL), "Uninstall.exe")
    desktop = wine.unix(*PUBLIC_DESKTOP_SHORTCUT)
    require(not os.path.exists(unix_path(wine, MADE_PARENT)), "%s is not there yet" % MADE_PARENT)
    wizard = FolderWizard(wine, setup, MADE_INSTALL)
    require(wizard.window and wait(wizard.on_picture_page, 20), "the installer's wizard shows")
    wizard.key("Return")
    require(wait(lambda: not wizard.on_picture_page()), "Next leads to the licence page")
    wizard.key("alt+a")
    require(wait(lambda: shows_folder(wizard.copy(), MADE_INSTALL), 10),
            "I Agree leads to the folder page, which proposes %s, as /D= names it (%r)"
            % (MADE_INSTALL, clipboard()))
    wizard.key("Return")
    require(wait(wizard.on_picture_page, 90), "Install installs and leads to the finish page")
    check(not os.path.exists(desktop), "no desktop shortcut before its box is ticked")
    wizard.key("alt+d")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "installer-finish-desktop.png"))
    wizard.key("Return")
    check(wizard.ended(30) == 0, "Finish ends Setup with 0")
    require(wait(Frame.find, 60), "and the game it starts shows")
    check(os.path.isfile(desktop), "the ticked box puts a shortcut to Orvane on the desktop")
    exit_game(lambda: not wine.game_running(), "desktop shortcut")
    folder_page_field(wine, setup, work, shots)

    texts = version_texts(uninstaller)
    check(texts.get("FileDescription") == "Orvane uninstaller"
          and texts.get("Comments") == "Removes Orvane from this computer.",
          "the installed uninstaller describes itself as the uninstaller (%r)" % texts)
    texts = version_texts(setup)
    check(texts.get("FileDescription") == "Orvane installer", "the installer as the installer (%r)" % texts)

    reader = make_reader(wine, work, UNINSTALL_TITLE)
    print("\n== The uninstaller while the game runs", flush=True)
    start_from_shortcut(wine, "uninstaller's refusal")
    before = names_in(wine, MADE_INSTALL)
    wine.start("wine", uninstaller)
    boxes = wait(lambda: visible_windows("^%s$" % UNINSTALL_TITLE), 30)
    require(boxes, "the uninstaller, while the game runs, shows a message")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "uninstall-while-running.png"))
    said = window_texts(wine, reader, UNINSTALL_TITLE)
    check("&Retry" in said and "Cancel" in said and "OK" not in said,
          "it offers Retry and Cancel, as the installer does (%s)" % " | ".join(said))
    check(any("press Retry to uninstall it" in t for t in said), "and says to close the game, then Retry")
    wizard_box = boxes[0][0]
    xdotool("windowfocus", wizard_box)
    time.sleep(0.2)
    keys("Return")
    again = wait(lambda: [w for w, _ in visible_windows("^%s$" % UNINSTALL_TITLE)], 10)
    check(again, "Retry, with the game still running, asks again")
    if again:
        xdotool("windowfocus", again[0])
        time.sleep(0.2)
        keys("Escape")
    check(wait(lambda: not visible_windows("^%s$" % UNINSTALL_TITLE), 10)
          and wait(lambda: not wine.pids(r"~nsu.*Un(_A)?\.exe"), 30), "Cancel ends the uninstaller")
    check(names_in(wine, MADE_INSTALL) == before, "and nothing has been removed")
    exit_game(lambda: not wine.game_running(), "uninstaller's refusal")

    print("\n== The uninstaller's pages", flush=True)
    wine.start("wine", uninstaller)
    window = wait(lambda: visible_windows("^%s" % UNINSTALL_TITLE), 30)
    require(window, "the uninstaller's wizard shows")
    # The wizard's title, as the reader must name it.
    title = xdotool("getwindowname", window[0][0]).rstrip("\n")
    reader = make_reader(wine, work, title)
    time.sleep(0.5)
    screenshot(os.path.join(shots, "uninstaller-confirm.png"))
    said = [t for t in window_texts(wine, reader, title) if t.startswith(MADE_PARENT)]
    check(said == [MADE_INSTALL], "its first page names the folder it removes, %s, without a closing "
          "\"\\\" (%s)" % (MADE_INSTALL, " | ".join(said)))
    xdotool("windowfocus", window[0][0])
    time.sleep(0.2)
    keys("Return")
    require(wait(lambda: "Orvane is uninstalled" in window_texts(wine, reader, title), 60),
            "Uninstall leads to its finish page")
    time.sleep(0.5)
    screenshot(os.path.join(shots, "uninstaller-finish.png"))
    said = window_texts(wine, reader, title)
    check("Orvane has been removed from this computer.\r\n\r\nClick Finish to close the uninstaller."
          in "\r\n".join(said) or any("Click Finish to close the uninstaller." in t for t in said),
          "its finish page speaks of the uninstaller (%s)" % " | ".join(said))
    check(not any("Setup" in t for t in said), "and not of Setup")
    xdotool("windowfocus", window[0][0])
    time.sleep(0.2)
    keys("Return")
    check(wait(lambda: not visible_windows("^%s" % UNINSTALL_TITLE), 20)
          and wait(lambda: not wine.pids(r"~nsu.*Un(_A)?\.exe"), 30), "Finish closes it")
    check(not os.path.exists(unix_path(wine, MADE_INSTALL)), "%s is gone" % MADE_INSTALL)
    check(not os.path.exists(unix_path(wine, MADE_PARENT)),
          "and so is %s, which the installer made and which is empty now" % MADE_PARENT)
    check(not os.path.exists(desktop) and not os.path.exists(unix_path(wine, SHORTCUT)),
          "the desktop and Start-menu shortcuts are gone")
    # The previous version made the custom folder's parent too; a file of
    # the player's in it has kept it through its uninstall and the restart.
    check(os.path.isfile(unix_path(wine, CUSTOM_PARENT + r"\victim.txt")),
          "%s, made by an install too but holding a file of the player's, stays" % CUSTOM_PARENT)

    print("\n== NSIS's copy of the uninstaller in %TEMP%", flush=True)
    # The copy cannot remove its own folder while it runs; what is left of
    # it waits for the restart.
    before = nsu_folders(wine)
    check(before, "the uninstaller ran from a copy in %%TEMP%%: %s" % (", ".join(before) or "none found"))
    require(wine.run("wineboot", "--restart") == 0, "wineboot --restart ends with 0")
    left = nsu_folders(wine)
    check(not left, "after it, no ~nsu*.tmp folder is left in %%TEMP%% (left: %s)" % (", ".join(left) or "none"))


def installer_behaviour(wine, setup, builds, game_icon, shots):
    previous, runner = builds.ready(wine)
    installer = os.path.join(wine.home, os.path.basename(setup))
    previous_version(wine, previous)
    install_while_running(wine, installer, shots)
    upgrade(wine, installer, builds, game_icon)
    signatures(wine, setup, builds.program, builds.work, test_root(os.path.dirname(setup)))
    for name in ("orvane.exe", "Uninstall.exe"):
        icon_sizes(os.path.join(unix_path(wine, CUSTOM), name), "the installed " + name)
    icon_sizes(setup, "the installer")
    finish_page(wine, installer, shots)
    check(not os.path.exists(wine.unix(*PUBLIC_DESKTOP_SHORTCUT)),
          "the finish page's desktop shortcut, unticked, is not made")
    quiet_uninstall(wine, installer, runner)
    uninstaller_words(wine, installer, builds.work, shots)


def installer_in(folder):
    """The installer package-windows made in `folder`, and its program folder
    beside it."""
    setups = glob.glob(os.path.join(folder, "orvane-*-setup.exe"))
    if not setups:
        raise Missing("no Windows installer orvane-*-setup.exe in %s (scripts/package-windows "
                      "makes it)" % folder)
    if len(setups) != 1:
        raise Failed("expected one installer in %s, found %d (run scripts/package-windows)"
                     % (folder, len(setups)))
    program_folder = os.path.join(folder, "Orvane")
    if not os.path.isfile(os.path.join(program_folder, "orvane.exe")):
        raise Failed("no program folder %s (run scripts/package-windows)" % program_folder)
    return os.path.realpath(setups[0]), program_folder


def play(program_dir, windows_game):
    outcome.need(*TOOLS)
    outcome.need_root("the game is played as the unprivileged user %s" % PLAYER)
    program = ProgramFolder(program_dir)
    setup, program_folder = installer_in(os.path.abspath(windows_game))
    users.player(PLAYER)
    shots = os.path.join(os.path.abspath(windows_game), "shots")
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    global failure_shot
    failure_shot = os.path.join(shots, "failure.png")
    # The prefix holds every file the game syncs: in memory where there is a
    # tmpfs.
    with work_folder("orvane-play", in_memory=True) as work, Display("1024x768x24") as display:
        plain_session(work)
        version = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout
        print("Installer: %s (%.1f MiB); %s; display %s" % (
            setup, os.path.getsize(setup) / 2**20, version.strip(), display.name), flush=True)
        play_all(program, setup, program_folder, work, shots)
        print("\n%d checks, %d failed" % (len(checked), outcome.failure_count()))
        if not checked:
            outcome.fail("the play made no check")
        if outcome.failure_count():
            print("---- Wine's output, its end", flush=True)
            with open(os.path.join(work, "wine.log"), "rb") as log:
                print(b"".join(log.readlines()[-40:]).decode("utf-8", "replace"), flush=True)
        print("Screenshots and journals: %s" % shots)


def play_all(program, setup, program_folder, work, shots):
    """The Linux game, the Windows game and its installer; the journals and
    captions of both games held side by side at the end."""
    game_icon = os.path.join(SOURCE_DIR, "app", "icons", "orvane.ico")
    linux = windows = wine = builds = None
    try:
        try:
            builds = InstallerBuilds(program_folder, setup, work)
            print("\n== The installer's own file", flush=True)
            check_icon(setup, os.path.basename(setup), game_icon)
            linux = linux_game(program, work)
            wine = Wine(PLAYER, work)
            new_prefix(wine)
            windows = windows_game(wine, setup, shots, program.pictures)
        except Failed:
            pass
        except Exception as error:  # a broken step is a failed check, never a pass
            check(False, "the run stopped: %r" % error)
        if windows is not None:
            try:
                installer_behaviour(wine, setup, builds, game_icon, shots)
            except Failed:
                pass
            except Exception as error:
                check(False, "the run stopped: %r" % error)
        else:
            print("\n(the installer's upgrade, refusals and uninstall strings are played only "
                  "after the game's play has passed)", flush=True)
    finally:
        if wine is not None:
            wine.end_all()
        if builds is not None:
            builds.end()

    if "Linux" in caption_ink and "Wine" in caption_ink:
        # Regular text where bold is asked for is about a quarter lighter.
        ratio = caption_ink["Wine"] / caption_ink["Linux"]
        check(ratio >= 0.87, "the board's bold captions are as dark under Wine as in the Linux "
              "build, where they are bold (%.2f of its ink; regular text is about 0.78)" % ratio)
    if linux is not None and windows is not None:
        with open(os.path.join(shots, "journal-linux.dat"), "wb") as f:
            f.write(linux)
        with open(os.path.join(shots, "journal-wine.dat"), "wb") as f:
            f.write(windows)
        check(linux == windows and linux.count(b"\r\n") == linux.count(b"\n") > 0,
              "the journal written under Wine equals the Linux build's, byte for byte "
              "(%d bytes, %d lines, CR LF)" % (len(windows), windows.count(b"\n")))


if __name__ == "__main__":
    outcome.main("windows_game_plays_under_wine",
                 "The Windows game installed, played and uninstalled under Wine, and its installer.",
                 play, [("--windows-game", "the folder of the installer and Orvane/ that "
                         "scripts/package-windows writes",
                         os.path.join(SOURCE_DIR, "build-windows-game"))])
