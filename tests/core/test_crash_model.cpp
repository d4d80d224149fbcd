// Crashes and power cuts at every moment of long random games, on a fake disk
// that keeps only what was synced. After every file operation of the game
// (and of the start routine that mends what an earlier crash left), each state
// a crash may leave is started again the way the program starts, and then:
//  - the journal is byte for byte the journal before the interrupted game
//    action or the one after it, and once an action is done, the one after it;
//  - no new journal of an interrupted Start Game is left beside it;
//  - Cancel Last Move and Start Game work on it without a word, and every
//    record Cancel Last Move restores is one the game wrote.
// Each game after the first starts on what a crash in the game before left, a
// torn last record with its lock file's note or a leftover new journal, so
// the settling and the clean-up are crashed into as well.
//
// A crash state holds what the disk kept of the lock file too, where a drop
// notes its append before writing it: the start settles only what that note
// names. Journals made by hand, no crash of the game's, are never changed.
//
// The same walk on a disk that ignores one kind of sync must find a crash that
// breaks those promises: that shows each sync is needed and that the model
// would see its loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/game_journal.h"
#include "core/game_texts.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_start.h"
#include "journal/journal_writer.h"
#include "journal/lock_guarded_files.h"
#include "tests/support/crash_files.h"
#include "tests/support/game_walk.h"
#include "tests/support/recording_view.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = "/game";
const fs::path kJournal = "/game/LastMove.dat";

// What a journal held: its bytes, or nothing when there was none.
using JournalBytes = std::optional<std::string>;

// The bytes as a report shows them: CR, LF and NUL spelt out.
std::string shown(std::string_view bytes)
{
    std::string text;
    for (char c : bytes) {
        if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\0')
            text += "\\0";
        else
            text += c;
    }
    return text;
}

std::string describe(const JournalBytes& journal)
{
    if (!journal)
        return "no journal";
    if (journal->empty())
        return "an empty journal";
    const std::string& bytes = *journal;
    std::size_t lines = 0;
    std::size_t recordEnd = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && ++lines % kRecordFields == 0)
            recordEnd = i + 1;
    std::string text = std::to_string(bytes.size()) + " bytes, " +
                       std::to_string(lines / kRecordFields) + " whole record(s)";
    if (recordEnd < bytes.size())
        text += " and then \"" + shown(std::string_view(bytes).substr(recordEnd, 80)) + "\"" +
                (bytes.size() - recordEnd > 80 ? "..." : "");
    else
        text += ", the last \"" +
                shown(std::string_view(bytes).substr(bytes.size() > 40 ? bytes.size() - 40 : 0)) +
                "\"";
    return text;
}

// The whole records of a journal, each with its line ends.
std::vector<std::string> recordsOf(std::string_view bytes)
{
    std::vector<std::string> records;
    std::size_t start = 0;
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && ++lines % kRecordFields == 0) {
            records.emplace_back(bytes.substr(start, i + 1 - start));
            start = i + 1;
        }
    return records;
}

// Whether a journal a restart found is `expected` as the reading rules take
// it: the same bytes, or the same but for the last line end and the space
// before it (" \r\n", "\r\n" or "\n" missing), which a crash in the last bytes
// of an append leaves. That journal reads as the same records, and the start
// keeps it.
bool readsAs(const JournalBytes& found, const JournalBytes& expected)
{
    if (found == expected)
        return true;
    if (!found || !expected || found->size() >= expected->size() ||
        expected->size() - found->size() > 3)
        return false;
    const std::string_view cut = std::string_view(*expected).substr(found->size());
    const std::string_view lineEnd = " \r\n";
    return expected->compare(0, found->size(), *found) == 0 &&
           lineEnd.substr(lineEnd.size() - cut.size()) == cut;
}

bool notDurable(const RecordingView& view)
{
    return !view.notDurable.empty();
}

bool isLeftover(const std::string& name)
{
    const std::string prefix = std::string(kJournalFileName) + kNewJournalInfix;
    return name.rfind(prefix, 0) == 0;
}

