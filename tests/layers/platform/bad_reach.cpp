// Planted: the platform layer reaching into the core past its file interface.
#include "journal/journal_format.h"
