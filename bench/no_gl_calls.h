#pragma once
// A drawing facade for the 3D view's benchmarks: it takes every call and
// draws nothing, summing the vertices it is sent so the builders' work is
// not optimised away (the cost of the geometry, without a GL context).

#include <cstdint>

#include "virmon/view3d/gl_calls.h"

namespace bench_support {

class NoGlCalls : public virmon::GlCalls {
public:
    void NewList(std::uint32_t, std::uint32_t) override {}
    void EndList() override {}
    void CallList(std::uint32_t) override {}
    void DeleteLists(std::uint32_t, std::int32_t) override {}
    void Begin(std::uint32_t) override {}
    void End() override {}
    void Vertex3f(float x, float y, float z) override { sum_ += x + y + z; }
    void Vertex3d(double x, double y, double z) override { sum_ += x + y + z; }
    void Normal3f(float, float, float) override {}
    void Color3f(float, float, float) override {}
    void Color4f(float, float, float, float) override {}
    void LineWidth(float) override {}
    void PolygonMode(std::uint32_t, std::uint32_t) override {}
    void Enable(std::uint32_t) override {}
    void Disable(std::uint32_t) override {}
    void BlendFunc(std::uint32_t, std::uint32_t) override {}
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translatef(float, float, float) override {}
    void PushName(std::uint32_t) override {}
    void LoadName(std::uint32_t) override {}
    double sum_ = 0;
};

}  // namespace bench_support
