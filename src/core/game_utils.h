#pragma once

#include "platform/crypto.h"
#include "platform/locale.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grove::GameUtils {

using platform::crypto::Bytes;
using platform::crypto::ByteView;

/// With the thousands separator of the player's language: "1,234,567" or "1.234.567".
std::string CoinToString(int coin);
/// "vi" or "en-US".
std::string_view GetLanguageString(platform::Language language);

/// The asset cipher: AES-128 in CBC mode, with a vector derived from the application id. It keeps content from casual
/// eyes and no more, since the key ships with the game. `Encrypt` pads with zero bytes and `Decrypt` leaves them on.
Bytes Encrypt(ByteView data, ByteView key);
/// Throws std::invalid_argument unless `data` is a whole number of blocks.
Bytes Decrypt(ByteView data, ByteView key);

/// The text cipher: Base64 of salt, vector and Rijndael-256 blocks. It does not authenticate the text.
/// `Keysize` is 128, 192 or 256 bits; any other throws std::invalid_argument.
std::string EncryptString(std::string_view plainText, std::string_view passPhrase, int Keysize);
/// Calls `done` on a later frame: with nothing, after a log line, when the input cannot be deciphered.
void DecryptString(std::string_view cipherText, std::string_view passPhrase, int Keysize,
                   std::function<void(const std::optional<std::string>&)> done);
Bytes Generate256BitsOfRandomEntropy();

}  // namespace grove::GameUtils
