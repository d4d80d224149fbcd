#pragma once

#include <QFont>
#include <QString>
#include <filesystem>

namespace orvane {

// A font as the forms name it: family, size in points, style.
QFont designFont(const QString& family, double points, bool bold = false, bool italic = false);

// Maps the forms' Windows font names onto metric-compatible fonts where the
// originals are absent, so every caption keeps the width it was laid out for.
void installFontSubstitutions();

// Makes the fonts shipped in the program's fonts folder (the Windows build's
// Liberation faces) available to the game, and when the system's own text
// font is missing (a Windows without its fonts, as a bare Wine), sets the
// game's default font to the shipped sans face instead of whatever face the
// system falls back to. Does nothing where the folder is absent, as in the
// Debian package, which uses the system's Liberation fonts.
void registerShippedFonts(const std::filesystem::path& programFolder);

}  // namespace orvane
