// A window that reaches into the program's entry: the check must refuse it.
#include <QWidget>

#include "app/command_line.h"
#include "core/game_state.h"
#include "journal/journal_start.h"
#include "platform/registry.h"
