#include "tests/gui_test_support.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <memory>

#include "board/picture_cell.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace orvane::testing {

bool DeliverDrag(QWidget* target, const QMimeData* data)
{
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool DeliverCellDrag(QWidget* target, int sourceCell)
{
    const std::unique_ptr<QMimeData> data(NewCellDragData(sourceCell));
    return DeliverDrag(target, data.get());
}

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
