#!/usr/bin/python3
"""Plays the real game in a Wayland session, as a player on today's Linux
desktops meets it: headless sway, run as an unprivileged user in a mount and
network namespace of the test's own, and the game on its Wayland platform.

    game_plays_on_wayland.py PROGRAM_FOLDER --client WAYLAND_TEST_CLIENT

CTest runs it on its build's bin/ with the client tests/system/wayland builds
(`ctest -L system`). The rows, each checked from outside the game:

  app id          sway names the game's window "orvane"
  Start Game      the board opens from the keyboard (wtype), Start Game
                  writes a fresh journal, and the screenshot shows all 32
                  men on their cells, pixel for pixel as their pictures
  message box     Cancel Last Move with nothing to take back opens "Cancel
                  Not Now Posible" as a focused window of the game; Return
                  closes it and the journal is as it was
  keyboard move   Tab to the board, arrows and Space move a man: one record
                  appended to the journal, naming its cells
  drag            a virtual pointer drags a man: a real drag through the
                  compositor, one record appended, naming its cells
  second start    another window (foot) holds the focus; a second start with
                  an activation token from sway brings the game forward: sway
                  focuses its window
  scale 2         a copy started on an output at scale 2 draws at twice the
                  pixels (finer than the compositor's enlargement), its board
                  at twice its place, each man as its picture drawn for
                  200 %, pixel for pixel
  XWayland        with Qt's Wayland plugin out of reach and QT_QPA_PLATFORM
                  unset, the game shows through XWayland
  no plugin       with QT_QPA_PLATFORM=wayland and the plugin out of reach,
                  the game ends with 1 and one line naming the missing plugin
                  and the package qt6-wayland

It prints a table of the rows; a failed row fails the test, a missing tool
skips it (fails it where ORVANE_SYSTEM_TESTS_REQUIRED=1). The screenshots stay
in ORVANE_WAYLAND_SHOTS when that names a folder.
"""

import glob
import os
import shutil
import subprocess
import time

from harness import outcome, processes, users
from harness.compositor import Sway, own_namespaces
from harness.folders import ProgramFolder, work_folder
from harness.outcome import Failed, Missing, fail, need
from harness.waiting import wait_until

PLAYER = "orvane-player"
JOURNAL = "LastMove.dat"
RECORD_LINES = 8
WIDTH, HEIGHT = 1280, 800

# The session: one output, XWayland for the fallback, and an activation with
# a token takes the focus (sway's own default only marks the window urgent).
CONFIG = """\
output HEADLESS-1 resolution %dx%d position 0 0 scale 1
xwayland enable
focus_on_window_activation focus
""" % (WIDTH, HEIGHT)

# Every wait has a deadline: a working game answers in milliseconds, a busy
# machine in seconds; longer is a hang.
STEP_SECONDS = 15
# wtype's virtual keyboard exists only while it runs: keys sent before the
# compositor has handed its keymap to the game are lost.
WTYPE_WAIT_MS = "1500"

# A cell's step to the next row up or column right, in logical pixels; cell
# 0 is row 0's left (Yellow's bottom left), cell = 8 * row + column.
CELL_SIZE = 32


class Rows:
    def __init__(self):
        self.rows = []

    def add(self, name, ok, detail):
        self.rows.append((name, ok, detail))
        print("%-14s %s  %s" % (name, "ok  " if ok else "FAIL", detail), flush=True)
        if not ok:
            fail("%s: %s" % (name, detail))
        return ok

    def report(self):
        print("\nOn Wayland:")
        for name, ok, detail in self.rows:
            print("  %-4s %-14s %s" % ("ok" if ok else "FAIL", name, detail))


# -- Pictures and screenshots ---------------------------------------------------

