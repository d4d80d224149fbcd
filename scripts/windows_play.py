#!/usr/bin/python3
"""Plays the installed Windows game under Wine as a player would, from outside,
and the Linux build through the same game, then holds their journals side by
side. Run by scripts/play-windows, which starts the display.

    windows_play.py --setup SETUP.exe --linux-program DIR --user USER
                    --work DIR --shots DIR

Under Wine everything runs as USER, an unprivileged user who owns the Wine
prefix: the installer, the game, the uninstaller. Once installed, the program's
folder is made read-only for that user, as Program Files is for a player
without administrator rights, so the game must keep its journal in
%APPDATA%\\Orvane. A second run with the folder writable keeps it beside the
program, for the uninstaller to remove.

The game: Start Game, a move from the keyboard, three with the mouse, a
capture in two drags, then Cancel Last Move. Cells and buttons are found on a
screenshot: the board's pictures are searched for, and the board's design
places the buttons relative to the cells. Prints what it checked; exits 1 when
any check failed.
"""

import argparse
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

JOURNAL = "LastMove.dat"
PICTURES = ["WhiteB.bmp", "WhiteBk.bmp", "WhiteR.bmp", "WhiteRK.bmp", "YellowB.bmp",
            "YellowBK.bmp", "YellowR.bmp", "YellowRK.bmp", "board2.bmp", "board3.bmp"]
RECORD_LINES = 8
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
results = []
failure_shot = None


def check(ok, text):
    results.append((bool(ok), text))
    print("  %-4s %s" % ("ok" if ok else "FAIL", text), flush=True)
    if not ok and failure_shot and not os.path.exists(failure_shot):
        # What the screen showed when the first check failed.
        try:
            screenshot(failure_shot)
            print("       windows then: %s" % windows_named("."), flush=True)
        except Exception as error:
            print("       no screenshot of the failure: %r" % error, flush=True)
    return bool(ok)


class Failed(Exception):
    pass


def require(ok, text):
    if not check(ok, text):
        raise Failed(text)


def wait_until(predicate, seconds=STEP_SECONDS, step=0.1):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)
    return result.stdout


def windows_named(pattern):
    """(id, title) of every visible window whose title matches `pattern`."""
    found = []
    for wid in xdotool("search", "--onlyvisible", "--name", pattern).split():
        found.append((wid, xdotool("getwindowname", wid).rstrip("\n")))
    return found


class Frame:
    """The game's main frame, known by its window once it has shown: its title
    is "Orvane", followed by the name of a maximised child."""
    window = None

    @classmethod
    def find(cls):
        cls.window = None
        for wid, _ in windows_named("^Orvane - \\["):
            cls.window = wid
        return cls.window

    @classmethod
    def title(cls):
        return xdotool("getwindowname", cls.window).rstrip("\n") if cls.window else ""


def message_boxes():
    return [wid for wid, _ in windows_named("^Orvane$") if wid != Frame.window]


def keys(*names):
    xdotool("key", "--delay", "40", *names)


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


