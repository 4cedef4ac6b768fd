/*
 * Lays a strip of pooled road pieces along z and keeps it going ahead of the player. CreateRoads
 * opens the strip when the race has this spawner's look; from then on RoadAnimate regularly takes
 * a piece the player has left behind, returns it to the pool and lays another at the far end.
 * distance and lastRoad describe where the strip ends, so they must be reset together with the
 * pieces. RoadScenery shows or hides its scenery by the same look.
 */
#include "game/highway/road/RoadSpawner.h"

#include "game/highway/RaceEventManager.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/road/EnvironmentController.h"

namespace tarnline::highway {

CONTENT_TYPE(RoadItem);

void RoadItem::Describe(Fields& fields) {
    fields("ID", ID)("roadDistance", roadDistance);
    fields.Check(roadDistance > 0, "roadDistance must be above 0");
}

CONTENT_TYPE(ObjectPooler);

void ObjectPooler::Describe(Fields& fields) {
    fields("prefabs", prefabs);
    KeyedPool::Describe(fields);
}

void ObjectPooler::InitializeParent(Handle<Transform> parent) {
    // The first parent given stays.
    if (!poolParent) poolParent = parent;
}

Handle<RoadItem> ObjectPooler::Make(Handle<RoadItem> prefab) {
    return Counted(Instantiate(prefab, Keeper()));
}

void ObjectPooler::CreatePool(int amount) {
    for (const auto& prefab : prefabs) {
        // An id that already has a queue is left alone, even if the queue is empty, so repeated
        // calls add nothing; of two prefabs with one ID the first is used.
        if (!prefab || PoolDictionary.contains(prefab->ID)) continue;
        auto& queue = PoolDictionary[prefab->ID];
        for (int i = 0; i < amount; ++i) queue.push_back(Make(prefab));
    }
}

void ObjectPooler::AddToPool(int ID) {
    for (const auto& prefab : prefabs) {
        if (!prefab || prefab->ID != ID) continue;
        PoolDictionary[ID].push_back(Make(prefab));
        return;
    }
}

Handle<RoadItem> ObjectPooler::Get(int ID) {
    // Makes the queues if a piece is asked for before they exist.
    CreatePool(1);
    return KeyedPool::Get(ID);
}

void ObjectPooler::ReturnToPool(Handle<RoadItem> road) {
    if (road) ReturnToPool(road->ID, road);
}

CONTENT_TYPE(RoadSpawner);

void RoadSpawner::Describe(Fields& fields) {
    fields("environmentType", environmentType)("poolParent", poolParent)("objectPooler", objectPooler);
    fields("maxRoadInScene", maxRoadInScene)("initialRoad", initialRoad);
    fields.Check(maxRoadInScene > 0, "maxRoadInScene must be above 0");
}

void RoadSpawner::OnEnable() {
    Listen(RaceEventManager::OnStartRoad, &RoadSpawner::CreateRoads);
    Listen(RaceEventManager::OnPlayerSpawned, &RoadSpawner::OnPlayerSpawned);
    Listen(RaceEventManager::OnGameRestart, &RoadSpawner::OnGameRestart);
    Listen(RaceEventManager::OnRaceLevelCompleted, &RoadSpawner::OnRaceLevelCompleted);
}

void RoadSpawner::Initialize() {
    if (!objectPooler) objectPooler = GetComponent<ObjectPooler>();
    if (objectPooler) {
        objectPooler->InitializeParent(poolParent);
        objectPooler->CreatePool(1);
    }
    initialized = true;
}

void RoadSpawner::OpenRoadSet() {
    if (!initialized) Initialize();
    GetNewRoadSet();
    for (int i = 0; i < maxRoadInScene; ++i) SpawnRoad();
    roadSetSpawned = true;
}

void RoadSpawner::GetNewRoadSet() {
    currentRoadSetList = EnvironmentController::instance
                             ? EnvironmentController::instance->GetRandomEnvironment(environmentType)
                             : std::vector<int>{};
    roadSetIndex = 0;
}

void RoadSpawner::SpawnRoad() {
    // When a set is used up another is drawn, so the strip runs on from set to set.
    if (roadSetIndex >= std::ssize(currentRoadSetList)) GetNewRoadSet();
    // A look without road sets, or a spawner without its pool, lays nothing.
    if (currentRoadSetList.empty() || !objectPooler) return;
    const auto item = objectPooler->Get(currentRoadSetList[roadSetIndex]);
    // Moves on even when the pool gave nothing, so an id without a piece is passed over instead of
    // blocking the set.
    ++roadSetIndex;
    if (item) PlaceRoad(item);
}

void RoadSpawner::PlaceRoad(Handle<RoadItem> item) {
    // Pieces are placed by their centres, so each step is half the last piece plus half the new
    // one. Lengths of 100 and 60 give centres at 50 and 130: the first covers 0 to 100, the second
    // 100 to 160.
    distance += item->roadDistance / 2 + lastRoad;
    lastRoad = item->roadDistance / 2;
    item->transform->SetParent(transform);
    item->transform->SetPosition(Vec3(0, 0, distance));
    item->gameObject->SetActive(true);
    allOpenedRoads.push_back(item);
    ++totalRoadIndex;
}

void RoadSpawner::CloseRoadSet() {
    if (!roadSetSpawned) return;
    for (const auto& road : allOpenedRoads) {
        if (objectPooler) objectPooler->ReturnToPool(road);
    }
    roadSetSpawned = false;
    lastRoad = 0;
    allOpenedRoads.clear();
}

// The handle is taken by value because RecycleOne passes an element of allOpenedRoads, which the
// erase overwrites or removes.
void RoadSpawner::ReturnRoadItem(Handle<RoadItem> item) {
    // Erased before the new piece is laid: the pool may hand the same piece straight back, and a
    // later erase would drop it from the list while it is in use.
    std::erase(allOpenedRoads, item);
    if (objectPooler) objectPooler->ReturnToPool(item);
    SpawnRoad();
}

void RoadSpawner::ClearRoads() {
    if (roadSetSpawned) CloseRoadSet();
    if (recycling) recycling.Stop();
    recycling = {};
    // Cleared along with the stop, or CreateRoads would take the loop to be running and not start
    // it.
    roadAnimateRunning = false;
    totalRoadIndex = 0;
}

void RoadSpawner::CreateRoads() {
    distance = 0;
    const auto race = RaceController::instance;
    // Another look's race takes this spawner's road away. Without a race controller the road is
    // laid all the same.
    if (race && race->environment != environmentType) {
        CloseRoadSet();
        return;
    }
    CloseRoadSet();
    OpenRoadSet();
    // A loop left from an earlier road serves the new one; a second would recycle twice as fast.
    if (!roadAnimateRunning) recycling = StartCoroutine(RoadAnimate());
}

void RoadSpawner::ResetRoads() {
    levelCompleted = false;
    ClearRoads();
}

Routine RoadSpawner::RoadAnimate() {
    roadAnimateRunning = true;
    while (true) {
        co_await Seconds(recycleSeconds);
        // Tested after each wait, so the loop idles while there is no player or road, or once the
        // level is completed, and the road then stays as it lies.
        if (!levelCompleted && player && roadSetSpawned) RecycleOne();
    }
}

void RoadSpawner::RecycleOne() {
    const float playerZ = player->Position().z;
    for (const auto& road : allOpenedRoads) {
        // The position is the piece's centre, so keepBehind counts from there. Pieces are listed
        // in the order laid, so the first match is the one furthest back.
        if (road && road->transform->Position().z + keepBehind < playerZ) {
            ReturnRoadItem(road);
            // ReturnRoadItem has changed the list being walked, so the loop must not go on;
            // further pieces wait for the next round.
            return;
        }
    }
}

void RoadSpawner::OnPlayerSpawned(Handle<Transform> spawned, bool) {
    player = spawned;
    levelCompleted = false;
}

void RoadSpawner::OnRaceLevelCompleted() {
    levelCompleted = true;
}

void RoadSpawner::OnGameRestart() {
    levelCompleted = false;
    // Stops the recycling loop too, so CreateRoads starts a fresh one with a full wait.
    ClearRoads();
    CreateRoads();
}

CONTENT_TYPE(RoadScenery);

void RoadScenery::Describe(Fields& fields) {
    fields("environmentType", environmentType)("scenery", scenery);
}

void RoadScenery::OnEnable() {
    Listen(RaceEventManager::OnStartRoad, &RoadScenery::OnStartRoad);
}

void RoadScenery::OnStartRoad() {
    const auto race = RaceController::instance;
    // Without a race controller the scenery is hidden, unlike the road.
    if (scenery) scenery->SetActive(race && race->environment == environmentType);
}

}  // namespace tarnline::highway
