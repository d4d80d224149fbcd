#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/running_window.h"
#include "ui/running_copy.h"

namespace orvane {

namespace {

constexpr int kPatienceMs = 3000;

std::uint64_t windowKey(const std::filesystem::path& journal)
{
    return runningCopyKey(journal).left(16).toULongLong(nullptr, 16);
}

}  // namespace

// The copy's windows answer the game's message for their journal.
struct RunningCopyServer::Channel final : QAbstractNativeEventFilter {
    Channel(RunningCopyServer& copy, std::uint64_t key) : copy(copy), key(key) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const auto answer = comeForwardAnswer(message, key);
        if (!answer)
            return false;
        copy.comeForward({});
        *result = *answer;
        return true;
    }

    RunningCopyServer& copy;
    std::uint64_t key;
};

RunningCopyServer::RunningCopyServer(const std::filesystem::path& journal,
                                     std::function<void()> comeForward, QObject* parent)
    : QObject(parent),
      m_channel(std::make_unique<Channel>(*this, windowKey(journal))),
      m_comeForward(std::move(comeForward))
{
    QCoreApplication::instance()->installNativeEventFilter(m_channel.get());
}

RunningCopyServer::~RunningCopyServer()
{
    QCoreApplication::instance()->removeNativeEventFilter(m_channel.get());
}

bool RunningCopyServer::isListening() const
{
    return true;
}

bool askRunningCopyToComeForward(const std::filesystem::path& journal,
                                 std::optional<std::int64_t> holder)
{
    return holder && askWindowToComeForward(*holder, windowKey(journal), kPatienceMs);
}

}  // namespace orvane
