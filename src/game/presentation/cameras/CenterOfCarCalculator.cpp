#include "game/Prelude.h"

namespace tarnline {

/// Moves along x by where the player is and who leads. Its own last position feeds back into the next.
class CenterOfCarCalculator : public Component {
public:
    void Describe(Fields& fields) override { fields("player", player)("car2", car2); }

private:
    void Update() override {
        const float playerX = player->Position().x;
        Vec3 position = transform->Position();
        position.x = playerX > car2->Position().x ? playerX - position.x : playerX + position.x;
        transform->SetPosition(position);
    }

    Handle<Transform> player;
    Handle<Transform> car2;
};

CONTENT_TYPE(CenterOfCarCalculator);

}  // namespace tarnline
