#include <QApplication>

#include "app/command_line.h"
#include "board/square_table.h"
#include "journal/journal_location.h"
#include "shell/app_context.h"
#include "shell/fonts.h"
#include "shell/mdiform1.h"
#include "shell/message_sink.h"
#include "shell/program_starter.h"
#include "shell/registry.h"

int main(int argc, char** argv)
{
    // --help, --version and a mistyped option are answered without a display.
    if (const std::optional<int> exitCode = orvane::AnswerCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(orvane::ApplicationTitle());
    orvane::InstallFontSubstitutions();

    // Everything the windows share lives here, for the whole run.
    orvane::Module1 state;
    orvane::QtMessageSink messages;
    const std::unique_ptr<orvane::Registry> registry = orvane::SystemRegistry();
    const std::unique_ptr<orvane::ProgramStarter> starter = orvane::SystemProgramStarter();

    orvane::AppContext context;
    context.State = &state;
    context.Messages = &messages;
    context.SystemRegistry = registry.get();
    context.Starter = starter.get();
    context.ProgramFolder = QCoreApplication::applicationDirPath();
    context.MoreSoftwareLink = QStringLiteral("https://orvane.example.org/software/");
    context.PublisherLink = QStringLiteral("https://orvane.example.org/");
    state.JournalPath = orvane::ChooseJournalPath(context.ProgramFolder);

    orvane::MDIForm1 frame(context);
    frame.showMaximized();
    return app.exec();
}
