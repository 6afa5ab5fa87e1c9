#include "Classes/view/base/PanelFactory.h"

// The hub and the setup of a match

// The dice board

// Live matches

// Tournaments

// The tutorial

// Friends

// The shop and the player

RefPtr<UIBase> createPanelByID(PanelId id) {
    switch (id) {
        // The hub and the setup of a match

        // The dice board

        // Live matches

        // Tournaments

        // The tutorial

        // Friends

        // The shop and the player

    default: return nullptr;
    }
}
