#include "insertion/protocol_file.h"

#include "frame/globals.h"
#include "rt/files.h"

namespace insertion {

std::string protocolPath()
{
    return frame::g_dirProto + "protocol_tsq.log";
}

void appendProtocolEntry(std::string_view text)
{
    const rt::FileHandle file = rt::FAppend(protocolPath());
    if (file == rt::F_ERROR)
        return;
    std::string entry(text);
    entry += "\r\n";
    rt::FWrite(file, entry);
    rt::FClose(file);
}

void deleteProtocol()
{
    rt::FErase(protocolPath());
}

} // namespace insertion
