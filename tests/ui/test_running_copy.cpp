// A second start and the copy it finds: what each says on the socket, and
// what the second start makes of answers that are not the game's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <optional>

#include "ui/paths.h"
#include "ui/running_copy.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace orvane::test {
namespace {

class RunningCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user's runtime folder, private as the system makes it.
        ASSERT_TRUE(QFile::setPermissions(m_runtime.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        m_journal = toPath(m_journalFolder.filePath("LastMove.dat"));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_previousRuntime); }

    // The second start's request, made on a thread of its own while this one
    // answers as the copy.
    bool ask(std::optional<std::int64_t> holder)
    {
        auto asked = std::async(std::launch::async, [this, holder] {
            return askRunningCopyToComeForward(m_journal, holder);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            15000));
        return asked.get();
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_journalFolder;
    QByteArray m_previousRuntime;
    std::filesystem::path m_journal;
};

TEST_F(RunningCopyTest, TheCopyHoldingTheJournalComesForwardForASecondStart)
{
    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    ASSERT_TRUE(copy.isListening());
    // Its name is in the user's runtime folder and says nothing of the path.
    const QString name = runningCopyName(m_journal);
    EXPECT_TRUE(name.startsWith(m_runtime.path() + QStringLiteral("/orvane-")));
    EXPECT_FALSE(name.contains(QStringLiteral("LastMove")));
    EXPECT_NE(name, runningCopyName(toPath(m_journalFolder.filePath("Other.dat"))));

    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_EQ(cameForward, 1);
    // Where the lock file names no holder, the copy's own word is taken.
    EXPECT_TRUE(ask(std::nullopt));
    EXPECT_EQ(cameForward, 2);
    // An answer from a process other than the lock's holder is not.
    EXPECT_FALSE(ask(QCoreApplication::applicationPid() + 1));
    EXPECT_EQ(cameForward, 2);
}

TEST_F(RunningCopyTest, NoCopyListeningIsNoAnswer)
{
    EXPECT_FALSE(ask(std::nullopt));
}

// A caller that is not a second start of the game: a wrong line, one too
// long, or nothing at all. The copy lets it go and stays where it is.
TEST_F(RunningCopyTest, TheCopyComesForwardOnlyForTheRequestItself)
{
    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    ASSERT_TRUE(copy.isListening());
    const QByteArray lines[] = {"come forward please\n", "COME FORWARD\n",
                                QByteArray(200, 'x') + "\n", QByteArray(4000, 'y'), ""};
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.left(40).toStdString());
        QLocalSocket caller;
        caller.connectToServer(runningCopyName(m_journal));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return caller.state() == QLocalSocket::ConnectedState; }));
        caller.write(line);
        // The copy hangs up within its patience of a few seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return caller.state() == QLocalSocket::UnconnectedState; }, 6000));
        EXPECT_EQ(cameForward, 0);
    }
}

// A program that holds the name (or a copy too old to answer) and answers
// wrongly gets no request from the second start, which then tells the
// player that the journal is in use.
TEST_F(RunningCopyTest, AnAnswerThatIsNotTheGamesIsNoAnswer)
{
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const struct {
        const char* name;
        QByteArray greeting;  // written on connection
        bool saysDone;        // answers the request with "done"
        bool expected;
    } cases[] = {
        {"the game's answer", "orvane " + pid + "\n", true, true},
        {"another process id", "orvane 1\n", true, false},
        {"no process id", "orvane \n", true, false},
        {"a signed process id", "orvane +" + pid + "\n", true, false},
        {"someone else's greeting", "hello " + pid + "\n", true, false},
        {"a greeting without its line end", "orvane " + pid, true, false},
        {"silence", "", true, false},
        {"no word that it came forward", "orvane " + pid + "\n", false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QLocalServer::removeServer(runningCopyName(m_journal));
        QLocalServer impostor;
        ASSERT_TRUE(impostor.listen(runningCopyName(m_journal)));
        QByteArray heard;
        QObject::connect(&impostor, &QLocalServer::newConnection, [&] {
            QLocalSocket* caller = impostor.nextPendingConnection();
            caller->write(row.greeting);
            QObject::connect(caller, &QLocalSocket::readyRead, [&, caller] {
                heard += caller->readAll();
                if (row.saysDone && heard == "come forward\n")
                    caller->write("done\n");
            });
        });
        EXPECT_EQ(ask(QCoreApplication::applicationPid()), row.expected);
        // A wrong greeting is answered with nothing.
        if (row.greeting != "orvane " + pid + "\n") {
            EXPECT_EQ(heard, QByteArray());
        }
    }
}

#ifndef _WIN32
// A copy that ended without closing its socket leaves the socket's file; the
// next copy to hold the journal listens in its place.
TEST_F(RunningCopyTest, ASocketLeftByACopyThatEndedIsTakenOver)
{
    const QByteArray name = QFile::encodeName(runningCopyName(m_journal));
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(left, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(name)));

    int cameForward = 0;
    RunningCopyServer copy(m_journal, [&] { ++cameForward; });
    EXPECT_TRUE(copy.isListening());
    EXPECT_TRUE(ask(QCoreApplication::applicationPid()));
    EXPECT_EQ(cameForward, 1);
}
#endif

}  // namespace
}  // namespace orvane::test
