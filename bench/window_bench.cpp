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
#include "board/form1.h"
#include "board/square_table.h"
#include "shell/app_context.h"
#include "shell/fonts.h"
#include "shell/mdiform1.h"
#include "shell/message_sink.h"

namespace {

// A message during a benchmark means the window could not do its work (most
// often: the pictures are not beside the program); the benchmark then fails.
class CountingSink final : public orvane::MessageSink {
public:
    void ShowMessage(QWidget*, const QString& text) override
    {
        ++Messages;
        Last = text;
    }
    void Beep() override {}
    int Messages = 0;
    QString Last;
};

// The long journals are made once per run, not once per benchmark round.
const QTemporaryDir& JournalStore()
{
    static const QTemporaryDir store;
    return store;
}

// The program as its entry point builds it, with the board window opened from
// the Start menu and a journal in a folder of its own.
struct Program {
    QTemporaryDir JournalFolder;
    orvane::Module1 State;
    CountingSink Sink;
    orvane::AppContext Context;
    std::unique_ptr<orvane::MDIForm1> Frame;
    orvane::Form1* Board = nullptr;

    Program()
    {
        State.JournalPath = JournalFolder.filePath(QStringLiteral("LastMove.dat")).toStdString();
        Context.State = &State;
        Context.Messages = &Sink;
        Context.ProgramFolder = QCoreApplication::applicationDirPath();
        Frame = std::make_unique<orvane::MDIForm1>(Context);
        Frame->resize(1024, 768);
        Frame->show();
        Frame->LoadWindow(orvane::WindowId::Form1);
        Board = qobject_cast<orvane::Form1*>(Frame->LoadedWindow(orvane::WindowId::Form1));
        if (Board == nullptr)
            return;
        Settle();
        Click("Command1");
        Settle();
    }

    void Click(const char* button) const
    {
        Board->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    static void Settle() { QCoreApplication::processEvents(); }

    // False, with the benchmark marked as failed, when the window cannot work.
    bool Ready(benchmark::State& bench) const
    {
        if (Board == nullptr)
            bench.SkipWithError("the board window did not open");
        else if (Sink.Messages != 0)
            bench.SkipWithError(Sink.Last.toStdString().c_str());
        return Board != nullptr && Sink.Messages == 0;
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
void BM_WindowDropOrdinaryMove(benchmark::State& bench)
{
    Program program;
    if (!program.Ready(bench))
        return;
    const bool repaint = bench.range(0) != 0;
    bool there = false;
    for (auto _ : bench) {
        program.Board->DropOnCell(there ? 9 : 18, there ? 18 : 9);
        if (repaint)
            Program::Settle();
        there = !there;
    }
    program.Ready(bench);
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WindowDropOrdinaryMove)->ArgName("repaint")->Arg(0)->Arg(1);

// The first drag of a capture, a Yellow man onto a White man, with the two
// cells put back outside the timing.
void BM_WindowDropCapture(benchmark::State& bench)
{
    Program program;
    if (!program.Ready(bench))
        return;
    const bool repaint = bench.range(0) != 0;
    auto& t = program.State.Table;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.PieceCode[27] = orvane::CellValue::Number(orvane::kYellowManB);
        t.ImageName[27] = orvane::CellValue::Text("YellowB.bmp");
        t.PieceCode[36] = orvane::CellValue::Number(orvane::kWhiteManB);
        t.ImageName[36] = orvane::CellValue::Text("WhiteB.bmp");
        bench.ResumeTiming();
        program.Board->DropOnCell(36, 27);
        if (repaint)
            Program::Settle();
    }
    program.Ready(bench);
}
BENCHMARK(BM_WindowDropCapture)->ArgName("repaint")->Arg(0)->Arg(1);

void BM_WindowStartGame(benchmark::State& bench)
{
    Program program;
    if (!program.Ready(bench))
        return;
    for (auto _ : bench)
        program.Click("Command1");
    program.Ready(bench);
}
BENCHMARK(BM_WindowStartGame)->Unit(benchmark::kMicrosecond);

// Every record of these journals moves a Yellow man, so each cancel takes two
// records back and loads four pictures.
void BM_WindowCancelLastMove(benchmark::State& bench)
{
    Program program;
    if (!program.Ready(bench))
        return;
    program.State.JournalPath =
        orvane::bench::JournalOf(JournalStore().path().toStdString(), bench.range(0));
    const auto bytes =
        static_cast<std::int64_t>(std::filesystem::file_size(program.State.JournalPath));
    orvane::bench::RestartPeakMemory();
    const std::int64_t residentBefore = orvane::bench::StatusKb("VmRSS");
    for (auto _ : bench)
        program.Click("Command6");
    program.Ready(bench);
    bench.SetBytesProcessed(bench.iterations() * bytes);
    bench.counters["journal_MB"] = static_cast<double>(bytes) / 1e6;
    bench.counters["peak_growth_kB"] =
        static_cast<double>(orvane::bench::StatusKb("VmHWM") - residentBefore);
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

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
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
    g_nextHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    orvane::InstallFontSubstitutions();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
