#include "platform/base/digest.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace Vantrel {
namespace {

QByteArray Borrowed(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

constexpr QCryptographicHash::Algorithm kAlgorithms[] = {QCryptographicHash::Md5, QCryptographicHash::Sha1,
                                                         QCryptographicHash::Sha256};

}  // namespace

std::string Digest::Hex(Kind kind, std::string_view bytes) {
    return QCryptographicHash::hash(Borrowed(bytes), kAlgorithms[static_cast<int>(kind)]).toHex().toStdString();
}

std::string Digest::KeyedHex(Kind kind, std::string_view key, std::string_view bytes) {
    return QMessageAuthenticationCode::hash(Borrowed(bytes), Borrowed(key), kAlgorithms[static_cast<int>(kind)])
        .toHex()
        .toStdString();
}

bool Digest::Same(std::string_view digest, std::string_view other) {
    unsigned char difference = digest.size() == other.size() ? 0 : 1;
    for (size_t i = 0; i < digest.size() && i < other.size(); ++i) difference |= digest[i] ^ other[i];
    return difference == 0;
}

std::string Base64::Encode(std::string_view bytes) { return Borrowed(bytes).toBase64().toStdString(); }

std::optional<std::string> Base64::Decode(std::string_view text) {
    const auto result = QByteArray::fromBase64Encoding(Borrowed(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded.toStdString()) : std::nullopt;
}

}  // namespace Vantrel
