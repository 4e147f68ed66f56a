// The window's loop without a window: its frame schedule, and what the SDL device presents and
// keeps in memory.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/frame_pacer.h"
#include "test_engine.h"

#ifdef LINKHOME_HAS_SDL
#include <SDL_image.h>

#include <filesystem>

#include "engine/backend/sdl/damage_tracker.h"
#include "engine/backend/sdl/renderer_choice.h"
#include "engine/backend/sdl/sdl_render_device.h"
#endif

namespace eng::test {
namespace {

// Frames started in one second of a busy loop that sleeps what the pacer says, each frame
// taking `work` seconds and each sleep overshooting by `oversleep`.
int FramesInASecond(double work, double oversleep) {
    // Simulated time stands in for the clock: the pacer learns of it through the `now` handed to
    // WaitAfterFrame, so no real sleeping happens.
    FramePacer pacer;
    pacer.SetRate(60);
    double now = 0;
    int frames = 0;
    // A frame counts if it starts before the second is up, even when it ends after it; that is why
    // 0.03 s of work gives 34 frames (starts at 0, 0.03 ... 0.99) and not 33.
    while (now < 1.0) {
        ++frames;
        now += work;
        // The pacer is asked after the work is added, so its wait covers what is left of the
        // period. The overshoot is added behind its back and reaches it through the next call's
        // `now`.
        now += pacer.WaitAfterFrame(now, true) + oversleep;
    }
    return frames;
}

TEST(FramePacer, KeepsToTheRateByTheClock) {
    struct Case {
        double work, oversleep;
        int min, max;
    };
    // The second case needs a schedule kept by the clock: if each 0.9 ms overshoot simply added to
    // the 16.67 ms period, frames would take 17.57 ms and about 57 would start, under the minimum
    // of 58. In the third, work alone exceeds the period, so the frame rate falls to what the work
    // allows.
    for (const Case& c : {Case{0.0001, 0, 59, 61}, Case{0.005, 0.0009, 58, 61}, Case{0.03, 0, 30, 34}}) {
        SCOPED_TRACE(c.work);
        int n = FramesInASecond(c.work, c.oversleep);
        EXPECT_GE(n, c.min);
        EXPECT_LE(n, c.max) << "never faster than the target, whatever the driver's vsync says";
    }
}

TEST(FramePacer, ALateFrameRestartsTheScheduleInsteadOfCatchingUp) {
    FramePacer pacer;
    pacer.SetRate(60);
    // The first call has no earlier frame to measure from, so it waits one full period.
    EXPECT_NEAR(pacer.WaitAfterFrame(0.0, true), 1.0 / 60, 1e-9);
    EXPECT_EQ(pacer.WaitAfterFrame(0.5, true), 0);  // half a second late: go now
    // The new schedule counts from the late frame at 0.5, so the next is due at about 0.5167 and
    // the wait is about 0.0166. The wide tolerance covers the 0.1 ms already spent.
    EXPECT_NEAR(pacer.WaitAfterFrame(0.5001, true), 1.0 / 60, 1e-3) << "no burst of frames to catch up";
}

TEST(FramePacer, AnIdleScreenTicksSlowlyAndAWakeStartsANewSchedule) {
    FramePacer pacer;
    pacer.SetRate(30);
    // With false as second argument the wait is the idle tick, whatever rate was set.
    EXPECT_EQ(pacer.WaitAfterFrame(1.0, false), FramePacer::kIdleTick);
    // Six seconds after the idle call, a schedule carried over would count this frame as late and
    // return 0; a full period shows that it began anew.
    EXPECT_NEAR(pacer.WaitAfterFrame(7.0, true), 1.0 / 30, 1e-9);
}

#ifdef LINKHOME_HAS_SDL
namespace fs = std::filesystem;

TEST(RendererChoice, SoftwareGlDriversAreRecognised) {
    // The names carry versions and other words around the driver's own, and differ in case, so the
    // match has to work on part of the string.
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa swrast"})
        EXPECT_TRUE(RendererChoice::IsSoftwareGlName(soft)) << soft;
    for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2", ""})
        EXPECT_FALSE(RendererChoice::IsSoftwareGlName(gpu)) << gpu;
}

// Draws through SDL's software renderer into a 64 by 64 surface in memory, so that tests can
// compare real pixels without a window. Sprites are small PNG files written to a temporary folder,
// which the device gets as its image folder.
class SdlDeviceTest : public EngineTest {
protected:
    SdlDeviceTest() {
        // The process id keeps test processes running side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("linkhome_device_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Has to come before SDL_Init, which picks the driver. The 0 means no overwrite: a driver
        // already named in the environment stays.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        for (const char* n : {"old_scene", "new_scene"}) WritePng(n);
        // The colour is ARGB, so 0x80 gives white at about half opacity (128 of 255). The two
        // scene sprites above are fully transparent, as the tests using them count textures and
        // don't look at pixels.
        WritePng("glass", 0x80FFFFFFu);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        device_ = std::make_unique<SdlRenderDevice>(renderer_, dir_.string());
    }
    ~SdlDeviceTest() override {
        // The order matters: the device goes while the renderer it draws with still exists, and
        // the renderer before the surface it paints into.
        device_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        fs::remove_all(dir_, ec);
    }
    void WritePng(const std::string& name, Uint32 argb = 0) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (dir_ / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }
    static DrawList Showing(const std::string& texture) {
        DrawList list;
        AddBox(list, texture, {0, 0, 10, 10}, Color::white());
        return list;
    }
    static void AddBox(DrawList& list, const std::string& texture, Rect r, Color c) {
        // Engine y runs upwards, so the corners go bottom left, top left, top right, bottom right,
        // with texture coordinates from {0, 0} at the first to {1, 1} at the third.
        Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        list.AddQuad(texture, corners, {0, 0}, {1, 1}, c);
    }
    // A backdrop, a half-transparent sprite, and a rotated box at `x` over both.
    static DrawList Scene(float x) {
        DrawList list;
        list.clearColor = Color(0.1f, 0.2f, 0.3f);
        AddBox(list, "", {0, 0, 64, 30}, Color(0.8f, 0.4f, 0.1f));
        AddBox(list, "glass", {5, 5, 50, 50}, Color(1, 1, 1, 0.5f));
        DrawCommand& tri = list.Add(DrawCommand::Kind::Triangles);
        // Three blended vertices of differing colour, the shape reaching from x to x + 9 and from
        // y 10 to 31.5. Sloping edges, a colour gradient and a fractional corner make a region
        // that is cut or painted wrongly show up in the pixels.
        tri.vertices = {{{x, 10}, {}, Color(0, 1, 0, 0.7f)}, {{x + 9, 20}, {}, Color(0, 1, 0, 0.7f)},
                        {{x + 3, 31.5f}, {}, Color(0, 0, 1, 0.9f)}};
        AddBox(list, "", {48, 50, 10, 10}, Color(1, 0, 1, 0.5f));
        tri.clip = Rect{0, 0, 60, 60};
        return list;
    }
    std::vector<Uint32> Pixels() {
        // SDL may batch draw calls, so without the flush the surface could lack the latest ones.
        SDL_RenderFlush(renderer_);
        auto* p = static_cast<Uint32*>(surface_->pixels);
        // A copy is returned because later frames paint over the same memory. The pixels can be
        // read as one run since rows of 32-bit pixels have no padding here.
        return std::vector<Uint32>(p, p + surface_->w * surface_->h);
    }

