#pragma once
// The coin templates of the payouts: "CoinItem" (a coin flying into the piggy bank), "FX_Star"
// (the trail star of a flying coin) and "FX_CoinCollect" (the five-coin effect of the home bar).
// Safe to call again: a path already registered keeps its template.
void RegisterCoinTemplates();
