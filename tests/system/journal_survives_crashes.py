#!/usr/bin/python3
"""Attacks the real game from outside, as an unlucky user would, and shows
that a crash, a kill or a hostile lock file never locks a player out and never
loses the journal:

  1. lock files: none, FIFO, socket, folder, device, empty, garbage, links,
     unreadable, held by a live copy: the game starts and plays, or refuses
     at once with a message naming the lock file and exit code 1; a second
     start beside the live copy, on the session's bus, brings it forward and
     takes the focus from another window;
  2. a SIGKILL at each system call on the journal's folder (open, write,
     sync, rename, ftruncate, unlink, flock), call by call, during start-up,
     one move, Cancel Last Move and Start Game, each followed by a start
     that must play a move and take it back;
  3. SIGKILLs at random moments of Start Game, moves and cancels
     (ORVANE_RANDOM_KILLS of them, 200 unless set; ORVANE_RANDOM_SEED
     repeats a run), each followed by the same check;
  4. the strace of one Start Game and one move, with their order asserted;
  5. faults injected one at a time (strace's -e inject, a full tmpfs, a
     journal of 10 GiB, the lock file removed): a folder sync failing after
     Start Game's rename and after a drop that made the journal, a record's
     sync failing (EROFS, EIO), a journal too large to read, a record cut
     short by a full disk that cannot be cut back, the lock lost while
     playing. Each step checks the journal's bytes and the message the game
     wrote on its standard error, word for word. Needs root (mount, strace);
  6. power cuts on a loop-mounted ext4 image: the game held before each call
     of one move and of Start Game that changes the disk while the image is
     copied (the journal and the lock file together, as the disk kept them),
     each copy mounted and started on: the journal must read as the one
     before the action or the one after it, and the game play on. Needs root
     (mkfs.ext4, mount).

    journal_survives_crashes.py PROGRAM_FOLDER     (a build's bin/)

CTest runs it on its build's bin/ (`ctest -L system`). ORVANE_CRASH_PARTS runs
only the parts it names, separated by commas, of locks, kills, random, trace,
faults and power (all of them unless set). A part whose tool is missing (strace for
trace and faults, root for faults) is skipped, and so the whole test is, unless
ORVANE_SYSTEM_TESTS_REQUIRED=1 makes that a failure.

Every scenario plays on a fresh copy of the program folder (the game keeps
LastMove.dat beside itself) on a display of its own, drives the game with
xdotool keys as a keyboard user would, and prints a table per part, then the
time of each. What the game told the player is read from its standard error,
where every message box's text is one line. Every start of the game has a
deadline; nothing here waits for ever.

Kills at a system call are made by this test itself, as a ptrace tracer of
the game's main thread (the thread that does all journal work): at the entry
of the N-th call of one kind whose path or descriptor lies in the journal's
folder it sends SIGKILL, so that call never runs. strace's own
`-e inject=CALL:signal=KILL:when=N -P PATH` cannot do this for the game:
-P filters before `when=` counts (only calls on the listed paths count), but
only exact paths can be listed, and Start Game writes its new journal under a
fresh random name (LastMove.dat.new-<16 hex>) that no list can name ahead.
"""

import contextlib
import ctypes
import errno
import fcntl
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

from harness import outcome
from harness.buses import SessionBus
from harness.display import Display, plain_session
from harness.folders import ProgramFolder, work_folder
from harness.outcome import fail
from harness.waiting import wait_until
from harness.xdo import keys, visible_windows, window_pid, xdotool

JOURNAL = "LastMove.dat"
LOCK = JOURNAL + ".lock"
# The lock file begins with the holder's process id padded to this many
# bytes; the holder's notes follow.
HOLDER_BYTES = 32
FRESH = re.compile(r"^LastMove\.dat\.new-[0-9a-f]{16}$")
RECORD_LINES = 8

# Every start of the game, every wait for a window or a file, has a deadline:
# a hang is a failure, never a stuck check.
START_SECONDS = 20
STEP_SECONDS = 10

# Moves that are legal one after another from the starting position, as
# (from cell, to cell); cell = 8 * row + column, row 0 is Yellow's bottom row.
MOVES = [(9, 18), (49, 40), (18, 27), (40, 33)]

def journal_facts(folder):
    """What the journal holds: lines, whether every line ends in CR LF,
    leftovers of Start Game beside it."""
    leftovers = [n for n in os.listdir(folder) if FRESH.match(n)]
    return facts_of(journal_bytes(folder), leftovers)


