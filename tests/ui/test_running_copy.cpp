// A second start and the copy it finds on the session bus: what the copy
// offers there, and what the second start makes of owners of the name that
// are not the copy holding the journal. The bus is one of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <optional>

#include "tests/support/private_bus.h"
#include "ui/paths.h"
#include "ui/running_copy.h"

namespace orvane::test {

namespace {

const QString kObjectPath = QStringLiteral("/org/example/orvane");
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");

// Qt keeps one session bus connection for the whole process: the test's bus
// is started, and named as the session's, before any test reaches it.
class SessionBus final : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_bus = std::make_unique<PrivateBus>();
        ASSERT_FALSE(m_bus->address().isEmpty()) << "dbus-daemon could not be started";
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
        address = m_bus->address();
    }
    void TearDown() override { m_bus.reset(); }

    static inline QString address;

private:
    std::unique_ptr<PrivateBus> m_bus;
};

[[maybe_unused]] const auto* const kSessionBus =
    ::testing::AddGlobalTestEnvironment(new SessionBus);

// Another connection to the bus that holds the copy's name: in this process
// (the bus names this process as its owner), but not the copy. It answers
// Activate, or never does.
class NameHolder final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    NameHolder(const QString& connection, bool answers)
        : m_bus(QDBusConnection::connectToBus(SessionBus::address, connection)), m_answers(answers)
    {
        m_bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots);
    }
    ~NameHolder() override
    {
        const QString name = m_bus.name();
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name);
    }
    bool take(const QString& name) { return m_bus.registerService(name); }
    bool letGo(const QString& name) { return m_bus.unregisterService(name); }
    int activations = 0;

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap&)
    {
        ++activations;
        if (!m_answers)
            setDelayedReply(true);  // and never replies
    }

private:
    QDBusConnection m_bus;
    bool m_answers;
};

class RunningCopyTest : public ::testing::Test {
protected:
    void SetUp() override { m_journal = toPath(m_journalFolder.filePath("LastMove.dat")); }

    // The second start's request, made on a thread of its own while this one
    // answers as the copy; with how long it took.
    bool ask(std::optional<std::int64_t> holder, qint64* tookMs = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        auto asked = std::async(std::launch::async, [this, holder] {
            return askRunningCopyToComeForward(m_journal, holder);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            15000));
        if (tookMs)
            *tookMs = clock.elapsed();
        return asked.get();
    }

    QString name() const { return runningCopyBusName(m_journal); }

    QTemporaryDir m_journalFolder;
    std::filesystem::path m_journal;
};

TEST_F(RunningCopyTest, TheCopyHoldingTheJournalComesForwardForASecondStart)
{
    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    ASSERT_TRUE(copy.isListening());
    // Its name is the journal's, and says nothing of the path.
    EXPECT_TRUE(name().startsWith(QStringLiteral("org.example.orvane.")));
    EXPECT_FALSE(name().contains(QStringLiteral("LastMove")));
    EXPECT_NE(name(), runningCopyBusName(toPath(m_journalFolder.filePath("Other.dat"))));

    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_EQ(cameForward, 1);
    // The lock's holder is another process than the one owning the name.
    EXPECT_FALSE(ask(QCoreApplication::applicationPid() + 1));
    // A lock file that names no one shows no owner to be the holder.
    EXPECT_FALSE(ask(std::nullopt));
    EXPECT_EQ(cameForward, 1);
}

TEST_F(RunningCopyTest, NoCopyOnTheBusIsNoAnswer)
{
    qint64 took = 0;
    EXPECT_FALSE(ask(QCoreApplication::applicationPid(), &took));
    EXPECT_LT(took, 1000);
}

// What a launcher hands the game (as the second start does) reaches the
// windowing system before the window asks for the focus.
TEST_F(RunningCopyTest, TheLaunchersTokenIsSetBeforeTheCopyComesForward)
{
    qunsetenv("XDG_ACTIVATION_TOKEN");
    QByteArray tokenSeen;
    RunningCopyServer copy(m_journal, [&] { tokenSeen = qgetenv("XDG_ACTIVATION_TOKEN"); });
    ASSERT_TRUE(copy.isListening());
    QDBusConnection launcher = QDBusConnection::connectToBus(SessionBus::address, "launcher");
    QDBusMessage activate =
        QDBusMessage::createMethodCall(name(), kObjectPath, kApplicationInterface, "Activate");
    activate << QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("token-1")},
                            {QStringLiteral("desktop-startup-id"), QStringLiteral("id-1")}};
    QDBusMessage reply = launcher.call(activate, QDBus::BlockWithGui, 5000);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(tokenSeen, "token-1");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    QDBusConnection::disconnectFromBus("launcher");
}

// Whoever owns the name, only the process the lock file names is asked, and
// it is waited for a few seconds at most.
TEST_F(RunningCopyTest, AnOwnerThatIsNotTheLocksHolderIsNeverAsked)
{
    NameHolder impostor(QStringLiteral("impostor"), true);
    ASSERT_TRUE(impostor.take(name()));
    // The lock is held by another process of this user, which the bus does
    // not name as the owner.
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    EXPECT_FALSE(ask(holder.processId()));
    EXPECT_EQ(impostor.activations, 0);
    holder.kill();
    holder.waitForFinished();
}

TEST_F(RunningCopyTest, AnOwnerThatNeverAnswersIsGivenUpOnWithinSeconds)
{
    NameHolder staller(QStringLiteral("staller"), false);
    ASSERT_TRUE(staller.take(name()));
    qint64 took = 0;
    EXPECT_FALSE(ask(QCoreApplication::applicationPid(), &took));
    EXPECT_EQ(staller.activations, 1);
    EXPECT_GE(took, 2500);
    EXPECT_LT(took, 4500);
}

// A process that owns the name when the copy starts is no copy (this one
// holds the lock): the copy waits for the name and answers once it is free.
TEST_F(RunningCopyTest, TheCopyTakesTheNameOnceAnotherOwnerLetsGo)
{
    NameHolder earlier(QStringLiteral("earlier"), true);
    ASSERT_TRUE(earlier.take(name()));
    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    EXPECT_TRUE(copy.isListening());
    ASSERT_TRUE(earlier.letGo(name()));
    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_EQ(cameForward, 1);
    EXPECT_EQ(earlier.activations, 0);
}

// Many callers at once, none of which waits for its answer, leave later
// second starts answered.
TEST_F(RunningCopyTest, ABurstOfCallersLeavesLaterSecondStartsAnswered)
{
    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    ASSERT_TRUE(copy.isListening());
    constexpr int kCallers = 64;
    constexpr int kCallsEach = 16;
    for (int caller = 0; caller < kCallers; ++caller) {
        const QString connection = QStringLiteral("caller-%1").arg(caller);
        QDBusConnection bus = QDBusConnection::connectToBus(SessionBus::address, connection);
        ASSERT_TRUE(bus.isConnected());
        for (int call = 0; call < kCallsEach; ++call) {
            QDBusMessage activate = QDBusMessage::createMethodCall(
                name(), kObjectPath, kApplicationInterface, QStringLiteral("Activate"));
            activate << QVariantMap();
            bus.send(activate);
        }
        QDBusConnection::disconnectFromBus(connection);
    }
    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_GE(cameForward, 2);
}

}  // namespace
}  // namespace orvane::test

#include "test_running_copy.moc"
