#include "gui/io/serial_port.h"

#include "win/core/last_error.h"
#include "win/serial/comm_names.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace gui {

namespace {

constexpr std::int64_t kBaudRates[] = {19200, 9600, 4800, 2400, 1200, 300};
constexpr std::int64_t kByteSizes[] = {8, 7};
constexpr std::int64_t kParities[] = {0, 1, 2, 3, 4};
constexpr std::int64_t kStopBits[] = {0, 2};
constexpr win::DWORD kPurgeAll
    = win::PURGE_TXABORT | win::PURGE_RXABORT | win::PURGE_TXCLEAR | win::PURGE_RXCLEAR;
// "COM" and at most three digits.
constexpr std::size_t kLongestName = 6;

template<std::size_t N> bool allowed(const std::int64_t (&table)[N], std::int64_t value)
{
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

win::DWORD dword(std::int64_t value)
{
    return static_cast<win::DWORD>(static_cast<std::uint64_t>(value));
}

// The port's number, 0 when the name is none: "COM" and digits, trimmed and
// in any case, no longer than six characters.
unsigned portNumber(std::string name)
{
    const auto blank = [](unsigned char c) { return c == ' '; };
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    name.erase(std::find_if_not(name.rbegin(), name.rend(), blank).base(), name.end());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name.size() <= 3 || name.size() > kLongestName || name.compare(0, 3, "COM") != 0)
        return 0;
    unsigned number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0;
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return number >= win::kFirstCommPort && number <= win::kLastCommPort ? number : 0;
}

win::CommLine lineOf(std::int64_t baud, std::int64_t byteSize, std::int64_t parity, std::int64_t stopBits)
{
    win::CommLine line;
    line.BaudRate = dword(baud);
    line.ByteSize = static_cast<win::BYTE>(byteSize);
    line.Parity = static_cast<win::BYTE>(parity);
    line.StopBits = static_cast<win::BYTE>(stopBits);
    return line;
}

} // namespace

win::DWORD serialQueueSize(std::int64_t size)
{
    if (size < 0)
        return 1024;
    return size < 16 ? 16 : dword(std::min<std::int64_t>(size, 0xFFFFFFFF));
}

SERIALMT::SERIALMT(win::HWND hWindow, std::string portSettings)
    : m_notifyWindow(hWindow)
    , m_portSettings(std::move(portSettings))
{ }

SERIALMT::~SERIALMT()
{
    DESTROY();
}

bool SERIALMT::fail(SerialErrorCode code, std::string text)
{
    m_errorCode = code;
    m_errorDesc = std::move(text);
    return false;
}

void SERIALMT::clearError()
{
    m_errorCode = SERIAL_NO_ERROR;
    m_errorDesc.clear();
}

void SERIALMT::releasePort()
{
    m_port.reset();
    m_isOpen = false;
    m_device.clear();
}

bool SERIALMT::OPEN(std::string cPort, std::int64_t nBaud, std::int64_t nByteSize, std::int64_t nParity,
    std::int64_t nStopBits, std::int64_t nReadInterval, std::int64_t nReadMultiplier,
    std::int64_t nReadConstant, std::int64_t nWriteMultiplier, std::int64_t nWriteConstant,
    std::int64_t nInQueue, std::int64_t nOutQueue)
{
    clearError();
    const unsigned number = portNumber(std::move(cPort));
    if (number == 0)
        return fail(SERIAL_OPEN, "Open Port");
    if (!allowed(kBaudRates, nBaud))
        return fail(SERIAL_OPEN, "Open Baudrate");
    if (!allowed(kByteSizes, nByteSize))
        return fail(SERIAL_OPEN, "Open ByteSize");
    if (!allowed(kParities, nParity))
        return fail(SERIAL_OPEN, "Open Parity");
    if (!allowed(kStopBits, nStopBits))
        return fail(SERIAL_OPEN, "Open StopBits");
    const win::COMMTIMEOUTS timeouts{dword(nReadInterval), dword(nReadMultiplier), dword(nReadConstant),
        dword(nWriteMultiplier), dword(nWriteConstant)};

    // A port the object holds goes first, and its watch with it: nothing may
    // keep using a device that is released.
    if (m_isOpen && !CLOSE() && m_isOpen)
        return false;
    clearError();
    const std::optional<std::string> device = win::commDevicePath(number, m_portSettings);
    m_port = device ? win::CommPort::Open(*device, m_outputQueue) : nullptr;
    m_invalidHandle = !m_port;
    if (!m_port)
        return fail(SERIAL_OPEN, "Open CreateFile");
    m_isOpen = true;
    m_device = *device;
    const char* failed = nullptr;
    win::CommLine line;
    if (!m_port->SetupComm(serialQueueSize(nInQueue), serialQueueSize(nOutQueue)))
        failed = "Open SetupComm";
    else if (!m_port->PurgeComm(kPurgeAll))
        failed = "Open PurgeComm";
    else if (!m_port->SetCommTimeouts(timeouts))
        failed = "Open SetCommTimeouts";
    else if (!m_port->GetCommState(line))
        failed = "Open GetCommState";
    else if (!m_port->SetCommState(lineOf(nBaud, nByteSize, nParity, nStopBits)))
        failed = "Open SetCommState";
    if (failed) {
        // A port that could not be set up is no use to anyone: let it go.
        releasePort();
        return fail(SERIAL_OPEN, failed);
    }
    return true;
}

