#pragma once

#include "server/base/World.h"

namespace server {

/// A person's account, or a house player.
struct User {
    static constexpr auto kTable = "users";
    static constexpr int kNotGiven = -1;

    Id id = 0;
    std::string name;
    bool house = false;
    int gender = kNotGiven;
    int age = kNotGiven;
    std::string portrait; ///< A path on this server, a whole URL, or empty.
    std::string email;
    std::string passwordHash;
    std::string savePath;
    Seconds nextSpin = 0;
    Seconds nextShareBonus = 0;
    bool hasRated = false;

    [[nodiscard]] std::string portraitUrl(const std::string& origin) const {
        return portrait.starts_with('/') ? origin + portrait : portrait;
    }

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("house", self.house);
        field("gender", self.gender);
        field("age", self.age);
        field("portrait", self.portrait);
        field("email", self.email);
        field("passwordHash", self.passwordHash);
        field("savePath", self.savePath);
        field("nextSpin", self.nextSpin);
        field("nextShareBonus", self.nextShareBonus);
        field("hasRated", self.hasRated);
    }
};

namespace users {

/// Stores a new user, with a starting balance.
void create(World& world, User& user);

/// The user whom a request names; refuses the request when there is none.
[[nodiscard]] User withId(World& world, Id id);
[[nodiscard]] User withName(World& world, const std::string& name);

[[nodiscard]] bool isHouse(World& world, Id id);

/// Whether the name is well formed and no other user's.
[[nodiscard]] bool isNameAvailable(World& world, const std::string& name, Id forUser);
void requireAvailableName(World& world, const std::string& name, Id forUser);

} // namespace users
} // namespace server
