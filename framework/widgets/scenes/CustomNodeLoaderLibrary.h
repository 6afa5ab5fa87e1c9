#pragma once

#include "engine/layout/NodeLoaderLibrary.h"
#include "framework/widgets/controls/PagedScrollView.h"
#include "framework/widgets/controls/ScrollControlButton.h"

namespace qel {

class ScrollControlButtonLoader
    : public engine::layout::LoaderOf<ScrollControlButton, engine::layout::ControlButtonLoader> {
public:
    [[nodiscard]] static auto loader() { return engine::makeRef<ScrollControlButtonLoader>(); }
};

class PagedScrollViewLoader : public engine::layout::LoaderOf<PagedScrollView, engine::layout::LayerLoader> {
public:
    [[nodiscard]] static auto loader() { return engine::makeRef<PagedScrollViewLoader>(); }
};

/// Holds the kinds of node that scene files can name: the engine's, the framework's, and those that the game adds.
class CustomNodeLoaderLibrary {
public:
    static engine::layout::NodeLoaderLibrary& getLibrary();

private:
    CustomNodeLoaderLibrary();

    engine::RefPtr<engine::layout::NodeLoaderLibrary> m_library;
};

} // namespace qel
