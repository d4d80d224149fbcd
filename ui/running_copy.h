#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace orvane {

// One copy of the game plays with a journal; a second start for the same
// journal brings that copy's window to the front instead of opening another.
// The copy holding the journal listens on a local socket (a named pipe on
// Windows) named after the journal, which only its own user may reach; the
// second start asks it to come forward, and ends without a word once it
// has. When it cannot be reached (another user's copy, one that does not
// answer, a name some other program holds), the second start says, as
// before, that another copy has the journal.
//
// What is said on the socket, one line each way at most twice:
//   the copy:         "orvane <its process id>"
//   the second start: "come forward"
//   the copy:         "done", once its window is at the front.

// The socket's name for a journal (as the system opens it): a hash of its
// path, so the name is short and says nothing of the path; on POSIX systems
// in the user's own runtime folder, never in a folder others may write.
QString runningCopyName(const std::filesystem::path& journal);

// Listens for second starts while the copy runs. `comeForward` brings the
// copy's window to the front.
class RunningCopyServer final : public QObject {
    Q_OBJECT
public:
    RunningCopyServer(const std::filesystem::path& journal, std::function<void()> comeForward,
                      QObject* parent = nullptr);

    // False when the name could not be taken: second starts then get the
    // message instead.
    bool isListening() const;

private:
    void answer(QLocalSocket* caller);

    QLocalServer* m_server;
    std::function<void()> m_comeForward;
};

// A second start's request to the copy that holds `journal`: the process
// `holder`, where its lock file names it (an answer from any other process
// is not taken). Waits a few seconds at most. True once the copy's window is
// at the front.
bool askRunningCopyToComeForward(const std::filesystem::path& journal,
                                 std::optional<std::int64_t> holder);

}  // namespace orvane
