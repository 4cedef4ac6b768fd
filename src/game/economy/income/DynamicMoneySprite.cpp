#include "engine/ui/Image.h"
#include "game/screens/framework/UIManager.h"

namespace tarnline {

/// Gives its image the current league's money icon, each time that it is enabled.
class DynamicMoneySprite : public Component {
    void OnEnable() override {
        if (const auto image = GetComponent<Image>()) image->sprite = UIManager::GetSprite();
    }
};

CONTENT_TYPE(DynamicMoneySprite);

}  // namespace tarnline
