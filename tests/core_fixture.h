#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/drop_handling.h"
#include "core/game_state.h"
#include "tests/disk_files.h"
#include "tests/journal_lines.h"
#include "tests/recording_view.h"

namespace orvane::test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The lines of a journal; fails the test when a line does not end in CR LF.
inline std::vector<std::string> splitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "journal ends in a line without CR LF: " << bytes.substr(start);
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A non-negative number as the journal writes it: sign space, digits, space.
inline std::string journalNumber(int n)
{
    return " " + std::to_string(n) + " ";
}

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
        state.journalPath = folder / "LastMove.dat";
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

    // Puts a piece (or an empty square, code 0) on a cell, picture included.
    void place(int cell, int code, const std::string& image)
    {
        state.table.pieceCode[cell] = CellValue::fromNumber(code);
        state.table.imageName[cell] = CellValue::fromText(image);
        view.shown[cell] = image;
    }

    std::string journal() const { return readBytes(state.journalPath); }
    std::vector<std::string> journalLines() const { return splitCrLf(journal()); }

    fs::path folder;
    GameState state;
    RecordingView view;
};

}  // namespace orvane::test
