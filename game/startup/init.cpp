/*
 * Keeps activation reports behind initialisation: the first is sent from Init's callback, later
 * ones go straight to ActivateApp.
 */
#include "startup/init.h"

#include "sdk/social/social_sdk.h"

void Init::Awake() { ReportActivation(); }

void Init::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ReportActivation();
}

void Init::ReportActivation() {
    socialsdk::SocialSdk& sdk = socialsdk::SocialSdk::Get();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init([] { socialsdk::SocialSdk::Get().ActivateApp(); });
}