struct Figures {
    std::int64_t games = 0;
    std::int64_t actions = 0;
    std::int64_t operations = 0;
    std::int64_t crashPoints = 0;  // operations after which crash states were tried
    std::int64_t crashStates = 0;
    std::int64_t tornTailsMended = 0;
    std::int64_t leftoversRemoved = 0;
    std::int64_t gamesOnATornTail = 0;
    std::int64_t gamesOnALeftover = 0;
    std::int64_t failedFileSyncs = 0;
    std::int64_t failedFolderSyncs = 0;
    std::int64_t failedCutBacks = 0;
    std::int64_t refusals = 0;
};

// What Cancel Last Move and Start Game did on a journal after a restart.
struct Play {
    std::optional<std::string> fault;
    std::vector<std::string> restored;  // the records Cancel Last Move restored
};

// Cancel Last Move, then Start Game, as the program started again would.
Play playOn(CrashFiles& files, std::unique_ptr<FileLock> lock)
{
    Play play;
    LockGuardedFiles locked(files, std::move(lock), kJournal);
    GameState state;
    state.journal.path = kJournal;
    RecordingView view;
    loadBoard(state, view);
    cancelLastMove(state, view, locked);
    if (!view.messages.empty() && view.messages.back() != kCancelNotPossible) {
        play.fault = "Cancel Last Move said: " + view.messages.back();
        return play;
    }
    if (state.cancelMemory.lastClick) {
        // The board shows the record restored last: the earlier one of a pair.
        play.restored.push_back(encodeRecord(
            recordOf(state.table, state.fromSquare, state.fromSquare, state.toSquare)));
        if (state.cancelMemory.lastClick->paired) {
            const auto tail = readJournalTail(locked, kJournal, kRecordFields);
            if (!tail) {
                play.fault = "the journal could not be read: " + tail.failure().reason;
                return play;
            }
            MoveRecord last;
            std::copy(tail.value().last.begin(), tail.value().last.end(), last.begin());
            play.restored.push_back(encodeRecord(last));
        }
    }

    view.forgetCalls();
    if (!startGame(state, view, locked) || !view.messages.empty()) {
        play.fault = "Start Game said: " +
                     (view.messages.empty() ? std::string("nothing") : view.messages.back());
        return play;
    }
    const auto fresh = readJournalTail(locked, kJournal, 1);
    if (!fresh)
        play.fault = "the new journal could not be read: " + fresh.failure().reason;
    else if (fresh.value().count != 2 * kRecordFields)
        play.fault =
            "Start Game left a journal of " + std::to_string(fresh.value().count) + " values";
    return play;
}

// What the program found and did when started again on what a crash left.
struct Restart {
    JournalBytes journal;  // after the start routine
    std::optional<std::string> fault;
    const Play* play = nullptr;
};

// The start routine, then Cancel Last Move and Start Game. What those two do
// depends on the journal alone (the start routine leaves nothing else beside
// it but the lock file), so `played` keeps what they did on each journal.
Restart restartOn(CrashFiles& files, std::map<JournalBytes, Play>& played)
{
    Restart restart;
    Result<JournalStart> started = startJournal(files, kJournal);
    if (!started) {
        restart.fault = "the restart was refused: " + started.failure().reason;
        return restart;
    }
    JournalStart& start = started.value();
    restart.journal = files.liveBytes(kJournal);
    for (const std::string& name : files.names(kFolder))
        if (isLeftover(name)) {
            restart.fault = "the restart left " + name + " beside the journal";
            return restart;
        }
    auto known = played.find(restart.journal);
    if (known == played.end()) {
        if (played.size() > 16)
            played.clear();
        known = played.emplace(restart.journal, playOn(files, std::move(start.lock))).first;
    }
    restart.play = &known->second;
    restart.fault = restart.play->fault;
    return restart;
}

// Random games on the fake disk, crashed into after every operation. Stops at
// the first crash state that breaks the promises.
class CrashWalk {
public:
    CrashWalk(IgnoredSync ignored, unsigned seed, bool faults = false)
        : m_random(seed), m_faults(faults)
    {
        m_disk.addFolder(kFolder);
        m_disk.ignoreSyncs(ignored);
    }

    const Figures& figures() const { return m_figures; }
    const std::optional<std::string>& firstBreak() const { return m_break; }
    CrashFiles& disk() { return m_disk; }

