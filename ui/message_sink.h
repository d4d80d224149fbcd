#pragma once

#include <QString>
#include <cstdio>

class QWidget;

namespace orvane {

// Every message box and beep of the windows goes through here, so tests can
// record them instead of running a modal loop.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with one OK button and no icon, titled with the application title.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

// The line a message leaves in the error log: "orvane: " and the text on one
// line. Line breaks (LF, CR LF, a lone CR) become spaces; any other control
// character is written as \x and two hex digits, so bytes quoted from a
// journal or a file name never reach a terminal as commands.
QString messageLogLine(const QString& text);

// The same text without the prefix: what any line the program writes for a
// terminal makes of words it quotes (an option, a file name).
QString terminalSafeLine(const QString& text);

class QtMessageSink final : public MessageSink {
public:
    // Each message's text also goes to `log` (the standard error stream), one
    // line, before its box opens, as desktop programs log their errors: a
    // script outside can read what the player was told.
    explicit QtMessageSink(std::FILE* log = stderr) : m_log(log) {}

    void showMessage(QWidget* parent, const QString& text) override;
    void beep() override;

private:
    std::FILE* m_log;
};

}  // namespace orvane
