#include "Classes/logic/model/Duel.h"

#include <algorithm>

int64_t Duel::getEndTime() const {
    if (myLastMove.time == 0 && oppLastMove.time == 0)
        return startTime;
    return std::max(myLastMove.time, oppLastMove.time);
}
