#pragma once

#include <QFont>
#include <QString>

namespace orvane {

// A font as the forms name it: family, size in points, style.
QFont designFont(const QString& family, double points, bool bold = false, bool italic = false);

// Maps the forms' Windows font names onto metric-compatible fonts where the
// originals are absent, so every caption keeps the width it was laid out for.
void installFontSubstitutions();

}  // namespace orvane
