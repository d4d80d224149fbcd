"""A Wayland session of its own: headless sway run as an unprivileged user,
with a runtime folder (XDG_RUNTIME_DIR, 0700) and a home of that user's below
the work folder, and the sway configuration the test gives.

    own_namespaces()                      # once, before the work folder
    with Sway(work, player, CONFIG) as sway:
        game = sway.start([program], log)   # a client of the session, as the player
        sway.windows()                      # what swaymsg -t get_tree shows

sway refuses to run as root, and its XWayland takes the display numbers :0 to
:32 only, the X sockets and lock files of the whole machine: in a mount and
network namespace of its own with a /tmp of its own, the numbers and the
abstract X sockets are the test's alone (own_namespaces).
"""

import ctypes
import json
import os
import subprocess

from harness import processes
from harness.outcome import Failed, need, need_root
from harness.waiting import wait_until

START_SECONDS = 20
# One swaymsg call: a working sway answers in milliseconds.
CALL_SECONDS = 10

CLONE_NEWNS = 0x00020000
CLONE_NEWNET = 0x40000000


def own_namespaces():
    """Moves this process, and all it starts from here on, into a mount and
    network namespace of its own, with a fresh /tmp (tmpfs) that only it
    sees: XWayland finds display :0 free there whatever the machine runs.
    Call it before anything is made in /tmp."""
    need_root("the session gets a mount and network namespace of its own (unshare)")
    need("mount")
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNS | CLONE_NEWNET) != 0:
        raise Failed("unshare(mount, network): %s" % os.strerror(ctypes.get_errno()))
    for command in (["mount", "--make-rprivate", "/"],
                    ["mount", "-t", "tmpfs", "-o", "mode=1777", "tmpfs", "/tmp"]):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            raise Failed("%s: %s" % (" ".join(command), done.stderr.strip()))


def owned_folder(path, user, mode=0o700):
    os.mkdir(path, mode)
    os.chown(path, user.pw_uid, user.pw_gid)
    os.chmod(path, mode)
    return path


def as_user(user, command):
    """`command` run as `user` (a pwd entry), with no other groups, told to
    end when the test does (a change of user clears the kernel's parent-death
    signal that processes.start sets, so setpriv sets it again)."""
    return ["setpriv", "--reuid", str(user.pw_uid), "--regid", str(user.pw_gid),
            "--clear-groups", "--pdeathsig", "TERM"] + list(command)


class Sway:
    def __init__(self, work, user, config):
        self.work = work
        self.user = user
        self.config = config
        self.process = None
        self.bus = None
        self.env = None
        self.log = os.path.join(work, "sway.log")

    def __enter__(self):
        need("sway", "swaymsg", "setpriv", "dbus-daemon")
        self.runtime = owned_folder(os.path.join(self.work, "runtime"), self.user)
        home = owned_folder(os.path.join(self.work, "home"), self.user)
        config = os.path.join(self.work, "sway.config")
        with open(config, "w") as f:
            f.write(self.config)
        # What a desktop session hands its programs, and nothing of the
        # test's own environment (a DISPLAY of the machine, a session bus).
        self.env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": home,
                    "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8",
                    "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                    "WLR_RENDERER": "pixman"}
        try:
            self._start_bus()
            self.process = processes.start(as_user(self.user, ["sway", "-c", config]),
                                           self.log, env=self.env)
            self._wait_ready()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_bus(self):
        """The session's own bus, as a desktop session starts one for its
        programs (a second start of the game looks for the first there)."""
        path = os.path.join(self.runtime, "bus")
        self.bus = processes.start(as_user(self.user, [
            "dbus-daemon", "--session", "--nofork", "--nopidfile",
            "--address=unix:path=" + path]), os.path.join(self.work, "dbus.log"), env=self.env)
        if not wait_until(lambda: os.path.exists(path) or self.bus.poll() is not None,
                          START_SECONDS, 0.02) or self.bus.poll() is not None:
            raise Failed("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + path

    def _wait_ready(self):
        def ready():
            if self.process.poll() is not None:
                raise Failed("sway ended with %d: %s" % (self.process.returncode, self.tail()))
            names = os.listdir(self.runtime)
            sockets = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
            displays = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            return sockets and displays and (sockets[0], displays[0])
        found = wait_until(ready, START_SECONDS, 0.05)
        if not found:
            raise Failed("sway did not open its sockets within %d s: %s" % (START_SECONDS,
                                                                            self.tail()))
        self.env["SWAYSOCK"] = os.path.join(self.runtime, found[0])
        self.env["WAYLAND_DISPLAY"] = found[1]
        if not wait_until(lambda: self.msg("-t", "get_version", check=False) is not None,
                          START_SECONDS, 0.05):
            raise Failed("sway does not answer swaymsg: " + self.tail())

    def tail(self, lines=15):
        try:
            with open(self.log, errors="replace") as f:
                return "".join(f.readlines()[-lines:]).strip() or "(no output)"
        except OSError:
            return "(no output)"

    def start(self, command, log, env=None):
        """`command` started as the player in the session (its WAYLAND_DISPLAY
        and runtime folder, with `env` on top), in a process group of its own,
        its output appended to `log`."""
        return processes.start(as_user(self.user, command), log,
                               env=dict(self.env, **(env or {})), cwd=self.work)

    def run(self, command, env=None, seconds=CALL_SECONDS):
        """`command` run to its end as the player in the session: the
        CompletedProcess, with its output as text."""
        try:
            return subprocess.run(as_user(self.user, command), capture_output=True, text=True,
                                  env=dict(self.env, **(env or {})), cwd=self.work,
                                  timeout=seconds, stdin=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            raise Failed("%s: no end within %d s" % (" ".join(command), seconds)) from None

    def screenshot(self, path):
        """The whole layout as grim takes it, at the outputs' scale, into
        `path` (PNG, or PPM when it ends in .ppm): its bytes."""
        command = as_user(self.user, ["grim", "-t", "ppm" if path.endswith(".ppm") else "png",
                                      "-"])
        try:
            done = subprocess.run(command, capture_output=True, env=self.env, cwd=self.work,
                                  timeout=CALL_SECONDS, stdin=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            raise Failed("grim: no screenshot within %d s" % CALL_SECONDS) from None
        if done.returncode != 0 or not done.stdout:
            raise Failed("grim: %s" % (done.stderr.decode(errors="replace").strip()
                                       or "exit status %d" % done.returncode))
        with open(path, "wb") as f:
            f.write(done.stdout)
        return done.stdout

    def msg(self, *args, check=True):
        """swaymsg's answer to `args`, parsed (JSON); None when it failed and
        not `check`."""
        done = self.run(["swaymsg", "-r", *args])
        if done.returncode != 0:
            if check:
                raise Failed("swaymsg %s: %s" % (" ".join(args), (done.stderr or done.stdout)
                                                 .strip() or "exit status %d" % done.returncode))
            return None
        return json.loads(done.stdout) if done.stdout.strip() else None

    def windows(self):
        """Every window in sway's tree, tiled or floating, as sway describes
        it (app_id, pid, focused, shell, rect, ...)."""
        found = []

        def walk(node):
            if node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.msg("-t", "get_tree"))
        return found

    def focused(self):
        return next((w for w in self.windows() if w.get("focused")), None)

    def output(self):
        return self.msg("-t", "get_outputs")[0]

    def __exit__(self, *_):
        for started in (self.process, self.bus):
            if started is not None:
                processes.stop(started)
        self.process = self.bus = None
