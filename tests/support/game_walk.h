#pragma once

// A game played step by step on the core with a recording view, checking after
// every step what must always hold:
//  - every board cell shows one of the ten pictures, and its piece code is the
//    code of the picture it shows;
//  - an accepted drop writes one record, and that record reads back as one the
//    program could restore (cells 0..63, their colours, pictures of those
//    colours, codes of those pictures);
//  - after Cancel Last Move the board is one the game has already been in since
//    Start Game, once every king is counted as the man it was crowned from
//    (crowning writes no record, so a cancel may rightly leave a king).
// Used by the random-game test, the game fuzz target and the crash model
// (which walks on a fake disk).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/drop_handling.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/move_rules.h"
#include "core/pieces.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/disk_files.h"
#include "tests/support/recording_view.h"

namespace orvane::test {

// A board as the property compares it: for each cell the index in kPictures
// of the picture shown, and the piece code, kings counted as men.
using Position = std::array<std::uint8_t, 2 * kBoardCells>;

inline const Picture* manOf(const Picture& picture)
{
    if (!picture.king)
        return &picture;
    for (const Picture& man : kPictures)
        if (!man.king && man.side == picture.side && man.squareColor == picture.squareColor)
            return &man;
    return nullptr;
}

inline int indexOf(const Picture& picture)
{
    return static_cast<int>(&picture - kPictures);
}

// A picture by the name a record holds: the name a move writes or the one
// crowning stores, exactly as the program writes them.
inline const Picture* pictureWrittenAs(const CellValue& value)
{
    if (!value.isText())
        return nullptr;
    for (const Picture& picture : kPictures)
        if (value.asText() == picture.file || value.asText() == picture.crownedName)
            return &picture;
    return nullptr;
}

// What is wrong with a record the program wrote itself, or nothing.
inline std::optional<std::string> ownRecordFault(const MoveRecord& record)
{
    for (int cellField : {0, 4}) {
        const CellValue& cell = record[static_cast<std::size_t>(cellField)];
        if (!cell.isNumber() || cell.asNumber() < 0 || cell.asNumber() >= kBoardCells)
            return "field " + std::to_string(cellField + 1) + " is no board cell";
        const int n = static_cast<int>(cell.asNumber());
        const CellValue& color = record[static_cast<std::size_t>(cellField + 2)];
        if (color != CellValue::fromNumber(colorOf(n)))
            return "field " + std::to_string(cellField + 3) + " is not the colour of cell " +
                   std::to_string(n);
        const Picture* picture = pictureWrittenAs(record[static_cast<std::size_t>(cellField + 1)]);
        if (picture == nullptr)
            return "field " + std::to_string(cellField + 2) + " names no picture";
        if (picture->squareColor != colorOf(n))
            return "field " + std::to_string(cellField + 2) + " is a picture of the other colour";
        if (record[static_cast<std::size_t>(cellField + 3)] !=
            CellValue::fromNumber(picture->pieceCode))
            return "field " + std::to_string(cellField + 4) + " is not the code of the picture";
    }
    return std::nullopt;
}

class GameWalk {
public:
    explicit GameWalk(std::filesystem::path journal) : GameWalk(std::move(journal), diskFiles()) {}
    // The same walk on other files, such as a fake disk that can crash.
    GameWalk(std::filesystem::path journal, FileSystem& files) : m_files(&files)
    {
        m_state.journal.path = std::move(journal);
        loadBoard(m_state, m_view);
    }

    const GameState& state() const { return m_state; }
    const RecordingView& view() const { return m_view; }
    // The steps so far, as a player would repeat them.
    const std::string& steps() const { return m_steps; }
    std::int64_t cancels() const { return m_cancels; }
    std::int64_t dropsAccepted() const { return m_accepted; }

    // On a disk that fails calls on purpose: a drop or a Start Game may be
    // refused with a message, and must then leave the board as it was; one
    // done but not made durable is a success with a message.
    void expectFaults(bool expected) { m_faultsExpected = expected; }
    // Whether the last step was refused with a message.
    bool refused() const { return m_refused; }

    // Each step returns what broke, or nothing.
    std::optional<std::string> startGame()
    {
        note("Start Game");
        const SquareTable before = m_state.table;
        if (!orvane::startGame(m_state, m_view, *m_files)) {
            if (!m_faultsExpected)
                return "Start Game was refused";
            return refusal(before);
        }
        m_journalValues = 2 * kRecordFields;
        m_seen.clear();
        return afterStep(true);
    }

    // One of the drops the rules accept now, picked by `choice`.
    std::optional<std::string> acceptedDrop(std::uint32_t choice)
    {
        const std::vector<std::pair<int, int>> drops = dropsTheRulesAccept();
        if (drops.empty())
            return std::nullopt;
        const auto [from, to] = drops[choice % drops.size()];
        return drop(from, to);
    }

