#!/usr/bin/env python3
"""Writes the models whose full analysis results are pinned in tests/data/pinned.

Each model starts from one of the bundled examples and changes what it needs to exercise one
group of features: every uplift guideline with and without drains, the cracking options,
pre-cracks, silt, ice, floating debris, overtopping, post-tensioning, applied forces and masses,
pseudo-static and pseudo-dynamic earthquakes in both directions, a sloped base and a rock wedge,
short Monte-Carlo and incremental runs, in metric and imperial units. The values drawn within
each model come from a random generator with the model's own fixed seed, so that rerunning the
script writes the same files.

Usage: generate_models.py EXAMPLES_DIR OUTPUT_DIR
"""

import copy
import json
import math
import pathlib
import random
import sys

GUIDELINES = {"cdsa": 0, "usace": 1, "ferc1991": 2, "usbr": 4, "ferc1999": 5}


def set_flag(model, flag, on):
    flags = [f for f in model["stateFlags"] if f != flag]
    if on:
        flags.append(flag)
    model["stateFlags"] = flags


def scale(model):
    """Lengths of the example in its own unit: 1 in metres, about 3.28 in feet."""
    return 3.28084 if model["imperialUnits"] else 1.0


def uplift(model, rng, guideline, drains, alternative=1):
    model["upliftGuideline"] = GUIDELINES[guideline]
    model["upliftGuidelineCopy"] = GUIDELINES[guideline]
    model["internalUplift"] = guideline == "ferc1991"
    model["cdsaAlternative"] = alternative
    model["drainsPresent"] = drains
    set_flag(model, "drains", drains)
    if drains:
        model["drainEffectivenessValue"] = round(rng.uniform(0.3, 0.9), 3)
        model["drainX"] = round(model["drainX"] * rng.uniform(0.6, 1.6), 2)
        model["drainAboveGallery"] = rng.random() < 0.5


def cracking(model, rng):
    model["crackSolver"] = rng.choice([0, 1])
    model["crackAccuracy"] = rng.choice([0, 1, 2])
    model["crackUpliftOptions"] = [rng.choice([0, 1, 2]) for _ in range(7)]
    model["zeroTensileInitiation"] = [rng.random() < 0.4 for _ in range(7)]
    model["zeroTensilePropagation"] = [rng.random() < 0.4 for _ in range(7)]
    model["closedCrackRestoresUplift"] = rng.random() < 0.5
    model["crackedDrainOption"] = rng.choice([0, 1, 2, 3])
    model["tensileDynamicFactor"] = round(rng.uniform(1.0, 1.6), 2)


def pre_cracks(model, rng):
    count = model["liftJointCount"] + 1
    model["preCracks"] = {
        "up": [round(rng.uniform(0, 0.3), 3) if rng.random() < 0.5 else 0.0 for _ in range(count)],
        "down": [-round(rng.uniform(0, 0.2), 3) if rng.random() < 0.3 else 0.0 for _ in range(count)],
    }


SEISMIC_ARRAYS = (  # (peak array, sustained array, pseudo-static only, pseudo-dynamic only, vertical)
    ("damInertiaHFactors", "damInertiaHSustainedFactors", True, False, False),
    ("damInertiaVFactors", "damInertiaVSustainedFactors", True, False, True),
    ("upstreamHydrodynamicHFactors", "upstreamHydrodynamicHSustainedFactors", True, False, False),
    ("upstreamHydrodynamicVFactors", "upstreamHydrodynamicVSustainedFactors", True, False, True),
    ("downstreamHydrodynamicHFactors", "downstreamHydrodynamicHSustainedFactors", False, False, False),
    ("downstreamHydrodynamicVFactors", "downstreamHydrodynamicVSustainedFactors", False, False, True),
    ("siltDynamicHFactors", "siltDynamicHSustainedFactors", False, False, False),
    ("siltDynamicVFactors", "siltDynamicVSustainedFactors", False, False, True),
    ("pseudoDynamicHFactors", "pseudoDynamicHSustainedFactors", False, True, False),
    ("pseudoDynamicVFactors", "pseudoDynamicVSustainedFactors", False, True, True),
)


