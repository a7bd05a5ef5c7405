// Bytes from the server through the packed-message reader. The first byte picks the way in: raw zlib, a packed string
// literal, or the text of a record of one of the kinds the client reads. Malformed input may only throw a `WireError`.
#include <cstdint>
#include <string_view>

#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/match.h"
#include "core/model/message.h"
#include "core/model/player.h"
#include "core/model/table.h"

namespace Vantrel {
namespace {

template <class T>
void ReadRecord(std::string_view json) {
    const auto record = JsonUtil::FromJson<T>(json);
    // What was read writes back as a text that reads again.
    if (record) (void)JsonUtil::FromJson<T>(JsonUtil::ToJson(*record));
}

void Read(uint8_t way, std::string_view text) {
    switch (way % 8) {
        case 0: (void)CodecUtil::Decompress(Bytes(text.begin(), text.end())); break;
        case 1: (void)model::ResponsePacket::FromData(text); break;
        case 2: (void)model::RequestPacket::FromData(text); break;
        case 3: ReadRecord<model::ResponseMessage>(text); break;
        case 4: ReadRecord<model::RequestMessage>(text); break;
        case 5: ReadRecord<model::Table>(text); break;
        case 6: ReadRecord<model::Match>(text); break;
        case 7:
            ReadRecord<model::Player>(text);
            ReadRecord<model::GameConfig>(text);
            break;
    }
}

}  // namespace
}  // namespace Vantrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    try {
        Vantrel::Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const Vantrel::WireError&) {
    }
    return 0;
}
