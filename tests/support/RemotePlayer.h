#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ErrorCode.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace test {

/// A request whose first fields, in the order in which it lists them, have these values.
template <typename Message>
Message makeRequest(const auto&... values) {
    Message request;
    [[maybe_unused]] int position = 0;
    [[maybe_unused]] const auto assign = [&](const auto& value) {
        int index = 0;
        Message::fields(request, [&](const char* key, auto& member) {
            if (index++ != position)
                return;
            using Member = std::remove_reference_t<decltype(member)>;
            if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(value)>> && std::integral<Member>)
                member = static_cast<Member>(value);
            else if constexpr (std::convertible_to<decltype(value), Member> && !std::same_as<Member, bool>)
                member = value;
            else if constexpr (std::same_as<decltype(value), const Member&>)
                member = value;
            else
                throw std::logic_error(fmt::format("the value for {} has the wrong type", key));
        });
        ++position;
    };
    (assign(values), ...);
    return request;
}

/// The messages with which a server has answered, in order.
struct Answer {
    std::vector<std::unique_ptr<qel::Protocol>> messages;

    [[nodiscard]] std::vector<int> types() const;
    [[nodiscard]] ServerError error() const;

    template <typename Message>
    [[nodiscard]] std::vector<Message> all() const {
        std::vector<Message> found;
        for (const auto& message : messages) {
            if (message->type == Message::kType)
                found.push_back(static_cast<const Message&>(*message));
        }
        return found;
    }

    /// The last message of that class; throws when there is none.
    template <typename Message>
    [[nodiscard]] Message get() const {
        const auto found = all<Message>();
        if (found.empty())
            throw std::runtime_error(fmt::format("no {} in [{}], error {}", Message::kType, fmt::join(types(), ", "),
                                                 static_cast<int>(error())));
        return found.back();
    }
};

/// A player on another device, who talks to a server on loopback without the game's logic.
class RemotePlayer {
public:
    /// Logs in as the guest of that device, and registers the device for pushes.
    RemotePlayer(int serverPort, std::string deviceId);

    Answer send(C2SProtocolBase&& request);

    /// Sends a request that `makeRequest` builds from the values. A login reply makes this player that account.
    template <typename Message>
    Answer ask(const auto&... values) {
        return send(makeRequest<Message>(values...));
    }

    /// The pushes that are ready; with patience, the poll asks to wait that long for one.
    [[nodiscard]] Answer takePushes(std::chrono::seconds patience = {}) const;
    [[nodiscard]] S2CUserInfo profile() { return ask<C2SUserInfo>(id).get<S2CUserInfo>(); }
    [[nodiscard]] int gold() { return profile().gold; }
    [[nodiscard]] int diamonds() { return profile().diamond; }

    int port;
    std::string device;
    std::string token;
    int64_t id = 0;
    std::string name;
};

struct HttpResult {
    int status = 0;
    std::string body;
};

[[nodiscard]] HttpResult httpGet(int port, const std::string& path);
/// Posts the bytes as they are to the logic server.
[[nodiscard]] HttpResult postBody(int port, const std::string& body);
/// Posts the text over the game's wire.
[[nodiscard]] Answer postText(int port, const std::string& text);

} // namespace test
