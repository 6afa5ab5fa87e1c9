#pragma once

#include "Classes/logic/rules/Dice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace server {

/// The source of every game of chance. Secrets do not come from here.
class Chance {
public:
    Chance(std::optional<uint64_t> seed, std::function<int()> loadedDie)
        : m_generator(seed ? *seed : std::random_device()()), m_loadedDie(std::move(loadedDie)) {}

    /// Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_generator); }

    int rollDie() { return m_loadedDie ? m_loadedDie() : between(1, kFaceCount); }

    /// One of the items, of which there must be some.
    auto pick(const auto& items) { return items[between(0, static_cast<int>(std::size(items)) - 1)]; }

    /// The index of one of the prizes, the precious ones being rare.
    int pickPrize(const auto& prizes) {
        constexpr int kCommonWeight = 5;
        std::vector<int> weights;
        for (const auto& prize : prizes)
            weights.push_back(prize.precious ? 1 : kCommonWeight);
        return std::discrete_distribution(weights.begin(), weights.end())(m_generator);
    }

private:
    std::mt19937_64 m_generator;
    std::function<int()> m_loadedDie;
};

} // namespace server
