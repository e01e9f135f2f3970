#pragma once
// The hippos of every player.
#include "Database.h"
#include "Hippo.h"

#include <optional>
#include <string>
#include <vector>

namespace devserver {

class HippoStore {
public:
    explicit HippoStore(Database& db) : db_(db) {}

    // Stores a new hippo (its id is assigned); none on failure.
    std::optional<Hippo> add(Hippo hippo);
    bool update(const Hippo& hippo);
    bool remove(std::int64_t id);
    std::optional<Hippo> byId(std::int64_t id);
    std::vector<Hippo> ofUser(std::int64_t userId);
    // The user's hippo whose identity (token address or decimal id) is identity.
    std::optional<Hippo> ofUserByIdentity(std::int64_t userId, const std::string& identity);

    // The first hippo a new wallet gets: ordinary, level 1.
    static Hippo starter(std::int64_t userId, std::int64_t now);

private:
    Database& db_;
};

}  // namespace devserver
