#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <filesystem>

namespace orvane {

// The game's translation and Qt's own (the message box's OK button), in the
// first of the desktop's languages that the game has a translation for.
// English, the language the texts are written in, needs none: a desktop whose
// first language is English keeps them as they are, as does one with no
// language the game knows (LANG=C).
struct PlayersLanguage {
    QTranslator game;
    QTranslator qt;
};

// Where the .qm files are found from the program's folder: beside it (the
// build's bin/ and the Windows folder hold translations/), then the Debian
// package's data folder (lib/games/orvane -> share/games/orvane/translations).
QStringList translationFolders(const std::filesystem::path& programFolder);

// Loads the translations for the first of `languages` (the desktop's, most
// wanted first, as QLocale::uiLanguages lists them) that has one, with the
// usual fallbacks (de_AT finds de). Returns whether one was found. Needs no
// application object: --help is answered with it before there is one.
bool loadPlayersLanguage(PlayersLanguage& language, const std::filesystem::path& programFolder,
                         const QStringList& languages = QLocale::system().uiLanguages());

// Makes the loaded translations the application's; call once the
// application object exists.
void installPlayersLanguage(PlayersLanguage& language);

}  // namespace orvane
