#pragma once

#include <string>

#include "core/messages.h"
#include "journal/failure.h"

namespace orvane {

// What the game's core asks of the board window. The real window draws cells
// and shows message boxes; the tests use a recording fake.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Cell n (0..73) shows the image file `name`, resolved in the program's
    // folder without regard to letter case. A picture that cannot be loaded
    // leaves the cell empty; the window reports that to the user itself.
    virtual void loadCellPicture(int n, const std::string& name) = 0;
    virtual void clearCellPicture(int n) = 0;
    virtual void setCellVisible(int n, bool shown) = 0;

    virtual void setMoveTrace(const std::string& text) = 0;
    virtual void setDropTrace(const std::string& text) = 0;
    virtual void setStatusLine(const std::string& text) = 0;

    virtual void beep() = 0;
    // A modal box with one OK button, titled with the application title.
    virtual void messageBox(const std::string& text) = 0;
    // `action` did not happen because of `failure`: the window words it
    // (messageFor) and shows it as a message box.
    virtual void reportFailure(PlayerAction action, const Failure& failure) = 0;
    // `action` happened, but the disk reported `why` while making it durable:
    // the window words it (notDurableMessage) and shows it as a message box.
    virtual void reportNotDurable(PlayerAction action, const Failure& why) = 0;
};

}  // namespace orvane
