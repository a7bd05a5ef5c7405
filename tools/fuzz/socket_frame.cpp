// Any text from a WebSocket through the frame decoder. What decodes must encode to a frame that decodes the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/socket_io_frame.h"

using Vantrel::SocketIoFrame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto frame = SocketIoFrame::Decode(text);
    if (!frame || frame->kind == SocketIoFrame::Kind::Other) return 0;
    const auto again = SocketIoFrame::Decode(frame->Encode());
    if (again != frame) std::abort();
    return 0;
}
