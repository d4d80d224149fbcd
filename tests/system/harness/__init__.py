"""What the system tests share: how a test ends (outcome), waiting with a
deadline (waiting), processes started and stopped (processes), an Xvfb display
of its own (display), the session and accessibility buses (buses), xdotool
(xdo), a headless Wayland session as an unprivileged user (compositor), the
game's program folder copied from a build and the work folder of a
run (folders), and the unprivileged user a test plays as (users).

Each test is a script beside this package (tests/system/*.py); Python puts the
script's folder on the path, so `from harness import ...` needs nothing set.
"""