    // Crash into every operation on the disk from now on.
    void watch()
    {
        m_disk.onOperation([this](const CrashFiles& now) { atOperation(now); });
    }

    void run(int games, int stepsPerGame)
    {
        for (int game = 0; game < games && !m_break; ++game) {
            // The power went: this game starts on what that crash left.
            if (game > 0)
                m_disk = nextStart();
            playGame(stepsPerGame);
        }
    }

    // One game action, and the crashes into it.
    template <class Action>
    void act(const std::string& name, Action action)
    {
        m_action = name + " (game " + std::to_string(m_figures.games) + ", step " +
                   std::to_string(m_step) + ")";
        m_actionJournals.clear();
        m_actionRestored.clear();
        const JournalBytes before = m_disk.liveBytes(kJournal);
        // A journal the last refused record was left in is cut back by the
        // next drop: the journal before that record is the game's story too.
        std::set<JournalBytes> alsoFine = m_notDurable;
        if (m_walk && m_walk->state().journal.cutBackTo && before)
            alsoFine.insert(before->substr(0, *m_walk->state().journal.cutBackTo));
        const std::string armed = m_armed;
        m_armed.clear();
        // -1: no cut back was pending (a plain value: g++ 12 wrongly warns
        // that an optional copied here may be used uninitialised).
        const std::int64_t cutBefore =
            m_walk ? m_walk->state().journal.cutBackTo.value_or(-1) : std::int64_t{-1};
        if (auto fault = action()) {
            found("the game itself, at " + name + armed + ": " + *fault);
            return;
        }
        m_disk.disarm();
        ++m_figures.actions;
        const JournalBytes after = m_disk.liveBytes(kJournal);
        // Done but not made durable: until the folder is synced, a power cut
        // may bring back the journal from before, as the player was told.
        if (m_walk && notDurable(m_walk->view())) {
            alsoFine.insert(before);
            m_notDurable.insert(alsoFine.begin(), alsoFine.end());
        }
        if (auto untold = storyBroken(before, after, cutBefore))
            return found("the game itself, at " + name + armed + ": " + *untold);
        if (m_walk && m_walk->refused()) {
            ++m_figures.refusals;
            // A record the disk refused to sync may still reach it: after a
            // power cut the journal may hold it. It describes the board as it
            // still is, so taking it back changes nothing.
            const std::string refusedRecord =
                encodeRecord(recordOf(m_walk->state().table, m_walk->state().fromSquare,
                                      m_walk->state().fromSquare, m_walk->state().toSquare));
            for (const JournalBytes& journal : {before, after})
                if (journal)
                    alsoFine.insert(*journal + refusedRecord);
        }
        noteWritten(before, after);
        for (const JournalBytes& fine : alsoFine)
            noteWritten(before, fine);
        if (m_break)
            return;
        for (const auto& [journal, where] : m_actionJournals)
            if (!readsAs(journal, before) && !readsAs(journal, after) &&
                std::none_of(alsoFine.begin(), alsoFine.end(),
                             [&](const JournalBytes& fine) { return readsAs(journal, fine); }))
                return found(where + ": after the restart the journal holds " + describe(journal) +
                             "; before " + name + " it held " + describe(before) +
                             ", and after it " + describe(after));
        for (const auto& [record, where] : m_actionRestored)
            if (m_written.count(record) == 0)
                return found(where +
                             ": Cancel Last Move restored a record the game never "
                             "wrote: \"" +
                             shown(record) + "\"");
        // A crash once the action is done keeps all of it.
        if (m_disk.changeCount() != m_evaluatedAt)
            evaluate(m_disk);
        // A refused action left nothing it must keep: the record it could not
        // sync (nor cut back) may or may not be on the disk. One done but not
        // made durable said so: a crash may take it back.
        const bool refused = m_walk && (m_walk->refused() || notDurable(m_walk->view()));
        for (const auto& [journal, state] : m_lastJournals)
            if (!readsAs(journal, after) && !(refused && readsAs(journal, before)) &&
                std::none_of(alsoFine.begin(), alsoFine.end(),
                             [&](const JournalBytes& fine) { return readsAs(journal, fine); }))
                return found("a crash once " + m_action +
                             " was done (its last operation: " + m_disk.lastOperation() +
                             "), leaving: " + state + ": after the restart the journal holds " +
                             describe(journal) + ", but " + name + " had left " + describe(after));
        if (!m_disk.hasPendingEntries(kFolder))
            m_notDurable.clear();
    }

private:
    // After a drop or Start Game on a failing disk: a refusal changed nothing
    // in the journal but to cut an unfinished record the game knew of, or left
    // there a record it could not cut back, which the game remembers; no
    // record ever follows a record left unfinished.
    std::optional<std::string> storyBroken(const JournalBytes& before, const JournalBytes& after,
                                           std::int64_t cutBefore)
    {
        if (!m_faults || !m_walk)
            return std::nullopt;
        const std::optional<std::int64_t> cut = m_walk->state().journal.cutBackTo;
        const bool cutAsKnown = cutBefore >= 0 && before && after &&
                                *after == before->substr(0, static_cast<std::size_t>(cutBefore));
        const bool leftUnfinished = cut && before && after &&
                                    static_cast<std::int64_t>(before->size()) == *cut &&
                                    after->compare(0, before->size(), *before) == 0;
        if (m_walk->refused() && after != before && !cutAsKnown && !leftUnfinished)
            return "it was refused, yet the journal went from " + describe(before) + " to " +
                   describe(after);
        if (!cut && after && !after->empty() &&
            (after->back() != '\n' ||
             std::count(after->begin(), after->end(), '\n') % kRecordFields != 0))
            return "the journal ends in an unfinished record the game does not know of: " +
                   describe(after);
        return std::nullopt;
    }

