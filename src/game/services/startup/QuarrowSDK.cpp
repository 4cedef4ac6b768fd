/*
 * Runs the startup chain: adverts first, then attribution, social, both analytics and Firebase,
 * and at the end raises `isSdksReady`. StartSocial is static and takes an owner, so that
 * GAController can use it without an instance of this class.
 */
#include "game/services/startup/QuarrowSDK.h"

#include "game/services/ads/BrisqAdController.h"
#include "game/services/config/FirebaseController.h"
#include "game/services/developer/BugReporting.h"
#include "game/services/outside/Analytics.h"
#include "game/services/outside/Social.h"
#include "game/services/startup/AdjustManager.h"

namespace tarnline {

CONTENT_TYPE(QuarrowSDK);

void QuarrowSDK::Awake() {
    if (!Handle) Handle = this;
    gameObject->SurviveSceneChanges();
    BugReporting::StartLogStoring();
}

Routine QuarrowSDK::StartRoutine() {
    BrisqAdController::Instance->Initialize();
    // Asked again until the adverts report that they are up; the rest of the chain holds here.
    co_await WaitUntil([] { return BrisqAdController::Instance->IsSDKInited(); });
    Initialize();
}

void QuarrowSDK::Initialize() {
    AdjustManager::Instance->InitializeAdjust();
    StartSocial(*this);
    DesignAnalytics::Get().Initialize();
    ProductAnalytics::Get().Initialize();
    if (isFirebaseEnabled) {
        FirebaseController::Instance->Initialize();
    } else {
        FirebaseController::Instance->SkipRemoteConfig();
    }
    isSdksReady = true;
}

void QuarrowSDK::StartSocial(Component& owner) {
    Social& social = Social::Get();
    // Returning before the handlers are added keeps a call on a running service from subscribing a
    // second time.
    if (social.IsInitialized()) return social.ActivateApp();

    social.OnGameShown.Add(&owner, [](bool shown) { OnHideGame(shown); });
    social.OnInitializeFinished.Add(&owner, [&social] {
        // Finishing does not mean success, so the state is asked again.
        if (social.IsInitialized()) return social.ActivateApp();
        Log::Info("Failed to Initialize the Facebook SDK");
    });
    social.Initialize();
}

}  // namespace tarnline
