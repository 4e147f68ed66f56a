// The SDL backend: option parsing, event translation, and what an offscreen frame really draws.
#ifdef LINKHOME_HAS_SDL
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/app_options.h"
#include "engine/backend/sdl/font_cache.h"
#include "engine/backend/sdl/sdl_event_translator.h"
#include "engine/backend/sdl/sdl_host.h"
#include "engine/backend/sdl/sdl_quad.h"
#include "engine/backend/sdl/sdl_text_renderer.h"
#include "test_engine.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

TEST(AppOptions, ParsesTheSharedOptions) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        std::string screenshot;
        int frames, width, height;
        std::vector<std::string> rest;
    };
    // Seconds become frames at 60 per second, so 2.5 gives 150 and 0.5 gives 30. --seed takes the
    // 9 with it, while the unknown --level and the loose 7 are passed on in rest, in their order.
    // A missing value, a non-number, a zero width and negative seconds or seeds are errors.
    const Case cases[] = {
        {{}, true, "", 60, 540, 960, {}},
        {{"--screenshot", "a.png"}, true, "a.png", 60, 540, 960, {}},
        {{"--screenshot", "a.png", "--frames", "7", "--size", "300x400"}, true, "a.png", 7, 300, 400, {}},
        {{"--seconds", "2.5"}, true, "", 150, 540, 960, {}},
        {{"--frames", "5", "--seconds", "0.5"}, true, "", 30, 540, 960, {}},  // the last one wins
        {{"--level", "--seed", "9", "7"}, true, "", 60, 540, 960, {"--level", "7"}},
        {{"--frames"}, false, "", 0, 0, 0, {}},
        {{"--frames", "x"}, false, "", 0, 0, 0, {}},
        {{"--size", "300"}, false, "", 0, 0, 0, {}},
        {{"--size", "0x10"}, false, "", 0, 0, 0, {}},
        {{"--seconds", "-1"}, false, "", 0, 0, 0, {}},
        {{"--seed", "-3"}, false, "", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // Parse gets a program name in front, as main would, and that name must not turn up in
        // rest.
        std::vector<const char*> argv{"prog"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(argv.begin(), argv.end())));
        AppOptions o;
        std::string error = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o);
        EXPECT_EQ(error.empty(), c.ok) << error;
        // After an error the option values aren't compared, so the zeros in the failing rows are
        // only fillers.
        if (!c.ok) continue;
        EXPECT_EQ(o.screenshot, c.screenshot);
        EXPECT_EQ(o.screenshotFrames(), c.frames);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.rest, c.rest);
    }
}

// The default which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks events that SDL
// made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, unlike the
// window units of mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlEventTranslator, MouseAndFirstFingerDriveOnePointerInDrawablePixelsFromBottomLeft) {
    SdlEventTranslator t;
    t.SetSizes(540, 960, 1080, 1920);  // high-DPI: two pixels per window unit
    // x is 10 * 2 = 20. SDL counts y from the top, so 0 becomes the full drawable height, 1920.
    auto down = t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    EXPECT_EQ(down->position, (Vector2{20, 1920}));
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f))) << "a finger while the mouse is held";
    // The bottom-right window corner: 540 * 2 = 1080, and 1920 - 960 * 2 = 0.
    auto up = t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 540, 960));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->position, (Vector2{1080, 0}));
    EXPECT_FALSE(t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 1, 1))) << "a release without its press";

    // Fractions scale by the drawable size: 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480. The
    // mouse was released above, so this finger can take the pointer.
    auto f = t.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->type, InputEvent::Type::PointerDown);
    EXPECT_EQ(f->position, (Vector2{270, 480}));
    EXPECT_FALSE(t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID))) << "touch echoed as mouse";
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f))) << "a second finger";
    // Finger 8 never owned the pointer, so lifting it must not end the press of finger 7, which
    // still moves below.
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f)));
    auto move = t.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, InputEvent::Type::PointerMove);
    // x = 1.2 would land at 1296, past the right edge, and is held at 1080.
    auto lift = t.Translate(Finger(SDL_FINGERUP, 7, 1.2f, 0.5f));
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->type, InputEvent::Type::PointerUp);
    EXPECT_EQ(lift->position, (Vector2{1080, 960})) << "clamped to the screen";

    t.SetSizes(0, 0, 0, 0);  // minimised: the last sizes stay
    // Still uses the doubled scale: 270 * 2 = 540 and 1920 - 480 * 2 = 960.
    EXPECT_EQ(t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480))->position, (Vector2{540, 960}));
}

