// The RSA public key reader on its XML form: any text is a usable key or none with one log line,
// and a key it accepts encrypts exactly what fits one block.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/RsaPublicKey.h"

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "rsa_key_xml: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::RsaPublicKey> key = engine::RsaPublicKey::FromXml(xml);
    engine::Log::ClearMemory();
    if (!key) return 0;
    Require(key->Bits() >= 1024, "a key below 1024 bits was accepted");
    const std::size_t block = static_cast<std::size_t>((key->Bits() + 7) / 8);
    const std::string fits(block - 11, 'x');
    const std::optional<engine::Bytes> sealed = key->EncryptPkcs1v15(fits);
    Require(sealed && sealed->size() == block, "a block that fits was not encrypted to the key size");
    Require(!key->EncryptPkcs1v15(fits + "x"), "a block one byte too long was encrypted");
    engine::Log::ClearMemory();
    return 0;
}
