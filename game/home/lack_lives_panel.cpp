/*
 * Opens the offer for a player without lives. LivesOffer prepares the buttons and price before the
 * panel opens, binds them afterwards and pops them in 0.2 seconds before dua has passed.
 */
#include "home/lack_lives_panel.h"

#include <fmt/format.h>

#include "home/lives_offer.h"

void LackLivesPanel::Show() {
    LivesOffer::Prepare({closeBtn, buyBtn, adsBtn}, priceText.get(), price);
    Panel::Show();
    LivesOffer::Bind(this, {closeBtn, buyBtn, adsBtn}, price);
    CancelInvoke("ButtonAmp");
    Invoke("ButtonAmp", dua - 0.2f, [this] { ButtonAmp(); });
}

void LackLivesPanel::ButtonAmp() { LivesOffer::PopIn({closeBtn, buyBtn, adsBtn}); }

// Plain numbers, no leading zeros: 5 minutes 7 seconds reads 5:7.
void LackLivesPanel::UpdateTime(float m, float s) {
    if (time) time->text = fmt::format("{0}:{1}", m, s);
}
