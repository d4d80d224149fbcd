// Planted: the game reaching past the journal's public headers into how the
// journal starts, and past the check by a path from its own folder. Its
// format is public and may be included.
#include "../journal/pending_append.h"
#include "journal/journal_format.h"
#include "journal/journal_start.h"
