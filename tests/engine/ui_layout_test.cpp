/*
 * Tests how UI settings turn into sizes, screen positions and draw commands. The scaler tests
 * change the screen or the mode and read back the scale; the layout tests build a centred column
 * or row, run a layout pass and compare the rectangles with sums worked out by hand. The drawing
 * tests take commands straight from UISystem and measure their vertices. Layout takes effect in
 * Step() or in a forced rebuild, so sizes are read after one of these. At the reference screen
 * size one canvas unit is one pixel, which lets the expected values mix the two.
 */
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

TEST_F(UITest, CanvasScalerMatchesTheReferenceTable) {
    struct Row {
        Vector2 screen;
        float match, scale, width, height;
    };
    const Row rows[] = {
        {{1080, 1920}, 0, 1, 1080, 1920},          {{1080, 1920}, 0.5f, 1, 1080, 1920},
        {{1080, 1920}, 1, 1, 1080, 1920},          {{1080, 2340}, 0, 1, 1080, 2340},
        {{1080, 2340}, 0.5f, 1.10397f, 978.29f, 2119.62f}, {{1080, 2340}, 1, 1.21875f, 886.15f, 1920},
        {{1440, 3200}, 0, 1.33333f, 1080, 2400},   {{1440, 3200}, 0.5f, 1.49071f, 965.98f, 2146.63f},
        {{1440, 3200}, 1, 1.66667f, 864, 1920},    {{720, 1280}, 0, 0.66667f, 1080, 1920},
        {{720, 1280}, 0.5f, 0.66667f, 1080, 1920}, {{720, 1280}, 1, 0.66667f, 1080, 1920},
        {{1536, 2048}, 0, 1.42222f, 1080, 1440},   {{1536, 2048}, 0.5f, 1.23168f, 1247.08f, 1662.77f},
        {{1536, 2048}, 1, 1.06667f, 1440, 1920},
    };
    // The top-right corner of the canvas must land on the screen's top-right pixel.
    auto* corner = Box("corner", canvasObject->transform(), {}, {0, 0}, false)->rectTransform();
    // With both anchors on the parent's top-right corner, no size and no offset, this rectangle's
    // position is that corner, whatever the canvas size.
    corner->anchorMin = corner->anchorMax = {1, 1};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.screen.x << "x" << r.screen.y << " match " << r.match);
        engine.screenSize = r.screen;
        canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = r.match;
        Step();
        auto* rt = canvasObject->rectTransform();
        EXPECT_NEAR(canvas->scaleFactor, r.scale, 1e-5);
        EXPECT_NEAR(rt->localScale().x, r.scale, 1e-5);
        EXPECT_NEAR(rt->size().x, r.width, 0.01);
        EXPECT_NEAR(rt->size().y, r.height, 0.01);
        Vector3 p = corner->position();
        EXPECT_NEAR(p.x, r.screen.x, 0.01);
        EXPECT_NEAR(p.y, r.screen.y, 0.01);
    }
}

// The ratios are 1 for width and 1.21875 for height: Expand takes the smaller, Shrink the larger,
// and constant pixel size ignores the reference resolution. ComputeScale returns its answer
// directly, so no Step() is needed.
TEST_F(UITest, ScalerModesOtherThanMatch) {
    CanvasScaler& s = *canvasObject->GetComponent<CanvasScaler>();
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(s.ComputeScale({1080, 2340}), 1);
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(s.ComputeScale({1080, 2340}), 1.21875f);
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    EXPECT_FLOAT_EQ(s.ComputeScale({1080, 2340}), 1);
}

// A 600-wide column at the canvas centre: padding 10/20 (top/bottom), spacing 5.
class LayoutTest : public UITest {
protected:
    // Padding is given as left, right, top, bottom, so the inner width is 600 - 30 - 40 = 530.
    // Only the height settings are switched off; width control keeps its default, which is why
    // rows created 10 wide still end up filling the column.
    LayoutTest() {
        column = Box("column", canvasObject->transform(), {}, {600, 100}, false);
        group = column->AddComponent<VerticalLayoutGroup>();
        group->padding = {30, 40, 10, 20};
        group->spacing = 5;
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        for (float h : {100.0f, 50.0f, 200.0f}) rows.push_back(Box("row", column->transform(), {}, {10, h}));
    }
    GameObject* column;
    VerticalLayoutGroup* group;
    std::vector<GameObject*> rows;
};

