#!/usr/bin/python3
"""Attacks the real game from outside, as an unlucky user would: hostile lock
files, a kill at each system call that touches the journal's folder, kills at
random moments, and a trace of what one move and one Start Game do on disk.

Run by scripts/check-crashes, which starts the display. Every scenario plays
on a fresh copy of the program folder (the game keeps LastMove.dat beside
itself), drives the game with xdotool keys as a keyboard user would, and
prints a table. Exits 1 when any row failed.

    crash_driver.py --program-dir DIR {locks|kills|random|trace} [--count N]

Kills at a system call are made by this helper itself, as a ptrace tracer of
the game's main thread (the thread that does all journal work): at the entry
of the N-th call of one kind whose path or descriptor lies in the journal's
folder it sends SIGKILL, so that call never runs. strace's own
`-e inject=CALL:signal=KILL:when=N -P PATH` cannot do this for the game:
-P filters before `when=` counts (only calls on the listed paths count), but
only exact paths can be listed, and Start Game writes its new journal under a
fresh random name (LastMove.dat.new-<16 hex>) that no list can name ahead.
"""

import argparse
import ctypes
import os
import platform
import random
import re
import shutil
import signal
import pwd
import socket
import subprocess
import sys
import tempfile
import threading
import time

JOURNAL = "LastMove.dat"
LOCK = JOURNAL + ".lock"
FRESH = re.compile(r"^LastMove\.dat\.new-[0-9a-f]{16}$")
PICTURES = ["WhiteB.bmp", "WhiteBk.bmp", "WhiteR.bmp", "WhiteRK.bmp", "YellowB.bmp",
            "YellowBK.bmp", "YellowR.bmp", "YellowRK.bmp", "board2.bmp", "board3.bmp"]
RECORD_LINES = 8

# Every start of the game, every wait for a window or a file, has a deadline:
# a hang is a failure, never a stuck check.
START_SECONDS = 20
STEP_SECONDS = 10

# Moves that are legal one after another from the starting position, as
# (from cell, to cell); cell = 8 * row + column, row 0 is Yellow's bottom row.
MOVES = [(9, 18), (49, 40), (18, 27), (40, 33)]

failures = []


def fail(text):
    failures.append(text)
    return False


# -- The program folder --------------------------------------------------------

def fresh_folder(program_dir, parent):
    """A copy of the program and its pictures, with no journal in it."""
    folder = tempfile.mkdtemp(prefix="game.", dir=parent)
    for name in ["orvane"] + PICTURES:
        shutil.copy2(os.path.join(program_dir, name), folder)
    return os.path.realpath(folder)


def journal_facts(folder):
    """What the journal holds: lines, whether every line ends in CR LF,
    leftovers of Start Game beside it."""
    path = os.path.join(folder, JOURNAL)
    leftovers = [n for n in os.listdir(folder) if FRESH.match(n)]
    if not os.path.exists(path):
        return {"exists": False, "lines": 0, "crlf": True, "leftovers": leftovers, "bytes": b""}
    with open(path, "rb") as f:
        data = f.read()
    lines = data.count(b"\n")
    crlf = data.count(b"\r\n") == lines and data.count(b"\r") == lines and data.endswith(b"\r\n")
    return {"exists": True, "lines": lines, "crlf": crlf, "leftovers": leftovers, "bytes": data}


def whole_journal_problem(facts, least=2 * RECORD_LINES):
    """Why the journal is not whole, or None."""
    if not facts["exists"]:
        return "no journal"
    if facts["lines"] % RECORD_LINES or not facts["crlf"] or facts["lines"] < least:
        return "%d lines%s" % (facts["lines"], "" if facts["crlf"] else ", a line without CR LF")
    if facts["leftovers"]:
        return "leftover " + ", ".join(facts["leftovers"])
    return None


def describe(facts):
    if not facts["exists"]:
        return "none"
    tail = len(facts["bytes"]) - (facts["bytes"].rfind(b"\n") + 1)
    text = "%d lines" % facts["lines"]
    if facts["lines"] % RECORD_LINES or tail:
        text += " (torn: %d+%dB)" % (facts["lines"] % RECORD_LINES, tail)
    if facts["leftovers"]:
        text += " +%d new-" % len(facts["leftovers"])
    return text


# -- X: windows and keys ---------------------------------------------------------

def xdotool(*args, check=False):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout


def game_windows(pid):
    """Visible windows of the game `pid`: (id, title). The frame is titled
    "Orvane - [child]", a message box just "Orvane"."""
    found = []
    for wid in xdotool("search", "--onlyvisible", "--name", "^Orvane").split():
        try:
            if int(xdotool("getwindowpid", wid).strip() or 0) != pid:
                continue
        except ValueError:
            continue
        found.append((wid, xdotool("getwindowname", wid).rstrip("\n")))
    return found