def write_seismic_factors(model):
    """The seismic factor arrays of combinations 3 to 6 from the two seismic records and their
    methods, as the load combinations dialog writes them: combinations 3 and 5 take the peak
    arrays, 4 and 6 the sustained ones."""
    arrays = model["combinationFactors"]
    for entry in range(2, 6):
        first = entry < 4
        record = model["seismic1Combination" if first else "seismic2Combination"]
        dynamic = model["seismic1PseudoDynamic" if first else "seismic2PseudoDynamic"]
        stress = entry in (2, 4)
        for peak, sustained, static_only, dynamic_only, vertical in SEISMIC_ARRAYS:
            used = not (static_only and dynamic) and not (dynamic_only and not dynamic)
            factor = record["verticalSeismic" if vertical else "horizontalSeismic"] if used else 0.0
            arrays[peak][entry] = factor if stress else 0.0
            arrays[sustained][entry] = 0.0 if stress else factor


def seismic_direction(model, horizontal, vertical):
    """Both seismic combinations with these factors: a horizontal factor of -1 turns the inertia
    and hydrodynamic forces toward downstream, +1 toward upstream."""
    for key in ("seismic1Combination", "seismic2Combination"):
        model[key]["horizontalSeismic"] = horizontal
        model[key]["verticalSeismic"] = vertical
    write_seismic_factors(model)


def seismic_options(model, rng):
    model["waterCompressibility"] = rng.random() < 0.5
    model["inclinedFaceCorrection"] = rng.choice([0, 1, 2, 3])
    model["pseudoDynamicCorrection"] = rng.choice([0, 1, 2, 3])
    model["westergaardDepthLimited"] = rng.random() < 0.3
    model["westergaardDepthLimit"] = round(30 * scale(model), 2)
    model["verticalAccelerationOnHydrostatic"] = rng.random() < 0.5
    model["modalCombination"] = rng.choice([0, 1, 2, 3])
    model["foundationDampingPercent"] = rng.choice([1, 10, 25, 50])
    model["waveReflectionCoefficient"] = round(rng.uniform(0.0, 1.0), 2)
    k = rng.uniform(0.6, 1.5)
    for key in ("peakHorizontalAcceleration", "peakVerticalAcceleration", "peakSpectralAcceleration",
                "sustainedHorizontalAcceleration", "sustainedVerticalAcceleration",
                "sustainedSpectralAcceleration"):
        model[key] = round(model[key] * k, 3)
    model["seismic1PseudoDynamic"] = rng.random() < 0.5
    model["seismic2PseudoDynamic"] = rng.random() < 0.5
    model["postSeismicSource"] = rng.choice([1, 2])
    write_seismic_factors(model)


def water_and_sediments(model, rng):
    s = scale(model)
    model["siltPressureType"] = rng.choice([0, 1, 2, 3])
    model["siltElevation"] = round(model["heelElevation"] + rng.uniform(3, 20) * s, 2)
    model["siltUnitWeight"] = round(model["siltUnitWeight"] * rng.uniform(0.8, 1.3), 4)
    model["iceLoad"] = round(model["iceLoad"] * rng.uniform(0.5, 2.0), 3)
    model["iceThickness"] = round(model["iceThickness"] * rng.uniform(0.5, 2.0), 3)
    set_flag(model, "ice", True)
    set_flag(model, "silt", True)


def floating_debris(model, rng):
    s = scale(model)
    force = 45.0 if not model["imperialUnits"] else 3.0
    model["floatingDebrisForce"] = round(force * rng.uniform(0.5, 2.0), 3)
    model["floatingDebrisDepth"] = round(-rng.uniform(0.5, 2.0) * s, 2)
    model["floatingDebrisCutoff"] = round(rng.uniform(1.0, 3.0) * s, 2)
    model["floatingDebrisFactors"] = [0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0]
    set_flag(model, "floatingDebris", True)


def overtopping(model, rng):
    s = scale(model)
    model["upstreamFloodLevel"] = round(model["crestElevation"] + rng.uniform(0.5, 4.0) * s, 2)
    model["downstreamFloodLevel"] = round(model["downstreamFloodLevel"] + rng.uniform(0, 5) * s, 2)
    model["upstreamOvertoppingFraction"] = round(rng.uniform(0.5, 1.0), 2)
    model["downstreamOvertoppingFraction"] = round(rng.uniform(0.0, 0.8), 2)


