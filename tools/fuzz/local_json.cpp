// Any text through the reader of local JSON documents, with comments and without, and what reads back through the
// writer and the reader again. The dialect's writer may write what its reader refuses (an exponent with `+`), so the
// second reading may fail, but only as a syntax error.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json/json.h"

namespace Vantrel::VantrelJSON {
namespace {

JSONNodePtr Read(std::string_view text, bool comments) {
    try {
        return comments ? JSON::Parse(text) : JSON::Parse<JSONNode>(text);
    } catch (const JSONException&) {
    } catch (const TokenizeException&) {
    } catch (const std::invalid_argument&) {
        // a repeated key
    }
    return nullptr;
}

}  // namespace
}  // namespace Vantrel::VantrelJSON

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vantrel::VantrelJSON;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool comments : {false, true}) {
        const JSONNodePtr root = Read(text, comments);
        if (!root) continue;
        (void)root->ToString();
        if (const JSONNodePtr again = Read(root->Serialize(), false)) (void)again->Serialize();
    }
    return 0;
}