class Board:
    """Where the board window's cells and buttons are on the screen."""

    def __init__(self, program_dir):
        self.pictures = {p: bmp_pixels(os.path.join(program_dir, p)) for p in PICTURES}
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
    require(wait_until(lambda: journal_lines(journal) == 2 * RECORD_LINES),
            "%s: Start Game writes a journal of two records (%s)" % (label, journal))
    require(wait_until(board.locate), "%s: the board's cells are found on the screen" % label)
    for source, target, how in GAME:
        before = journal_lines(journal)
        if how == "keyboard":
            # From Start Game the board is two Tabs on, past Cancel Last Move.
            keys("Tab", "Tab")
            board.keyboard_move(source, target)
        else:
            board.drag(source, target)
        require(wait_until(lambda: journal_lines(journal) == before + RECORD_LINES),
                "%s: %s %d -> %d is written to the journal" % (label, how, source, target))
    if shot:
        time.sleep(0.5)
        screenshot(shot)
    def taken_back():
        shown = board.pieces()
        return shown.get(27) == "YellowB.bmp" and shown.get(36) == "WhiteB.bmp" and 45 not in shown
    require(not taken_back(), "%s: the capture shows on the board" % label)
    board.click(CANCEL_LAST_MOVE)
    require(wait_until(taken_back), "%s: Cancel Last Move takes both drops of the capture back"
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
    require(wait_until(Frame.find, 60), "the main frame is on the screen")
    focus_frame()
    keys("alt", "Right", "Return")
    require(wait_until(lambda: Frame.title().endswith("[Playing Board]")),
            "Start on the frame's menu bar opens the board window")


def close_board():
    """The board window's own Exit, second on the menu bar."""
    focus_frame()
    keys("alt", "Right", "Return")
    require(wait_until(lambda: not Frame.title().endswith("[Playing Board]")),
            "Exit on the board's menu bar closes the board")


def exit_game(process_gone, label):
    """The frame's Exit, fourth on its menu bar."""
    focus_frame()
    keys("alt", "Right", "Right", "Right", "Return")
    check(wait_until(process_gone, 20), "%s: Exit on the frame's menu bar ends the game" % label)


# -- The Linux build -----------------------------------------------------------

def linux_game(program_dir, work):
    print("\n== The Linux build: the same game", flush=True)
    folder = tempfile.mkdtemp(prefix="linux-game.", dir=work)
    for name in ["orvane"] + PICTURES:
        shutil.copy2(os.path.join(program_dir, name), folder)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(work, "linux-game.log"), "ab")
    game = subprocess.Popen([os.path.join(folder, "orvane")], cwd=work, env=env, stdout=log,
                            stderr=subprocess.STDOUT)
    try:
        open_board()
        journal = play_game(Board(folder), os.path.join(folder, JOURNAL), "Linux")
        close_board()
        exit_game(lambda: game.poll() is not None, "Linux")
        return journal
    finally:
        if game.poll() is None:
            game.kill()
        game.wait(10)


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
        return subprocess.Popen(self.command(*args), stdout=self.log, stderr=subprocess.STDOUT)

    def wait_server(self):
        self.run("wineserver", "-w", timeout=120)

    def reg_add(self, key, name, value, kind="REG_SZ"):
        return self.run("wine", "reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f") == 0

    def reg_has(self, key):
        return self.run("wine", "reg", "query", key) == 0

    def game_running(self):
        return subprocess.run(["pgrep", "-u", str(self.uid), "-f", "orvane.exe"],
                              capture_output=True).returncode == 0

    def unix(self, *windows_parts):
        return os.path.join(self.c, *windows_parts)


def about_box(wine, shots):
    """The about box, over the frame's empty work area; System Info there: the
    message once without the tool's path, the tool itself with it."""
    focus_frame()
    keys("alt", "Right", "Right", "Return")
    require(wait_until(lambda: len(windows_named("^Orvane$")) == 1 and Frame.title() == "Orvane"),
            "About on the frame's menu bar opens the about box, not maximised")
    time.sleep(1)
    _, _, pixels = screenshot(os.path.join(shots, "about.png"))
    work_area = bytes(WORK_AREA)
    count = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == work_area)
    check(count > 100000, "around it the frame's work area shows the colour scheme's (%d pixels of "
          "%d %d %d)" % ((count,) + WORK_AREA))
    # The about box opens with the keyboard on OK; System Info is next.
    keys("Tab", "space")
    boxes = wait_until(message_boxes, 10)
    check(len(boxes) == 1, "System Info without the tool's path shows one message box")
    if boxes:
        xdotool("windowfocus", "--sync", boxes[0])
        keys("Return")
        check(wait_until(lambda: not message_boxes(), 10), "the message box closes with Enter")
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
        return subprocess.run(["pgrep", "-u", str(wine.uid), "-f", "msinfo32"],
                              capture_output=True).returncode == 0
    check(wait_until(tool_running, 20), "System Info with the tool's path starts msinfo32.exe")
    time.sleep(1)
    check(not message_boxes(), "and shows no message")
    subprocess.run(["pkill", "-u", str(wine.uid), "-f", "msinfo32"])
    wait_until(lambda: not tool_running(), 10)
    # With the tool gone no window is active: a click on the frame's caption
    # makes it so, as for a player.
    xdotool("mousemove", "--sync", "500", "8")
    xdotool("click", "1")
    time.sleep(0.5)