    // Now and then the next action meets a disk that fails a call.
    void maybeArmAFault()
    {
        if (!m_faults || std::uniform_int_distribution<int>(0, 9)(m_random) != 0)
            return;
        switch (std::uniform_int_distribution<int>(0, 2)(m_random)) {
            case 0:
                m_disk.failNext(FailedCall::FileSync);
                m_armed = " (a file's sync fails)";
                ++m_figures.failedFileSyncs;
                break;
            case 1:
                m_disk.failNext(FailedCall::FolderSync);
                m_armed = " (a folder's sync fails)";
                ++m_figures.failedFolderSyncs;
                break;
            case 2:
                m_disk.failNext(FailedCall::FileSync);
                m_disk.failNext(FailedCall::CutBack);
                m_armed = " (a file's sync and its cut back fail)";
                ++m_figures.failedCutBacks;
                break;
        }
    }

    void playGame(int steps)
    {
        ++m_figures.games;
        m_notDurable.clear();
        m_tornTail.reset();
        m_leftover.reset();
        m_tornTailsSeen = 0;
        m_leftoversSeen = 0;
        watch();

        m_step = 0;
        // What the start changed: a torn tail cut back shortens the journal.
        const auto leftovers = [this] {
            const std::vector<std::string> names = m_disk.names(kFolder);
            return std::count_if(names.begin(), names.end(), isLeftover);
        };
        const std::size_t bytesBefore = m_disk.liveBytes(kJournal).value_or("").size();
        const auto leftoversBefore = leftovers();
        std::optional<JournalStart> start;
        act("the start routine", [&]() -> std::optional<std::string> {
            Result<JournalStart> started = startJournal(m_disk, kJournal);
            if (!started)
                return "the start routine refused: " + started.failure().reason;
            start = std::move(started.value());
            return std::nullopt;
        });
        if (m_break)
            return;
        m_figures.tornTailsMended += m_disk.liveBytes(kJournal).value_or("").size() < bytesBefore;
        m_figures.leftoversRemoved += leftoversBefore - leftovers();

        LockGuardedFiles files(m_disk, std::move(start->lock), start->journal);
        GameWalk walk(kJournal, files);
        walk.expectFaults(m_faults);
        m_walk = &walk;
        act("Start Game", [&] { return walk.startGame(); });

        std::discrete_distribution<int> kind({55, 10, 8, 25, 2});
        std::uniform_int_distribution<int> cell(0, kBoardCells - 1);
        std::uniform_int_distribution<int> clicks(1, 3);
        for (m_step = 1; m_step <= steps && !m_break; ++m_step) {
            maybeArmAFault();
            switch (kind(m_random)) {
                case 0:
                    playAcceptedDrop(walk);
                    break;
                case 1: {
                    const int from = cell(m_random);
                    const int to = cell(m_random);
                    act("drop " + std::to_string(from) + "->" + std::to_string(to),
                        [&] { return walk.drop(from, to); });
                    break;
                }
                case 2: {
                    const int n = cell(m_random);
                    act("drop " + std::to_string(n) + "->" + std::to_string(n),
                        [&] { return walk.drop(n, n); });
                    break;
                }
                case 3:
                    for (int click = clicks(m_random); click > 0 && !m_break; --click)
                        act("Cancel Last Move", [&] { return walk.cancel(); });
                    break;
                case 4:
                    act("Start Game", [&] { return walk.startGame(); });
                    break;
            }
        }
        m_disk.onOperation(nullptr);
        m_disk.disarm();
        m_walk = nullptr;
    }

