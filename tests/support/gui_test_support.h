#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "tests/support/disk_files.h"
#include "tests/support/failure_output.h"
#include "ui/app_context.h"
#include "ui/child_window.h"
#include "ui/image_loader.h"
#include "ui/message_sink.h"

void PrintTo(const QString& text, std::ostream* os);

class QMimeData;
class QWidget;

namespace orvane {
class BoardWindow;
}

namespace orvane::test {

// The journal's place, or an empty path when there is none.
inline std::filesystem::path placeOf(const Result<std::filesystem::path>& place)
{
    return place ? place.value() : std::filesystem::path();
}

// Why there is no place for the journal; empty when there is one.
inline std::string problemOf(const Result<std::filesystem::path>& place)
{
    return place ? std::string() : place.failure().reason;
}

// The events a real drag brings to `target` (enter, move, drop), sent through
// the event system as the window system would; true when the target took the drop.
bool deliverDrag(QWidget* target, const QMimeData* data);
// Board cell `from` of this run dragged onto cell `to` of `board`, through
// the same events; true when the cell took the drop.
bool drag(const BoardWindow& board, int from, int to);

// Clicks the button of `window` with that object name: as the player's mouse
// does where it shows, as the program does where it is hidden (the board's
// diagnostics). A test failure when there is no such button.
void click(const QWidget& window, const char* button);

// Every board cell of `board` shows the picture its entry in `state` names,
// as read from `programFolder`.
void expectCellsShowTheirNames(const BoardWindow& board, const GameState& state,
                               const std::filesystem::path& programFolder);

// The child of `window` with that object name; a test failure when there is none.
template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// What the board says of the picture stored as `storedName` when it cannot
// show it from `programFolder`: the sentence for the loader's own failure
// (empty when the picture loads).
QString pictureSentence(const std::filesystem::path& programFolder, const std::string& storedName);

// tests/support/file_bytes.h for paths and bytes as Qt holds them: a whole file's
// bytes (empty when it cannot be read), and a file written whole (false when
// it could not be).
// The widget drawn into an image of the given pixel ratio, as a screen of
// that density would show it, in device pixels.
QImage renderedAt(QWidget* widget, qreal ratio);
// How many of the side × side pixels at the top left of two images differ.
int differingPixels(const QImage& a, const QImage& b, int side);

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);

// A navigator for windows tested without the frame.
class NullNavigator final : public Navigator {
public:
    void loadWindow(WindowId) override {}
    void unloadWindow(WindowId) override {}
};

// The same, remembering what the window asked for.
class RecordingNavigator final : public Navigator {
public:
    void loadWindow(WindowId id) override { loaded.push_back(id); }
    void unloadWindow(WindowId id) override { unloaded.push_back(id); }
    std::vector<WindowId> loaded;
    std::vector<WindowId> unloaded;
};

// Remembers every message box and beep instead of showing them.
class RecordingMessageSink final : public MessageSink {
public:
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    void beep() override { ++beeps; }
    QStringList messages;
    int beeps = 0;
};

// Stands in for the desktop's handler of web addresses, which the offscreen
// platform lacks: while it lives, QDesktopServices hands it every http and
// https address, which it remembers with PATH as it was at the call.
class RecordingUrlHandler final : public QObject {
    Q_OBJECT
public:
    RecordingUrlHandler();
    ~RecordingUrlHandler() override;
    RecordingUrlHandler(const RecordingUrlHandler&) = delete;
    RecordingUrlHandler& operator=(const RecordingUrlHandler&) = delete;

    // From now on it stands for a desktop with no handler: Qt cannot call
    // it, so QDesktopServices::openUrl answers false, as it does where it
    // finds no launcher or the shell refuses.
    void standForNoHandler();

    std::vector<std::string> opened;
    std::vector<QByteArray> searchPaths;

public Q_SLOTS:
    void open(const QUrl& address);
};

// A program's worth of shared state for one test: the state object, a
// recording message sink and handler of web addresses, the images of the build's program
// folder, and a journal in a temporary folder of its own.
struct TestApp {
    TestApp();
    QTemporaryDir journalFolder;
    GameState state;
    RecordingMessageSink messages;
    RecordingUrlHandler links;
    AppContext context;
};

}  // namespace orvane::test