def journal_bytes(folder):
    """The journal's bytes, or None when there is none."""
    try:
        with open(os.path.join(folder, JOURNAL), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def facts_of(data, leftovers=()):
    if data is None:
        return {"exists": False, "lines": 0, "crlf": True, "leftovers": list(leftovers),
                "bytes": b""}
    lines = data.count(b"\n")
    crlf = data.count(b"\r\n") == lines and data.count(b"\r") == lines and data.endswith(b"\r\n")
    return {"exists": True, "lines": lines, "crlf": crlf, "leftovers": list(leftovers),
            "bytes": data}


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

def game_windows(pid):
    """Visible windows of the game `pid`: (id, title). The frame is titled
    "Orvane - [child]", a message box just "Orvane"."""
    return [(wid, title) for wid, title in visible_windows("^Orvane") if window_pid(wid) == pid]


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
    """Enter closes a message box. Its text is read from the game's standard
    error stream instead (Game.messages): Qt copies a box's text on Ctrl+C
    only on Windows, and no other way reaches it without an accessibility
    bus."""
    xdotool("windowfocus", "--sync", wid)
    xdotool("key", "Return")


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

    def __init__(self, folder, env, log, kill_kind=None, kill_n=0, armed=False, at_hit=None):
        super().__init__(daemon=True)
        self.folder, self.env, self.log = folder, env, log
        self.kill_kind, self.kill_n = kill_kind, kill_n
        # Runs while the game is held at the entry of that call, before the kill.
        self.at_hit = at_hit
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
            if self.at_hit is not None:
                self.at_hit()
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

    def __init__(self, folder, log, traced=None, user=None, bus=None):
        self.folder = folder
        self.traced = traced
        # The game's standard error goes to `log`; what it writes from here
        # on is this run's.
        self.log = log
        self.log_read = os.path.getsize(log) if os.path.exists(log) else 0
        self.focus = "start"
        self.move_index = 0
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        if bus is not None:
            # Another session's bus: a copy that answers on this one is out
            # of its reach.
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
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
            # timeout (setpriv execs it) starts the game as its child; a game
            # that ended before it was seen leaves nothing to find.
            def started():
                return self.child_named("orvane") or (
                    self.process.poll() is not None and self.process.pid)
            self.pid = wait_until(started, 5)
            if self.pid is None:
                self.stop_command()
                raise RuntimeError("no game process started below timeout within 5 s")

    def child_named(self, name):
        """The child of the started command named `name`, or None. Processes
        that end while /proc is read (a busy machine starts and ends many)
        are passed over."""
        for task in os.listdir("/proc"):
            if not task.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % task) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                if ppid == self.process.pid:
                    with open("/proc/%s/comm" % task) as f:
                        if f.read().strip() == name:
                            return int(task)
            except (OSError, IndexError, ValueError):
                continue
        return None

    def stop_command(self):
        try:
            self.process.kill()
            self.process.wait(STEP_SECONDS)
        except (OSError, subprocess.TimeoutExpired):
            pass

    def messages(self):
        """The messages the game showed since the last call: every message
        box's text is one line on its standard error, "orvane: " and the
        text, written before the box shows."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self.log_read)
                data = f.read()
        except OSError:
            return []
        # Only whole lines; a line still being written is read next time.
        data = data[:data.rfind(b"\n") + 1]
        self.log_read += len(data)
        return [line[len(b"orvane: "):].decode("utf-8", "replace")
                for line in data.split(b"\n") if line.startswith(b"orvane: ")]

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
            text = " | ".join(self.messages())
            close_box(message_box(self.pid))
            return ("box", text, self.exit_code(STEP_SECONDS))
        return what or "hung"

    def keys(self, *names):
        keys(*names)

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

    def play_move(self, wait=True, move=None):
        """The next move of MOVES (or `move`) from the keyboard: True once its
        record is in the journal."""
        if move is None:
            move = MOVES[self.move_index % len(MOVES)]
            self.move_index += 1
        source, target = move
        before = journal_facts(self.folder)["lines"] if wait else None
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
        text = " | ".join(self.messages()) or "a message (no line on standard error)"
        close_box(wid)
        self.focus_frame()
        return text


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
    elif case == "held by another program":
        # Locked as the game locks it, by a process that is no copy of the
        # game: nothing answers a second start.
        held = open(path, "w")
        fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return held
    return None


LOCK_CASES = [
    # case, what the start must do: "start" and play, "refuse" with a message
    # and exit code 1, or, for a second start of the copy that holds the
    # lock, "forward": ask that copy to come to the front and end with exit
    # code 0, without a word, once it answers.
    ("none", "start"), ("FIFO", "refuse"), ("socket", "refuse"), ("folder", "refuse"),
    ("device", "refuse"), ("0 bytes", "start"), ("garbage", "start"),
    ("dangling link", "start"), ("link to a file", "start"), ("unreadable", "refuse"),
    ("held by a live copy", "forward"),
    # The live copy out of reach, as another user's or another login's is: the
    # second start is on a session bus of its own, where no copy answers; or
    # on none.
    ("held by a copy out of reach", "refuse"), ("held by a copy, no bus", "refuse"),
    # Another user's copy on a bus both may reach (run as root only): the bus
    # names its user, and the second start never asks it.
    ("held by a copy of another user", "refuse"),
    ("held by another program", "refuse"),
]


def focused_process():
    """The process whose window has the keyboard focus, or None."""
    try:
        wid = xdotool("getwindowfocus", check=True).strip()
    except RuntimeError:
        return None
    return window_pid(wid)


def unprivileged_user():
    for name in ("nobody", "daemon"):
        try:
            pwd.getpwnam(name)
            return name
        except KeyError:
            continue
    return None


def run_locks(program, work):
    # Another login's bus, where no copy answers (the session's is the
    # whole test's).
    with SessionBus(work, "other-bus", export=False) as other_bus:
        shared = None
        if os.geteuid() == 0 and unprivileged_user():
            os.chmod(work, 0o755)
            shared = SessionBus(work, "shared-bus", export=False, any_user=True)
        with shared or contextlib.nullcontext():
            run_lock_cases(program, work, other_bus.address, shared and shared.address)


def run_lock_cases(program, work, other_bus, shared_bus):
    rows = []
    for case, expected in LOCK_CASES:
        if case == "held by a copy of another user" and not shared_bus:
            continue  # only root can start a copy as another user
        folder = program.copy(work)
        log = os.path.join(work, "locks.log")
        user = None
        first_user = first_bus = None
        if case == "held by a copy of another user":
            first_user, first_bus = unprivileged_user(), shared_bus
            os.chmod(folder, 0o777)
        if case == "unreadable" and os.geteuid() == 0:
            user = unprivileged_user()
            if user:
                # The unprivileged game must reach and write its folder.
                os.chmod(folder, 0o777)
                os.chmod(work, 0o755)
        keep = plant_lock(folder, case)
        first = None
        elsewhere = None
        if case.startswith("held by a "):  # a copy of the game
            first = Game(folder, log, user=first_user, bus=first_bus)
            first_start = first.start_up()
            if first_start != "frame":
                rows.append((case, "the first copy did not start", "-", "-", "", False))
                fail("lock file %s: the first copy did not start: %s" % (case, first_start))
                first.stop()
                continue
        bus = {"held by a copy out of reach": other_bus,
               "held by a copy, no bus": "unix:path=" + os.path.join(work, "no-bus"),
               "held by a copy of another user": shared_bus}.get(case)
        if case == "held by a live copy":
            # Another window has the focus: the game of another folder.
            elsewhere = Game(program.copy(work), log)
            if elsewhere.start_up() == "frame":
                elsewhere.focus_frame()
            if focused_process() != elsewhere.pid:
                rows.append((case, "another window could not take the focus", "-", "-", "",
                             False))
                fail("lock file %s: another window could not take the focus" % case)
                elsewhere.stop()
                first.stop()
                continue
        journal = journal_bytes(folder)
        began = time.monotonic()
        game = Game(folder, log, user=user, bus=bus)
        started = game.start_up()
        seconds = time.monotonic() - began
        must_start = expected == "start"
        ok, result, code, message = True, "", "-", ""
        try:
            if started == "frame":
                played = False
                try:
                    game.open_board()
                    played = game.press_start_game() and game.play_move()
                except RuntimeError:
                    pass
                result = "started and played" if played else "started, but did not play"
                ok = played and must_start
                lock = os.path.join(folder, LOCK)
                if case in ("dangling link", "link to a file") and (
                        os.path.islink(lock) or not os.path.isfile(lock)):
                    ok = False
                    result += "; the link is still there"
                if case == "link to a file":
                    with open(os.path.join(folder, "kept.txt")) as f:
                        if f.read() != "not the game's\n":
                            ok = False
                            result += "; the linked file was changed"
            elif isinstance(started, tuple):
                _, message, code = started
                result = "refused"
                ok = expected == "refuse" and code == 1
                if code is None:
                    result += "; still running after Enter"
            elif started == "ended" and expected == "forward":
                code = game.exit_code(STEP_SECONDS)
                said_instead = game.messages()
                result = "the live copy answered; ended"
                ok = code == 0 and not said_instead
                if said_instead:
                    result += "; it said: " + " | ".join(said_instead)
                if wait_until(lambda: focused_process() == first.pid, STEP_SECONDS):
                    result += "; it took the focus"
                else:
                    ok = False
                    result += "; the focus stayed with another window"
            else:
                result = started
                code = game.exit_code(1)
                ok = False
            if expected != "start" and journal_bytes(folder) != journal:
                ok = False
                result += "; the journal changed"
            if first is not None:
                # The live copy keeps playing, untouched by the refused one.
                try:
                    first.open_board()
                    if not (first.press_start_game() and first.play_move()):
                        ok = False
                        result += "; the live copy could not play"
                    else:
                        result += "; the live copy played on"
                except RuntimeError as error:
                    ok = False
                    result += "; the live copy: %s" % error
        finally:
            game.stop()
            if first is not None:
                first.stop()
            if elsewhere is not None:
                elsewhere.stop()
            if keep is not None:
                keep.close()
        if user:
            case += " (as %s)" % user
        rows.append((case, result, str(code), "%.1f" % seconds, message or "", ok))
        if not ok:
            fail("lock file %s: %s" % (case, result))

    # "refused": a message box showed, Enter closed it and the game ended at
    # once with that exit code; "ended": no window and no box showed. secs is
    # from the start to the window, the box or the end.
    print("%-30s %-52s %-5s %-5s %s" % ("lock file before start", "what the start did", "exit",
                                       "secs", "verdict"))
    for case, result, code, seconds, message, ok in rows:
        print("%-30s %-52s %-5s %-5s %s" % (case, result, code, seconds,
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


def fnv1a(data):
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return value


def note_of_append(journal, offset, appended):
    """The lock file's note of an append of `appended` at `offset` of the
    file `journal`, as a copy writes it before the append."""
    head = b"append %d %d %d" % (os.stat(journal).st_ino, offset, len(appended))
    return head + b" %016x\n" % fnv1a(head + b"\n" + appended) + appended


def torn_start_folder(program, work, template):
    """A folder as a kill during an append and one during Start Game leave it:
    a journal with a torn last record (the lock file noting that append) and a
    leftover new journal, so start-up has something to settle and something
    to remove."""
    folder = program.copy(work)
    lines = template.split(b"\n")
    record = b"\n".join(lines[-9:-1]) + b"\n"
    torn = template + b"\n".join(lines[-9:-6]) + b"\n" + lines[-6][:3]
    journal = os.path.join(folder, JOURNAL)
    with open(journal, "wb") as f:
        f.write(torn)
    with open(os.path.join(folder, LOCK), "wb") as f:
        f.write(b"4242".ljust(HOLDER_BYTES - 1) + b"\n" +
                note_of_append(journal, len(template), record))
    with open(os.path.join(folder, "LastMove.dat.new-00112233445566aa"), "wb") as f:
        f.write(template[: len(template) // 2])
    return folder


def kill_run(program, work, action, kind, n, template):
    """One traced run; returns (hit?, counts, journal after the kill, problem)."""
    if action == "start-up":
        folder = torn_start_folder(program, work, template)
    else:
        folder = program.copy(work)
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


def run_kills(program, work, template):
    print("%-17s %-16s %-3s %-46s %-24s %s" % ("action", "call", "N", "killed at",
                                              "journal after kill", "restart, move, cancel"))
    total = 0
    for action in ("start-up", "one move", "Cancel Last Move", "Start Game"):
        # A run that kills nothing counts the calls of every kind.
        hit, traced, after, problem = kill_run(program, work, action, None, 0, template)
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
                hit, traced, after, problem = kill_run(program, work, action, kind, n,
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

def run_random(program, work, count, seed):
    """Each round starts the game on the journal the last kill left, checks
    that it starts, that Cancel Last Move reads the old journal without
    calling it damaged, that a new game and a move play, and then plays on
    (Start Game, moves, cancels) until a SIGKILL at a random moment."""
    rng = random.Random(seed)
    folder = program.copy(work)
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
                folder = program.copy(work)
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

TRACED_CALLS = "openat,write,writev,pwrite64,fsync,fdatasync,rename,renameat,renameat2,ftruncate," \
               "unlink,unlinkat,flock,close"


@contextlib.contextmanager
def attached_strace(game, options, out):
    """strace with `options` attached to the running game (every thread)
    for the length of the block, writing to `out`; detached after it."""
    strace = subprocess.Popen(["strace", "-f", "-qq", "-y", *options, "-o", out,
                               "-p", str(game.pid)], stderr=subprocess.DEVNULL)

    def attached():
        with open("/proc/%d/status" % game.pid) as f:
            return re.search(r"TracerPid:\s*[1-9]", f.read())
    try:
        if not wait_until(attached, 10):
            raise RuntimeError("strace did not attach to the game")
        time.sleep(0.3)
        yield
    finally:
        strace.send_signal(signal.SIGINT)
        try:
            strace.wait(10)
        except subprocess.TimeoutExpired:
            strace.kill()
            strace.wait()


def traced_action(game, name, action, work):
    """Runs `action` under strace attached to the running game; returns the
    lines on the journal's folder."""
    out = os.path.join(work, "trace-%s.txt" % name.replace(" ", "-"))
    with attached_strace(game, ["-e", "trace=" + TRACED_CALLS], out):
        ok = action()
        time.sleep(0.3)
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


