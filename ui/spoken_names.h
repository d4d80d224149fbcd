#pragma once

#include <QString>
#include <string_view>

#include "core/pieces.h"

namespace orvane {

struct BoardControls;

// What a screen reader says for the board window's parts, where the caption
// on screen says too little when read out alone.

// A board cell: its number and what stands on it ("Cell 9: Yellow man"); a
// cell showing no picture is its number alone.
QString spokenCellName(int n, std::string_view imageName = {});

// A tally: whose wins it counts, and how many ("White wins: 2").
QString spokenTallyName(Side side, const QString& count);

// The score board's column caption and Win buttons: "While" over a bare
// number, and two buttons both called "Win", get names that say whose is
// which.
void nameScoreBoard(const BoardControls& controls);

}  // namespace orvane