    void playAcceptedDrop(GameWalk& walk)
    {
        const auto drops = walk.dropsTheRulesAccept();
        if (drops.empty())
            return;
        const auto [from, to] = drops[m_random() % drops.size()];
        act("drop " + std::to_string(from) + "->" + std::to_string(to),
            [&] { return walk.drop(from, to); });
    }

    void atOperation(const CrashFiles& now)
    {
        ++m_figures.operations;
        if (!m_break && now.changeCount() != m_evaluatedAt)
            evaluate(now);
    }

    void evaluate(const CrashFiles& now)
    {
        ++m_figures.crashPoints;
        m_evaluatedAt = now.changeCount();
        m_lastJournals.clear();
        for (CrashState& state : now.crashStates()) {
            ++m_figures.crashStates;
            const std::string where = "a crash after operation " + now.lastOperation() + " of " +
                                      m_action + ", leaving: " + state.description;
            keepAsNextStart(state);
            const Restart restart = restartOn(state.files, m_played);
            if (restart.fault)
                return found(where + ": " + *restart.fault);
            m_lastJournals.emplace(restart.journal, state.description);
            m_actionJournals.emplace(restart.journal, where);
            for (const std::string& record : restart.play->restored)
                m_actionRestored.emplace(record, where);
        }
    }

    // Keeps, at random, one crash state with a torn journal and one with a
    // leftover new journal, for the next game to start on.
    void keepAsNextStart(const CrashState& state)
    {
        const JournalBytes journal = state.files.liveBytes(kJournal);
        const bool torn = journal && !journal->empty() &&
                          (journal->back() != '\n' ||
                           std::count(journal->begin(), journal->end(), '\n') % kRecordFields != 0);
        const auto names = state.files.names(kFolder);
        const bool leftover = std::any_of(names.begin(), names.end(), isLeftover);
        if (torn && std::uniform_int_distribution<int>(0, m_tornTailsSeen++)(m_random) == 0)
            m_tornTail = state.files;
        if (leftover && std::uniform_int_distribution<int>(0, m_leftoversSeen++)(m_random) == 0)
            m_leftover = state.files;
    }

    // Games take turns to start on a torn journal and on a leftover.
    CrashFiles nextStart()
    {
        const bool wantTorn = m_figures.games % 2 == 1;
        if (m_tornTail && (wantTorn || !m_leftover)) {
            ++m_figures.gamesOnATornTail;
            return *m_tornTail;
        }
        if (m_leftover) {
            ++m_figures.gamesOnALeftover;
            return *m_leftover;
        }
        return m_disk.crashStates().front().files;
    }

    // Every record in the journal the action left is one the game wrote.
    void noteWritten(const JournalBytes& before, const JournalBytes& after)
    {
        if (!after)
            return;
        std::string_view added = *after;
        if (before && added.substr(0, before->size()) == *before)
            added.remove_prefix(before->size());
        for (std::string& record : recordsOf(added))
            m_written.insert(std::move(record));
    }

    void found(const std::string& what)
    {
        if (!m_break)
            m_break = what;
    }

