// Planted: the platform layer reaching into the core past its file interface.
#include "core/journal_format.h"
