#include "Classes/view/board/FlyingCoins.h"

#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "framework/core/util/Random.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kCoinCount = 20;
constexpr int kTossedCoinPictures = 5;
constexpr float kStagger = 0.05f;
constexpr float kScatter = 80;
constexpr float kFlightTime = 0.4f;
constexpr float kTossTime = 1.6f;

Vec2 scatter(Vec2 point) {
    const auto offset = [] { return static_cast<float>(qel::Random::dRandomUniform1() - 0.5) * kScatter; };
    return point + Vec2{offset(), offset()};
}

/// The Catmull-Rom curve between `b` and `c`.
Vec2 splineAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + ((c - a) * t + (a * 2 - b * 5 + c * 4 - d) * (t * t) + ((b - c) * 3 + d - a) * (t * t * t)) / 2;
}

TweenPtr moveThrough(float seconds, Node& node, Vec2 from, Vec2 via, Vec2 to) {
    return tween(seconds, [&node, from, via, to](float progress) {
        const float t = progress * 2;
        node.setPosition(t < 1 ? splineAt(from, from, via, to, t) : splineAt(from, via, to, to, t - 1));
    });
}

/// The coin waits for its turn, and fades over the second half of its way.
void launch(Node& layer, const RefPtr<Node>& coin, int turn, float seconds, TweenPtr way) {
    coin->setVisible(false);
    layer.addChild(coin);
    coin->runAction(sequence(delay(kStagger * static_cast<float>(turn)), show(),
                             spawn(std::move(way), sequence(delay(seconds / 2), fadeOut(seconds / 2))), removeSelf()));
}

} // namespace

void flyCoins(Node& layer, Vec2 from, Vec2 to) {
    for (int turn = 0; turn < kCoinCount; ++turn) {
        const auto coin = ui::ImageView::create("Cubehall/Main/gold.png");
        coin->setPosition(scatter(from));
        launch(layer, coin, turn, kFlightTime, moveTo(kFlightTime, scatter(to)));
    }
}

void tossCoins(Node& layer, Vec2 from, Vec2 via, Vec2 to) {
    for (int turn = 0; turn < kCoinCount; ++turn) {
        const uint32_t picture = qel::Random::i32RandomUniform(1, kTossedCoinPictures);
        const auto coin = ui::ImageView::create(fmt::format("Cubehall/MakeBet/gold{}.png", picture));
        coin->setPosition(scatter(from));
        launch(layer, coin, turn, kTossTime,
               moveThrough(kTossTime, *coin, coin->getPosition(), scatter(via), scatter(to)));
    }
}
