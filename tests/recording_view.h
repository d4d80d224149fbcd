#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/board_view.h"
#include "board/cell_value.h"
#include "board/square_table.h"

namespace orvane {

// Readable failure output for table entries: 5, "5" and <unset> look different.
inline void PrintTo(const CellValue& value, std::ostream* out)
{
    if (value.IsUnset())
        *out << "<unset>";
    else if (value.IsNumber())
        *out << value.AsNumber();
    else
        *out << '"' << value.AsText() << '"';
}

struct PictureLoad {
    int Cell;
    std::string Name;
    friend bool operator==(const PictureLoad&, const PictureLoad&) = default;
};

inline void PrintTo(const PictureLoad& load, std::ostream* out)
{
    *out << "(" << load.Cell << ", \"" << load.Name << "\")";
}

// A board window that only remembers what the core asked of it.
class RecordingView : public BoardView {
public:
    std::vector<PictureLoad> Loads;  // every picture load, in order
    std::vector<int> Clears;         // every cleared cell, in order
    std::vector<std::pair<int, bool>> VisibilityChanges;
    std::array<std::optional<bool>, kPictureCells> Visible{};  // nothing said yet: nullopt
    std::array<std::string, kPictureCells> Shown{};            // the picture each cell shows now
    std::string Text1Value = "Text1";
    std::string Text2Value = "Text2";
    std::string Label5Value = "Label5";
    int Beeps = 0;
    std::vector<std::string> Messages;
    std::set<std::string> FailingNames;  // names whose picture cannot be loaded

    bool LoadCellPicture(int n, const std::string& name) override
    {
        Loads.push_back({n, name});
        if (FailingNames.count(name) != 0)
            return false;
        Shown.at(static_cast<std::size_t>(n)) = name;
        return true;
    }
    void ClearCellPicture(int n) override
    {
        Clears.push_back(n);
        Shown.at(static_cast<std::size_t>(n)).clear();
    }
    void SetCellVisible(int n, bool shown) override
    {
        VisibilityChanges.emplace_back(n, shown);
        Visible.at(static_cast<std::size_t>(n)) = shown;
    }

    std::string Text1() const override { return Text1Value; }
    void SetText1(const std::string& text) override { Text1Value = text; }
    void SetText2(const std::string& text) override { Text2Value = text; }
    void SetLabel5(const std::string& text) override { Label5Value = text; }

    void Beep() override { ++Beeps; }
    void MessageBox(const std::string& text) override { Messages.push_back(text); }

    // The picture loads of one cell, in order.
    std::vector<std::string> LoadsOf(int cell) const
    {
        std::vector<std::string> names;
        for (const PictureLoad& load : Loads)
            if (load.Cell == cell)
                names.push_back(load.Name);
        return names;
    }

    // Forgets the calls so far; what the cells show and the texts stay.
    void ForgetCalls()
    {
        Loads.clear();
        Clears.clear();
        VisibilityChanges.clear();
        Beeps = 0;
        Messages.clear();
    }
};

}  // namespace orvane
