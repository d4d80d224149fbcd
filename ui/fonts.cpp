#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "ui/paths.h"

namespace orvane {

namespace {

// A form's family, the face Windows draws it with, and the face that stands
// in for both with the same widths.
struct FaceChoice {
    const char* design;
    const char* windowsFace;
    const char* standIn;
};
constexpr FaceChoice kFaceChoices[] = {
    {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Times New Roman", "Liberation Serif"},
};

class QtFontCatalogue final : public FontCatalogue {
public:
    std::optional<FontFamily> family(const QString& name) const override
    {
        for (const QString& known : QFontDatabase::families()) {
            if (known.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            FontFamily found;
            found.name = known;
            found.scalable = QFontDatabase::isSmoothlyScalable(known);
            for (const QString& style : QFontDatabase::styles(known))
                found.faces.append(
                    {QFontDatabase::bold(known, style), QFontDatabase::italic(known, style)});
            return found;
        }
        return std::nullopt;
    }
};

// The family's name, where it can draw text of that weight and slant.
std::optional<QString> drawing(const FontCatalogue& fonts, const QString& name, bool bold,
                               bool italic)
{
    const auto family = fonts.family(name);
    if (!family)
        return std::nullopt;
    if (family->scalable)
        return family->name;
    for (const FontFamily::Face& face : family->faces) {
        if (face.bold == bold && face.italic == italic)
            return family->name;
    }
    return std::nullopt;
}

}  // namespace

const FontCatalogue& systemFonts()
{
    static const QtFontCatalogue catalogue;
    return catalogue;
}

QString designFace(const QString& family, bool bold, bool italic, const FontCatalogue& fonts)
{
    for (const FaceChoice& choice : kFaceChoices) {
        if (family.compare(QLatin1String(choice.design), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* face : {choice.windowsFace, choice.standIn}) {
            if (auto name = drawing(fonts, QString::fromLatin1(face), bold, italic))
                return *name;
        }
        return QString::fromLatin1(choice.windowsFace);
    }
    return family;
}

QFont designFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(designFace(family, bold, italic));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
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
    shipped.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(shipped);
}

}  // namespace orvane