// Two rows drop out of the sum in different ways, one through ignoreLayout and one by being
// inactive. Counting the inactive one would add its 999 units to the fitted height.
TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesTheColumn) {
    auto* fitter = column->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    rows[1]->AddComponent<LayoutElement>()->ignoreLayout = true;
    rows.push_back(Box("inactive", column->transform(), {}, {10, 999}));
    rows.back()->SetActive(false);
    Step();
    // Laid-out rows: 100 and 200, so 10 + 100 + 5 + 200 + 20.
    EXPECT_FLOAT_EQ(column->rectTransform()->size().y, 335);
    Rect top = rows[0]->rectTransform()->rect();
    Vector3 colTop = column->rectTransform()->TransformPoint({0, 335.0f / 2, 0});
    EXPECT_FLOAT_EQ(rows[0]->transform()->position().y + top.yMax(), colTop.y - 10);
    // The ignored row leaves no gap: this centre lies below the column's top by the padding, the
    // first row's 100, one spacing and half of its own 200.
    EXPECT_FLOAT_EQ(rows[2]->transform()->position().y, colTop.y - 10 - 100 - 5 - 100);
    // Width is controlled and expanded to the inner width.
    EXPECT_FLOAT_EQ(rows[0]->rectTransform()->size().x, 600 - 70);
    // 540 - 300 is the column's left edge, 30 the left padding and 265 half the inner width. The
    // centre is therefore 535, 5 left of the canvas centre because the side paddings differ.
    EXPECT_FLOAT_EQ(rows[0]->transform()->position().x, kCentre.x - 300 + 30 + 530.0f / 2);
}

TEST_F(LayoutTest, ControlledHeightsUseLayoutElementsAndShareTheSurplus) {
    group->childControlHeight = true;
    column->rectTransform()->sizeDelta.y = 500;
    rows[0]->AddComponent<LayoutElement>()->preferredHeight = 80;
    auto* flex = rows[2]->AddComponent<LayoutElement>();
    flex->preferredHeight = 40;
    flex->flexibleHeight = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    // rows[1] has no preference (0); the surplus 500 - (10+80+5+0+5+40+20) = 340 goes to the flexible row.
    EXPECT_FLOAT_EQ(rows[0]->rectTransform()->size().y, 80);
    EXPECT_FLOAT_EQ(rows[1]->rectTransform()->size().y, 0);
    EXPECT_FLOAT_EQ(rows[2]->rectTransform()->size().y, 380);
}

// The per-frame pass: an inner group's size is worked out before the outer group reads it, and
// a group switched off stops counting.
TEST_F(LayoutTest, NestedGroupsResolveInnerSizesFirstEachFrame) {
    // Once the column controls heights, the rows' own 100, 50 and 200 no longer count; each row
    // gets what its layout components ask for.
    group->childControlHeight = true;
    column->rectTransform()->sizeDelta.y = 500;
    auto* inner = rows[0]->AddComponent<HorizontalLayoutGroup>();
    // The row takes the height of its tallest cell, 120, and without force-expand it stays there
    // although the 500-unit column has room to spare.
    inner->childForceExpandHeight = false;
    for (float h : {60.0f, 120.0f})
        Box("cell", rows[0]->transform(), {}, {10, 10})->AddComponent<LayoutElement>()->preferredHeight = h;
    Step();
    EXPECT_FLOAT_EQ(rows[0]->rectTransform()->size().y, 120);
    inner->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(rows[0]->rectTransform()->size().y, 0);
}

TEST_F(UITest, HorizontalGroupCentresUncontrolledChildren) {
    auto* row = Box("row", canvasObject->transform(), {}, {1000, 300}, false);
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    g->childAlignment = TextAnchor::MiddleCenter;
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->spacing = 100;
    auto* a = Box("a", row->transform(), {}, {200, 100});
    auto* b = Box("b", row->transform(), {}, {300, 100});
    Step();
    // 200 + 100 + 300 = 600 wide, centred: starts 200 in from the left edge.
    EXPECT_FLOAT_EQ(a->transform()->position().x, kCentre.x - 500 + 200 + 100);
    // The 300 is a's width of 200 plus the spacing of 100. That puts b's left edge at 540, and
    // half its width more gives 690.
    EXPECT_FLOAT_EQ(b->transform()->position().x, kCentre.x - 500 + 200 + 300 + 150);
    EXPECT_FLOAT_EQ(a->transform()->position().y, kCentre.y);
}

