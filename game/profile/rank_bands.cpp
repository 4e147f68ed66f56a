/*
 * Draws a random step from the first band whose maxRank reaches rank.
 */
#include "profile/rank_bands.h"

#include "engine/core/random.h"

int RankBands::Draw(const Table& table, int rank) {
    for (const Band& band : table)
        if (rank <= band.maxRank) return eng::Random::Range(band.lo, band.hi + 1);
    return 0;
}