    CrashFiles m_disk;
    std::mt19937 m_random;
    bool m_faults = false;
    GameWalk* m_walk = nullptr;
    std::string m_armed;
    // Journals a power cut may still bring back after an action done but not
    // made durable, until the folder is synced.
    std::set<JournalBytes> m_notDurable;
    Figures m_figures;
    std::optional<std::string> m_break;
    std::set<std::string> m_written;

    int m_step = 0;
    std::string m_action;
    std::int64_t m_evaluatedAt = -1;
    // The journals restarts found, each with the first crash that left it:
    // over the action going on, and at the last crash point (with the state).
    std::map<JournalBytes, std::string> m_actionJournals;
    std::map<JournalBytes, std::string> m_lastJournals;
    std::map<JournalBytes, Play> m_played;
    std::map<std::string, std::string> m_actionRestored;

    std::optional<CrashFiles> m_tornTail;
    std::optional<CrashFiles> m_leftover;
    int m_tornTailsSeen = 0;
    int m_leftoversSeen = 0;
};

void report(const Figures& figures)
{
    std::ostringstream text;
    text << figures.games << " games, " << figures.actions << " game actions, "
         << figures.operations << " file operations, crashed after " << figures.crashPoints
         << " of them (the others changed nothing a crash keeps), " << figures.crashStates
         << " crash states restarted; " << figures.gamesOnATornTail
         << " games started on a torn journal and " << figures.gamesOnALeftover
         << " on a leftover new journal; the start routine mended " << figures.tornTailsMended
         << " torn tails and removed " << figures.leftoversRemoved << " leftovers";
    if (figures.failedFileSyncs + figures.failedFolderSyncs + figures.failedCutBacks > 0)
        text << "; failed " << figures.failedFileSyncs << " file syncs, "
             << figures.failedFolderSyncs << " folder syncs and " << figures.failedCutBacks
             << " syncs with their cut backs, and the game refused " << figures.refusals
             << " actions";
    std::cout << "[ crash model ] " << text.str() << '\n';
    ::testing::Test::RecordProperty("games", static_cast<int>(figures.games));
    ::testing::Test::RecordProperty("operations", static_cast<int>(figures.operations));
    ::testing::Test::RecordProperty("crash_points", static_cast<int>(figures.crashPoints));
    ::testing::Test::RecordProperty("crash_states", static_cast<int>(figures.crashStates));
}

constexpr int kGames = 12;
constexpr int kStepsPerGame = 250;
constexpr unsigned kSeed = 20240611;

TEST(CrashModel, EveryCrashLeavesTheJournalBeforeOrAfterTheAction)
{
    CrashWalk walk(IgnoredSync::None, kSeed);
    walk.run(kGames, kStepsPerGame);
    report(walk.figures());
    EXPECT_FALSE(walk.firstBreak()) << *walk.firstBreak();
    EXPECT_GT(walk.figures().tornTailsMended, 0);
    EXPECT_GT(walk.figures().leftoversRemoved, 0);
}

// The same walk on a disk that now and then fails a file's sync, a folder's
// sync after a rename, or a sync and then the cut back that follows it. Each
// refusal leaves the board and the journal as they were (or, when the cut back
// failed, the record the game remembers and cuts before the next one); an
// action done but not made durable is on the board and in the journal; and
// every crash still leaves a journal the game told the truth about.
TEST(CrashModel, FailingCallsChangeNothingTheGameDoesNotTell)
{
    CrashWalk walk(IgnoredSync::None, kSeed + 1, true);
    walk.run(kGames, kStepsPerGame);
    report(walk.figures());
    EXPECT_FALSE(walk.firstBreak()) << *walk.firstBreak();
    EXPECT_GT(walk.figures().refusals, 0);
    EXPECT_GT(walk.figures().failedFolderSyncs, 0);
    EXPECT_GT(walk.figures().failedCutBacks, 0);
}

