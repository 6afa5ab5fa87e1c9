#include "engine/base/Renewable.h"

#include "engine/base/Immortal.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Renewals {
    std::mutex mutex;
    std::vector<std::function<void()>> ends;
};

Renewals& renewals() {
    static Immortal<Renewals> instance;
    return *instance;
}

} // namespace

void detail::addRenewal(std::function<void()> end) {
    const std::scoped_lock lock(renewals().mutex);
    renewals().ends.push_back(std::move(end));
}

void renewServices() {
    // A destructor may use a service that has already ended, which is then made again; it ends in the next round.
    for (;;) {
        std::vector<std::function<void()>> ends;
        {
            const std::scoped_lock lock(renewals().mutex);
            ends = std::exchange(renewals().ends, {});
        }
        if (ends.empty())
            return;
        std::for_each(ends.rbegin(), ends.rend(), [](const auto& end) { end(); });
    }
}

} // namespace engine