def bilinear_strength(model, rng):
    """Every material gains its cohesion only beyond a compressive stress, so that the normal
    force of a ligament whose heel is in tension splits at the uplift diagram's points."""
    for material in model["jointMaterials"]:
        material["peakStrengthModel"] = 1
        material["residualStrengthModel"] = 1
        material["peakCohesion"] = 400.0
        material["peakCohesionStress"] = 600.0
        material["residualCohesion"] = 100.0
        material["residualCohesionStress"] = 300.0


def empty_reservoir(model, rng):
    """Both normal levels at the foundation: the earthquake finds no reservoir."""
    model["upstreamNormalLevel"] = model["upstreamFoundationElevation"]
    model["downstreamNormalLevel"] = model["downstreamFoundationElevation"]
    model["combinationFactors"]["iceFactors"] = [0.0] * 7
    model["usualCombination"]["ice"] = 0.0


def downstream_face_x(model, elevation):
    """x of the downstream face at an elevation on the downstream slope."""
    l1, d = model["baseLength"], model["downstreamToeTopElevation"]
    top_x = model["upstreamOffset"] + model["downstreamSlopeOffset"]
    f = model["downstreamSlopeTopElevation"]
    return l1 + (elevation - d) * (top_x - l1) / (f - d)


def post_tensioning(model, rng, crest, downstream):
    f = 1.0 if not model["imperialUnits"] else 0.0685
    model["postTensionForce"] = round(rng.uniform(500, 3000) * f, 3) if crest else 0.0
    model["postTensionPosition"] = round(rng.uniform(0.5, model["crestWidth"] - 0.5), 3) if crest else 0.0
    if downstream:
        d, top = model["downstreamToeTopElevation"], model["downstreamSlopeTopElevation"]
        elevation = round(d + rng.uniform(0.2, 0.6) * (top - d), 2)
        model["postTensionForce2"] = round(rng.uniform(500, 2000) * f, 3)
        model["postTensionAngle"] = round(rng.uniform(30, 70), 1)
        model["postTensionElevation"] = elevation
        model["postTensionX"] = downstream_face_x(model, elevation)
    model["postTensionPassive"] = rng.random() < 0.5
    set_flag(model, "postTension", True)


def forces_and_masses(model, rng):
    s = scale(model)
    kn = 1.0 if not model["imperialUnits"] else 0.0685
    kg = 1.0 if not model["imperialUnits"] else 0.672
    crest = model["crestElevation"]
    x0 = model["upstreamOffset"]
    model["forces"].append({
        "x": round(x0 + rng.uniform(0.5, model["crestWidth"] - 0.5), 2),
        "elevation": round(crest - rng.uniform(0, 2) * s, 2),
        "horizontalForce": round(rng.uniform(-80, 80) * kn, 3),
        "verticalForce": round(-rng.uniform(10, 120) * kn, 3)})
    model["forceCount"] = len(model["forces"])
    model["masses"].append({
        "x": round(x0 + rng.uniform(0.5, model["crestWidth"] - 0.5), 2),
        "elevation": round(crest + rng.uniform(0, 1.5) * s, 2),
        "horizontalMass": round(rng.uniform(1000, 20000) * kg, 1),
        "verticalMass": round(rng.uniform(1000, 20000) * kg, 1)})
    model["massCount"] = len(model["masses"])
    set_flag(model, "appliedForces", True)
    set_flag(model, "masses", True)


def sloped_base_and_wedge(model, rng):
    s = scale(model)
    drop = round(rng.uniform(0.5, 3.0) * s, 2)
    model["toeElevation"] = model["heelElevation"] - drop
    model["downstreamFoundationElevation"] = model["toeElevation"]
    model["rockPassiveStrength"] = True
    model["rockPassiveStrengthFactor"] = round(rng.uniform(0.5, 1.0), 2)
    model["rockCohesion"] = round(rng.uniform(0, 200) * (1.0 if not model["imperialUnits"] else 0.0209), 3)
    model["rockFrictionAngle"] = round(rng.uniform(30, 50), 1)
    model["rockWedgeAngle"] = round(45 - model["rockFrictionAngle"] / 2, 2)