def run_trace(program, work):
    game = None
    try:
        # The old journal that the traced Start Game replaces.
        game = game_after_a_move(program.copy(work), os.path.join(work, "trace.log"))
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
        note = first_index(move_lines, r"^pwrite64\(\d+<[^>]*LastMove\.dat\.lock>", append or -1)
        noted = first_index(move_lines, r"^f(data)?sync\(\d+<[^>]*LastMove\.dat\.lock>",
                            note or -1)
        write = first_index(move_lines, r"^write\(\d+<[^>]*LastMove\.dat>", noted or -1)
        sync = first_index(move_lines, r"^f(data)?sync\(\d+<[^>]*LastMove\.dat>", write or -1)
        let_go = first_index(move_lines, r"^ftruncate\(\d+<[^>]*LastMove\.dat\.lock>, 32\)",
                             sync or -1)
        board = picture_index(move_lines)
        order = [append, note, noted, write, sync, let_go, board]
        good = ok and None not in order and order == sorted(order)
        print("  asserted: open for append < the note in the lock file < its fdatasync < write "
              "of the record < its fdatasync < the note let go < first picture load of a "
              "changed cell: %s %s" % ("ok" if good else "FAILED", order))
        if not good:
            fail("a move's calls are not in the order note, sync, write, sync")
    except RuntimeError as error:
        fail("trace: %s" % error)
    finally:
        if game is not None:
            game.stop()


# -- 5. Faults injected one at a time ------------------------------------------------

# What the game says, word for word; {X} is the journal's path as the game
# names it, {L} its lock file's.
SAID = {
    "start not durable":
        "The new game was started and its journal {X} written, but the disk reported an error "
        "while making it durable: Input/output error. If the computer loses power now, the "
        "journal may come back as it was before this game.",
    "move not durable":
        "The move was made and recorded in the journal {X}, but the disk reported an error "
        "while making it durable: Input/output error. If the computer loses power now, the "
        "journal may lose this move.",
    "folder not synced":
        "The move could not be recorded in the journal {X}: its folder could not be synced "
        "(Input/output error). The move was not made.",
    "read-only":
        "The move could not be recorded in the journal {X}: Read-only file system. The move "
        "was not made.",
    "I/O error":
        "The move could not be recorded in the journal {X}: Input/output error. The move was "
        "not made.",
    "lock note":
        "The move could not be recorded in the journal {X}: its lock file {L} could not be "
        "written (Input/output error). The move was not made.",
    "too large":
        "The journal is too large to read. The file {X}: it holds 10737418241 bytes, and the "
        "game reads journals of at most 134217728 bytes. No move was taken back.",
    "not cut back":
        "The move could not be recorded in the journal {X}: No space left on device; what was "
        "written of the record could not be cut back (Input/output error), and the next move "
        "will try that first. The move was not made.",
    "held":
        "Another copy of the game (process {N}) is already playing with the journal {X}. Two "
        "copies cannot share one journal, so this copy will close.",
    "lock taken":
        "The move could not be recorded in the journal {X}: the journal's lock file {L} was "
        "removed or replaced while this copy was playing, and another copy of the game holds "
        "it now. The move was not made. To play on, close the game and start it again.",
}

