#include "shell/message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "shell/app_context.h"

namespace orvane {

void QtMessageSink::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtMessageSink::Beep()
{
    QApplication::beep();
}

}  // namespace orvane
