#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Primitives only: padding is the caller's business. A key, vector or input of the wrong size throws
/// std::invalid_argument.
namespace grove::platform::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class Direction { Encrypt, Decrypt };

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes Md5(ByteView data);
Bytes Pbkdf2Sha1(std::string_view passphrase, ByteView salt, int iterations, std::size_t keySize);
/// From the system's cryptographic generator, so not repeatable.
Bytes RandomBytes(std::size_t count);

/// Key and vector are 16 bytes, `data` a multiple of 16.
Bytes Aes128Cbc(Direction direction, ByteView data, ByteView key, ByteView vector);
/// Rijndael with 256-bit blocks. The key is 16, 24 or 32 bytes, the vector 32, `data` a multiple of 32.
Bytes Rijndael256Cbc(Direction direction, ByteView data, ByteView key, ByteView vector);

std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace grove::platform::crypto
