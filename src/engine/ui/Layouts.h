#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"

namespace engine {

/// The elements that wait to be arranged. A frame in which nothing changes costs nothing. A service.
class Layouts {
public:
    void Enqueue(Element& element) { pending.emplace_back(&element); }
    /// Something has moved in the tree, and may have left the group that hid it.
    void ReviewHidden() { treeChanged = true; }

    /// Arranges until nothing changes any more.
    void Update();
    static void Rebuild(const Transform& root);

private:
    struct Parked {
        Handle<Element> element;
        Handle<CanvasGroup> hiddenBy;
    };

    void Unpark();
    void Serve(Element& element);
    static void ArrangeOwn(const Transform& transform);

    std::vector<Handle<Element>> pending;
    std::vector<Handle<Element>> round;
    std::vector<Parked> parked;
    bool treeChanged = false;
};

}  // namespace engine
