#include "Classes/logic/model/LiveGameMatch.h"

#include "Classes/protocol/LiveMessages.h"

LiveGameMatch::GamblingData& LiveGameMatch::GamblingData::operator=(const LiveGamblingDataItem& item) {
    userId = item.useId;
    boxes = item.boxes;
    return *this;
}

void LiveGameMatch::setStatus(LiveStatus status) {
    if (status == m_status)
        return;
    m_status = status;
    resetRollData();
}

void LiveGameMatch::resetData() {
    LiveGameMatch ended;
    ended.betTheme = betTheme;
    ended.myData = myData;
    ended.oppData = oppData;
    *this = ended;
}