// A drop after the journal was deleted by hand makes a new one in place, with
// no rename: a crash before its sync can leave an empty journal, or one torn
// record or NUL bytes, which the start routine does not mend (it mends only
// after two whole records). Off until the journal code keeps this case whole.
TEST(CrashModel, ADropMakesTheJournalAgain)
{
    CrashWalk crashes(IgnoredSync::None, kSeed);
    CrashFiles& disk = crashes.disk();
    GameWalk walk(kJournal, disk);
    ASSERT_FALSE(walk.startGame());
    GameState state = walk.state();
    RecordingView view = walk.view();
    const auto drops = walk.dropsTheRulesAccept();
    ASSERT_FALSE(drops.empty());
    ASSERT_TRUE(succeeded(disk.remove(kJournal)));
    ASSERT_TRUE(succeeded(disk.syncFolder(kFolder)));

    crashes.watch();
    crashes.act("a drop with no journal", [&]() -> std::optional<std::string> {
        if (!handleDrop(state, view, disk, drops[0].second, drops[0].first))
            return "the drop was refused";
        if (!view.messages.empty())
            return "the drop said: " + view.messages.back();
        return std::nullopt;
    });
    report(crashes.figures());
    EXPECT_FALSE(crashes.firstBreak()) << *crashes.firstBreak();
}

// The first start on a journal with no lock file beside it makes one, and the
// first drop after it notes its append there: a crash at any moment of that
// start or that drop leaves the journal before or after the drop, so the
// lock file's name reaches the disk before the note counts on it.
TEST(CrashModel, TheFirstDropAfterTheLockFileIsMadeIsKeptWholeOrNotAtAll)
{
    CrashWalk crashes(IgnoredSync::None, kSeed);
    CrashFiles& disk = crashes.disk();
    GameWalk walk(kJournal, disk);
    ASSERT_FALSE(walk.startGame());
    ASSERT_TRUE(disk.names(kFolder) == std::vector<std::string>{kJournalFileName});
    GameState state = walk.state();
    RecordingView view = walk.view();
    const auto drops = walk.dropsTheRulesAccept();
    ASSERT_FALSE(drops.empty());

    crashes.watch();
    std::optional<JournalStart> start;
    crashes.act("the first start", [&]() -> std::optional<std::string> {
        Result<JournalStart> started = startJournal(disk, kJournal);
        if (!started)
            return "the start refused: " + started.failure().reason;
        start = std::move(started.value());
        return std::nullopt;
    });
    ASSERT_TRUE(start);
    LockGuardedFiles files(disk, std::move(start->lock), start->journal);
    crashes.act("the first drop", [&]() -> std::optional<std::string> {
        if (!handleDrop(state, view, files, drops[0].second, drops[0].first))
            return "the drop was refused";
        if (!view.messages.empty())
            return "the drop said: " + view.messages.back();
        return std::nullopt;
    });
    disk.onOperation(nullptr);
    report(crashes.figures());
    EXPECT_FALSE(crashes.firstBreak()) << *crashes.firstBreak();
}