def bitmap_rows(path):
    """The 24-bit BMP at `path` as rows of RGB bytes, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    if int.from_bytes(data[28:30], "little") != 24:
        raise Failed("%s is not a 24-bit picture" % path)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        bgr = data[offset + source * stride:offset + source * stride + width * 3]
        rgb = bytearray()
        for x in range(width):
            pixel = bytes((bgr[3 * x + 2], bgr[3 * x + 1], bgr[3 * x]))
            rgb += pixel
        rows.append(bytes(rgb))
    return rows


class Shot:
    """A PPM screenshot: width, height and its RGB bytes."""

    def __init__(self, data):
        parts = data.split(b"\n", 3)
        if parts[0] != b"P6" or parts[2] != b"255":
            raise Failed("grim's PPM has an unexpected header %r" % data[:20])
        self.width, self.height = (int(v) for v in parts[1].split())
        self.pixels = parts[3]

    def find(self, rows):
        """Every top-left corner (x, y) where the picture `rows` shows
        exactly."""
        stride = self.width * 3
        found = []
        for y in range(self.height - len(rows) + 1):
            line = self.pixels[y * stride:(y + 1) * stride]
            at = line.find(rows[0])
            while at >= 0:
                if at % 3 == 0 and all(
                        self.pixels[(y + k) * stride + at:(y + k) * stride + at + len(rows[k])]
                        == rows[k] for k in range(1, len(rows))):
                    found.append((at // 3, y))
                at = line.find(rows[0], at + 1)
        return found


def finer_blocks(shot, rect):
    """How many 2 x 2 blocks (at even pixels) inside the logical rectangle
    `rect` of a scale-2 screenshot are not of one colour."""
    stride = shot.width * 3
    count = 0
    for y in range(2 * rect["y"], 2 * (rect["y"] + rect["height"]) - 1, 2):
        top = shot.pixels[y * stride:(y + 1) * stride]
        bottom = shot.pixels[(y + 1) * stride:(y + 2) * stride]
        for x in range(2 * rect["x"], 2 * (rect["x"] + rect["width"]) - 1, 2):
            a = top[3 * x:3 * x + 6]
            if a[:3] != a[3:] or a != bottom[3 * x:3 * x + 6]:
                count += 1
    return count


def cell_corner(origin, cell, scale=1):
    """The top-left pixel of `cell` on the screen, from cell 0's."""
    row, column = divmod(cell, 8)
    return (origin[0] + scale * CELL_SIZE * column, origin[1] - scale * CELL_SIZE * row)


def cell_centre(origin, cell):
    x, y = cell_corner(origin, cell)
    return x + CELL_SIZE // 2, y + CELL_SIZE // 2


# Yellow's men on the black cells of its two home rows: cells 0, 2, 4, 6 and
# 9, 11, 13, 15, the picture YellowB.bmp.
YELLOW_ON_BLACK = [0, 2, 4, 6, 9, 11, 13, 15]


def home_pictures():
    """Each cell of the two sides' home rows and the picture a fresh game
    shows there: a man of that side on that cell's colour."""
    pictures = {}
    for cell in list(range(16)) + list(range(48, 64)):
        row, column = divmod(cell, 8)
        pictures[cell] = "%s%s.bmp" % ("Yellow" if cell < 32 else "White",
                                       "B" if (row + column) % 2 == 0 else "R")
    return pictures


def shows(shot, corner, rows):
    stride = shot.width * 3
    x, y = corner
    return all(shot.pixels[(y + k) * stride + 3 * x:(y + k) * stride + 3 * x + len(row)] == row
               for k, row in enumerate(rows))


def locate_board(shot, picture):
    """Cell 0's top-left pixel, from where the picture of a Yellow man on a
    black cell shows: the eight places must be cells 0, 2, 4, 6, 9, 11, 13,
    15 of one board. None when they are not."""
    found = sorted(shot.find(picture))
    if len(found) != len(YELLOW_ON_BLACK):
        return None, found
    scale = len(picture) // CELL_SIZE
    origin = (min(x for x, _ in found), max(y for _, y in found))
    expected = sorted(cell_corner(origin, c, scale) for c in YELLOW_ON_BLACK)
    return (origin if found == expected else None), found


# -- The game ---------------------------------------------------------------------

