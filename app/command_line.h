#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTranslator;

namespace orvane {

// What the command line asks of a run, decided before any window or journal
// exists: start the game, or answer and end.
struct CommandLineAnswer {
    bool startGame = true;
    // --start-as-player: the game is started for the player who is logged on,
    // not with the rights of the program that started it (an installer's).
    bool startAsPlayer = false;
    int exitCode = 0;
    QString output;  // for standard output (--help, --version)
    QString error;   // for standard error (an unknown option, a missing value)
};

// The program's options, --help, --version and --start-as-player, beside Qt's own (-platform,
// -style, ...), which are accepted here and left for QApplication to read.
// arguments[0] is the program's name. The answer is in the language of
// `language` (there is no application object yet to install it in), English
// without one.
CommandLineAnswer answerCommandLine(const QStringList& arguments,
                                    const QTranslator* language = nullptr);

// Reads argv without a QApplication (so without a display) and prints the
// answer. The exit code when the run should end there; startGame and
// startAsPlayer say how it goes on otherwise.
CommandLineAnswer answerCommandLine(int argc, char** argv, const QTranslator* language = nullptr);

}  // namespace orvane
