/*
 * Wraps OpenSSL's digest, key derivation, random, AES and Base64 calls so that each result comes
 * back in a buffer of its own. The functions share no state and need no order. A failed OpenSSL
 * operation throws, while malformed Base64 text gives nothing.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace grove::platform::crypto {
namespace {

// The checked calls report success as exactly 1, so both 0 and negative results count as failures.
void Check(int result, const char* operation) {
    if (result != 1) throw std::runtime_error(std::string(operation) + " failed");
}

}  // namespace

Bytes Md5(ByteView data) {
    Bytes digest(16);
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

Bytes Pbkdf2Sha1(std::string_view passphrase, ByteView salt, int iterations, std::size_t keySize) {
    Bytes key(keySize);
    Check(PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(keySize), key.data()),
          "PBKDF2");
    return key;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)), "The random generator");
    return bytes;
}

Bytes Aes128Cbc(Direction direction, ByteView data, ByteView key, ByteView vector) {
    constexpr std::size_t BLOCK_SIZE = 16;
    if (key.size() != BLOCK_SIZE || vector.size() != BLOCK_SIZE) throw std::invalid_argument("bad key or vector size");
    if (data.size() % BLOCK_SIZE != 0) throw std::invalid_argument("not a whole number of cipher blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // A null context makes the whole condition 0, so Check throws before the context is used.
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), vector.data(),
                                       direction == Direction::Encrypt),
          "AES");
    // With padding on, decryption would hold back the last block for a final call. With it off,
    // the single update below writes every block.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    Bytes result(data.size());
    int written = 0;
    Check(EVP_CipherUpdate(context.get(), result.data(), &written, data.data(), static_cast<int>(data.size())), "AES");
    return result;
}

std::string ToBase64(ByteView data) {
    // Four characters for each started group of three bytes, plus the zero that OpenSSL appends: 4
    // bytes need 9 places, of which 8 are returned.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // OpenSSL decodes "=" anywhere as zero bits, and leaves the padding in its output.
    const std::size_t digits = std::min(text.find('='), text.size());
    const std::string_view padding = text.substr(digits);
    // Accepts no padding, "=" or "==", and only at the end: "Q=Q=" leaves "=Q=" as padding and is
    // refused.
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    Bytes data(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(data.data(), BytesOf(text).data(), static_cast<int>(text.size()));
    // Catches the -1 for bad characters, and also a shorter result, since OpenSSL skips white
    // space at the ends.
    if (length != static_cast<int>(data.size())) return std::nullopt;
    // "QQ==" decodes to 3 bytes, and dropping 2 for the padding leaves 1.
    data.resize(data.size() - padding.size());
    return data;
}

}  // namespace grove::platform::crypto