    std::optional<std::string> drop(int from, int to)
    {
        note(std::to_string(from) + "->" + std::to_string(to));
        const SquareTable before = m_state.table;
        handleDrop(m_state, m_view, *m_files, to, from);
        if (m_faultsExpected && !m_view.failures.empty())
            return refusal(before);
        if (!m_view.messages.empty() &&
            !(m_faultsExpected && m_view.notDurable.size() == m_view.messages.size()))
            return "a drop said: " + m_view.messages.back();

        const auto read = readJournalTail(*m_files, m_state.journal.path, kRecordFields);
        if (!read)
            return "the journal could not be read: " + read.failure().reason;
        const JournalTail& tail = read.value();
        // A record the disk refused and the game could not cut back stays at
        // the end until the next drop that writes cuts it.
        const std::int64_t unfinished = m_state.journal.cutBackTo ? kRecordFields : 0;
        if (tail.count == m_journalValues + unfinished)
            return afterStep(true);
        if (tail.count != m_journalValues + kRecordFields)
            return "a drop wrote " + std::to_string(tail.count - m_journalValues) + " values";
        m_journalValues = tail.count;
        ++m_accepted;
        MoveRecord record;
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = tail.last[i];
        if (auto fault = ownRecordFault(record))
            return "the record of the drop: " + *fault;
        // The record describes both cells as they were, and the move carried
        // the piece over and emptied its cell.
        if (record != recordOf(before, CellValue::fromNumber(from), CellValue::fromNumber(from),
                               CellValue::fromNumber(to)))
            return "the record does not describe the board before the drop";
        const SquareTable& t = m_state.table;
        if (t.pieceCode[to] != before.pieceCode[from] ||
            t.pieceCode[from] != CellValue::fromNumber(kEmpty))
            return "the piece did not move";
        return afterStep(true);
    }

    std::optional<std::string> cancel()
    {
        note("Cancel");
        ++m_cancels;
        cancelLastMove(m_state, m_view, *m_files);
        if (!m_view.messages.empty() && m_view.messages.back() != "Cancel Not Now Posible")
            return "Cancel Last Move said: " + m_view.messages.back();
        return afterStep(false);
    }

    // Every drop the rules accept on the board as it stands.
    std::vector<std::pair<int, int>> dropsTheRulesAccept() const
    {
        std::vector<std::pair<int, int>> drops;
        const SquareTable& t = m_state.table;
        for (int from = 0; from < kBoardCells; ++from) {
            const auto code = static_cast<int>(t.pieceCode[from].numberOrZero());
            if (code == kEmpty)
                continue;
            for (int to = 0; to < kBoardCells; ++to)
                if (colorOf(to) == colorOf(from) &&
                    findMoveRule(colorOf(from), code,
                                 static_cast<int>(t.pieceCode[to].numberOrZero()), colorOf(to)))
                    drops.emplace_back(from, to);
        }
        return drops;
    }

    std::optional<Position> position(std::string& fault) const
    {
        Position p{};
        for (int n = 0; n < kBoardCells; ++n) {
            const Picture* shown = pictureNamed(m_view.shown[static_cast<std::size_t>(n)]);
            if (shown == nullptr) {
                fault = "cell " + std::to_string(n) + " shows \"" +
                        m_view.shown[static_cast<std::size_t>(n)] + "\"";
                return std::nullopt;
            }
            if (m_state.table.pieceCode[static_cast<std::size_t>(n)] !=
                CellValue::fromNumber(shown->pieceCode)) {
                fault = "cell " + std::to_string(n) + " shows " + std::string(shown->file) +
                        " but holds code " +
                        m_state.table.pieceCode[static_cast<std::size_t>(n)].textOrEmpty();
                return std::nullopt;
            }
            const Picture* man = manOf(*shown);
            p[static_cast<std::size_t>(2 * n)] = static_cast<std::uint8_t>(indexOf(*man));
            p[static_cast<std::size_t>(2 * n + 1)] = static_cast<std::uint8_t>(man->pieceCode);
        }
        return p;
    }

    // The board as text, kings as K, for a failure message.
    std::string boardText() const
    {
        std::string text;
        for (int row = 7; row >= 0; --row) {
            for (int column = 0; column < 8; ++column) {
                const Picture* shown =
                    pictureNamed(m_view.shown[static_cast<std::size_t>(8 * row + column)]);
                char c = '?';
                if (shown != nullptr)
                    c = shown->side == Side::None     ? '.'
                        : shown->side == Side::Yellow ? (shown->king ? 'Y' : 'y')
                                                      : (shown->king ? 'W' : 'w');
                text += c;
            }
            text += '\n';
        }
        return text;
    }

private:
    // A step refused with a message: nothing on the board may have changed.
    std::optional<std::string> refusal(const SquareTable& before)
    {
        m_refused = true;
        for (int n = 0; n < kTableEntries; ++n)
            if (m_state.table.pieceCode[n] != before.pieceCode[n] ||
                m_state.table.imageName[n] != before.imageName[n])
                return "a refused step changed cell " + std::to_string(n) + ": " +
                       m_view.messages.back();
        return std::nullopt;
    }

    void note(const std::string& step)
    {
        m_refused = false;
        m_view.forgetCalls();
        if (!m_steps.empty())
            m_steps += ", ";
        m_steps += step;
    }

    std::optional<std::string> afterStep(bool mayBeNew)
    {
        std::string fault;
        const std::optional<Position> now = position(fault);
        if (!now)
            return fault;
        if (!mayBeNew && m_seen.count(*now) == 0)
            return "Cancel Last Move made a board the game has never been in:\n" + boardText();
        m_seen.insert(*now);
        return std::nullopt;
    }

    FileSystem* m_files;
    GameState m_state;
    RecordingView m_view;
    std::set<Position> m_seen;
    std::int64_t m_journalValues = 0;
    std::string m_steps;
    std::int64_t m_cancels = 0;
    std::int64_t m_accepted = 0;
    bool m_faultsExpected = false;
    bool m_refused = false;
};

}  // namespace orvane::test
