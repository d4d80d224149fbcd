#pragma once

#include <QByteArray>

class QWindow;

namespace orvane {

// On X11, asks for the focus for `window` as of the moment the player
// started the game again: the time in the launcher's startup id ("…_TIME<n>")
// where there is one, the X server's present time otherwise. Qt asks with
// the time of the last event the game saw, which the X server (and a window
// manager's focus-stealing prevention) refuses once another window has
// taken the focus since. Where a window manager runs it is asked
// (_NET_ACTIVE_WINDOW); without one the focus is set. Elsewhere nothing.
void activateOnX11(QWindow& window, const QByteArray& startupId);

}  // namespace orvane
