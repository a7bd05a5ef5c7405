#include "platform/base/digest.h"

#include <QCryptographicHash>

namespace Vantrel {
namespace {

QByteArray Borrowed(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::string Digest::Hex(Kind kind, std::string_view bytes) {
    constexpr QCryptographicHash::Algorithm kAlgorithms[] = {QCryptographicHash::Md5, QCryptographicHash::Sha1,
                                                             QCryptographicHash::Sha256};
    return QCryptographicHash::hash(Borrowed(bytes), kAlgorithms[static_cast<int>(kind)]).toHex().toStdString();
}

std::string Base64::Encode(std::string_view bytes) { return Borrowed(bytes).toBase64().toStdString(); }

std::optional<std::string> Base64::Decode(std::string_view text) {
    const auto result = QByteArray::fromBase64Encoding(Borrowed(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded.toStdString()) : std::nullopt;
}

}  // namespace Vantrel
