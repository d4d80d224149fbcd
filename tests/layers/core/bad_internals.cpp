// Planted: the game reaching past the journal's public headers into how the
// journal starts. Its format is public and may be included.
#include "journal/journal_format.h"
#include "journal/journal_start.h"
