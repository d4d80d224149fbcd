#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <filesystem>
#include <optional>

namespace orvane {

// A font family as the font database knows it: its name as the database
// spells it, whether its outlines scale (so the system can embolden or slant
// them where the family has no such face), and the faces it has.
struct FontFamily {
    struct Face {
        bool bold = false;
        bool italic = false;
    };
    QString name;
    bool scalable = false;
    QList<Face> faces;
};

// What fonts there are; the real one asks Qt's font database, tests fake it.
class FontCatalogue {
public:
    virtual ~FontCatalogue() = default;
    virtual std::optional<FontFamily> family(const QString& name) const = 0;
};

// The catalogue of the fonts the system and the game's shipped fonts give.
const FontCatalogue& systemFonts();

// The family a form's font is drawn in. The forms name Windows' old faces:
// "MS Sans Serif", a bitmap face that Windows itself draws as "Microsoft
// Sans Serif" (its font substitutes say so), and "Times New Roman". That
// face is taken where it is present and can draw the weight and slant asked
// for (a face of that style, or scalable outlines the system emboldens or
// slants, as Windows does for the one-face Microsoft Sans Serif); otherwise
// the metric-compatible face that stands in for it (Liberation Sans or
// Liberation Serif, which the Windows game ships), so every caption keeps
// the width it was laid out for and bold stays bold. A family nothing
// stands in for is taken as it is named.
QString designFace(const QString& family, bool bold, bool italic,
                   const FontCatalogue& fonts = systemFonts());

// A font as the forms name it: family, size in points, style. Hinted only
// vertically, so letters keep their outlines' spacing at small sizes (fully
// hinted at 8.25 points on Windows, Liberation Sans lost its even spacing
// and much of its bold).
QFont designFont(const QString& family, double points, bool bold = false, bool italic = false);

// Makes the fonts shipped in the program's fonts folder (the Windows build's
// Liberation faces) available to the game, and when the system's own text
// font is missing (a Windows without its fonts, as a bare Wine), sets the
// game's default font (message boxes, menus) to the shipped sans face instead
// of whatever face the system falls back to. Does nothing where the folder
// is absent, as in the Debian package, which uses the system's Liberation
// fonts. Runs before any window is made, whose fonts it decides.
void registerShippedFonts(const std::filesystem::path& programFolder);

}  // namespace orvane
