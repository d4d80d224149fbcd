// Planted: the platform layer reaching into the core past its file interface.
#include "core/move_journal.h"
