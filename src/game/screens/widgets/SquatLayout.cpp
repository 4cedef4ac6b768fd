#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace tarnline {

/// Rearranges a block's parts while the block is too low for its usual layout, as it is on a tablet.
class SquatLayout : public Component {
public:
    void Describe(Fields& fields) override { fields("belowHeight", belowHeight)("moves", moves); }

private:
    struct Move {
        void Describe(Fields& fields) { fields("part", part)("to", to); }

        Handle<RectTransform> part;
        /// An empty sibling of the part. The two trade places.
        Handle<RectTransform> to;
    };

    void Awake() override { block = GetComponent<RectTransform>(); }

    void LateUpdate() override {
        if (isSquat == (block->Size().y < belowHeight)) return;
        isSquat = !isSquat;
        for (const Move& move : moves) TradePlaces(*move.part, *move.to);
    }

    static void TradePlaces(RectTransform& a, RectTransform& b) {
        const auto placeOf = [](const RectTransform& rect) {
            return std::array{rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.SizeDelta(),
                              rect.AnchoredPosition()};
        };
        for (const auto& [rect, place] : {std::pair(&a, placeOf(b)), std::pair(&b, placeOf(a))}) {
            const auto& [min, max, pivot, size, position] = place;
            rect->SetAnchors(min, max);
            rect->SetPivot(pivot);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
        }
    }

    float belowHeight = 0;
    std::vector<Move> moves;

    Handle<RectTransform> block;
    bool isSquat = false;
};

CONTENT_TYPE(SquatLayout);

}  // namespace tarnline
