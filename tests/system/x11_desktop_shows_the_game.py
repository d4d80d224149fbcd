#!/usr/bin/python3
"""The real game as an X11 desktop shows it: its icon and launcher, and its
pieces on dense screens.

    x11_desktop_shows_the_game.py PROGRAM_FOLDER     (a build's bin/)

CTest runs it on its build's bin/ (`ctest -L system`), on an Xvfb display of
its own, on a copy of the program folder (the program and every picture beside
it).

Identity: the frame and a message box carry an icon (_NET_WM_ICON, read with
xprop) in the sizes of the game's own (48 and 128 pixels); the frame's WM_CLASS is the one the
launcher (app/orvane.desktop) names in StartupWMClass; started with a startup
id, as a launcher starts it (DESKTOP_STARTUP_ID), the game ends the
launcher's startup feedback when its window shows (a _NET_STARTUP_INFO message
on the root window, watched with xev), and started without one it sends none.

Scales: at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, a screenshot of the board after
Start Game (ImageMagick's import) holds each of the 32 pieces pixel for pixel
as the generator's picture drawn for that scale, from images/ in the sources
(the 32-pixel files at 1, YellowB-150.bmp and its kind at 1.5), and no piece as the 32-pixel picture enlarged to that
size. It prints where each piece was found.
"""

import os
import re
import subprocess
import time

from harness import outcome, processes
from harness.display import Display, plain_session
from harness.folders import SOURCE_DIR, ProgramFolder, work_folder
from harness.outcome import Failed, fail, need
from harness.waiting import wait_until
from harness.xdo import keys, visible_windows, window_pid, xdotool

WAIT_SECONDS = 20
# Wide enough for the frame at twice its size: there is no window manager to
# fit it to the screen.
SCREEN = "1920x1440x24"
# The pieces of the starting position, each file drawn for a scale beside it.
PIECES = ["YellowB", "WhiteB", "YellowR", "WhiteR"]
SCALES = [("1", 100), ("1.25", 125), ("1.5", 150), ("2", 200)]
PIECE_COUNT = 32
# The pictures as the generator draws them (the test pictures_are_what_draw_images_draws
# holds the committed files to its drawing).
IMAGES = os.path.join(SOURCE_DIR, "images")


