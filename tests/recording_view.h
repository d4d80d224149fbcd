#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "core/cell_value.h"
#include "core/game_state.h"

namespace orvane {

// Readable failure output for table entries: 5, "5" and <unset> look different.
inline void PrintTo(const CellValue& value, std::ostream* out)
{
    if (value.isUnset())
        *out << "<unset>";
    else if (value.isNumber())
        *out << value.asNumber();
    else
        *out << '"' << value.asText() << '"';
}

struct PictureLoad {
    int Cell;
    std::string name;
    friend bool operator==(const PictureLoad&, const PictureLoad&) = default;
};

inline void PrintTo(const PictureLoad& load, std::ostream* out)
{
    *out << "(" << load.Cell << ", \"" << load.name << "\")";
}

// A board window that only remembers what the core asked of it.
class RecordingView : public BoardView {
public:
    std::vector<PictureLoad> Loads;  // every picture load, in order
    std::vector<int> Clears;         // every cleared cell, in order
    std::vector<std::pair<int, bool>> VisibilityChanges;
    std::array<std::optional<bool>, kPictureCells> Visible{};  // nothing said yet: nullopt
    std::array<std::string, kPictureCells> shown{};            // the picture each cell shows now
    std::string moveTrace = "Text1";
    std::string dropTrace = "Text2";
    std::string statusLine;
    int Beeps = 0;
    std::vector<std::string> messages;
    std::set<std::string> FailingNames;  // names whose picture cannot be loaded

    bool loadCellPicture(int n, const std::string& name) override
    {
        Loads.push_back({n, name});
        if (FailingNames.count(name) != 0)
            return false;
        shown.at(static_cast<std::size_t>(n)) = name;
        return true;
    }
    void clearCellPicture(int n) override
    {
        Clears.push_back(n);
        shown.at(static_cast<std::size_t>(n)).clear();
    }
    void setCellVisible(int n, bool shown) override
    {
        VisibilityChanges.emplace_back(n, shown);
        Visible.at(static_cast<std::size_t>(n)) = shown;
    }

    void setMoveTrace(const std::string& text) override { moveTrace = text; }
    void setDropTrace(const std::string& text) override { dropTrace = text; }
    void setStatusLine(const std::string& text) override { statusLine = text; }

    void beep() override { ++Beeps; }
    void messageBox(const std::string& text) override { messages.push_back(text); }

    // The picture loads of one cell, in order.
    std::vector<std::string> loadsOf(int cell) const
    {
        std::vector<std::string> names;
        for (const PictureLoad& load : Loads)
            if (load.Cell == cell)
                names.push_back(load.name);
        return names;
    }

    // Forgets the calls so far; what the cells show and the texts stay.
    void forgetCalls()
    {
        Loads.clear();
        Clears.clear();
        VisibilityChanges.clear();
        Beeps = 0;
        messages.clear();
    }
};

}  // namespace orvane
