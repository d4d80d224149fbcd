#include "tests/gui_test_support.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <memory>

#include "ui/board_cell.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace orvane::testing {

bool deliverDrag(QWidget* target, const QMimeData* data)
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

bool deliverCellDrag(QWidget* target, int sourceCell)
{
    const std::unique_ptr<QMimeData> data(newCellDragData(sourceCell));
    return deliverDrag(target, data.get());
}

TestApp::TestApp()
{
    state.journalPath = journalFolder.filePath("LastMove.dat").toStdString();
    context.state = &state;
    context.messages = &messages;
    context.programFolder = QCoreApplication::applicationDirPath();
    context.moreSoftwareLink = QStringLiteral("https://orvane.example.org/software");
    context.publisherLink = QStringLiteral("https://orvane.example.org/");
}

}  // namespace orvane::testing
