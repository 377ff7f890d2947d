// SHA-256 of a byte string.
#include "Sha256.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using Word = std::uint32_t;

// The 64 round constants of SHA-256, one added in each round of Compress.
constexpr std::array<Word, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The standard's initial hash values, the state before the first block.
constexpr std::array<Word, 8> kInitialState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::size_t kBlockSize = 64;

// Right rotation; every n used here lies between 2 and 25, never 0, where x << 32 would be
// undefined.
Word Rotate(Word x, int n) { return (x >> n) | (x << (32 - n)); }

// One 64-byte block into the state.
void Compress(std::array<Word, 8>& state, const unsigned char* block)
{
    std::array<Word, 64> w{};
    // The first 16 schedule words are the block's bytes read four at a time, big-endian.
    for (int t = 0; t < 16; ++t)
        w[t] = Word(block[4 * t]) << 24 | Word(block[4 * t + 1]) << 16 | Word(block[4 * t + 2]) << 8 | block[4 * t + 3];
    // The other 48 words each mix four earlier ones, so every word depends on the whole block.
    for (int t = 16; t < 64; ++t) {
        const Word s0 = Rotate(w[t - 15], 7) ^ Rotate(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const Word s1 = Rotate(w[t - 2], 17) ^ Rotate(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    // v[0] to v[7] are the working variables a to h, started from the state.
    std::array<Word, 8> v = state;
    for (int t = 0; t < 64; ++t) {
        const Word s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
        const Word choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const Word t1 = v[7] + s1 + choice + kRoundConstants[t] + w[t];
        const Word s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
        const Word majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        // Shifting first makes v[4] hold the old d, so adding t1 gives the new e = d + t1, and the
        // old h in v[7] is dropped after it was used in t1.
        for (int k = 7; k > 0; --k)
            v[k] = v[k - 1];
        v[4] += t1;
        v[0] = t1 + s0 + majority;
    }
    // The block's result is added into the running state word by word, modulo 2^32 through
    // unsigned wrap.
    for (int k = 0; k < 8; ++k)
        state[k] += v[k];
}

// The message, a 1 bit, zeros, and its length in bits on 64 bits big-endian, to a whole
// number of blocks.
std::string Padded(std::string_view bytes)
{
    std::string padded(bytes);
    padded.push_back(static_cast<char>(0x80));
    // Zeros until 8 bytes short of a block: a 3-byte message becomes 56 bytes plus 8 of length,
    // one block; a 56-byte message passes 56 after the 0x80 byte and needs 128 bytes, two blocks.
    while (padded.size() % kBlockSize != kBlockSize - 8)
        padded.push_back('\0');
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8)
        padded.push_back(static_cast<char>((bits >> shift) & 0xFF));
    return padded;
}

} // namespace

std::string Sha256Hex(std::string_view bytes)
{
    std::array<Word, 8> state = kInitialState;
    const std::string padded = Padded(bytes);
    // Padded always has a whole number of 64-byte blocks, so each Compress reads a full block.
    for (std::size_t at = 0; at < padded.size(); at += kBlockSize)
        Compress(state, reinterpret_cast<const unsigned char*>(padded.data() + at));
    std::string hex;
    for (Word word : state) {
        char digits[9];
        // Each state word gives 8 lower-case hex digits, big-endian, so the 8 words give 64;
        // digits holds 8 plus the terminator.
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(word));
        hex += digits;
    }
    return hex;
}
