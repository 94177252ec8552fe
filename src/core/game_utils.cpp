/*
 * Formats coin amounts and enciphers data in two separate ways. Assets use AES-128 in CBC mode
 * with the caller's key and a vector made from the application's id. Texts use a key derived from
 * a passphrase, and travel as Base64 of salt, vector and blocks. The two directions of each pair
 * must keep to the same layout and key size.
 */
#include "core/game_utils.h"

#include "engine/base/log.h"
#include "platform/platform.h"

#include <algorithm>
#include <stdexcept>

namespace grove::GameUtils {
namespace {

namespace crypto = platform::crypto;
using crypto::Direction;

constexpr std::size_t ASSET_BLOCK_SIZE = 16;
/// The salt and the vector are one block each.
constexpr std::size_t TEXT_BLOCK_SIZE = 32;

// The vector is the first 16 characters of the digest in upper-case hex, as character codes and
// not as raw digest bytes. Under a different application id the first block of an asset would
// decipher wrongly.
Bytes AssetVector() {
    const Bytes digest = crypto::Md5(crypto::BytesOf(platform::ApplicationId()));
    const std::string digits = fmt::format("{:02X}", fmt::join(digest, ""));
    return {digits.begin(), digits.begin() + ASSET_BLOCK_SIZE};
}

Bytes TextKey(std::string_view passPhrase, ByteView salt, int bits) {
    constexpr int ITERATIONS = 1000;
    if (bits != 128 && bits != 192 && bits != 256) throw std::invalid_argument("bad key size");
    return crypto::Pbkdf2Sha1(passPhrase, salt, ITERATIONS, bits / 8);
}

std::string DecipherText(std::string_view cipherText, std::string_view passPhrase, int bits) {
    const std::optional<Bytes> decoded = crypto::FromBase64(cipherText);
    if (!decoded) throw std::invalid_argument("not Base64");
    // Salt, vector and at least one block of text: 3 * 32 = 96 bytes.
    if (decoded->size() < 3 * TEXT_BLOCK_SIZE) throw std::invalid_argument("too short");

    const ByteView message = *decoded;
    const Bytes plain = crypto::Rijndael256Cbc(Direction::Decrypt, message.subspan(2 * TEXT_BLOCK_SIZE),
                                               TextKey(passPhrase, message.first(TEXT_BLOCK_SIZE), bits),
                                               message.subspan(TEXT_BLOCK_SIZE, TEXT_BLOCK_SIZE));
    const std::uint8_t padding = plain.back();
    // Each padding byte holds the padding's length, 1 to 32. The range is tested first, so that
    // the count cannot start before the text does.
    if (padding == 0 || padding > TEXT_BLOCK_SIZE ||
        std::count(plain.end() - padding, plain.end(), padding) != padding) {
        throw std::invalid_argument("wrong passphrase or damaged text");
    }
    return {plain.begin(), plain.end() - padding};
}

}  // namespace

std::string CoinToString(int coin) {
    const char separator = GetLanguageString(platform::Get().locale.language) == "vi" ? '.' : ',';
    std::string text = std::to_string(coin);
    const int firstDigit = coin < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes
    // 1234,567 and then 1,234,567. Starting after the sign keeps -123 from turning into -,123.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, separator);
    return text;
}

std::string_view GetLanguageString(platform::Language language) {
    return language == platform::Language::Vietnamese ? "vi" : "en-US";
}

Bytes Encrypt(ByteView data, ByteView key) {
    Bytes padded(data.begin(), data.end());
    // Rounds up to whole blocks and fills with zeros: 20 bytes become 32, and 32 stay 32. Decrypt
    // leaves those zeros at the end of its result.
    padded.resize((data.size() + ASSET_BLOCK_SIZE - 1) / ASSET_BLOCK_SIZE * ASSET_BLOCK_SIZE);
    return crypto::Aes128Cbc(Direction::Encrypt, padded, key, AssetVector());
}

Bytes Decrypt(ByteView data, ByteView key) {
    return crypto::Aes128Cbc(Direction::Decrypt, data, key, AssetVector());
}

std::string EncryptString(std::string_view plainText, std::string_view passPhrase, int Keysize) {
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes vector = Generate256BitsOfRandomEntropy();
    Bytes plain(plainText.begin(), plainText.end());
    // A text of 5 bytes gets 27 more. One of exactly 32 gets a whole extra block, so there is
    // always padding for DecipherText to remove.
    const auto padding = static_cast<std::uint8_t>(TEXT_BLOCK_SIZE - plain.size() % TEXT_BLOCK_SIZE);
    plain.insert(plain.end(), padding, padding);
    const Bytes blocks = crypto::Rijndael256Cbc(Direction::Encrypt, plain, TextKey(passPhrase, salt, Keysize), vector);

    // DecipherText finds the parts by position, so this order must not change.
    Bytes message = salt;
    message.insert(message.end(), vector.begin(), vector.end());
    message.insert(message.end(), blocks.begin(), blocks.end());
    return crypto::ToBase64(message);
}

void DecryptString(std::string_view cipherText, std::string_view passPhrase, int Keysize,
                   std::function<void(const std::optional<std::string>&)> done) {
    std::optional<std::string> plainText;
    try {
        plainText = DecipherText(cipherText, passPhrase, Keysize);
    } catch (const std::invalid_argument& error) {
        Log::Error("Cannot decipher the text: {}", error.what());
    }
    // Both outcomes go through Post, a failure as an empty optional. Only std::invalid_argument is
    // turned into one; another exception leaves this function before done is posted.
    platform::Post([plainText, done = std::move(done)] { done(plainText); });
}

Bytes Generate256BitsOfRandomEntropy() {
    return crypto::RandomBytes(32);
}

}  // namespace grove::GameUtils
