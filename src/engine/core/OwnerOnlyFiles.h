#pragma once
#include <filesystem>
#include <system_error>

// The data folder holds the player's wallet, store and log: only the owner may enter it or read
// its files, also when an earlier build left them open to everyone.
namespace engine {

// Creates the folder when missing and sets it to 0700; the error when either fails.
[[nodiscard]] std::error_code MakeOwnerOnlyFolder(const std::filesystem::path& folder);
// Sets an existing file to 0600; true when the file is missing. Links are left alone.
bool MakeOwnerOnlyFile(const std::filesystem::path& file);
// Sets every regular file directly in the folder to 0600.
void MakeOwnerOnlyFiles(const std::filesystem::path& folder);

}  // namespace engine
