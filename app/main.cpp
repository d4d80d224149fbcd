#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/windowing_failure.h"
#include "core/game_state.h"
#include "core/journal_format.h"
#include "core/journal_start.h"
#include "core/lock_guarded_files.h"
#include "core/messages.h"
#include "platform/desktop_colors.h"
#include "platform/desktop_session.h"
#include "platform/program_starter.h"
#include "platform/registry.h"
#include "platform/system_files.h"
#include "ui/app_context.h"
#include "ui/desktop_identity.h"
#include "ui/fonts.h"
#include "ui/image_loader.h"
#include "ui/journal_location.h"
#include "ui/main_frame.h"
#include "ui/message_sink.h"
#include "ui/players_language.h"
#include "ui/running_copy.h"
#include "ui/wording.h"

int main(int argc, char** argv)
{
    // The player's language, for every text from --help on: found from the
    // program's own folder, before there is an application to install it in.
    const auto programFolder = orvane::programFolder(argc > 0 ? argv[0] : nullptr);
    orvane::PlayersLanguage language;
    if (programFolder)
        orvane::loadPlayersLanguage(language, programFolder.value());

    // --help, --version and a mistyped option are answered without a display.
    const orvane::CommandLineAnswer commandLine =
        orvane::answerCommandLine(argc, argv, &language.game);
    if (!commandLine.startGame)
        return commandLine.exitCode;
    // Started by an installer: the game is the player's, never the installer's.
    if (commandLine.startAsPlayer) {
        const auto started = orvane::startAsPlayer();
        if (!started) {
            std::fprintf(stderr, "orvane: the game could not be started for the player: %s\n",
                         started.failure().reason.c_str());
            return 1;
        }
        if (started.value() == orvane::PlayerStart::StartedElsewhere)
            return 0;
    }
    std::optional<orvane::WindowingFailureAnswer> noWindowing(std::in_place, &language.game);
    QApplication app(argc, argv);
    noWindowing.reset();
    orvane::installPlayersLanguage(language);
    QCoreApplication::setApplicationName(orvane::applicationTitle());
    orvane::nameTheGame();

    // Everything the windows share lives here, for the whole run.
    orvane::GameState state;
    orvane::QtMessageSink messages;
    const std::unique_ptr<orvane::Registry> registry = orvane::systemRegistry();
    const std::unique_ptr<orvane::ProgramStarter> starter = orvane::systemProgramStarter();

    orvane::AppContext context;
    context.state = &state;
    context.messages = &messages;
    context.systemRegistry = registry.get();
    context.starter = starter.get();
    const std::unique_ptr<orvane::FileSystem> files = orvane::systemFiles();
    context.files = files.get();
    context.programFolder = orvane::programFolderAtStart(programFolder, messages);
    orvane::registerShippedFonts(context.programFolder);
    if (const auto color = orvane::workAreaColor())
        context.workAreaColor = QColor(color->red, color->green, color->blue);
    context.moreSoftwareLink = QStringLiteral("https://orvane.example.org/software/");
    context.publisherLink = QStringLiteral("https://orvane.example.org/");
    // Installed under /usr, the game keeps its journal in the user's data
    // folder, root's too, and moves there what an earlier version kept in
    // the program's folder.
    const bool sharedProgramFolder = orvane::isSystemSoftwareFolder(context.programFolder);
    const auto journal = orvane::chooseJournalPlace(*files, context.programFolder,
                                                    orvane::userDataFolder(), sharedProgramFolder);
    if (journal) {
        state.journalPath = journal.value();
    } else {
        state.noJournalReason = journal.failure().reason;
        state.noJournalWords = orvane::reasonOf(journal.failure());
    }

    // One copy of the game per journal: a second start brings the copy that
    // plays with it to the front, or, where that copy cannot be reached, says
    // so; either way it leaves the journal alone. The first mends what a
    // crash left, and from then on writes only while the lock file at the
    // journal is still its own.
    std::filesystem::path journalAsOpened;
    std::unique_ptr<orvane::LockGuardedFiles> journalFiles;
    context.journalFiles = files.get();
    if (!state.journalPath.empty()) {
        const std::filesystem::path former =
            sharedProgramFolder ? orvane::formerJournalIn(*files, context.programFolder)
                                : std::filesystem::path();
        auto start = orvane::startJournal(*files, state.journalPath, former);
        if (!start) {
            const orvane::Failure& refusal = start.failure();
            if (refusal.kind == orvane::Failure::Kind::Busy &&
                orvane::askRunningCopyToComeForward(orvane::journalOfLock(refusal.file),
                                                    refusal.holderProcess))
                return 0;
            messages.showMessage(
                nullptr, QString::fromStdString(orvane::messageFor(
                             orvane::PlayerAction::KeepJournal, refusal, orvane::playersWording)));
            return 1;
        }
        if (const auto& moved = start.value().formerMoved; !moved)
            std::fprintf(stderr,
                         "orvane: the journal %s of an earlier version stays where it is: %s\n",
                         moved.failure().file.string().c_str(), moved.failure().reason.c_str());
        journalAsOpened = start.value().journal;
        journalFiles = std::make_unique<orvane::LockGuardedFiles>(
            *files, std::move(start.value().lock), journalAsOpened);
        context.journalFiles = journalFiles.get();
    }

    orvane::MainFrame frame(context);
    std::unique_ptr<orvane::RunningCopyServer> secondStarts;
    if (journalFiles)
        secondStarts = std::make_unique<orvane::RunningCopyServer>(
            journalAsOpened, [&frame] { frame.comeForward(); });
    frame.showMaximized();
    orvane::endStartupFeedback(frame);
    orvane::showGameIconOnceShown(frame);
    return app.exec();
}
