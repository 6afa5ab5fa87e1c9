/*
 * Builds one loader library from the engine's default set and two framework loaders.
 */
#include "framework/widgets/scenes/CustomNodeLoaderLibrary.h"

namespace qel {

using engine::layout::NodeLoaderLibrary;

CustomNodeLoaderLibrary::CustomNodeLoaderLibrary() : m_library(NodeLoaderLibrary::createDefault()) {
    m_library->registerLoader("ScrollControlButton", ScrollControlButtonLoader::loader());
    m_library->registerLoader("PagedScrollView", PagedScrollViewLoader::loader());
}

NodeLoaderLibrary& CustomNodeLoaderLibrary::getLibrary() {
    // Built on first use and then shared; the holder is const, but callers can still register
    // loaders in its library.
    static const CustomNodeLoaderLibrary s_holder;
    return *s_holder.m_library;
}

} // namespace qel
