// The same moments on the real board window, inside the real main frame, on
// Qt's offscreen platform: a drop (journal append, the two trace boxes and two
// picture loads from their files), Start Game and Cancel Last Move. A drop is
// measured as its handler, and again with the repaint the event loop does
// after it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/bench_support.h"
#include "core/game_state.h"
#include "journal/journal_start.h"
#include "journal/lock_guarded_files.h"
#include "platform/system_files.h"
#include "ui/app_context.h"
#include "ui/board_window.h"
#include "ui/main_frame.h"
#include "ui/message_sink.h"
#include "ui/paths.h"

namespace {

// A message during a benchmark means the window could not do its work (most
// often: the pictures are not beside the program); the benchmark then fails.
class CountingSink final : public orvane::MessageSink {
public:
    void showMessage(QWidget*, const QString& text) override
    {
        ++messages;
        last = text;
    }
    void beep() override {}
    int messages = 0;
    QString last;
};

// The long journals are made once per run, not once per benchmark round.
const QTemporaryDir& journalStore()
{
    static const QTemporaryDir store;
    return store;
}

// The program as its entry point builds it, with the board window opened from
// the Start menu and a journal in a folder of its own.
struct Program {
    QTemporaryDir journalFolder;
    orvane::GameState state;
    CountingSink sink;
    std::unique_ptr<orvane::FileSystem> files = orvane::systemFiles();
    std::unique_ptr<orvane::LockGuardedFiles> journalFiles;
    orvane::AppContext context;
    std::unique_ptr<orvane::MainFrame> frame;
    orvane::BoardWindow* board = nullptr;

    Program()
    {
        state.journal.path = journalFolder.filePath(QStringLiteral("LastMove.dat")).toStdString();
        context.state = &state;
        context.messages = &sink;
        // The pictures are read through the files as the program's are.
        context.files = files.get();
        context.programFolder = orvane::toPath(QCoreApplication::applicationDirPath());
        // Held, mended and written through as the program's entry point does.
        auto journal = orvane::startJournal(*files, state.journal.path);
        if (!journal)
            return;
        journalFiles = std::make_unique<orvane::LockGuardedFiles>(
            *files, std::move(journal.value().lock), journal.value().journal);
        context.journalFiles = journalFiles.get();
        frame = std::make_unique<orvane::MainFrame>(context);
        frame->resize(1024, 768);
        frame->show();
        frame->loadWindow(orvane::WindowId::BoardWindow);
        board =
            qobject_cast<orvane::BoardWindow*>(frame->loadedWindow(orvane::WindowId::BoardWindow));
        if (board == nullptr)
            return;
        settle();
        click("startGameButton");
        settle();
    }

    void click(const char* button) const
    {
        board->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    static void settle() { QCoreApplication::processEvents(); }

    // False, with the benchmark marked as failed, when the window cannot work.
    bool ready(benchmark::State& bench) const
    {
        if (board == nullptr)
            bench.SkipWithError("the board window did not open");
        else if (sink.messages != 0)
            bench.SkipWithError(sink.last.toStdString().c_str());
        return board != nullptr && sink.messages == 0;
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
void BM_WindowDropOrdinaryMove(benchmark::State& bench)
{
    Program program;
    if (!program.ready(bench))
        return;
    const bool repaint = bench.range(0) != 0;
    bool there = false;
    for (auto _ : bench) {
        program.board->dropOnCell(there ? 9 : 18, there ? 18 : 9);
        if (repaint)
            Program::settle();
        there = !there;
    }
    program.ready(bench);
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WindowDropOrdinaryMove)->ArgName("repaint")->Arg(0)->Arg(1);

// The first drag of a capture, a Yellow man onto a White man, with the two
// cells put back outside the timing.
void BM_WindowDropCapture(benchmark::State& bench)
{
    Program program;
    if (!program.ready(bench))
        return;
    const bool repaint = bench.range(0) != 0;
    auto& t = program.state.table;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.pieceCode[27] = orvane::CellValue::fromNumber(orvane::kYellowManB);
        t.imageName[27] = orvane::CellValue::fromText("YellowB.bmp");
        t.pieceCode[36] = orvane::CellValue::fromNumber(orvane::kWhiteManB);
        t.imageName[36] = orvane::CellValue::fromText("WhiteB.bmp");
        bench.ResumeTiming();
        program.board->dropOnCell(36, 27);
        if (repaint)
            Program::settle();
    }
    program.ready(bench);
}
BENCHMARK(BM_WindowDropCapture)->ArgName("repaint")->Arg(0)->Arg(1);

void BM_WindowStartGame(benchmark::State& bench)
{
    Program program;
    if (!program.ready(bench))
        return;
    for (auto _ : bench)
        program.click("startGameButton");
    program.ready(bench);
}
BENCHMARK(BM_WindowStartGame)->Unit(benchmark::kMicrosecond);

// Every record of these journals moves a Yellow man, so each cancel takes two
// records back and loads four pictures.
void BM_WindowCancelLastMove(benchmark::State& bench)
{
    Program program;
    if (!program.ready(bench))
        return;
    program.state.journal.path =
        orvane::bench::journalOf(journalStore().path().toStdString(), bench.range(0));
    const auto bytes =
        static_cast<std::int64_t>(std::filesystem::file_size(program.state.journal.path));
    orvane::bench::restartPeakMemory();
    const std::int64_t residentBefore = orvane::bench::statusKb("VmRSS");
    for (auto _ : bench)
        program.click("cancelLastMoveButton");
    program.ready(bench);
    bench.SetBytesProcessed(bench.iterations() * bytes);
    bench.counters["journal_MB"] = static_cast<double>(bytes) / 1e6;
    bench.counters["peak_growth_kB"] =
        static_cast<double>(orvane::bench::statusKb("VmHWM") - residentBefore);
}
BENCHMARK(BM_WindowCancelLastMove)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The offscreen platform warns each time a window's size limits change; the
// warning says nothing about the benchmarks and would bury their table.
QtMessageHandler g_nextHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_nextHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
