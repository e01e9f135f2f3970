/*
 * Restricts a folder and the regular files directly in it to their owner through POSIX mode bits.
 */
#include "engine/core/OwnerOnlyFiles.h"

#include <sys/stat.h>

#include <cerrno>

#include <system_error>

namespace engine {

std::error_code MakeOwnerOnlyFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec;
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    // Needed for a folder that already existed too, since create_directories leaves its mode as it
    // was.
    if (::chmod(folder.c_str(), 0700) != 0) return std::error_code(errno, std::generic_category());
    return {};
}

bool MakeOwnerOnlyFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    // symlink_status does not follow links, so a link does not count as a regular file here and
    // never reaches chmod, which would change its target.
    if (ec || !std::filesystem::is_regular_file(status)) return true;
    if ((status.permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) ==
        std::filesystem::perms::none) {
        return true;
    }
    return ::chmod(file.c_str(), 0600) == 0;
}

void MakeOwnerOnlyFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        MakeOwnerOnlyFile(it->path());
    }
}

}  // namespace engine
