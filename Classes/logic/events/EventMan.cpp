#include "Classes/logic/events/EventMan.h"

// Screens that are destroyed at exit still take their listeners away.
EventMan& EventMan::getInstance() {
    static engine::Renewable<EventMan> s_instance;
    return *s_instance;
}
