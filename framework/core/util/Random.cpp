#include "framework/core/util/Random.h"

#include "engine/base/Immortal.h"
#include "framework/core/threads/Mutex.h"
#include "framework/core/util/MTRandom.h"

#include <cstring>
#include <numeric>

namespace qel {
namespace {

template <typename T>
struct SharedGenerator {
    Mutex mutex;
    MTRandom<T> generator;
};

template <typename T>
SharedGenerator<T>& sharedGenerator() {
    static engine::Immortal<SharedGenerator<T>> shared;
    return *shared;
}

template <typename T, typename Result>
Result draw(Result (MTRandom<T>::*operation)()) {
    const ScopedMutex lock(sharedGenerator<T>().mutex);
    return (sharedGenerator<T>().generator.*operation)();
}

template <typename T>
void reseed(T value) {
    const ScopedMutex lock(sharedGenerator<T>().mutex);
    sharedGenerator<T>().generator.seed(value);
}

template <typename T>
T drawUpTo(T n) {
    return static_cast<T>(draw(&MTRandom<T>::dRandomUniform2) * static_cast<double>(static_cast<T>(n + 1)));
}

template <typename T>
uint32_t choose(const std::vector<T>& weights) {
    T remaining = drawUpTo<T>(std::accumulate(weights.begin(), weights.end(), T{0}) - 1) + 1;
    for (uint32_t index = 0; index < weights.size(); ++index) {
        if (weights[index] >= remaining)
            return index;
        remaining -= weights[index];
    }
    return 0;
}

template <typename T>
uint32_t choose(const T* first, uint32_t count, ptrdiff_t stride) {
    std::vector<T> weights(count);
    for (uint32_t index = 0; index < count; ++index)
        std::memcpy(&weights[index], reinterpret_cast<const std::byte*>(first) + index * stride, sizeof(T));
    return choose(weights);
}

template <typename T>
auto choose(const std::map<int, T>& entries) {
    std::vector<T> weights;
    for (const auto& entry : entries)
        weights.push_back(entry.second);
    return std::next(entries.begin(), choose(weights));
}

} // namespace

void Random::seed(uint64_t value) {
    reseed(static_cast<uint32_t>(value));
    reseed(value);
}

uint32_t Random::i32RandomUniform() {
    return draw(&MTRandom<uint32_t>::iRandomUniform);
}

uint32_t Random::i32RandomUniform(uint32_t n) {
    return drawUpTo(n);
}

uint32_t Random::i32RandomUniform(uint32_t low, uint32_t high) {
    return low + drawUpTo(high - low);
}

uint64_t Random::i64RandomUniform() {
    return draw(&MTRandom<uint64_t>::iRandomUniform);
}

uint64_t Random::i64RandomUniform(uint64_t n) {
    return drawUpTo(n);
}

uint64_t Random::i64RandomUniform(uint64_t low, uint64_t high) {
    return low + drawUpTo(high - low);
}

double Random::dRandomUniform1() {
    return draw(&MTRandom<uint64_t>::dRandomUniform1);
}

double Random::dRandomUniform2() {
    return draw(&MTRandom<uint64_t>::dRandomUniform2);
}

double Random::dRandomUniform3() {
    return draw(&MTRandom<uint64_t>::dRandomUniform3);
}

double Random::dRandomUniform4() {
    return draw(&MTRandom<uint64_t>::dRandomUniform4);
}

uint32_t Random::i32RandomUniformSelect(const uint32_t* weights, uint32_t count, int stride) {
    return choose(weights, count, stride);
}

uint32_t Random::i32RandomUniformSelect(const std::vector<uint32_t>& weights) {
    return choose(weights);
}

std::map<int, uint32_t>::const_iterator Random::i32RandomUniformSelect(const std::map<int, uint32_t>& weights) {
    return choose(weights);
}

uint32_t Random::i64RandomUniformSelect(const uint64_t* weights, uint32_t count, int stride) {
    return choose(weights, count, stride);
}

uint32_t Random::i64RandomUniformSelect(const std::vector<uint64_t>& weights) {
    return choose(weights);
}

std::map<int, uint64_t>::const_iterator Random::i64RandomUniformSelect(const std::map<int, uint64_t>& weights) {
    return choose(weights);
}

} // namespace qel