def message_box(pid):
    for wid, title in game_windows(pid):
        if title == "Orvane":
            return wid
    return None


def frame(pid):
    for wid, title in game_windows(pid):
        if title.startswith("Orvane - "):
            return wid, title
    return None


def close_box(wid):
    """Enter closes a message box. Its text is not read: Qt copies a box's
    text on Ctrl+C only on Windows, and no other way reaches it without an
    accessibility bus."""
    xdotool("windowfocus", "--sync", wid)
    xdotool("key", "Return")


def wait_until(predicate, seconds=STEP_SECONDS, step=0.02):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(step)


# -- A kill at the N-th system call --------------------------------------------

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
libc.ptrace.restype = ctypes.c_long
PTRACE_TRACEME, PTRACE_SYSCALL, PTRACE_SETOPTIONS = 0, 24, 0x4200
PTRACE_GET_SYSCALL_INFO = 0x420E
PTRACE_O_TRACESYSGOOD, PTRACE_O_EXITKILL = 1, 0x100000
WALL = 0x40000000
AT_FDCWD = -100


class SyscallInfo(ctypes.Structure):
    _fields_ = [("op", ctypes.c_uint8), ("pad", ctypes.c_uint8 * 3), ("arch", ctypes.c_uint32),
                ("ip", ctypes.c_uint64), ("sp", ctypes.c_uint64), ("nr", ctypes.c_uint64),
                ("args", ctypes.c_uint64 * 6), ("more", ctypes.c_uint64 * 2)]


# Per kind: syscall number -> where its file names are: ("fd", arg) or
# ("path", arg, dirfd arg or None).
if platform.machine() == "x86_64":
    CALLS = {
        "openat": {2: [("path", 0, None)], 257: [("path", 1, 0)], 437: [("path", 1, 0)]},
        "write": {1: [("fd", 0)], 18: [("fd", 0)], 20: [("fd", 0)], 296: [("fd", 0)]},
        "fsync/fdatasync": {74: [("fd", 0)], 75: [("fd", 0)]},
        "rename": {82: [("path", 0, None), ("path", 1, None)],
                   264: [("path", 1, 0), ("path", 3, 2)], 316: [("path", 1, 0), ("path", 3, 2)]},
        "ftruncate": {77: [("fd", 0)]},
        "unlink": {87: [("path", 0, None)], 263: [("path", 1, 0)]},
        "flock": {73: [("fd", 0)]},
    }
else:  # aarch64 and the other generic-table machines
    CALLS = {
        "openat": {56: [("path", 1, 0)], 437: [("path", 1, 0)]},
        "write": {64: [("fd", 0)], 68: [("fd", 0)], 66: [("fd", 0)], 70: [("fd", 0)]},
        "fsync/fdatasync": {82: [("fd", 0)], 83: [("fd", 0)]},
        "rename": {38: [("path", 1, 0), ("path", 3, 2)], 276: [("path", 1, 0), ("path", 3, 2)]},
        "ftruncate": {46: [("fd", 0)]},
        "unlink": {35: [("path", 1, 0)]},
        "flock": {32: [("fd", 0)]},
    }
KINDS = list(CALLS)
KIND_OF = {nr: (kind, path_args) for kind, calls in CALLS.items() for nr, path_args in calls.items()}


def short_name(path, folder):
    return "<folder>" if path == folder else os.path.basename(path or "?")


