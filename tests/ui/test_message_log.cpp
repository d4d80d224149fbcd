// What the real message sink leaves in the error log: one line a message,
// written before its box opens, with nothing a terminal would act on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ostream>
#include <vector>

#include "tests/support/gui_test_support.h"
#include "ui/message_sink.h"

namespace orvane::test {
namespace {

struct LogLineCase {
    const char* name;
    QString text;
    QString line;
};

void PrintTo(const LogLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageLogLine : public ::testing::TestWithParam<LogLineCase> {};

TEST_P(MessageLogLine, IsOnePlainLine)
{
    EXPECT_EQ(messageLogLine(GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageLogLine,
    ::testing::Values(
        LogLineCase{"AsItStands", QStringLiteral("Cancel Not Now Posible"),
                    QStringLiteral("orvane: Cancel Not Now Posible")},
        LogLineCase{"LinesJoinedBySpaces",
                    QStringLiteral("The picture file a.bmp could not be shown: gone.\n"
                                   "The picture file b.bmp could not be shown: gone."),
                    QStringLiteral("orvane: The picture file a.bmp could not be shown: gone. "
                                   "The picture file b.bmp could not be shown: gone.")},
        LogLineCase{"CrLfIsOneBreak", QStringLiteral("one\r\ntwo\rthree"),
                    QStringLiteral("orvane: one two three")},
        LogLineCase{
            "TerminalCommandsFromAJournalAreWrittenOut",
            QStringLiteral("\"\x1b]0;owned\x07\x1b[2J\tx\" is not a piece code"),
            QStringLiteral("orvane: \"\\x1b]0;owned\\x07\\x1b[2J\\x09x\" is not a piece code")},
        LogLineCase{"EightBitControlsToo", QString(QChar(0x9b)) + QStringLiteral("31m"),
                    QStringLiteral("orvane: \\x9b31m")},
        LogLineCase{"LettersAndMarkupStay", QStringLiteral("<b>Zürich</b> & ▲"),
                    QStringLiteral("orvane: <b>Zürich</b> & ▲")}),
    [](const ::testing::TestParamInfo<LogLineCase>& info) { return info.param.name; });

// Each box the real sink opens: its text, and what the log held by then.
struct OpenedBox {
    QString text;
    QByteArray logSoFar;
};

TEST(MessageLog, EachMessageIsALineInTheLogBeforeItsBoxOpens)
{
    QTemporaryDir folder;
    const QString logPath = folder.filePath(QStringLiteral("stderr.txt"));
    std::FILE* log = std::fopen(logPath.toLocal8Bit().constData(), "wb");
    ASSERT_NE(log, nullptr);
    QtMessageSink sink(log);

    // Every 10 ms: a box that is open is noted with the log as it is, then
    // answered. After ten seconds any modal window is closed.
    std::vector<OpenedBox> boxes;
    QPointer<QMessageBox> answered;
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != answered) {
            answered = box;
            QFile file(logPath);
            file.open(QIODevice::ReadOnly);
            boxes.push_back({box->text(), file.readAll()});
            box->button(QMessageBox::Ok)->click();
        } else if (modal && clock.hasExpired(10000)) {
            modal->close();
        }
    });
    watcher.start(10);

    const QString first = QStringLiteral("The journal is damaged.\nNo move was taken back.");
    const QString second = QStringLiteral("Cancel Not Now Posible");
    sink.showMessage(nullptr, first);
    sink.showMessage(nullptr, second);
    std::fclose(log);

    const QByteArray firstLine = "orvane: The journal is damaged. No move was taken back.\n";
    const QByteArray secondLine = "orvane: Cancel Not Now Posible\n";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, first) << "the box keeps its own lines";
    EXPECT_EQ(boxes[0].logSoFar, firstLine);
    EXPECT_EQ(boxes[1].text, second);
    EXPECT_EQ(boxes[1].logSoFar, firstLine + secondLine);
}

}  // namespace
}  // namespace orvane::test
