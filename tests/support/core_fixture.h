#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/drop_handling.h"
#include "core/game_state.h"
#include "tests/support/board_diagram.h"
#include "tests/support/disk_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_view.h"

namespace orvane::test {

namespace fs = std::filesystem;

inline bool sameTable(const SquareTable& a, const SquareTable& b)
{
    return a.squareNo == b.squareNo && a.squareColor == b.squareColor &&
           a.pieceCode == b.pieceCode && a.imageName == b.imageName;
}

// A fresh state object, a recording view and a folder of its own for the journal.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        folder = fs::temp_directory_path() /
                 ("orvane-core-" + name + "-" + std::to_string(std::random_device{}()) + "-" +
                  std::to_string(counter++));
        fs::create_directories(folder);
        state.journal.path = folder / "LastMove.dat";
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The board window loaded and Start Game pressed, with the view's record emptied.
    void startFresh()
    {
        loadBoard(state, view);
        ASSERT_TRUE(startGame(state, view, diskFiles()));
        ASSERT_TRUE(view.messages.empty());
        view.forgetCalls();
    }

    void drag(int from, int to) { handleDrop(state, view, diskFiles(), to, from); }

    // Sets the board to a drawn position (see board_diagram.h): the table's
    // 64 board entries, and the picture each cell shows.
    void setBoard(std::string_view diagram)
    {
        setPosition(state.table, diagram);
        for (int cell = 0; cell < kBoardCells; ++cell)
            view.shown[cell] = state.table.imageName[cell].asText();
    }

    // Stores a cell's picture under another spelling of its name, as a
    // crowning ("WhiteRk.bmp") or a hand edit may have stored it.
    void storePictureName(int cell, const std::string& name)
    {
        state.table.imageName[cell] = CellValue::fromText(name);
        view.shown[cell] = name;
    }

    std::string journal() const { return readBytes(state.journal.path); }
    std::vector<std::string> journalLines() const { return journalLinesOf(state.journal.path); }

    fs::path folder;
    GameState state;
    RecordingView view;
};

}  // namespace orvane::test
