/*
 * Sends out streams of pictures that remove themselves on arrival. The three public functions
 * choose the pictures and the points, and all hand each coin to `launch`, which delays it by its
 * turn and runs its movement beside a fade. Curved ways come from `moveThrough`, which samples
 * `splineAt` along a list of points. No state outlives a call except the coins on the layer, and
 * callers get no signal when a stream ends.
 */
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
constexpr float kCoinFlightTime = 0.4f;
constexpr float kTossTime = 1.6f;
constexpr float kPrizeScatter = 100;
constexpr float kPrizeFadeTime = 0.4f;

Vec2 scatter(Vec2 point, float spread = kScatter) {
    // Called once for x and once for y, so the two are independent. A draw between 0 and 1 is
    // centred by the 0.5, so a spread of 80 shifts a coordinate by at most 40.
    const auto offset = [spread] { return static_cast<float>(qel::Random::dRandomUniform1() - 0.5) * spread; };
    return point + Vec2{offset(), offset()};
}

/// The Catmull-Rom curve between `b` and `c`.
Vec2 splineAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // Gives exactly `b` at t = 0 and `c` at t = 1; `a` and `d` only bend the curve, which lets
    // neighbouring legs join smoothly.
    return b + ((c - a) * t + (a * 2 - b * 5 + c * 4 - d) * (t * t) + ((b - c) * 3 + d - a) * (t * t * t)) / 2;
}

/// Every leg takes the same time.
TweenPtr moveThrough(float seconds, Node& node, std::vector<Vec2> points) {
    return tween(seconds, [&node, points = std::move(points)](float progress) {
        const int legs = static_cast<int>(points.size()) - 1;
        // Clamping repeats the end points where a leg has no neighbour. With three points,
        // progress 0.75 gives way 1.5, so leg 1 is half done and its missing fourth point is point
        // 2 again. At progress 1 the leg is 2 with t = 0, which yields the last point itself.
        const auto point = [&](int index) { return points[static_cast<size_t>(std::clamp(index, 0, legs))]; };
        const float way = progress * static_cast<float>(legs);
        const int leg = static_cast<int>(way);
        node.setPosition(splineAt(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), way - std::floor(way)));
    });
}

/// The coin waits for its turn, and fades at the end of its way.
void launch(Node& layer, const RefPtr<Node>& coin, int turn, TweenPtr way, float seconds, float fadeSeconds) {
    coin->setVisible(false);
    layer.addChild(coin);
    // The fade is held back so that it ends together with the movement, so `fadeSeconds` must not
    // exceed `seconds`. The last of twenty coins starts after 19 * 0.05 = 0.95 seconds.
    coin->runAction(sequence(delay(kStagger * static_cast<float>(turn)), show(),
                             spawn(std::move(way), sequence(delay(seconds - fadeSeconds), fadeOut(fadeSeconds))),
                             removeSelf()));
}

} // namespace

void flyCoins(Node& layer, Vec2 from, Vec2 to) {
    for (int turn = 0; turn < kCoinCount; ++turn) {
        const auto coin = ui::ImageView::create("Cubehall/Main/gold.png");
        coin->setPosition(scatter(from));
        launch(layer, coin, turn, moveTo(kCoinFlightTime, scatter(to)), kCoinFlightTime, kCoinFlightTime / 2);
    }
}

void tossCoins(Node& layer, Vec2 from, Vec2 via, Vec2 to) {
    for (int turn = 0; turn < kCoinCount; ++turn) {
        const uint32_t picture = qel::Random::i32RandomUniform(1, kTossedCoinPictures);
        const auto coin = ui::ImageView::create(fmt::format("Cubehall/MakeBet/gold{}.png", picture));
        coin->setPosition(scatter(from));
        // The curve starts from the coin's own scattered position, so the coin does not jump when
        // it begins to move.
        launch(layer, coin, turn, moveThrough(kTossTime, *coin, {coin->getPosition(), scatter(via), scatter(to)}),
               kTossTime, kTossTime / 2);
    }
}

void flyPrize(Node& layer, const std::string& picture, Vec2 from, std::initializer_list<Vec2> via, Vec2 to) {
    for (int turn = 0; turn < kCoinCount; ++turn) {
        std::vector<Vec2> points{scatter(from, kPrizeScatter)};
        for (const Vec2 point : via)
            points.push_back(scatter(point, kPrizeScatter));
        points.push_back(to);

        const auto coin = ui::ImageView::create(picture);
        coin->setPosition(points.front());
        launch(layer, coin, turn, moveThrough(kTossTime, *coin, std::move(points)), kTossTime, kPrizeFadeTime);
    }
}
