// Feeds arbitrary bytes to everything that reads the move journal: the reader,
// Cancel Last Move (twice, and a drop after it) and the journal dump, on a
// fresh game. Traps when a name that is not one of the ten pictures reaches
// the view, or a cell number outside the table is kept.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/diagnostics.h"
#include "core/drop_handling.h"
#include "core/pieces.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/disk_files.h"
#include "tests/support/recording_view.h"

namespace {

namespace fs = std::filesystem;

class CheckingView final : public orvane::test::RecordingView {
public:
    void loadCellPicture(int n, const std::string& name) override
    {
        if (n < 0 || n >= orvane::kPictureCells || !orvane::imageFileFor(name))
            __builtin_trap();
    }
};

void checkCells(const orvane::GameState& state)
{
    for (const orvane::CellValue* cell : {&state.fromSquare, &state.toSquare}) {
        const int index = orvane::cellIndexOf(*cell);
        if (index < 0 || index >= orvane::kTableEntries)
            __builtin_trap();
    }
}

const fs::path& journalFolder()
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
    orvane::GameState state;
    state.journal.path = journalFolder() / "LastMove.dat";
    CheckingView view;
    orvane::loadBoard(state, view);
    orvane::startGame(state, view, orvane::test::diskFiles());

    std::ofstream(state.journal.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // The one-pass count and the value-by-value reader must agree on every
    // byte string, and the dump lists every whole record.
    const auto tail = orvane::readJournalTail(orvane::test::diskFiles(), state.journal.path, 16);
    std::int64_t values = 0;
    for (orvane::JournalReader reader(orvane::test::diskFiles(), state.journal.path);
         !reader.atEnd(); reader.next())
        ++values;
    if (tail && values != tail.value().count)
        __builtin_trap();
    const orvane::JournalDump dump =
        orvane::journalDumpText(orvane::test::diskFiles(), state.journal.path);
    std::int64_t lines = 0;  // each whole record is ten lines, each after a CR LF
    for (std::size_t at = dump.text.find("\r\n"); at != std::string::npos;
         at = dump.text.find("\r\n", at + 2))
        ++lines;
    if (tail && lines != 10 * (values / orvane::kRecordFields))
        __builtin_trap();
    orvane::cancelLastMove(state, view, orvane::test::diskFiles());
    checkCells(state);
    orvane::cancelLastMove(state, view, orvane::test::diskFiles());
    checkCells(state);
    orvane::handleDrop(state, view, orvane::test::diskFiles(), 18, 9);
    checkCells(state);
    (void)orvane::matrixText(state.table, "00:00:00");
    return 0;
}