# The calls whose order and results the rows show; strace lists them.
SYNC_CALLS = "write,fsync,fdatasync,ftruncate"
# A drop notes its append in the lock file (cut to the holder's line, the
# note written, synced) before the record, and lets the note go after it.
NOTE = ["ftruncate(LastMove.dat.lock)", "fdatasync(LastMove.dat.lock)"]
LET_GO = ["ftruncate(LastMove.dat.lock)"]
TEN_GIB = 10 << 30


def said(key, folder, **more):
    journal = os.path.join(folder, JOURNAL)
    return SAID[key].format(X=journal, L=journal + ".lock", **more)


class References:
    """What the game writes with no fault, from one run of it: the seed
    records of a game started on a fresh board, those of a game started
    after MOVES[0], and the record of each of MOVES played in turn."""

    def __init__(self, program, work):
        folder = program.copy(work)
        game = Game(folder, os.path.join(work, "references.log"))
        try:
            if game.start_up() != "frame":
                raise RuntimeError("references: the game did not start")
            game.open_board()
            if not game.press_start_game():
                raise RuntimeError("references: Start Game wrote no journal")
            self.seeds = journal_bytes(folder)
            if not game.play_move(move=MOVES[0]) or not game.press_start_game():
                raise RuntimeError("references: a move and Start Game were not recorded")
            self.seeds_after_move = journal_bytes(folder)
            self.records = {}
            for move in MOVES:
                before = journal_bytes(folder)
                if not game.play_move(move=move):
                    raise RuntimeError("references: move %d-%d was not recorded" % move)
                self.records[move] = journal_bytes(folder)[len(before):]
            # A move taken back and made again is recorded again, byte for
            # byte: the journal of the full disk repeats one record so.
            said_instead = game.cancel_last_move()
            if said_instead is not None:
                raise RuntimeError("references: Cancel Last Move said: " + said_instead)
            before = journal_bytes(folder)
            if (not game.play_move(move=MOVES[-1])
                    or journal_bytes(folder)[len(before):] != self.records[MOVES[-1]]):
                raise RuntimeError("references: a move made again was recorded otherwise")
        finally:
            game.stop()
        shutil.rmtree(folder, ignore_errors=True)

    def moves(self, *moves):
        return b"".join(self.records[m] for m in moves)


def calls_on(out, folder):
    """strace's lines on the journal's folder, short: "fsync(<folder>)",
    "write(LastMove.dat)=52", "fdatasync(LastMove.dat)=EIO injected"."""
    calls, unfinished = [], {}
    with open(out) as f:
        for line in f:
            # strace pads the process id of each line to five columns.
            pid, _, rest = line.rstrip("\n").partition(" ")
            rest = rest.lstrip(" ")
            if rest.endswith("<unfinished ...>"):
                unfinished[pid] = rest[:-len("<unfinished ...>")]
                continue
            resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", rest)
            if resumed:
                rest = unfinished.pop(pid, "") + resumed.group(1)
            call = re.match(r"(\w+)\(\d+<([^>]*)>.*\)\s+= (-?\d+)(?: (E[A-Z]+))?"
                            r".*?( \(INJECTED\))?$", rest)
            if not call:
                continue
            name, path, result, error, injected = call.groups()
            if path != folder and os.path.dirname(path) != folder:
                continue
            text = "%s(%s)" % (name, FRESH.sub("LastMove.dat.new-*", short_name(path, folder)))
            if error:
                text += "=" + error
            elif name == "write":
                text += "=" + result
            calls.append(text + (" injected" if injected else ""))
    return calls


class FaultRows:
    """The part's table: a row per step, printed as it is done, with the
    calls strace saw and the message the game showed below it."""

    def __init__(self):
        print("%-46s %-34s %-32s %s" % ("scenario: step", "fault", "journal before -> after",
                                        "verdict"))

    def add(self, scenario, fault, journal, problems, folder, calls=None, messages=None):
        print("%-46s %-34s %-32s %s" % (scenario, fault, journal,
                                        "ok" if not problems else "FAILED"))
        if calls is not None:
            print("    calls:   %s" % (" ".join(calls) or "(none)"))
        if messages is not None:
            shown = [m.replace(folder + "/", "<folder>/") for m in messages]
            print("    message: %s" % (" | ".join('"%s"' % m for m in shown) or "(none)"))
        for problem in problems:
            print("    FAILED:  %s" % problem.replace(folder + "/", "<folder>/"))
            fail("%s: %s" % (scenario, problem))


def journal_change(before, after, expected):
    """"24 -> 16 lines, bytes ok", and the problem when the bytes are not
    the expected ones."""
    text = "%s -> %s" % (describe(facts_of(before)), describe(facts_of(after)))
    if after == expected:
        return text + ", bytes ok", None
    if expected is None or after is None:
        return text, "journal: expected %s, saw %s" % (describe(facts_of(expected)),
                                                       describe(facts_of(after)))
    at = next((i for i, (a, b) in enumerate(zip(after, expected)) if a != b),
              min(len(after), len(expected)))
    return text, "journal: expected %d bytes (%s), saw %d bytes (%s); they differ from byte %d: " \
        "expected %r, saw %r" % (len(expected), describe(facts_of(expected)), len(after),
                                 describe(facts_of(after)), at, expected[at:at + 40],
                                 after[at:at + 40])


def settle(game, done, expect_box, seconds=STEP_SECONDS):
    """Waits until `done()` or a message box, then a moment for a box that
    comes late; closes the box. Returns the messages the game showed."""
    if expect_box:
        wait_until(lambda: message_box(game.pid) or not game.alive(), seconds)
    else:
        wait_until(lambda: message_box(game.pid) or done() or not game.alive(), seconds)
        wait_until(lambda: message_box(game.pid), 0.4)
    wid = message_box(game.pid)
    messages = game.messages()
    if wid:
        close_box(wid)
        wait_until(lambda: not message_box(game.pid), STEP_SECONDS)
        game.focus_frame()
    return messages


def fault_step(rows, game, scenario, fault, action, expected, message, inject=None,
               calls=None, work=None):
    """Does `action` in `game`, under strace with `inject` (an -e inject=
    rule) when given, and checks the journal's bytes against `expected` (None:
    no journal), the messages against `message` (None: no message) and, when
    `calls` is given, the calls on the journal's folder against it."""
    folder = game.folder
    before = journal_bytes(folder)
    expected_messages = [message] if message else []
    out = os.path.join(work, "fault-step.txt")
    if os.path.exists(out):
        os.remove(out)
    traced = inject is not None or calls is not None
    options = ["-e", "trace=" + SYNC_CALLS] + (["-e", inject] if inject else [])
    problems = []
    with (attached_strace(game, options, out) if traced else contextlib.nullcontext()):
        action()
        messages = settle(game, lambda: journal_bytes(folder) == expected, bool(message))
    after = journal_bytes(folder)
    journal, problem = journal_change(before, after, expected)
    if problem:
        problems.append(problem)
    if messages != expected_messages:
        problems.append("message: expected %s, saw %s" % (
            " | ".join('"%s"' % m for m in expected_messages) or "none",
            " | ".join('"%s"' % m for m in messages) or "none"))
    seen_calls = calls_on(out, folder) if traced else None
    if calls is not None and seen_calls != calls:
        problems.append("calls: expected %s, saw %s" % (" ".join(calls),
                                                        " ".join(seen_calls) or "none"))
    if not game.alive():
        problems.append("the game ended")
    rows.add(scenario, fault, journal, problems, folder, seen_calls, messages)
    return not problems


