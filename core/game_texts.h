#pragma once

#include "journal/translatable.h"

namespace orvane {

// Texts players see, kept exactly as the game has always shown them. Some look
// wrong and are not: "While" heads White's column of the score board, the
// cancel refusal says "Posible", and the hidden trace boxes start out holding
// their own names. Players and their habits know these words; do not "fix"
// them. The screens' longer texts sit in each screen's table of labels and
// are kept the same way (double spaces and all). English is the source of
// the translations: theirs may say the same in their own words.
inline constexpr const char* kWhiteColumnCaption =
    ORVANE_TRANSLATABLE("orvane::BoardWindow", "While");
inline constexpr const char* kCancelNotPossible =
    ORVANE_TRANSLATABLE("GameTexts", "Cancel Not Now Posible");
inline constexpr const char* kMoveTraceInitialText = "Text1";
inline constexpr const char* kDropTraceInitialText = "Text2";

}  // namespace orvane
