#pragma once

#include "framework/core/streams/JsonStream.h"

namespace qel {

/// Gives `Self` the JSON `encode` and `decode` of the fields that it lists once, after those of `Base`:
///
///     struct Prize : qel::Record<Prize> {
///         int gold = 0;
///         bool claimed = false;
///
///         static void fields(auto& self, auto&& field) {
///             field("gold", self.gold);
///             field("claimed", qel::asInteger(self.claimed));
///         }
///     };
///     struct RankedPrize : qel::Record<RankedPrize, Prize> { ... lists only its own fields ... };
///
/// `Base` is any stream object, a `Protocol` too, and its constructors are inherited. See `JsonStream` for the types
/// that a field may have.
template <typename Self, typename Base = JsonStreamObj>
class Record : public Base {
public:
    using Base::Base;
    using Base::decode;
    using Base::encode;

    /// Hides the base's list, which a class without fields of its own would otherwise read twice.
    static void fields(auto&, auto&&) {}

    void encode(JsonStream& stream) const override {
        if constexpr (kHasBaseFields)
            Base::encode(stream);
        Self::fields(static_cast<const Self&>(*this),
                     [&stream](std::string_view key, const auto& value) { stream.push(key, value); });
    }

    void decode(const JsonStream& stream) override {
        if constexpr (kHasBaseFields)
            Base::decode(stream);
        Self::fields(static_cast<Self&>(*this),
                     [&stream](std::string_view key, auto&& value) { stream.pop(key, value); });
    }

private:
    static constexpr bool kHasBaseFields = !std::is_same_v<Base, JsonStreamObj>;
};

/// A record that is a full `StreamObj`, as those nested in messages are.
template <typename Self>
using StreamRecord = Record<Self, StreamObj>;

/// The adaptor that `asInteger` makes.
template <typename Flag>
struct IntegerFlag {
    Flag& flag;

    void encode(JsonStream& stream) const { stream.push(flag ? 1 : 0); }
    void decode(const JsonStream& stream) {
        int number = 0;
        stream.pop(number);
        flag = number != 0;
    }
};

/// Makes a flag travel as 0 or 1.
template <typename Flag>
IntegerFlag<Flag> asInteger(Flag& flag) {
    return {flag};
}

} // namespace qel
