// Planted: the platform layer reaching into the journal past its file interface.
#include "journal/journal_format.h"