bool SERIALMT::READ(std::string& cData, std::int64_t nCount)
{
    clearError();
    const std::uint32_t wanted = std::min(static_cast<std::uint32_t>(nCount), kReadLimit);
    std::string buffer;
    try {
        buffer.resize(wanted);
    } catch (const std::bad_alloc&) {
        return fail(SERIAL_READ, "Read MemAlloc");
    } catch (const std::length_error&) {
        return fail(SERIAL_READ, "Read MemAlloc");
    }
    if (wanted == 0)
        return true;
    std::size_t read = 0;
    if (!m_port || !m_port->ReadFile(buffer.data(), wanted, read)) {
        // Bytes that came before the failure are not passed on, as a failed
        // overlapped read passes none.
        return fail(SERIAL_READ, m_port && read > 0 ? "Read GetOverlappedResult" : "Read ReadFile");
    }
    if (read > 0) {
        buffer.resize(read);
        cData = std::move(buffer);
    }
    if (read < wanted && read > 0)
        return fail(SERIAL_READ, "Read Mem2String");
    return true;
}

bool SERIALMT::WRITE(std::string_view cData)
{
    m_isWriting = true;
    clearError();
    std::size_t written = 0;
    bool result = true;
    if (!m_port || !m_port->WriteFile(cData, kWriteLimit, written))
        result = fail(SERIAL_WRITE, "Write WriteFile");
    else if (written != cData.size())
        result = fail(SERIAL_WRITE, "Write incomplete");
    m_isWriting = false;
    return result;
}

bool SERIALMT::SETTIMEOUT(std::int64_t nReadInterval, std::int64_t nReadMultiplier,
    std::int64_t nReadConstant, std::int64_t nWriteMultiplier, std::int64_t nWriteConstant)
{
    clearError();
    if (m_invalidHandle)
        return fail(SERIAL_SETTIMEOUT, "SetTimeOut Port not open");
    const win::COMMTIMEOUTS timeouts{dword(nReadInterval), dword(nReadMultiplier), dword(nReadConstant),
        dword(nWriteMultiplier), dword(nWriteConstant)};
    if (!m_port || !m_port->SetCommTimeouts(timeouts))
        return fail(SERIAL_SETTIMEOUT, "SetTimeOut SetCommTimeouts");
    return true;
}

bool SERIALMT::SETPROTOKOL(
    std::int64_t nBaud, std::int64_t nByteSize, std::int64_t nParity, std::int64_t nStopBits)
{
    clearError();
    if (!allowed(kBaudRates, nBaud))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol Baudrate");
    if (!allowed(kByteSizes, nByteSize))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol ByteSize");
    if (!allowed(kParities, nParity))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol Parity");
    if (!allowed(kStopBits, nStopBits))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol StopBits");
    if (m_invalidHandle)
        return fail(SERIAL_SETPROTOKOL, "SetProtokol Port not open");
    win::CommLine line;
    if (!m_port || !m_port->GetCommState(line))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol GetCommState");
    if (!m_port->SetCommState(lineOf(nBaud, nByteSize, nParity, nStopBits)))
        return fail(SERIAL_SETPROTOKOL, "SetProtokol SetCommState");
    return true;
}

