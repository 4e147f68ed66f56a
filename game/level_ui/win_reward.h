#pragma once
// What a won attempt pays into the profile. The win is saved the moment it is decided, so a game
// that dies on the win card keeps it; stars that land afterwards are banked when the card opens,
// and the rewarded ad's doubling pays the second half on top.
#include "profile/user_data.h"

class WinReward {
public:
    int level = 0;        // the level won; the profile's curLevel has moved on past it
    int brush = 0;        // the record's brushes for it
    int piggyBefore = 0;  // the piggy bank before this win's stars
    int stars = 0;        // stars banked so far

    bool decided() const { return level > 0; }
    // Level advance, brushes, booster gift, crown and the stars so far; writes. Once only.
    void Decide(UserData& user, int recordBrush, int starNum);
    // The stars that landed since the last banking, up to the bank's cap. Does not write.
    void BankStars(UserData& user, int starNum);
    // The ad's second half of the brushes and stars; writes. False when there is nothing to double.
    bool Double(UserData& user);

private:
    void AddPiggy(UserData& user, int amount, bool isDouble) const;
    bool doubled = false;
};
