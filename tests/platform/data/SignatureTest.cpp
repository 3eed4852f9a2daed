/*
 * Checks that a stored file is handed back only if the signature file belonging to it matches its
 * exact bytes under the expected public key. The first test takes one file through unsigned,
 * signed, changed and wrongly signed states, each step building on the files the last one left.
 * The second reads public keys from text.
 */
#include "platform/data/Signature.h"

#include <gtest/gtest.h>

#include "../io/TempDir.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

TEST(Signature, StoredCodeRunsOnlyWithAMatchingSignature) {
    test::TempDir dir;
    const auto publisher = signature::generateKeyPair();
    const auto stranger = signature::generateKeyPair();
    const signature::Bytes module = {'c', 'o', 'd', 'e', 0, 1, 2};
    const auto file = dir / "assetsAndroid/mainSwf/AphoneGame.swf";
    ASSERT_TRUE(files::write(file, module));

    EXPECT_FALSE(signature::readVerified(file, publisher.publicKey).has_value());  // no signature yet
    ASSERT_TRUE(files::write(signature::signatureFileOf(file), signature::sign(module, publisher.secretKey)));
    auto verified = signature::readVerified(file, publisher.publicKey);
    ASSERT_TRUE(verified.has_value());
    EXPECT_EQ(*verified, module);
    // File and signature are still intact here; only the key differs.
    EXPECT_FALSE(signature::readVerified(file, stranger.publicKey).has_value());
    // An empty key refuses the file rather than turning the check off.
    EXPECT_FALSE(signature::readVerified(file, {}).has_value());  // no key configured

    signature::Bytes tampered = module;
    // Flipping one bit turns the last byte from 2 to 3 and keeps the length; the old signature
    // stays on disk and no longer matches.
    tampered.back() ^= 1;
    ASSERT_TRUE(files::write(file, tampered));
    EXPECT_FALSE(signature::readVerified(file, publisher.publicKey).has_value());
    ASSERT_TRUE(files::write(signature::signatureFileOf(file), signature::Bytes(10, 0)));
    EXPECT_FALSE(signature::verify(tampered, signature::Bytes(10, 0), publisher.publicKey));
}

TEST(Signature, ReadsKeysWrittenAsHexOrBase64) {
    const auto k = signature::generateKeyPair();
    const std::string hex = signature::toHex(k.publicKey);
    EXPECT_EQ(hex.size(), 64u);
    EXPECT_EQ(signature::publicKeyFromText(hex), k.publicKey);
    // 32 bytes 0x00..0x1f in base64.
    signature::Bytes seq(32);
    for (std::size_t i = 0; i < 32; ++i) seq[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(signature::publicKeyFromText("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="), seq);
    // "00" is good hex but one byte instead of 32, and the last entry is the valid base64 key with
    // a character after its padding.
    for (const char* bad : {"", "00", "zz", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=x"}) {
        EXPECT_FALSE(signature::publicKeyFromText(bad).has_value()) << bad;
    }
    // The length is still 64, so the refusal must come from the last two characters, which are not
    // hex digits.
    EXPECT_FALSE(signature::publicKeyFromText(hex.substr(0, 62) + "zz").has_value());
}

}  // namespace
}  // namespace dugout