// Geometry checks read the UI's draw list directly.
class DrawTest : public UITest {
protected:
    DrawList Draw() {
        DrawList list;
        UISystem::Get().AppendUI(list);
        return list;
    }
    // Sums the triangles' areas, each half the cross product of two edges; fabs makes the winding
    // irrelevant. Overlapping triangles would count twice. The bound is written i + 2 < size
    // because size - 2 would wrap round for an empty list.
    static float Area(const DrawCommand& c) {
        float a = 0;
        for (size_t i = 0; i + 2 < c.vertices.size(); i += 3) {
            Vector2 p = c.vertices[i].position, q = c.vertices[i + 1].position, r = c.vertices[i + 2].position;
            a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
        return a;
    }
};

// The last two cases lie outside 0 to 1 and must be clamped: 1.5 covers the full 20000 square
// pixels, -1 none. The radial shares are whole quarters, which are equal rectangles even in this
// oblong image.
TEST_F(DrawTest, FilledImageCoversTheFilledShare) {
    struct Case {
        Image::FillMethod method;
        float fill;
        float wantShare;
    };
    auto* image = Box("img", canvasObject->transform(), {}, {200, 100})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    for (Case c : {Case{Image::FillMethod::Horizontal, 0.5f, 0.5f}, Case{Image::FillMethod::Vertical, 0.25f, 0.25f},
                   Case{Image::FillMethod::Radial360, 0.25f, 0.25f}, Case{Image::FillMethod::Radial360, 0.75f, 0.75f},
                   Case{Image::FillMethod::Radial360, 1.5f, 1}, Case{Image::FillMethod::Horizontal, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " fill " << c.fill);
        image->fillMethod = c.method;
        image->SetFillAmount(c.fill);
        EXPECT_GE(image->fillAmount(), 0);
        EXPECT_LE(image->fillAmount(), 1);
        DrawList list = Draw();
        float area = list.commands.empty() ? 0 : Area(list.commands[0]);
        EXPECT_NEAR(area, 200 * 100 * c.wantShare, 1);
    }
}

// No fill method is set, so this also relies on the radial one being Image's default. Bounding
// each vertex by the centre is enough: a wrong start or direction would put vertices to the right
// of it or above it.
TEST_F(DrawTest, RadialFillStartsAtTheBottomAndRunsClockwise) {
    auto* image = Box("img", canvasObject->transform(), {}, {100, 100})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);  // bottom centre round to the left edge: the lower-left quarter
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    for (const Vertex& v : list.commands[0].vertices) {
        EXPECT_LE(v.position.x, kCentre.x + 1e-3);
        EXPECT_LE(v.position.y, kCentre.y + 1e-3);
    }
}

TEST_F(DrawTest, SlicedImageKeepsItsBordersAtAnySize) {
    UISpriteInfo::lookup = [](const std::string& name, SpriteMetrics& m) {
        if (name != "panel") return false;
        m.size = {64, 64};
        m.borderLeft = m.borderRight = m.borderTop = m.borderBottom = 16;
        return true;
    };
    auto* image = Box("img", canvasObject->transform(), {}, {400, 300})->GetComponent<Image>();
    image->sprite = "panel";
    image->type = Image::Type::Sliced;
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& verts = list.commands[0].vertices;
    EXPECT_EQ(verts.size(), 9u * 6);
    EXPECT_EQ(list.commands[0].texture, "panel");
    // The bottom-left corner piece is 16x16 and samples the sprite's first quarter (v runs down).
    EXPECT_FLOAT_EQ(verts[2].position.x - verts[0].position.x, 16);
    EXPECT_FLOAT_EQ(verts[2].position.y - verts[0].position.y, 16);
    EXPECT_FLOAT_EQ(verts[2].uv.x, 0.25f);
    // The piece ends 16 / 64 = 0.25 up from the sprite's bottom, which is 0.75 counted from the
    // top.
    EXPECT_FLOAT_EQ(verts[2].uv.y, 0.75f);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta, (Vector2{64, 64}));
    // The hook is static and would otherwise carry over into other tests.
    UISpriteInfo::lookup = nullptr;
}

// Commands come in hierarchy order: the panel, its child image, then the label. Group alpha
// multiplies into each colour, so the panel shows 0.5 and the inner image 0.5 x 0.5 = 0.25.
TEST_F(DrawTest, GroupAlphaMasksAndEmptyContentAreHonoured) {
    auto* panel = Box("panel", canvasObject->transform(), {}, {200, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    // Offset by 100, this image spans x 540 to 740, while the mask ends at 640.
    auto* inner = Box("inner", panel->transform(), {100, 0}, {200, 200})->GetComponent<Image>();
    inner->color = Color(1, 0, 0, 0.5f);
    auto* label = Box("label", panel->transform(), {}, {200, 50}, false)->AddComponent<Text>();
    Box("blank", panel->transform(), {}, {200, 50}, false)->AddComponent<Text>();  // empty text draws nothing
    label->text = "Level 7";
    label->fontSize = 40;
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(list.commands[0].vertices[0].color.a, 0.5f);
    const DrawCommand& clipped = list.commands[1];
    EXPECT_FLOAT_EQ(clipped.vertices[0].color.a, 0.25f);
    EXPECT_NEAR(Area(clipped), 100 * 200, 1) << "half of the inner image lies outside the mask";
    const DrawCommand& text = list.commands[2];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(text.text, "Level 7");
    EXPECT_FLOAT_EQ(text.box.x, kCentre.x - 100);
    EXPECT_FLOAT_EQ(text.box.width, 200);
    EXPECT_FLOAT_EQ(text.color.a, 0.5f * label->color.a);
}

// Both screen ratios are 2/3, so the match setting has no influence: font size 48 becomes 32 and
// the 300-wide box 200, centred on x = 360.
TEST_F(DrawTest, CanvasScaleReachesScreenPixelsAndFontSize) {
    engine.screenSize = {720, 1280};
    auto* label = Box("label", canvasObject->transform(), {}, {300, 60}, false)->AddComponent<Text>();
    label->text = "x";
    label->fontSize = 48;
    Step();
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_NEAR(list.commands[0].fontSize, 32, 1e-3);
    EXPECT_NEAR(list.commands[0].box.width, 200, 1e-3);
    EXPECT_NEAR(list.commands[0].box.x, 360 - 100, 1e-3);
}

}  // namespace
}  // namespace eng::test