def as_int(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


class TracedGame(threading.Thread):
    """Starts the game as a ptrace tracee (main thread only) and counts, while
    armed, the calls of each kind on the journal's folder; kills the game at
    the entry of call number `kill_n` of `kill_kind`."""

    def __init__(self, folder, env, log, kill_kind=None, kill_n=0, armed=False):
        super().__init__(daemon=True)
        self.folder, self.env, self.log = folder, env, log
        self.kill_kind, self.kill_n = kill_kind, kill_n
        self.armed = armed
        self.counts = {k: 0 for k in KINDS}
        self.calls = []
        self.hit = None
        self.pid = None
        self.status = None
        self.started = threading.Event()
        self.ended = threading.Event()

    def run(self):
        program = os.path.join(self.folder, "orvane")
        log = os.open(self.log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
        pid = os.fork()
        if pid == 0:
            try:
                os.dup2(log, 1)
                os.dup2(log, 2)
                os.chdir(os.path.dirname(self.folder))
                libc.ptrace(PTRACE_TRACEME, 0, None, None)
                os.execve(program, [program], self.env)
            finally:
                os._exit(127)
        os.close(log)
        self.pid = pid
        self.started.set()
        try:
            self.trace(pid)
        finally:
            self.ended.set()

    def trace(self, pid):
        _, status = os.waitpid(pid, WALL)  # stopped at the exec
        libc.ptrace(PTRACE_SETOPTIONS, pid, None,
                    ctypes.c_void_p(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL))
        self.mem = os.open("/proc/%d/mem" % pid, os.O_RDONLY)
        signal_to_pass = 0
        while True:
            libc.ptrace(PTRACE_SYSCALL, pid, None, ctypes.c_void_p(signal_to_pass))
            signal_to_pass = 0
            _, status = os.waitpid(pid, WALL)
            if os.WIFEXITED(status) or os.WIFSIGNALED(status):
                self.status = status
                os.close(self.mem)
                return
            if not os.WIFSTOPPED(status):
                continue
            stop = os.WSTOPSIG(status)
            if stop == signal.SIGTRAP | 0x80:
                self.on_syscall(pid)
            elif stop != signal.SIGTRAP:
                signal_to_pass = stop

    def on_syscall(self, pid):
        if not self.armed:
            return
        info = SyscallInfo()
        if libc.ptrace(PTRACE_GET_SYSCALL_INFO, pid, ctypes.c_void_p(ctypes.sizeof(info)),
                       ctypes.byref(info)) <= 0 or info.op != 1:
            return
        entry = KIND_OF.get(info.nr)
        if entry is None:
            return
        kind, path_args = entry
        names = [self.name_of(pid, info.args, where) for where in path_args]
        if not any(self.in_folder(n) for n in names if n):
            return
        self.counts[kind] += 1
        self.calls.append((kind, self.counts[kind], [short_name(n, self.folder) for n in names]))
        if kind == self.kill_kind and self.counts[kind] == self.kill_n:
            self.hit = (kind, self.kill_n, names)
            os.kill(pid, signal.SIGKILL)

    def name_of(self, pid, args, where):
        try:
            if where[0] == "fd":
                return self.fd_path(pid, as_int(args[where[1]]))
            path = self.string_at(args[where[1]])
            if path is None:
                return None
            if not path.startswith("/"):
                dirfd = as_int(args[where[2]]) if where[2] is not None else AT_FDCWD
                base = (os.readlink("/proc/%d/cwd" % pid) if dirfd == AT_FDCWD
                        else self.fd_path(pid, dirfd))
                path = os.path.join(base or "", path)
            return os.path.normpath(path)
        except OSError:
            return None

    def fd_path(self, pid, fd):
        try:
            path = os.readlink("/proc/%d/fd/%d" % (pid, fd))
        except OSError:
            return None
        return path[:-len(" (deleted)")] if path.endswith(" (deleted)") else path

    def string_at(self, address):
        data = b""
        while b"\0" not in data and len(data) < 8192:
            chunk = 4096 - (address + len(data)) % 4096
            try:
                data += os.pread(self.mem, chunk, address + len(data))
            except OSError:
                break
        return data.split(b"\0", 1)[0].decode("utf-8", "replace") if data else None

    def in_folder(self, path):
        # The folder itself (listed at start, opened to sync it), the journal,
        # its lock, Start Game's new file and the writability probe. Qt's
        # looks for plugin folders beside the program are left out.
        if path == self.folder:
            return True
        name = os.path.basename(path)
        return os.path.dirname(path) == self.folder and (
            name.startswith(JOURNAL) or name.startswith(".orvane-probe-"))


# -- One run of the game ---------------------------------------------------------

class Game:
    """One run of the game in `folder`, driven from the keyboard."""

    def __init__(self, folder, log, traced=None, user=None):
        self.folder = folder
        self.traced = traced
        self.focus = "start"
        self.move_index = 0
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        if traced is not None:
            traced.env = env
            traced.start()
            traced.started.wait(10)
            self.pid = traced.pid
            self.process = None
        else:
            program = os.path.join(folder, "orvane")
            command = ["timeout", "-s", "KILL", str(START_SECONDS * 6), program]
            if user:
                gid = str(pwd.getpwnam(user).pw_gid)
                command = ["setpriv", "--reuid", user, "--regid", gid, "--clear-groups"] + command
            out = open(log, "ab")
            # Started from the folder above, as from a menu: the game finds
            # its folder through its own path, not the current one.
            self.process = subprocess.Popen(command, cwd=os.path.dirname(folder), env=env, stdout=out,
                                            stderr=subprocess.STDOUT)
            out.close()
            self.pid = self.process.pid
            # timeout (setpriv execs it) starts the game as its child.
            self.pid = wait_until(lambda: self.child_named("orvane"), 5) or self.pid

    def child_named(self, name):
        try:
            for task in os.listdir("/proc"):
                if not task.isdigit():
                    continue
                with open("/proc/%s/stat" % task) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                ppid = int(fields[1])
                if ppid == (self.process.pid if self.process else 0) or ppid == self.pid:
                    with open("/proc/%s/comm" % task) as f:
                        if f.read().strip() == name:
                            return int(task)
        except OSError:
            pass
        return None

    def alive(self):
        if self.traced is not None:
            return not self.traced.ended.is_set()
        return self.process.poll() is None

    def exit_code(self, seconds):
        """The exit code, or None when it did not end within `seconds`."""
        if self.traced is not None:
            if not self.traced.ended.wait(seconds):
                return None
            status = self.traced.status
            return os.WEXITSTATUS(status) if os.WIFEXITED(status) else -os.WTERMSIG(status)
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.alive():
            try:
                os.kill(self.pid, signal.SIGKILL)
            except OSError:
                pass
        self.exit_code(10)

    def start_up(self):
        """"frame" once the main window shows, ("box", text, exit) when the
        game refused with a message, "ended"/"hung" otherwise."""
        def seen():
            if not self.alive():
                return "ended"
            if message_box(self.pid):
                return "box"
            if frame(self.pid):
                return "frame"
            return None
        what = wait_until(seen, START_SECONDS)
        if what == "box":
            close_box(message_box(self.pid))
            return ("box", "", self.exit_code(STEP_SECONDS))
        return what or "hung"

    def keys(self, *names):
        xdotool("key", "--delay", "15", *names)

    def focus_frame(self):
        found = frame(self.pid)
        if not found:
            raise RuntimeError("the game's window is gone")
        xdotool("windowfocus", "--sync", found[0])

    def open_board(self):
        self.focus_frame()
        # Alt highlights the menu bar's first command (Help); Right goes to Start.
        self.keys("alt", "Right", "Return")
        if not wait_until(lambda: (frame(self.pid) or ("", ""))[1].endswith("[Playing Board]")):
            raise RuntimeError("the board window did not open")
        self.focus = "start"

    def focus_on(self, target):
        order = ["start", "cancel", "board"]
        steps = order.index(target) - order.index(self.focus)
        if steps:
            self.keys(*(["Tab"] * steps if steps > 0 else ["shift+Tab"] * -steps))
        self.focus = target

    def press_start_game(self, wait=True):
        before = os.stat(os.path.join(self.folder, JOURNAL)).st_ino if os.path.exists(
            os.path.join(self.folder, JOURNAL)) else None
        self.focus_on("start")
        self.keys("space")
        self.move_index = 0
        if not wait:
            return True

        def done():
            facts = journal_facts(self.folder)
            path = os.path.join(self.folder, JOURNAL)
            return (facts["lines"] == 2 * RECORD_LINES and not facts["leftovers"]
                    and os.path.exists(path) and os.stat(path).st_ino != before)
        return bool(wait_until(done))

    def play_move(self, wait=True):
        """The next move of MOVES from the keyboard: True once its record is
        in the journal."""
        source, target = MOVES[self.move_index % len(MOVES)]
        self.move_index += 1
        before = journal_facts(self.folder)["lines"]
        self.focus_on("board")
        # To cell 0 (arrows do not wrap), up and right to the piece, lift,
        # then on to the target and drop.
        keys = ["Down"] * 7 + ["Home"] + ["Up"] * (source // 8) + ["Right"] * (source % 8)
        keys += ["space"]
        row, col = source // 8, source % 8
        trow, tcol = target // 8, target % 8
        keys += (["Up"] * (trow - row) if trow > row else ["Down"] * (row - trow))
        keys += (["Right"] * (tcol - col) if tcol > col else ["Left"] * (col - tcol))
        keys += ["space"]
        self.keys(*keys)
        if not wait:
            return True
        return bool(wait_until(lambda: journal_facts(self.folder)["lines"] == before + 8))

    def cancel_last_move(self, box_wait=0.4):
        """None when Cancel Last Move answered without a message, else the
        message's text."""
        self.focus_on("cancel")
        self.keys("space")
        wid = wait_until(lambda: message_box(self.pid), box_wait)
        if not wid:
            return None
        close_box(wid)
        self.focus_frame()
        return "a message"


def check_plays(folder, log, label):
    """After a crash: the game starts (no refusal), its journal is whole,
    Cancel Last Move reads it without calling it damaged, and a new game and
    a move play. Returns None or what went wrong."""
    game = Game(folder, log)
    try:
        started = game.start_up()
        if started != "frame":
            return "start: %s" % (started if isinstance(started, str) else
                                  "refused (exit %s): %s" % (started[2], started[1]))
        facts = journal_facts(folder)
        if facts["exists"]:
            problem = whole_journal_problem(facts)
            if problem:
                return "journal after the start not whole: " + problem
        elif facts["leftovers"]:
            return "leftover " + ", ".join(facts["leftovers"])
        game.open_board()
        message = game.cancel_last_move()
        if message is not None and ("damaged" in message or facts["lines"] >= 3 * RECORD_LINES):
            return "Cancel Last Move on the old journal said: " + message
        if not game.press_start_game():
            return "Start Game did not write a new journal"
        if not game.play_move():
            return "a move was not recorded"
        message = game.cancel_last_move()
        if message is not None:
            return "Cancel Last Move after a move said: " + message
        if not game.alive():
            return "the game ended"
        return None
    except RuntimeError as error:
        return str(error)
    finally:
        game.stop()


# -- 1. Lock files -----------------------------------------------------------------

def plant_lock(folder, case):
    """Puts `case` where the lock file goes. Returns what is left to clean up
    (a live copy or a socket), or None."""
    path = os.path.join(folder, LOCK)
    if case == "FIFO":
        os.mkfifo(path)
    elif case == "socket":
        sock = socket.socket(socket.AF_UNIX)
        sock.bind(path)
        return sock
    elif case == "folder":
        os.mkdir(path)
    elif case == "device":
        os.mknod(path, 0o600 | 0o020000, os.makedev(1, 3))  # like /dev/null
    elif case == "0 bytes":
        open(path, "wb").close()
    elif case == "garbage":
        with open(path, "wb") as f:
            f.write(os.urandom(300) + b"\r\n\0garbage")
    elif case == "dangling link":
        os.symlink(os.path.join(folder, "nowhere", "lock"), path)
    elif case == "link to a file":
        with open(os.path.join(folder, "kept.txt"), "w") as f:
            f.write("not the game's\n")
        os.symlink("kept.txt", path)
    elif case == "unreadable":
        with open(path, "w") as f:
            f.write("x")
        os.chmod(path, 0)
    return None


LOCK_CASES = [
    # case, whether the game must start, whether to run as an unprivileged user
    ("none", True), ("FIFO", False), ("socket", False), ("folder", False), ("device", False),
    ("0 bytes", True), ("garbage", True), ("dangling link", True), ("link to a file", True),
    ("unreadable", False), ("held by a live copy", False),
]


def unprivileged_user():
    for name in ("nobody", "daemon"):
        try:
            pwd.getpwnam(name)
            return name
        except KeyError:
            continue
    return None


def run_locks(program_dir, work):
    rows = []
    for case, must_start in LOCK_CASES:
        folder = fresh_folder(program_dir, work)
        log = os.path.join(work, "locks.log")
        user = None
        if case == "unreadable" and os.geteuid() == 0:
            user = unprivileged_user()
            if user:
                # The unprivileged game must reach and write its folder.
                os.chmod(folder, 0o777)
                os.chmod(work, 0o755)
        keep = plant_lock(folder, case)
        first = None
        if case == "held by a live copy":
            first = Game(folder, log)
            if first.start_up() != "frame":
                rows.append((case, "the first copy did not start", "-", "-", "", False))
                first.stop()
                continue
        began = time.monotonic()
        game = Game(folder, log, user=user)
        started = game.start_up()
        seconds = time.monotonic() - began
        ok, outcome, code, message = True, "", "-", ""
        try:
            if started == "frame":
                played = False
                try:
                    game.open_board()
                    played = game.press_start_game() and game.play_move()
                except RuntimeError:
                    pass
                outcome = "started and played" if played else "started, but did not play"
                ok = played and must_start
                lock = os.path.join(folder, LOCK)
                if case in ("dangling link", "link to a file") and (
                        os.path.islink(lock) or not os.path.isfile(lock)):
                    ok = False
                    outcome += "; the link is still there"
                if case == "link to a file":
                    with open(os.path.join(folder, "kept.txt")) as f:
                        if f.read() != "not the game's\n":
                            ok = False
                            outcome += "; the linked file was changed"
            elif isinstance(started, tuple):
                _, message, code = started
                outcome = "refused"
                ok = not must_start and code == 1
                if code is None:
                    outcome += "; still running after Enter"
            else:
                outcome = started
                code = game.exit_code(1)
                ok = False
            if first is not None:
                # The live copy keeps playing, untouched by the refused one.
                try:
                    first.open_board()
                    if not (first.press_start_game() and first.play_move()):
                        ok = False
                        outcome += "; the live copy could not play"
                    else:
                        outcome += "; the live copy played on"
                except RuntimeError as error:
                    ok = False
                    outcome += "; the live copy: %s" % error
        finally:
            game.stop()
            if first is not None:
                first.stop()
            if keep is not None:
                keep.close()
        if user:
            case += " (as %s)" % user
        rows.append((case, outcome, str(code), "%.1f" % seconds, message or "", ok))
        if not ok:
            fail("lock file %s: %s" % (case, outcome))

    # "refused": a message box showed, Enter closed it and the game ended at
    # once with that exit code; secs is from the start to the window or box.
    print("%-30s %-52s %-5s %-5s %s" % ("lock file before start", "what the start did", "exit",
                                       "secs", "verdict"))
    for case, outcome, code, seconds, message, ok in rows:
        print("%-30s %-52s %-5s %-5s %s" % (case, outcome, code, seconds,
                                           "ok" if ok else "FAILED"))


# -- 2. A kill at each system call ---------------------------------------------------

def prepare(game, action):
    """Brings a traced game to the moment before `action`; the journal then
    holds the seed records and one move."""
    started = game.start_up() if action != "start-up" else None
    if started not in ("frame", None):
        raise RuntimeError("start: %s" % (started,))
    game.open_board()
    if not game.press_start_game():
        raise RuntimeError("Start Game did not write the journal")
    if not game.play_move():
        raise RuntimeError("the first move was not recorded")


def do_action(game, action):
    """Carries out `action` and waits until it is over (or the game died)."""
    if action == "start-up":
        return bool(wait_until(lambda: not game.alive() or frame(game.pid), START_SECONDS))
    if action == "one move":
        return game.play_move(wait=False) and bool(wait_until(
            lambda: not game.alive() or journal_facts(game.folder)["lines"] == 32))
    if action == "Cancel Last Move":
        game.focus_on("cancel")
        game.keys("space")
        # It writes nothing; its read is over once the main thread is back in
        # its event loop, which a later key shows.
        time.sleep(0.3)
        return True
    if action == "Start Game":
        return game.press_start_game(wait=False) and bool(wait_until(
            lambda: not game.alive() or (journal_facts(game.folder)["lines"] == 16
                                          and not journal_facts(game.folder)["leftovers"])))
    raise ValueError(action)


def torn_start_folder(program_dir, work, template):
    """A folder as a kill during an append and one during Start Game leave it:
    a journal with a torn last record and a leftover new journal, so start-up
    has something to mend and something to remove."""
    folder = fresh_folder(program_dir, work)
    lines = template.split(b"\n")
    torn = template + b"\n".join(lines[-9:-6]) + b"\n" + lines[-6][:3]
    with open(os.path.join(folder, JOURNAL), "wb") as f:
        f.write(torn)
    with open(os.path.join(folder, "LastMove.dat.new-00112233445566aa"), "wb") as f:
        f.write(template[: len(template) // 2])
    return folder


def kill_run(program_dir, work, action, kind, n, template):
    """One traced run; returns (hit?, counts, journal after the kill, problem)."""
    if action == "start-up":
        folder = torn_start_folder(program_dir, work, template)
    else:
        folder = fresh_folder(program_dir, work)
    log = os.path.join(work, "kills.log")
    traced = TracedGame(folder, None, log, kind, n, armed=(action == "start-up"))
    game = Game(folder, log, traced=traced)
    try:
        if action != "start-up":
            prepare(game, action)
            # The last step's board still loads its pictures (opening the
            # folder) after its journal write: counting starts once it is idle.
            time.sleep(0.5)
            traced.armed = True
        finished = do_action(game, action)
        traced.armed = False
        if traced.hit is None and not finished:
            return None, traced, None, "the action did not finish (no kill)"
    except RuntimeError as error:
        return None, traced, None, "before the action: %s" % error
    finally:
        if traced.hit is not None:
            game.exit_code(STEP_SECONDS)
        game.stop()
    after = describe(journal_facts(folder))
    if traced.hit is None:
        return False, traced, after, None
    problem = check_plays(folder, os.path.join(work, "check.log"), action)
    shutil.rmtree(folder, ignore_errors=True)
    return True, traced, after, problem


def run_kills(program_dir, work, template):
    print("%-17s %-16s %-3s %-46s %-24s %s" % ("action", "call", "N", "killed at",
                                              "journal after kill", "restart, move, cancel"))
    total = 0
    for action in ("start-up", "one move", "Cancel Last Move", "Start Game"):
        # A run that kills nothing counts the calls of every kind.
        hit, traced, after, problem = kill_run(program_dir, work, action, None, 0, template)
        if problem:
            fail("%s, counting run: %s" % (action, problem))
            print("%-17s %-16s %-3s %s" % (action, "(count)", "-", "FAILED: " + problem))
            continue
        counts = dict(traced.counts)
        print("%-17s calls on the folder: %s" % (
            action, ", ".join("%s %d" % (k, v) for k, v in counts.items())))
        print("%-17s   in order: %s" % ("", " ".join(
            "%s(%s)" % (k.split("/")[0], ",".join(names)) for k, _, names in traced.calls)))
        for kind in KINDS:
            n = 1
            while True:
                hit, traced, after, problem = kill_run(program_dir, work, action, kind, n,
                                                       template)
                if hit is None:
                    fail("%s, %s N=%d: %s" % (action, kind, n, problem))
                    print("%-17s %-16s %-3d %-34s %-24s FAILED: %s" % (action, kind, n, "-",
                                                                      "-", problem))
                    break
                if not hit:
                    if n <= counts[kind]:
                        print("%-17s %-16s %-3d (the count run saw %d; this run fewer)" % (
                            action, kind, n, counts[kind]))
                    break
                total += 1
                names = ",".join(short_name(p, traced.folder) for p in traced.hit[2])
                print("%-17s %-16s %-3d %-46s %-24s %s" % (
                    action, kind, n, names[:46], after, "ok" if not problem else
                    "FAILED: " + problem))
                if problem:
                    fail("%s, kill at %s #%d (%s): %s" % (action, kind, n, names, problem))
                n += 1
    print("%d kills at a system call." % total)


# -- 3. Kills at random moments ------------------------------------------------------

def run_random(program_dir, work, count, seed):
    """Each round starts the game on the journal the last kill left, checks
    that it starts, that Cancel Last Move reads the old journal without
    calling it damaged, that a new game and a move play, and then plays on
    (Start Game, moves, cancels) until a SIGKILL at a random moment."""
    rng = random.Random(seed)
    folder = fresh_folder(program_dir, work)
    log = os.path.join(work, "random.log")
    states = {}
    began = time.monotonic()
    problems = 0
    for round_number in range(1, count + 1):
        game = Game(folder, log)
        try:
            started = game.start_up()
            problem = None
            if started != "frame":
                problem = "start: %s" % (started,)
            else:
                facts = journal_facts(folder)
                if facts["exists"]:
                    problem = whole_journal_problem(facts)
                    if problem:
                        problem = "journal after the start: " + problem
            if not problem:
                game.open_board()
                message = game.cancel_last_move(box_wait=0.25)
                if message is not None and ("damaged" in message or facts["lines"] >= 24):
                    problem = "Cancel Last Move said: " + message
                elif not game.press_start_game() or not game.play_move():
                    problem = "Start Game and a move did not play"
            if problem:
                problems += 1
                fail("random kill before round %d (seed %d): %s" % (round_number, seed, problem))
                print("round %d: FAILED: %s" % (round_number, problem))
                # Start the next round from a fresh folder, keep this one.
                folder = fresh_folder(program_dir, work)
                continue
            # Play on quickly, with a kill somewhere in the next 1.2 s.
            delay = rng.uniform(0.0, 1.2)
            killer = threading.Timer(delay, lambda pid=game.pid: os.kill(pid, signal.SIGKILL))
            killer.start()
            try:
                for step in range(40):
                    if not game.alive():
                        break
                    choice = rng.random()
                    if choice < 0.2:
                        game.press_start_game(wait=False)
                    elif choice < 0.7:
                        game.play_move(wait=False)
                    else:
                        game.focus_on("cancel")
                        game.keys("space")
                    if message_box(game.pid):
                        # A refused move or an empty cancel said so; go on.
                        game.keys("Return")
            except (RuntimeError, subprocess.TimeoutExpired):
                pass
            killer.join()
        except RuntimeError as error:
            problems += 1
            fail("random round %d: %s" % (round_number, error))
            print("round %d: FAILED: %s" % (round_number, error))
        finally:
            game.stop()
        state = describe(journal_facts(folder))
        kind = "torn" if "torn" in state else ("leftover" if "new-" in state else "whole")
        states[kind] = states.get(kind, 0) + 1
    # The last kill is checked too.
    problem = check_plays(folder, log, "random")
    if problem:
        problems += 1
        fail("after the last random kill: " + problem)
    seconds = time.monotonic() - began
    print("%-28s %s" % ("kills at random moments", count))
    print("%-28s %s" % ("journal right after the kill",
                        ", ".join("%s %d" % kv for kv in sorted(states.items()))))
    print("%-28s %s" % ("restarts that failed", problems))
    print("%-28s %.1f s (%.2f s a kill)" % ("time", seconds, seconds / max(count, 1)))


# -- 4. What one move and one Start Game do on disk ----------------------------------

TRACED_CALLS = "openat,write,writev,fsync,fdatasync,rename,renameat,renameat2,ftruncate," \
               "unlink,unlinkat,flock,close"


def traced_action(game, name, action, work):
    """Runs `action` under strace attached to the running game; returns the
    lines on the journal's folder."""
    out = os.path.join(work, "trace-%s.txt" % name.replace(" ", "-"))
    strace = subprocess.Popen(["strace", "-f", "-qq", "-y", "-e", "trace=" + TRACED_CALLS,
                               "-o", out, "-p", str(game.pid)],
                              stderr=subprocess.DEVNULL)

    def attached():
        with open("/proc/%d/status" % game.pid) as f:
            return re.search(r"TracerPid:\s*[1-9]", f.read())
    wait_until(attached, 10)
    time.sleep(0.3)
    ok = action()
    time.sleep(0.3)
    strace.send_signal(signal.SIGINT)
    strace.wait(10)
    with open(out) as f:
        lines = [line.rstrip("\n") for line in f if game.folder + "/" in line
                 or "<%s>" % game.folder in line]
    # Calls without a path or descriptor in the folder, like close, are left out.
    return ok, [re.sub(r"^\d+\s+", "", line).replace(game.folder + "/", "")
                .replace(game.folder, "<folder>") for line in lines if not
                re.sub(r"^\d+\s+", "", line).startswith("close(")]


def print_trace(title, lines):
    """The journal's calls in full; once the board starts loading pictures
    (the board changing on screen), the rest only counted."""
    print(title)
    shown = picture_index(lines)
    for line in lines[:shown if shown is not None else len(lines)]:
        print("    " + line)
    if shown is not None:
        print("    %s" % lines[shown])
        print("    ... and %d more calls: the board loads the pictures of the cells that "
              "changed" % (len(lines) - shown - 1))


def picture_index(lines):
    return first_index(lines, r"\.bmp\"")


def first_index(lines, pattern, after=-1):
    for i, line in enumerate(lines):
        if i > after and re.search(pattern, line):
            return i
    return None


def run_trace(program_dir, work):
    folder = fresh_folder(program_dir, work)
    game = Game(folder, os.path.join(work, "trace.log"))
    try:
        if game.start_up() != "frame":
            return fail("trace: the game did not start")
        game.open_board()
        game.press_start_game()  # the old journal that Start Game replaces
        game.play_move()
        ok, start_lines = traced_action(game, "Start Game", game.press_start_game, work)
        print_trace("strace of Start Game (calls on the journal's folder):", start_lines)
        new = r"LastMove\.dat\.new-[0-9a-f]{16}"
        create = first_index(start_lines, r"openat\(.*%s.*O_CREAT\|O_EXCL" % new)
        write = first_index(start_lines, r"^write\(\d+<[^>]*%s>" % new, create or -1)
        sync = first_index(start_lines, r"^f(data)?sync\(\d+<[^>]*%s>" % new, write or -1)
        rename = first_index(start_lines, r"^rename(at2?)?\(.*%s.*LastMove\.dat\"" % new,
                             sync or -1)
        folder_sync = first_index(start_lines, r"^fsync\(\d+<<folder>>\)", rename or -1)
        board = picture_index(start_lines)
        order = [create, write, sync, rename, folder_sync, board]
        good = ok and None not in order and order == sorted(order)
        print("  asserted: create new file < write it < sync it < rename over LastMove.dat "
              "< fsync of the folder < first picture load of the new board: %s %s" % (
                  "ok" if good else "FAILED", order))
        if not good:
            fail("Start Game's calls are not in the order write, sync, rename, folder sync")

        ok, move_lines = traced_action(game, "one move", game.play_move, work)
        print_trace("strace of one move (calls on the journal's folder):", move_lines)
        append = first_index(move_lines, r"openat\(.*LastMove\.dat\".*O_APPEND")
        write = first_index(move_lines, r"^write\(\d+<[^>]*LastMove\.dat>", append or -1)
        sync = first_index(move_lines, r"^f(data)?sync\(\d+<[^>]*LastMove\.dat>", write or -1)
        board = picture_index(move_lines)
        order = [append, write, sync, board]
        good = ok and None not in order and order == sorted(order)
        print("  asserted: open for append < write of the record < its fdatasync < first "
              "picture load of a changed cell: %s %s" % ("ok" if good else "FAILED", order))
        if not good:
            fail("a move's calls are not in the order write, sync")
    except RuntimeError as error:
        fail("trace: %s" % error)
    finally:
        game.stop()


def make_template(program_dir, work):
    """A journal the game wrote itself: the seed records and one move."""
    folder = fresh_folder(program_dir, work)
    game = Game(folder, os.path.join(work, "template.log"))
    try:
        if game.start_up() != "frame":
            raise RuntimeError("the game did not start on an empty folder")
        game.open_board()
        if not (game.press_start_game() and game.play_move()):
            raise RuntimeError("the game did not record Start Game and a move")
    finally:
        game.stop()
    with open(os.path.join(folder, JOURNAL), "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program-dir", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("what", choices=["locks", "kills", "random", "trace"])
    options = parser.parse_args()
    program_dir = os.path.realpath(options.program_dir)
    work = options.work
    try:
        if options.what == "locks":
            run_locks(program_dir, work)
        elif options.what == "kills":
            run_kills(program_dir, work, make_template(program_dir, work))
        elif options.what == "random":
            seed = options.seed if options.seed is not None else random.randrange(1 << 30)
            print("seed %d (ORVANE_RANDOM_SEED=%d repeats it)" % (seed, seed))
            run_random(program_dir, work, options.count, seed)
        else:
            run_trace(program_dir, work)
    except RuntimeError as error:
        fail(str(error))
    if failures:
        print("\n%d failure(s):" % len(failures))
        for text in failures:
            print("  - " + text)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
