// A planted fault for the layering check: the core must not include Qt.
#pragma once
#include <QString>
