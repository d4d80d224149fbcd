#include "ui/message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/app_context.h"

namespace orvane {

void QtMessageSink::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtMessageSink::beep()
{
    QApplication::beep();
}

}  // namespace orvane
