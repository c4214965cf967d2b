// The serial port's WRITE and READ over a pseudo-terminal pair beside a plain
// write and read loop on a pair set up the same way (raw), each moving 64 KiB
// per call while a helper thread takes or feeds the bytes at the far end;
// compare.sh prints the ratios of the throughputs (target: at least 0.8).
// watch/idle lets the port's watch thread wait for a second with nothing to
// report and counts the processor time the process spent meanwhile, which
// is the watch thread's (target: none to measure: it blocks in its wait).
#include "gui/io/serial_port.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// A pseudo-terminal pair: the far end (master) stays here, the near end is
// opened by the port or by the plain loop.
class Pair {
public:
    Pair()
    {
        m_far = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_far < 0 || ::grantpt(m_far) != 0 || ::unlockpt(m_far) != 0)
            throw std::runtime_error("no pseudo-terminal");
        near = ::ptsname(m_far);
        std::ofstream(settings) << "[Serial]\nCOM1=" << near << "\n";
    }
    ~Pair()
    {
        ::close(m_far);
        std::remove(settings.c_str());
    }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    int far() const { return m_far; }
    std::string near;
    const std::string settings = "/tmp/tessaric-serial-bench-" + std::to_string(::getpid()) + ".ini";

private:
    int m_far = -1;
};

// Takes (drain) or feeds bytes at the far end until stopped; blocks in poll
// between the rounds so that it never competes for the processor by spinning,
// and never blocks in a read or write, so that it stops when asked.
class FarEnd {
public:
    FarEnd(int far, bool drain)
        : m_thread([this, far, drain](std::stop_token stop) {
            std::string buffer(kChunk, 'x');
            while (!stop.stop_requested()) {
                pollfd watched{far, static_cast<short>(drain ? POLLIN : POLLOUT), 0};
                if (::poll(&watched, 1, 20) <= 0)
                    continue;
                if (drain) [[maybe_unused]]
                    const ssize_t n = ::read(far, buffer.data(), buffer.size());
                else [[maybe_unused]]
                    const ssize_t n = ::write(far, buffer.data(), buffer.size());
            }
        })
    { }

private:
    std::jthread m_thread;
};

int openPlain(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

void serialWrite(benchmark::State& state)
{
    Pair pair;
    gui::SERIALMT serial(nullptr, pair.settings);
    if (!serial.OPEN("COM1", 19200, 8, 0, 0, 0, 5, 100, 0, 0)) {
        state.SkipWithError(serial.ERRORDESC().c_str());
        return;
    }
    const FarEnd far(pair.far(), true);
    const std::string chunk(kChunk, 'w');
    for (auto _ : state)
        if (!serial.WRITE(chunk)) {
            state.SkipWithError(serial.ERRORDESC().c_str());
            return;
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}

void plainWrite(benchmark::State& state)
{
    Pair pair;
    const int fd = openPlain(pair.near);
    const FarEnd far(pair.far(), true);
    const std::string chunk(kChunk, 'w');
    for (auto _ : state) {
        std::size_t done = 0;
        while (done < chunk.size()) {
            const ssize_t n = ::write(fd, chunk.data() + done, chunk.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (errno != EINTR)
                break;
        }
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}

void serialRead(benchmark::State& state)
{
    Pair pair;
    gui::SERIALMT serial(nullptr, pair.settings);
    if (!serial.OPEN("COM1", 19200, 8, 0, 0, 0, 0, 10000)) {
        state.SkipWithError(serial.ERRORDESC().c_str());
        return;
    }
    const FarEnd far(pair.far(), false);
    std::string data;
    for (auto _ : state)
        if (!serial.READ(data, kChunk)) {
            state.SkipWithError(serial.ERRORDESC().c_str());
            return;
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}

void plainRead(benchmark::State& state)
{
    Pair pair;
    const int fd = openPlain(pair.near);
    const FarEnd far(pair.far(), false);
    std::string buffer(kChunk, '\0');
    for (auto _ : state) {
        std::size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// No window: an idle thread posts nothing anyway.
void watchIdle(benchmark::State& state)
{
    Pair pair;
    gui::SERIALMT serial(nullptr, pair.settings);
    if (!serial.OPEN("COM1") || !serial.ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY)) {
        state.SkipWithError("the port did not open or watch");
        return;
    }
    double spent = 0;
    for (auto _ : state) {
        const double before = processorSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        spent += processorSeconds() - before;
    }
    state.counters["cpu_ms_per_s"] = spent * 1000 / static_cast<double>(state.iterations());
    serial.DISABLEEVENTS();
}

BENCHMARK(serialWrite)->Name("serial/WRITE")->UseRealTime();
BENCHMARK(plainWrite)->Name("plain/write")->UseRealTime();
BENCHMARK(serialRead)->Name("serial/READ")->UseRealTime();
BENCHMARK(plainRead)->Name("plain/read")->UseRealTime();
BENCHMARK(watchIdle)->Name("watch/idle")->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
