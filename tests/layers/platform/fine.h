// The platform layer may include the standard library and the core's file
// interface, which it implements.
#pragma once
#include <string>

#include "journal/file_system.h"
