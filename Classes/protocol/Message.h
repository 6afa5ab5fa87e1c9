#pragma once

#include "framework/core/streams/ProtocolList.h"
#include "framework/core/streams/Record.h"

#include <memory>
#include <string>

/// The base of all requests, with the header that each carries.
struct C2SProtocolBase : qel::Record<C2SProtocolBase, qel::Protocol> {
    std::string version;
    int appId = 0;
    int targetPlatform = 0;
    int releasePlatform = 0;
    std::string token; ///< Empty until the login reply.

    explicit C2SProtocolBase(int messageType) : Record(messageType) {}

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("appId", self.appId);
        field("targetPlatform", self.targetPlatform);
        field("releasePlatform", self.releasePlatform);
        field("token", self.token);
    }
};

/// The base of all replies and pushes.
struct S2CProtocolBase : qel::Protocol {
    explicit S2CProtocolBase(int messageType) : Protocol(messageType) {}
};

/// Makes `Self` the request with that id.
template <typename Self, int Id>
struct Request : qel::Record<Self, C2SProtocolBase> {
    static constexpr int kType = Id;

    Request() : qel::Record<Self, C2SProtocolBase>(Id) {}
};

/// Makes `Self` the reply or push with that id.
template <typename Self, int Id>
struct Reply : qel::Record<Self, S2CProtocolBase> {
    static constexpr int kType = Id;

    Reply() : qel::Record<Self, S2CProtocolBase>(Id) {}

    [[nodiscard]] static std::unique_ptr<qel::Protocol> create() { return std::make_unique<Self>(); }

    [[nodiscard]] std::unique_ptr<qel::Protocol> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// A batch of replies, each to be handled as if it had come alone.
struct S2CProtocolList : Reply<S2CProtocolList, 1> {
    qel::ProtocolList protocolList;

    static void fields(auto& self, auto&& field) { field("protocolList", self.protocolList); }
};

/// Confirms a request that has no reply of its own.
struct S2CVoid : Reply<S2CVoid, 200000> {};

/// Refuses a request.
struct S2CError : Reply<S2CError, 200001> {
    int errorCode = 0; ///< A ServerError.

    static void fields(auto& self, auto&& field) { field("errorCode", self.errorCode); }
};
