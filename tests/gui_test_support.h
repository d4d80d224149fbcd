#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "board/square_table.h"
#include "shell/app_context.h"
#include "shell/child_window.h"
#include "shell/message_sink.h"

void PrintTo(const QString& text, std::ostream* os);

class QMimeData;
class QWidget;

namespace orvane::testing {

// The events a real drag brings to `target` (enter, move, drop), sent through
// the event system as the window system would; true when the target took the drop.
bool DeliverDrag(QWidget* target, const QMimeData* data);
// The same for a board cell dragged from cell `sourceCell` of this run.
bool DeliverCellDrag(QWidget* target, int sourceCell);

// A navigator for windows tested without the frame.
class NullNavigator final : public Navigator {
public:
    void LoadWindow(WindowId) override {}
    void UnloadWindow(WindowId) override {}
};

// Remembers every message box and beep instead of showing them.
class RecordingMessageSink final : public MessageSink {
public:
    void ShowMessage(QWidget*, const QString& text) override { Messages << text; }
    void Beep() override { ++Beeps; }
    QStringList Messages;
    int Beeps = 0;
};

// A program's worth of shared state for one test: the state object, a
// recording message sink, the images of the build's program folder, and a
// journal in a temporary folder of its own.
struct TestApp {
    TestApp();
    QTemporaryDir JournalFolder;
    Module1 State;
    RecordingMessageSink Messages;
    AppContext Context;
};

}  // namespace orvane::testing