def started_game(folder, log, rows, scenario, after=()):
    """A game started in `folder` with its board open, after the moves
    `after`; None (and a failed row) when that does not happen."""
    game = Game(folder, log)
    try:
        started = game.start_up()
        if started != "frame":
            raise RuntimeError("start: %s" % (started,))
        game.open_board()
        for move in after:
            if move == "Start Game":
                if not game.press_start_game():
                    raise RuntimeError("Start Game wrote no journal")
            elif not game.play_move(move=move):
                raise RuntimeError("move %d-%d was not recorded" % move)
        return game
    except RuntimeError as error:
        rows.add(scenario, "-", "-", ["before the faults: %s" % error], folder)
        game.stop()
        return None


def drop(game, move):
    """The keys of `move`, sent to `game`'s window (another copy's may be in
    front)."""
    def keys():
        game.focus_frame()
        game.play_move(wait=False, move=move)
    return keys


def faults_folder_sync(program, work, refs, rows):
    """1. Start Game and a drop that made the journal finish when the folder
    sync after their rename fails; the next drop syncs the folder first."""
    scenario = "1. folder sync fails"
    folder = program.copy(work)
    game = started_game(folder, os.path.join(work, "faults-1.log"), rows, scenario,
                        ["Start Game", MOVES[0]])
    if game is None:
        return
    eio = "inject=fsync:error=EIO:when=1"
    m0, m1, m2, m3 = MOVES
    try:
        fault_step(rows, game, scenario + ": Start Game", "fsync EIO, 1st", game.press_start_game,
                   refs.seeds_after_move, said("start not durable", folder), eio,
                   ["write(LastMove.dat.new-*)=%d" % len(refs.seeds_after_move),
                    "fdatasync(LastMove.dat.new-*)", "fsync(<folder>)=EIO injected"], work)
        # The new game is on the board (the first move plays again), and the
        # folder is synced before its record.
        fault_step(rows, game, scenario + ": then a move", "none",
                   drop(game, m0), refs.seeds_after_move + refs.moves(m0), None, None,
                   ["fsync(<folder>)"] + NOTE + ["write(LastMove.dat)=%d" % len(refs.records[m0]),
                                                 "fdatasync(LastMove.dat)"] + LET_GO, work)
        os.remove(os.path.join(folder, JOURNAL))
        fault_step(rows, game, scenario + ": drop, journal removed", "fsync EIO, 1st",
                   drop(game, m1), refs.moves(m1), said("move not durable", folder), eio,
                   ["write(LastMove.dat.new-*)=%d" % len(refs.records[m1]),
                    "fdatasync(LastMove.dat.new-*)", "fsync(<folder>)=EIO injected"], work)
        fault_step(rows, game, scenario + ": next drop", "fsync EIO, 1st", drop(game, m2),
                   refs.moves(m1), said("folder not synced", folder), eio,
                   ["fsync(<folder>)=EIO injected"], work)
        # The refused move plays now, and only after the move that made the
        # journal (which therefore shows).
        fault_step(rows, game, scenario + ": the refused drop again", "none", drop(game, m2),
                   refs.moves(m1, m2), None, None,
                   ["fsync(<folder>)"] + NOTE + ["write(LastMove.dat)=%d" % len(refs.records[m2]),
                                                 "fdatasync(LastMove.dat)"] + LET_GO, work)
        fault_step(rows, game, scenario + ": a move after it", "none", drop(game, m3),
                   refs.moves(m1, m2, m3), None, None,
                   NOTE + ["write(LastMove.dat)=%d" % len(refs.records[m3]),
                           "fdatasync(LastMove.dat)"] + LET_GO, work)
    except RuntimeError as error:
        rows.add(scenario, "-", "-", [str(error)], folder)
    finally:
        game.stop()
    shutil.rmtree(folder, ignore_errors=True)


def faults_record_sync(program, work, refs, rows):
    """2. A record's sync fails (EROFS, as an ext4 put into emergency
    read-only answers, then EIO), or the sync of the note before it: the move
    is refused, the journal as it was."""
    scenario = "2. record sync fails"
    folder = program.copy(work)
    game = started_game(folder, os.path.join(work, "faults-2.log"), rows, scenario,
                        ["Start Game", MOVES[0]])
    if game is None:
        return
    m0, m1 = MOVES[0], MOVES[1]
    before = refs.seeds + refs.moves(m0)
    record = len(refs.records[m1])
    try:
        for error, key in (("EROFS", "read-only"), ("EIO", "I/O error")):
            fault_step(rows, game, scenario + ": drop (%s)" % error, "fdatasync %s, 2nd" % error,
                       drop(game, m1), before, said(key, folder),
                       "inject=fdatasync:error=%s:when=2" % error,
                       NOTE + ["write(LastMove.dat)=%d" % record,
                               "fdatasync(LastMove.dat)=%s injected" % error,
                               "ftruncate(LastMove.dat)", "fdatasync(LastMove.dat)"] + LET_GO,
                       work)
        # The note cannot be made durable: nothing of the record is written.
        fault_step(rows, game, scenario + ": drop (the note's sync)", "fdatasync EIO, 1st",
                   drop(game, m1), before, said("lock note", folder),
                   "inject=fdatasync:error=EIO:when=1",
                   ["ftruncate(LastMove.dat.lock)", "fdatasync(LastMove.dat.lock)=EIO injected"],
                   work)
        # Refused, so the same move plays now.
        fault_step(rows, game, scenario + ": the same drop again", "none", drop(game, m1),
                   before + refs.moves(m1), None, work=work)
    except RuntimeError as error:
        rows.add(scenario, "-", "-", [str(error)], folder)
    finally:
        game.stop()
    shutil.rmtree(folder, ignore_errors=True)


def make_large(path):
    """The journal made 10 GiB long (a sparse file: NUL bytes that take no
    room) and then one more byte, a line end, appended."""
    subprocess.run(["truncate", "-s", str(TEN_GIB), path], check=True, timeout=STEP_SECONDS)
    with open(path, "ab") as f:
        f.write(b"\n")


def big_journal(folder, head_length):
    """What is checked of a journal too large to read whole: its size, its
    change time, its first `head_length` bytes and its last 4 KiB."""
    path = os.path.join(folder, JOURNAL)
    status = os.stat(path)
    with open(path, "rb") as f:
        head = f.read(head_length)
        f.seek(max(status.st_size - 4096, 0))
        tail = f.read()
    return {"size": status.st_size, "changed": status.st_mtime_ns, "head": head, "tail": tail}


def timed_start(folder, log):
    began = time.monotonic()
    game = Game(folder, log)
    return game, game.start_up(), time.monotonic() - began


