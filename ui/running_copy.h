#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvane {

// One copy of the game plays with a journal; a second start for the same
// journal brings that copy's window to the front instead of opening another.
// Each system's desktop carries the request:
//   - Linux and other systems with a session bus: the copy holding the
//     journal owns a name on the user's session bus that carries the
//     journal's hash, and offers the desktop's own application interface
//     there (org.freedesktop.Application). The second start asks the bus
//     who owns the name (its process and its user): only this user's
//     process that holds the journal's lock is asked to Activate, with the
//     launcher's activation token or startup id, which lets it take the
//     focus (Wayland gives it to no window without one).
//   - Windows: the copy's own window, which answers a message registered
//     for the game when it carries the journal's key; the second start sends
//     it only to windows of the lock's holder, after handing it the right to
//     take the foreground.
// When the copy cannot be reached (no session bus, another user's copy, one
// that does not answer in time, a name some other process holds), the second
// start says, as before, that another copy has the journal.

// The journal's key: a hash of its path (as the system opens it), so the
// names made from it are short and say nothing of the path.
QByteArray runningCopyKey(const std::filesystem::path& journal);

// The session bus name of the copy that plays with `journal`.
QString runningCopyBusName(const std::filesystem::path& journal);

// Answers second starts while the copy runs. `comeForward` brings the copy's
// window to the front; the activation token the second start brought is
// handed to the windowing system first (and on X11 the startup id's time
// after).
class RunningCopyServer final : public QObject {
    Q_OBJECT
public:
    RunningCopyServer(const std::filesystem::path& journal, std::function<void()> comeForward,
                      QObject* parent = nullptr);
    ~RunningCopyServer() override;

    // False when second starts cannot reach this copy (no session bus): they
    // then get the message instead.
    bool isListening() const;

    // What a second start asked for, with the launcher's activation token
    // (empty without one).
    void comeForward(const QString& activationToken);

private:
    struct Channel;
    std::unique_ptr<Channel> m_channel;
    std::function<void()> m_comeForward;
};

// A second start's request to the copy that holds `journal`: the process
// `holder`, which its lock file names (with no holder named, nothing can
// show that the one answering holds the lock, and none is asked). Waits a
// few seconds at most. True once the copy has been asked and has answered.
bool askRunningCopyToComeForward(const std::filesystem::path& journal,
                                 std::optional<std::int64_t> holder);

}  // namespace orvane
