/*
 * Puts the rectangle in its default placement on waking, and moves it to the other one, under
 * another parent if one is set, when the action is called.
 */
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace tarnline {

/// Gives a rectangle one of two placements.
class UIPositioner : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_defaultPos", _defaultPos)("_defaultScale", _defaultScale);
        fields("_newPos", _newPos)("_newScale", _newScale)("_parent", _parent);
        fields.Action("PlaceAlternate", this, &UIPositioner::PlaceAlternate);
    }

    void PlaceAlternate() {
        // The parent changes first, because the anchored position and local scale that follow are
        // relative to it.
        if (_parent) transform->SetParent(_parent);
        Place(_newPos, _newScale);
    }

private:
    void Awake() override { Place(_defaultPos, _defaultScale); }

    void Place(Vec2 position, Vec3 scale) {
        GetComponent<RectTransform>()->SetAnchoredPosition(position);
        transform->SetLocalScale(scale);
    }

    Vec2 _defaultPos;
    Vec3 _defaultScale{1};
    Vec2 _newPos;
    Vec3 _newScale{1};
    Handle<Transform> _parent;
};

CONTENT_TYPE(UIPositioner);

}  // namespace tarnline
