#include "ui/message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

#include "ui/app_context.h"
#include "ui/child_window.h"

namespace orvane {

QString messageLogLine(const QString& text)
{
    return QStringLiteral("orvane: ") + terminalSafeLine(text);
}

QString terminalSafeLine(const QString& text)
{
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;  // CR LF is one line break
        if (c == u'\n' || c == u'\r')
            line += u' ';
        else if (c.category() == QChar::Other_Control)
            line +=
                QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

void QtMessageSink::showMessage(QWidget* parent, const QString& text)
{
    // The whole line in one write, flushed before the box waits for the player.
    if (m_log != nullptr) {
        const QByteArray line = messageLogLine(text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), m_log);
        std::fflush(m_log);
    }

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