    fs::path dir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
};

TEST_F(SdlDeviceTest, ASkippedFrameLeavesThePictureAndPresentsNothing) {
    device_->Submit(Showing("old_scene"));
    EXPECT_TRUE(device_->FinishFrame());
    // A skip is the explicit way to keep the picture. The call after it gives neither a list nor a
    // skip, and that frame does get presented.
    device_->Skip();
    EXPECT_FALSE(device_->FinishFrame());
    EXPECT_TRUE(device_->FinishFrame()) << "nothing given at all: cleared, and presented";
    // With drawing switched off a submitted list leaves no picture behind, so the device may not
    // claim that the surface shows it.
    device_->SetSkipDrawing(true);
    device_->Submit(Showing("old_scene"));
    EXPECT_FALSE(device_->HoldsLastFrame()) << "a warm-up frame was not drawn";
}

TEST_F(SdlDeviceTest, SpritesTheNewSceneDoesNotDrawAreReleasedAfterItsFirstFrames) {
    device_->Submit(Showing("old_scene"));
    EXPECT_EQ(device_->textures().size(), 1u);
    // Without this call the device has no sign that the old sprites have gone out of use.
    device_->SceneChanged();
    DrawList next = Showing("new_scene");
    // Even rounds skip and odd ones draw, 100 of each, so the release has to work while half of
    // the frames draw nothing.
    for (int i = 0; i < 200; ++i) {
        if (i % 2) device_->Submit(next);
        else device_->Skip();
        device_->FinishFrame();
    }
    EXPECT_EQ(device_->textures().size(), 1u) << "only the new scene's sprite is kept";
    device_->Submit(Showing("old_scene"));
    EXPECT_EQ(device_->textures().size(), 2u) << "and an old one loads again when drawn";
}

// Filling only what changed gives the same pixels as drawing the whole frame.
TEST_F(SdlDeviceTest, APartialRedrawPaintsWhatAWholeOneWould) {
    device_->SetPartialRedraw(true);
    for (float x : {12.0f, 13.5f, 40.0f}) {
        SCOPED_TRACE(x);
        // Forces the first frame of the pair to be painted whole, so the partial one builds on a
        // complete picture of the previous scene.
        device_->RedrawAll();
        device_->Submit(Scene(x - 9));
        device_->FinishFrame();
        device_->Submit(Scene(x));
        device_->FinishFrame();
        ASSERT_TRUE(device_->lastRegions().has_value()) << "a small move is a partial frame";
        // For x = 12 the triangle goes from 3 to 12, so old and new together span 18 by 21.5,
        // about 387 of 4096 pixels or 9 percent. The limit leaves ample room for widened regions.
        EXPECT_LT(device_->lastFilledShare(), 0.6f);
        std::vector<Uint32> partial = Pixels();
        device_->RedrawAll();
        device_->Submit(Scene(x));
        device_->FinishFrame();
        EXPECT_FALSE(device_->lastRegions().has_value());
        // Equality is exact. Translucent layers make it strict: a pixel blended twice, or blended
        // over the old picture without clearing first, would come out a different colour.
        EXPECT_EQ(partial, Pixels());
    }
}

TEST(DamageTracker, OnlyWhatChangedIsDamagedAndFarApartChangesStayApart) {
    auto box = [](DrawList& l, Rect r) {
        Vector2 c[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        l.AddQuad("", c, {0, 0}, {1, 1}, Color::white());
    };
    Vector2 screen{1000, 1000};
    DrawList before, after;
    // Both lists start out identical: a backdrop over the whole screen and two small boxes 800
    // units apart.
    for (DrawList* l : {&before, &after}) {
        box(*l, {0, 0, 1000, 1000});
        box(*l, {100, 100, 10, 10});
        box(*l, {900, 900, 10, 10});
    }
    // An empty result and no result differ: empty means nothing has to be painted, while nullopt
    // means the whole screen has to be.
    auto same = DamageTracker::Damage(before, after, screen);
    ASSERT_TRUE(same.has_value());
    EXPECT_TRUE(same->empty());
    // One corner of each small box moves: the first box now spans 95 to 110 in x, the second 890
    // to 910 in y. The damage is about 15 by 10 and 10 by 20.
    after.commands[1].vertices[0].position.x = 95;
    after.commands[2].vertices[0].position.y = 890;
    auto two = DamageTracker::Damage(before, after, screen);
    ASSERT_TRUE(two.has_value());
    ASSERT_EQ(two->size(), 2u);
    // The limit of 900 leaves room for some margin, but one region joining both boxes would be
    // over 800 units a side.
    for (const Rect& r : *two) EXPECT_LT(r.width * r.height, 30 * 30);
    // The added box covers 810,000 of 1,000,000 units, 81 percent, too much for a partial redraw
    // to be offered.
    box(after, {0, 0, 900, 900});  // covers most of the screen
    EXPECT_FALSE(DamageTracker::Damage(before, after, screen).has_value());
}
#endif

// A sliced image's pieces are copies of parts of one picture: scaled up, a piece shows only its
// own texels, pieces meeting at a fractional edge leave no gap, and the whole picture is not kept.
TEST_F(SdlDeviceTest, SlicedPiecesShowOnlyTheirTexelsAndMeetWithoutAGap) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    // Blue all over, then red on the left two columns, so a texel taken from the wrong half is
    // plain to see.
    SDL_FillRect(s, nullptr, 0xFF0000FFu);
    SDL_Rect left{0, 0, 2, 4};
    SDL_FillRect(s, &left, 0xFFFF0000u);
    IMG_SavePNG(s, (dir_ / "halves.png").c_str());
    SDL_FreeSurface(s);
    DrawList list;
    list.clearColor = Color(0, 0, 0);
    // Both quads share the edge at x = 20.7, in the middle of a pixel column, where rounding each
    // piece separately could leave the column uncovered.
    Vector2 l[4] = {{10.3f, 5.4f}, {10.3f, 40.6f}, {20.7f, 40.6f}, {20.7f, 5.4f}};
    Vector2 r[4] = {{20.7f, 5.4f}, {20.7f, 40.6f}, {31.2f, 40.6f}, {31.2f, 5.4f}};
    list.AddQuad("halves", l, {0, 0}, {0.5f, 1}, Color::white());
    list.AddQuad("halves", r, {0.5f, 0}, {1, 1}, Color::white());
    device_->Submit(list);
    device_->FinishFrame();
    EXPECT_EQ(device_->textures().size(), 0u) << "drawn from its parts only, the whole is never made";
    std::vector<Uint32> px = Pixels();
    // Surface rows run downwards and engine y upwards, so y 5.4 to 40.6 covers rows 23.4 to 58.6.
    // The loop stays on rows 24 to 57, clear of the partly covered edges.
    for (int y = 64 - 40; y < 64 - 6; ++y) {
        // Columns 11 to 19 lie well inside the left piece and 21 to 30 inside the right. Exact red
        // and blue mean that scaling mixed in nothing from across the cut; column 20 holds the
        // seam and may be either, but not the clear colour.
        for (int x = 11; x < 20; ++x) ASSERT_EQ(px[y * 64 + x], 0xFFFF0000u) << x << "," << y;
        for (int x = 21; x < 31; ++x) ASSERT_EQ(px[y * 64 + x], 0xFF0000FFu) << x << "," << y;
        ASSERT_NE(px[y * 64 + 20], 0xFF000000u) << "a gap at the seam, row " << y;
    }
}

// A copy drawn smaller at one size frame after frame is drawn from a picture scaled once; it
// paints the pixels the renderer's own scaling did, blended and tinted alike, within two levels.
// One that changes size every frame (a tween), or is drawn larger, is left to the renderer.
TEST_F(SdlDeviceTest, ACopyScaledOnceLooksAsTheRenderersOwnScaling) {
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        // The channels vary across the picture so that a shifted or badly scaled copy changes the
        // result. In the translucent round alpha goes from 40 in the top row to 235 in the bottom
        // one.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                px[y * 16 + x] = (opaque ? 0xFF000000u : static_cast<Uint32>(40 + 13 * y) << 24) |
                                 static_cast<Uint32>(16 * x) << 16 | static_cast<Uint32>(255 - 9 * y) << 8 |
                                 static_cast<Uint32>((x * y * 7) & 0xFF);
        IMG_SavePNG(s, (dir_ / "gradient.png").c_str());
        SDL_FreeSurface(s);
        // The second round writes a new picture under the same name, so what was loaded from the
        // first has to be dropped.
        device_->ForgetTextures();
        DrawList list;
        list.clearColor = Color(0.1f, 0.2f, 0.3f);
        AddBox(list, "", {0, 0, 64, 30}, Color(0.8f, 0.4f, 0.1f));
        AddBox(list, "gradient", {7.6f, 3.3f, 13.9f, 11.2f}, Color(0.9f, 1, 0.7f, opaque ? 1 : 0.8f));
        AddBox(list, "gradient", {50.2f, 40.7f, 9.1f, 11.6f}, Color::white());
        std::vector<Uint32> scaledEachTime;
        // The picture is taken at frame kSteadyFrames - 1, while the renderer still scales; two
        // frames later the same list is drawn from the copies.
        for (uint64_t frame = 1; frame <= TextureCache::kSteadyFrames + 1; ++frame) {
            device_->RedrawAll();
            device_->Submit(list);
            device_->FinishFrame();
            if (frame + 1 == TextureCache::kSteadyFrames) scaledEachTime = Pixels();
        }
        // One copy for each of the two sizes drawn, both smaller than the 16 by 16 original.
        EXPECT_EQ(device_->textures().sizedCount(), 2u);
        // Opaque copies match exactly; a translucent one drawn untinted is blended by other
        // arithmetic than the renderer's scratch copy, at most two levels apart.
        std::vector<Uint32> now = Pixels();
        int worst = 0;
        // Compares the four bytes of each pixel, alpha included, and keeps the largest difference.
        for (size_t k = 0; k < now.size(); ++k)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((now[k] >> shift) & 255) -
                                                 static_cast<int>((scaledEachTime[k] >> shift) & 255)));
        EXPECT_LE(worst, opaque ? 0 : 2);
        // Copies count in sizedCount() and whole pictures in size(), so the release shows as
        // size() falling to 0 once the copies have served long enough.
        for (uint64_t i = 0; i < TextureCache::kStandInFrames + 120; ++i) {
            device_->Submit(list);
            device_->FinishFrame();
        }
        EXPECT_EQ(device_->textures().size(), 0u) << "the whole picture, stood in for by its copies, is released";
    }
    DrawList growing;
    // The width grows from 4 to 13 over ten frames, so no size is drawn twice; the two copies
    // counted afterwards are those of the opaque round.
    for (int i = 0; i < 10; ++i) {
        growing.commands.clear();
        AddBox(growing, "gradient", {2, 2, 4.0f + static_cast<float>(i), 8}, Color::white());
        device_->Submit(growing);
        device_->FinishFrame();
    }
    EXPECT_EQ(device_->textures().sizedCount(), 2u) << "no copy for a size seen once";
    // At 40 by 40 a copy would hold 1600 pixels against the original's 256.
    DrawList large;
    AddBox(large, "gradient", {2, 2, 40, 40}, Color::white());
    for (int i = 0; i < 5; ++i) {
        device_->Submit(large);
        device_->FinishFrame();
    }
    EXPECT_EQ(device_->textures().sizedCount(), 2u) << "nor for one scaled up, which would outweigh its picture";
    EXPECT_EQ(device_->textures().size(), 1u) << "and the whole picture is back for the renderer to scale";
}

}  // namespace
}  // namespace eng::test
