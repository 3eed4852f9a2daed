/*
 * Checks and makes Ed25519 signatures through libsodium, and turns keys and digests to and from
 * text. Verifying, decoding, digesting and signing first go through ready(), and report failure as
 * false, nullopt or an empty result. A stored file is read together with the signature beside it,
 * passed to verify(), and handed back as the very bytes that were checked. Sizes are compared
 * first because libsodium takes bare pointers and reads fixed lengths from them.
 */
#include "platform/data/Signature.h"

#include <sodium.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace dugout::signature {

namespace {
bool ready() {
    // sodium_init() returns 1 when the library was already initialised, so only a negative result
    // is a failure. The static keeps the first answer for later calls.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

bool verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
            std::span<const std::uint8_t> publicKey) {
    if (!ready() || signature.size() != kSignatureSize || publicKey.size() != kPublicKeySize) return false;
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), publicKey.data()) == 0;
}

std::filesystem::path signatureFileOf(const std::filesystem::path& file) {
    std::filesystem::path sig = file;
    // Appended to the whole name, so "mod.bin" gives "mod.bin.sig"; replace_extension() would lose
    // ".bin".
    sig += ".sig";
    return sig;
}

std::optional<Bytes> readVerified(const std::filesystem::path& file, std::span<const std::uint8_t> publicKey) {
    if (publicKey.size() != kPublicKeySize) {
        log::warn("signature", "no public key: refusing {}", file.string());
        return std::nullopt;
    }
    auto bytes = files::read(file);
    auto sig = files::read(signatureFileOf(file));
    if (!bytes || !sig || !verify(*bytes, *sig, publicKey)) {
        log::warn("signature", "{} is not signed by the publisher: refused", file.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<Bytes> publicKeyFromText(std::string_view text) {
    if (!ready()) return std::nullopt;
    Bytes key(kPublicKeySize);
    std::size_t len = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder succeeds even when it stops early at a foreign character,
    // hence the check of end. Hex takes 64 digits and base64 of 32 bytes takes 44 characters, or
    // 43 unpadded, so the two forms cannot be confused.
    if (text.size() == 2 * kPublicKeySize &&
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &len, &end) == 0 &&
        len == kPublicKeySize && end == text.data() + text.size()) {
        return key;
    }
    for (int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING}) {
        if (sodium_base642bin(key.data(), key.size(), text.data(), text.size(), nullptr, &len, &end, variant) == 0 &&
            len == kPublicKeySize && end == text.data() + text.size()) {
            return key;
        }
    }
    return std::nullopt;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    // sodium_bin2hex() also writes a terminating NUL: 2 bytes need 5 characters, the last of which
    // is dropped again.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

std::optional<std::string> macHex(std::string_view keyHex, std::string_view message) {
    if (!ready() || keyHex.size() < 32 || keyHex.size() % 2 != 0) return std::nullopt;
    Bytes key(keyHex.size() / 2);
    std::size_t len = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(key.data(), key.size(), keyHex.data(), keyHex.size(), nullptr, &len, &end) != 0 ||
        len != key.size() || end != keyHex.data() + keyHex.size()) {
        return std::nullopt;
    }
    crypto_auth_hmacsha256_state state;
    Bytes mac(crypto_auth_hmacsha256_BYTES);
    // The streaming calls take a key of any length; the one-shot crypto_auth_hmacsha256() expects
    // exactly 32 bytes.
    crypto_auth_hmacsha256_init(&state, key.data(), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    sodium_memzero(key.data(), key.size());
    return toHex(mac);
}

KeyPair generateKeyPair() {
    KeyPair k{Bytes(kPublicKeySize), Bytes(kSecretKeySize)};
    if (ready()) crypto_sign_keypair(k.publicKey.data(), k.secretKey.data());
    return k;
}

Bytes sign(std::span<const std::uint8_t> message, std::span<const std::uint8_t> secretKey) {
    if (!ready() || secretKey.size() != kSecretKeySize) return {};
    Bytes sig(kSignatureSize);
    crypto_sign_detached(sig.data(), nullptr, message.data(), message.size(), secretKey.data());
    return sig;
}

}  // namespace dugout::signature