def windows_game(setup, work, shots, user):
    wine = Wine(user, work)
    print("\n== Wine: a fresh prefix of %s's" % user, flush=True)
    require(wine.run("wineboot", "--init", timeout=300) == 0, "wineboot makes the prefix")
    wine.wait_server()
    # Without a window manager Wine draws the frames itself, and maximises.
    require(wine.reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "N"), "Wine draws its own frames")
    require(wine.reg_add(r"HKCU\Control Panel\Colors", "AppWorkSpace", " ".join(map(str, WORK_AREA))),
            "the colour scheme's work area is %d %d %d" % WORK_AREA)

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
    require(os.path.isfile(shortcut), "installed: the Start-menu shortcut Orvane.lnk")
    check("Orvane" in wine.output("wine", "reg", "query", uninstall_key, "/v", "DisplayName"),
          "the uninstaller is in Windows' list of installed programs")

    print("\n== The game from the Start menu, its folder read-only", flush=True)
    os.chmod(folder, 0o555)
    data = wine.unix("users", user, "AppData", "Roaming", "Orvane")
    wine.start("wine", "start", r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvane.lnk")
    require(wait_until(Frame.find, 60), "the shortcut starts the game")
    time.sleep(2)
    check(Frame.title() == "Orvane - [Welcome]",
          "the main frame is titled \"Orvane\", with its welcome screen (%s)" % Frame.title())
    screenshot(os.path.join(shots, "frame.png"))
    open_board()
    journal = play_game(Board(folder), os.path.join(data, JOURNAL), "Wine",
                        shot=os.path.join(shots, "board.png"))
    check(not os.path.exists(os.path.join(folder, JOURNAL)),
          "nothing is written into the read-only program folder")
    close_board()
    about_box(wine, shots)
    exit_game(lambda: not wine.game_running(), "Wine")
    wine.wait_server()

    print("\n== The game with its folder writable keeps its journal there", flush=True)
    os.chmod(folder, 0o755)
    wine.start("wine", r"C:\Program Files\Orvane\orvane.exe")
    open_board()
    keys("space")
    check(wait_until(lambda: journal_lines(os.path.join(folder, JOURNAL)) == 2 * RECORD_LINES),
          "Start Game writes its journal beside the program")
    # The uninstaller runs on from a copy of itself in %TEMP%, and the server
    # stays up while the game runs: wait for that copy to end.
    wine.run("wine", os.path.join(folder, "Uninstall.exe"), "/S")

    def copy_running():
        return subprocess.run(["pgrep", "-u", str(wine.uid), "-f", r"Un_A\.exe"],
                              capture_output=True).returncode == 0
    wait_until(copy_running, 5)
    wait_until(lambda: not copy_running(), 60)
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--linux-program", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    global failure_shot
    failure_shot = os.path.join(args.shots, "failure.png")
    linux = windows = None
    try:
        linux = linux_game(args.linux_program, args.work)
        windows = windows_game(os.path.abspath(args.setup), args.work, args.shots, args.user)
    except Failed:
        pass
    except Exception as error:  # a broken step is a failed check, never a pass
        check(False, "the run stopped: %r" % error)

    if linux is not None and windows is not None:
        with open(os.path.join(args.shots, "journal-linux.dat"), "wb") as f:
            f.write(linux)
        with open(os.path.join(args.shots, "journal-wine.dat"), "wb") as f:
            f.write(windows)
        check(linux == windows and linux.count(b"\r\n") == linux.count(b"\n") > 0,
              "the journal written under Wine equals the Linux build's, byte for byte "
              "(%d bytes, %d lines, CR LF)" % (len(windows), windows.count(b"\n")))
    failed = [text for ok, text in results if not ok]
    print("\n%d checks, %d failed" % (len(results), len(failed)))
    return 1 if failed or not results else 0


if __name__ == "__main__":
    sys.exit(main())