def shear_and_materials(model, rng):
    model["shearStrengthMethod"] = rng.choice([0, 1])
    for material in model["jointMaterials"]:
        material["peakStrengthModel"] = rng.choice([0, 1])
        material["residualStrengthModel"] = rng.choice([0, 1])
        material["peakFrictionAngle"] = round(rng.uniform(40, 60), 1)
        material["residualFrictionAngle"] = round(material["peakFrictionAngle"] - rng.uniform(0, 15), 1)
        # Cohesion mobilised only beyond a compressive stress splits the ligament's normal force.
        kpa = 1.0 if not model["imperialUnits"] else 0.0209
        material["peakCohesion"] = round(rng.uniform(100, 600) * kpa, 3)
        material["peakCohesionStress"] = round(rng.uniform(50, 600) * kpa, 3)
        material["residualCohesion"] = round(rng.uniform(0, 100) * kpa, 3)
        material["residualCohesionStress"] = round(rng.uniform(0, 300) * kpa, 3)


def monte_carlo(model, rng, combination, rows):
    """A short Monte-Carlo run on the base joint over the given parameter rows."""
    model["probabilisticAnalysisEnabled"] = True
    model["simulationCount"] = 1000
    model["probabilisticCombination"] = combination
    model["probabilisticJoint"] = rng.choice([0, model["liftJointCount"]])
    model["monteCarloOutputSelected"] = [True] * 11
    for k, (code, mean, std, low, high, distribution) in enumerate(rows):
        model["probabilisticInputActive"][k] = True
        model["probabilisticInputParameter"][k] = code
        model["probabilisticMean"][k] = mean
        model["probabilisticStdDev"][k] = std
        model["probabilisticLowerBound"][k] = low
        model["probabilisticUpperBound"][k] = high
        model["probabilisticDistribution"][k] = distribution


def incremental(model, kind, start, end, step, combination, joint=0):
    model["incrementalAnalysisEnabled"] = True
    model["incrementalLoading"] = kind
    model["incrementalStart"][kind - 1] = start
    model["incrementalEnd"][kind - 1] = end
    model["incrementalStep"][kind - 1] = step
    model["incrementalCombination"] = combination
    model["incrementalJoint"] = joint
    model["incrementalOutputSelected"] = [True] * 10


