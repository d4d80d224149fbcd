#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The colour the system paints behind the child windows of a program's main
// frame, where the system keeps one: on Windows the application workspace
// colour of the player's colour scheme. Nothing elsewhere; the desktop's
// palette then decides, as for every other colour.
std::optional<RgbColor> workAreaColor();

}  // namespace orvane
