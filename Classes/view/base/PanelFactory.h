#pragma once

#include "Classes/view/base/UIBase.h"

/// Builds the screen of a panel id afresh; null for any other id, or when its creation fails.
[[nodiscard]] RefPtr<UIBase> createPanelByID(PanelId id);
