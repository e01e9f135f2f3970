/*
 * Exercises the sealing of text under a key file that is created on first use. Protect turns a
 * record into prefixed Base64 text and Unprotect opens it again; both depend on the key file,
 * which a later instance must reuse unchanged. Records that were altered or sealed under another
 * key read as none. A key file with the wrong size or loose permissions, or a symbolic link in its
 * place, makes the store unavailable.
 */
#include "engine/services/SecureKeyStore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Crypto.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

const std::string kRecord =
    R"({"code":"0","data":{"walletAddress":"0xabc","words":"alpha beta gamma"},"success":true})";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives only the nine permission bits. The struct starts zeroed, so a failed stat yields 0, which
// no test expects.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(SecureKeyStore, CreatesAPrivate32ByteKeyAndRoundTrips) {
    TempFolder dir;
    // The data folder does not exist yet, so first use has to create it along with the key.
    const auto keyFile = dir / "data" / "secure.key";
    SecureKeyStore store(keyFile);
    EXPECT_FALSE(std::filesystem::exists(keyFile)) << "the key is made on first use, not at construction";

    const std::optional<std::string> sealed = store.Protect(kRecord);

    ASSERT_TRUE(sealed);
    EXPECT_EQ(ModeOf(keyFile), 0600u);
    EXPECT_EQ(std::filesystem::file_size(keyFile), 32u);
    EXPECT_TRUE(SecureKeyStore::IsProtected(*sealed));
    EXPECT_EQ(sealed->find("alpha"), std::string::npos);
    EXPECT_EQ(store.Unprotect(*sealed), kRecord);
}

TEST(SecureKeyStore, AnotherInstanceReadsWithTheStoredKey) {
    TempFolder dir;
    const auto keyFile = dir / "secure.key";
    // The instance that made the key is gone after this line, so the next one depends on the file
    // alone.
    std::string sealed = *SecureKeyStore(keyFile).Protect(kRecord);
    const std::string keyBefore = ReadFile(keyFile);

    SecureKeyStore later(keyFile);
    EXPECT_EQ(later.Unprotect(sealed), kRecord);
    EXPECT_EQ(ReadFile(keyFile), keyBefore);
}

TEST(SecureKeyStore, SameTextSealsDifferentlyEachTime) {
    TempFolder dir;
    SecureKeyStore store(dir / "secure.key");
    EXPECT_NE(store.Protect(kRecord), store.Protect(kRecord));
    // An empty text seals to a real record and opens as an empty text, not as none.
    EXPECT_EQ(store.Unprotect(*store.Protect("")), "");
}

TEST(SecureKeyStore, DamagedOrForeignRecordsReadAsNone) {
    TempFolder dir;
    SecureKeyStore store(dir / "secure.key");
    SecureKeyStore other(dir / "other.key");
    const std::string sealed = *store.Protect(kRecord);
    const std::string prefix(SecureKeyStore::kPrefix);
    Bytes raw = *Crypto::Base64Decode(sealed.substr(prefix.size()));
    // Flips one bit in a copy of the decoded record, so the result is a single bit away from a
    // valid one. Index 0 falls in the nonce, 20 in the ciphertext and the last byte in the tag.
    auto flipped = [&](std::size_t index) {
        Bytes copy = raw;
        copy[index] ^= 0x01;
        return prefix + Crypto::Base64Encode(copy);
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nonce bit", flipped(0)},
        {"cipher bit", flipped(20)},
        {"tag bit", flipped(raw.size() - 1)},
        {"truncated", prefix + Crypto::Base64Encode(Bytes(raw.begin(), raw.end() - 1))},
        {"too short", prefix + Crypto::Base64Encode(Bytes(27, 0))},
        {"not base64", prefix + "%%%%"},
        {"other key", *other.Protect(kRecord)},
        {"clear text", kRecord},
        {"other version", "aesgcm2:" + sealed.substr(prefix.size())},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(store.Unprotect(text), std::nullopt) << name;
    // Refusing the records above leaves the store usable.
    EXPECT_EQ(store.Unprotect(sealed), kRecord);
}

TEST(SecureKeyStore, ClearTextLegacyRecordsAreToldApart) {
    EXPECT_FALSE(SecureKeyStore::IsProtected(kRecord));
    EXPECT_FALSE(SecureKeyStore::IsProtected(""));
    // The prefix alone decides: AAAA decodes to three bytes, too short for Unprotect to open.
    EXPECT_TRUE(SecureKeyStore::IsProtected("aesgcm1:AAAA"));
}

struct RefusedKey {
    std::string name;
    unsigned mode;
    std::size_t size;
};

class SecureKeyStoreRefusal : public ::testing::TestWithParam<RefusedKey> {};

// Refused, not replaced: a new key would make every record sealed under the old one unreadable.
TEST_P(SecureKeyStoreRefusal, RefusesTheKeyFileAndLeavesItAsItIs) {
    TempFolder dir;
    const auto keyFile = dir / "secure.key";
    const std::string sealed = *SecureKeyStore(keyFile).Protect(kRecord);
    std::string key = ReadFile(keyFile);
    // Size 32 keeps the real key, so only the mode can be the reason; 31 cuts a byte, 33 adds a k
    // and 0 leaves an empty file.
    key.resize(GetParam().size, 'k');
    std::ofstream(keyFile, std::ios::binary | std::ios::trunc) << key;
    std::filesystem::permissions(keyFile, static_cast<std::filesystem::perms>(GetParam().mode));
    Log::ClearMemory();

    // A new instance, so that the key has to be read from the altered file.
    SecureKeyStore store(keyFile);

    EXPECT_FALSE(store.IsAvailable());
    EXPECT_EQ(store.Unprotect(sealed), std::nullopt);
    EXPECT_EQ(store.Protect(kRecord), std::nullopt);
    EXPECT_TRUE(Log::Contains("SecureKeyStore: key file"));
    EXPECT_EQ(ModeOf(keyFile), GetParam().mode);
    EXPECT_EQ(ReadFile(keyFile), key);
}

INSTANTIATE_TEST_SUITE_P(Files, SecureKeyStoreRefusal,
                         ::testing::Values(RefusedKey{"GroupReadable", 0640, 32}, RefusedKey{"OtherReadable", 0604, 32},
                                           RefusedKey{"WorldReadable", 0644, 32}, RefusedKey{"Short", 0600, 31},
                                           RefusedKey{"Long", 0600, 33}, RefusedKey{"Empty", 0600, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(SecureKeyStore, RefusesASymbolicLinkToAKey) {
    TempFolder dir;
    const auto real = dir / "elsewhere.key";
    ASSERT_TRUE(SecureKeyStore(real).Protect(kRecord));
    // The target is a key the store itself made and used, so the link alone is the reason for the
    // refusal.
    std::filesystem::create_symlink(real, dir / "secure.key");
    SecureKeyStore store(dir / "secure.key");
    EXPECT_FALSE(store.IsAvailable());
}

}  // namespace
}  // namespace engine
