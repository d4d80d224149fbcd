// Planted: the journal reaching up into the game it serves.
#include "core/game_state.h"
