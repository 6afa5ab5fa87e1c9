#pragma once

#include "Classes/protocol/ErrorCode.h"
#include "server/base/Catalog.h"
#include "server/base/Chance.h"
#include "server/base/Database.h"

namespace server {

inline constexpr Seconds kHour = Seconds{60} * 60;
inline constexpr Seconds kDay = 24 * kHour;

/// The counter that numbers matches, runs, draws and challenges, so that no two of them share an id.
struct Serial {
    static constexpr auto kTable = "serials";
    Id id = 0;
    Id last = 0;

    static void fields(auto& self, auto&& field) { field("last", self.last); }
};

/// Everything that one transaction works with.
struct World {
    Database& db;
    const Catalog& catalog;
    Chance& chance;
    Seconds now;

    [[nodiscard]] const GlobalConfigItem& config() const { return catalog.game.globalConfig; }

    [[nodiscard]] Id nextSerial() {
        Serial serial = db.find<Serial>("TRUE").value_or(Serial());
        ++serial.last;
        db.save(serial);
        return serial.last;
    }
};

/// The world as a request meets it, with the batch that answers.
struct Call : World {
    /// The server's address as the caller knows it: "http://HOST:PORT".
    std::string origin;
    /// 0 in the requests that need no login.
    Id userId = 0;
    S2CProtocolList answer;

    void send(const S2CProtocolBase& reply) { answer.protocolList.addProtocol(reply); }
};

/// Thrown to answer a request with an error, and to undo all that it has changed.
struct Refusal {
    ServerError error;
};

inline void require(bool condition, ServerError otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

template <typename T>
[[nodiscard]] T required(std::optional<T> value, ServerError otherwise) {
    require(value.has_value(), otherwise);
    return std::move(*value);
}

} // namespace server
