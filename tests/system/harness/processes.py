"""The services a test starts (a display, buses) and how they end: each in a
process group of its own, so that what it starts in turn (the accessibility
bus launcher's own bus daemon) ends with it, and told by the kernel to end
when the test does, however the test ends (a CTest time-out kills it)."""

import ctypes
import os
import select
import signal
import subprocess
import time

from harness.outcome import Failed
from harness.waiting import wait_until


PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _end_with_parent():
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start(command, log=None, pass_fds=(), env=None, cwd=None):
    """Starts `command` in a new process group, its output appended to the
    file `log` (discarded when None), in the folder `cwd` (this one when
    None)."""
    out = open(log, "ab") if log else subprocess.DEVNULL
    try:
        return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.STDOUT, pass_fds=pass_fds, env=env,
                                cwd=cwd, start_new_session=True, preexec_fn=_end_with_parent)
    finally:
        if log:
            out.close()


def stop(process, seconds=5):
    """Ends `process` and the rest of its group: SIGTERM, then SIGKILL for
    what is left after `seconds`."""
    def ended():
        return process.poll() is not None and not _group_alive(process.pid)
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        if wait_until(ended, seconds, 0.05):
            break
    process.poll()


def _group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


def read_line(fd, seconds, what):
    """The first line written on the pipe `fd`, without its line end, within
    `seconds`; Failed when none comes (the writer ended or took too long)."""
    data = b""
    deadline = time.monotonic() + seconds
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failed("%s: nothing within %d s" % (what, seconds))
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failed("%s: it ended without a word" % what)
        data += chunk
    return data.split(b"\n", 1)[0].decode()
