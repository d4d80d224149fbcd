"""xdotool: keys, the mouse and the windows on the display, each call with one
deadline."""

import subprocess

# One call: a working X server answers in milliseconds; a machine busy with
# builds may take seconds. A call that takes longer is a hang.
CALL_SECONDS = 20


class XdotoolError(RuntimeError):
    pass


def xdotool(*args, check=False):
    """xdotool's standard output. XdotoolError when the call takes longer
    than CALL_SECONDS, or, with `check`, when it fails (a search that finds
    nothing fails too, so searches are not checked)."""
    try:
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True,
                                timeout=CALL_SECONDS)
    except subprocess.TimeoutExpired:
        raise XdotoolError("xdotool %s: no answer within %d s" % (" ".join(args),
                                                                  CALL_SECONDS)) from None
    if check and result.returncode != 0:
        raise XdotoolError("xdotool %s: %s" % (" ".join(args), result.stderr.strip()
                                              or "exit status %d" % result.returncode))
    return result.stdout


def visible_windows(pattern):
    """(id, title) of every visible window whose title matches the regular
    expression `pattern`."""
    return [(wid, xdotool("getwindowname", wid).rstrip("\n"))
            for wid in xdotool("search", "--onlyvisible", "--name", pattern).split()]


def window_pid(wid):
    """The process that owns window `wid`, as it says (_NET_WM_PID), or None."""
    try:
        return int(xdotool("getwindowpid", wid).strip() or 0) or None
    except ValueError:
        return None


def keys(*names, delay_ms=15):
    """Presses the keys `names` one after another on the focused window."""
    xdotool("key", "--delay", str(delay_ms), *names)
