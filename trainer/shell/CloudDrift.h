#pragma once

#include <array>

namespace shell {

// The two clouds drifting left across the sky, one pixel per tick; a cloud further left than minus
// its width comes back at the right edge.
class CloudDrift {
public:
    static constexpr int Interval = 150; // ms per tick
    static constexpr int Top = 1;
    static constexpr float Restart = 800;

    CloudDrift(int width1, int width2) : widths_{width1, width2} {}

    void tick();
    float left(int cloud) const { return lefts_[cloud]; }
    void setLeft(int cloud, float left) { lefts_[cloud] = left; }

private:
    std::array<float, 2> lefts_{120, 600};
    std::array<int, 2> widths_;
};

} // namespace shell