bool SERIALMT::SETBUFFERSIZE(std::int64_t nInQueue, std::int64_t nOutQueue)
{
    clearError();
    if (m_invalidHandle)
        return fail(SERIAL_SETBUFFERSIZE, "setBufferSize Port not open");
    if (!m_port || !m_port->SetupComm(serialQueueSize(nInQueue), serialQueueSize(nOutQueue)))
        return fail(SERIAL_SETBUFFERSIZE, "setBufferSize SetupComm");
    return true;
}

bool SERIALMT::FLUSH()
{
    if (!m_port || !m_port->PurgeComm(kPurgeAll))
        return fail(SERIAL_FLUSH, "PurgeComm");
    return true;
}

std::size_t SERIALMT::PENDING()
{
    win::DWORD waiting = 0;
    if (!m_isOpen || !m_port->ClearCommError(waiting))
        return 0;
    return waiting;
}

std::vector<std::string> SERIALMT::FINDALLPORTS()
{
    std::vector<std::string> found;
    for (unsigned number = win::kFirstCommPort; number <= win::kLastCommPort; ++number) {
        const std::string name = "COM" + std::to_string(number);
        if (OPEN(name)) {
            found.push_back(name);
            CLOSE();
        }
    }
    return found;
}

bool SERIALMT::ENABLEEVENTS(win::DWORD nMask)
{
    if (m_eventsOn)
        return false;
    // A thread that ended by itself is joined before the next one starts.
    if (m_watch.joinable())
        m_watch.join();
    m_watchBlock.port = m_port.get();
    m_watchBlock.window = m_notifyWindow;
    m_watchBlock.mask = nMask;
    m_watchBlock.stop = 0;
    m_watchBlock.finished = 0;
    try {
        m_watch
            = std::jthread([this](std::stop_token stop) { COMMWATCHPROC(m_watchBlock, std::move(stop)); });
    } catch (const std::system_error&) {
        m_watchBlock.finished = 1;
        return fail(SERIAL_EVENTS, "CreateThread");
    }
    m_eventsOn = true;
    return true;
}

bool SERIALMT::DISABLEEVENTS()
{
    if (!m_eventsOn)
        return true;
    m_watchBlock.stop = 1;
    // Clearing the mask ends the thread's wait. A port that is not open has
    // no mask; its thread ended after its box, or ends when the join below
    // drops the box.
    if (m_port && !m_port->SetCommMask(0))
        return fail(SERIAL_EVENTS, "SetCommMask");
    // Blocks until the thread has ended: no spinning, and afterwards nothing
    // of the block or the port is in use.
    m_watch.request_stop();
    m_watch.join();
    m_eventsOn = false;
    return true;
}

int SERIALMT::GETERROR(std::string& cDesc)
{
    cDesc = std::exchange(m_errorDesc, std::string());
    return std::exchange(m_errorCode, SERIAL_NO_ERROR);
}

bool SERIALMT::CLOSE()
{
    if (!m_isOpen)
        return true;
    if (m_eventsOn && !DISABLEEVENTS())
        return false;
    if (!m_port->PurgeComm(kPurgeAll))
        return fail(SERIAL_CLOSE, "PurgeComm");
    const bool closed = m_port->CloseHandle();
    // The descriptor is gone even when closing reported an error.
    releasePort();
    if (!closed)
        return fail(SERIAL_CLOSE, "CloseHandle");
    return true;
}

void SERIALMT::DESTROY()
{
    if (m_destroyed)
        return;
    CLOSE();
    // Whatever CLOSE could not do, the thread ends before the block and the
    // port go: it is told to stop, its wait is ended, and it is joined.
    if (m_watch.joinable()) {
        m_watchBlock.stop = 1;
        m_watch.request_stop();
        if (m_port)
            m_port->SetCommMask(0);
        m_watch.join();
    }
    m_eventsOn = false;
    m_destroyed = true;
}

} // namespace gui
