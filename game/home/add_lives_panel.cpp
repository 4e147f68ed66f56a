/*
 * Sets up buttons and price before the panel shows and binds them after it, then pops them in 0.2
 * seconds before dua has passed; cancelling first keeps a reopened panel from popping twice.
 */
#include "home/add_lives_panel.h"

#include <fmt/format.h>

#include "home/lives_offer.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void AddLivesPanel::Show() {
    LivesOffer::Prepare({closeBtn, buyBtn, adsBtn}, priceText.get(), price);
    UpdateCount();
    Panel::Show();
    LivesOffer::Bind(this, {closeBtn, buyBtn, adsBtn}, price);
    CancelInvoke("ButtonAmp");
    Invoke("ButtonAmp", dua - 0.2f, [this] { ButtonAmp(); });
}

void AddLivesPanel::ButtonAmp() { LivesOffer::PopIn({closeBtn, buyBtn, adsBtn}); }

void AddLivesPanel::UpdateCount() {
    const UserData* user = Global::Config::userdata.get();
    if (CountText && user) CountText->text = fmt::format("You have {0} Lives left!", user->live);
}