TEST(SdlEventTranslator, KeysMapToKeyCodesAndRepeatsAreDropped) {
    SdlEventTranslator t;
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several SDL keys may share one code: the Android back key acts as Escape, and the keypad
    // Enter as Return.
    for (Case c : {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_a, KeyCode::A},
                   Case{SDLK_z, KeyCode::Z}, Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_RETURN, KeyCode::Return},
                   Case{SDLK_KP_ENTER, KeyCode::Return}, Case{SDLK_BACKSPACE, KeyCode::Backspace}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        auto down = t.Translate(Key(SDL_KEYDOWN, c.sdl));
        ASSERT_TRUE(down);
        EXPECT_EQ(down->type, InputEvent::Type::KeyDown);
        EXPECT_EQ(down->key, c.key);
        EXPECT_FALSE(t.Translate(Key(SDL_KEYDOWN, c.sdl, true)));
        EXPECT_EQ(t.Translate(Key(SDL_KEYUP, c.sdl))->type, InputEvent::Type::KeyUp);
    }
    // A key without a mapping yields no event at all, rather than one with some default code.
    EXPECT_FALSE(t.Translate(Key(SDL_KEYDOWN, SDLK_F5)));
}

// Submits a fixed list every frame, twice, like a UI pass drawing on top of the world pass.
struct ListPainter : EngineSystem {
    RenderDevice* device = nullptr;
    DrawList list;
    void OnRender() override {
        // The device belongs to a host that Shoot opens, so without one there is nothing to submit
        // to.
        if (!device) return;
        device->Submit(list);
        device->Submit(list);
    }
};

class SdlOffscreenTest : public EngineTest {
protected:
    SdlOffscreenTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("linkhome_sdl_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Set before a test opens a host, so that sprite names resolve to the PNGs written here.
        setenv("LINKHOME_SPRITE_DIR", dir_.c_str(), 1);
        WriteSolidPng("solid_white", 255, 255, 255);
    }
    ~SdlOffscreenTest() override {
        unsetenv("LINKHOME_SPRITE_DIR");
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the process.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Writes an 8 by 8 opaque PNG; its base name is the texture name that Quad passes.
    void WriteSolidPng(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, (dir_ / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }

    // Renders the painter's list offscreen; returns the PNG as ARGB8888, or null.
    SDL_Surface* Shoot(int frames = 3) {
        AppOptions o;
        o.screenshot = (dir_ / "shot.png").string();
        o.frames = frames;
        o.width = 200;
        o.height = 100;
        {
            // The inner scope destroys the host before the screenshot is read back.
            SdlHost host(engine, o);
            if (!host.Open()) return nullptr;
            // Taken only after Open has succeeded, and set back to null after the run, while the
            // host still exists.
            engine.System<ListPainter>().device = &host.device();
            // Measured here because the device is reachable only while the host lives; the test
            // checks the result afterwards.
            measured = host.device().MeasureText("Hello", 20);
            if (host.Run() != 0) return nullptr;
            engine.System<ListPainter>().device = nullptr;
        }
        SDL_Surface* loaded = IMG_Load(o.screenshot.c_str());
        if (!loaded) return nullptr;
        // Pixel reads whole 32-bit words, so the PNG is converted whatever format it was loaded
        // in. The caller frees the returned surface.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        return argb;
    }

    static SDL_Color Pixel(SDL_Surface* s, int x, int yFromBottom) {
        // Surface rows run from the top, so in a 100-pixel shot a height of 5 reads row 94.
        int y = s->h - 1 - yFromBottom;
        // The pitch is in bytes and may include padding, so pitch / 4 rather than the width gives
        // the pixels per row.
        Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    void Quad(const std::string& texture, Rect r, Color c) {
        // Bottom-left, top-left, top-right, bottom-right: the corners go round the edge, matching
        // the texture range from {0, 0} to {1, 1}.
        Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        painter().list.AddQuad(texture, corners, {0, 0}, {1, 1}, c);
    }
    void Label(const std::string& text, Rect box, TextAnchor align) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = text;
        cmd.box = box;
        cmd.fontSize = 24;
        cmd.alignment = align;
        cmd.color = Color::white();
        painter().list.commands.push_back(cmd);
    }
    // Bright pixels in a column range of the band, where text glyphs land.
    static int BrightIn(SDL_Surface* s, int x0, int x1, int y0, int y1) {
        // Both ranges exclude their end. Testing red alone is enough, as the labels are white
        // while the blue and green quads have no red.
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) n += Pixel(s, x, y).r > 200 ? 1 : 0;
        return n;
    }
    ListPainter& painter() { return engine.System<ListPainter>(); }

    Vector2 measured;
    fs::path dir_;
};

TEST_F(SdlOffscreenTest, FrameIsDrawnBottomUpWithTintedSpritesTextAndNoMissingTexture) {
    painter().list.clearColor = Color::black();
    Quad("", {0, 0, 20, 20}, Color(1, 0, 0));                            // bottom-left, untextured
    Quad("solid_white", {180, 80, 20, 20}, Color(0, 0, 1));                // top-right, tinted sprite
    Quad("no_such_sprite", {90, 40, 20, 20}, Color::white());              // drawn as nothing
    Quad("", {90, 0, 20, 20}, Color(0, 1, 0, 0.5f));                      // half-transparent
    Label("Hi", {20, 50, 160, 40}, TextAnchor::MiddleLeft);
    Label("Hi", {20, 10, 160, 40}, TextAnchor::MiddleRight);
    SDL_Surface* shot = Shoot();
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 100);
    // Each point lies well inside its quad, clear of the edges. If the image were upside down, (5,
    // 5) would miss the red square.
    SDL_Color red = Pixel(shot, 5, 5), blue = Pixel(shot, 195, 95), hole = Pixel(shot, 100, 50);
    SDL_Color half = Pixel(shot, 100, 10);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g + red.b, 20);
    EXPECT_GT(blue.b, 240);
    EXPECT_LT(blue.r + blue.g, 20);
    EXPECT_LT(hole.r + hole.g + hole.b, 10) << "a missing sprite draws nothing";
    // Half of 255 over black is about 128. The list is submitted twice per frame, and two blended
    // layers would give about 191, so this also shows that the submissions don't add up.
    EXPECT_NEAR(half.g, 128, 3);
    // Three frames with two submissions each ask for the missing sprite six times.
    int missingLogs = 0;
    for (auto& m : log) missingLogs += m.code == "render.texture_missing" ? 1 : 0;
    EXPECT_EQ(missingLogs, 1) << "logged once, however often it is drawn";

    // The colour checks above need no font and have run by now; only the text checks depend on
    // one.
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no font installed";
    EXPECT_GT(BrightIn(shot, 20, 60, 50, 90), 10) << "left-aligned text starts at the box's left";
    EXPECT_EQ(BrightIn(shot, 140, 180, 50, 90), 0);
    EXPECT_GT(BrightIn(shot, 140, 180, 10, 50), 10) << "right-aligned text ends at the box's right";
    EXPECT_EQ(BrightIn(shot, 20, 60, 20, 50), 0);
    EXPECT_GT(measured.x, 30);
    EXPECT_GT(measured.y, 15);
    SDL_FreeSurface(shot);
}

