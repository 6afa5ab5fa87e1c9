#include "Classes/logic/controller/RollRecount.h"

#include "Classes/logic/requests/MsgMan.h"

// Until a list has arrived, the client cannot tell whether the server has taken the rolls as forgotten.
void RollRecount::start() {
    m_reopened = {};
    m_stage = Stage::Listing;
    if (!m_requests.askForList(stepCallbacks()))
        m_stage = Stage::Due;
}

// The other matches and runs hear their rolls again when they are opened.
void RollRecount::reopen(std::optional<Target> shown) {
    if (!shown) {
        m_stage = Stage::Idle;
        return;
    }
    m_reopened = *shown;
    m_stage = Stage::Reopening;
    if (!m_requests.askFor(*shown, stepCallbacks()))
        m_stage = Stage::Due;
}

bool RollRecount::endsWith(Target answered) {
    if (m_stage != Stage::Reopening || answered != m_reopened)
        return false;
    m_stage = Stage::Idle;
    return true;
}

void RollRecount::noteUncountedRoll() {
    if (m_stage == Stage::Idle)
        m_stage = Stage::Due;
}

void RollRecount::onError() {
    if (m_stage != Stage::Idle)
        m_stage = Stage::Due;
}

void RollRecount::forget() {
    m_stage = Stage::Idle;
}

// A request of an earlier step can time out after a later step has begun, or ended; that leaves the later one alone.
ReplyCallbacks RollRecount::stepCallbacks() {
    return {.onFailure = [this, step = ++m_step] {
        if (step == m_step && m_stage != Stage::Idle)
            m_stage = Stage::Due;
    }};
}
