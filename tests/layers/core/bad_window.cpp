// A planted fault for the layering check: the core must not include a window.
#include "ui/board_window.h"
