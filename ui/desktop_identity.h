#pragma once

class QWidget;

namespace orvane {

// What the desktop knows the game by: its icon (the game's own, 48 and 128
// pixels) on every window and message box; and its launcher, orvane.desktop,
// which names the game on Wayland (its app id) and groups its windows with
// the launcher in docks and taskbars.
void setDesktopIdentity();

// The icon theme's "orvane" in place of the game's own icon, where the theme
// has one (the installed package puts the game's there; a theme may restyle
// it). Looking it up takes the icon loader through the theme's folders, about
// 7 ms, a fifth of a start: it is done once the first window shows.
void adoptThemeIcon();

// Ends the launcher's startup feedback (a busy cursor, a spinning launcher)
// once the first window shows. On X11 Qt does it itself with the startup id
// it read at start (DESKTOP_STARTUP_ID). On Wayland the launcher's activation
// token activates the window, which the compositor takes as the end of the
// start. Either way the id is used once: no program the game starts (a
// browser for a link) inherits it.
void endStartupFeedback(QWidget& firstWindow);

}  // namespace orvane
