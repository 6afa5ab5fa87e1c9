/*
 * Forwards each load to a scene reader made for that call, while the loader library behind the
 * readers is shared. A loader must therefore be registered before the first file that names its
 * kind is read.
 */
#include "framework/widgets/scenes/SimpleDocRootLoader.h"

#include "engine/layout/SceneReader.h"
#include "framework/widgets/scenes/CustomNodeLoaderLibrary.h"

namespace qel {

using namespace engine;

namespace {

layout::SceneReader reader() {
    return layout::SceneReader(CustomNodeLoaderLibrary::getLibrary());
}

} // namespace

RefPtr<Scene> SimpleDocRootLoader::loadScene(const std::string& file, Ref* owner) {
    return reader().readScene(file, owner);
}

RefPtr<Scene> SimpleDocRootLoader::loadScene(const std::string& file, Size parentSize, Ref* owner) {
    // The reader takes the parent size last, unlike this overload.
    return reader().readScene(file, owner, parentSize);
}

RefPtr<Node> SimpleDocRootLoader::loadNode(const std::string& file, Ref* owner) {
    return reader().readNodeGraph(file, owner);
}

RefPtr<Node> SimpleDocRootLoader::loadNode(const std::string& file, Size parentSize, Ref* owner) {
    return reader().readNodeGraph(file, owner, parentSize);
}

} // namespace qel
