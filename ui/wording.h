#pragma once

#include <string>

namespace orvane {

// The core's messages in the player's language: the Wording that the windows
// hand to messageFor, notDurableMessage and pictureMessage. It looks each
// English sentence up in the context "Messages" of the loaded translations;
// a sentence they lack stays English.
std::string playersWording(const char* english);

}  // namespace orvane
