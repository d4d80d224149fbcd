#include "ui/message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "ui/app_context.h"
#include "ui/child_window.h"

namespace orvane {

void QtMessageSink::showMessage(QWidget* parent, const QString& text)
{
    // Messages quote file names, journal values and the system's words, none
    // of which is markup: the box shows its text as it stands.
    //
    // The box lives on the heap. Should its window be deleted while the box
    // is open, the window deletes it as its child and the pointer says so; it
    // is never deleted twice. The window's frame waits for the box anyway
    // (ChildWindow::afterMessages), because the code that opened the box goes
    // on with the window once the box returns.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    {
        const ChildWindow::OpenBox open(parent, box);
        box->exec();
    }
    delete box.data();
}

void QtMessageSink::beep()
{
    QApplication::beep();
}

}  // namespace orvane
