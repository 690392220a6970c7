#include "analysis/post_tension.h"

#include "load_fixture.h"

#include <cmath>

namespace kelvo {
namespace {

using test::batteredSection;
using test::expectClose;

// Section of batteredSection(): lower downstream face x = 40 - 0.625 (y - 4), so the anchor at
// elevation 24 lies at x = 27.5. Joints: 0 base at 0 (ends at y 0), 1 at 47, 2 at 20.
// Cable from the crest 500 at 2 from the crest's upstream corner (L2 = 5); cable from the
// face 200 at 60 degrees: cos 0.5, sin sqrt(3) / 2, tan(90 - 60) = 1 / sqrt(3).
TParametres tensionedSection()
{
    TParametres m = batteredSection();
    m.postTensionForce = 500;
    m.postTensionPosition = 2;
    m.postTensionForce2 = 200;
    m.postTensionAngle = 60;
    m.postTensionElevation = 24;
    m.postTensionX = 27.5;
    return m;
}

struct CableCase {
    const char* what;
    int joint;
    double jointDownstreamY;
    double h, v, elevation, x;
};

TEST(PostTension, CablesBelowAndAboveTheAnchor)
{
    const double s3 = std::sqrt(3.0);
    const CableCase cases[] = {
        // joint 2 below the anchor: -200 cos 60, -200 sin 60, on the cable at elevation 20,
        // 4 below the anchor: x = 27.5 - 4 / sqrt 3
        {"lift joint below the anchor", 2, 20, -100, -100 * s3, 20, 27.5 - 4 / s3},
        // base: the cable reaches y = 0, 24 below the anchor, at x = 27.5 - 24 / sqrt 3
        {"base joint", 0, 0, -100, -100 * s3, 0, 27.5 - 24 / s3},
        // joint 1 at 47 is above the anchor: no load, the point left as it was (-7, -8)
        {"lift joint above the anchor", 1, 47, 0, 0, -7, -8},
        // a joint whose downstream end is exactly at the anchor elevation carries nothing
        {"downstream end at the anchor", 2, 24, 0, 0, -7, -8},
    };
    for (const auto& c : cases) {
        TParametres m = tensionedSection();
        m.joints.downstreamY[c.joint] = c.jointDownstreamY;
        m.jointLoads.downstreamPostTensionElevation()[c.joint] = -7;
        m.jointLoads.downstreamPostTensionVX()[c.joint] = -8;
        computePostTension(m, c.joint);
        const Tjointload& l = m.jointLoads;
        // The crest cable pulls every joint down at L2 + 2.
        expectClose(l.crestPostTension()[c.joint], -500, c.what);
        expectClose(l.crestPostTensionX()[c.joint], 7, c.what);
        expectClose(l.downstreamPostTensionH()[c.joint], c.h, c.what);
        expectClose(l.downstreamPostTensionV()[c.joint], c.v, c.what);
        expectClose(l.downstreamPostTensionElevation()[c.joint], c.elevation, c.what);
        expectClose(l.downstreamPostTensionVX()[c.joint], c.x, c.what);
    }
}

TEST(PostTension, CableMeetsASlopingBase)
{
    // Base from (0, 0) to (40, 4): y = x / 10. Cable at 45 degrees from (27.5, 24): points
    // (27.5 - t, 24 - t); 24 - t = (27.5 - t) / 10 gives t = 21.25 / 0.9.
    TParametres m = tensionedSection();
    m.toeElevation = 4;
    m.joints.downstreamY[0] = 4;
    m.postTensionAngle = 45;
    computePostTension(m, 0);
    const double t = 21.25 / 0.9;
    expectClose(m.jointLoads.downstreamPostTensionVX()[0], 27.5 - t, "x");
    expectClose(m.jointLoads.downstreamPostTensionElevation()[0], 24 - t, "elevation");
}

TEST(PostTension, CableParallelToTheBaseActsAtItsAnchor)
{
    // Base from (0, 0) to (40, 40) rises at 45 degrees like the cable: the lines never meet.
    // The anchor lies on the cable's line of action, so the cable's moment stays exact.
    TParametres m = tensionedSection();
    m.toeElevation = 40;
    m.joints.downstreamY[0] = 40;
    m.postTensionElevation = 50;
    m.postTensionX = 20;
    m.postTensionAngle = 45;
    computePostTension(m, 0);
    expectClose(m.jointLoads.downstreamPostTensionVX()[0], 20, "x");
    expectClose(m.jointLoads.downstreamPostTensionElevation()[0], 50, "elevation");
    expectClose(m.jointLoads.downstreamPostTensionH()[0], -200 * std::cos(M_PI / 4), "force");
}

} // namespace
} // namespace kelvo
