#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "ui/paths.h"

namespace orvane {

QFont designFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif"});
}

void registerShippedFonts(const std::filesystem::path& programFolder)
{
    if (programFolder.empty())
        return;
    const QDir folder(toText(programFolder / "fonts"));
    bool any = false;
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        any |= QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0;
    if (!any)
        return;
    // The face the system's font really resolves to: another one means the
    // system lacks it and fell back to whatever face it has.
    const QFont systemFont = QApplication::font();
    if (QFontInfo(systemFont).family().compare(systemFont.family(), Qt::CaseInsensitive) == 0)
        return;
    QFont shipped(QStringLiteral("Liberation Sans"));
    shipped.setPointSizeF(systemFont.pointSizeF());
    QApplication::setFont(shipped);
}

}  // namespace orvane
