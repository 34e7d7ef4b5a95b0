#pragma once
// The OpenGL calls of the 3D scene builders go through this small facade, so
// that tests can record what a builder draws without a context. `Gl()` is
// the facade in force: the real one over OpenGL unless a test has put a
// recorder in its place with `SetGlCalls`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

// The OpenGL enumeration values the builders pass (same numbers as GL/gl.h).
namespace glc {
inline constexpr std::uint32_t Points = 0x0000, Lines = 0x0001, LineLoop = 0x0002, LineStrip = 0x0003,
                               Triangles = 0x0004, TriangleStrip = 0x0005, TriangleFan = 0x0006,
                               Quads = 0x0007, QuadStrip = 0x0008, Polygon = 0x0009;
inline constexpr std::uint32_t Compile = 0x1300;
inline constexpr std::uint32_t Front = 0x0404, Back = 0x0405, FrontAndBack = 0x0408;
inline constexpr std::uint32_t Point = 0x1B00, Line = 0x1B01, Fill = 0x1B02;
inline constexpr std::uint32_t Blend = 0x0BE2, CullFace = 0x0B44, Lighting = 0x0B50, DepthTest = 0x0B71,
                               LineSmooth = 0x0B20, AlphaTest = 0x0BC0, PolygonOffsetFill = 0x8037;
inline constexpr std::uint32_t SrcAlpha = 0x0302, OneMinusSrcAlpha = 0x0303, One = 1;
inline constexpr std::uint32_t SrcColor = 0x0300, OneMinusSrcColor = 0x0301, OneMinusDstColor = 0x0307;
}  // namespace glc

class GlCalls {
public:
    virtual ~GlCalls() = default;
    virtual void NewList(std::uint32_t list, std::uint32_t mode) = 0;
    virtual void EndList() = 0;
    virtual void CallList(std::uint32_t list) = 0;
    virtual void DeleteLists(std::uint32_t list, std::int32_t range) = 0;
    virtual void Begin(std::uint32_t mode) = 0;
    virtual void End() = 0;
    virtual void Vertex3f(float x, float y, float z) = 0;
    virtual void Vertex3d(double x, double y, double z) = 0;
    virtual void Normal3f(float x, float y, float z) = 0;
    virtual void Color3f(float r, float g, float b) = 0;
    virtual void Color4f(float r, float g, float b, float a) = 0;
    virtual void LineWidth(float width) = 0;
    virtual void PolygonMode(std::uint32_t face, std::uint32_t mode) = 0;
    virtual void Enable(std::uint32_t cap) = 0;
    virtual void Disable(std::uint32_t cap) = 0;
    virtual void BlendFunc(std::uint32_t src, std::uint32_t dst) = 0;
    // Which faces culling removes; facades that draw nothing may leave it out.
    virtual void CullFace(std::uint32_t /*face*/) {}
    virtual void LightModelTwoSide(bool /*on*/) {}
    // The colour the next clear paints; facades that draw nothing may leave it out.
    virtual void ClearColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translatef(float x, float y, float z) = 0;
    virtual void PushName(std::uint32_t name) = 0;
    virtual void LoadName(std::uint32_t name) = 0;
};

// The facade over OpenGL itself (needs a current context).
class RealGlCalls : public GlCalls {
public:
    void NewList(std::uint32_t list, std::uint32_t mode) override;
    void EndList() override;
    void CallList(std::uint32_t list) override;
    void DeleteLists(std::uint32_t list, std::int32_t range) override;
    void Begin(std::uint32_t mode) override;
    void End() override;
    void Vertex3f(float x, float y, float z) override;
    void Vertex3d(double x, double y, double z) override;
    void Normal3f(float x, float y, float z) override;
    void Color3f(float r, float g, float b) override;
    void Color4f(float r, float g, float b, float a) override;
    void LineWidth(float width) override;
    void PolygonMode(std::uint32_t face, std::uint32_t mode) override;
    void Enable(std::uint32_t cap) override;
    void Disable(std::uint32_t cap) override;
    void BlendFunc(std::uint32_t src, std::uint32_t dst) override;
    void CullFace(std::uint32_t face) override;
    void LightModelTwoSide(bool on) override;
    void ClearColor(float r, float g, float b, float a) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translatef(float x, float y, float z) override;
    void PushName(std::uint32_t name) override;
    void LoadName(std::uint32_t name) override;
};

