#include "tests/gui_test_support.h"

#include <QCoreApplication>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace orvane::testing {

TestApp::TestApp()
{
    State.JournalPath = JournalFolder.filePath("LastMove.dat").toStdString();
    Context.State = &State;
    Context.Messages = &Messages;
    Context.ProgramFolder = QCoreApplication::applicationDirPath();
    Context.MoreSoftwareLink = QStringLiteral("https://orvane.example.org/software");
    Context.PublisherLink = QStringLiteral("https://orvane.example.org/");
}

}  // namespace orvane::testing