def faults_large_journal(program, work, refs, rows):
    """3. A journal of 10 GiB and a byte: a start does not read it and shows
    its window as soon as with a normal journal, Cancel Last Move says it is
    too large, and a drop appends to one (the board plays only after Start
    Game, which replaces the journal: the drop's journal is made large while
    the game plays)."""
    scenario = "3. journal of 10 GiB"
    folder = program.copy(work)
    log = os.path.join(work, "faults-3.log")
    game = started_game(folder, log, rows, scenario, ["Start Game", MOVES[0]])
    if game is None:
        return
    game.stop()
    written = refs.seeds + refs.moves(MOVES[0])
    path = os.path.join(folder, JOURNAL)
    try:
        problems = [] if journal_bytes(folder) == written else [
            "the game's journal is not the seed records and one move"]
        game, started, normal = timed_start(folder, log)
        game.stop()
        if started != "frame":
            problems.append("start with its normal journal: %s" % (started,))
        make_large(path)
        made = big_journal(folder, len(written))
        rows.add(scenario + ": made", "truncate -s 10G, + LF", "%d -> %d bytes" % (
            len(written), made["size"]), problems, folder)

        game, started, seconds = timed_start(folder, log)
        problems = []
        if started != "frame":
            problems.append("start: %s" % (started,))
        elif seconds > normal + 2.0:
            problems.append("the window showed after %.2f s, %.2f s with the normal journal"
                            % (seconds, normal))
        messages = game.messages()
        if messages:
            problems.append("the start said: " + " | ".join(messages))
        now = big_journal(folder, len(written))
        if now != made:
            problems.append("the start changed the journal (size %d, was %d)" % (
                now["size"], made["size"]))
        rows.add(scenario + ": start", "window in %.2f s (%.2f s)" % (seconds, normal),
                 "%d bytes, unchanged" % now["size"] if now == made else "changed", problems,
                 folder, messages=messages)
        if started != "frame":
            return
        game.open_board()

        game.focus_on("cancel")
        game.keys("space")
        messages = settle(game, lambda: False, True)
        expected = [said("too large", folder)]
        now = big_journal(folder, len(written))
        problems = [] if messages == expected else [
            "message: expected \"%s\", saw %s" % (expected[0], " | ".join(messages) or "none")]
        if now != made:
            problems.append("Cancel Last Move changed the journal")
        rows.add(scenario + ": Cancel Last Move", "-",
                 "%d bytes, unchanged" % now["size"] if now == made else "changed", problems,
                 folder, messages=messages)

        # Start Game replaces it (never read); its bytes are checked once it is small.
        game.press_start_game(wait=False)
        messages = settle(game, lambda: os.path.getsize(path) == len(refs.seeds), False)
        text, problem = journal_change(None, journal_bytes(folder), refs.seeds)
        rows.add(scenario + ": Start Game", "-", "%d bytes -> %s" % (made["size"], text.split(
            " -> ")[1]), ([problem] if problem else []) + (
                ["Start Game said: " + " | ".join(messages)] if messages else []),
                 folder, messages=messages)
        fault_step(rows, game, scenario + ": a move", "none", drop(game, MOVES[0]), written,
                   None, work=work)

        make_large(path)
        made = big_journal(folder, len(written))
        record = refs.records[MOVES[1]]
        grown = made["size"] + len(record)
        drop(game, MOVES[1])()
        messages = settle(game, lambda: os.path.getsize(path) == grown, False)
        now = big_journal(folder, len(written))
        problems = [] if not messages else ["the drop said: " + " | ".join(messages)]
        if (now["size"], now["head"], now["tail"]) != (grown, made["head"],
                                                       (made["tail"] + record)[-4096:]):
            problems.append("journal: expected %d bytes ending in the move's record, saw %d "
                            "bytes ending in %r" % (grown, now["size"], now["tail"][-60:]))
        rows.add(scenario + ": made so again, a drop", "truncate -s 10G, + LF",
                 "%d -> %d bytes" % (made["size"], now["size"]), problems, folder,
                 messages=messages)
        print("    the start with the journal of 10 GiB: %.2f s to the window; with its normal "
              "journal %.2f s" % (seconds, normal))
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        rows.add(scenario, "-", "-", [str(error)], folder)
    finally:
        game.stop()
        shutil.rmtree(folder, ignore_errors=True)


def fill_disk(folder):
    """Fills the file system of `folder` with one file, to the last block."""
    path = os.path.join(folder, "filler")
    with open(path, "wb", buffering=0) as f:
        block = b"\0" * 4096
        while True:
            try:
                if f.write(block) == 0:
                    break
            except OSError as error:
                if error.errno != errno.ENOSPC:
                    raise
                break
    return path