// One recorded call: its name, its integer arguments and its real arguments.
struct GlCall {
    std::string Name;
    std::vector<std::int64_t> Ints;
    std::vector<double> Reals;
};

// Records every call in order; draws nothing.
class RecordingGlCalls : public GlCalls {
public:
    std::vector<GlCall> Calls;

    // The calls of one name, in order.
    std::vector<GlCall> Named(const std::string& name) const;
    // Vertices (x, y, z) between each Begin and its End, per block.
    struct Block {
        std::uint32_t Mode = 0;
        std::vector<std::array<double, 3>> Vertices;
        std::vector<std::array<double, 4>> Colours;  // the colour in force at each vertex
    };
    std::vector<Block> Blocks() const;

    void NewList(std::uint32_t list, std::uint32_t mode) override { Add("NewList", {list, mode}); }
    void EndList() override { Add("EndList"); }
    void CallList(std::uint32_t list) override { Add("CallList", {list}); }
    void DeleteLists(std::uint32_t list, std::int32_t range) override { Add("DeleteLists", {list, range}); }
    void Begin(std::uint32_t mode) override { Add("Begin", {mode}); }
    void End() override { Add("End"); }
    void Vertex3f(float x, float y, float z) override { Add("Vertex", {}, {x, y, z}); }
    void Vertex3d(double x, double y, double z) override { Add("Vertex", {}, {x, y, z}); }
    void Normal3f(float x, float y, float z) override { Add("Normal", {}, {x, y, z}); }
    void Color3f(float r, float g, float b) override { Add("Color", {}, {r, g, b, 1}); }
    void Color4f(float r, float g, float b, float a) override { Add("Color", {}, {r, g, b, a}); }
    void LineWidth(float width) override { Add("LineWidth", {}, {width}); }
    void LightModelTwoSide(bool on) override { Add("LightModelTwoSide", {on ? 1 : 0}); }
    void ClearColor(float r, float g, float b, float a) override { Add("ClearColor", {}, {r, g, b, a}); }
    void PolygonMode(std::uint32_t face, std::uint32_t mode) override { Add("PolygonMode", {face, mode}); }
    void Enable(std::uint32_t cap) override { Add("Enable", {cap}); }
    void Disable(std::uint32_t cap) override { Add("Disable", {cap}); }
    void BlendFunc(std::uint32_t src, std::uint32_t dst) override { Add("BlendFunc", {src, dst}); }
    void CullFace(std::uint32_t face) override { Add("CullFace", {face}); }
    void PushMatrix() override { Add("PushMatrix"); }
    void PopMatrix() override { Add("PopMatrix"); }
    void Translatef(float x, float y, float z) override { Add("Translate", {}, {x, y, z}); }
    void PushName(std::uint32_t name) override { Add("PushName", {name}); }
    void LoadName(std::uint32_t name) override { Add("LoadName", {name}); }

private:
    void Add(std::string name, std::vector<std::int64_t> ints = {}, std::vector<double> reals = {}) {
        Calls.push_back(GlCall{std::move(name), std::move(ints), std::move(reals)});
    }
};

namespace gl_facade {
extern RealGlCalls Real;
extern GlCalls* InForce;
}  // namespace gl_facade

// The facade in force.
inline GlCalls& Gl() { return *gl_facade::InForce; }
// The facade over OpenGL itself.
inline GlCalls& RealGl() { return gl_facade::Real; }
// True when the facade in force is the one over OpenGL (whose calls in a
// kept list the builders may then hand to the scene batches themselves).
inline bool RealGlInForce() { return gl_facade::InForce == &gl_facade::Real; }
// Puts `calls` in force (nullptr: the real facade again).
void SetGlCalls(GlCalls* calls);

// Puts a recorder in force for the lifetime of the object.
class ScopedGlRecorder {
public:
    ScopedGlRecorder() { SetGlCalls(&Recorder); }
    ~ScopedGlRecorder() { SetGlCalls(nullptr); }
    ScopedGlRecorder(const ScopedGlRecorder&) = delete;
    ScopedGlRecorder& operator=(const ScopedGlRecorder&) = delete;
    RecordingGlCalls Recorder;
};

}  // namespace virmon
