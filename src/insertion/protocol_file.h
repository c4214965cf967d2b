// The protocol file of one program run: g_dirProto + "protocol_tsq.log". The
// data window deletes it when it is made; every entry opens the file to
// append (making it anew when it was deleted meanwhile), writes its text and
// CR LF in one write and closes it again. An entry that cannot be written is
// lost without a message.
#pragma once

#include <string>
#include <string_view>

namespace insertion {

std::string protocolPath();
void appendProtocolEntry(std::string_view text);
// A new program run starts a new protocol.
void deleteProtocol();

} // namespace insertion