void RunMeasureAndEvict(SdlTextRenderer& text, const FontCache& fonts) {
    Vector2 narrow = text.Measure("iiii", 20), wide = text.Measure("WWWW", 20), big = text.Measure("WWWW", 40);
    EXPECT_LT(narrow.x, wide.x);
    // Doubling the size should double the width; the tolerance leaves room for rounding of glyph
    // widths.
    EXPECT_NEAR(big.x / wide.x, 2, 0.25);
    EXPECT_NEAR(text.Measure("W\nW", 20).y / text.Measure("W", 20).y, 2, 0.01);
    // Size 40 was measured in between, so a font left at that size would show up here as a doubled
    // width.
    EXPECT_NEAR(text.Measure("WWWW", 20).x, wide.x, 0.5) << "back at a size used before";
    EXPECT_EQ(fonts.openCount(), 1u) << "every size of a weight is one open font";

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.box = {0, 0, 64, 64};
    for (int frame = 0; frame < 10; ++frame) {
        cmd.text = std::to_string(frame);  // a counter: a new string every frame
        cmd.color = Color(1, 1, 1, frame / 10.0f + 0.1f);
        text.Draw(cmd, 64);
        // Ends the frame for the cache too: text that goes undrawn between two such calls becomes
        // due for removal.
        text.EndFrame();
    }
    // Ten strings were drawn, so a cache that kept them would hold ten entries.
    EXPECT_LE(text.cachedCount(), 2u) << "a string shown for one frame goes once the next does without it";
    cmd.text = "kept";
    for (int frame = 0; frame < 300; ++frame) {
        // Green switches between 0 and 1 while the string stays the same. If colour were part of
        // the cache key, two entries could remain instead of one.
        cmd.color.g = static_cast<float>(frame % 2);  // tinting reuses the texture
        text.Draw(cmd, 64);
        text.EndFrame();
    }
    EXPECT_EQ(text.cachedCount(), 1u);
}

