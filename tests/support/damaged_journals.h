#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orvane::test {

enum class JournalOutcome {
    NothingToCancel,  // fewer than 24 values: the game's own refusal
    Damaged,          // Cancel Last Move is refused with a message naming the file
    Restored,         // both drops of the last pair are taken back
    LineTooLong,      // every reader finds the journal damaged; refused naming the file
};

// One way a journal can lie damaged on disk, after a crash, a full disk or a
// hand edit. Every case starts from the journal of one short game, as lines:
// two seed records, a White move (54 to 45), then two Yellow men moving on B
// squares (9 to 18, then 11 to 20) whose records pair: lines 24..31 and
// 32..39. `damage` turns those lines into the bytes on disk. The core's
// readers, Cancel Last Move and the board window are all tried on the same
// table.
struct JournalDamage {
    using Lines = std::vector<std::string>;
    std::string name;
    std::function<std::string(Lines lines)> damage;
    JournalOutcome expected;
    std::string reason;  // a part of the message, for the refusals that name the file
};

std::vector<JournalDamage> journalDamages();

inline void PrintTo(const JournalDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

}  // namespace orvane::test
