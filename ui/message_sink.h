#pragma once

#include <QString>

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

class QtMessageSink final : public MessageSink {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void beep() override;
};

}  // namespace orvane
