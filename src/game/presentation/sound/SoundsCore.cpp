/*
 * Builds an audio source from a recipe, on a new object below a holder that the target's sources
 * share. The holder is made on first use and found by its name from then on, so renaming it would
 * lead to a second one. The source is placed and filled in before it plays, and its removal is
 * arranged last.
 */
#include "game/presentation/sound/SoundsCore.h"

namespace tarnline {
namespace {

constexpr std::string_view keeperName = "All Audio Sources";
constexpr float dopplerLevel = 0.5f;

Handle<Transform> Keeper(Handle<Transform> target) {
    const auto keeper = target->Find(keeperName);
    return keeper ? keeper : GameObject::Create(std::string(keeperName), target)->transform;
}

}  // namespace

Handle<AudioSource> SoundsCore::NewAudioSource(Handle<GameObject> target, const AudioSourceRecipe& recipe) {
    const auto object = GameObject::Create(recipe.name, Keeper(target->transform));
    // The object first takes the target's place and rotation in the world. A `localPosition` then
    // replaces the place, measured from the holder, and leaves the rotation alone.
    object->transform->SetPosition(target->transform->Position());
    object->transform->SetRotation(target->transform->Rotation());
    if (recipe.localPosition) object->transform->SetLocalPosition(*recipe.localPosition);

    const auto source = object->AddComponent<AudioSource>();
    source->group = recipe.group;
    source->minDistance = recipe.minDistance;
    source->maxDistance = recipe.maxDistance;
    source->volume = recipe.volume;
    source->clip = recipe.clip;
    source->loop = recipe.loop;
    source->dopplerLevel = dopplerLevel;
    source->spatialBlend = recipe.spatialBlend.value_or(recipe.minDistance == 0 && recipe.maxDistance == 0 ? 0 : 1);
    source->playOnWake = recipe.playNow;
    if (recipe.playNow) source->Play();

    if (recipe.destroyAfterFinished && recipe.clip) {
        source->Invoke([object] { Destroy(object); }, recipe.clip->Length());
    } else if (recipe.destroyAfterFinished) {
        // With no clip there is no length to wait for, so the object goes at once, and the caller
        // gets a source that is already on its way out.
        Destroy(object);
    }
    return source;
}

void SoundsCore::NewLowPassFilter(Handle<AudioSource> source, float freq) {
    if (source) source->lowPass = freq;
}

void SoundsCore::NewHighPassFilter(Handle<AudioSource> source, float freq, int level) {
    if (!source) return;
    source->highPass = freq;
    source->highPassResonance = static_cast<float>(level);
}

}  // namespace tarnline
