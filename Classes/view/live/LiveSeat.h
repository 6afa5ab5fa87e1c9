#pragma once

#include "Classes/view/base/CircleTimer.h"
#include "Classes/view/base/SpinNum.h"
#include "Classes/view/board/ColumnTotals.h"

/// One player's place on the live board: name, portrait, turn timer, total, and the sums under the column.
struct LiveSeat {
    explicit LiveSeat(const ColumnTotals::Style& style) : sums(style) {}

    /// `namePlate` holds all but the sums, which are on the `card`.
    void bind(engine::ui::Widget& namePlate, engine::ui::Widget& card, SpinNum* totalCounter);
    void showPlayer(const std::string& name, const std::string& portrait) const;
    /// A total that is still counting is left to arrive.
    void showTotals(const ScoreCard& card);

    engine::ui::Widget* plate = nullptr;
    SpinNum* counter = nullptr;
    engine::RefPtr<CircleTimer> timer = CircleTimer::create();
    ColumnTotals sums;
};
