// One copy of the game per journal, and no journal where none can be written:
// the real program started twice and killed, and the choice of the journal's
// place when no folder can be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>

#include "journal/journal_format.h"
#include "journal/journal_location.h"
#include "journal/journal_reader.h"
#include "journal/journal_start.h"
#include "journal/journal_writer.h"
#include "platform/lock_holder.h"
#include "tests/support/disk_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/private_bus.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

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
        ASSERT_TRUE(privateFolder(m_runtime));
        ASSERT_FALSE(m_bus.address().isEmpty()) << "dbus-daemon could not be started";
    }

    static bool privateFolder(const QTemporaryDir& folder)
    {
        return QFile::setPermissions(folder.path(),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::unique_ptr<QProcess> start(const QList<std::pair<QString, QString>>& settings = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // The session's bus, where a copy answers second starts.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        for (const auto& [name, value] : settings) {
            if (value.isNull())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(m_program, {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // The process that holds the journal's lock, as the kernel lists it, once
    // `expected` does (or, with waitMs 0, now). Looking does not touch the lock.
    std::optional<qint64> lockHolder(std::optional<qint64> expected, int waitMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        std::optional<qint64> holder;
        do {
            holder = flockHolder(m_folder.filePath("LastMove.dat.lock"));
            if (holder == expected)
                break;
            QThread::msleep(50);
        } while (clock.elapsed() < waitMs);
        return holder;
    }

    // /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF".
    static std::optional<qint64> flockHolder(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
            return std::nullopt;
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 6 || fields[1] != "FLOCK")
                continue;
            const QList<QByteArray> file = fields[5].split(':');
            if (file.size() == 3 && file[2].toULongLong() == status.st_ino)
                return fields[4].toLongLong();
        }
        return std::nullopt;
    }

    // Reads what `process` says until it has said `expected` (or ends, or
    // ten seconds pass).
    static QByteArray saidBy(QProcess& process, const QByteArray& expected)
    {
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (!said.contains(expected) && clock.elapsed() < 10000 &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            said += process.readAll();
        }
        return said + process.readAll();
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_runtime;
    PrivateBus m_bus;
    QString m_program;
};

TEST_F(RealProgram, HoldsItsJournalAndALockLeftByAKilledCopyIsTakenOver)
{
    const std::unique_ptr<QProcess> first = start();
    EXPECT_EQ(lockHolder(first->processId()), first->processId());
    // The holder names itself in the lock file, for a second copy's message.
    EXPECT_EQ(readAll(m_folder.filePath("LastMove.dat.lock")),
              QByteArray::fromStdString(lockHolderField(first->processId())));

    // A second copy finds the journal held: it brings the first to the front
    // and ends without a word, leaving both the lock and the journal alone.
    const std::unique_ptr<QProcess> second = start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->readAll(), QByteArray());
    EXPECT_EQ(lockHolder(first->processId(), 0), first->processId());
    EXPECT_FALSE(QFile::exists(m_folder.filePath("LastMove.dat")));

    // One that cannot reach it (the bus of another login, as another user's
    // copy would have, or no session bus: one that is not there, or none
    // named and none in the runtime folder) says who holds the journal, and
    // its box waits for the player; it too leaves the lock alone.
    PrivateBus otherBus;
    const QString unreachable[] = {
        otherBus.address(), "unix:path=" + m_runtime.filePath(QStringLiteral("no-bus")), QString()};
    const QByteArray refusal = "orvane: Another copy of the game (process " +
                               QByteArray::number(first->processId()) +
                               ") is already playing with the journal ";
    for (const QString& bus : unreachable) {
        SCOPED_TRACE(bus.toStdString());
        const std::unique_ptr<QProcess> stranger = start({{"DBUS_SESSION_BUS_ADDRESS", bus}});
        const QByteArray said = saidBy(*stranger, refusal);
        EXPECT_TRUE(said.contains(refusal)) << said.toStdString();
        EXPECT_EQ(stranger->state(), QProcess::Running);
        stranger->kill();
        stranger->waitForFinished(5000);
        EXPECT_EQ(lockHolder(first->processId(), 0), first->processId());
    }

    // A lock file that names no one, or a process that has ended (the holder
    // could not write it), lets no owner of the name pass for the holder, and
    // the message names no one.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 endedProcess = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
    for (const QByteArray& named : {QByteArray(), QByteArray::number(endedProcess) + "\n"}) {
        SCOPED_TRACE(named.toStdString());
        QFile lock(m_folder.filePath("LastMove.dat.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(lock.write(named), named.size());
        lock.close();
        const std::unique_ptr<QProcess> unnamed = start();
        const QByteArray anonymous = "orvane: Another copy of the game is already playing";
        const QByteArray said = saidBy(*unnamed, anonymous);
        EXPECT_TRUE(said.contains(anonymous)) << said.toStdString();
        unnamed->kill();
        unnamed->waitForFinished(5000);
    }

    // The first copy is killed: the system ends its lock with it, the lock
    // file stays, and the next copy starts and holds it.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(m_folder.filePath("LastMove.dat.lock")));
    EXPECT_EQ(lockHolder(std::nullopt), std::nullopt);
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

    const auto place = chooseJournalPlace(test::diskFiles(), toPath(program), toPath(data));

    QDir::setCurrent(oldWorking);
    EXPECT_TRUE(
        QDir(working.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "a file was written in the working folder";
    if (c.programWritable) {
        EXPECT_EQ(placeOf(place), toPath(QDir(program).filePath("LastMove.dat")));
    } else if (c.journalInData) {
        EXPECT_EQ(placeOf(place), toPath(QDir(data).filePath("LastMove.dat")));
    } else {
        EXPECT_TRUE(placeOf(place).empty()) << placeOf(place).string();
    }
    for (const char* mention : c.mentions) {
        const QString text = QString::fromLatin1(mention)
                                 .replace(QStringLiteral("<P>"), QDir::toNativeSeparators(program))
                                 .replace(QStringLiteral("<D>"), QDir::toNativeSeparators(data));
        EXPECT_TRUE(QString::fromStdString(problemOf(place)).contains(text))
            << problemOf(place) << "\nlacks: " << text.toStdString();
    }
    if (c.mentions.empty()) {
        EXPECT_EQ(problemOf(place), "");
    }
}

// A data folder whose path leaves room for "LastMove.dat" but not for the new
// journal Start Game writes beside it is refused at start, not at every Start
// Game: the probe's name is as long as the new journal's.
TEST(JournalPlace, ADataFolderWithNoRoomForTheNewJournalsNameIsRefusedAtStart)
{
    QTemporaryDir root;
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::filesystem::path blocked = toPath(root.filePath("plain/folder"));
    // The system's longest path is 4,095 bytes: the journal's name fits, the
    // new journal's ("LastMove.dat.new-" and 16 hex digits) does not.
    std::filesystem::path data = toPath(root.path());
    const std::size_t length = 4095 - 1 - longestJournalNameLength() + 10;
    while (data.native().size() + 201 < length)
        data /= std::string(200, 'd');
    data /= std::string(length - data.native().size() - 1, 'e');
    ASSERT_EQ(data.native().size(), length);
    std::filesystem::create_directories(data);
    {
        auto journal = test::diskFiles().open(data / kJournalFileName, OpenMode::CreateNew);
        ASSERT_TRUE(journal) << "the journal's own name must fit: " << journal.failure().reason;
    }
    std::filesystem::remove(data / kJournalFileName);

    const auto place = chooseJournalPlace(test::diskFiles(), blocked, data);
    EXPECT_TRUE(placeOf(place).empty()) << placeOf(place).string();
    EXPECT_NE(problemOf(place).find("nor the data folder"), std::string::npos) << problemOf(place);
    EXPECT_NE(problemOf(place).find("File name too long"), std::string::npos) << problemOf(place);
}

// The disk's files, but no new file can be made in one folder: a program's
// folder that cannot be written, and whose entries can still be listed and
// removed (which only root could see on a real disk).
class NoNewFilesIn final : public ForwardingFiles {
public:
    explicit NoNewFilesIn(std::filesystem::path folder)
        : ForwardingFiles(test::diskFiles()), m_folder(std::move(folder))
    {
    }

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override
    {
        if (mode == OpenMode::CreateNew && path.parent_path() == m_folder)
            return Failure{Failure::Kind::Other, Failure::Action::Open, path, "Permission denied"};
        return ForwardingFiles::open(path, mode);
    }

private:
    std::filesystem::path m_folder;
};

// Installed under /usr, the program's folder is never the journal's place,
// even when it can be written (root): the data folder is, and nothing is
// written into the program's folder. An earlier version's journal there is
// handed to the start only for a user who may write the folder.
TEST(JournalPlace, AProgramFolderOfTheSystemsSoftwareIsNeverTheJournalsPlace)
{
    QTemporaryDir root;
    const QString program = root.filePath("program");
    const QString data = root.filePath("data/Orvane");
    QDir().mkpath(program);

    const auto place = chooseJournalPlace(test::diskFiles(), toPath(program), toPath(data), true);
    EXPECT_EQ(placeOf(place), toPath(QDir(data).filePath("LastMove.dat")));
    EXPECT_TRUE(QDir(program).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(placeOf(chooseJournalPlace(test::diskFiles(), toPath(program), toPath(data))),
              toPath(QDir(program).filePath("LastMove.dat")))
        << "a folder of its own that can be written still holds the journal";

    EXPECT_TRUE(formerJournalIn(test::diskFiles(), toPath(program)).empty());
    const std::filesystem::path former = toPath(QDir(program).filePath("LastMove.dat"));
    ASSERT_TRUE(test::writeBytes(former, "x"));
    EXPECT_EQ(formerJournalIn(test::diskFiles(), toPath(program)), former);
    // A folder this user cannot write: another user's view of root's folder.
    NoNewFilesIn unwritable(toPath(program));
    EXPECT_TRUE(formerJournalIn(unwritable, toPath(program)).empty());
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("LastMove.dat")});
}

// The data folder is made through the game's files like every other change
// on the disk: files that refuse to make it leave no folder behind, and the
// reason for no place gives their words.
class NoNewFolders final : public ForwardingFiles {
public:
    explicit NoNewFolders(FileSystem& files) : ForwardingFiles(files) {}
    Result<> makeFolders(const std::filesystem::path& folder) override
    {
        return Failure{Failure::Kind::Other, Failure::Action::Write, folder,
                       "Read-only file system"};
    }
};

TEST(JournalPlace, TheDataFolderIsMadeThroughTheGamesFiles)
{
    QTemporaryDir root;
    const std::filesystem::path program = toPath(root.filePath("program"));
    const std::filesystem::path data = toPath(root.filePath("data/Orvane"));
    std::filesystem::create_directories(program);
    NoNewFilesIn unwritableProgram(program);
    NoNewFolders noFolders(unwritableProgram);

    const auto refused = chooseJournalPlace(noFolders, program, data);
    EXPECT_TRUE(placeOf(refused).empty()) << placeOf(refused).string();
    EXPECT_NE(problemOf(refused).find("could not be made: Read-only file system"),
              std::string::npos)
        << problemOf(refused);
    EXPECT_FALSE(std::filesystem::exists(toPath(root.filePath("data"))));

    const auto made = chooseJournalPlace(unwritableProgram, program, data);
    EXPECT_EQ(placeOf(made), data / kJournalFileName) << problemOf(made);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

// A start killed between its probe's create and its removal leaves the probe
// behind: the next start removes it from every folder it probes, and nothing
// that is not exactly a probe's name.
TEST(JournalPlace, AStartRemovesTheProbesAKilledStartLeftInEveryFolderItProbes)
{
    const std::string prefix = ".orvane-probe-";
    const std::size_t digits = longestJournalNameLength() - prefix.size();
    const std::vector<std::string> probes = {
        prefix + std::string(digits, 'f'),
        prefix + std::string("0123456789abcdef0123456789abcdef").substr(0, digits),
    };
    const std::vector<std::string> others = {
        prefix + std::string(digits - 1, 'a'),        // shorter than a probe's
        prefix + std::string(digits + 1, 'a'),        // longer
        prefix + std::string(digits, 'A'),            // digits the game never writes
        prefix + std::string(digits - 1, 'a') + "g",  // not a hex digit
        "-orvane-probe-" + std::string(digits, 'a'),  // another prefix
        prefix,
        "LastMove.dat",
        "notes.txt",
    };
    // A folder under a probe's name cannot be removed as a file: it stays.
    const std::string probeFolder = prefix + std::string(digits, 'e');

    for (const bool programWritable : {true, false}) {
        SCOPED_TRACE(programWritable ? "journal in the program's folder"
                                     : "journal in the data folder");
        QTemporaryDir root;
        const std::filesystem::path program = toPath(root.filePath("program"));
        const std::filesystem::path data = toPath(root.filePath("data/Orvane"));
        for (const auto& folder : {program, data}) {
            std::filesystem::create_directories(folder / probeFolder);
            for (const auto& names : {probes, others})
                for (const std::string& name : names)
                    ASSERT_TRUE(test::writeBytes(folder / name, "probe")) << name;
        }
        NoNewFilesIn files(programWritable ? std::filesystem::path() : program);

        const auto place = chooseJournalPlace(files, program, data);

        EXPECT_EQ(placeOf(place), (programWritable ? program : data) / "LastMove.dat");
        for (const auto& folder : {program, data}) {
            const bool probed = folder == program || !programWritable;
            for (const std::string& name : probes)
                EXPECT_EQ(std::filesystem::exists(folder / name), !probed) << folder / name;
            for (const std::string& name : others)
                EXPECT_TRUE(std::filesystem::exists(folder / name)) << folder / name;
            EXPECT_TRUE(std::filesystem::is_directory(folder / probeFolder));
            // The probe of this start is gone too.
            std::size_t entries = 0;
            for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
                ++entries;
            EXPECT_EQ(entries, others.size() + 1 + (probed ? 0 : probes.size())) << folder;
        }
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
}  // namespace orvane::test
