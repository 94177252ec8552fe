// OpenSSL offers Rijndael only with the 128-bit blocks of AES. This is the same cipher on eight columns.
// It looks bytes up in tables, so it does not run in constant time.

#include "platform/crypto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace grove::platform::crypto {
namespace {

constexpr std::size_t COLUMNS = 8;
constexpr std::size_t BLOCK_SIZE = 4 * COLUMNS;
// Rijndael takes its round count from the larger of block and key, so with 256-bit blocks it is 14
// for each key length.
constexpr std::size_t ROUNDS = 14;
// With eight columns the last two rows move by 3 and 4, where AES has 2 and 3.
constexpr std::array<std::size_t, 4> ROW_SHIFTS = {0, 1, 3, 4};

/// Column after column.
using Block = std::array<std::uint8_t, BLOCK_SIZE>;
using Word = std::array<std::uint8_t, 4>;
using Substitution = std::array<std::uint8_t, 256>;
using RoundKeys = std::array<std::uint8_t, BLOCK_SIZE*(ROUNDS + 1)>;

/// In the field of 256 elements, modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    // Multiply(0x80, 2) gives 0x1b: the first pass only doubles 0x80, whose lost top bit folds
    // back as 0x1b, and the second pass adds that.
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

/// Each byte's inverse in the field, put through an affine map. The powers of 3 and of its inverse 0xf6 give the pairs.
constexpr Substitution FORWARD = [] {
    // Zero has no inverse and the loop never reaches it, so its entry is set here. The powers of 3
    // run through the other 255 values before they return to 1. The first pass gives FORWARD[1] =
    // 0x1f ^ 0x63 = 0x7c.
    Substitution table{0x63};
    std::uint8_t byte = 1;
    std::uint8_t inverse = 1;
    do {
        table[byte] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                      std::rotl(inverse, 4) ^ 0x63;
        byte = Multiply(byte, 3);
        inverse = Multiply(inverse, 0xf6);
    } while (byte != 1);
    return table;
}();

constexpr Substitution BACKWARD = [] {
    Substitution table{};
    for (int byte = 0; byte < 256; ++byte) table[FORWARD[byte]] = static_cast<std::uint8_t>(byte);
    return table;
}();

// Each new word is the word one key length back, XORed with the word just before it. That last
// word is first substituted, rotated and given a constant at each multiple of the key length; a
// 32-byte key also has it substituted halfway. The caller has checked the key length.
RoundKeys ExpandKey(ByteView key) {
    RoundKeys keys{};
    std::ranges::copy(key, keys.begin());
    std::uint8_t roundConstant = 1;
    for (std::size_t at = key.size(); at < keys.size(); at += 4) {
        Word word = {keys[at - 4], keys[at - 3], keys[at - 2], keys[at - 1]};
        const std::size_t offset = at % key.size();
        if (offset == 0 || (key.size() == 32 && offset == 16)) {
            for (std::uint8_t& byte : word) byte = FORWARD[byte];
        }
        if (offset == 0) {
            std::ranges::rotate(word, word.begin() + 1);
            word[0] ^= roundConstant;
            // A 16-byte key comes here 29 times, well past 0x80, so the doubling has to be done in
            // the field.
            roundConstant = Multiply(roundConstant, 2);
        }
        for (std::size_t row = 0; row < 4; ++row) keys[at + row] = keys[at + row - key.size()] ^ word[row];
    }
    return keys;
}

void Xor(Block& block, const std::uint8_t* other) {
    for (std::uint8_t& byte : block) byte ^= *other++;
}

/// Where shifting the rows takes the byte at `index` from.
std::size_t ShiftSource(std::size_t index) {
    // Index 1, in row 1, takes from 5. Index 30, in row 2, takes from (30 + 12) % 32 = 10,
    // wrapping round to column 2.
    return (index + 4 * ROW_SHIFTS[index % 4]) % BLOCK_SIZE;
}

Block MixColumns(const Block& block, const Word& factors) {
    Block mixed{};
    for (std::size_t index = 0; index < BLOCK_SIZE; ++index) {
        const std::size_t column = index - index % 4;
        // The factors start at the byte's own row and wrap round the column, so one row of them
        // serves for the whole matrix. For row 2 the rows are taken in the order 2, 3, 0, 1.
        for (std::size_t step = 0; step < 4; ++step) {
            mixed[index] ^= Multiply(block[column + (index + step) % 4], factors[step]);
        }
    }
    return mixed;
}

Block EncryptBlock(Block block, const RoundKeys& keys) {
    Xor(block, &keys[0]);
    for (std::size_t round = 1; round <= ROUNDS; ++round) {
        Block shifted;
        for (std::size_t index = 0; index < BLOCK_SIZE; ++index) shifted[index] = FORWARD[block[ShiftSource(index)]];
        // The last round has no mixing, and DecryptBlock leaves it out for the same round.
        block = round < ROUNDS ? MixColumns(shifted, {2, 3, 1, 1}) : shifted;
        Xor(block, &keys[round * BLOCK_SIZE]);
    }
    return block;
}

// Undoes EncryptBlock from the last round back. ShiftSource now gives the place to write to, so
// each byte returns to where encryption took it from.
Block DecryptBlock(Block block, const RoundKeys& keys) {
    for (std::size_t round = ROUNDS; round >= 1; --round) {
        Xor(block, &keys[round * BLOCK_SIZE]);
        const Block shifted = round < ROUNDS ? MixColumns(block, {14, 11, 13, 9}) : block;
        for (std::size_t index = 0; index < BLOCK_SIZE; ++index) block[ShiftSource(index)] = BACKWARD[shifted[index]];
    }
    Xor(block, &keys[0]);
    return block;
}

}  // namespace

// Chains each block to the cipher block before it, and the first to `vector`. No padding is added
// or removed: the result is as long as the data, and empty data gives an empty result.
Bytes Rijndael256Cbc(Direction direction, ByteView data, ByteView key, ByteView vector) {
    if ((key.size() != 16 && key.size() != 24 && key.size() != 32) || vector.size() != BLOCK_SIZE) {
        throw std::invalid_argument("bad key or vector size");
    }
    if (data.size() % BLOCK_SIZE != 0) throw std::invalid_argument("not a whole number of cipher blocks");

    const RoundKeys keys = ExpandKey(key);
    Bytes result(data.size());
    const std::uint8_t* previous = vector.data();
    for (std::size_t at = 0; at < data.size(); at += BLOCK_SIZE) {
        Block block;
        std::copy_n(&data[at], BLOCK_SIZE, block.begin());
        if (direction == Direction::Encrypt) {
            Xor(block, previous);
            block = EncryptBlock(block, keys);
            // In both directions this points at cipher text: the output when encrypting, the input
            // when decrypting. The block is copied there below, before the next pass reads it.
            previous = &result[at];
        } else {
            block = DecryptBlock(block, keys);
            Xor(block, previous);
            previous = &data[at];
        }
        std::ranges::copy(block, &result[at]);
    }
    return result;
}

}  // namespace grove::platform::crypto
