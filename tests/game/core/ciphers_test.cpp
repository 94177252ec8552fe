/*
 * Checks the two ciphers of GameUtils from outside: the byte cipher against the openssl command
 * line, and the text cipher against fixed vectors, round trips and bad input. The text tests go
 * through one helper that turns the callback of DecryptString into a return value, with
 * std::nullopt standing for a refused text. The byte cipher test runs a shell command, so it needs
 * openssl, md5sum and od on the machine.
 */
#include "core/game_constant.h"
#include "core/game_utils.h"
#include "engine/base/files.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace grove {
namespace {

using GameConstant::ENCRYPT_KEY;
using platform::crypto::BytesOf;

// The result arrives through a callback that runs in the next platform::Pump, not inside
// DecryptString. The marker "not called" proves both halves: it must still be there before the
// pump, and it comes back to the caller if the callback never runs.
std::optional<std::string> Decipher(std::string_view text, std::string_view passPhrase, int keySize = 256) {
    std::optional<std::string> result = "not called";
    GameUtils::DecryptString(text, passPhrase, keySize, [&](const auto& plain) { result = plain; });
    EXPECT_EQ(result, "not called");
    platform::Pump(0);
    return result;
}

TEST(AssetCipher, AgreesWithTheOpensslCommand) {
    const TempDir dir;
    for (const std::size_t size : {1, 32, 1001}) {
        // The step 37 is odd, so the 1001 bytes run through all 256 byte values, zero included.
        std::string plain;
        while (plain.size() < size) plain += static_cast<char>(plain.size() * 37 + 1);
        // Zeros fill the last block of 16: size 1 gets 15, size 32 gets none and size 1001 gets 7.
        // The outer % 16 keeps a full block from gaining 16 more.
        const std::string padded = plain + std::string((16 - size % 16) % 16, '\0');
        platform::ReplaceFile(dir.File("plain"), padded);
        // The vector is the first 16 hex digits of the MD5 of the application id, in upper case,
        // used as 16 characters and not as 8 decoded bytes. The zeros are already in the file,
        // hence -nopad.
        const std::string command = fmt::format(
            "cd {} && vector=$(printf %s {} | md5sum | cut -c1-16 | tr -d '\\n' | tr a-f A-F | od -An -tx1 | tr -d ' ')"
            " && openssl enc -aes-128-cbc -nopad -K {:02x} -iv $vector -in plain -out enciphered",
            dir.Path(), platform::ApplicationId(), fmt::join(ENCRYPT_KEY, ""));
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string expected = ReadWholeFile(dir.File("enciphered")).value();

        EXPECT_TRUE(std::ranges::equal(GameUtils::Encrypt(BytesOf(plain), ENCRYPT_KEY), BytesOf(expected))) << size;
        // Decrypt cannot tell padding from data, so the zeros stay and the comparison is with
        // padded, not plain.
        EXPECT_TRUE(std::ranges::equal(GameUtils::Decrypt(BytesOf(expected), ENCRYPT_KEY), BytesOf(padded))) << size;
    }
}

TEST(TextCipher, DeciphersTextsOfOtherImplementations) {
    struct Vector {
        const char* passPhrase;
        const char* plain;
        const char* base64;
    };
    // An empty text, one of exactly 32 bytes, and a phrase and text with multi-byte UTF-8
    // characters.
    const Vector vectors[] = {
        {"empty-case", "",
         "pHQ+AlU4lZngCv7jH8NJ9vTXI4nrGrZLXFPVHdbpwm+1dqmNZTWjj6+8lMtTol99Kia6xU4QSPe3W0tjIw4CJ7CrMcTXOCMSTKIS"
         "qnp2NGrfHLqLPIpuKqpCuxewIwph"},
        {"correct horse battery staple", "0123456789abcdefghijklmnopqrstuv",
         "dPgV4WUp2hrGDGO8i5VUCODTLB/ScSXoh+vjFJSNOKZzoUmu24NDFFM8bY0SogM/XOlGLpQwZUYcvzFGmVYFq/63gKu57fi9HYU9"
         "KCFjYAdLLX1MY/w8Zuth7NKuocApKkGjTGTgPrNikWOIjRESKvosqAO7Kd+YbO9qsLL9siA="},
        {"pässwörd-鍵", "Größe: 5 €, привет, こんにちは 🙂 — several blocks of text",
         "Xz60oDq1ylXnRiI0ftpv/5TNQfo6dxVgxijNjN3qPU350+hW4/BFfZb5HnUpx8RsjFR5+0c+dBc1k6tFbtBeY68idA898niDz6Uf"
         "RIfWreVXWmZINgxTso2G291AhQ/dAmdzaJCPIDYMY8RUQX6CPR0VdiT7mg9ETHb6gdprxiom3WnignVK6HyCw/ymwTQd7fOQSdzG"
         "MwcClGJAUUY4kA=="},
    };
    for (const Vector& vector : vectors) EXPECT_EQ(Decipher(vector.base64, vector.passPhrase), vector.plain);
}

TEST(TextCipher, RoundTripsWithEveryKeySizeAndAFreshSalt) {
    for (const int keySize : {128, 192, 256}) {
        for (const std::size_t length : {0, 31, 32, 100}) {
            const std::string plain(length, 'm');
            const std::string enciphered = GameUtils::EncryptString(plain, "moo", keySize);
            EXPECT_EQ(Decipher(enciphered, "moo", keySize), plain);
            // The same text, phrase and size must give another result on a second call.
            EXPECT_NE(enciphered, GameUtils::EncryptString(plain, "moo", keySize));
        }
    }
}

TEST(TextCipher, ReportsBadInput) {
    const std::string blocks(128, 'A');
    // In order: nothing, too few bytes, two lengths that are no multiple of four or of a block,
    // surplus padding signs, and a character outside the Base64 alphabet.
    const std::string badTexts[] = {
        "",    "AAAA", blocks + "A", blocks + "AAAA", blocks + "====", "!" + blocks.substr(1),
        blocks /* Well formed, but its padding comes out wrong. */};
    for (const std::string& text : badTexts) EXPECT_EQ(Decipher(text, "moo"), std::nullopt) << text;
    // The text itself is good here; the key size alone makes it fail.
    EXPECT_EQ(Decipher(GameUtils::EncryptString("hay", "moo", 256), "moo", -8), std::nullopt);
}

}  // namespace
}  // namespace grove