def variants(examples):
    metric, imperial = examples["metric-dam"], examples["imperial-dam"]
    out = {}

    def make(name, base, *steps):
        model = copy.deepcopy(base)
        rng = random.Random(name)
        for step in steps:
            step(model, rng)
        out[name] = model

    for units, base in (("metric", metric), ("imperial", imperial)):
        for guideline in GUIDELINES:
            for drains in (True, False):
                if units == "imperial" and guideline in ("usace", "usbr") and not drains:
                    continue
                make(f"{units}-uplift-{guideline}-{'drained' if drains else 'undrained'}", base,
                     lambda m, r, g=guideline, d=drains: uplift(m, r, g, d))
    make("metric-uplift-cdsa-alternative2", metric,
         lambda m, r: uplift(m, r, "cdsa", True, alternative=2))
    for i in range(3):
        make(f"metric-cracking-{i + 1}", metric, cracking, pre_cracks)
        make(f"imperial-cracking-{i + 1}", imperial, cracking, shear_and_materials)
    make("metric-no-cracking", metric, lambda m, r: m.update(crackingEnabled=False), pre_cracks)
    make("metric-water-sediments-debris", metric, water_and_sediments, floating_debris)
    make("imperial-water-sediments-debris", imperial, water_and_sediments, floating_debris)
    make("metric-overtopping", metric, overtopping, floating_debris)
    make("imperial-overtopping", imperial, overtopping)
    make("metric-post-tensioning", metric, lambda m, r: post_tensioning(m, r, True, True))
    make("imperial-post-tensioning-downstream", imperial,
         lambda m, r: post_tensioning(m, r, False, True))
    make("metric-forces-masses", metric, forces_and_masses, seismic_options)
    make("imperial-forces-masses", imperial, forces_and_masses)
    make("metric-sloped-base-rock-wedge", metric, sloped_base_and_wedge, shear_and_materials)
    make("imperial-sloped-base-rock-wedge", imperial, sloped_base_and_wedge)
    for i in range(3):
        make(f"metric-seismic-{i + 1}", metric, seismic_options,
             lambda m, r: seismic_direction(m, r.choice([-1.0, 1.0]), r.choice([-1.0, 1.0])))
    make("imperial-seismic", imperial, seismic_options,
         lambda m, r: seismic_direction(m, -1.0, -1.0))
    make("metric-seismic-upstream", metric, lambda m, r: seismic_direction(m, 1.0, 1.0))
    make("metric-bilinear-strength-uncracked", metric,
         lambda m, r: uplift(m, r, "usbr", True), bilinear_strength,
         lambda m, r: m.update(drainX=10.0, crackingEnabled=False))
    make("metric-pseudo-dynamic-empty-reservoir", metric, empty_reservoir,
         lambda m, r: m.update(seismic1PseudoDynamic=True, seismic2PseudoDynamic=True),
         lambda m, r: seismic_direction(m, -1.0, 1.0))

    make("metric-monte-carlo-usual", metric, lambda m, r: monte_carlo(m, r, 1, [
        (4, 1.0, 0.15, 0.6, 1.4, 1), (2, 300.0, 80.0, 50.0, 600.0, 2),
        (6, 156.0, 1.0, 150.0, 160.0, 0), (8, 110.0, 2.0, 104.0, 116.0, 1),
        (10, 0.6, 0.1, 0.2, 0.9, 1), (12, 150.0, 30.0, 50.0, 250.0, 1)]))
    make("metric-monte-carlo-flood", metric, floating_debris, lambda m, r: monte_carlo(m, r, 2, [
        (7, 2.0, 1.0, 0.0, 5.0, 1), (11, 45.0, 10.0, 10.0, 80.0, 1), (1, 1000.0, 300.0, 0.0, 2000.0, 1),
        (3, 50.0, 20.0, 0.0, 100.0, 0), (5, 0.8, 0.1, 0.5, 1.1, 1), (9, 7.0, 1.0, 5.0, 9.0, 1)]))
    make("metric-monte-carlo-seismic", metric, lambda m, r: seismic_direction(m, -1.0, 1.0),
         lambda m, r: monte_carlo(m, r, 3, [(14, 0.25, 0.05, 0.1, 0.4, 1), (13, 60.0, 10.0, 30.0, 90.0, 1)]))
    make("imperial-monte-carlo", imperial, lambda m, r: monte_carlo(m, r, 1, [
        (4, 1.0, 0.15, 0.6, 1.4, 1), (6, 515.0, 3.0, 500.0, 525.0, 1)]))
    for kind, (start, end, step), combination in (
            (1, (120.0, 162.0, 3.0), 1), (2, (157.0, 164.0, 0.5), 2), (3, (0.0, 0.4, 0.05), 3),
            (4, (0.0, 200.0, 25.0), 1), (5, (0.0, 3000.0, 500.0), 1), (6, (0.0, 300.0, 50.0), 1),
            (7, (0.0, 1.0, 0.1), 7)):
        steps = [lambda m, r: None]
        if kind == 5:
            steps = [lambda m, r: post_tensioning(m, r, True, False)]
        if kind == 3:
            steps = [lambda m, r: seismic_direction(m, -1.0, 1.0)]
        make(f"metric-incremental-{kind}", metric, *steps,
             lambda m, r, k=kind, a=start, b=end, d=step, c=combination:
             incremental(m, k, a, b, d, c, r.choice([0, 2])))
    make("imperial-incremental-1", imperial,
         lambda m, r: incremental(m, 1, 420.0, 530.0, 10.0, 1, 1))
    return out


def main():
    examples_dir, output_dir = map(pathlib.Path, sys.argv[1:3])
    examples = {p.stem: json.loads(p.read_text()) for p in sorted(examples_dir.glob("*.json"))}
    output_dir.mkdir(parents=True, exist_ok=True)
    for old in output_dir.glob("*.json"):
        old.unlink()
    for name, model in variants(examples).items():
        # The reader works out the ends and lengths of the joints from the section.
        model["joints"] = [{key: joint[key] for key in ("elevation", "angle", "materialIndex")
                            if index > 0 or key == "materialIndex"}
                           for index, joint in enumerate(model["joints"])]
        model["comments"] = f"Pinned-results model {name}, generated by tools/pinned/generate_models.py."
        (output_dir / f"{name}.json").write_text(json.dumps(model, indent=1) + "\n")


if __name__ == "__main__":
    main()