TEST(SdlTextRenderer, MeasuresWithTheFontAndEvictsUnusedText) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws straight into a surface in memory, so the test needs no window.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The scope ends before TTF_Quit and SDL_DestroyRenderer, so the fonts and text textures
        // are released while both libraries' state is still alive. The text renderer, declared
        // last, goes before the cache it refers to.
        FontCache fonts;
        SdlTextRenderer text(r, fonts);
        if (fonts.available()) RunMeasureAndEvict(text, fonts);
    }
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// What the software renderer may copy as a rectangle instead of filling two triangles.
TEST(SdlQuad, OnlyUprightOneColourRectanglesOnWholeTexelsAreCopied) {
    const SDL_Color white{255, 255, 255, 255};
    // Splits four corners into the triangles a-b-c and a-c-d, which share the diagonal a-c. Match
    // gets these six vertices, with no index list.
    auto quad = [&](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_FPoint ua, SDL_FPoint ub,
                    SDL_FPoint uc, SDL_FPoint ud) {
        return std::vector<SDL_Vertex>{{a, white, ua}, {b, white, ub}, {c, white, uc},
                                       {a, white, ua}, {c, white, uc}, {d, white, ud}};
    };
    // The order the device receives a sprite in: bottom-left, top-left, top-right, bottom-right.
    auto upright = quad({10, 60}, {10, 20}, {50, 20}, {50, 60}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
    auto q = SdlQuad::Match(upright.data());
    ASSERT_TRUE(q);
    // SDL's y points down, so the rectangle starts at the smaller y, 20, and spans 60 - 20 = 40;
    // across it is 50 - 10 = 40.
    EXPECT_FLOAT_EQ(q->dst.x, 10);
    EXPECT_FLOAT_EQ(q->dst.y, 20);
    EXPECT_FLOAT_EQ(q->dst.w, 40);
    EXPECT_FLOAT_EQ(q->dst.h, 40);
    // Starts with a wrong value on purpose, so the check for SDL_FLIP_NONE proves that Source sets
    // it.
    SDL_RendererFlip flip = SDL_FLIP_VERTICAL;
    auto src = q->Source(64, 32, flip);
    ASSERT_TRUE(src);
    EXPECT_EQ(src->w, 64);
    EXPECT_EQ(src->h, 32);
    EXPECT_EQ(flip, SDL_FLIP_NONE);

    // Same corners, but u runs from 1 on the left to 0 on the right, which a copy can express as a
    // horizontal flip.
    auto mirrored = quad({10, 60}, {10, 20}, {50, 20}, {50, 60}, {1, 1}, {1, 0}, {0, 0}, {0, 1});
    ASSERT_TRUE(SdlQuad::Match(mirrored.data()));
    SdlQuad::Match(mirrored.data())->Source(64, 32, flip);
    EXPECT_EQ(flip, SDL_FLIP_HORIZONTAL);

    // A square turned by 45 degrees: its corners share no edge coordinate, so no upright rectangle
    // covers it.
    auto rotated = quad({30, 60}, {10, 40}, {30, 20}, {50, 40}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
    EXPECT_FALSE(SdlQuad::Match(rotated.data()));
    // The outline stays upright, but the top-left u is 0.2 while the bottom-left is 0, so the
    // texture would be slanted.
    auto sheared = quad({10, 60}, {10, 20}, {50, 20}, {50, 60}, {0, 1}, {0.2f, 0}, {1, 0}, {1, 1});
    EXPECT_FALSE(SdlQuad::Match(sheared.data()));
    auto tinted = upright;
    // Vertex 5 is corner d of the second triangle; one differing alpha is enough to rule out a
    // single colour for the whole copy.
    tinted[5].color.a = 128;
    EXPECT_FALSE(SdlQuad::Match(tinted.data()));
    // A texture coordinate between texels could only be rounded by a copy.
    auto between = quad({10, 60}, {10, 20}, {50, 20}, {50, 60}, {0, 1}, {0, 0}, {0.505f, 0}, {0.505f, 1});
    // 0.505 * 64 = 32.32 texels. Match still accepts the shape, since only Source is told the
    // texture size and can see that the edge isn't whole.
    EXPECT_FALSE(SdlQuad::Match(between.data())->Source(64, 32, flip));
}

}  // namespace
}  // namespace eng::test
#endif
