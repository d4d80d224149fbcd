// The platform layer may include the standard library.
#pragma once
#include <string>