// Journals no crash of the game left, made by hand while no copy played (the
// lock file as a game that ended left it): the start leaves each byte for
// byte, and so does every restart after a crash at any operation of that
// start; Cancel Last Move then refuses each with a message naming the
// journal. Among them the journal of a shifted middle: a game of captures
// with four lines of its third record deleted and a legal-looking fragment
// at its end, whose groups of eight lines all pass the record checks.
TEST(CrashModel, AHandMadeJournalIsNeverChangedByTheStart)
{
    const auto crLf = [](std::initializer_list<const char*> values) {
        std::string text;
        for (const char* value : values)
            text += std::string(value) + "\r\n";
        return text;
    };
    const std::string seed = crLf({" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "});
    const std::string first =
        crLf({" 9 ", "YellowB.bmp", " 5 ", " 1 ", " 18 ", "WhiteB.bmp", " 5 ", " 2 "});
    const std::string second =
        crLf({" 27 ", "YellowB.bmp", " 5 ", " 1 ", " 36 ", "WhiteB.bmp", " 5 ", " 2 "});
    const std::string third =
        crLf({" 18 ", "YellowB.bmp", " 5 ", " 1 ", " 27 ", "board3.bmp", " 5 ", " 0 "});
    const std::string firstFour = crLf({" 9 ", "YellowB.bmp", " 5 ", " 1 "});
    const std::string game = seed + seed + first + second;
    const std::vector<std::pair<const char*, std::string>> journals = {
        {"a shifted middle with a legal-looking tail",
         seed + seed + first.substr(firstFour.size()) + second + third + " 2"},
        {"three lines of a record", game + crLf({" 54 ", "WhiteB.bmp", " 5 "})},
        {"a last line no game writes", game + third.substr(0, third.size() - 2) + " 9"},
        {"NUL bytes after the last record", game + std::string(40, '\0')},
        {"half a record missing in the middle", seed + seed + firstFour + second + " 1"},
    };
    for (const auto& [name, made] : journals) {
        SCOPED_TRACE(name);
        CrashFiles disk;
        disk.addFolder(kFolder);
        {
            // A game played and ended on this disk: its lock file is there.
            Result<JournalStart> played = startJournal(disk, kJournal);
            ASSERT_TRUE(succeeded(played));
            LockGuardedFiles files(disk, std::move(played->lock), played->journal);
            GameWalk walk(kJournal, files);
            ASSERT_FALSE(walk.startGame());
            ASSERT_FALSE(walk.acceptedDrop(7));
        }
        ASSERT_TRUE(succeeded(disk.remove(kJournal)));
        {
            auto written = disk.open(kJournal, OpenMode::CreateNew);
            ASSERT_TRUE(succeeded(written));
            ASSERT_TRUE(succeeded(written.value()->writeAll(made)));
            ASSERT_TRUE(succeeded(written.value()->sync()));
        }
        ASSERT_TRUE(succeeded(disk.syncFolder(kFolder)));

        std::vector<std::string> changed;
        disk.onOperation([&](const CrashFiles& now) {
            for (CrashState& state : now.crashStates()) {
                Result<JournalStart> again = startJournal(state.files, kJournal);
                if (!again || state.files.liveBytes(kJournal) != made)
                    changed.push_back(now.lastOperation() + ", leaving: " + state.description);
            }
        });
        Result<JournalStart> start = startJournal(disk, kJournal);
        disk.onOperation(nullptr);
        ASSERT_TRUE(succeeded(start));
        EXPECT_EQ(disk.liveBytes(kJournal), made);
        EXPECT_EQ(changed, std::vector<std::string>{});

        LockGuardedFiles files(disk, std::move(start->lock), start->journal);
        GameState state;
        state.journal.path = kJournal;
        RecordingView view;
        loadBoard(state, view);
        cancelLastMove(state, view, files);
        ASSERT_EQ(view.failures.size(), 1u);
        EXPECT_EQ(view.failures[0].first, PlayerAction::TakeBackMove);
        EXPECT_EQ(view.failures[0].second.file, kJournal);
        EXPECT_EQ(disk.liveBytes(kJournal), made);
    }
}

struct Ignored {
    const char* name;
    IgnoredSync sync;
};

void PrintTo(const Ignored& ignored, std::ostream* out)
{
    *out << ignored.name;
}

class CrashModelWithoutSync : public ::testing::TestWithParam<Ignored> {};

// Each sync the journal code makes is needed: without it some crash loses a
// move or leaves a journal the game cannot use.
TEST_P(CrashModelWithoutSync, SomeCrashBreaksTheJournal)
{
    CrashWalk walk(GetParam().sync, kSeed);
    walk.run(kGames, kStepsPerGame);
    report(walk.figures());
    ASSERT_TRUE(walk.firstBreak())
        << "no crash state broke the journal with " << GetParam().name << " ignored";
    std::cout << "[ crash model ] with " << GetParam().name
              << " ignored, the first break: " << *walk.firstBreak() << '\n';
    RecordProperty("first_break", *walk.firstBreak());
}

INSTANTIATE_TEST_SUITE_P(Syncs, CrashModelWithoutSync,
                         ::testing::Values(Ignored{"AppendedFileSyncs", IgnoredSync::AppendedFiles},
                                           Ignored{"CreatedFileSyncs", IgnoredSync::CreatedFiles},
                                           Ignored{"FolderSyncs", IgnoredSync::Folders},
                                           Ignored{"LockNoteSyncs", IgnoredSync::LockNotes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::test
