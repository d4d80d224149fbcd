// The platform layer may include the standard library and the journal's file
// interface, which it implements.
#pragma once
#include <string>

#include "journal/file_system.h"