def faults_full_disk(program, work, refs, rows):
    """4. A record cut short by a full disk that cannot be cut back (strace
    fails the ftruncate): the move is refused and the next one cuts first; a
    start with the cut record left cuts it, as the lock file's note of that
    append tells."""
    scenario = "4. disk full, no cut back"
    if os.geteuid() != 0:
        rows.add(scenario, "-", "-", ["needs root: it mounts a small tmpfs (run as root)"], "")
        return
    page = os.sysconf("SC_PAGE_SIZE")
    record = refs.records[MOVES[0]]
    # The journal as the game leaves it when one move is made and taken back
    # over and over, as many times as puts its end about half a record
    # before the end of a block: the record's write then fills that block
    # and stops there.
    def room(k):
        return page - (len(refs.seeds) + k * len(record)) % page
    k = min((k for k in range(1, 2 * page) if 0 < room(k) < len(record)),
            key=lambda k: (abs(room(k) - len(record) // 2), k))
    before = refs.seeds + record * k
    part = room(k)
    mount = tempfile.mkdtemp(prefix="tmpfs.", dir=work)
    size = program.size(page) + len(before) + 64 * page
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d,mode=755" % size, "tmpfs",
                              mount], capture_output=True, text=True, timeout=STEP_SECONDS)
    if mounted.returncode != 0:
        rows.add(scenario, "-", "-", ["mount -t tmpfs: %s" % mounted.stderr.strip()], mount)
        os.rmdir(mount)
        return
    game = None
    try:
        folder = program.copy(mount)
        path = os.path.join(folder, JOURNAL)
        log = os.path.join(work, "faults-4.log")
        fault = "ENOSPC; ftruncate EIO"
        # The game's first note also syncs the folder: the lock file this
        # start made is on the disk from then on.
        expected_calls = NOTE + ["fsync(<folder>)", "write(LastMove.dat)=%d" % part,
                                 "write(LastMove.dat)=ENOSPC",
                                 "ftruncate(LastMove.dat)=EIO injected"]
        for kill in (False, True):
            # The board plays only after Start Game; the journal is made the
            # one above after it, in place.
            game = started_game(folder, log, rows, scenario, ["Start Game"])
            if game is None:
                return
            with open(path, "wb") as f:
                f.write(before)
            filler = fill_disk(folder)
            label = scenario + (": drop, then a kill" if kill else ": drop")
            if not fault_step(rows, game, label, fault + " (tmpfs full)", drop(game, MOVES[0]),
                              before + record[:part], said("not cut back", folder),
                              "inject=ftruncate:error=EIO:when=2", expected_calls, work):
                return
            if kill:
                game.stop()
                os.remove(filler)
                # The start cuts the torn record, and a move plays after it.
                game = Game(folder, log)
                started = game.start_up()
                if started != "frame":
                    rows.add(scenario + ": start after the kill", "-", "-",
                             ["start: %s" % (started,)], folder)
                    return
                after = journal_bytes(folder)
                text, problem = journal_change(before + record[:part], after, before)
                messages = game.messages()
                rows.add(scenario + ": start after the kill", "space freed", text,
                         ([problem] if problem else []) + (
                             ["the start said: " + " | ".join(messages)] if messages else []),
                         folder, messages=messages)
            else:
                os.remove(filler)
                fault_step(rows, game, scenario + ": space freed, drop again", "none",
                           drop(game, MOVES[0]), before + record, None, None,
                           ["ftruncate(LastMove.dat)", "fdatasync(LastMove.dat)"] + NOTE + [
                               "write(LastMove.dat)=%d" % len(record),
                               "fdatasync(LastMove.dat)"] + LET_GO, work)
                game.focus_on("cancel")
                fault_step(rows, game, scenario + ": Cancel Last Move", "none",
                           lambda: game.keys("space"), before + record, None, work=work)
            game.stop()
        print("    the journal before the drops: the seed records and %d records of one move, "
              "%d bytes; the record's write put %d of its %d bytes" % (k, len(before), part,
                                                                     len(record)))
    except (RuntimeError, OSError) as error:
        rows.add(scenario, "-", "-", [str(error)], mount)
    finally:
        if game is not None:
            game.stop()
        # The program's copy goes with the file system.
        if subprocess.run(["umount", mount], timeout=STEP_SECONDS).returncode == 0:
            os.rmdir(mount)


def faults_lock_lost(program, work, refs, rows):
    """5. The lock file removed while a copy plays: taken again when nobody
    holds it; refused when another copy took it meanwhile. A second start
    meanwhile reaches the first copy, which holds the lock again, and ends;
    one out of its reach is refused."""
    scenario = "5. lock file removed"
    folder = program.copy(work)
    lock = os.path.join(folder, LOCK)
    first = started_game(folder, os.path.join(work, "faults-5a.log"), rows, scenario,
                         ["Start Game", MOVES[0]])
    if first is None:
        return
    second = None
    m0, m1, m2 = MOVES[:3]
    try:
        os.remove(lock)
        if fault_step(rows, first, scenario + ": a move", "rm LastMove.dat.lock", drop(first, m1),
                      refs.seeds + refs.moves(m0, m1), None, work=work):
            # The lock file is there again, locked by the first copy.
            try:
                with open(lock) as f:
                    holder = f.read()
            except OSError as error:
                holder = str(error)
            rows.add(scenario + ": the lock file after it", "-", "-",
                     [] if holder == ("%d" % first.pid).ljust(HOLDER_BYTES - 1) + "\n" else
                     ["expected the lock file to name process %d, it holds %r" % (first.pid,
                                                                                  holder)],
                     folder)
        journal = journal_bytes(folder)
        second = Game(folder, os.path.join(work, "faults-5b.log"))
        started = second.start_up()
        code = second.exit_code(STEP_SECONDS) if started == "ended" else None
        messages = second.messages()
        problems = [] if (started, code, messages) == ("ended", 0, []) else [
            "second start: expected to reach the first copy and end with exit 0 and no "
            "message, saw %s, exit %s%s" % (started, code, "".join(
                ", \"%s\"" % m for m in messages))]
        text, problem = journal_change(journal, journal_bytes(folder), journal)
        rows.add(scenario + ": a second start", "-", text,
                 problems + ([problem] if problem else []), folder, messages=messages)
        second.stop()

        # Out of its reach: a session without a bus.
        second = Game(folder, os.path.join(work, "faults-5b.log"),
                      bus="unix:path=" + os.path.join(work, "no-bus"))
        started = second.start_up()
        problems = []
        expected = said("held", folder, N=first.pid)
        if not (isinstance(started, tuple) and started[1] == expected and started[2] == 1):
            problems.append("second copy: expected refused with exit 1 and \"%s\", saw %s" % (
                expected, started))
        text, problem = journal_change(journal, journal_bytes(folder), journal)
        rows.add(scenario + ": one out of its reach", "-", text,
                 problems + ([problem] if problem else []), folder,
                 messages=[started[1]] if isinstance(started, tuple) else [])
        second.stop()

        os.remove(lock)
        second = Game(folder, os.path.join(work, "faults-5c.log"))
        started = second.start_up()
        text, problem = journal_change(journal, journal_bytes(folder), journal)
        rows.add(scenario + ": again, a second copy", "rm LastMove.dat.lock", text,
                 ([] if started == "frame" else ["the second copy: %s" % (started,)]) + (
                     [problem] if problem else []), folder, messages=second.messages())
        fault_step(rows, first, scenario + ": a move in the first", "the second holds the lock",
                   drop(first, m2),
                   journal, said("lock taken", folder), work=work)
        if not second.alive():
            rows.add(scenario + ": the second copy", "-", "-", ["it ended"], folder)
    except RuntimeError as error:
        rows.add(scenario, "-", "-", [str(error)], folder)
    finally:
        first.stop()
        if second is not None:
            second.stop()
    shutil.rmtree(folder, ignore_errors=True)


def run_faults(program, work):
    refs = References(program, work)
    rows = FaultRows()
    for scenario in (faults_folder_sync, faults_record_sync, faults_large_journal,
                     faults_full_disk, faults_lock_lost):
        scenario(program, work, refs, rows)


def game_after_a_move(folder, log):
    """A game started in the empty `folder`, its board open, after Start Game
    and one move; RuntimeError when they do not happen."""
    game = Game(folder, log)
    try:
        if game.start_up() != "frame":
            raise RuntimeError("the game did not start on an empty folder")
        game.open_board()
        if not (game.press_start_game() and game.play_move()):
            raise RuntimeError("the game did not record Start Game and a move")
    except BaseException:
        game.stop()
        raise
    return game


def make_template(program, work):
    """A journal the game wrote itself: the seed records and one move."""
    folder = program.copy(work)
    game_after_a_move(folder, os.path.join(work, "template.log")).stop()
    with open(os.path.join(folder, JOURNAL), "rb") as f:
        return f.read()


# The parts in the order they run: name, title, and the tools each needs beyond
# the display, xdotool and timeout.
# -- 6. Power cuts on a loop-mounted ext4 ----------------------------------------------

IMAGE_BYTES = 96 << 20
# The calls a power cut is made before, on the journal's folder: those that
# change what the disk holds.
CUT_KINDS = ["write", "fsync/fdatasync", "rename", "ftruncate", "unlink"]


def run_command(*command):
    done = subprocess.run(list(command), capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(command), (done.stderr or done.stdout).strip()))


def power_cut_run(program, disk, image, work, action, kind, n):
    """The game on the ext4 at `disk`, brought to the moment before `action`
    and held there at the entry of call `n` of `kind` on its folder, while the
    image is copied: what a power cut then leaves, the journal and the lock
    file together. Returns (hit?, journal before the action, journal after it
    when it finished, the copy's path)."""
    folder = program.copy(disk)
    os.sync()  # the program's own files; from here on the game's writes alone
    log = os.path.join(work, "power.log")
    copy = os.path.join(work, "cut.img")
    if os.path.exists(copy):
        os.remove(copy)
    traced = TracedGame(folder, None, log, kind, n,
                        at_hit=lambda: shutil.copyfile(image, copy))
    game = Game(folder, log, traced=traced)
    try:
        prepare(game, action)
        time.sleep(0.5)
        before = journal_bytes(folder)
        traced.armed = True
        finished = do_action(game, action)
        traced.armed = False
        if traced.hit is None and not finished:
            raise RuntimeError("%s did not finish" % action)
    finally:
        if traced.hit is not None:
            game.exit_code(STEP_SECONDS)
        game.stop()
    after = journal_bytes(folder)
    shutil.rmtree(folder, ignore_errors=True)
    relative = os.path.relpath(folder, disk)
    return traced, before, after, (copy if traced.hit is not None else None), relative


