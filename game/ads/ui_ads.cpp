#include "ads/ui_ads.h"

#include "ads/base_ads_manager.h"

void UIAds::Start() {
    OpenBtn(false);
    if (BaseAdsManager* manager = BaseAdsManager::INSTANCE.get()) manager->uiAds = this;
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
