#pragma once

#include "game/core/util/ObjectPool.h"

namespace tarnline {

class CustomizationItemBase;

/// One item in the menu's strip. A tap previews it, and equips it if it is available.
class CustomizationButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// The button of the equipped item is the `current` one, and starts selected.
    void SetButton(Handle<CustomizationItemBase> item, int id, bool current, bool def);
    void SelectionHandler(bool status) { selectedObject->SetActive(status); }

    bool isCurrent = false;

private:
    void OnEnable() override;
    void OnClick();

    Handle<Image> mainImage;
    Handle<GameObject> selectedObject;
    Handle<GameObject> lockedImage;

    Handle<CustomizationItemBase> customizationItem;
    int customizationID = 0;
    bool isDefault = false;
};

/// The menu takes the buttons, and only the menu returns them.
class CustomizationMenuButtonPool : public ObjectPool<CustomizationButton> {};

}  // namespace tarnline
