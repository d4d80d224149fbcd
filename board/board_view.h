#pragma once

#include <string>

namespace orvane {

// What the game's core asks of the board window. The real window draws cells
// and shows message boxes; the tests use a recording fake.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Cell n (0..73) shows the image file `name`, resolved in the program's
    // folder without regard to letter case. Returns false when the picture
    // could not be loaded; the window reports that to the user itself.
    virtual bool LoadCellPicture(int n, const std::string& name) = 0;
    virtual void ClearCellPicture(int n) = 0;
    virtual void SetCellVisible(int n, bool shown) = 0;

    virtual std::string Text1() const = 0;
    virtual void SetText1(const std::string& text) = 0;
    virtual void SetText2(const std::string& text) = 0;
    virtual void SetLabel5(const std::string& text) = 0;

    virtual void Beep() = 0;
    // A modal box with one OK button, titled with the application title.
    virtual void MessageBox(const std::string& text) = 0;
};

}  // namespace orvane
