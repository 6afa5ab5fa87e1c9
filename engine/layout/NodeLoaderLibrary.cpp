/*
 * Maps the kind names used in files to the loaders that make them. `createDefault` gives an
 * independent library, whereas `forLayouts` hands out one shared instance, built on first use, so
 * a loader registered there serves every later layout.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/WidgetLoaders.h"

namespace engine::layout {

RefPtr<NodeLoaderLibrary> NodeLoaderLibrary::createDefault() {
    auto library = makeRef<NodeLoaderLibrary>();
    library->registerLoader("Node", makeRef<NodeLoader>());
    library->registerLoader("Layer", makeRef<LayerLoader>());
    library->registerLoader("Sprite", makeRef<SpriteLoader>());
    library->registerLoader("ControlButton", makeRef<ControlButtonLoader>());
    registerWidgetLoaders(*library);
    return library;
}

NodeLoaderLibrary& NodeLoaderLibrary::forLayouts() {
    static const RefPtr<NodeLoaderLibrary> s_library = createDefault();
    return *s_library;
}

const NodeLoader* NodeLoaderLibrary::getLoader(std::string_view kind) const {
    const auto loader = m_loaders.find(kind);
    // The library keeps ownership; registering the kind again can invalidate this pointer.
    return loader == m_loaders.end() ? nullptr : loader->second.get();
}

} // namespace engine::layout
