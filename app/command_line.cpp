#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "ui/app_context.h"
#include "ui/message_sink.h"

namespace orvane {

namespace {

// Options that QGuiApplication, QApplication and the X11 platform plugin read
// from the command line themselves. They take a value unless listed as flags.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowtitle",
                                           "title",
                                           "qwindowicon",
                                           "icon",
                                           "session",
                                           "style",
                                           "stylesheet",
                                           "display",
                                           "name",
                                           "visual",
                                           "ncols",
                                           "cmap",
                                           "im",
                                           "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "testability", "widgetcount",
                                "nograb",  "dograb",      "sync"};

// A text of the command line's answer, translated where `language` has it.
QString text(const QTranslator* language, const char* english)
{
    const QString translated =
        language != nullptr ? language->translate("orvane::CommandLine", english) : QString();
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

QString versionText()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(applicationTitle())
        .arg(ORVANE_VERSION_MAJOR)
        .arg(ORVANE_VERSION_MINOR)
        .arg(ORVANE_VERSION_PATCH);
}

QString helpText(const QTranslator* language, const QString& programName,
                 const QList<QCommandLineOption>& options)
{
    QString help = text(language, QT_TRANSLATE_NOOP("orvane::CommandLine", "Usage: %1 [options]\n"))
                       .arg(programName);
    help += text(language, QT_TRANSLATE_NOOP(
                               "orvane::CommandLine",
                               "Checkers for two people sharing one computer, on both colours of "
                               "squares.\n\nOptions:\n"));
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        help += QStringLiteral("  %1\n      %2\n")
                    .arg(names.join(QStringLiteral(", ")), option.description());
    }
    help += text(
        language,
        QT_TRANSLATE_NOOP("orvane::CommandLine",
                          "\nQt's own options, such as -platform NAME and -style NAME, are "
                          "accepted too.\nSee the manual page orvane(6) for the keys, the mouse "
                          "and the files.\n"));
    return help;
}

}  // namespace

CommandLineAnswer answerCommandLine(const QStringList& arguments, const QTranslator* language)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform, -style): read them so,
    // which also takes -help and -version for the program's own two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        text(language, QT_TRANSLATE_NOOP("orvane::CommandLine", "Show this help and end.")));
    const QCommandLineOption version(
        QStringList{QStringLiteral("v"), QStringLiteral("version")},
        text(language, QT_TRANSLATE_NOOP("orvane::CommandLine",
                                         "Show the program's name and version and end.")));
    const QCommandLineOption asPlayer(
        QStringLiteral("start-as-player"),
        text(language,
             QT_TRANSLATE_NOOP("orvane::CommandLine",
                               "Start the game as the user logged on to the desktop, without the "
                               "administrator rights of the program that starts it (the Windows "
                               "installer's last page does so).")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(asPlayer);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString programName = arguments.isEmpty() ? applicationTitle().toLower()
                                                    : QFileInfo(arguments.first()).fileName();
    CommandLineAnswer answer;
    // What the player typed is quoted as message boxes' texts are logged:
    // control characters escaped, so none reaches the terminal as a command.
    const auto refuse = [&](const QString& reason) {
        answer.startGame = false;
        answer.exitCode = 2;
        answer.error =
            text(language, QT_TRANSLATE_NOOP("orvane::CommandLine",
                                             "%1: %2\nTry '%1 --help' for the options.\n"))
                .arg(terminalSafeLine(programName), terminalSafeLine(reason));
        return answer;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            text(language, QT_TRANSLATE_NOOP("orvane::CommandLine", "unexpected argument '%1'"))
                .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        answer.startGame = false;
        answer.output = helpText(language, programName, {help, version, asPlayer});
    } else if (parser.isSet(version)) {
        answer.startGame = false;
        answer.output = versionText();
    }
    answer.startAsPlayer = answer.startGame && parser.isSet(asPlayer);
    return answer;
}

CommandLineAnswer answerCommandLine(int argc, char** argv, const QTranslator* language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLineAnswer answer = answerCommandLine(arguments, language);
    // An answer that does not reach its reader is an error: a full disk or a
    // closed output must not look like success.
    errno = 0;
    const bool written = answer.output.isEmpty() ||
                         (std::fputs(answer.output.toLocal8Bit().constData(), stdout) >= 0 &&
                          std::fflush(stdout) == 0 && !std::ferror(stdout));
    if (!written) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "orvane: cannot write to standard output: %s\n",
                     std::generic_category().message(error).c_str());
        answer.startGame = false;
        answer.exitCode = 1;
        return answer;
    }
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer;
}

}  // namespace orvane