def started_on_image(copy, relative, work, before, after):
    """Mounts the copy (ext4 replays its journal, as after a power cut),
    starts the game there and checks that the journal then reads as the one
    before the action or the one after it, and that the game plays on. What
    the copy held, and the problem or None."""
    mount = tempfile.mkdtemp(prefix="cut.", dir=work)
    run_command("mount", "-o", "loop", copy, mount)
    try:
        folder = os.path.join(mount, relative)
        held = describe(journal_facts(folder))
        lock = os.path.join(folder, LOCK)
        noted = os.path.exists(lock) and os.path.getsize(lock) > HOLDER_BYTES
        held += ", a note" if noted else ", no note"
        log = os.path.join(work, "power-start.log")
        game = Game(folder, log)
        try:
            started = game.start_up()
            if started != "frame":
                return held, "start: %s" % (started,)
            found = journal_bytes(folder)
        finally:
            game.stop()
        if found not in (before, after):
            return held, "after the start the journal holds %s; before the action %s, after " \
                "it %s" % (describe(facts_of(found)), describe(facts_of(before)),
                           describe(facts_of(after)))
        return held, check_plays(folder, log, "power")
    finally:
        subprocess.run(["umount", mount], timeout=60)
        os.rmdir(mount)


def run_power_cuts(program, work):
    """For one move and for Start Game: a counting run, then for each call
    that changes the disk, a run held before that call while the ext4 image
    is copied, the copy mounted and started on."""
    image = os.path.join(work, "ext4.img")
    with open(image, "wb") as f:
        f.truncate(IMAGE_BYTES)
    run_command("mkfs.ext4", "-q", "-F", image)
    disk = tempfile.mkdtemp(prefix="ext4.", dir=work)
    run_command("mount", "-o", "loop", image, disk)
    os.chmod(disk, 0o755)
    total = 0
    try:
        print("%-12s %-16s %-3s %-30s %-28s %s" % ("action", "call", "N", "cut before",
                                                   "the image held", "start, move, cancel"))
        for action in ("one move", "Start Game"):
            traced, before, after, _, _ = power_cut_run(program, disk, image, work, action,
                                                        None, 0)
            for kind in CUT_KINDS:
                for n in range(1, traced.counts[kind] + 1):
                    hit, run_before, _, copy, relative = power_cut_run(
                        program, disk, image, work, action, kind, n)
                    if hit.hit is None:
                        print("%-12s %-16s %-3d (this run made fewer)" % (action, kind, n))
                        continue
                    if run_before != before:
                        fail("power cut, %s, %s #%d: the journal before the action differs "
                             "from the counting run's" % (action, kind, n))
                    names = ",".join(short_name(p, disk) for p in hit.hit[2])
                    held, problem = started_on_image(copy, relative, work, before, after)
                    total += 1
                    print("%-12s %-16s %-3d %-30s %-28s %s" % (
                        action, kind, n, os.path.basename(names)[:30], held[:28],
                        "ok" if not problem else "FAILED: " + problem))
                    if problem:
                        fail("power cut before %s #%d of %s: %s" % (kind, n, action, problem))
    finally:
        subprocess.run(["umount", disk], timeout=60)
    print("%d power cuts, each image started on." % total)


PARTS = [
    ("locks", "1. Lock files at start", ["setpriv"]),
    ("kills", "2. A kill at each system call", []),
    ("random", "3. {kills} kills at random moments", []),
    ("trace", "4. strace of Start Game and a move", ["strace"]),
    ("faults", "5. Faults injected one at a time", ["strace", "mount", "umount", "truncate"]),
    ("power", "6. Power cuts on an ext4 image", ["mkfs.ext4", "mount", "umount"]),
]
PART_NAMES = [name for name, _, _ in PARTS]


def settings():
    """The parts to run, the number of random kills and their seed, from the
    environment."""
    parts = os.environ.get("ORVANE_CRASH_PARTS") or ",".join(PART_NAMES)
    for name in parts.split(","):
        if name not in PART_NAMES:
            raise outcome.Failed("ORVANE_CRASH_PARTS: no part '%s' (%s)" % (
                name, ", ".join(PART_NAMES)))
    kills = os.environ.get("ORVANE_RANDOM_KILLS", "200")
    if not kills.isdigit():
        raise outcome.Failed("ORVANE_RANDOM_KILLS must be a number, not '%s'" % kills)
    seed = os.environ.get("ORVANE_RANDOM_SEED")
    if seed is not None and not seed.isdigit():
        raise outcome.Failed("ORVANE_RANDOM_SEED must be a number, not '%s'" % seed)
    seed = int(seed) if seed is not None else random.randrange(1 << 30)
    return parts.split(","), int(kills), seed


def run_part(name, program, work, kills, seed):
    if name == "locks":
        run_locks(program, work)
    elif name == "kills":
        run_kills(program, work, make_template(program, work))
    elif name == "random":
        print("seed %d (ORVANE_RANDOM_SEED=%d repeats it)" % (seed, seed))
        run_random(program, work, kills, seed)
    elif name == "trace":
        run_trace(program, work)
    elif name == "power":
        run_power_cuts(program, work)
    else:
        run_faults(program, work)


def attack(program_dir):
    parts, kills, seed = settings()
    outcome.need("xdotool", "timeout")
    program = ProgramFolder(program_dir)
    began = time.monotonic()
    with work_folder("orvane-crashes") as work, Display() as display, \
            contextlib.ExitStack() as session:
        # No accessibility bus, no session of the desktop but its bus (where
        # a copy answers a second start): the game as a plain user starts
        # it, as fast as it can start.
        plain_session(work)
        session.enter_context(SessionBus(work))
        print("Program: %s; display %s; work folder %s" % (program.source, display.name, work))
        times = []
        for name, title, tools in PARTS:
            if name not in parts:
                continue
            title = title.format(kills=kills)
            print("\n== " + title, flush=True)
            absent = outcome.missing(*tools)
            if name == "faults" and os.geteuid() != 0:
                absent.append("root (it mounts a small tmpfs)")
            if name == "power" and os.geteuid() != 0:
                absent.append("root (it mounts an ext4 image)")
            if absent:
                outcome.skip("part %s needs %s" % (name, ", ".join(absent)))
                times.append("%-34s    -    skipped" % title)
                continue
            part_began, failures_before = time.monotonic(), outcome.failure_count()
            try:
                run_part(name, program, work, kills, seed)
            except RuntimeError as error:
                fail("%s: %s" % (title, error))
            times.append("%-34s %4d s  %s" % (title, time.monotonic() - part_began, (
                "ok" if outcome.failure_count() == failures_before else "FAILED")))
            sys.stdout.flush()
    print("\n== Times")
    print("\n".join(times))
    print("total %d s" % (time.monotonic() - began))


if __name__ == "__main__":
    outcome.main("journal_survives_crashes",
                 "Kills, crashes, disk faults and hostile lock files on the real game.", attack)
