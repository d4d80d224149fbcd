#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "core/game_state.h"
#include "core/game_texts.h"
#include "journal/cell_value.h"
#include "journal/failure.h"
#include "tests/support/failure_output.h"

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

}  // namespace orvane

namespace orvane::test {

struct PictureLoad {
    int cell;
    std::string name;
    friend bool operator==(const PictureLoad&, const PictureLoad&) = default;
};

inline void PrintTo(const PictureLoad& load, std::ostream* out)
{
    *out << "(" << load.cell << ", \"" << load.name << "\")";
}

// A board window that only remembers what the core asked of it.
class RecordingView : public BoardView {
public:
    std::vector<PictureLoad> loads;  // every picture load, in order
    std::vector<int> clears;         // every cleared cell, in order
    std::vector<std::pair<int, bool>> visibilityChanges;
    std::array<std::optional<bool>, kPictureCells> visible{};  // nothing said yet: nullopt
    std::array<std::string, kPictureCells> shown{};            // the picture each cell shows now
    std::string moveTrace = kMoveTraceInitialText;
    std::string dropTrace = kDropTraceInitialText;
    std::string statusLine;
    std::vector<std::pair<PlayerAction, Failure>> failures;  // every failure reported, in order
    // Every action done but not durable, with why, in order.
    std::vector<std::pair<PlayerAction, Failure>> notDurable;
    int beeps = 0;
    std::vector<std::string> messages;
    std::set<std::string> failingNames;  // names whose picture cannot be loaded

    void loadCellPicture(int n, const std::string& name) override
    {
        loads.push_back({n, name});
        if (failingNames.count(name) == 0)
            shown.at(static_cast<std::size_t>(n)) = name;
    }
    void clearCellPicture(int n) override
    {
        clears.push_back(n);
        shown.at(static_cast<std::size_t>(n)).clear();
    }
    void setCellVisible(int n, bool shown) override
    {
        visibilityChanges.emplace_back(n, shown);
        visible.at(static_cast<std::size_t>(n)) = shown;
    }

    void setMoveTrace(const std::string& text) override { moveTrace = text; }
    void setDropTrace(const std::string& text) override { dropTrace = text; }
    void setStatusLine(const std::string& text) override { statusLine = text; }

    void beep() override { ++beeps; }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    // Kept as the failure itself, and as the words the window would show.
    void reportFailure(PlayerAction action, const Failure& failure) override
    {
        failures.push_back({action, failure});
        messages.push_back(messageFor(action, failure));
    }
    void reportNotDurable(PlayerAction action, const Failure& why) override
    {
        notDurable.push_back({action, why});
        messages.push_back(notDurableMessage(action, why));
    }

    // The picture loads of one cell, in order.
    std::vector<std::string> loadsOf(int cell) const
    {
        std::vector<std::string> names;
        for (const PictureLoad& load : loads)
            if (load.cell == cell)
                names.push_back(load.name);
        return names;
    }

    // Forgets the calls so far; what the cells show and the texts stay.
    void forgetCalls()
    {
        loads.clear();
        clears.clear();
        visibilityChanges.clear();
        beeps = 0;
        messages.clear();
        failures.clear();
        notDurable.clear();
    }
};

}  // namespace orvane::test
