/*
 * Moves Hippo records to and from the hippos table. Reads go through one column list and one row
 * reader, writes through one binder, so the order of columns is an agreement between kColumns,
 * readHippo, bindHippo and the INSERT and UPDATE texts. The methods that run SQL hold the database
 * mutex until their statement is finished, while the lookup by identity relies on ofUser for that.
 */
#include "HippoStore.h"

#include "PictureLibrary.h"

namespace devserver {

namespace {

// readHippo picks columns by position, 0 to 21, so a column inserted in the middle shifts every
// later field without any compile error.
constexpr const char* kColumns =
    "id, user_id, name, level, quality, category, type, image, description, nft_id, token_address, mint_time, "
    "personalized, efficiency_low, efficiency_high, health, stamina_max, stamina, health_start, create_time, avatar, "
    "properties_text";

Hippo readHippo(const Statement& s) {
    Hippo h;
    h.id = s.integer(0);
    h.userId = s.integer(1);
    h.name = s.text(2);
    h.level = s.integer(3);
    h.quality = s.integer(4);
    h.category = s.integer(5);
    h.type = s.integer(6);
    h.image = s.text(7);
    h.description = s.text(8);
    h.nftId = s.integer(9);
    h.tokenAddress = s.optionalText(10);
    h.mintTime = s.integer(11);
    h.personalized = s.optionalText(12);
    h.efficiencyLow = s.integer(13);
    h.efficiencyHigh = s.integer(14);
    h.health = s.integer(15);
    h.staminaMax = s.integer(16);
    h.stamina = s.integer(17);
    h.healthStart = s.integer(18);
    h.createTime = s.integer(19);
    h.avatar = s.text(20);
    h.propertiesOverride = s.optionalText(21);
    return h;
}

// Binds every column but id, starting at index 1.
void bindHippo(Statement& s, const Hippo& h) {
    // The id is position 0 in kColumns and is not bound here, so parameter numbers equal column
    // positions: level is column 3 and parameter 3. The INSERT and UPDATE must list their columns
    // in this same order.
    s.bind(1, h.userId).bind(2, h.name).bind(3, h.level).bind(4, h.quality).bind(5, h.category).bind(6, h.type);
    s.bind(7, h.image).bind(8, h.description).bind(9, h.nftId).bind(10, h.tokenAddress).bind(11, h.mintTime);
    s.bind(12, h.personalized).bind(13, h.efficiencyLow).bind(14, h.efficiencyHigh).bind(15, h.health);
    s.bind(16, h.staminaMax).bind(17, h.stamina).bind(18, h.healthStart).bind(19, h.createTime).bind(20, h.avatar);
    s.bind(21, h.propertiesOverride);
}

}  // namespace

// Only builds the record; it has no real id until add stores it. Fields not set here keep the
// struct's defaults, such as level 1, health 30 and stamina 10 of 10.
Hippo HippoStore::starter(std::int64_t userId, std::int64_t now) {
    Hippo h;
    h.userId = userId;
    h.name = "Puddles";
    h.image = PictureLibrary::hippoImage(1);
    h.description = "Your first hippo. It loves mud and money.";
    h.createTime = now;
    return h;
}

// Any id in the argument is ignored: the database assigns one, and the returned copy carries it.
std::optional<Hippo> HippoStore::add(Hippo hippo) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(
        "INSERT INTO hippos(user_id, name, level, quality, category, type, image, description, nft_id, "
        "token_address, mint_time, personalized, efficiency_low, efficiency_high, health, stamina_max, stamina, "
        "health_start, create_time, avatar, properties_text) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    bindHippo(stmt, hippo);
    if (!stmt.run()) {
        return std::nullopt;
    }
    // Must run under the same lock as the INSERT, or another insert on this connection could come
    // between and its id would be returned.
    auto id = db_.prepare("SELECT last_insert_rowid()");
    id.step();
    hippo.id = id.integer(0);
    return hippo;
}

bool HippoStore::update(const Hippo& hippo) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(
        "UPDATE hippos SET user_id=?, name=?, level=?, quality=?, category=?, type=?, image=?, description=?, "
        "nft_id=?, token_address=?, mint_time=?, personalized=?, efficiency_low=?, efficiency_high=?, health=?, "
        "stamina_max=?, stamina=?, health_start=?, create_time=?, avatar=?, properties_text=? WHERE id=?");
    bindHippo(stmt, hippo);
    // The WHERE id follows the 21 column values, so it is parameter 22; a new column moves it.
    stmt.bind(22, hippo.id);
    return stmt.run();
}

bool HippoStore::remove(std::int64_t id) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("DELETE FROM hippos WHERE id = ?").bind(1, id).run();
}

std::optional<Hippo> HippoStore::byId(std::int64_t id) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(std::string("SELECT ") + kColumns + " FROM hippos WHERE id = ?");
    stmt.bind(1, id);
    if (!stmt.step()) {
        return std::nullopt;
    }
    return readHippo(stmt);
}

std::vector<Hippo> HippoStore::ofUser(std::int64_t userId) {
    std::lock_guard lock(db_.mutex());
    std::vector<Hippo> hippos;
    auto stmt = db_.prepare(std::string("SELECT ") + kColumns + " FROM hippos WHERE user_id = ? ORDER BY id");
    stmt.bind(1, userId);
    while (stmt.step()) {
        hippos.push_back(readHippo(stmt));
    }
    return hippos;
}

// Compares identities in memory because they are derived, not stored in one column. A hippo with a
// token address is found by that address only: number 7 with a token does not answer to "7". If
// two match, the lower id wins.
std::optional<Hippo> HippoStore::ofUserByIdentity(std::int64_t userId, const std::string& identity) {
    for (auto& hippo : ofUser(userId)) {
        if (hippo.identity() == identity) {
            return hippo;
        }
    }
    return std::nullopt;
}

}  // namespace devserver
