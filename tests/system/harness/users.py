"""The unprivileged user a test plays as, who owns nothing of the machine's:
made once, as a system user without a home folder or a login shell, and kept
(the next run finds it).

    entry = users.player("orvane-player")     # a pwd entry
"""

import pwd
import subprocess

from harness.outcome import Failed, need, need_root


def player(name):
    """The passwd entry of the user `name`, made first when there is none."""
    try:
        return pwd.getpwnam(name)
    except KeyError:
        pass
    need_root("the play makes the unprivileged user %s" % name)
    need("useradd")
    made = subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                           "--shell", "/usr/sbin/nologin", name], capture_output=True, text=True)
    if made.returncode != 0:
        raise Failed("could not create the user %s: %s" % (name, made.stderr.strip()
                                                              or "useradd ended with %d"
                                                              % made.returncode))
    return pwd.getpwnam(name)
