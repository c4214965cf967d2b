#include "win/serial/comm_port.h"

#include "win/core/last_error.h"

#include <algorithm>
#include <asm/termbits.h>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <utility>

// <asm/termbits.h> and <termios.h> clash; the calls below use the kernel's
// termios2 through ioctl, which also reads back every speed exactly.

namespace win {

namespace {

using Clock = std::chrono::steady_clock;

BOOL failWithErrno(int error)
{
    if (error == EBUSY || error == EWOULDBLOCK)
        return detail::failWith(ERROR_SHARING_VIOLATION, FALSE);
    return detail::failWith(detail::errorOfErrno(error), FALSE);
}

struct Speed {
    DWORD baud;
    unsigned code;
};

constexpr Speed kSpeeds[] = {{110, B110}, {300, B300}, {600, B600}, {1200, B1200}, {2400, B2400},
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

bool readTermios(int device, termios2& settings)
{
    return ::ioctl(device, TCGETS2, &settings) == 0;
}

// Waits until the device is ready for `events` or the deadline passes (none:
// no deadline). The revents, 0 at the deadline, -1 on failure.
int waitFor(int device, short events, const std::optional<Clock::time_point>& deadline)
{
    for (;;) {
        timespec span{};
        timespec* limit = nullptr;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::nanoseconds>(*deadline - Clock::now());
            if (left.count() <= 0)
                return 0;
            span.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            span.tv_nsec = static_cast<long>(left.count() % 1000000000);
            limit = &span;
        }
        pollfd watched{device, events, 0};
        const int ready = ::ppoll(&watched, 1, limit, nullptr);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -1;
        if (ready > 0)
            return watched.revents;
    }
}

// `multiplier` × `count` + `constant` milliseconds after `start`. A deadline
// past what the clock can hold is none: the wait then ends when the bytes are
// there or the line fails, as the longest time-outs are far beyond any real
// wait. Nothing here can overflow, whatever the time-outs.
std::optional<Clock::time_point> deadlineAfter(
    Clock::time_point start, std::uint64_t multiplier, std::uint64_t count, std::uint64_t constant)
{
    const auto room = std::chrono::floor<std::chrono::milliseconds>(Clock::time_point::max() - start).count();
    if (room < 0
        || (multiplier != 0 && count > (std::numeric_limits<std::uint64_t>::max() - constant) / multiplier))
        return std::nullopt;
    const std::uint64_t milliseconds = multiplier * count + constant;
    if (milliseconds > static_cast<std::uint64_t>(room))
        return std::nullopt;
    return start + std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(milliseconds));
}

// A line that hung up (a USB adapter pulled out, the far end of a
// pseudo-terminal closed) or failed. poll and epoll report it in the same
// bits, together with "readable", while every read gives 0 bytes: these bits
// decide, whatever else is set.
static_assert(EPOLLHUP == POLLHUP && EPOLLERR == POLLERR);
bool lineGone(unsigned events)
{
    return (events & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// A look at the line without waiting, for what no wait has reported: a read
// whose time is up, a wait whose edge an earlier wait took.
bool lineHungUp(int device)
{
    pollfd watched{device, 0, 0};
    return ::poll(&watched, 1, 0) > 0 && lineGone(static_cast<unsigned short>(watched.revents));
}

BOOL failHungUp()
{
    return detail::failWith(ERROR_IO_DEVICE, FALSE);
}

} // namespace

BOOL lineOutputQueue(int device, DWORD& queued)
{
    int count = 0;
    if (::ioctl(device, TIOCOUTQ, &count) != 0)
        return failWithErrno(errno);
    queued = static_cast<DWORD>(std::max(count, 0));
    return TRUE;
}

CommPort::CommPort(int device, OutputQueueQuery outputQueue)
    : m_device(device)
    , m_outputQueue(outputQueue ? std::move(outputQueue) : lineOutputQueue)
{ }

std::unique_ptr<CommPort> CommPort::Open(const std::string& device, OutputQueueQuery outputQueue)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failWithErrno(errno), nullptr;
    std::unique_ptr<CommPort> port(new CommPort(fd, std::move(outputQueue)));
    termios2 settings{};
    // A device that is no terminal (a file, /dev/null) is no port.
    if (!readTermios(fd, settings) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        const int error = errno;
        port.reset();
        return failWithErrno(error == ENOTTY ? EINVAL : error), nullptr;
    }
    // Raw: every byte passes unchanged in both directions; the receiver is on
    // and the modem lines do not hold it back.
    settings.c_iflag &= ~static_cast<tcflag_t>(
        IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag |= CREAD | CLOCAL;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    port->m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    port->m_events = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event onDevice{};
    onDevice.events = EPOLLIN | EPOLLET;
    onDevice.data.fd = fd;
    epoll_event onWake{};
    onWake.events = EPOLLIN;
    onWake.data.fd = port->m_wake;
    if (::ioctl(fd, TCSETS2, &settings) != 0 || port->m_wake < 0 || port->m_events < 0
        || ::epoll_ctl(port->m_events, EPOLL_CTL_ADD, fd, &onDevice) != 0
        || ::epoll_ctl(port->m_events, EPOLL_CTL_ADD, port->m_wake, &onWake) != 0) {
        const int error = errno;
        port.reset();
        return failWithErrno(error), nullptr;
    }
    return port;
}

CommPort::~CommPort()
{
    CloseHandle();
}

BOOL CommPort::CloseHandle()
{
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    if (m_events >= 0)
        ::close(m_events);
    if (m_wake >= 0)
        ::close(m_wake);
    m_events = m_wake = -1;
    // Closing drops the lock and the exclusive mode with the descriptor.
    const int closed = ::close(std::exchange(m_device, -1));
    return closed == 0 || errno == EINTR ? TRUE : failWithErrno(errno);
}

BOOL CommPort::SetupComm(DWORD inQueue, DWORD outQueue)
{
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    m_inQueue = inQueue;
    m_outQueue = outQueue;
    return TRUE;
}

void CommPort::QueueSizes(DWORD& inQueue, DWORD& outQueue) const
{
    inQueue = m_inQueue;
    outQueue = m_outQueue;
}

BOOL CommPort::PurgeComm(DWORD flags)
{
    const bool input = (flags & (PURGE_RXABORT | PURGE_RXCLEAR)) != 0;
    const bool output = (flags & (PURGE_TXABORT | PURGE_TXCLEAR)) != 0;
    if (!input && !output)
        return m_device < 0 ? detail::failWith(ERROR_INVALID_HANDLE, FALSE) : TRUE;
    const int queues = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
    if (::ioctl(m_device, TCFLSH, queues) == 0)
        return TRUE;
    const int error = errno;
    // The kernel dropped both queues when the line hung up: nothing is left
    // to purge, and a port that is closed afterwards lets the device go.
    return lineHungUp(m_device) ? TRUE : failWithErrno(error);
}

BOOL CommPort::SetCommTimeouts(const COMMTIMEOUTS& timeouts)
{
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    m_timeouts = timeouts;
    return TRUE;
}

BOOL CommPort::GetCommTimeouts(COMMTIMEOUTS& timeouts) const
{
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    timeouts = m_timeouts;
    return TRUE;
}

BOOL CommPort::GetCommState(CommLine& line) const
{
    termios2 settings{};
    if (!readTermios(m_device, settings))
        return failWithErrno(errno);
    const unsigned code = settings.c_cflag & CBAUD;
    line.BaudRate = 0;
    for (const Speed& speed : kSpeeds)
        if (speed.code == code)
            line.BaudRate = speed.baud;
    if (code == BOTHER)
        line.BaudRate = settings.c_ospeed;
    switch (settings.c_cflag & CSIZE) {
    case CS5:
        line.ByteSize = 5;
        break;
    case CS6:
        line.ByteSize = 6;
        break;
    case CS7:
        line.ByteSize = 7;
        break;
    default:
        line.ByteSize = 8;
    }
    if (!(settings.c_cflag & PARENB))
        line.Parity = NOPARITY;
    else if (settings.c_cflag & CMSPAR)
        line.Parity = settings.c_cflag & PARODD ? MARKPARITY : SPACEPARITY;
    else
        line.Parity = settings.c_cflag & PARODD ? ODDPARITY : EVENPARITY;
    line.StopBits = settings.c_cflag & CSTOPB ? TWOSTOPBITS : ONESTOPBIT;
    return TRUE;
}

BOOL CommPort::SetCommState(const CommLine& line)
{
    termios2 settings{};
    if (!readTermios(m_device, settings))
        return failWithErrno(errno);
    const Speed* speed = std::find_if(
        std::begin(kSpeeds), std::end(kSpeeds), [&](const Speed& s) { return s.baud == line.BaudRate; });
    if (speed == std::end(kSpeeds) || line.ByteSize < 5 || line.ByteSize > 8 || line.Parity > SPACEPARITY
        || (line.StopBits != ONESTOPBIT && line.StopBits != TWOSTOPBITS))
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
    constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    settings.c_cflag &= ~static_cast<tcflag_t>(CBAUD | CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    settings.c_cflag |= speed->code | sizes[line.ByteSize - 5];
    settings.c_ispeed = settings.c_ospeed = speed->baud;
    settings.c_cflag &= ~static_cast<tcflag_t>(CBAUD << IBSHIFT);
    switch (line.Parity) {
    case ODDPARITY:
        settings.c_cflag |= PARENB | PARODD;
        break;
    case EVENPARITY:
        settings.c_cflag |= PARENB;
        break;
    case MARKPARITY:
        settings.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    case SPACEPARITY:
        settings.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        break;
    }
    if (line.StopBits == TWOSTOPBITS)
        settings.c_cflag |= CSTOPB;
    return ::ioctl(m_device, TCSETS2, &settings) == 0 ? TRUE : failWithErrno(errno);
}

BOOL CommPort::ClearCommError(DWORD& inQueue)
{
    int waiting = 0;
    if (::ioctl(m_device, FIONREAD, &waiting) != 0)
        return failWithErrno(errno);
    inQueue = static_cast<DWORD>(waiting);
    return TRUE;
}

BOOL CommPort::ReadFile(char* buffer, std::size_t count, std::size_t& read)
{
    read = 0;
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    if (count == 0)
        return TRUE;
    const COMMTIMEOUTS t = m_timeouts;
    const Clock::time_point start = Clock::now();
    // Windows' special cases: MAXDWORD, 0, 0 returns at once with what is
    // there; MAXDWORD, MAXDWORD, c waits up to c for the first byte and
    // returns as soon as there is one.
    const bool atOnce = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0
        && t.ReadTotalTimeoutConstant == 0;
    const bool firstByte = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD
        && t.ReadTotalTimeoutConstant > 0 && t.ReadTotalTimeoutConstant < MAXDWORD;
    std::optional<Clock::time_point> total;
    if (atOnce)
        total = start;
    else if (firstByte)
        total = deadlineAfter(start, 0, 0, t.ReadTotalTimeoutConstant);
    else if (t.ReadTotalTimeoutMultiplier != 0 || t.ReadTotalTimeoutConstant != 0)
        total = deadlineAfter(start, t.ReadTotalTimeoutMultiplier, count, t.ReadTotalTimeoutConstant);
    const bool interval = !atOnce && !firstByte && t.ReadIntervalTimeout != 0;
    Clock::time_point lastByte = start;
    for (;;) {
        const ssize_t n = ::read(m_device, buffer + read, count - read);
        if (n > 0) {
            read += static_cast<std::size_t>(n);
            lastByte = Clock::now();
            if (read == count || firstByte)
                return TRUE;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return failWithErrno(errno);
        // 0 bytes: none there, or a hung-up line; the wait tells which.
        std::optional<Clock::time_point> deadline = total;
        if (interval && read > 0) {
            if (const std::optional<Clock::time_point> gap
                = deadlineAfter(lastByte, 0, 0, t.ReadIntervalTimeout))
                deadline = deadline ? std::min(*deadline, *gap) : *gap;
        }
        const int ready = waitFor(m_device, POLLIN, deadline);
        if (ready < 0)
            return failWithErrno(errno);
        // A hung-up line wakes every wait at once and never gives a byte
        // again; the time running out on it is a failure too.
        if (ready == 0)
            return lineHungUp(m_device) ? failHungUp() : TRUE;
        if (lineGone(static_cast<unsigned>(ready)))
            return failHungUp();
    }
}

BOOL CommPort::WriteFile(std::string_view data, std::chrono::milliseconds limit, std::size_t& written)
{
    written = 0;
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    const Clock::time_point start = Clock::now();
    Clock::time_point deadline = start + limit;
    const COMMTIMEOUTS t = m_timeouts;
    if (t.WriteTotalTimeoutMultiplier != 0 || t.WriteTotalTimeoutConstant != 0) {
        if (const std::optional<Clock::time_point> total
            = deadlineAfter(start, t.WriteTotalTimeoutMultiplier, data.size(), t.WriteTotalTimeoutConstant))
            deadline = std::min(deadline, *total);
    }
    bool first = true;
    std::size_t handed = 0;
    while (handed < data.size()) {
        const ssize_t n = ::write(m_device, data.data() + handed, data.size() - handed);
        if (n > 0) {
            handed += static_cast<std::size_t>(n);
            m_wrote = true;
            wake();
            first = false;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            if (first)
                return failWithErrno(errno);
            break;
        }
        first = false;
        const int ready = waitFor(m_device, POLLOUT, deadline);
        // The time is up: the rest is not written, and nothing is left
        // pending that could still use the caller's data.
        if (ready <= 0 || lineGone(static_cast<unsigned>(ready)))
            break;
    }
    written = handed - unsentAfterDrain(handed, deadline);
    return TRUE;
}

std::size_t CommPort::unsentAfterDrain(std::size_t handed, Clock::time_point deadline)
{
    if (handed == 0)
        return 0;
    for (;;) {
        DWORD queued = 0;
        // A queue that cannot be looked at has sent nothing we know of.
        const bool known = m_outputQueue(m_device, queued);
        if (known && queued == 0)
            return 0;
        const Clock::time_point now = Clock::now();
        if (!known || now >= deadline) {
            // Flow control may hold the line for ever: drop what waits, so
            // that nothing goes out once the caller has been told it did not.
            ::ioctl(m_device, TCFLSH, TCOFLUSH);
            return known ? std::min<std::size_t>(queued, handed) : handed;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, sendingTime(queued)));
    }
}

std::chrono::milliseconds CommPort::sendingTime(DWORD queued) const
{
    // Ten bits a byte, more with parity and stop bits.
    CommLine line;
    const DWORD baud = GetCommState(line) && line.BaudRate > 0 ? line.BaudRate : 9600;
    return std::chrono::milliseconds(
        std::min<std::uint64_t>(1000, 10 + std::uint64_t{queued} * 12 * 1000 / baud));
}

CommPort::WriteState CommPort::takeWrite(DWORD& queued)
{
    // The flag is taken before the queue is asked: a write that lands after
    // the question sets it again, for a look of its own.
    if (!m_wrote.exchange(false))
        return WriteState::None;
    if (!m_outputQueue(m_device, queued))
        return WriteState::Unknown;
    if (queued == 0)
        return WriteState::Sent;
    m_wrote = true;
    return WriteState::Sending;
}

void CommPort::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(m_wake, &one, sizeof one);
}

BOOL CommPort::SetCommMask(DWORD mask)
{
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    // A new mask starts with no event pending, as on Windows: a write whose
    // bytes have all gone before it is no empty-queue event of the new
    // watch. One whose bytes the driver still holds is: their running out
    // comes after the mask, and takeWrite keeps it.
    DWORD queued = 0;
    takeWrite(queued);
    m_mask = mask;
    ++m_maskChanges;
    wake();
    return TRUE;
}

BOOL CommPort::WaitCommEvent(DWORD& events)
{
    events = 0;
    if (m_device < 0)
        return detail::failWith(ERROR_INVALID_HANDLE, FALSE);
    // The count of mask changes is read before the mask: a change after this
    // shows as a new count, one before it as the new mask.
    const unsigned changes = m_maskChanges;
    // The device's edge for a hang-up comes once: a wait after the one that
    // took it must look for itself.
    if (lineHungUp(m_device))
        return failHungUp();
    for (;;) {
        const DWORD mask = m_mask;
        if (mask == 0)
            return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
        int timeout = -1;
        if (mask & EV_TXEMPTY) {
            DWORD queued = 0;
            switch (takeWrite(queued)) {
            case WriteState::None:
                break;
            case WriteState::Unknown:
                return FALSE;
            case WriteState::Sent:
                events = EV_TXEMPTY;
                return TRUE;
            case WriteState::Sending:
                // Look again when the queued bytes should have gone out.
                timeout = static_cast<int>(sendingTime(queued).count());
                break;
            }
        }
        epoll_event ready[2]{};
        const int n = ::epoll_wait(m_events, ready, 2, timeout);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failWithErrno(errno);
        for (int i = 0; i < n; ++i) {
            if (ready[i].data.fd == m_wake) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t ignored = ::read(m_wake, &count, sizeof count);
            } else if (lineGone(ready[i].events)) {
                // Also "readable", but no byte came: no event, the wait fails.
                return failHungUp();
            } else if ((ready[i].events & EPOLLIN) && (mask & EV_RXCHAR)) {
                events |= EV_RXCHAR;
            }
        }
        if (events != 0)
            return TRUE;
        if (m_maskChanges != changes)
            return TRUE;
    }
}

} // namespace win
