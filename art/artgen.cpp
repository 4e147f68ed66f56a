// Renders every sprite of the game into a folder, with manifest.json beside them.
//   artgen OUT_DIR [--scale S] [--sheet FILE]
// --scale multiplies every pixel size (and the pixels per unit) for sharper art on big screens;
// --sheet also writes a contact sheet of all sprites for review.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contact_sheet.h"
#include "sprite_catalog.h"
#include "sprite_groups.h"

namespace {

struct Options {
    std::string outDir;
    std::string sheet;
    double scale = 1.0;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scale" && i + 1 < argc) {
            char* end = nullptr;
            o.scale = std::strtod(argv[++i], &end);
            if (end == nullptr || *end != '\0' || !(o.scale >= 0.25 && o.scale <= 8)) return false;
        } else if (a == "--sheet" && i + 1 < argc) {
            o.sheet = argv[++i];
        } else if (!a.empty() && a[0] != '-' && o.outDir.empty()) {
            o.outDir = a;
        } else {
            return false;
        }
    }
    return !o.outDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr, "usage: artgen OUT_DIR [--scale 0.25..8] [--sheet FILE]\n");
        return 2;
    }
    art::SpriteCatalog catalog;
    art::AddBoardSprites(catalog);
    art::AddEffectSprites(catalog);
    art::AddItemSprites(catalog);
    art::AddUiSprites(catalog);
    art::AddHomeSprites(catalog);
    art::AddMetaSprites(catalog);
    art::AddBackgroundSprites(catalog);
    art::AddSymbolSprites(catalog);
    art::AddRoom1Sprites(catalog);
    art::AddRoom2Sprites(catalog);
    art::AddRoom3Sprites(catalog);
    art::AddRoom4Sprites(catalog);
    std::string error;
    if (!catalog.WriteAll(options.outDir, options.scale, error) ||
        (!options.sheet.empty() && !art::ContactSheet::Write(catalog, options.sheet, error))) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("artgen: %zu sprites in %s\n", catalog.Sprites().size(), options.outDir.c_str());
    cairo_debug_reset_static_data();
    return 0;
}
