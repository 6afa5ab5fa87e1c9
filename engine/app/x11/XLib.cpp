#include "engine/app/x11/XLib.h"

#include "engine/base/SharedLibrary.h"

namespace engine {

const XLib* openXLib() {
    return loadFunctions<XLib>("libX11.so.6", [](const SharedLibrary& library, XLib& x) {
        return library.find(x.getWindowAttributes, "XGetWindowAttributes") && library.find(x.createGc, "XCreateGC") &&
               library.find(x.freeGc, "XFreeGC") && library.find(x.createImage, "XCreateImage") &&
               library.find(x.putImage, "XPutImage") && library.find(x.flush, "XFlush") &&
               library.find(x.sync, "XSync") && library.find(x.setErrorHandler, "XSetErrorHandler") &&
               library.find(x.eventsQueued, "XEventsQueued");
    });
}

} // namespace engine
