#pragma once
// What one frame draws, in paint order, in screen pixels (origin bottom-left). The render system
// and the UI fill it; a render device (headless counter or SDL window) consumes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Vertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 in the texture
    Color color;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::string texture;            // sprite texture name; empty = untextured
    std::vector<Vertex> vertices;   // triangle list (3 per triangle)
    // Text
    std::string text;               // UTF-8
    float fontSize = 32;            // pixels
    Color color;
    Rect box;                       // screen pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    Color outline = Color::clear();
    // Screen pixels the device must cut the command to. Only for what cannot be clipped as
    // geometry (text is rasterised by the device); UI triangles arrive already clipped.
    std::optional<Rect> clip;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor{0.1f, 0.1f, 0.15f, 1};

    DrawList();
    ~DrawList();
    // A copy holds the same commands; how the original was last refilled stays with it.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;

    // Keeps the commands' buffers for reuse, so a steady frame allocates nothing.
    void Clear();
    // Two triangles for a quad given its corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const std::string& texture, const Vector2 corners[4], const Vector2 uvMin, const Vector2 uvMax, Color color);
    // A fresh command at the end, reusing a buffer from an earlier frame when there is one.
    DrawCommand& Add(DrawCommand::Kind kind);
    // Triangles for texture: extends the last command when it draws the same texture, else adds one.
    DrawCommand& Triangles(const std::string& texture);
    size_t triangleCount() const;
    // Whether both lists would paint the same pixels: the same commands with the same values.
    bool SameAs(const DrawList& other) const;
    static bool SameCommand(const DrawCommand& a, const DrawCommand& b);
    // Becomes a copy of other, reusing this list's buffers.
    void CopyFrom(const DrawList& other);
    // Scales every position, box, font size and clip, for drawing the frame at a smaller size.
    void Scale(float k);

    // Appends a piece built in a list of its own (a renderer's or a canvas's) as if its commands
    // had been added here: a first command started by Triangles joins this list's last one when
    // Triangles would have joined them.
    //
    // While refilling (after Rewind), pieces are laid over the previous frame's commands: a piece
    // that comes where it came last time with the same version (a nonzero number its owner
    // changes whenever it redraws it) is already in place and costs nothing; from the first one
    // that does not, each command is compared with the one it replaces and copied only if it
    // differs. changed() then tells whether the list differs from what it held before Rewind.
    void Splice(const DrawList& piece, uint64_t version = 0);

    // Refilling in place: after Rewind, Splice, Add and Triangles overwrite the previous frame's
    // commands one by one; Trim drops whatever was not overwritten. Between the two only those
    // may touch the list. Add and Triangles count as a change.
    void Rewind();
    void Trim();
    // Refilling in place without noting what changed (a piece being drawn again); ends with Trim.
    void Reuse();
    bool changed() const { return changed_; }

private:
    // The next command's slot, still holding whatever it held.
    DrawCommand& Slot();
    DrawCommand& Last() { return commands[rewinding_ ? cursor_ - 1 : commands.size() - 1]; }
    size_t used() const { return rewinding_ ? cursor_ : commands.size(); }

    struct Refill;
    void StartRefill();
    static constexpr size_t kWhole = static_cast<size_t>(-1);
    void Append(const DrawList& piece);
    void WriteCommand(const DrawCommand& src, bool first);
    void JoinVertices(DrawCommand& last, const std::vector<Vertex>& vertices);
    static void OverwriteVertices(std::vector<Vertex>& into, size_t at, const std::vector<Vertex>& vertices);
    static void OverwriteHead(DrawCommand& slot, const DrawCommand& src);
    static void CopyAllButVertices(DrawCommand& to, const DrawCommand& from);
    void FinishLast();
    bool Lay(const DrawList& piece);
    bool KeepsPlace(const DrawList& piece, uint64_t version);
    void LeavePrefix();
    void DirectWrite();
    void CompareReplaced();
    bool JoinsDirectWrite() const;

    std::vector<DrawCommand> spare_;
    size_t cursor_ = 0;
    size_t lastValid_ = kWhole;  // vertices of the command before the cursor laid this frame
    bool rewinding_ = false;
    bool firstJoins_ = false;  // the first command was started by Triangles
    bool changed_ = false;
    // What a list refilled with Rewind notes about where pieces lay and what a direct write
    // replaced. Only such a list (the frame's own) has it: pieces, of which there is one per
    // renderer and canvas, are refilled with Reuse and stay small.
    std::unique_ptr<Refill> refill_;
};
}  // namespace eng
