#include "ui/dialogs/dimension/dimension_dlg_rules.h"

#include "geometry/joint_geometry.h"
#include "geometry/section.h"
#include "geometry/section_outline_check.h"
#include "model/units.h"

namespace kelvo::ui {

namespace {

using F = TDimensionField;

void raise(double& x, double v)
{
    if (x < v)
        x = v;
}

void lower(double& x, double v)
{
    if (x > v)
        x = v;
}

// Moves every level in `levels` that stands at `from` to `to`.
template <typename... Levels> void dragLevels(double from, double to, Levels&... levels)
{
    ((levels = levels == from ? to : levels), ...);
}

// The foundation elevation H or I left with `value`: refused below its heel or toe (`bottom`)
// and above the crest, else stored with the levels standing on it.
template <typename... Levels>
TDimensionExit leaveFoundation(double& foundation, double value, double bottom, double crest,
                               const char* belowMessage, const char* aboveMessage,
                               Levels&... levels)
{
    const char* warning = value < bottom ? belowMessage : value > crest ? aboveMessage : nullptr;
    if (warning) {
        foundation = bottom;
        return {warning};
    }
    dragLevels(foundation, value, levels...);
    foundation = value;
    return {};
}

} // namespace

double& dimensionField(TParametres& m, TDimensionField field)
{
    switch (field) {
    case F::gravity:
        return m.gravity;
    case F::concreteDensity:
        return m.concreteDensity;
    case F::baseLength:
        return m.baseLength;
    case F::upstreamOffset:
        return m.upstreamOffset;
    case F::downstreamSlopeOffset:
        return m.downstreamSlopeOffset;
    case F::crestWidth:
        return m.crestWidth;
    case F::heelElevation:
        return m.heelElevation;
    case F::toeElevation:
        return m.toeElevation;
    case F::upstreamBatterBottomElevation:
        return m.upstreamBatterBottomElevation;
    case F::downstreamToeTopElevation:
        return m.downstreamToeTopElevation;
    case F::upstreamBatterTopElevation:
        return m.upstreamBatterTopElevation;
    case F::downstreamSlopeTopElevation:
        return m.downstreamSlopeTopElevation;
    case F::crestElevation:
        return m.crestElevation;
    case F::upstreamFoundationElevation:
        return m.upstreamFoundationElevation;
    case F::downstreamFoundationElevation:
        return m.downstreamFoundationElevation;
    }
    return m.gravity;
}

double dimensionField(const TParametres& model, TDimensionField field)
{
    return dimensionField(const_cast<TParametres&>(model), field);
}

TDimensionValues dimensionValues(const TParametres& model)
{
    TDimensionValues values{};
    for (int i = 0; i < dimensionFieldCount; ++i)
        values[i] = dimensionField(model, static_cast<F>(i));
    return values;
}

bool sectionDiffers(const TDimensionValues& shown, const TParametres& model)
{
    for (int i = firstSectionField; i < dimensionFieldCount; ++i)
        if (shown[i] != dimensionField(model, static_cast<F>(i)))
            return true;
    return false;
}

TDimensionExit leaveDimensionField(TParametres& m, TDimensionField field, double value)
{
    double& a = m.heelElevation;
    double& b = m.toeElevation;
    double& c = m.upstreamBatterBottomElevation;
    double& d = m.downstreamToeTopElevation;
    double& e = m.upstreamBatterTopElevation;
    double& f = m.downstreamSlopeTopElevation;
    double& g = m.crestElevation;
    double& h = m.upstreamFoundationElevation;
    double& i = m.downstreamFoundationElevation;

    switch (field) {
    case F::upstreamOffset:
        dimensionField(m, field) = value;
        return {};
    // A negative gravity or volumetric mass would turn the self-weight upward.
    case F::gravity:
    case F::concreteDensity:
    case F::baseLength:
    case F::downstreamSlopeOffset:
    case F::crestWidth:
        dimensionField(m, field) = value < 0 ? 0 : value;
        return {};
    case F::heelElevation:
        a = value;
        raise(c, a);
        raise(e, a);
        raise(g, a);
        if (h < a) {
            dragLevels(h, a, m.upstreamNormalLevel, m.upstreamFloodLevel, m.siltElevation);
            h = a;
        }
        return {};
    case F::toeElevation:
        b = value;
        raise(d, b);
        raise(f, b);
        raise(g, b);
        if (i < b) {
            dragLevels(i, b, m.downstreamNormalLevel, m.downstreamFloodLevel);
            i = b;
        }
        return {};
    case F::upstreamBatterBottomElevation:
        c = value;
        lower(a, c);
        raise(h, a);
        raise(e, c);
        raise(g, c);
        return {};
    case F::downstreamToeTopElevation:
        d = value;
        lower(b, d);
        raise(i, b);
        raise(f, d);
        raise(g, d);
        return {};
    case F::upstreamBatterTopElevation:
        e = value;
        lower(a, e);
        raise(h, a);
        lower(c, e);
        raise(g, e);
        return {};
    case F::downstreamSlopeTopElevation:
        f = value;
        lower(b, f);
        raise(i, b);
        lower(d, f);
        raise(g, f);
        return {};
    case F::crestElevation:
        g = value;
        lower(b, g);
        raise(i, b);
        lower(a, g);
        raise(h, a);
        lower(c, g);
        lower(d, g);
        lower(e, g);
        lower(f, g);
        // A foundation above the new crest comes down to it, as the rock never stands above
        // the dam.
        lower(h, g);
        lower(i, g);
        return {};
    case F::upstreamFoundationElevation:
        return leaveFoundation(h, value, a, g,
                               "Upstream foundation elevation lower then elevation A!",
                               "Upstream foundation elevation higher then crest elevation!",
                               m.upstreamNormalLevel, m.upstreamFloodLevel, m.siltElevation);
    case F::downstreamFoundationElevation:
        return leaveFoundation(i, value, b, g,
                               "Downstream foundation elevation lower then elevation B!",
                               "Downstream foundation elevation higher then crest elevation!",
                               m.downstreamNormalLevel, m.downstreamFloodLevel);
    }
    return {};
}

TSketchSection sketchSection(const TParametres& m)
{
    if (sectionGeometryDefined(m))
        return {m.baseLength,
                m.upstreamOffset,
                m.downstreamSlopeOffset,
                m.crestWidth,
                m.heelElevation,
                m.toeElevation,
                m.upstreamBatterBottomElevation,
                m.downstreamToeTopElevation,
                m.upstreamBatterTopElevation,
                m.downstreamSlopeTopElevation,
                m.crestElevation,
                m.upstreamFoundationElevation,
                m.downstreamFoundationElevation,
                true};
    const double heel = m.heelElevation > m.toeElevation   ? 8
                        : m.heelElevation < m.toeElevation ? 0
                                                           : 4;
    const double toe = m.heelElevation > m.toeElevation   ? 0
                       : m.heelElevation < m.toeElevation ? 8
                                                          : 4;
    return {80, 16, 40, 28, heel, toe, 22, 20, 52, 74, 92, heel + 5, toe + 5, false};
}

std::optional<std::string> dimensionOkRefusal(const TParametres& model,
                                              const TDimensionValues& shown)
{
    TParametres section = model;
    for (int i = firstSectionField; i < dimensionFieldCount; ++i)
        dimensionField(section, static_cast<F>(i)) = shown[i];
    return impossibleSectionReason(section);
}

bool okNeedsEraseQuestion(const TParametres& model, bool changed)
{
    return model.hasFlag(sfGeometry) && changed;
}

void applyDimensionOk(TParametres& m, const TDimensionValues& shown, bool changed, bool startAfresh)
{
    if (startAfresh) {
        const bool imperial = m.imperialUnits;
        initNewModel(m);
        if (imperial) {
            m.imperialUnits = true;
            convertUnits(m);
        }
    }
    m.gravity = shown[static_cast<int>(F::gravity)];
    m.concreteDensity = shown[static_cast<int>(F::concreteDensity)];
    if (changed) {
        for (int i = firstSectionField; i < dimensionFieldCount; ++i)
            dimensionField(m, static_cast<F>(i)) = shown[i];
        m.upstreamNormalLevel = m.upstreamFoundationElevation;
        m.upstreamFloodLevel = m.upstreamFoundationElevation;
        m.siltElevation = m.upstreamFoundationElevation;
        m.downstreamNormalLevel = m.downstreamFoundationElevation;
        m.downstreamFloodLevel = m.downstreamFoundationElevation;
        rebuildBaseJoint(m);
        for (int c = 0; c < combinationCount; ++c) {
            m.joints.upstreamCrackLengths[c][0] = 0;
            m.joints.downstreamCrackLengths[c][0] = 0;
        }
    }
    m.setFlag(sfGeometry, m.baseLength > 0 && (m.crestElevation > m.heelElevation ||
                                               m.crestElevation > m.toeElevation));
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
