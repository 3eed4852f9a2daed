// Ed25519 signatures of stored code: a module fetched into storage runs only when the signature kept
// beside it verifies against the public key the application was published with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dugout::signature {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kPublicKeySize = 32;
inline constexpr std::size_t kSecretKeySize = 64;
inline constexpr std::size_t kSignatureSize = 64;

// False for a signature or key of the wrong size, as for one that does not match.
bool verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
            std::span<const std::uint8_t> publicKey);

// Where the signature of a stored file is kept: beside it, named after it with ".sig" appended, holding
// the 64 signature bytes.
std::filesystem::path signatureFileOf(const std::filesystem::path& file);

// The file's bytes when its signature file verifies them against the key, else nullopt (no key, a
// missing or damaged signature, changed bytes). Run these bytes, not the file read again: it could
// have changed since.
std::optional<Bytes> readVerified(const std::filesystem::path& file, std::span<const std::uint8_t> publicKey);

// A key written as hex (64 digits) or base64, as the application descriptor holds it; nullopt for
// anything that does not decode to a 32-byte key.
std::optional<Bytes> publicKeyFromText(std::string_view text);
std::string toHex(std::span<const std::uint8_t> bytes);

// A keyed digest of a message (HMAC-SHA-256), as a party that shares the key with the reader signs what it
// sends. nullopt for a key that is not hex of at least 16 bytes.
std::optional<std::string> macHex(std::string_view keyHex, std::string_view message);

// For the publishing tools and tests: a fresh key pair, and a signature made with its secret key.
struct KeyPair {
    Bytes publicKey;
    Bytes secretKey;
};
KeyPair generateKeyPair();
Bytes sign(std::span<const std::uint8_t> message, std::span<const std::uint8_t> secretKey);

}  // namespace dugout::signature
