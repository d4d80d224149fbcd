#include "ui/players_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "ui/paths.h"

namespace orvane {

QStringList translationFolders(const std::filesystem::path& programFolder)
{
    if (programFolder.empty())
        return {};
    return {QDir::cleanPath(toText(programFolder / "translations")),
            QDir::cleanPath(toText(programFolder / "../../../share/games/orvane/translations"))};
}

bool loadPlayersLanguage(PlayersLanguage& language, const std::filesystem::path& programFolder,
                         const QStringList& languages)
{
    const QStringList folders = translationFolders(programFolder);
    for (const QString& name : languages) {
        const QLocale locale(name);
        // The source language, or "C": the texts stay as they are written.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return false;
        for (const QString& folder : folders) {
            if (!language.game.load(locale, QStringLiteral("orvane"), QStringLiteral("_"), folder))
                continue;
            // Qt's own texts: shipped beside ours on Windows, Qt's own folder
            // on Debian (qt6-translations-l10n).
            if (!language.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
                (void)language.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

void installPlayersLanguage(PlayersLanguage& language)
{
    if (!language.qt.isEmpty())
        QCoreApplication::installTranslator(&language.qt);
    if (!language.game.isEmpty())
        QCoreApplication::installTranslator(&language.game);
}

}  // namespace orvane
