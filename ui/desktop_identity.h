#pragma once

class QWidget;

namespace orvane {

// What the desktop knows the game by: its launcher, orvane.desktop, which
// names the game on Wayland (its app id) and groups its windows with the
// launcher in docks and taskbars. Before the first window.
void nameTheGame();

// The game's icon (its own, 48 and 128 pixels: the one the package installs
// into the icon theme too) on every window and message box.
void showGameIcon();

// The same, once `firstWindow` is on the screen: reading the icon and handing
// it to the windowing system takes about 2 ms, which the first window need
// not wait for; its icon follows a moment after it shows. (The icon theme is
// not asked: its loader costs about 7 ms and 0.9 MB for the same picture.)
void showGameIconOnceShown(QWidget& firstWindow);

// Ends the launcher's startup feedback (a busy cursor, a spinning launcher)
// once the first window shows. On X11 Qt does it itself with the startup id
// it read at start (DESKTOP_STARTUP_ID). On Wayland the launcher's activation
// token activates the window, which the compositor takes as the end of the
// start. Either way the id is used once: no program the game starts (a
// browser for a link) inherits it.
void endStartupFeedback(QWidget& firstWindow);

}  // namespace orvane