def journal(folder):
    try:
        with open(os.path.join(folder, JOURNAL), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def whole_records(data):
    lines = data.count(b"\r\n")
    return lines // RECORD_LINES if lines % RECORD_LINES == 0 and data.endswith(b"\r\n") else None


def one_record_appended(before, after, cells):
    """Why `after` is not `before` and one record naming `cells`, or None."""
    if not after.startswith(before):
        return "the journal was rewritten, not appended to"
    record = after[len(before):]
    if whole_records(record) != 1:
        return "appended %d bytes, not one whole record: %r" % (len(record), record)
    values = [v.strip() for v in record.decode("ascii", "replace").split("\r\n")]
    missing = [c for c in cells if str(c) not in values]
    if missing:
        return "the record %r does not name cell %s" % (values[:RECORD_LINES], missing)
    return None


class Game:
    """One copy of the game in the session, as the player."""

    def __init__(self, sway, folder, log, env):
        self.sway = sway
        self.folder = folder
        self.log = log
        self.process = sway.start([os.path.join(folder, "orvane")], log, env=env)

    @property
    def pid(self):
        return self.process.pid

    def windows(self):
        return [w for w in self.sway.windows() if w.get("pid") == self.pid]

    def frame(self):
        """The game's main window, as sway has it."""
        return next((w for w in self.windows() if (w.get("name") or "").startswith("Orvane")),
                    None)

    def wait_frame(self, what="", seconds=STEP_SECONDS):
        """The game's main window once its title ends in `what`; None when
        it does not show so within `seconds` or the game ends first."""
        def shown():
            if self.ended():
                return "ended"
            frame = self.frame()
            return frame if frame and frame.get("name", "").endswith(what) else None
        frame = wait_until(shown, seconds, 0.05)
        return None if frame == "ended" else frame

    def ended(self):
        return self.process.poll() is not None

    def messages(self):
        with open(self.log, "rb") as f:
            return [line[len(b"orvane: "):].decode("utf-8", "replace")
                    for line in f.read().split(b"\n") if line.startswith(b"orvane: ")]

    def stop(self):
        processes.stop(self.process)


def keys(sway, *names):
    """Types the keys `names` (xkb names) on the focused window."""
    command = ["wtype", "-s", WTYPE_WAIT_MS]
    for name in names:
        command += ["-k", name]
    done = sway.run(command, seconds=STEP_SECONDS)
    if done.returncode != 0:
        raise Failed("wtype %s: %s" % (" ".join(names), done.stderr.strip()
                                       or "exit status %d" % done.returncode))


def pointer(sway, client, *steps):
    done = sway.run([client, "pointer", str(WIDTH), str(HEIGHT), *map(str, steps)],
                    seconds=STEP_SECONDS)
    if done.returncode != 0:
        raise Failed("the virtual pointer: " + (done.stderr.strip()
                                                or "exit status %d" % done.returncode))


def moves_from_cell_0(source, target):
    """The keys of a move on the board from the cursor on cell 0: to the
    source, Space, to the target, Space."""
    row, column = divmod(source, 8)
    trow, tcolumn = divmod(target, 8)
    names = ["Up"] * row + ["Right"] * column + ["space"]
    names += ["Up"] * (trow - row) if trow > row else ["Down"] * (row - trow)
    names += ["Right"] * (tcolumn - column) if tcolumn > column else ["Left"] * (column - tcolumn)
    return names + ["space"]


# -- The rows ---------------------------------------------------------------------

class Play:
    def __init__(self, sway, program, work, client, shots):
        self.sway = sway
        self.program = program
        self.work = work
        self.client = client
        self.shots = shots
        self.rows = Rows()
        self.origin = None

    def picture(self, name, scale=1):
        """The picture the game shows for `name` at `scale`: the file itself,
        or at scale 2 its drawing for 200 % (YellowB-200.bmp)."""
        if scale == 1:
            return bitmap_rows(os.path.join(self.program.source, name))
        stem, extension = os.path.splitext(name)
        return bitmap_rows(os.path.join(self.program.source,
                                        "%s-%d%s" % (stem, 100 * scale, extension)))

    def fresh_board(self, shot, scale=1):
        """Where `shot` shows a fresh game's board: cell 0's corner, found
        from Yellow's men on black, once every man of both sides' home rows
        shows there pixel for pixel as its picture; else None and what was
        found."""
        origin, found = locate_board(shot, self.picture("YellowB.bmp", scale))
        if origin is None:
            return None, "the Yellow man on black shows at %s" % found[:8]
        wrong = [cell for cell, name in sorted(home_pictures().items())
                 if not shows(shot, cell_corner(origin, cell, scale), self.picture(name, scale))]
        if wrong:
            return None, "cell 0 at %s, but cells %s do not show their men" % (origin, wrong)
        return origin, None

    def copy(self):
        folder = self.program.copy(self.work)
        os.chown(folder, self.sway.user.pw_uid, self.sway.user.pw_gid)
        return folder

    def shot(self, name):
        path = os.path.join(self.work, name + ".ppm")
        data = self.sway.screenshot(path)
        if self.shots:
            shutil.copy(path, self.shots)
        return Shot(data)

    def run(self):
        folder = self.copy()
        game = Game(self.sway, folder, os.path.join(self.work, "game.log"),
                    {"QT_QPA_PLATFORM": "wayland"})
        try:
            if not game.wait_frame():
                raise Failed("the game showed no window within %d s: %s" % (
                    STEP_SECONDS, tail(game.log)))
            self.app_id(game)
            if self.start_game(game):
                self.message_box(game)
                self.keyboard_move(game)
                self.drag(game)
            self.second_start(game)
            if game.ended():
                fail("the game ended during the play (exit status %d): %s" % (
                    game.process.returncode, tail(game.log)))
        finally:
            game.stop()
        self.scale_2()
        with plugin_out_of_reach(self.work):
            self.xwayland()
            self.no_plugin()
        self.rows.report()

    def app_id(self, game):
        frame = game.frame()
        self.rows.add("app id", frame.get("app_id") == "orvane" and frame.get("shell") == "xdg_shell",
                      "%s window, app id %r" % (frame.get("shell"), frame.get("app_id")))

    def open_board(self, game):
        """The board window opened from the menu bar, and Start Game pressed:
        whether the board window showed."""
        # Alt alone highlights the menu bar's first command; Right goes to Start.
        keys(self.sway, "Alt_L", "Right", "Return")
        if not game.wait_frame("[Playing Board]"):
            return False
        keys(self.sway, "space")
        return True

    def start_game(self, game):
        if not self.open_board(game):
            return self.rows.add("Start Game", False, "the board window did not open: %r" % (
                (game.frame() or {}).get("name")))
        started = wait_until(lambda: whole_records(journal(game.folder)) == 2, STEP_SECONDS)
        board = [None, "no screenshot"]

        def located():
            board[:] = self.fresh_board(self.shot("start-game"))
            return board[0]
        wait_until(located, STEP_SECONDS, 0.2)
        self.origin = board[0]
        return self.rows.add(
            "Start Game", bool(started and self.origin),
            "journal of %d bytes, 2 records; all 32 men shown as their pictures, cell 0 at %s"
            % (len(journal(game.folder)), self.origin) if started and self.origin
            else "journal %r; %s" % (journal(game.folder)[:80], board[1]))

    def message_box(self, game):
        before = journal(game.folder)
        frame = game.frame()
        # From Start Game, Tab goes to Cancel Last Move.
        keys(self.sway, "Tab", "space")
        box = wait_until(lambda: next((w for w in game.windows() if w["id"] != frame["id"]
                                       and w.get("focused")), None), STEP_SECONDS, 0.05)
        said = game.messages()[-1:] == ["Cancel Not Now Posible"]
        if not box:
            return self.rows.add("message box", False, "no focused box of the game; it said %r"
                                 % game.messages())
        keys(self.sway, "Return")
        closed = wait_until(lambda: all(w["id"] != box["id"] for w in game.windows()),
                            STEP_SECONDS, 0.05)
        kept = journal(game.folder) == before
        self.rows.add("message box", bool(said and closed and kept),
                      "%r, %s %s; Return %s it; journal %s" % (
                          game.messages()[-1:], box.get("type"), "focused",
                          "closed" if closed else "did NOT close",
                          "unchanged" if kept else "CHANGED"))

    def keyboard_move(self, game):
        before = journal(game.folder)
        # Focus is back on Cancel Last Move: Tab goes to the board, whose
        # cursor starts on cell 0.
        keys(self.sway, "Tab", *moves_from_cell_0(9, 18))
        wait_until(lambda: len(journal(game.folder)) > len(before), STEP_SECONDS)
        problem = one_record_appended(before, journal(game.folder), (9, 18))
        self.rows.add("keyboard move", problem is None, problem or "9 to 18: one record appended")

    def drag(self, game):
        if self.origin is None:
            return self.rows.add("drag", False, "the board was not found on the screen")
        before = journal(game.folder)
        (x1, y1), (x2, y2) = cell_centre(self.origin, 49), cell_centre(self.origin, 40)
        # Press, a few pixels to start the drag, then to the target and drop.
        pointer(self.sway, self.client, "move", x1, y1, "wait", 100, "down", "wait", 100,
                "move", x1 + 5, y1 + 5, "wait", 100, "move", x2, y2, "wait", 100,
                "move", x2 + 1, y2 + 1, "wait", 100, "up")
        wait_until(lambda: len(journal(game.folder)) > len(before), STEP_SECONDS)
        problem = one_record_appended(before, journal(game.folder), (49, 40))
        self.rows.add("drag", problem is None,
                      problem or "49 to 40 from (%d,%d) to (%d,%d): one record appended"
                      % (x1, y1, x2, y2))

    def scale_2(self):
        """A copy started on an output at scale 2, as on a high-density
        screen (Qt 6.4 takes an output's scale when its window maps, not
        when the scale changes later)."""
        if self.origin is None:
            return self.rows.add("scale 2", False, "the board was not found at scale 1")
        output = self.sway.output()["name"]
        self.sway.msg("output", output, "resolution", "%dx%d" % (2 * WIDTH, 2 * HEIGHT),
                      "scale", "2")
        game = Game(self.sway, self.copy(), os.path.join(self.work, "scale-2.log"),
                    {"QT_QPA_PLATFORM": "wayland"})
        try:
            if not game.wait_frame():
                return self.rows.add("scale 2", False, "no window: " + tail(game.log))
            opened = self.open_board(game)
            expected = (2 * self.origin[0], 2 * self.origin[1])
            found = [None, "no screenshot", None]

            def drawn():
                shot = self.shot("scale-2")
                found[:2] = self.fresh_board(shot, 2)
                found[2] = shot
                return found[0] == expected
            ok = opened and wait_until(drawn, STEP_SECONDS, 0.2)
            # A window drawn at scale 1 and enlarged by the compositor is
            # made of 2 x 2 blocks of one colour; one drawn at scale 2 has
            # text and edges finer than that.
            finer = found[2] and finer_blocks(found[2], game.frame()["rect"])
            self.rows.add("scale 2", bool(ok and finer > 100),
                          "a %d px wide screenshot; %s; %d of the window's 2 x 2 blocks hold "
                          "finer detail" % (
                              found[2].width if found[2] else 0,
                              "all 32 men as drawn for 200 %%, cell 0 at %s, twice %s" % (
                                  expected, self.origin) if ok else
                              "%s (cell 0 wanted at %s)" % (found[1] or "cell 0 at %s" % (
                                  found[0],), expected), finer or 0))
        finally:
            game.stop()
            self.sway.msg("output", output, "resolution", "%dx%d" % (WIDTH, HEIGHT),
                          "scale", "1")

    def second_start(self, game):
        need("foot")
        # A terminal running a command: the player has no login shell.
        other = self.sway.start(["foot", "sleep", "600"], os.path.join(self.work, "foot.log"))
        try:
            held = wait_until(lambda: (self.sway.focused() or {}).get("pid") == other.pid,
                              STEP_SECONDS, 0.05)
            if not held:
                return self.rows.add("second start", False,
                                     "foot never took the focus: %s" % tail(
                                         os.path.join(self.work, "foot.log")))
            token = self.sway.run([self.client, "token"])
            if token.returncode != 0 or not token.stdout.strip():
                return self.rows.add("second start", False, "no activation token: %s"
                                     % token.stderr.strip())
            second = self.sway.run([os.path.join(game.folder, "orvane")],
                                   env={"QT_QPA_PLATFORM": "wayland",
                                        "XDG_ACTIVATION_TOKEN": token.stdout.strip()},
                                   seconds=STEP_SECONDS)
            focused = wait_until(lambda: (self.sway.focused() or {}).get("pid") == game.pid,
                                 5, 0.05)
            now = self.sway.focused() or {}
            self.rows.add("second start", second.returncode == 0 and bool(focused),
                          "the second start ended with %d%s; the focus is on %s (pid %s)" % (
                              second.returncode,
                              (" saying %r" % second.stderr.strip()) if second.stderr.strip()
                              else "", now.get("app_id"), now.get("pid")))
        finally:
            processes.stop(other)

    def xwayland(self):
        # sway's XWayland listens on the one X socket of this namespace's /tmp.
        sockets = sorted(glob.glob("/tmp/.X11-unix/X*"))
        if len(sockets) != 1:
            return self.rows.add("XWayland", False, "sway's XWayland sockets: %s" % sockets)
        env = {"DISPLAY": ":" + sockets[0].rsplit("X", 1)[1]}
        game = Game(self.sway, self.copy(), os.path.join(self.work, "xwayland.log"), env)
        try:
            frame = game.wait_frame()
            shown = (frame and not game.ended() and frame.get("shell") == "xwayland"
                     and frame.get("visible"))
            self.rows.add("XWayland", bool(shown), "a%s %s window %r on %s%s" % (
                "" if (frame or {}).get("visible") else "n invisible",
                (frame or {}).get("shell"), (frame or {}).get("name"), env["DISPLAY"],
                "" if shown else ": " + tail(game.log)))
        finally:
            game.stop()

    def no_plugin(self):
        folder = self.copy()
        try:
            done = self.sway.run([os.path.join(folder, "orvane")],
                                 env={"QT_QPA_PLATFORM": "wayland"}, seconds=STEP_SECONDS)
        except Failed as error:
            return self.rows.add("no plugin", False, str(error))
        lines = [line for line in done.stderr.split("\n") if line.strip()]
        # The line names the plugin (wayland) and, apart from that, the
        # package that brings it.
        ok = (done.returncode == 1 and len(lines) == 1 and "qt6-wayland" in lines[0]
              and "wayland" in lines[0].replace("qt6-wayland", ""))
        self.rows.add("no plugin", ok, "exit status %d, %d line(s) on standard error: %r" % (
            done.returncode, len(lines), lines[:3] + (["..."] if len(lines) > 3 else [])))


class plugin_out_of_reach:
    """Qt's platform plugins folder with its Wayland plugins taken away, as on
    a machine without qt6-wayland: a copy of the folder without them is
    mounted over it, in the test's own mount namespace. (Qt looks in its own
    plugin folder whatever QT_QPA_PLATFORM_PLUGIN_PATH says, so that variable
    cannot hide a plugin.)"""

    def __init__(self, work):
        self.work = work
        self.target = None

    def __enter__(self):
        found = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so")
        if not found:
            raise Missing("qt6-wayland: Qt's Wayland platform plugin is not installed")
        self.target = os.path.dirname(found[0])
        kept = os.path.join(self.work, "platforms")
        os.mkdir(kept, 0o755)
        # Copies, not links: a link would point into the folder it hides.
        for name in os.listdir(self.target):
            if not name.startswith("libqwayland"):
                shutil.copy2(os.path.join(self.target, name), kept)
        done = subprocess.run(["mount", "--bind", kept, self.target], capture_output=True,
                              text=True)
        if done.returncode != 0:
            raise Failed("mount --bind %s %s: %s" % (kept, self.target, done.stderr.strip()))
        return self

    def __exit__(self, *_):
        subprocess.run(["umount", self.target])


def tail(path, lines=15):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:]).strip() or "(no output)"
    except OSError:
        return "(no output)"


def play(program_dir, client):
    need("sway", "swaymsg", "grim", "wtype", "foot", "dbus-daemon", "setpriv", "Xwayland")
    if not client or not os.access(client, os.X_OK):
        raise Missing("the test's Wayland client (%s) is not built: configure with "
                      "libwayland-dev, libwayland-bin and wayland-protocols installed"
                      % (client or "none"))
    program = ProgramFolder(program_dir)
    player = users.player(PLAYER)
    shots = os.environ.get("ORVANE_WAYLAND_SHOTS")
    own_namespaces()
    began = time.monotonic()
    with work_folder("orvane-wayland") as work:
        # The player runs the client from the work folder: the build's may be
        # out of its reach.
        shutil.copy(client, work)
        with Sway(work, player, CONFIG) as sway:
            Play(sway, program, work, os.path.join(work, os.path.basename(client)),
                 shots if shots and os.path.isdir(shots) else None).run()
    print("(played in %.0f s)" % (time.monotonic() - began))


if __name__ == "__main__":
    outcome.main("game_plays_on_wayland", "The real game played in a Wayland session.", play,
                 [("--client", "the test's Wayland client, tests/system/wayland's build", "")])
