#include "ads/ui_ads.h"

#include "ads/base_ads_manager.h"
#include "sdk/ads/mediation_sdk.h"

// The scene-loaded hook shows the banner before this screen's overlay starts, so an overlay that
// starts under a showing banner shows its close button at once.
void UIAds::Start() {
    BaseAdsManager* manager = BaseAdsManager::INSTANCE.get();
    bool closable = manager && manager->AdsInfoSetting && manager->AdsInfoSetting->preinstalledSp;
    OpenBtn(closable && adsdk::MediationSdk::Get().VisibleBanner() != nullptr);
    if (manager) manager->uiAds = this;
    if (eng::Button* button = bannerHideBtn.get()) button->onClick.AddListener([this] { OnClickBannerHide(); });
}

void UIAds::OpenBtn(bool active) {
    if (eng::Button* button = bannerHideBtn.get()) button->gameObject->SetActive(active);
}

void UIAds::OnClickBannerHide() {
    if (BaseAdsManager* manager = BaseAdsManager::INSTANCE.get()) manager->HideBanner(true);
    OpenBtn(false);
    StartCoroutine(ReopenBanner());
}

eng::Routine UIAds::ReopenBanner() {
    co_await eng::WaitForSeconds(BaseAdsManager::BANNER_ADS);
    if (BaseAdsManager* manager = BaseAdsManager::INSTANCE.get()) manager->ShowBanner(true);
    OpenBtn(true);
}
