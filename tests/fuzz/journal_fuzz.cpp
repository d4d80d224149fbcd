// Feeds arbitrary bytes to everything that reads the move journal: the reader,
// Cancel Last Move (twice, and a drop after it) and the journal dump, on a
// fresh game. Traps when a name that is not one of the ten pictures reaches
// the view, or a cell number outside the table is kept.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/board_setup.h"
#include "board/image_files.h"
#include "journal/cancel_last_move.h"
#include "journal/move_journal.h"
#include "moves/drop_handling.h"
#include "tests/recording_view.h"
#include "tools/diagnostics.h"

namespace {

namespace fs = std::filesystem;

class CheckingView final : public orvane::RecordingView {
public:
    bool LoadCellPicture(int n, const std::string& name) override
    {
        if (n < 0 || n >= orvane::kPictureCells || !orvane::ImageFileFor(name))
            __builtin_trap();
        return true;
    }
};

void CheckCells(const orvane::Module1& state)
{
    for (const orvane::CellValue* cell : {&state.FromSquare, &state.ToSquare}) {
        const int index = orvane::CellIndexOf(*cell);
        if (index < 0 || index >= orvane::kTableEntries)
            __builtin_trap();
    }
}

const fs::path& JournalFolder()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("orvane-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::Module1 state;
    state.JournalPath = JournalFolder() / "LastMove.dat";
    CheckingView view;
    orvane::LoadBoard(state, view);
    orvane::StartGame(state, view);

    std::ofstream(state.JournalPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // The one-pass count and the value-by-value reader must agree on every
    // byte string, and the dump lists every whole record.
    const orvane::JournalTail tail = orvane::ReadJournalTail(state.JournalPath, 16);
    std::int64_t values = 0;
    for (orvane::JournalReader reader(state.JournalPath); !reader.AtEnd(); reader.Next())
        ++values;
    if (!tail.Error && values != tail.Count)
        __builtin_trap();
    const orvane::JournalDump dump = orvane::JournalDumpText(state.JournalPath);
    std::int64_t lines = 0;  // each whole record is ten lines, each after a CR LF
    for (std::size_t at = dump.Text.find("\r\n"); at != std::string::npos;
         at = dump.Text.find("\r\n", at + 2))
        ++lines;
    if (!tail.Error && lines != 10 * (values / orvane::kRecordFields))
        __builtin_trap();
    orvane::CancelLastMove(state, view);
    CheckCells(state);
    orvane::CancelLastMove(state, view);
    CheckCells(state);
    orvane::HandleDrop(state, view, 18, 9);
    CheckCells(state);
    (void)orvane::MatrixText(state.Table, "00:00:00");
    return 0;
}
