#pragma once

#include <string>

#include "core/game_texts.h"
#include "core/pieces.h"

namespace orvane {

// What the board window keeps besides the board: the score board's two
// tallies, kept by hand, and the two trace boxes that show what the last drop
// and the last cancel did. It lives as long as the board window: every load of
// the window starts it afresh, and closing the window loses it, while the
// game itself (GameState) lives on.
class BoardSession {
public:
    double wins(Side side) const { return side == Side::White ? m_whiteWins : m_yellowWins; }
    void addWin(Side side) { (side == Side::White ? m_whiteWins : m_yellowWins) += 1; }
    void resetCounter() { m_whiteWins = m_yellowWins = 0; }

    const std::string& moveTrace() const { return m_moveTrace; }
    const std::string& dropTrace() const { return m_dropTrace; }
    void setMoveTrace(std::string text) { m_moveTrace = std::move(text); }
    void setDropTrace(std::string text) { m_dropTrace = std::move(text); }

private:
    double m_whiteWins = 0;
    double m_yellowWins = 0;
    std::string m_moveTrace = kMoveTraceInitialText;
    std::string m_dropTrace = kDropTraceInitialText;
};

}  // namespace orvane