def bitmap(path):
    """(width, height, rows): a 24-bit bitmap as draw_images writes it, its
    rows top first, each as bytes of R, G, B."""
    with open(path, "rb") as f:
        data = f.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    if data[:2] != b"BM" or int.from_bytes(data[28:30], "little") != 24:
        raise Failed("%s is no 24-bit bitmap" % path)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        bgr = data[start:start + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def enlarged(picture, side):
    """The picture enlarged to `side` pixels, each pixel from the nearest
    source pixel, as the game enlarges a picture it has no drawing for."""
    width, height, rows = picture
    out = []
    for y in range(side):
        row = rows[y * height // side]
        out.append(b"".join(row[(x * width // side) * 3:(x * width // side) * 3 + 3]
                            for x in range(side)))
    return side, side, out


def screenshot(path):
    """(width, height, rows) of the whole screen, rows as bytes of R, G, B."""
    subprocess.run(["import", "-window", "root", "-depth", "8", path], check=True,
                   timeout=WAIT_SECONDS)
    with open(path, "rb") as f:
        data = f.read()
    # A binary PPM: "P6", width, height, the largest value, then the pixels.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not header:
        raise Failed("import wrote no PPM to %s" % path)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def places(screen, picture):
    """The top left corners at which the screenshot holds `picture` exactly."""
    _, screen_height, screen_rows = screen
    side, _, rows = picture
    # A row through the disc is rare on the screen: candidates are where it
    # lies, and each is compared whole.
    probe = side // 2
    found = []
    for y in range(probe, screen_height - (side - probe) + 1):
        line = screen_rows[y]
        at = line.find(rows[probe])
        while at >= 0:
            if at % 3 == 0:
                x, top = at // 3, y - probe
                if all(screen_rows[top + r][x * 3:(x + side) * 3] == rows[r] for r in range(side)):
                    found.append((x, top))
            at = line.find(rows[probe], at + 1)
    return found


class Game:
    def __init__(self, folder, log, scale=None, startup_id=None):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("DESKTOP_STARTUP_ID", None)
        if scale:
            env["QT_SCALE_FACTOR"] = scale
        if startup_id:
            env["DESKTOP_STARTUP_ID"] = startup_id
        self.process = processes.start([os.path.join(folder, "orvane")], log, env=env,
                                       cwd=os.path.dirname(folder))
        self.frame = wait_until(lambda: self.window(lambda title: title.startswith("Orvane - ")),
                                WAIT_SECONDS)
        if not self.frame:
            self.stop()
            raise Failed("the game's frame did not show (its output: %s)" % log)

    def window(self, wanted):
        for wid, title in visible_windows("^Orvane"):
            if wanted(title) and window_pid(wid) == self.process.pid:
                return wid
        return None

    def open_board(self):
        xdotool("windowfocus", "--sync", self.frame)
        # Alt highlights the menu bar's first command (Help); Right goes to Start.
        keys("alt", "Right", "Return")
        if not wait_until(lambda: self.window(lambda t: t.endswith("[Playing Board]")),
                          WAIT_SECONDS):
            raise Failed("the board window did not open")

    def stop(self):
        processes.stop(self.process)


def xprop(wid, *properties):
    return subprocess.run(["xprop", "-id", wid, *properties], capture_output=True, text=True,
                          timeout=WAIT_SECONDS).stdout


def icon_sizes(wid):
    return sorted(int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)",
                                                 xprop(wid, "_NET_WM_ICON")) if w == h)


def startup_class():
    with open(os.path.join(SOURCE_DIR, "app", "orvane.desktop")) as f:
        found = re.search(r"^StartupWMClass=(.+)$", f.read(), re.M)
    return found.group(1) if found else None


def check_identity(program, work):
    """The icon on the frame and on a message box, the window's class, the
    end of the launcher's startup feedback."""
    print("Identity:")
    log = os.path.join(work, "identity.log")
    # The sizes of the game's own icon, and of the package's in the theme.
    own_sizes = [48, 128]
    for startup_id in ("orvane-check_TIME4242", None):
        folder = program.copy(work)
        events = os.path.join(work, "root-events.%s.log" % ("id" if startup_id else "none"))
        watcher = processes.start(["xev", "-root", "-event", "property"], events)
        time.sleep(0.5)  # xev selects its events before the game starts
        game = Game(folder, log, startup_id=startup_id)
        try:
            # The feedback ends once the window shows; give a late message time.
            time.sleep(1)
            with open(events) as f:
                messages = f.read().count("_NET_STARTUP_INFO_BEGIN")
            if startup_id:
                sizes = icon_sizes(game.frame)
                print("  the frame's icon: %s" % (sizes or "none"))
                if sizes != own_sizes:
                    fail("the frame's _NET_WM_ICON holds the sizes %s, not the game's %s"
                         % (sizes, own_sizes))
                wm_class = re.findall(r'"([^"]*)"', xprop(game.frame, "WM_CLASS"))
                wanted = startup_class()
                print("  the frame's WM_CLASS: %s; the launcher's StartupWMClass: %s"
                      % (wm_class, wanted))
                if not wanted or wm_class[1:] != [wanted]:
                    fail("the frame's WM_CLASS %s is not the launcher's StartupWMClass %s"
                         % (wm_class, wanted))
                # Cancel Last Move before any move answers with a message box.
                game.open_board()
                keys("Tab", "space")
                box = wait_until(lambda: game.window(lambda title: title == "Orvane"),
                                 WAIT_SECONDS)
                if not box:
                    fail("Cancel Last Move before any move showed no message box")
                else:
                    sizes = icon_sizes(box)
                    print("  the message box's icon: %s" % (sizes or "none"))
                    if sizes != own_sizes:
                        fail("the message box's _NET_WM_ICON holds the sizes %s, not the "
                             "game's %s" % (sizes, own_sizes))
            print("  started %s: %d startup message(s) on the root window"
                  % ("with a startup id" if startup_id else "without one", messages))
            if startup_id and messages < 1:
                fail("started with a startup id, the game did not end the launcher's feedback")
            if not startup_id and messages:
                fail("started without a startup id, the game sent startup messages")
        finally:
            game.stop()
            processes.stop(watcher)


def check_scales(program, work):
    """Each piece on the screen is the picture drawn for the scale."""
    print("Pieces at each scale:")
    for factor, percent in SCALES:
        folder = program.copy(work)
        game = Game(folder, os.path.join(work, "scale-%s.log" % factor), scale=factor)
        try:
            game.open_board()
            keys("space")  # Start Game has the focus
            time.sleep(1)
            screen = screenshot(os.path.join(work, "board-at-%s.ppm" % factor))
        finally:
            game.stop()
        side = 32 * percent // 100
        drawn_total = stretched_total = 0
        for piece in PIECES:
            name = piece + (".bmp" if percent == 100 else "-%d.bmp" % percent)
            drawing = bitmap(os.path.join(IMAGES, name))
            if drawing[:2] != (side, side):
                fail("%s is %d x %d, not %d pixels square" % (name, drawing[0], drawing[1], side))
                continue
            found = places(screen, drawing)
            drawn_total += len(found)
            stretched = []
            if percent != 100:
                stretched = places(screen, enlarged(bitmap(os.path.join(IMAGES, piece + ".bmp")),
                                                    side))
                stretched_total += len(stretched)
            print("  at %-4s %-15s exactly at %2d places %s" % (factor, name, len(found),
                                                                   " ".join("%d,%d" % p for p in found)))
        print("  at %-4s %d of %d pieces exactly as drawn for %d %%, %d as the 32 pixels "
              "enlarged" % (factor, drawn_total, PIECE_COUNT, percent, stretched_total))
        if drawn_total != PIECE_COUNT:
            fail("at QT_SCALE_FACTOR=%s the screen shows %d of the %d pieces as drawn for "
                 "that scale" % (factor, drawn_total, PIECE_COUNT))
        if stretched_total:
            fail("at QT_SCALE_FACTOR=%s %d pieces are the 32 pixels enlarged"
                 % (factor, stretched_total))


def test(program_dir):
    need("Xvfb", "xdotool", "xprop", "xev", "import")
    program = ProgramFolder(program_dir)
    with work_folder("desktop.") as work, Display(SCREEN):
        plain_session(work)
        check_identity(program, work)
        check_scales(program, work)


if __name__ == "__main__":
    outcome.main("x11_desktop_shows_the_game",
                 "The game's icon, launcher and startup feedback on X11, and its pieces at "
                 "each scale.", test)
