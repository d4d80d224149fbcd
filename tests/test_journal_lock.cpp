// One copy of the game per journal, and no journal where none can be written:
// the lock beside the journal, the real program started twice and killed, and
// the choice of the journal's place when no folder can be written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>

#include "tests/gui_test_support.h"
#include "ui/journal_location.h"
#include "ui/journal_lock.h"

namespace orvane {
namespace {

std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

TEST(JournalLock, ASecondHolderIsRefusedNamingTheJournalUntilTheFirstEnds)
{
    QTemporaryDir folder;
    const std::filesystem::path journal = toPath(folder.filePath("LastMove.dat"));

    JournalHold first = holdJournal(journal);
    ASSERT_TRUE(first.lock) << first.refusal.toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("LastMove.dat.lock")));
    EXPECT_FALSE(QFile::exists(folder.filePath("LastMove.dat"))) << "the journal was touched";

    const JournalHold second = holdJournal(journal);
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.refusal.contains(QDir::toNativeSeparators(folder.filePath("LastMove.dat"))))
        << second.refusal.toStdString();
    EXPECT_TRUE(second.refusal.contains(
        QStringLiteral("process %1").arg(QCoreApplication::applicationPid())))
        << second.refusal.toStdString();

    first.lock.reset();  // the first copy ends
    EXPECT_FALSE(QFile::exists(folder.filePath("LastMove.dat.lock")));
    const JournalHold third = holdJournal(journal);
    EXPECT_TRUE(third.lock) << third.refusal.toStdString();
}

TEST(JournalLock, AnOldLockOfARunningCopyIsNeverTakenOver)
{
    // A game left open for days keeps its journal.
    QTemporaryDir folder;
    const std::filesystem::path journal = toPath(folder.filePath("LastMove.dat"));
    const JournalHold first = holdJournal(journal);
    ASSERT_TRUE(first.lock);
    QFile lockFile(folder.filePath("LastMove.dat.lock"));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime));
    lockFile.close();

    EXPECT_FALSE(holdJournal(journal).lock);
}

TEST(JournalLock, ALockInAFolderThatIsNoFolderIsRefusedWithTheReason)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const JournalHold hold = holdJournal(toPath(folder.filePath("plain/LastMove.dat")));
    EXPECT_FALSE(hold.lock);
    EXPECT_TRUE(hold.refusal.contains(QStringLiteral("lock file could not be")))
        << hold.refusal.toStdString();
}

// The real program in a folder of its own (a copy of the built one), so its
// journal and lock are there.
class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString built = QDir(QCoreApplication::applicationDirPath()).filePath("orvane");
        ASSERT_TRUE(QFile::exists(built));
        m_program = m_folder.filePath("orvane");
        ASSERT_TRUE(QFile::copy(built, m_program));
    }

    std::unique_ptr<QProcess> start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(m_program, {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // The process named in the journal's lock file, once one is.
    std::optional<qint64> lockHolder(qint64 expected, int waitMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        std::optional<qint64> holder;
        do {
            QLockFile probe(m_folder.filePath("LastMove.dat.lock"));
            qint64 pid = 0;
            QString host;
            QString application;
            if (probe.getLockInfo(&pid, &host, &application))
                holder = pid;
            if (holder == expected)
                break;
            QThread::msleep(50);
        } while (clock.elapsed() < waitMs);
        return holder;
    }

    QTemporaryDir m_folder;
    QString m_program;
};

TEST_F(RealProgram, HoldsItsJournalAndALockLeftByAKilledCopyIsTakenOver)
{
    const std::unique_ptr<QProcess> first = start();
    EXPECT_EQ(lockHolder(first->processId()), first->processId());
    // Held: nobody else gets the journal while the first copy runs.
    EXPECT_FALSE(holdJournal(toPath(m_folder.filePath("LastMove.dat"))).lock);

    // A second copy finds the journal held: it shows its box and leaves both
    // the lock and the journal alone.
    const std::unique_ptr<QProcess> second = start();
    second->waitForFinished(2000);
    EXPECT_EQ(lockHolder(first->processId(), 0), first->processId());
    if (second->state() == QProcess::NotRunning) {
        EXPECT_NE(second->exitCode(), 0);
    }
    second->kill();
    second->waitForFinished(5000);
    EXPECT_FALSE(QFile::exists(m_folder.filePath("LastMove.dat")));

    // The first copy is killed: its lock stays behind, naming a process that
    // is gone, and the next copy starts and takes it over.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(m_folder.filePath("LastMove.dat.lock")));
    const std::unique_ptr<QProcess> third = start();
    EXPECT_EQ(lockHolder(third->processId()), third->processId());
    EXPECT_EQ(third->state(), QProcess::Running) << third->readAll().toStdString();
    third->kill();
    EXPECT_TRUE(third->waitForFinished(10000));
}

// A folder the journal cannot be written in, even for root: a path through a
// plain file.
struct PlaceCase {
    const char* name;
    bool programWritable;
    enum { None, Unwritable, Writable } data;
    bool journalInData;                 // otherwise in the program's folder, or nowhere
    std::vector<const char*> mentions;  // what the problem names ("P", "D": the folders)
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class JournalPlaceChoice : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(JournalPlaceChoice, NeverFallsBackToTheWorkingFolder)
{
    const PlaceCase& c = GetParam();
    QTemporaryDir root;
    QTemporaryDir working;
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString blocked = root.filePath("plain/folder");
    const QString program = c.programWritable ? root.filePath("program") : blocked;
    QDir().mkpath(root.filePath("program"));
    const QString data = c.data == PlaceCase::None         ? QString()
                         : c.data == PlaceCase::Unwritable ? root.filePath("plain/data")
                                                           : root.filePath("data/Orvane");
    const QString oldWorking = QDir::currentPath();
    QDir::setCurrent(working.path());

    const JournalPlace place = chooseJournalPlace(program, data);

    QDir::setCurrent(oldWorking);
    EXPECT_TRUE(
        QDir(working.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "a file was written in the working folder";
    if (c.programWritable) {
        EXPECT_EQ(place.path, toPath(QDir(program).filePath("LastMove.dat")));
    } else if (c.journalInData) {
        EXPECT_EQ(place.path, toPath(QDir(data).filePath("LastMove.dat")));
    } else {
        EXPECT_TRUE(place.path.empty()) << place.path.string();
    }
    for (const char* mention : c.mentions) {
        const QString text = QString::fromLatin1(mention)
                                 .replace(QStringLiteral("<P>"), QDir::toNativeSeparators(program))
                                 .replace(QStringLiteral("<D>"), QDir::toNativeSeparators(data));
        EXPECT_TRUE(QString::fromStdString(place.problem).contains(text))
            << place.problem << "\nlacks: " << text.toStdString();
    }
    if (c.mentions.empty()) {
        EXPECT_EQ(place.problem, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    journal, JournalPlaceChoice,
    ::testing::Values(PlaceCase{"ProgramFolderWritable", true, PlaceCase::Unwritable, false, {}},
                      PlaceCase{"DataFolderWritable", false, PlaceCase::Writable, true, {}},
                      PlaceCase{"NeitherWritable",
                                false,
                                PlaceCase::Unwritable,
                                false,
                                {"neither the program's folder <P> (", "nor the data folder <D> (",
                                 "can be written"}},
                      PlaceCase{"NoDataFolderNamed",
                                false,
                                PlaceCase::None,
                                false,
                                {"the program's folder <P> (", "the system names no data folder"}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
