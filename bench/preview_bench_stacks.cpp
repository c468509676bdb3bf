#include "bench/preview_bench_stacks.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pthread.h>
#include <thread>

namespace {

constexpr int MaxSamples = 8192;
constexpr int MaxFrames = 40;
// The handler's own frame and the signal trampoline come first in every stack.
constexpr int SkippedFrames = 2;
constexpr int SampleEveryMs = 3;
constexpr int StacksPerBlock = 4;
constexpr int FramesShown = 16;

struct SSample
{
    qint64 Block;       // the time of the tick before the block
    int Depth;
    void* Frames[MaxFrames];
};

SSample samples[MaxSamples];
std::atomic<int> sampleCount{0};
std::atomic<qint64> lastTick{0};      // ns on the steady clock, written by the GUI thread
std::atomic<qint64> sampledBlock{0};  // the block the next sample belongs to
qint64 thresholdNs = 0;
pthread_t guiThread;

struct SBlock
{
    qint64 Start;
    double Ms;
    double CpuMs;       // of it on a core: the rest the thread waited (a lock, the disk, the scheduler)
};
qint64 lastCpu = 0;
QList<SBlock> blocks;                  // GUI thread only
int firstSample = 0;

qint64 ThreadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void OnSample(int)
{
    const int i = sampleCount.load(std::memory_order_relaxed);
    if (i >= MaxSamples)
        return;
    samples[i].Block = sampledBlock.load(std::memory_order_relaxed);
    samples[i].Depth = backtrace(samples[i].Frames, MaxFrames);
    sampleCount.store(i + 1, std::memory_order_release);
}

void Watch()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(SampleEveryMs));
        const qint64 tick = lastTick.load();
        if (tick > 0 && Now() - tick >= thresholdNs) {
            sampledBlock.store(tick);
            pthread_kill(guiThread, SIGPROF);
        }
    }
}

// Function names of addresses, by the file each lies in.
QHash<void*, QString> Symbolise(const QList<void*>& addresses)
{
    QMap<QString, QList<void*>> byFile;
    QHash<void*, quintptr> offsets;
    QHash<void*, QString> names;
    for (void* address : addresses) {
        Dl_info info{};
        link_map* map = nullptr;
        if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !info.dli_fname) {
            names[address] = QStringLiteral("?");
            continue;
        }
        // A return address: the call is the byte before.
        offsets[address] = quintptr(address) - 1 - (map ? map->l_addr : 0);
        byFile[QString::fromLocal8Bit(info.dli_fname)].append(address);
    }
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        QStringList arguments{QStringLiteral("-C"), QStringLiteral("-f"), QStringLiteral("-e"), it.key()};
        for (void* address : it.value())
            arguments << QStringLiteral("0x%1").arg(offsets.value(address), 0, 16);
        QProcess addr2line;
        addr2line.start(QStringLiteral("addr2line"), arguments);
        addr2line.waitForFinished(30000);
        const QList<QByteArray> lines = addr2line.readAllStandardOutput().split('\n');
        const QString file = it.key().section(QLatin1Char('/'), -1);
        for (int i = 0; i < it.value().size(); ++i) {
            QString name = 2 * i < lines.size() ? QString::fromLocal8Bit(lines.at(2 * i)) : QString();
            if (name.isEmpty() || name == QLatin1String("??"))
                name = file;
            // Template arguments make long names; the function's own name says enough.
            name.replace(QRegularExpression(QStringLiteral("\\(.*\\)")), QString());
            names[it.value().at(i)] = name.left(90);
        }
    }
    return names;
}

}

namespace BlockStacks {

bool Enabled()
{
    return thresholdNs > 0;
}

void Start()
{
    const int ms = qEnvironmentVariableIntValue("PREVIEW_BENCH_STACKS");
    if (ms <= 0 || Enabled())
        return;
    thresholdNs = qint64(ms) * 1000000;
    guiThread = pthread_self();
    // The first backtrace loads the unwinder; never in the handler.
    void* warm[4];
    backtrace(warm, 4);
    struct sigaction action{};
    action.sa_handler = OnSample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    std::thread(Watch).detach();
}

void Tick(qint64 gapNs, bool counted)
{
    if (!Enabled())
        return;
    const qint64 now = Now();
    const qint64 cpu = ThreadCpu();
    if (counted && gapNs >= thresholdNs)
        blocks.append({lastTick.load(), gapNs / 1e6, (cpu - lastCpu) / 1e6});
    lastTick.store(now);
    lastCpu = cpu;
}

void Begin()
{
    blocks.clear();
    // No sample is being taken: nothing ticked since the last report.
    sampleCount.store(0);
    firstSample = 0;
    lastTick.store(Now());
    lastCpu = ThreadCpu();
}

void Report(const QString& action)
{
    if (!Enabled())
        return;
    lastTick.store(0);
    const int end = sampleCount.load(std::memory_order_acquire);
    QTextStream err(stderr);
    QList<void*> addresses;
    for (int i = firstSample; i < end; ++i)
        for (int f = SkippedFrames; f < samples[i].Depth && f < SkippedFrames + FramesShown; ++f)
            addresses.append(samples[i].Frames[f]);
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const QHash<void*, QString> names = Symbolise(addresses);
    for (const SBlock& block : blocks) {
        QHash<QString, int> stacks;
        int count = 0;
        for (int i = firstSample; i < end; ++i) {
            if (samples[i].Block != block.Start)
                continue;
            QStringList frames;
            for (int f = SkippedFrames; f < samples[i].Depth && f < SkippedFrames + FramesShown; ++f) {
                const QString name = names.value(samples[i].Frames[f]);
                if (frames.isEmpty() || frames.last() != name)
                    frames << name;
            }
            ++stacks[frames.join(QStringLiteral(" < "))];
            ++count;
        }
        err << "block " << action << " " << QString::number(block.Ms, 'f', 1) << " ms (" << QString::number(block.CpuMs, 'f', 1)
            << " ms on a core), " << count << " samples\n";
        QList<QPair<int, QString>> sorted;
        for (auto it = stacks.cbegin(); it != stacks.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < sorted.size() && i < StacksPerBlock; ++i)
            err << "  " << sorted.at(i).first << "x " << sorted.at(i).second << "\n";
    }
    err.flush();
    blocks.clear();
    firstSample = end;
}

}
